/*
 * Turns the text descriptions in a bundle into the live scene. LoadShipped finds the bundle file,
 * Load copies the texts out of it, and Build parses them and puts the nodes into the scene. Build
 * parses every part before it touches the scene, which is what lets a bad part fail without
 * destroying the current content.
 */
#include "scene/GameScene.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "combat/CombatComponents.h"
#include "combat/SiegeScene.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/Resource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "scene/SceneComponents.h"

namespace gamescene {

namespace {

bool IsPart(const std::string& name) {
    // The length test rejects a bare ".json", which has no name before the extension, and keeps
    // the compare offset in range.
    return name != kBase && name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0;
}

}  // namespace

bool Build(engine::Scene& scene, const std::string& baseText, const std::vector<Part>& parts,
           std::string* error) {
    // Registration comes before any parsing so that the descriptions can refer to these component
    // types.
    RegisterSceneComponents();
    RegisterCombatComponents();
    // Parsed roots are owned here until Adopt takes them over; on an early return they are simply
    // destroyed.
    std::vector<std::vector<std::unique_ptr<engine::Node>>> roots(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!engine::ParseScene(parts[i].text, parts[i].name, roots[i], error))
            return false;
    }
    if (!engine::LoadScene(scene, baseText, kBase, error))
        return false;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name == SiegeScene::kAsset) {
            // The siege description was parsed above only as a check. Its roots are dropped
            // because SiegeScene::Add works from the text itself; keeping both would add the
            // groups twice. A failure here is logged and does not fail the build, as the scene has
            // already been replaced.
            roots[i].clear();
            std::string siegeError;
            if (!SiegeScene::Add(scene, parts[i].text, parts[i].name, &siegeError))
                engine::Log::Error("game scene: " + siegeError);
            continue;
        }
        for (auto& root : roots[i]) scene.Adopt(std::move(root));
    }
    return true;
}

engine::Node* Load(engine::Scene& scene, const std::string& bundlePath) {
    std::string error;
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(bundlePath, &error);
    if (!bundle) {
        engine::Log::Error("game scene: " + bundlePath + ": " + error);
        return nullptr;
    }
    std::shared_ptr<engine::TextAsset> base = bundle->LoadAsset<engine::TextAsset>(kBase);
    std::vector<Part> parts;
    for (const std::string& name : bundle->AssetNames()) {
        if (!IsPart(name))
            continue;
        if (std::shared_ptr<engine::TextAsset> text = bundle->LoadAsset<engine::TextAsset>(name))
            parts.push_back({name, text->Text()});
    }
    // The texts are copied into strings before the bundle is unloaded, so Build does not depend on
    // the bundle's assets.
    const std::string baseText = base ? base->Text() : std::string();
    bundle->Unload(true);
    if (!base) {
        engine::Log::Error("game scene: " + bundlePath + ": no " + kBase);
        return nullptr;
    }
    if (!Build(scene, baseText, parts, &error)) {
        engine::Log::Error("game scene: " + bundlePath + ": " + error);
        return nullptr;
    }
    // The scene has already been replaced at this point, so a missing manager gives null with the
    // new content in place.
    engine::Node* manager = scene.Find("GameManager");
    if (!manager)
        engine::Log::Error("game scene: " + bundlePath + ": " + kBase + " has no root \"GameManager\"");
    return manager;
}

engine::Node* LoadShipped(engine::Scene& scene) {
    const std::string path = engine::AppFolders().StreamingAssetsPath() + "/" + kBundle;
    std::error_code ec;
    // The error_code overload reports a failed file check as false instead of throwing. A missing
    // bundle is only a debug message here, unlike the errors in Load.
    if (!std::filesystem::exists(path, ec)) {
        engine::Log::Debug("game scene: no bundle " + path);
        return nullptr;
    }
    return Load(scene, path);
}

}  // namespace gamescene
