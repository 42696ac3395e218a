#pragma once
// UIManager: loads the UI package, creates panels by class name, shows one panel at a
// time fitted to the screen, and keeps the UI's click-sound volume in step with the
// player's effect volume and the mute switch.
//
// It owns the UI root (the surface a window draws; SetActiveSurface) and advances it
// once per game frame, so headless and windowed runs animate the same way.
//
// Panels register their class under its name (RegisterPanelClass, or a static
// PanelRegistration<T> in the panel's source file that the program references).
// When no class of the name asked for exists, ShowPanel returns null; the root then
// shows the package's "TestScreen" component, if it has one, so a window shows
// something real.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/PanelBase.h"
#include "core/Singleton.h"
#include "engine/ui/Root.h"

namespace engine {
class AssetBundle;
}
struct PlayerData;

// Fits `panel` to the root by the screen's aspect ratio r = height / width (portrait):
// r > 2.0: design 1080×1920 matching width or height; the panel is the root's width by its
// height minus 95 and sits at y = 95. 16:9 ≤ r ≤ 2.0: same scale; the panel fills the root,
// centred. r < 16:9: design 1080×1920 matching the height; the panel has the design size, centred.
void FitPanel(engine::ui::Root& root, engine::ui::Component& panel);

class UIManager : public T_SingleTonBase<UIManager> {
public:
    using PanelFactory = std::function<std::unique_ptr<PanelBase>()>;
    static void RegisterPanelClass(const std::string& className, PanelFactory factory);
    static bool HasPanelClass(const std::string& className);
    ~UIManager();

    // Loads the UI bundle and registers its package; `curData` is the save record. A missing
    // bundle leaves the game without a package (ShowPanel then fails, logged); a damaged
    // package throws std::runtime_error with the message naming the file and the name.
    void Init(std::shared_ptr<PlayerData> curData);
    // Shows the panel of that class name and returns it; null when there is none.
    PanelBase* ShowPanel(const std::string& panelName);
    void OnUpdata();
    void OnAppPause();

    engine::ui::Root& Root() { return root_; }
    bool HasPackage() const;
    // The component shown when no panel exists; null otherwise.
    engine::ui::Component* Placeholder() const { return placeholder_; }

    std::string UIBundleName = "uipanel";
    std::string UIPackageName = "MainPackage";
    std::map<std::string, std::unique_ptr<PanelBase>> PanelDic;
    PanelBase* CurPanel = nullptr;
    std::shared_ptr<engine::AssetBundle> UIBundle;
    std::shared_ptr<PlayerData> CurData;
    float DefaultSoundVolume = 0;

private:
    friend class T_SingleTonBase<UIManager>;
    UIManager();
    float CurrentVolume() const;
    void ApplyVolume(float volume);
    void ShowPlaceholder();

    // Declared first: it outlives the panels and their components.
    engine::ui::Root root_;
    engine::ui::Component* placeholder_ = nullptr;
    int fittedWidth_ = 0, fittedHeight_ = 0;
};

// Registers T under `name` when the program starts: `static PanelRegistration<Panel_X> reg("Panel_X");`
template <class T>
struct PanelRegistration {
    explicit PanelRegistration(const std::string& name) {
        UIManager::RegisterPanelClass(name, [] { return std::make_unique<T>(); });
    }
};
