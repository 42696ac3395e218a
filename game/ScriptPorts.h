#pragma once
#include <set>
#include <string>

#include "game/ScriptHost.h"

class DataManager;

// The game's side of the script ports, one class per port, over DataManager.
// A step whose link or manager is absent writes one debug-log line per absent
// link, shared by all ports of one host.

// What the ports share: the game state and the record of absent links.
class GameScriptPort {
protected:
    GameScriptPort(DataManager& dm, std::set<std::string>& missing) : dm_(dm), missing_(missing) {}
    // Writes one debug line per absent link or manager.
    void Missing(const std::string& what) const;

    DataManager& dm_;
    std::set<std::string>& missing_;
};

// The state the conditions read: item records, cultures, achievements and the clock.
class GameScriptState final : public ScriptState, private GameScriptPort {
public:
    GameScriptState(DataManager& dm, std::set<std::string>& missing) : GameScriptPort(dm, missing) {}

    PlayerData& Data() override;
    bool HasRef(RefKind kind, int id) const override;
    bool PlanOwned(int plan) const override;
    bool UpgradeOwned(int upgrade) const override;
    bool UpgradeActive(int upgrade) const override;
    bool BuildActive(int building) const override;
    int BuildCount(int building) const override;
    int BuildNeedValue(int building) const override;
    bool ChatShown(int row) const override;
    bool MapShown(int entry) const override;
    bool AchieveUnlocked(int achievement) const override;
    CultureView Culture(int culture) const override;
    bool IsOpenAdv() const override;
    int StarIndex() const override;
    double Power() const override;
    float ValuePower() const override;
    int KillNum() const override;
    double SecondsSince(const std::string& since) const override;
    std::string NowText() const override;
    std::string ChatTextKey(int row) const override;
};

// List edits and chat messages, through DataManager and its links (tips, cultures, pop-up events).
class GameScriptLists final : public ScriptLists, private GameScriptPort {
public:
    GameScriptLists(DataManager& dm, std::set<std::string>& missing) : GameScriptPort(dm, missing) {}

    void ShowTip(int tip, bool show) override;
    void ShowPlanItem(int plan, bool show) override;
    void ShowUpgradeItem(int upgrade, bool show) override;
    void ShowBuildItem(int building, bool show) override;
    void ShowChatItem(int row, bool show) override;
    void ToggleChatItem(int row) override;
    void ShowCollectItem(int entry) override;
    void ShowloggerItem(int entry) override;
    void ShowStarMap(int entry) override;
    void ShowCulture(int culture, bool show) override;
    void HideAllCultures() override;
    void AttackStart(int culture) override;
    void ShowPopEvent(int pop) override;
    void ShowAchieve(int achievement) override;
    void SetDirty(RefKind kind) override;
    void ShowStarInfo(int info) override;
    void AddSystemMessage(std::string_view textKey) override;
    void AddPlayerMessage(std::string_view textKey, int insertIndex) override;
    void SetDelayAction(int defaultChoice, int defaultAnswer, int delay) override;
    void ClearDelayAction() override;
};

// Power, rates and the economy's counters of DataManager.
class GameScriptEconomy final : public ScriptEconomy, private GameScriptPort {
public:
    GameScriptEconomy(DataManager& dm, std::set<std::string>& missing) : GameScriptPort(dm, missing) {}

    void AddPower(double amount) override;
    float Rate(int building) const override;
    void SetRate(int building, float rate) override;
    void SetLiveBoost(float boost) override;
    void SnapshotPower() override;
    void AddKillNum() override;
    void SetEndCredit(int index) override;
    void FillBuilding(int building) override;
    void ShowAdvMul() override;
    void RobotSelfDestruct() override;
    void SaveRevertData() override;
};

// Analytics events through DataManager::Links.TrackEvent.
class GameScriptAnalytics final : public ScriptAnalytics, private GameScriptPort {
public:
    GameScriptAnalytics(DataManager& dm, std::set<std::string>& missing, const ScriptState& state)
        : GameScriptPort(dm, missing), state_(state) {}

    void Track(std::string_view event, std::string_view property, std::string_view value) override;
    void UpLoadChoiceEvent(bool isReaping) override;
    void SceneEnd(std::string_view score) override;

private:
    const ScriptState& state_;
};

// Notifications through GameManager, music through DataManager::Links, and the view's hooks.
class GameScriptView final : public ScriptView, private GameScriptPort {
public:
    GameScriptView(DataManager& dm, std::set<std::string>& missing) : GameScriptPort(dm, missing) {}

    void PushInfo(int type, int seconds) override;
    void PlayMusic(int track) override;
    void InvokeHook(HookId hook, bool flag) override;
    void RebuildPages(int pages, bool atOnce) override;
    void ShowUnlockPrompt(bool withWindow) override;
};
