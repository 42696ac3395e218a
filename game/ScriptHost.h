#pragma once
#include <string>
#include <string_view>

#include "game/ScriptTypes.h"

class PlayerData;

// The state of one culture as the scripts see it.
struct CultureView {
    bool exists = false;
    bool dead = false;
    bool attacking = false;
    bool underAttack = false;
};

// The ports through which the scripts reach the game, one per concern. The
// running game implements them over DataManager and the scene; tests record
// the calls.

// State read by conditions.
class ScriptState {
public:
    virtual ~ScriptState() = default;
    // The live save record.
    virtual PlayerData& Data() = 0;
    // Whether the content has entry `id` of `kind`.
    virtual bool HasRef(RefKind kind, int id) const = 0;
    virtual bool PlanOwned(int plan) const = 0;
    virtual bool UpgradeOwned(int upgrade) const = 0;
    virtual bool UpgradeActive(int upgrade) const = 0;
    virtual bool BuildActive(int building) const = 0;
    virtual int BuildCount(int building) const = 0;
    virtual int BuildNeedValue(int building) const = 0;
    virtual bool ChatShown(int row) const = 0;
    virtual bool MapShown(int entry) const = 0;
    virtual bool AchieveUnlocked(int achievement) const = 0;
    virtual CultureView Culture(int culture) const = 0;
    virtual bool IsOpenAdv() const = 0;
    virtual int StarIndex() const = 0;
    virtual double Power() const = 0;
    virtual float ValuePower() const = 0;
    virtual int KillNum() const = 0;
    // Seconds since the local date-time text `since`; 0 when it does not parse.
    virtual double SecondsSince(const std::string& since) const = 0;
    // The local date-time text of now.
    virtual std::string NowText() const = 0;
    // The text key of chat row `row`; empty for a row that is no chat row.
    virtual std::string ChatTextKey(int row) const = 0;
};

// The item lists and the chat.
class ScriptLists {
public:
    virtual ~ScriptLists() = default;
    virtual void ShowTip(int tip, bool show) = 0;
    virtual void ShowPlanItem(int plan, bool show) = 0;
    virtual void ShowUpgradeItem(int upgrade, bool show) = 0;
    virtual void ShowBuildItem(int building, bool show) = 0;
    virtual void ShowChatItem(int row, bool show) = 0;
    virtual void ToggleChatItem(int row) = 0;
    virtual void ShowCollectItem(int entry) = 0;
    virtual void ShowloggerItem(int entry) = 0;
    virtual void ShowStarMap(int entry) = 0;
    virtual void ShowCulture(int culture, bool show) = 0;
    virtual void HideAllCultures() = 0;
    virtual void AttackStart(int culture) = 0;
    virtual void ShowPopEvent(int pop) = 0;
    virtual void ShowAchieve(int achievement) = 0;
    virtual void SetDirty(RefKind kind) = 0;
    virtual void ShowStarInfo(int info) = 0;
    virtual void AddSystemMessage(std::string_view textKey) = 0;
    virtual void AddPlayerMessage(std::string_view textKey, int insertIndex) = 0;
    virtual void SetDelayAction(int defaultChoice, int defaultAnswer, int delay) = 0;
    virtual void ClearDelayAction() = 0;
};

// Power, rates and the other counters of the economy.
class ScriptEconomy {
public:
    virtual ~ScriptEconomy() = default;
    virtual void AddPower(double amount) = 0;
    virtual float Rate(int building) const = 0;
    virtual void SetRate(int building, float rate) = 0;
    virtual void SetLiveBoost(float boost) = 0;
    virtual void SnapshotPower() = 0;
    virtual void AddKillNum() = 0;
    virtual void SetEndCredit(int index) = 0;
    virtual void FillBuilding(int building) = 0;
    virtual void ShowAdvMul() = 0;
    virtual void RobotSelfDestruct() = 0;
    virtual void SaveRevertData() = 0;
};

// Analytics events.
class ScriptAnalytics {
public:
    virtual ~ScriptAnalytics() = default;
    virtual void Track(std::string_view event, std::string_view property, std::string_view value) = 0;
    virtual void UpLoadChoiceEvent(bool isReaping) = 0;
    virtual void SceneEnd(std::string_view score) = 0;
};

// The 3D scene, the camera, the siege and the pooled missiles.
class ScriptScene {
public:
    virtual ~ScriptScene() = default;
    // The scene's current transformation has finished.
    virtual bool ProcessComplete() const = 0;
    virtual void Reaping() = 0;
    virtual void Symbiosis() = 0;
    virtual void WarpJump() = 0;
    virtual void SetD1Emi(bool on) = 0;
    virtual void OpenDefenceFire() = 0;
    virtual void ChangeCamState(int index, int level, float speed) = 0;
    virtual void SetNum(int a0, int a1, int a2, int a3, float a3ExSpeed, bool openA3Ex) = 0;
    virtual void ShowTarget(int child) = 0;
    virtual void FireMissile(std::string_view assetKey, float x, float y, float z) = 0;
};

// Notifications, music and the view's hooks.
class ScriptView {
public:
    virtual ~ScriptView() = default;
    virtual void PushInfo(int type, int seconds) = 0;
    virtual void PlayMusic(int track) = 0;
    virtual void InvokeHook(HookId hook, bool flag) = 0;
    virtual void RebuildPages(int pages, bool atOnce) = 0;
    virtual void ShowUnlockPrompt(bool withWindow) = 0;
};

// Everything a script reaches outside the interpreter.
struct ScriptHost {
    ScriptState& state;
    ScriptLists& lists;
    ScriptEconomy& economy;
    ScriptAnalytics& analytics;
    ScriptScene& scene;
    ScriptView& view;
};
