/*
 * Runs short scripts through ScriptInterpreter against a RecordingHost, which logs each effect as
 * a line of text and holds the state that conditions read. Most tests build a script with the sb
 * helpers, set up the host, call Run and compare the logged lines in order. Steps that write to
 * the save record are checked in host.data instead, and conditions are evaluated one by one
 * through Eval.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/ScriptBuilders.h"
#include "game/ScriptInterpreter.h"
#include "tests/unit/game/RecordingHost.h"

using namespace sb;

namespace {

struct Fixture : ::testing::Test {
    RecordingHost host;
    // Must stay below host: members are initialised in the order they are declared, and this one
    // needs the host's ports.
    ScriptInterpreter run{host.Ports()};
    std::vector<std::string> warnings;
    // Declared after warnings, which it writes to. The sink holds this fixture's address, so the
    // destructor removes it before the members go away.
    int sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning)
            warnings.emplace_back(text);
    });
    ~Fixture() override { engine::Log::RemoveSink(sink); }

    // Clears only the log. The rest of the host's state carries over, so a second run sees what
    // the first one changed.
    std::vector<std::string> Run(const Script& s, std::string_view projectText = "tx_plan") {
        host.calls.clear();
        run.Run(s, {"test", 1, projectText});
        return host.calls;
    }
};

using Calls = std::vector<std::string>;

}  // namespace

// In the log, + means shown and - hidden. Post sends the text of the item being run, passed in as
// projectText.
TEST_F(Fixture, StepsRunInOrderAndPostSendsTheItemsStoryLine) {
    EXPECT_EQ(Run({Post(), TipOff(3), PlanOn(0), Chat(9), Dirty(RefKind::Plan)}, "tx_Plan_0"),
              (Calls{"post tx_Plan_0", "tip -3", "plan +0", "chat +9", "dirty plan"}));
}

TEST_F(Fixture, GuardsElseChainsAndThenSteps) {
    struct Case {
        const char* name;
        bool modeOne;
        bool plan38;
        Calls expected;
    };
    // With both conditions true only the first branch runs: a branch taken closes the rest of the
    // chain.
    const Script threeWay = {If(ModeOne(), Chat(2456)), Else(Chat(2507), {Owned(38)}), Else(Chat(2485))};
    const Case cases[] = {
        {"first branch wins", true, true, {"chat +2456"}},
        {"second branch", false, true, {"chat +2507"}},
        {"fallback", false, false, {"chat +2485"}},
    };
    for (const Case& c : cases) {
        host.data.IsChoiceModeOne = c.modeOne;
        host.ownedPlans.clear();
        if (c.plan38)
            host.ownedPlans.insert(38);
        EXPECT_EQ(Run(threeWay), c.expected) << c.name;
    }
    // A Then step follows the step before it, even when that step changed its own guard's outcome.
    const Script slide = {If({CountAbove(7, 0), Not(BuildShown(8))}, BuildOn(8)),
                          Then(Hook(HookId::OnTipSlide))};
    // The count opens the guard once. The first run shows building 8, which makes
    // Not(BuildShown(8)) false, so on the second run both the step and its Then are skipped.
    host.counts[7] = 1;
    EXPECT_EQ(Run(slide), (Calls{"building +8", "hook 5 true"}));
    EXPECT_EQ(Run(slide), Calls{});
}

TEST_F(Fixture, StateStepsWriteTheSaveRecord) {
    // A value other than zero, so that an unwanted reset of the unlisted field would be noticed.
    host.data.CurInfoAttacker->OpenNum_A0 = 9;
    // Two taps in a row tell setting from adding: the result is 8, not 508. The false given to
    // Boost limits it to the save record.
    Run({Wait(600), Attackers({.a1 = 0, .a2 = 0, .a3 = 0, .x = false}), Camera(3, 10), Tap(500), Tap(8),
         Offline(5400), Boost(1.2, false), ProcessReap(1080)});
    const PlayerData& d = host.data;
    EXPECT_FLOAT_EQ(d.DelayTime, 600.0f);
    EXPECT_EQ(d.StartDelayTime, "2026/01/02 03:04:05");
    EXPECT_EQ(d.CurInfoAttacker->OpenNum_A0, 9) << "an unlisted field keeps its value";
    EXPECT_EQ(d.CurCamIndex, 3);
    EXPECT_EQ(d.ClickAdd, 8) << "a tap step sets the value, it does not add";
    EXPECT_FLOAT_EQ(d.OutTime, 5400.0f);
    EXPECT_FLOAT_EQ(d.ClickMultiple, 1.2f);
    EXPECT_FLOAT_EQ(host.liveBoost, 1.0f) << "a saved-only boost leaves the live one";
    EXPECT_FLOAT_EQ(d.FinishTime, 1080.0f);
    EXPECT_EQ(host.calls, (Calls{"SetNum 9 0 0 0 20 off", "cam 2 3 10", "Reaping"}));
}

// Multiplying works on the current rate, 3 × 2 × 2.5 = 15, while RateSet replaces it.
TEST_F(Fixture, RateStepsCompound) {
    host.rates[21] = 3.0f;
    Run({RateMul(21, 2), RateMul(21, 2.5)});
    EXPECT_FLOAT_EQ(host.rates[21], 15.0f);
    Run({RateSet(4, 0.5)});
    EXPECT_FLOAT_EQ(host.rates[4], 0.5f);
}

// The answer takes the text of row 14 and is posted before its group, rows 13 to 15, is hidden;
// only then does the next row, 17, appear.
TEST_F(Fixture, ShowTargetUsesTheHitCountAndAnswerPostsWhereTheGroupWas) {
    host.data.CurHitNum = 2;
    host.chatKeys[14] = "tx_chat_14";
    EXPECT_EQ(Run({ShowTarget(), Answer(14, 13, 17)}),
              (Calls{"target 2", "clear delay", "answer tx_chat_14 at 14", "chat -13", "chat -14", "chat -15",
                     "chat +17"}));
    EXPECT_TRUE(host.data.IsShowTar);
}

TEST_F(Fixture, AStepNamingMissingContentIsSkippedAndLoggedOnce) {
    host.missing.insert({RefKind::Plan, 99});
    host.missing.insert({RefKind::Building, 40});
    // The missing plan does not stop the script, so tip 1 still shows. A guard that asks about a
    // missing building counts as false, so tip 2 never does.
    const Script s = {PlanOn(99), TipOn(1), If(CountAbove(40, 0), TipOn(2))};
    // Three runs meet each missing item three times, yet there is one warning for each.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Run(s), Calls{"tip +1"});
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("plan 99"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("building 40"), std::string::npos) << warnings[1];
}

TEST_F(Fixture, ConditionAtoms) {
    struct Case {
        CondAtom atom;
        // A plain function pointer: the lambdas capture nothing and can set state only through the
        // host they are given.
        void (*arrange)(RecordingHost&);
        bool expected;
    };
    // Most pairs sit on either side of a limit. A wait of 30 is over at exactly 30; a power gain
    // of 42 holds at 142 - 100 but not at 141 - 100; PlanetUnlocked 3 needs a count of 4, unless
    // openAdv is off. AllOwned(6, 8) is a range, so plan 7 is needed as well.
    const Case cases[] = {
        {Is(CondOp::WaitOver), [](RecordingHost& h) { h.data.DelayTime = 30, h.secondsSince = 30; }, true},
        {Is(CondOp::WaitOver), [](RecordingHost& h) { h.data.DelayTime = 30, h.secondsSince = 29.5; }, false},
        {Is(CondOp::ArrivedAtStar, 2), [](RecordingHost& h) { h.star = 2, h.data.IsWarp = true; }, true},
        {Is(CondOp::ArrivedAtStar, 2), [](RecordingHost& h) { h.star = 2, h.data.IsWarp = false; }, false},
        {Is(CondOp::PlanetUnlocked, 3),
         [](RecordingHost& h) { h.openAdv = false, h.data.CurUnlockPlanetNum = 0; }, true},
        {Is(CondOp::PlanetUnlocked, 3), [](RecordingHost& h) { h.data.CurUnlockPlanetNum = 3; }, false},
        {Is(CondOp::PlanetUnlocked, 3), [](RecordingHost& h) { h.data.CurUnlockPlanetNum = 4; }, true},
        {AtNeed(17), [](RecordingHost& h) { h.counts[17] = 5, h.needs[17] = 5; }, true},
        {AtNeed(17), [](RecordingHost& h) { h.counts[17] = 4, h.needs[17] = 5; }, false},
        {IsValue(CondOp::PowerGainAtLeast, 42), [](RecordingHost& h) { h.power = 142, h.valuePower = 100; },
         true},
        {IsValue(CondOp::PowerGainAtLeast, 42), [](RecordingHost& h) { h.power = 141, h.valuePower = 100; },
         false},
        {Not(Is(CondOp::CultureEngaged, 7)),
         [](RecordingHost& h) {
             h.cultures[7] = {true, true, true, false};
         },
         true},
        {Not(Is(CondOp::CultureEngaged, 7)),
         [](RecordingHost& h) {
             h.cultures[7] = {true, false, false, true};
         },
         false},
        {AllOwned(6, 8),
         [](RecordingHost& h) {
             h.ownedPlans = {6, 8};
         },
         false},
        {AllOwned(6, 8),
         [](RecordingHost& h) {
             h.ownedPlans = {6, 7, 8};
         },
         true},
    };
    int i = 0;
    for (const Case& c : cases) {
        // A new host for each case, so that nothing arranged for one condition can decide the
        // next.
        RecordingHost fresh;
        c.arrange(fresh);
        ScriptInterpreter interp(fresh.Ports());
        EXPECT_EQ(interp.Eval(c.atom), c.expected) << "case " << i;
        ++i;
    }
}
