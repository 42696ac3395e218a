#pragma once
// PanelBase: the base of every panel. Holds the panel's root component and the refresh
// operations through which the game logic tells the visible panel that a list changed.
#include <memory>
#include <string>

namespace engine::ui {
class Component;
class Root;
}  // namespace engine::ui

class PanelBase {
public:
    PanelBase();
    virtual ~PanelBase();

    // The first time the panel is shown, right after its component was created.
    virtual void Init() = 0;
    // Every later time the panel is shown.
    virtual void ResetPanel() {}
    // The application goes to the background.
    virtual void OnAppPause() {}
    virtual void SetListBottom(bool rightNow) { (void)rightNow; }
    virtual void RefreshPageList(int itemNum, bool IsChangeNow) {
        (void)itemNum;
        (void)IsChangeNow;
    }
    virtual void RefreshPlanList() {}
    virtual void RefreshUpgradeList() {}
    virtual void RefreshBuildList() {}
    virtual void RefreshChatList() {}
    virtual void RefreshCollectList() {}
    virtual void RefreshLoggerList() {}
    virtual void RefreshStarMap() {}
    virtual void RefreshCulture() {}

    // Creates the component `panelName` of package `packageName` on the first call (then Init),
    // calls ResetPanel on later calls, adds the component to the UI root and fits it to the
    // screen. False (with a log line) when the package has no such component.
    bool ShowPanel(const std::string& packageName, const std::string& panelName);
    // Takes the component off the root; the panel keeps it for the next show.
    void HidePanel();

    // The panel's root component; null until the first show.
    engine::ui::Component* CMP = nullptr;

private:
    engine::ui::Root* shownOn_ = nullptr;
    std::unique_ptr<engine::ui::Component> kept_;
};
