#pragma once
#include <set>
#include <string>

#include "game/ScriptHost.h"

class DataManager;

// The game's side of the script ports: state, lists, economy and analytics
// through DataManager, notifications through GameManager, the other subsystems
// through DataManager::Links. The scene port is DataManager::Scene().
class DataManagerScriptHost final : public ScriptState,
                                    public ScriptLists,
                                    public ScriptEconomy,
                                    public ScriptAnalytics,
                                    public ScriptView {
public:
    explicit DataManagerScriptHost(DataManager& dm) : dm_(dm) {}

    // The ports the interpreter runs against.
    ScriptHost Ports();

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

    void Track(std::string_view event, std::string_view property, std::string_view value) override;
    void UpLoadChoiceEvent(bool isReaping) override;
    void SceneEnd(std::string_view score) override;

    void PushInfo(int type, int seconds) override;
    void PlayMusic(int track) override;
    void InvokeHook(HookId hook, bool flag) override;
    void RebuildPages(int pages, bool atOnce) override;
    void ShowUnlockPrompt(bool withWindow) override;

private:
    // Writes one debug line per absent link or scene object.
    void Missing(const std::string& what);

    DataManager& dm_;
    std::set<std::string> missing_;
};
