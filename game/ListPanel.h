#pragma once

// The refresh operations the game logic calls on the panel on screen when one
// of its lists changed. Every operation does nothing by default; the main
// panel overrides the ones it draws.
class ListPanel {
public:
    virtual ~ListPanel() = default;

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
};
