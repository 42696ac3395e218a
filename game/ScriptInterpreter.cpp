/*
 * Runs scripts: lists of guarded steps that act on the game through the ports in host_. For each
 * step that its chain marks let through, Run checks that the content it names exists, evaluates
 * its guard and then hands it to Execute, which makes the port calls or writes the save record.
 * RefsOf supplies the content check with the entries a step and its guard name. Steps run strictly
 * in order, so a guard sees what the steps before it changed. The interpreter remembers in
 * reported_ which missing entries it has logged.
 */
#include "game/ScriptInterpreter.h"

#include "engine/base/Log.h"
#include "state/PlayerData.h"

// The word becomes part of the warning text and of the key by which ReportOnce recognises a
// repeat.
std::string_view RefKindName(RefKind kind) {
    switch (kind) {
        case RefKind::None:
            return "none";
        case RefKind::ChatRow:
            return "row";
        case RefKind::Plan:
            return "plan";
        case RefKind::Upgrade:
            return "upgrade";
        case RefKind::Building:
            return "building";
        case RefKind::Tip:
            return "tip";
        case RefKind::StarInfo:
            return "star-info";
        case RefKind::Collect:
            return "collect";
        case RefKind::Log:
            return "log";
        case RefKind::Map:
            return "map";
        case RefKind::PopUp:
            return "pop-up";
        case RefKind::Culture:
            return "culture";
        case RefKind::Tag:
            return "tag";
        case RefKind::Achievement:
            return "achievement";
        case RefKind::Asset:
            return "asset";
        case RefKind::Text:
            return "text";
    }
    // Reached only by a value outside the enum, for instance one cast from an int.
    return "none";
}

// Lists the content entries one atom names, so that a step can be held back before its guard
// relies on something missing.
std::vector<StepRef> RefsOf(const CondAtom& atom) {
    switch (atom.op) {
        case CondOp::PlanOwned:
            return {{RefKind::Plan, atom.a, {}}};
        case CondOp::PlansOwned: {
            std::vector<StepRef> refs;
            // Both ends count: a = 3 and b = 5 give plans 3, 4 and 5, and a range with `a` above
            // `b` gives none.
            for (int p = atom.a; p <= atom.b; ++p) refs.push_back({RefKind::Plan, p, {}});
            return refs;
        }
        case CondOp::UpgradeOwned:
        case CondOp::UpgradeActive:
            return {{RefKind::Upgrade, atom.a, {}}};
        case CondOp::BuildShown:
        case CondOp::BuildCountAbove:
        case CondOp::BuildCountIs:
        case CondOp::BuildAtNeed:
            return {{RefKind::Building, atom.a, {}}};
        case CondOp::CultureDead:
        case CondOp::CultureAttacking:
        case CondOp::CultureEngaged:
            return {{RefKind::Culture, atom.a, {}}};
        case CondOp::MapShown:
            return {{RefKind::Map, atom.a, {}}};
        case CondOp::ChatShown:
            return {{RefKind::ChatRow, atom.a, {}}};
        // The remaining atoms test numbers, flags or the scene and name no content entry.
        default:
            return {};
    }
}

// Collects the step's own entries first, then those of its guard. RefsPresent reports the first
// missing one, so this order decides which entry the warning names. A new opcode that names
// content needs a case here, or its entry goes unchecked.
std::vector<StepRef> RefsOf(const ScriptStep& step) {
    std::vector<StepRef> refs;
    auto add = [&refs](RefKind kind, int id) { refs.push_back({kind, id, {}}); };
    switch (step.op) {
        case ScriptOp::Tip:
            add(RefKind::Tip, step.a);
            break;
        case ScriptOp::Plan:
            add(RefKind::Plan, step.a);
            break;
        case ScriptOp::Upgrade:
            add(RefKind::Upgrade, step.a);
            break;
        case ScriptOp::Build:
        // Rate steps keep the building in `a` and the number in `x`, so only `a` is a reference.
        case ScriptOp::RateSet:
        case ScriptOp::RateMul:
        case ScriptOp::FillBuilding:
            add(RefKind::Building, step.a);
            break;
        case ScriptOp::Chat:
        case ScriptOp::ChatHide:
        case ScriptOp::ChatToggle:
            add(RefKind::ChatRow, step.a);
            break;
        case ScriptOp::Collect:
            add(RefKind::Collect, step.a);
            break;
        case ScriptOp::Log:
            add(RefKind::Log, step.a);
            break;
        case ScriptOp::Map:
            add(RefKind::Map, step.a);
            break;
        case ScriptOp::Culture:
        case ScriptOp::CultureAttack:
            add(RefKind::Culture, step.a);
            break;
        case ScriptOp::Pop:
            add(RefKind::PopUp, step.a);
            break;
        case ScriptOp::Achieve:
            add(RefKind::Achievement, step.a);
            break;
        case ScriptOp::StarInfo:
            add(RefKind::StarInfo, step.a);
            break;
        case ScriptOp::DelayAction:
            // `a` is the last of three answer rows and `b` the row that follows the choice: a = 12
            // and b = 20 give rows 10, 11, 12 and 20.
            add(RefKind::ChatRow, step.a - 2);
            add(RefKind::ChatRow, step.a - 1);
            add(RefKind::ChatRow, step.a);
            add(RefKind::ChatRow, step.b);
            break;
        case ScriptOp::Answer:
            // Here `b` is the first row of the group, so the rows count upwards: b = 10 and c = 13
            // give 10, 11, 12 and 13. The tapped row `a` is not listed separately.
            add(RefKind::ChatRow, step.b);
            add(RefKind::ChatRow, step.b + 1);
            add(RefKind::ChatRow, step.b + 2);
            add(RefKind::ChatRow, step.c);
            break;
        case ScriptOp::Missile:
            // Assets and texts are named by string, so the id stays 0.
            refs.push_back({RefKind::Asset, 0, step.s});
            break;
        case ScriptOp::SystemMessage:
            refs.push_back({RefKind::Text, 0, step.s});
            break;
        default:
            break;
    }
    // A missing entry in the guard holds the step back just like one in the step itself.
    for (const CondAtom& atom : step.when) {
        for (const StepRef& r : RefsOf(atom)) refs.push_back(r);
    }
    return refs;
}

void ScriptInterpreter::ReportOnce(std::string_view where, int key, std::string_view what,
                                   const std::string& text) {
    // The set refuses a triple it already holds, so a script that runs again logs the same missing
    // entry once. The triple includes the table and key, so another script naming that entry still
    // gets its own warning.
    if (reported_.emplace(std::string(where), key, std::string(what)).second)
        engine::Log::Warning(text);
}

// Returns false at the first missing entry; further ones in the same step are not reported until
// that one exists.
bool ScriptInterpreter::RefsPresent(const ScriptStep& step, const ScriptContext& context) {
    for (const StepRef& ref : RefsOf(step)) {
        // Asset and text references pass without a lookup; the kind is tested first so that HasRef
        // is not asked about them.
        if (ref.kind == RefKind::Asset || ref.kind == RefKind::Text || host_.state.HasRef(ref.kind, ref.id))
            continue;
        const std::string what = std::string(RefKindName(ref.kind)) + " " + std::to_string(ref.id);
        ReportOnce(context.where, context.key, what,
                   "script " + std::string(context.where) + " " + std::to_string(context.key) + ": " + what +
                       " is not in the content; step skipped");
        return false;
    }
    return true;
}

// Example: If(A, s1), Then(s2), Else(s3). With A true, s1 and s2 run and s3 is skipped. With A
// false, s1 fails its guard, s2 is skipped because s1 did not run, and s3 runs because the chain
// is still open.
void ScriptInterpreter::Run(const Script& script, const ScriptContext& context) {
    // Both marks are local, so a script started from within a step cannot disturb the chain of the
    // script that started it.
    bool chainTaken = false;
    bool lastRan = false;
    for (const ScriptStep& step : script) {
        // A step skipped here has neither its content nor its guard checked. Clearing lastRan
        // makes a Then behind it skip too, while chainTaken keeps its value for the next Else.
        if ((step.otherwise && chainTaken) || (step.withPrevious && !lastRan)) {
            lastRan = false;
            continue;
        }
        // A step whose guard holds takes its chain even when it names missing
        // content: the story does not switch to another branch for a content error.
        const bool present = RefsPresent(step, context);
        // Evaluated after the content check, so missing content is logged even when the guard
        // fails.
        const bool pass = Eval(step.when);
        // A step that is no Else starts a new chain, and an unguarded one takes it at once, so an
        // Else directly behind an unguarded step does not run. An Else can only close a chain,
        // never reopen it.
        if (!step.otherwise)
            chainTaken = pass;
        else if (pass)
            chainTaken = true;
        // This differs from the chain mark when content is missing: a step whose guard holds but
        // whose entry is missing blocks the Else steps and its Then steps alike.
        lastRan = pass && present;
        if (lastRan)
            Execute(step, context);
    }
}

// All atoms must hold; testing stops at the first that fails. An empty condition is true, which is
// how unguarded steps run.
bool ScriptInterpreter::Eval(const Condition& condition) const {
    for (const CondAtom& atom : condition) {
        if (!Eval(atom))
            return false;
    }
    return true;
}

// Each case works out the plain answer in `v`, and the negation is applied once at the end. An op
// without a case would leave `v` false.
bool ScriptInterpreter::Eval(const CondAtom& atom) const {
    const PlayerData& d = host_.state.Data();
    bool v = false;
    switch (atom.op) {
        case CondOp::PlanOwned:
            v = host_.state.PlanOwned(atom.a);
            break;
        case CondOp::PlansOwned:
            // Starts true and falls at the first plan not owned, so an empty range holds.
            v = true;
            for (int p = atom.a; p <= atom.b; ++p) v = v && host_.state.PlanOwned(p);
            break;
        case CondOp::UpgradeOwned:
            v = host_.state.UpgradeOwned(atom.a);
            break;
        case CondOp::UpgradeActive:
            v = host_.state.UpgradeActive(atom.a);
            break;
        case CondOp::BuildShown:
            v = host_.state.BuildActive(atom.a);
            break;
        case CondOp::BuildCountAbove:
            v = host_.state.BuildCount(atom.a) > atom.b;
            break;
        case CondOp::BuildCountIs:
            v = host_.state.BuildCount(atom.a) == atom.b;
            break;
        case CondOp::BuildAtNeed:
            // Existence is tested first: a building the content lacks is not at its need, whatever
            // count and need the host would return for it.
            v = host_.state.HasRef(RefKind::Building, atom.a) &&
                host_.state.BuildCount(atom.a) >= host_.state.BuildNeedValue(atom.a);
            break;
        case CondOp::WaitOver:
            // After Wait(60) at 10:00:00 this holds from 10:01:00 on. A start text that does not
            // parse counts as 0 seconds, so a positive wait then stays unfinished.
            v = host_.state.SecondsSince(d.StartDelayTime) >= d.DelayTime;
            break;
        case CondOp::ProcessComplete:
            v = host_.scene.ProcessComplete();
            break;
        case CondOp::ArrivedAtStar:
            // Needs the warp flag as well as the index; DataManager::RefreshCurStarIndex clears
            // that flag when it sets a new star.
            v = host_.state.StarIndex() == atom.a && d.IsWarp;
            break;
        case CondOp::PlanetUnlocked:
            // With IsOpenAdv false everything counts as unlocked. Otherwise the comparison is
            // strict: at CurUnlockPlanetNum 3 it holds for `a` = 2 but not for 3.
            v = !host_.state.IsOpenAdv() || d.CurUnlockPlanetNum > atom.a;
            break;
        case CondOp::UnlockPending:
            // Not the exact opposite of PlanetUnlocked: with IsOpenAdv true and CurUnlockPlanetNum
            // 3, neither holds for `a` = 3.
            v = host_.state.IsOpenAdv() && d.CurUnlockPlanetNum < atom.a;
            break;
        case CondOp::HitsAbove:
            v = d.CurHitNum > atom.a;
            break;
        case CondOp::PowerAbove:
            v = host_.state.Power() > atom.x;
            break;
        case CondOp::PowerGainAtLeast:
            // The gain is counted from the last SnapshotPower step: a snapshot of 1000 and a power
            // of 1500 meet an `x` of 500.
            v = host_.state.Power() - static_cast<double>(host_.state.ValuePower()) >= atom.x;
            break;
        case CondOp::ChoiceModeOne:
            v = d.IsChoiceModeOne;
            break;
        case CondOp::ThirdChoice:
            v = d.Is3rdChoice;
            break;
        case CondOp::NextPopUnlocked:
            v = d.NextPopUnlocked;
            break;
        case CondOp::DeterTipComplete:
            v = d.DeterTipComplete;
            break;
        case CondOp::CultureDead:
            v = host_.state.Culture(atom.a).dead;
            break;
        case CondOp::CultureAttacking:
            v = host_.state.Culture(atom.a).attacking;
            break;
        case CondOp::CultureEngaged: {
            const CultureView c = host_.state.Culture(atom.a);
            // A dead culture is not engaged, even if one of its battle flags is still set.
            v = c.exists && !c.dead && (c.attacking || c.underAttack);
            break;
        }
        case CondOp::MapShown:
            v = host_.state.MapShown(atom.a);
            break;
        case CondOp::ChatShown:
            v = host_.state.ChatShown(atom.a);
            break;
        case CondOp::StarIs:
            v = host_.state.StarIndex() == atom.a;
            break;
        case CondOp::StarAbove:
            v = host_.state.StarIndex() > atom.a;
            break;
        case CondOp::KillNumAbove:
            v = host_.state.KillNum() > atom.a;
            break;
        case CondOp::RevertTimeIs:
            v = d.RevertTime == atom.a;
            break;
        case CondOp::RevertTimeAtLeast:
            v = d.RevertTime >= atom.a;
            break;
    }
    return atom.negate ? !v : v;
}

// The table stores every value as a double, which is turned here into the type of the field. Casts
// to an integer drop the fraction, so 2.9 becomes 2.
void ScriptInterpreter::SetField(StateField field, double value) {
    PlayerData& d = host_.state.Data();
    const bool on = value != 0.0;
    switch (field) {
        case StateField::IsShowTar:
            d.IsShowTar = on;
            break;
        case StateField::CurHitNum:
            d.CurHitNum = static_cast<int32_t>(value);
            break;
        case StateField::IsShowUnlock:
            d.IsShowUnlock = on;
            break;
        case StateField::MaxStarDefence:
            d.MaxStarDefence = static_cast<float>(value);
            break;
        case StateField::StarDefence:
            d.StarDefence = static_cast<float>(value);
            break;
        case StateField::StarEngaged:
            d.StarEngaged = on;
            break;
        case StateField::IsChoiceModeOne:
            d.IsChoiceModeOne = on;
            break;
        case StateField::Is3rdChoice:
            d.Is3rdChoice = on;
            break;
        case StateField::IsShowDeter:
            d.IsShowDeter = on;
            break;
        case StateField::IsShowAdvMul:
            d.IsShowAdvMul = on;
            break;
        case StateField::IsWarp:
            d.IsWarp = on;
            break;
        case StateField::CurEndCreditIndex:
            // The one field here that is not in the save record; it goes through the economy port
            // to the manager.
            host_.economy.SetEndCredit(static_cast<int>(value));
            break;
        case StateField::DeterMenuState:
            d.DeterMenuState = static_cast<int32_t>(value);
            break;
    }
}

// Performs the step without testing its guard or its content, so Run must have done both before.
// Numbers come from `a`, `b` and `c`, doubles from `x`, `y` and `z`, and the text from `s`.
void ScriptInterpreter::Execute(const ScriptStep& step, const ScriptContext& context) {
    PlayerData& d = host_.state.Data();
    switch (step.op) {
        case ScriptOp::Post:
            // The text belongs to the entry that is running, not to the step, so one Post step
            // fits any plan or upgrade.
            host_.lists.AddSystemMessage(context.projectText);
            break;
        case ScriptOp::SystemMessage:
            host_.lists.AddSystemMessage(step.s);
            break;
        case ScriptOp::Tip:
            host_.lists.ShowTip(step.a, step.flag);
            break;
        case ScriptOp::Plan:
            host_.lists.ShowPlanItem(step.a, step.flag);
            break;
        case ScriptOp::Upgrade:
            host_.lists.ShowUpgradeItem(step.a, step.flag);
            break;
        case ScriptOp::Build:
            host_.lists.ShowBuildItem(step.a, step.flag);
            break;
        case ScriptOp::Chat:
            host_.lists.ShowChatItem(step.a, true);
            break;
        case ScriptOp::ChatHide:
            host_.lists.ShowChatItem(step.a, false);
            break;
        case ScriptOp::ChatToggle:
            host_.lists.ToggleChatItem(step.a);
            break;
        case ScriptOp::Collect:
            host_.lists.ShowCollectItem(step.a);
            break;
        case ScriptOp::Log:
            host_.lists.ShowloggerItem(step.a);
            break;
        case ScriptOp::Map:
            host_.lists.ShowStarMap(step.a);
            break;
        case ScriptOp::Culture:
            host_.lists.ShowCulture(step.a, step.flag);
            break;
        case ScriptOp::HideAllCultures:
            host_.lists.HideAllCultures();
            break;
        case ScriptOp::CultureAttack:
            host_.lists.AttackStart(step.a);
            break;
        case ScriptOp::Pop:
            host_.lists.ShowPopEvent(step.a);
            break;
        case ScriptOp::Achieve:
            // Skips an achievement the player already has, so a script that runs again does not
            // show it twice.
            if (!host_.state.AchieveUnlocked(step.a))
                host_.lists.ShowAchieve(step.a);
            break;
        case ScriptOp::Dirty:
            host_.lists.SetDirty(static_cast<RefKind>(step.a));
            break;
        case ScriptOp::Step:
            host_.analytics.Track("step", "curStep", step.s);
            break;
        case ScriptOp::BigChoice:
            host_.analytics.Track("bigChoice", "curChoice", step.s);
            break;
        case ScriptOp::ChoiceEvent:
            host_.analytics.UpLoadChoiceEvent(step.flag);
            break;
        case ScriptOp::SceneEnd:
            host_.analytics.SceneEnd(step.s);
            break;
        case ScriptOp::KillNum:
            host_.economy.AddKillNum();
            break;
        case ScriptOp::ProcessReap:
            // FinishTime is stored before the scene call, so a scene that reads the record during
            // the call finds the new value. It is stored even when the scene link does nothing.
            d.FinishTime = static_cast<float>(step.a);
            host_.scene.Reaping();
            break;
        case ScriptOp::ProcessSym:
            d.FinishTime = static_cast<float>(step.a);
            host_.scene.Symbiosis();
            break;
        case ScriptOp::Notify:
            host_.view.PushInfo(step.a, step.b);
            break;
        case ScriptOp::Wait:
            // There is a single timer: a second Wait overwrites the length and start of the first.
            // Length and start are written together, since WaitOver compares the two.
            d.DelayTime = static_cast<float>(step.a);
            d.StartDelayTime = host_.state.NowText();
            break;
        case ScriptOp::Attackers: {
            // Dereferenced without a check, so the save record must have its attacker object
            // before such a step runs.
            AvangerNum& at = *d.CurInfoAttacker;
            const AttackerValues& v = step.attackers;
            // Only the values given in the table are written. A given 0 still counts as given and
            // sets the field to 0, while an absent value keeps what the record holds.
            if (v.a0)
                at.OpenNum_A0 = *v.a0;
            if (v.a1)
                at.OpenNum_A1 = *v.a1;
            if (v.a2)
                at.OpenNum_A2 = *v.a2;
            if (v.a3)
                at.OpenNum_A3 = *v.a3;
            if (v.d)
                at.DelayTimeA3Ex = *v.d;
            if (v.x)
                at.CreateA3Ex = *v.x;
            // Sends all six values from the record, including those this step left alone. Without
            // the flag, the record changes and the scene is not told.
            if (step.flag)
                host_.scene.SetNum(at.OpenNum_A0, at.OpenNum_A1, at.OpenNum_A2, at.OpenNum_A3, at.DelayTimeA3Ex,
                             at.CreateA3Ex);
            break;
        }
        case ScriptOp::DefenceOn:
            host_.scene.SetD1Emi(true);
            host_.scene.OpenDefenceFire();
            break;
        case ScriptOp::Camera:
            // Saved as well as shown, because AfterRevert passes this index back to the scene to
            // restore the camera.
            d.CurCamIndex = step.a;
            host_.scene.ChangeCamState(2, step.a, static_cast<float>(step.b));
            break;
        case ScriptOp::Warp:
            host_.scene.WarpJump();
            break;
        case ScriptOp::StarInfo:
            host_.lists.ShowStarInfo(step.a);
            break;
        case ScriptOp::Power:
            host_.economy.AddPower(step.x);
            break;
        case ScriptOp::RateSet:
            host_.economy.SetRate(step.a, static_cast<float>(step.x));
            break;
        case ScriptOp::RateMul:
            // Reads the present rate and writes the product, so running the step twice multiplies
            // twice.
            host_.economy.SetRate(step.a, host_.economy.Rate(step.a) * static_cast<float>(step.x));
            break;
        case ScriptOp::Tap:
            d.ClickAdd = step.a;
            break;
        case ScriptOp::Boost:
            // The saved boost changes in either case; the flag decides whether the running economy
            // follows at once.
            d.ClickMultiple = static_cast<float>(step.x);
            if (step.flag)
                host_.economy.SetLiveBoost(static_cast<float>(step.x));
            break;
        case ScriptOp::Offline:
            d.OutTime = static_cast<float>(step.a);
            break;
        case ScriptOp::Missile:
            host_.scene.FireMissile(step.s, static_cast<float>(step.x), static_cast<float>(step.y),
                              static_cast<float>(step.z));
            break;
        case ScriptOp::Hook:
            host_.view.InvokeHook(static_cast<HookId>(step.a), step.flag);
            break;
        case ScriptOp::PageList:
            host_.view.RebuildPages(step.a, step.flag);
            break;
        case ScriptOp::DelayAction:
            host_.lists.SetDelayAction(step.a, step.b, step.c);
            break;
        case ScriptOp::ShowTarget:
            // The target is the saved hit number, not an operand of the step, so it reflects any
            // CurHitNum set earlier in the script.
            host_.scene.ShowTarget(d.CurHitNum);
            d.IsShowTar = true;
            break;
        case ScriptOp::UnlockPrompt:
            host_.view.ShowUnlockPrompt(step.flag);
            break;
        case ScriptOp::SetField:
            SetField(static_cast<StateField>(step.a), step.x);
            break;
        case ScriptOp::FillBuilding:
            host_.economy.FillBuilding(step.a);
            break;
        case ScriptOp::SaveRevert:
            host_.economy.SaveRevertData();
            break;
        case ScriptOp::SnapshotPower:
            // Replaces the earlier base, so PowerGainAtLeast counts from zero again.
            host_.economy.SnapshotPower();
            break;
        case ScriptOp::Music:
            host_.view.PlayMusic(step.a);
            break;
        case ScriptOp::AdOffer:
            host_.economy.ShowAdvMul();
            break;
        case ScriptOp::RobotSelfDestruct:
            host_.economy.RobotSelfDestruct();
            break;
        case ScriptOp::Answer:
            // The pending timed answer is dropped first, because the player has now chosen. With a
            // = 11, b = 10 and c = 13, the text of row 11 is posted as the player's message, rows
            // 10 to 12 are hidden and row 13 is shown.
            host_.lists.ClearDelayAction();
            host_.lists.AddPlayerMessage(host_.state.ChatTextKey(step.a), step.a);
            for (int r = step.b; r < step.b + 3; ++r) host_.lists.ShowChatItem(r, false);
            host_.lists.ShowChatItem(step.c, true);
            break;
    }
}
