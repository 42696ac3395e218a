/*
 * Builds the ScriptStep and CondAtom values that script tables are made of, without touching the
 * game. New steps start from Op, which fills the opcode, the first number and the flag; other
 * builders add a text, a double or more numbers. If, Else and Then take a finished step and return
 * it with its guard or chain marks set. ScriptInterpreter::Run reads the steps in list order, so
 * the place of a step decides which earlier step an Else or a Then refers to.
 */
#pragma once
#include <initializer_list>
#include <string_view>
#include <utility>

#include "game/ScriptTypes.h"

// Short constructors for the script tables, so that a table row reads like the
// list of steps it stands for.
namespace sb {

// The flag is true unless given. On/off steps read it as show or hide, some others as an option,
// and the rest ignore it.
inline ScriptStep Op(ScriptOp op, int a = 0, bool flag = true) {
    ScriptStep s;
    s.op = op;
    s.a = a;
    s.flag = flag;
    return s;
}
inline ScriptStep Text(ScriptOp op, std::string_view text) {
    ScriptStep s = Op(op);
    s.s = text;
    return s;
}
// The value stays a double here; the interpreter narrows it to float for rates and boosts, but not
// for Power.
inline ScriptStep Value(ScriptOp op, int a, double x, bool flag = true) {
    ScriptStep s = Op(op, a, flag);
    s.x = x;
    return s;
}

// Carries no text of its own: the interpreter posts the project text of the running entry, which
// only plan and upgrade scripts are bound with.
inline ScriptStep Post() {
    return Op(ScriptOp::Post);
}
inline ScriptStep SystemMessage(std::string_view key) {
    return Text(ScriptOp::SystemMessage, key);
}
inline ScriptStep TipOn(int n) {
    return Op(ScriptOp::Tip, n, true);
}
inline ScriptStep TipOff(int n) {
    return Op(ScriptOp::Tip, n, false);
}
inline ScriptStep PlanOn(int n) {
    return Op(ScriptOp::Plan, n, true);
}
inline ScriptStep PlanOff(int n) {
    return Op(ScriptOp::Plan, n, false);
}
inline ScriptStep UpgradeOn(int n) {
    return Op(ScriptOp::Upgrade, n, true);
}
inline ScriptStep UpgradeOff(int n) {
    return Op(ScriptOp::Upgrade, n, false);
}
inline ScriptStep BuildOn(int n) {
    return Op(ScriptOp::Build, n, true);
}
inline ScriptStep BuildOff(int n) {
    return Op(ScriptOp::Build, n, false);
}
inline ScriptStep Chat(int n) {
    return Op(ScriptOp::Chat, n);
}
inline ScriptStep ChatHide(int n) {
    return Op(ScriptOp::ChatHide, n);
}
inline ScriptStep ChatToggle(int n) {
    return Op(ScriptOp::ChatToggle, n);
}
inline ScriptStep Collect(int n) {
    return Op(ScriptOp::Collect, n);
}
inline ScriptStep Log(int n) {
    return Op(ScriptOp::Log, n);
}
inline ScriptStep Map(int n) {
    return Op(ScriptOp::Map, n);
}
inline ScriptStep CultureOn(int n) {
    return Op(ScriptOp::Culture, n, true);
}
inline ScriptStep CultureAttack(int n) {
    return Op(ScriptOp::CultureAttack, n);
}
inline ScriptStep Pop(int n) {
    return Op(ScriptOp::Pop, n);
}
inline ScriptStep Achieve(int n) {
    return Op(ScriptOp::Achieve, n);
}
// The kind travels as an int in `a` and is cast back when the step runs.
inline ScriptStep Dirty(RefKind kind) {
    return Op(ScriptOp::Dirty, static_cast<int>(kind));
}
inline ScriptStep StepEvent(std::string_view s) {
    return Text(ScriptOp::Step, s);
}
inline ScriptStep BigChoice(std::string_view s) {
    return Text(ScriptOp::BigChoice, s);
}
inline ScriptStep ChoiceEvent(bool reaping) {
    return Op(ScriptOp::ChoiceEvent, 0, reaping);
}
inline ScriptStep SceneEnd(std::string_view s) {
    return Text(ScriptOp::SceneEnd, s);
}
inline ScriptStep KillNum() {
    return Op(ScriptOp::KillNum);
}
inline ScriptStep ProcessReap(int t) {
    return Op(ScriptOp::ProcessReap, t);
}
inline ScriptStep ProcessSym(int t) {
    return Op(ScriptOp::ProcessSym, t);
}
inline ScriptStep Notify(int type, int t) {
    ScriptStep s = Op(ScriptOp::Notify, type);
    s.b = t;
    return s;
}
// Starts the timer that CondOp::WaitOver tests; `t` is in seconds.
inline ScriptStep Wait(int t) {
    return Op(ScriptOp::Wait, t);
}
// Sets the listed attacker fields; with `apply` the combat controller is updated too.
inline ScriptStep Attackers(AttackerValues v, bool apply = true) {
    ScriptStep s = Op(ScriptOp::Attackers, 0, apply);
    s.attackers = std::move(v);
    return s;
}
inline ScriptStep DefenceOn() {
    return Op(ScriptOp::DefenceOn);
}
// `n` is saved as CurCamIndex and sent to the scene as the camera level; `d` is the speed of the
// change.
inline ScriptStep Camera(int n, int d) {
    ScriptStep s = Op(ScriptOp::Camera, n);
    s.b = d;
    return s;
}
inline ScriptStep Warp() {
    return Op(ScriptOp::Warp);
}
inline ScriptStep StarInfo(int n) {
    return Op(ScriptOp::StarInfo, n);
}
inline ScriptStep Power(double x) {
    return Value(ScriptOp::Power, 0, x);
}
inline ScriptStep RateSet(int i, double v) {
    return Value(ScriptOp::RateSet, i, v);
}
// Works on the rate in force, so repeats compound: a rate of 2 with `k` 1.5 becomes 3, then 4.5.
inline ScriptStep RateMul(int i, double k) {
    return Value(ScriptOp::RateMul, i, k);
}
inline ScriptStep Tap(int n) {
    return Op(ScriptOp::Tap, n);
}
// `live`: also the live boost of the economy, not only the saved one.
inline ScriptStep Boost(double v, bool live) {
    return Value(ScriptOp::Boost, 0, v, live);
}
inline ScriptStep Offline(int t) {
    return Op(ScriptOp::Offline, t);
}
inline ScriptStep Missile(std::string_view key, double x, double y, double z) {
    ScriptStep s = Text(ScriptOp::Missile, key);
    s.x = x;
    s.y = y;
    s.z = z;
    return s;
}
inline ScriptStep Hook(HookId id, bool flag = true) {
    return Op(ScriptOp::Hook, static_cast<int>(id), flag);
}
inline ScriptStep RTOffer() {
    return Hook(HookId::OnAdvRTOpen, true);
}
inline ScriptStep PageList(int pages, bool atOnce) {
    return Op(ScriptOp::PageList, pages, atOnce);
}
// `row` is the last of three neighbouring answer rows: for row 12 the interpreter requires rows
// 10, 11 and 12, and the row `answer`, to exist.
inline ScriptStep DelayAction(int row, int answer, int delay) {
    ScriptStep s = Op(ScriptOp::DelayAction, row);
    s.b = answer;
    s.c = delay;
    return s;
}
// Takes no target: the interpreter passes the saved CurHitNum, so a Set of that field has to come
// earlier in the list.
inline ScriptStep ShowTarget() {
    return Op(ScriptOp::ShowTarget);
}
// For boolean fields 0 is false and anything else true; integer fields drop the fraction.
inline ScriptStep Set(StateField field, double value) {
    return Value(ScriptOp::SetField, static_cast<int>(field), value);
}
inline ScriptStep FillBuilding(int b) {
    return Op(ScriptOp::FillBuilding, b);
}
inline ScriptStep SaveRevert() {
    return Op(ScriptOp::SaveRevert);
}
// Stores the base that CondOp::PowerGainAtLeast measures from, so it belongs before the gain.
inline ScriptStep SnapshotPower() {
    return Op(ScriptOp::SnapshotPower);
}
inline ScriptStep Music(int track) {
    return Op(ScriptOp::Music, track);
}
inline ScriptStep AdOffer() {
    return Op(ScriptOp::AdOffer);
}
inline ScriptStep RobotSelfDestruct() {
    return Op(ScriptOp::RobotSelfDestruct);
}
// The tap on answer `row` of the group starting at `first`, leading to `answer`.
inline ScriptStep Answer(int row, int first, int answer) {
    // Row 11 of the group starting at 10, leading to row 13, is stored as a = 11, b = 10, c = 13.
    ScriptStep s = Op(ScriptOp::Answer, row);
    s.b = first;
    s.c = answer;
    return s;
}

// Condition atoms.
inline CondAtom Is(CondOp op, int a = 0, int b = 0) {
    return CondAtom{op, a, b, 0.0, false};
}
inline CondAtom IsValue(CondOp op, double x) {
    return CondAtom{op, 0, 0, x, false};
}
// Flips the mark instead of setting it, so Not(Not(x)) is x again.
inline CondAtom Not(CondAtom atom) {
    atom.negate = !atom.negate;
    return atom;
}
inline CondAtom Owned(int plan) {
    return Is(CondOp::PlanOwned, plan);
}
// Both ends count: AllOwned(3, 5) needs plans 3, 4 and 5.
inline CondAtom AllOwned(int first, int last) {
    return Is(CondOp::PlansOwned, first, last);
}
inline CondAtom UpOwned(int upgrade) {
    return Is(CondOp::UpgradeOwned, upgrade);
}
inline CondAtom UpActive(int upgrade) {
    return Is(CondOp::UpgradeActive, upgrade);
}
inline CondAtom BuildShown(int b) {
    return Is(CondOp::BuildShown, b);
}
// Strictly above: with `c` 4 it first holds at a count of 5.
inline CondAtom CountAbove(int b, int c) {
    return Is(CondOp::BuildCountAbove, b, c);
}
inline CondAtom CountIs(int b, int c) {
    return Is(CondOp::BuildCountIs, b, c);
}
inline CondAtom AtNeed(int b) {
    return Is(CondOp::BuildAtNeed, b);
}
inline CondAtom StarIs(int n) {
    return Is(CondOp::StarIs, n);
}
inline CondAtom StarAbove(int n) {
    return Is(CondOp::StarAbove, n);
}
inline CondAtom PopUnlocked() {
    return Is(CondOp::NextPopUnlocked);
}
inline CondAtom ModeOne() {
    return Is(CondOp::ChoiceModeOne);
}
inline CondAtom MapShown(int m) {
    return Is(CondOp::MapShown, m);
}
inline CondAtom ChatShown(int r) {
    return Is(CondOp::ChatShown, r);
}
inline CondAtom CultureDead(int c) {
    return Is(CondOp::CultureDead, c);
}

// Replaces a guard the step already has instead of adding to it. Atoms that must hold together go
// into one Condition.
inline ScriptStep If(Condition when, ScriptStep step) {
    step.when = std::move(when);
    return step;
}
inline ScriptStep If(CondAtom when, ScriptStep step) {
    return If(Condition{when}, std::move(step));
}
inline ScriptStep Unless(CondAtom when, ScriptStep step) {
    return If(Condition{Not(when)}, std::move(step));
}
// Runs when no earlier step of the chain ran (and `when` holds).
inline ScriptStep Else(ScriptStep step, Condition when = {}) {
    // `when` takes the place of the step's own guard, so Else(If(c, s)) would run s without
    // testing c; pass c as the second argument.
    step.when = std::move(when);
    step.otherwise = true;
    return step;
}

// Runs only when the step before it ran.
inline ScriptStep Then(ScriptStep step) {
    // A guard already on the step stays and must hold as well.
    step.withPrevious = true;
    return step;
}
// Brings its own guard, which an If or Else around it would replace. With `planets` 3 it prompts
// only while IsOpenAdv is true and CurUnlockPlanetNum is below 3.
inline ScriptStep UnlockPrompt(int planets, bool withWindow) {
    return If(Is(CondOp::UnlockPending, planets), Op(ScriptOp::UnlockPrompt, planets, withWindow));
}

// Joins steps and step lists into one script.
inline Script Join(std::initializer_list<Script> parts) {
    // Chain marks are copied unchanged, so an Else at the head of one part continues the chain
    // left open by the part before it.
    Script out;
    for (const Script& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace sb
