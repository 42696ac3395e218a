#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The vocabulary of the scripted effects: a script is a list of steps, each a
// primitive with its arguments and an optional guard; a condition is a list of
// atoms that must all hold. Scripts are data, run by ScriptInterpreter.

// What a step or an atom refers to in the content.
enum class RefKind : uint8_t {
    None,
    ChatRow,
    Plan,
    Upgrade,
    Building,
    Tip,
    StarInfo,
    Collect,
    Log,
    Map,
    PopUp,
    Culture,
    Tag,
    Achievement,
    Asset,
    Text,
};

std::string_view RefKindName(RefKind kind);

// A test on the game state.
enum class CondOp : uint8_t {
    PlanOwned,          // plan a is owned
    PlansOwned,         // plans a to b are all owned
    UpgradeOwned,       // upgrade a is owned
    UpgradeActive,      // upgrade a is shown (active)
    BuildShown,         // building a is shown (active)
    BuildCountAbove,    // building a has more than b units
    BuildCountIs,       // building a has exactly b units
    BuildAtNeed,        // building a has at least its NeedValue units
    WaitOver,           // DelayTime seconds have passed since StartDelayTime
    ProcessComplete,    // the scene's reaping or symbiosis process is complete
    ArrivedAtStar,      // current star is a and the warp is over
    PlanetUnlocked,     // ads off, or more than a planets unlocked
    UnlockPending,      // ads on and fewer than a planets unlocked
    HitsAbove,          // CurHitNum > a
    PowerAbove,         // CurPower > x
    PowerGainAtLeast,   // CurPower - Value_Power >= x
    ChoiceModeOne,      // IsChoiceModeOne
    ThirdChoice,        // Is3rdChoice
    NextPopUnlocked,    // PlayerData.NextPopUnlocked
    DeterTipComplete,   // PlayerData.DeterTipComplete
    CultureDead,        // culture a is dead
    CultureAttacking,   // culture a is attacking
    CultureEngaged,     // culture a is alive and attacking or under attack
    MapShown,           // star map entry a is shown
    ChatShown,          // chat row a is shown
    StarIs,             // current star == a
    StarAbove,          // current star > a
    KillNumAbove,       // KillNum > a
    RevertTimeIs,       // RevertTime == a
    RevertTimeAtLeast,  // RevertTime >= a
};

struct CondAtom {
    CondOp op = CondOp::PlanOwned;
    int a = 0;
    int b = 0;
    double x = 0.0;
    bool negate = false;
};

// All atoms must hold; an empty condition holds.
using Condition = std::vector<CondAtom>;

// The fields of PlayerData.CurInfoAttacker a step sets; unset fields keep their value.
struct AttackerValues {
    std::optional<int> a0 = std::nullopt;
    std::optional<int> a1 = std::nullopt;
    std::optional<int> a2 = std::nullopt;
    std::optional<int> a3 = std::nullopt;
    std::optional<float> d = std::nullopt;
    std::optional<bool> x = std::nullopt;
};

// Fields of the game state a step can set to a value.
enum class StateField : uint8_t {
    IsShowTar,
    CurHitNum,
    IsShowUnlock,
    MaxStarDefence,
    StarDefence,
    StarEngaged,
    IsChoiceModeOne,
    Is3rdChoice,
    IsShowDeter,
    IsShowAdvMul,
    IsWarp,
    CurEndCreditIndex,
    DeterMenuState,
};

// The hooks of the view a step can invoke.
enum class HookId : uint8_t {
    OnBtnShake,
    OnBtnPop,
    OnBtnTip,
    OnBtnFlick,  // with the step's flag
    OnSwitchBuild,
    OnTipSlide,
    OnCGPlay,
    OnCloseDeterBtn,  // with the step's flag
    OnAdvBtnOpen,     // with the step's flag
    OnAdvMulOpen,     // with the step's flag
    OnAdvRTOpen,      // with the step's flag
    OnCloseDeterWin,
};

enum class ScriptOp : uint8_t {
    Post,               // the item's story line as a system message
    SystemMessage,      // system message with text key s
    Tip,                // ShowTip(a, flag)
    Plan,               // ShowPlanItem(a, flag)
    Upgrade,            // ShowUpgradeItem(a, flag)
    Build,              // ShowBuildItem(a, flag)
    Chat,               // ShowChatItem(a, true)
    ChatHide,           // ShowChatItem(a, false)
    ChatToggle,         // flip row a's shown state and saved flag, chat dirty
    Collect,            // ShowCollectItem(a, true)
    Log,                // ShowloggerItem(a, true)
    Map,                // ShowStarMap(a, true)
    Culture,            // ShowCulture(a, flag)
    HideAllCultures,    // culture -ID for every culture of the current culture list
    CultureAttack,      // AttackStart(culture a)
    Pop,                // ShowPopEvent(a)
    Achieve,            // ShowAchieve(a) when not yet unlocked
    Dirty,              // dirty flag of list kind a (a RefKind)
    Step,               // analytics "step", curStep = s
    BigChoice,          // analytics "bigChoice", curChoice = s
    ChoiceEvent,        // UpLoadChoiceEvent(flag)
    SceneEnd,           // scene-map event with score s
    KillNum,            // KillNum += 1
    ProcessReap,        // FinishTime := a; Reaping(false)
    ProcessSym,         // FinishTime := a; Symbiosis(false)
    Notify,             // PushInfo(a, b)
    Wait,               // DelayTime := a; StartDelayTime := now
    Attackers,          // CurInfoAttacker fields, then SetNum on the combat controller
    DefenceOn,          // SetD1Emi(true) and open fire on the first defence system
    Camera,             // CurCamIndex := a; ChangeCamState(2, a, b)
    Warp,               // WarpJump()
    StarInfo,           // OnStarInfoChange(text a); CurStarInfoIndex := a
    Power,              // CurPower += x; AllPower += x
    RateSet,            // rate a := x, redraw buildings
    RateMul,            // rate a *= x, redraw buildings
    Tap,                // PlayerData.ClickAdd := a
    Boost,              // PlayerData.ClickMultiple := x (flag: also the live boost)
    Offline,            // PlayerData.OutTime := a
    Missile,            // pooled object s placed at (x, y, z) and activated
    Hook,               // invoke hook a (a HookId) with the step's flag
    PageList,           // the panel rebuilds its page list with a pages (flag: at once)
    DelayAction,        // SetDelayAction(a, b, c)
    ShowTarget,         // child CurHitNum of the target root; IsShowTar := true
    UnlockPrompt,       // OnShowUnlockBtn(true, false); flag: also OnShowUnlockWin(true)
    SetField,           // state field a := x
    FillBuilding,       // building a count and saved count := CurMaxNum, redraw
    SaveRevert,         // store the revert snapshot
    SnapshotPower,      // Value_Power := CurPower
    Music,              // music track a
    AdOffer,            // ShowAdvMul
    RobotSelfDestruct,  // robot self-destruction of building 6
    Answer,             // tap answer: ClearDelayAction, post row a, hide b..b+2, show c
};

struct ScriptStep {
    ScriptOp op = ScriptOp::Post;
    int a = 0;
    int b = 0;
    int c = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    bool flag = true;
    std::string_view s;
    AttackerValues attackers;
    // The step runs only when this holds.
    Condition when;
    // The step runs only when no earlier step of its chain ran: a chain is a
    // guarded step followed by `otherwise` steps ("if … else if … else").
    bool otherwise = false;
    // The step runs only when the step before it ran (and `when` holds).
    bool withPrevious = false;
};

using Script = std::vector<ScriptStep>;
