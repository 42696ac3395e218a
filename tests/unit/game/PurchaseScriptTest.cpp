/*
 * Checks what the purchase scripts for plans, upgrades and buildings do, by comparing the text log
 * of a recording host with the expected list. Each test sets state on the host, runs one table
 * entry through the interpreter and reads back the log, the player data or the host's rates.
 * Because whole lists are compared, the order of steps counts as much as the steps themselves.
 * Host state other than the log carries over between runs inside one test, so the order of the
 * runs matters there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ScriptInterpreter.h"
#include "game/ScriptTables.h"
#include "tests/unit/game/RecordingHost.h"

namespace {

using Calls = std::vector<std::string>;

struct Purchase : ::testing::Test {
    RecordingHost host;
    // Built from host.Ports(), so host has to stay declared above it: members are initialised in
    // declaration order.
    ScriptInterpreter run{host.Ports()};
    ScriptTable plans = PlanScripts();
    ScriptTable upgrades = UpgradeScripts();
    ScriptTable buildings = BuildingScripts();

    Calls Run(const ScriptTable& table, int id) {
        // Clears the log but not the other state, so the result holds one run's calls while owned
        // items, counts and rates carry on from the runs before.
        host.calls.clear();
        // at() throws for an id the table lacks, which fails the test instead of adding an empty
        // script.
        run.Run(table.at(id), {"test", id, "tx_item"});
        return host.calls;
    }
};

}  // namespace

TEST_F(Purchase, EveryPlanAndUpgradeHasAnAction) {
    for (int p = 0; p <= 67; ++p) EXPECT_TRUE(plans.count(p)) << "plan " << p;
    // With ids 0 to 67 all found, a size of 68 rules out any stray id outside that range.
    EXPECT_EQ(plans.size(), 68u);
    for (int u = 0; u <= 52; ++u) EXPECT_TRUE(upgrades.count(u)) << "upgrade " << u;
    EXPECT_EQ(upgrades.size(), 53u);
}

TEST_F(Purchase, BigChoicesRunInTheirOrder) {
    EXPECT_EQ(Run(plans, 7), (Calls{"post tx_item", "tip -10", "tip -11", "kill +1", "plan -6", "plan -8",
                                    "Reaping", "chat +346", "reaping", "scene end 收割",
                                    "bigChoice curChoice=开始抉择1", "notify 1 600", "dirty plan"}));
    EXPECT_FLOAT_EQ(host.data.FinishTime, 600.0f);
    // Stays in the owned set for the plan 44 run below as well.
    host.ownedPlans.insert(35);
    EXPECT_EQ(Run(plans, 38), (Calls{"post tx_item", "tip -68", "tip -69", "plan -36", "plan -37",
                                     "Symbiosis", "chat +1804", "symbiosis", "scene end 嬗变",
                                     "bigChoice curChoice=开始抉择5", "notify 2 15900", "dirty plan"}));
    // From the fifth star on there is no bigChoice event.
    EXPECT_EQ(Run(plans, 44), (Calls{"post tx_item", "tip -81", "plan -43", "Symbiosis", "chat +2453",
                                     "symbiosis", "scene end 共生", "notify 2 4800", "dirty plan"}));
}

TEST_F(Purchase, PlanRowsWithSpecialSteps) {
    Calls hidden{"post tx_item", "tip -37", "tip -39", "tip -41"};
    for (int u = 0; u <= 20; ++u) {
        // Ids 2, 5 and 10 are skipped, so 18 of the 21 upgrades are expected to be hidden, in
        // ascending order.
        if (u != 2 && u != 5 && u != 10)
            hidden.push_back("upgrade -" + std::to_string(u));
    }
    hidden.push_back("dirty plan");
    EXPECT_EQ(Run(plans, 21), hidden);
    // Plan 67 posts no message and hides no tip; the list refresh is its sole logged step.
    EXPECT_EQ(Run(plans, 67), Calls{"dirty plan"});
    EXPECT_EQ(Run(plans, 53),
              (Calls{"post tx_item", "tip -99", "hook 11 true", "cultures hidden", "dirty plan"}));
    EXPECT_EQ(host.data.DeterMenuState, -1);
    // The 2 set here is expected back as the first number of the SetNum call, with the other three
    // counts at 0.
    host.data.CurInfoAttacker->OpenNum_A0 = 2;
    EXPECT_EQ(Run(plans, 25), (Calls{"post tx_item", "tip -49", "SetNum 2 0 0 0 20 off", "D1 on", "open fire",
                                     "dirty plan"}));
    EXPECT_FLOAT_EQ(host.data.DelayTime, 60.0f);
}

TEST_F(Purchase, Plan63StartsTheAttackOfALiveCalmCulture7) {
    struct Case {
        CultureView culture;
        bool attacks;
    };
    // The first flag alone lets the attack start; setting the second or the third as well holds it
    // back.
    const Case cases[] = {{{true, false, false, false}, true},
                          {{true, true, false, false}, false},
                          {{true, false, true, false}, false}};
    for (const Case& c : cases) {
        host.cultures[7] = c.culture;
        const Calls calls = Run(plans, 63);
        const bool attacked = std::find(calls.begin(), calls.end(), "attack 7") != calls.end();
        EXPECT_EQ(attacked, c.attacks);
    }
}

TEST_F(Purchase, UpgradeActionsPostThenEndWithTheUpgradeList) {
    EXPECT_EQ(Run(upgrades, 1), (Calls{"post tx_item", "upgrade +11", "dirty upgrade"}));
    EXPECT_EQ(host.data.ClickAdd, 3);
    // The log shows which rate was written, not its new value, so the rate checks further down
    // read host.rates.
    host.counts[4] = 3;
    EXPECT_EQ(Run(upgrades, 0), (Calls{"post tx_item", "rate 4", "upgrade +3", "dirty upgrade"}));
    // Starts from 2 instead of the default 1, so the result shows a multiple of the base: 2 x 5 =
    // 10, with no further factor left over from upgrade 42.
    host.rates[21] = 2.0f;
    Run(upgrades, 42);
    Run(upgrades, 43);
    EXPECT_FLOAT_EQ(host.rates[21], 10.0f) << "upgrade 43 after 42: five times the base";
    Run(upgrades, 7);
    // The host stores the live boost without logging it, so the field is checked and not the call
    // list.
    EXPECT_FLOAT_EQ(host.liveBoost, 1.15f);
    Run(upgrades, 52);
    EXPECT_FLOAT_EQ(host.rates[20], 2.0f);
    EXPECT_FLOAT_EQ(host.rates[25], 2.0f);
}

TEST_F(Purchase, BuildingAdOffersAtExactCounts) {
    struct Case {
        int building, star, count;
        bool offer;
    };
    // The offer depends on an exact count for the star, not on a minimum: building 7 on star 1
    // offers at 6 but not at 7, and on star 2 it offers at 10 but not at 6.
    const Case cases[] = {
        {7, 1, 6, true},  {7, 1, 7, false}, {7, 2, 10, true},  {7, 3, 20, true},
        {7, 2, 6, false}, {16, 4, 4, true}, {16, 1, 4, false}, {18, 4, 2, false},
        {18, 5, 2, true}, {18, 6, 3, true}, {25, 9, 7, true},  {25, 8, 7, false},
    };
    for (const Case& c : cases) {
        host.star = c.star;
        host.counts[c.building] = c.count;
        // Both sets are refilled for each case because showing an item adds to them, and one case
        // would otherwise change the next.
        host.activeBuilds = {8, 9, 22, 23, 24, 25};
        host.activeUpgrades = {9, 17, 33, 34, 49};
        const Calls calls = Run(buildings, c.building);
        const bool offered = std::find(calls.begin(), calls.end(), "ad offer") != calls.end();
        EXPECT_EQ(offered, c.offer) << "building " << c.building << " star " << c.star << " count "
                                    << c.count;
        if (offered) {
            EXPECT_EQ(calls.back(), "ad offer") << "the ad offer comes last";
        }
    }
}

TEST_F(Purchase, BuildingActionsOpenTheNextItems) {
    host.counts[1] = 3;
    EXPECT_EQ(Run(buildings, 1),
              (Calls{"tip -29", "building +2", "missile Assets/GameData/Missiles/NuclearBomb.prefab"}));
    // The first run put building 2 into activeBuilds, so the repeat no longer opens it, while the
    // tip and the missile come again.
    EXPECT_EQ(Run(buildings, 1), (Calls{"tip -29", "missile Assets/GameData/Missiles/NuclearBomb.prefab"}));
    host.counts[6] = 3;
    host.star = 2;
    host.ownedUpgrades = {6};
    EXPECT_EQ(Run(buildings, 6), (Calls{"tip -2", "upgrade +6", "robot", "upgrade +16"}));
    // The run above marked upgrades 6 and 16 active; without this clear, upgrade 6 would not be
    // expected to open again.
    host.activeUpgrades.clear();
    host.ownedPlans = {1};
    host.star = 1;
    EXPECT_EQ(Run(buildings, 6), (Calls{"tip -2", "upgrade +6", "building +7"}));
    host.counts[5] = 1;
    host.shownChat = {121};
    EXPECT_EQ(Run(buildings, 5), (Calls{"building +6"}));
}
