/*
 * Builds the siege objects from a scene description and puts them back to rest when combat is
 * reset. Load fetches the text from the bundle and passes it to Add, which parses into a local
 * list before it touches the scene. The reset walks two levels below each root, groups and then
 * their systems.
 */
#include "combat/SiegeScene.h"

#include <memory>
#include <vector>

#include "combat/CombatComponents.h"
#include "combat/CombatCtrl.h"
#include "combat/CombatSystem.h"
#include "combat/CombatTypes.h"
#include "core/ResManager.h"
#include "engine/bundle/Resource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "game/DataManager.h"

namespace SiegeScene {

bool Add(engine::Scene& scene, const std::string& text, const std::string& source, std::string* error) {
    RegisterCombatComponents();
    std::vector<std::unique_ptr<engine::Node>> roots;
    if (!engine::ParseScene(text, source, roots, error))
        return false;
    // The scene is changed from here on, after parsing has succeeded, so a bad description leaves
    // it as it was.
    scene.Physics().SetLayerCollision(kProjectileLayer, kProjectileLayer, false);
    for (auto& root : roots) scene.Adopt(std::move(root));
    return true;
}

bool Load(engine::Scene& scene, std::string* error) {
    RegisterCombatComponents();
    std::shared_ptr<engine::AssetBundle> bundle = ResManager::Instance().LoadAssetBundle(kBundle);
    // A missing bundle and a missing asset both end as a null text and share one error message.
    std::shared_ptr<engine::TextAsset> text = bundle ? bundle->LoadAsset<engine::TextAsset>(kAsset) : nullptr;
    if (!text) {
        if (error)
            *error = std::string("bundle \"") + kBundle + "\" has no " + kAsset;
        return false;
    }
    return Add(scene, text->Text(), std::string(kBundle) + "/" + kAsset, error);
}

namespace {

void ResetShownSystems(engine::Node* root) {
    if (!root)
        return;
    // The systems are collected first, so nothing Rst does to the hierarchy can disturb the walk
    // over the children.
    std::vector<CombatSystem*> systems;
    for (int g = 0; g < root->ChildCount(); ++g) {
        engine::Node* group = root->Child(g);
        for (int i = 0; i < group->ChildCount(); ++i) {
            engine::Node* system = group->Child(i);
            if (!system->ActiveInHierarchy())
                continue;
            if (auto* s = system->GetComponent<CombatSystem>())
                systems.push_back(s);
        }
    }
    for (CombatSystem* s : systems) s->Rst();
}

}  // namespace

void ResetCombatBuilds(engine::Node* defenceRoot, engine::Node* attackRoot) {
    // Both resets must run before the roots are hidden: below a hidden root no system is active in
    // the hierarchy, so none would be reset.
    ResetShownSystems(defenceRoot);
    ResetShownSystems(attackRoot);
    if (defenceRoot)
        defenceRoot->SetActive(false);
    if (attackRoot) {
        attackRoot->SetActive(false);
        for (int g = 0; g < attackRoot->ChildCount(); ++g) {
            engine::Node* group = attackRoot->Child(g);
            for (int i = 0; i < group->ChildCount(); ++i) {
                engine::Node* ship = group->Child(i);
                ship->SetActive(false);
                // This reaches ships that were already hidden, which the reset above passed over,
                // so a replacement still on its way is called off too.
                if (auto* s = ship->GetComponent<CombatSystem>())
                    s->CancelReborn();
            }
        }
    }
    if (DataManager::Exists() && DataManager::Instance().CurData)
        DataManager::Instance().CurData->ResetCombat();
    if (CombatCtrl::Instance)
        CombatCtrl::Instance->ClearCounts();
}

}  // namespace SiegeScene
