/*
 * Stands in for the game behind the scripts: queries are answered from public containers that a
 * test fills, and effects are turned into short strings in call order. Some effects also change
 * the stored state, so a later query in the same or the next script sees them. Unfilled containers
 * give plain defaults, such as a count of 0 or a rate of 1. Tests compare the strings exactly, so
 * changing the wording of one breaks the expected lists.
 */
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/ScriptHost.h"
#include "state/PlayerData.h"

// All the script ports in one object that keeps the state the scripts read in
// plain containers and records every effect as a short text ("plan +3",
// "tip -5", "chat 346", …).
class RecordingHost : public ScriptState,
                      public ScriptLists,
                      public ScriptEconomy,
                      public ScriptAnalytics,
                      public ScriptScene,
                      public ScriptView {
public:
    // All six ports are this one object, so an effect made through one port is visible to a query
    // made through another.
    ScriptHost Ports() { return {*this, *this, *this, *this, *this, *this}; }

    PlayerData data;
    // Empty by default, so nothing counts as owned, active, shown or unlocked until a test or an
    // effect adds its id.
    std::set<int> ownedPlans, ownedUpgrades, activeUpgrades, activeBuilds, shownChat, shownMaps, achieved;
    std::map<int, int> counts, needs;
    std::map<int, CultureView> cultures;
    // Lists the exceptions: a reference exists unless its kind and id are in here.
    std::set<std::pair<RefKind, int>> missing;
    std::map<int, std::string> chatKeys;
    // Valid ids are 0 to 29. The parentheses matter, since braces would build a list of the two
    // values 30 and 1.
    std::vector<float> rates = std::vector<float>(30, 1.0f);
    bool complete = false;
    bool openAdv = true;
    int star = 1;
    double power = 0.0;
    float valuePower = 0.0f;
    int kill = 0;
    double secondsSince = 0.0;
    // Stays at -1 until a script sets an ending.
    int endCredit = -1;
    float liveBoost = 1.0f;
    std::vector<std::string> calls;

    void Call(std::string text) { calls.push_back(std::move(text)); }
    // Makes showing and hiding differ by one character: ShowTip(10, false) is logged as "tip -10".
    static std::string Sign(bool show) { return show ? "+" : "-"; }

    PlayerData& Data() override { return data; }
    bool HasRef(RefKind kind, int id) const override { return !missing.count({kind, id}); }
    bool PlanOwned(int p) const override { return ownedPlans.count(p) > 0; }
    bool UpgradeOwned(int u) const override { return ownedUpgrades.count(u) > 0; }
    bool UpgradeActive(int u) const override { return activeUpgrades.count(u) > 0; }
    bool BuildActive(int b) const override { return activeBuilds.count(b) > 0; }
    // Looks up with count() and at() because operator[] would insert a missing id and cannot be
    // used in a const method.
    int BuildCount(int b) const override { return counts.count(b) ? counts.at(b) : 0; }
    int BuildNeedValue(int b) const override { return needs.count(b) ? needs.at(b) : 0; }
    bool ChatShown(int r) const override { return shownChat.count(r) > 0; }
    bool MapShown(int m) const override { return shownMaps.count(m) > 0; }
    bool AchieveUnlocked(int a) const override { return achieved.count(a) > 0; }
    // A culture no test has set comes back as a default-built view.
    CultureView Culture(int c) const override { return cultures.count(c) ? cultures.at(c) : CultureView{}; }
    bool ProcessComplete() const override { return complete; }
    bool IsOpenAdv() const override { return openAdv; }
    int StarIndex() const override { return star; }
    double Power() const override { return power; }
    float ValuePower() const override { return valuePower; }
    int KillNum() const override { return kill; }
    // Ignores its argument, so every time stamp appears equally old.
    double SecondsSince(const std::string&) const override { return secondsSince; }
    // A fixed text keeps results independent of the clock.
    std::string NowText() const override { return "2026/01/02 03:04:05"; }
    std::string ChatTextKey(int row) const override { return chatKeys.count(row) ? chatKeys.at(row) : ""; }

    void ShowTip(int n, bool show) override { Call("tip " + Sign(show) + std::to_string(n)); }
    void ShowPlanItem(int n, bool show) override { Call("plan " + Sign(show) + std::to_string(n)); }
    // Showing marks the upgrade active, but hiding is just logged. A test that needs the upgrade
    // inactive again clears it from activeUpgrades itself.
    void ShowUpgradeItem(int n, bool show) override {
        Call("upgrade " + Sign(show) + std::to_string(n));
        if (show)
            activeUpgrades.insert(n);
    }
    // Keeps activeBuilds in step both ways, so BuildActive follows the last show or hide.
    void ShowBuildItem(int n, bool show) override {
        Call("building " + Sign(show) + std::to_string(n));
        if (show)
            activeBuilds.insert(n);
        else
            activeBuilds.erase(n);
    }
    // Leaves shownChat alone; a test that needs ChatShown to be true adds the row by hand.
    void ShowChatItem(int n, bool show) override { Call("chat " + Sign(show) + std::to_string(n)); }
    void ToggleChatItem(int n) override { Call("toggle " + std::to_string(n)); }
    void ShowCollectItem(int n) override { Call("collect " + std::to_string(n)); }
    void ShowloggerItem(int n) override { Call("log " + std::to_string(n)); }
    void ShowStarMap(int n) override { Call("map " + std::to_string(n)); }
    void ShowCulture(int n, bool show) override { Call("culture " + Sign(show) + std::to_string(n)); }
    void HideAllCultures() override { Call("cultures hidden"); }
    void AttackStart(int n) override { Call("attack " + std::to_string(n)); }
    void ShowPopEvent(int n) override { Call("pop " + std::to_string(n)); }
    void ShowAchieve(int n) override { Call("achieve " + std::to_string(n)); }
    void SetDirty(RefKind kind) override { Call("dirty " + std::string(RefKindName(kind))); }
    void ShowStarInfo(int n) override { Call("star-info " + std::to_string(n)); }
    // The view is copied into a std::string because the text has to be joined and kept after the
    // call.
    void AddSystemMessage(std::string_view key) override { Call("post " + std::string(key)); }
    void AddPlayerMessage(std::string_view key, int at) override {
        Call("answer " + std::string(key) + " at " + std::to_string(at));
    }
    void SetDelayAction(int c, int a, int d) override {
        Call("delay " + std::to_string(c) + " " + std::to_string(a) + " " + std::to_string(d));
    }
    void ClearDelayAction() override { Call("clear delay"); }
    // The balance keeps the full value while the log drops the fraction: 12.9 is logged as "power
    // +12".
    void AddPower(double x) override {
        power += x;
        Call("power +" + std::to_string(static_cast<long long>(x)));
    }
    float Rate(int b) const override { return rates.at(b); }
    // Logs the building but not the new rate. The write comes first, so an id outside the table
    // throws before anything is logged.
    void SetRate(int b, float r) override {
        rates.at(b) = r;
        Call("rate " + std::to_string(b));
    }
    // Stores the value without a log entry, so a script that sets the boost needs no extra line in
    // its expected list.
    void SetLiveBoost(float v) override { liveBoost = v; }
    void SnapshotPower() override { Call("snapshot"); }
    void AddKillNum() override {
        ++kill;
        Call("kill +1");
    }
    // Also silent in the log; the chosen index is read from endCredit.
    void SetEndCredit(int i) override { endCredit = i; }
    void FillBuilding(int b) override { Call("fill " + std::to_string(b)); }
    void ShowAdvMul() override { Call("ad offer"); }
    void RobotSelfDestruct() override { Call("robot"); }
    void SaveRevertData() override { Call("save revert"); }
    // Gives event, key and value as one entry, for example "bigChoice curChoice=开始抉择1".
    void Track(std::string_view e, std::string_view k, std::string_view v) override {
        Call(std::string(e) + " " + std::string(k) + "=" + std::string(v));
    }
    void UpLoadChoiceEvent(bool reaping) override { Call(reaping ? "reaping" : "symbiosis"); }
    void SceneEnd(std::string_view score) override { Call("scene end " + std::string(score)); }
    void Reaping() override { Call("Reaping"); }
    void Symbiosis() override { Call("Symbiosis"); }
    void WarpJump() override { Call("warp"); }
    void SetD1Emi(bool on) override { Call(on ? "D1 on" : "D1 off"); }
    void OpenDefenceFire() override { Call("open fire"); }
    // The float is cut to a whole number, so 1.5 and 1.9 give the same entry.
    void ChangeCamState(int i, int l, float s) override {
        Call("cam " + std::to_string(i) + " " + std::to_string(l) + " " +
             std::to_string(static_cast<int>(s)));
    }
    // The four integers are logged exactly, but d loses its fraction, and x becomes the closing
    // "on" or "off".
    void SetNum(int a0, int a1, int a2, int a3, float d, bool x) override {
        Call("SetNum " + std::to_string(a0) + " " + std::to_string(a1) + " " + std::to_string(a2) + " " +
             std::to_string(a3) + " " + std::to_string(static_cast<int>(d)) + (x ? " on" : " off"));
    }
    void ShowTarget(int child) override { Call("target " + std::to_string(child)); }
    // The three floats are left out of the entry, so tests can tell which missile was fired but
    // not with what values.
    void FireMissile(std::string_view key, float, float, float) override {
        Call("missile " + std::string(key));
    }
    void PushInfo(int type, int t) override {
        Call("notify " + std::to_string(type) + " " + std::to_string(t));
    }
    void PlayMusic(int track) override { Call("music " + std::to_string(track)); }
    // Logs the number of the enum value, so reordering HookId would change expected entries such
    // as "hook 11 true".
    void InvokeHook(HookId hook, bool flag) override {
        Call("hook " + std::to_string(static_cast<int>(hook)) + (flag ? " true" : " false"));
    }
    void RebuildPages(int pages, bool atOnce) override {
        Call("pages " + std::to_string(pages) + (atOnce ? " now" : " later"));
    }
    void ShowUnlockPrompt(bool window) override { Call(window ? "unlock prompt+window" : "unlock prompt"); }
};
