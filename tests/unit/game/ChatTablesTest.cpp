/*
 * Runs the chat scripts row by row against a recording host and compares the calls they make with
 * expected text. Three tables are covered: effects that run when a row is shown, actions that run
 * when it is tapped, and conditions that decide whether a row may proceed. The interpreter reaches
 * the game only through the host's ports, so a test sets host fields, runs a row, and reads the
 * recorded calls and changed data. The last test checks the list of ids that the scripts refer to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ScriptInterpreter.h"
#include "game/ScriptReferences.h"
#include "game/ScriptTables.h"
#include "tests/unit/game/RecordingHost.h"

namespace {

using Calls = std::vector<std::string>;

struct ChatTables : ::testing::Test {
    RecordingHost host;
    // Built from the host's ports, so the host must stay declared above it; members are
    // initialised in order of declaration.
    ScriptInterpreter run{host.Ports()};
    ScriptTable effects = ChatRowEffects();
    ScriptTable actions = ChatAnswerScripts();
    ConditionTable conditions = ChatConditions();

    Calls Run(const ScriptTable& table, int row) {
        // Only the calls are cleared. Plans, flags and other host state carry over from one run to
        // the next within a test, so a test must reset what it no longer wants.
        host.calls.clear();
        // at() throws for a row that is not in the table, so a missing script fails the test
        // instead of passing as an empty one.
        run.Run(table.at(row), {"test", row, {}});
        return host.calls;
    }
};

}  // namespace

TEST_F(ChatTables, TablesHoldEveryListedRow) {
    // Fixed totals catch a row lost or added by accident; a deliberate change to a table has to
    // update its number here.
    EXPECT_EQ(effects.size(), 364u);
    EXPECT_EQ(actions.size(), 111u);
    EXPECT_EQ(conditions.size(), 168u);
}

TEST_F(ChatTables, AutomaticAnswersArmWithTheirDelays) {
    EXPECT_EQ(Run(effects, 15), Calls{"delay 15 17 3"});
    EXPECT_EQ(Run(effects, 2935), Calls{"delay 2935 2961 300"});
    EXPECT_EQ(Run(effects, 1740), Calls{"delay 1740 1746 60"});
    // Each arming row is the third answer of a group and names that answer's row.
    for (const auto& [row, script] : effects) {
        for (const ScriptStep& step : script) {
            if (step.op != ScriptOp::DelayAction)
                continue;
            ASSERT_TRUE(actions.count(row)) << row;
            // The Answer step can stand first or last in a tap script, so both ends are tried.
            const ScriptStep& tap = actions.at(row).front().op == ScriptOp::Answer ? actions.at(row).front()
                                                                                   : actions.at(row).back();
            // The delay and the tap must agree on the group's first row and the row that follows.
            // For row 15 these are 13 and 17, for row 2935 they are 2933 and 2961; a mismatch
            // would make waiting and tapping lead to different places.
            EXPECT_EQ(tap.b, row - 2) << row;
            EXPECT_EQ(tap.c, step.b) << row;
        }
    }
}

TEST_F(ChatTables, BranchingRows) {
    // With the story flag set, plan 38 decides between rows 1857 and 1807. Without the flag and
    // the plan, the row leads to 1834.
    host.ownedPlans = {38};
    host.data.IsChoiceModeOne = true;
    EXPECT_EQ(Run(effects, 1806), Calls{"chat +1857"});
    host.ownedPlans.clear();
    EXPECT_EQ(Run(effects, 1806), Calls{"chat +1807"});
    host.data.IsChoiceModeOne = false;
    EXPECT_EQ(Run(effects, 1806), Calls{"chat +1834"});
    host.cultures[7] = {true, true, false, false};
    EXPECT_EQ(Run(effects, 4221), Calls{"chat +4231"});
}

TEST_F(ChatTables, EndingCredits) {
    struct Case {
        const char* name;
        int kill;
        bool map5;
        int expected;
    };
    const Case cases[] = {{"many reapings", 6, true, 2},
                          {"few reapings, cultures alive, maps shown", 3, true, 1},
                          {"map entry 5 hidden", 3, false, 0},
                          {"between", 4, true, 0}};
    for (const Case& c : cases) {
        host.kill = c.kill;
        host.shownMaps = {17};
        if (c.map5)
            host.shownMaps.insert(5);
        // Set again for each case because the script switches warp mode off, which is checked
        // below.
        host.data.IsWarp = true;
        EXPECT_EQ(Run(effects, 4515), (Calls{"music 1", "hook 6 true"})) << c.name;
        EXPECT_EQ(host.endCredit, c.expected) << c.name;
        EXPECT_FALSE(host.data.IsWarp);
    }
    // The other ending row splits between 4 and 5: up to here it gives credit 3, and from 5 on
    // credit 4.
    host.kill = 4;
    Run(effects, 4506);
    EXPECT_EQ(host.endCredit, 3);
    host.kill = 5;
    Run(effects, 4506);
    EXPECT_EQ(host.endCredit, 4);
}

TEST_F(ChatTables, CompositeRowsKeepTheirOrder) {
    host.data.CurInfoAttacker->OpenNum_A0 = 1;
    EXPECT_EQ(Run(effects, 1473), (Calls{"log 12", "SetNum 1 0 7 6 20 off"}));
    EXPECT_EQ(Run(effects, 1386), (Calls{"SetNum 1 0 1 3 10 on", "cam 2 3 10"}));
    // Some steps write to the data directly and leave no recorded call, so these fields are
    // checked on their own.
    EXPECT_FLOAT_EQ(host.data.MaxStarDefence, 155000.0f);
    EXPECT_TRUE(host.data.StarEngaged);
    EXPECT_EQ(Run(effects, 359), (Calls{"map 1", "plan +9", "tip -12", "star-info 5", "power +10000000"}));
    host.data.IsShowTar = true;
    EXPECT_EQ(Run(effects, 1373), (Calls{"tip -58", "tip +59", "building -0", "building -1", "building -2"}));
    EXPECT_FALSE(host.data.IsShowTar);
    EXPECT_EQ(Run(effects, 2273), Calls{"fill 16"});
    host.ownedPlans = {7};
    EXPECT_EQ(Run(effects, 337), (Calls{"tip +10", "plan +7", "plan +8"}));
    // Owning plan 8 as well drops the tip, while both plan calls are still made.
    host.ownedPlans = {7, 8};
    EXPECT_EQ(Run(effects, 337), (Calls{"plan +7", "plan +8"}));
}

TEST_F(ChatTables, UnlockPromptsOnlyWithAdsOn) {
    host.data.CurUnlockPlanetNum = 3;
    host.openAdv = false;
    // With ads off nothing is asked: the row sets the unlock flag itself and its condition passes
    // at once, so the story cannot get stuck. With ads on, the prompt appears and the condition
    // stays false.
    EXPECT_EQ(Run(effects, 1009), Calls{});
    EXPECT_TRUE(host.data.IsShowUnlock);
    EXPECT_TRUE(run.Eval(conditions.at(1009)));
    host.openAdv = true;
    EXPECT_EQ(Run(effects, 1009), Calls{"unlock prompt"});
    EXPECT_FALSE(run.Eval(conditions.at(1009)));
    host.data.CurUnlockPlanetNum = 7;
    EXPECT_EQ(Run(effects, 3112), Calls{"unlock prompt+window"});
}

TEST_F(ChatTables, AnswerTapsAndStoryFlags) {
    // The host looks up the text key of the answered row here, and the key then shows up in the
    // recorded answer.
    host.chatKeys = {{2934, "k2934"}, {2935, "k2935"}, {1738, "k1738"}};
    // The pending delay is cleared first, so the automatic answer cannot follow a tap. Then the
    // message is posted, all three answers are hidden and the next row is shown.
    EXPECT_EQ(Run(actions, 2934), (Calls{"clear delay", "answer k2934 at 2934", "chat -2933", "chat -2934",
                                         "chat -2935", "chat +2951"}));
    EXPECT_FALSE(host.data.IsChoiceModeOne);
    // Of the two answers tried from this group, only the third sets the story flag.
    Run(actions, 2935);
    EXPECT_TRUE(host.data.IsChoiceModeOne);
    Run(actions, 1738);
    EXPECT_TRUE(host.data.Is3rdChoice);
}

TEST_F(ChatTables, ExpandableMessages) {
    EXPECT_EQ(Run(actions, 140), Calls{"toggle 141"});
    struct Case {
        int revertTime;
        Calls expected;
    };
    // Counts 0 and 1 each open their own text; from 2 on it is the third text, together with
    // achievement 25.
    const Case cases[] = {{0, {"toggle 2581"}},
                          {1, {"toggle 2582"}},
                          {2, {"toggle 2583", "achieve 25"}},
                          {5, {"toggle 2583", "achieve 25"}}};
    for (const Case& c : cases) {
        host.data.RevertTime = c.revertTime;
        EXPECT_EQ(Run(actions, 2580), c.expected) << c.revertTime;
    }
    // Once the achievement is held, the same tap only flips the text.
    host.achieved = {25};
    EXPECT_EQ(Run(actions, 2580), Calls{"toggle 2583"});
}

TEST_F(ChatTables, ConditionSample) {
    struct Case {
        int row;
        // A plain function pointer, so the lambdas cannot capture anything and each case changes
        // only the host it is given.
        void (*arrange)(RecordingHost&);
        bool expected;
    };
    const Case cases[] = {
        {9, [](RecordingHost& h) { h.power = 3; }, true},
        {9, [](RecordingHost& h) { h.power = 2; }, false},
        {40, [](RecordingHost& h) { h.ownedPlans = {0}; }, true},
        {1241, [](RecordingHost& h) { h.ownedPlans = {25}; }, false},
        {1241, [](RecordingHost& h) { h.ownedPlans = {25}, h.secondsSince = 100; }, true},
        {1106, [](RecordingHost& h) { h.counts[14] = 5; }, false},
        {1106, [](RecordingHost& h) { h.counts[14] = 6; }, true},
        {329,
         [](RecordingHost& h) {
             // Building 9 is one short of its need while 7 and 8 are met, so the condition has to
             // check each of them and not the sum or the first. The next case fills the gap and
             // passes.
             h.counts = {{7, 2}, {8, 2}, {9, 1}}, h.needs = {{7, 2}, {8, 2}, {9, 2}};
         },
         false},
        {329,
         [](RecordingHost& h) {
             h.counts = {{7, 2}, {8, 2}, {9, 2}}, h.needs = {{7, 2}, {8, 2}, {9, 2}};
         },
         true},
        {358, [](RecordingHost& h) { h.complete = true; }, true},
        {4331, [](RecordingHost& h) { h.star = 10, h.data.IsWarp = true; }, true},
        {646, [](RecordingHost& h) { h.data.CurHitNum = 2; }, false},
        {646, [](RecordingHost& h) { h.data.CurHitNum = 3; }, true},
        {337, [](RecordingHost& h) { h.data.IsChoiceModeOne = true; }, false},
        {2597, [](RecordingHost& h) { h.data.DeterTipComplete = true; }, true},
    };
    for (const Case& c : cases) {
        // A new host for each case keeps plans, counts and flags of earlier rows from deciding a
        // later one. The paired cases sit on either side of a limit, such as power 2 and 3 for row
        // 9, or counts 5 and 6 for row 1106.
        RecordingHost fresh;
        fresh.data.DelayTime = 60;
        c.arrange(fresh);
        ScriptInterpreter interp(fresh.Ports());
        EXPECT_EQ(interp.Eval(conditions.at(c.row)), c.expected) << "row " << c.row;
    }
}

TEST(ScriptReferencesTest, ListsEveryKindWithItsPlace) {
    const std::vector<ScriptReference> refs = ScriptReferences();
    auto has = [&refs](RefKind kind, int id, const std::string& where) {
        return std::any_of(refs.begin(), refs.end(), [&](const ScriptReference& r) {
            // Kind, id and place must match in the same entry, and the place is compared as full
            // text, so rewording these descriptions breaks the checks below.
            return r.kind == kind && r.id == id && r.where == where;
        });
    };
    EXPECT_TRUE(has(RefKind::ChatRow, 346, "plan action 7"));
    EXPECT_TRUE(has(RefKind::Upgrade, 47, "plan action 49"));
    EXPECT_TRUE(has(RefKind::Building, 21, "upgrade action 43"));
    EXPECT_TRUE(has(RefKind::Tip, 12, "row effect 359"));
    EXPECT_TRUE(has(RefKind::Map, 1, "row effect 359"));
    EXPECT_TRUE(has(RefKind::StarInfo, 5, "row effect 359"));
    EXPECT_TRUE(has(RefKind::PopUp, 14, "row effect 358"));
    EXPECT_TRUE(has(RefKind::Culture, 7, "row effect 4221"));
    EXPECT_TRUE(has(RefKind::Collect, 3, "row effect 1271"));
    EXPECT_TRUE(has(RefKind::Log, 12, "row effect 1473"));
    EXPECT_TRUE(has(RefKind::Achievement, 25, "chat action 2580"));
    EXPECT_TRUE(has(RefKind::ChatRow, 2961, "chat action 2935"));
    EXPECT_TRUE(has(RefKind::Plan, 38, "row effect 1806"));
    EXPECT_TRUE(has(RefKind::Building, 17, "row condition 1224"));
    // This reference comes from the reaping count and not from a table row, so its place has no
    // row number.
    EXPECT_TRUE(has(RefKind::Plan, 62, "reaping count"));
    EXPECT_TRUE(std::any_of(refs.begin(), refs.end(), [](const ScriptReference& r) {
        // Assets are identified by their path in name, not by a number in id, which is why the
        // helper above cannot be used.
        return r.kind == RefKind::Asset && r.name == "Assets/GameData/Missiles/UniteNuclear.prefab";
    }));
}
