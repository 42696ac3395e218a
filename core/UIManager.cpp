/*
 * Loads and checks the UI package, then shows one panel at a time on a root that the manager owns.
 * Panels are built on first request by factories registered under class names, then kept in a map
 * and shown again from there. If there is no factory, or the panel fails to show, a test screen
 * takes its place where the package has one. The per-frame call compares the volume and viewport
 * size with those last recorded, reacts to a change, and then advances the root.
 */
#include "core/UIManager.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "core/AudioManager.h"
#include "core/ResManager.h"
#include "core/TestScreen.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/Resource.h"
#include "engine/ui/Font.h"
#include "engine/ui/Package.h"
#include "engine/ui/Settings.h"
#include "state/PlayerData.h"

namespace {

constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;
constexpr float kTopBand = 95;
// Rounds to the same float as 1920 / 1080, so a viewport of exactly 16:9 passes the >= test in
// FitPanel.
constexpr float kRatio16x9 = 1.7777778f;

std::map<std::string, UIManager::PanelFactory>& Factories() {
    // Built on the first call, so a registration that runs during static initialisation finds a
    // finished map, whatever the order of the source files.
    static std::map<std::string, UIManager::PanelFactory> factories;
    return factories;
}

}  // namespace

void FitPanel(engine::ui::Root& root, engine::ui::Component& panel) {
    using engine::ui::ScreenMatchMode;
    // The casts avoid integer division, which would turn 2400 / 1080 into 2. As floats, 1080 by
    // 2400 gives 2.22 and takes the first case, 1080 by 1920 the second, and 1536 by 2048 (1.33)
    // the third.
    const float ratio = static_cast<float>(root.viewportHeight()) / static_cast<float>(root.viewportWidth());
    if (ratio > 2.0f) {
        root.SetContentScaleFactor(kDesignWidth, kDesignHeight, ScreenMatchMode::MatchWidthOrHeight);
        panel.SetSize(root.width(), root.height() - kTopBand);
        panel.SetPosition(0, kTopBand);
    } else if (ratio >= kRatio16x9) {
        root.SetContentScaleFactor(kDesignWidth, kDesignHeight, ScreenMatchMode::MatchWidthOrHeight);
        panel.SetSize(root.width(), root.height());
        panel.Center();
    } else {
        root.SetContentScaleFactor(kDesignWidth, kDesignHeight, ScreenMatchMode::MatchHeight);
        panel.SetSize(kDesignWidth, kDesignHeight);
        panel.Center();
    }
}

void UIManager::RegisterPanelClass(const std::string& className, PanelFactory factory) {
    // A second registration under the same name replaces the factory; a panel already built from
    // the earlier one stays in PanelDic.
    Factories()[className] = std::move(factory);
}

bool UIManager::HasPanelClass(const std::string& className) {
    return Factories().count(className) != 0;
}

UIManager::UIManager() {
    root_.SetAdvancedByOwner(true);
    engine::ui::SetActiveSurface(&root_);
}

UIManager::~UIManager() {
    // Another root may have been made active since, and that one must stay.
    if (engine::ui::ActiveSurface() == &root_)
        engine::ui::SetActiveSurface(nullptr);
    // Panels first: their kept components must go while the root still exists.
    PanelDic.clear();
    engine::ui::RemoveAllPackages();
}

bool UIManager::HasPackage() const {
    return engine::ui::GetPackage(UIPackageName) != nullptr;
}

void UIManager::Init(std::shared_ptr<PlayerData> curData) {
    // CurPanel points into this map, so the two are reset together.
    PanelDic.clear();
    CurPanel = nullptr;
    engine::ui::FontSystem::Get().SetFontFolder(engine::AppFolders().StreamingAssetsPath() + "/fonts");
    ResManager& res = ResManager::Instance();
    UIBundle = res.LoadAssetBundle(UIBundleName);
    if (!UIBundle) {
        const std::string path = res.ABOrgPath + UIBundleName;
        // A null bundle alone does not tell a missing file from a damaged one, so the file's
        // existence decides between a warning and an exception.
        if (std::filesystem::exists(path))
            throw std::runtime_error("UI bundle " + path + " is damaged and cannot be read");
        engine::Log::Warning("UI: no bundle " + path + "; the game runs without its panel");
    } else {
        std::string error;
        std::shared_ptr<engine::ui::Package> package = engine::ui::Package::LoadFromBundle(*UIBundle, &error);
        if (!package)
            throw std::runtime_error(UIBundleName + ": " + error);
        if (package->name() != UIPackageName)
            throw std::runtime_error(UIBundleName + ": the package is named \"" + package->name() + "\", not \"" +
                                     UIPackageName + "\"");
        // Problems from all the lookup lists are gathered before throwing, so one run reports
        // every one. An asset that does not load as text is passed over.
        std::string problems;
        for (const std::string& asset : UIBundle->AssetNames()) {
            if (!asset.starts_with("lookups/"))
                continue;
            if (auto list = UIBundle->LoadAsset<engine::TextAsset>(asset))
                for (const std::string& e : engine::ui::CheckLookups(*package, list->Text(), asset)) problems += "\n  " + e;
        }
        if (!problems.empty())
            throw std::runtime_error(UIBundleName + ": the UI package lacks what the panels look up:" + problems);
        engine::ui::AddPackage(std::move(package));
    }
    CurData = std::move(curData);
    const float volume = CurrentVolume();
    DefaultSoundVolume = volume;
    engine::ui::Settings().buttonSoundVolumeScale = volume;
    engine::ui::Settings().clickSoundVolumeScale = volume;
}

float UIManager::CurrentVolume() const {
    // Exists is asked first so that Instance is not called while there is no AudioManager, which
    // counts as not muted. Without a save record the volume is 0.
    const bool mute = AudioManager::Exists() && AudioManager::Instance().IsMute;
    return mute || !CurData ? 0.0f : CurData->AudioVolume;
}

void UIManager::ApplyVolume(float volume) {
    DefaultSoundVolume = volume;
    root_.SetSoundVolume(volume);
    engine::ui::Settings().buttonSoundVolumeScale = volume;
    engine::ui::Settings().clickSoundVolumeScale = volume;
}

PanelBase* UIManager::ShowPanel(const std::string& panelName) {
    if (CurPanel)
        CurPanel->HidePanel();
    CurPanel = nullptr;
    if (placeholder_) {
        // The root took ownership of the test screen in AddChild, so the pointer is dropped
        // together with the child.
        root_.RemoveChild(*placeholder_);
        placeholder_ = nullptr;
    }
    auto known = PanelDic.find(panelName);
    if (known != PanelDic.end()) {
        CurPanel = known->second.get();
    } else {
        auto factory = Factories().find(panelName);
        if (factory == Factories().end()) {
            engine::Log::Warning("UI: no panel class " + panelName);
            ShowPlaceholder();
            return nullptr;
        }
        std::unique_ptr<PanelBase> panel = factory->second();
        CurPanel = panel.get();
        PanelDic[panelName] = std::move(panel);
    }
    // On failure the panel object stays in PanelDic, and the next request for that name tries to
    // show the same object again.
    if (!CurPanel->ShowPanel(UIPackageName, panelName)) {
        // A package without the panel's component (a test package) shows its test screen.
        CurPanel = nullptr;
        ShowPlaceholder();
        return nullptr;
    }
    // Remembered so that OnUpdata fits the panel again only once the viewport differs from this
    // size.
    fittedWidth_ = root_.viewportWidth();
    fittedHeight_ = root_.viewportHeight();
    return CurPanel;
}

void UIManager::ShowPlaceholder() {
    if (!HasPackage())
        return;
    // A package without this component leaves the root with neither panel nor test screen.
    std::unique_ptr<engine::ui::Component> screen = engine::ui::CreateObject(UIPackageName, "TestScreen");
    if (!screen)
        return;
    placeholder_ = &root_.AddChild(std::move(screen));
    BindTestScreen(*placeholder_);
    FitPanel(root_, *placeholder_);
    fittedWidth_ = root_.viewportWidth();
    fittedHeight_ = root_.viewportHeight();
}

void UIManager::OnUpdata() {
    const float volume = CurrentVolume();
    // An exact comparison is enough, since DefaultSoundVolume holds the very value last applied.
    // Muting makes CurrentVolume 0 and so reaches the UI on the next update.
    if (volume != DefaultSoundVolume)
        ApplyVolume(volume);
    // A window that changed size gets the panel fitted again.
    if (root_.viewportWidth() != fittedWidth_ || root_.viewportHeight() != fittedHeight_) {
        fittedWidth_ = root_.viewportWidth();
        fittedHeight_ = root_.viewportHeight();
        // CurPanel and placeholder_ are not set together: ShowPanel clears both before it shows
        // either one.
        if (CurPanel && CurPanel->CMP)
            FitPanel(root_, *CurPanel->CMP);
        else if (placeholder_)
            FitPanel(root_, *placeholder_);
    }
    root_.Advance(engine::Time().DeltaTime());
}

void UIManager::OnAppPause() {
    if (CurPanel)
        CurPanel->OnAppPause();
}
