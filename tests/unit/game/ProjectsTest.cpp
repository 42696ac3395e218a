/*
 * Checks buying plans, buildings and upgrades, the timed loss of robots, and what arriving at a
 * star does to the rows. A purchase test sets the power, runs a frame so that lists, prices and
 * affordability flags are current, and then calls Purchase, which answers with a result, a sound
 * clip and perhaps an ad offer. State lives twice, in the live rows of DataManager and in the save
 * record's lists, and the tests check that both move together. Purchase actions and achievements
 * are replaced by recorders after the start. ClearOutBuildCounts performs the star arrival for the
 * current star.
 */
#include "game/Purchase.h"
#include "services/ADManager.h"
#include "tests/unit/game/EconFixture.h"

namespace {

using Result = PurchaseOutcome::Result;

class ProjectsTest : public EconFixture {
protected:
    // The save is prepared before the start, and the callback runs last so a test can add or
    // replace counts. The recorders go in after Start, so they replace the actions that were set
    // up there. Of the upgrades, number 3 alone gets one.
    void StartAtStar(int star, const std::function<void(PlayerData&)>& more = nullptr) {
        Start([&](PlayerData& d) {
            d.CurChatIndex = 12;
            d.CurStarIndex = star;
            if (more)
                more(d);
        });
        ADManager::Instance().SetNetwork(&ads);
        DM().ShowAchieve = [this](int id) { achieved.push_back(id); };
        for (int id = 0; id < kPlans; ++id)
            DM().PlanItemActions[id] = [this, id] { actions.push_back("plan " + std::to_string(id)); };
        for (int id = 0; id < kBuilds; ++id)
            DM().BuildItemActions[id] = [this, id] { actions.push_back("build " + std::to_string(id)); };
        DM().UpgradeItemActions[3] = [this] { actions.push_back("upgrade 3"); };
    }
    // The zero-length frame rebuilds the visible list without letting time pass, so no production
    // changes the balance.
    void ShowPlans(std::initializer_list<int> ids) {
        for (int id : ids) DM().ShowPlanItem(id, true);
        Frame(0.0f);
    }
    Item_Project& Plan(int id) { return *DM().AllPlanItemInfo[static_cast<std::size_t>(id)]; }

    engine::FakeAdNetwork ads;
    std::vector<int> achieved;
    std::vector<std::string> actions;
};

// Plan 0 costs 10. A balance of 9 is refused and left untouched; exactly 10 is accepted and leaves
// 0.
TEST_F(ProjectsTest, PlanAtExactlyItsCostIsBoughtAndOneLessIsRefused) {
    StartAtStar(1);
    SetPower(9.0);
    Frame(0.0f);
    PurchaseOutcome refused = Purchase::BuyPlan(0);
    EXPECT_EQ(refused.result, Result::Refused);
    EXPECT_EQ(refused.clip, "no");
    EXPECT_EQ(Data().CurPower, 9.0);
    EXPECT_TRUE(actions.empty());

    SetPower(10.0);
    Frame(0.0f);
    PurchaseOutcome bought = Purchase::BuyPlan(0);
    EXPECT_EQ(bought.result, Result::Bought);
    EXPECT_EQ(bought.clip, "ok");
    EXPECT_EQ(Data().CurPower, 0.0);
    EXPECT_TRUE(Plan(0).IsOwn);
    // The third flag of a saved entry marks it as bought. It has to change together with IsOwn,
    // since the save would otherwise bring the plan back as not bought.
    EXPECT_TRUE((*Data().ItemPlanInfos)[0].BoolenValue[2]);
    EXPECT_TRUE(Data().IsShowAdvMul);
    EXPECT_EQ(actions, (std::vector<std::string>{"plan 0"}));
    Frame(0.0f);
    EXPECT_TRUE(DM().CurPlanItemInfo.empty()) << "a bought plan leaves the list";
    EXPECT_EQ(Purchase::BuyPlan(0).result, Result::Refused) << "no longer listed";
}

// The ad plan 67 takes its value from the milestone plan shown last: 90 after plan 17, then 130,
// half of 260, after plan 25. The value is also saved in Plan67Add.
TEST_F(ProjectsTest, MilestonePlanOffersTheAdPlanAtHalfItsCostUntilBought) {
    StartAtStar(1);
    ShowPlans({17});
    EXPECT_EQ(Plan(67).Cost, 90);
    EXPECT_EQ(Data().Plan67Add, 90);
    EXPECT_EQ(Ids(DM().CurPlanItemInfo), (std::vector<int>{0, 17, 67}));
    ShowPlans({25});
    EXPECT_EQ(Plan(67).Cost, 130);
    ShowPlans({26});
    EXPECT_EQ(Plan(67).Cost, 130) << "plan 26 is no milestone";

    SetPower(500.0);
    Frame(0.0f);
    // Buying plan 26 leaves the offer open because it is no milestone. Buying plan 25, which set
    // the present value, closes it in the live row and in the save, although milestone 17 is still
    // listed.
    EXPECT_EQ(Purchase::BuyPlan(26).result, Result::Bought);
    Frame(0.0f);
    EXPECT_TRUE(Plan(67).IsActive);
    SetPower(260.0);
    Frame(0.0f);
    EXPECT_EQ(Purchase::BuyPlan(25).result, Result::Bought);
    Frame(0.0f);
    EXPECT_FALSE(Plan(67).IsActive);
    EXPECT_FALSE((*Data().ItemPlanInfos)[67].BoolenValue[1]);
    EXPECT_EQ(Ids(DM().CurPlanItemInfo), (std::vector<int>{0, 17}));
}

TEST_F(ProjectsTest, AdPlanAddsItsCostWhenTheAdGrants) {
    StartAtStar(1);
    ShowPlans({34});
    SetPower(3.0);
    Frame(0.0f);
    // For plan 67 the purchase only asks for an ad. The reward is applied on the next frame, so
    // the balance is still 3 here and becomes 3 + 175 = 178 after it.
    PurchaseOutcome asked = Purchase::BuyPlan(67);
    EXPECT_EQ(asked.result, Result::AdRequested);
    EXPECT_EQ(asked.clip, "ok") << "the success sound plays at the press";
    EXPECT_EQ(Data().CurPower, 3.0) << "nothing before the reward reaches the main thread";
    Frame(0.0f);
    EXPECT_EQ(Data().CurPower, 3.0 + 175.0);
    EXPECT_EQ(DM().CurPower, Data().CurPower);
    EXPECT_FALSE(Plan(67).IsActive);
    EXPECT_EQ(actions, (std::vector<std::string>{"plan 67"}));
    // The grant turned the plan off during the frame before; the visible list is checked after one
    // more frame has rebuilt it.
    Frame(0.0f);
    EXPECT_EQ(Ids(DM().CurPlanItemInfo), (std::vector<int>{0, 34}));
}

TEST_F(ProjectsTest, AdPlanWithoutAnAdChangesNothing) {
    StartAtStar(1);
    ShowPlans({42});
    ads.SetMode(engine::FakeAdNetwork::Mode::Fail);
    int failed = 0;
    // The request is accepted even though the ad will fail, so the result is the same as in the
    // good case. The second argument is the failure callback, which runs once in the following
    // frames, and the plan stays on offer.
    EXPECT_EQ(Purchase::BuyPlan(67, [&] { ++failed; }).result, Result::AdRequested);
    Frames(3);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Data().CurPower, 0.0);
    EXPECT_TRUE(Plan(67).IsActive);
    EXPECT_TRUE(actions.empty());
}

TEST_F(ProjectsTest, UpgradeNeedsItsPriceAtTheMomentOfPurchase) {
    StartAtStar(1);
    DM().ShowUpgradeItem(3, true);
    SetPower(399.0);
    Frame(0.0f);
    EXPECT_EQ(Purchase::BuyUpgrade(3).result, Result::Refused);
    // The per-frame flag still says "can buy" after power dropped within the frame
    // (another purchase paid first): the purchase must not come free.
    SetPower(400.0);
    Frame(0.0f);
    SetPower(399.0);
    EXPECT_EQ(Purchase::BuyUpgrade(3).result, Result::Refused);
    EXPECT_EQ(Data().CurPower, 399.0);
    // The refused purchase must leave the saved bought flag clear as well as the balance
    // untouched.
    EXPECT_FALSE((*Data().ItemUpgradeInfos)[3].BoolenValue[2]);
    SetPower(400.0);
    Frame(0.0f);
    EXPECT_EQ(Purchase::BuyUpgrade(3).result, Result::Bought);
    EXPECT_EQ(Data().CurPower, 0.0);
    EXPECT_TRUE((*Data().ItemUpgradeInfos)[3].BoolenValue[2]);
    EXPECT_EQ(actions, (std::vector<std::string>{"upgrade 3"}));
}

TEST_F(ProjectsTest, BuildingPriceFollowsTheCountAndTheCapStopsIt) {
    StartAtStar(1);
    SetPower(1e6);
    Frame(0.0f);
    // Building 0: kind 0, price 10 + units built, 10 allowed at star 1.
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(Build(0).Cost, 10 + n);
        EXPECT_EQ(Purchase::BuyBuild(0).result, Result::Bought) << n;
        // The frame brings the affordability flag and the row up to date before the next purchase.
        Frame(0.0f);
    }
    EXPECT_EQ(Build(0).CurCount, 10);
    EXPECT_EQ((*Data().CurBuildCounts)[0], 10);
    // The ten units cost 10 to 19, together 145. The last price stays on the row because the
    // eleventh unit cannot be bought.
    EXPECT_EQ(Data().CurPower, 1e6 - (10 + 11 + 12 + 13 + 14 + 15 + 16 + 17 + 18 + 19));
    EXPECT_EQ(Build(0).Cost, 19) << "at the cap the price is not looked up again";
    EXPECT_TRUE(Build(0).IsMax);
    actions.clear();
    EXPECT_EQ(Purchase::BuyBuild(0).result, Result::Refused);
    EXPECT_TRUE(actions.empty());
}

// Building 1 starts one unit below its limit of 10. The first purchase fills it and reports
// achievement 29. The second is refused with the "no" sound but still runs the action, hence two
// "build 1" entries; building 0 runs nothing when full.
TEST_F(ProjectsTest, FullMissileBuildingsStillRunTheirAction) {
    StartAtStar(1, [](PlayerData& d) {
        d.CurBuildCounts = NewList<int32_t>(kBuilds, 0);
        (*d.CurBuildCounts)[1] = 9;
    });
    SetPower(1e6);
    Frame(0.0f);
    EXPECT_EQ(Purchase::BuyBuild(1).result, Result::Bought);
    EXPECT_EQ(achieved, (std::vector<int>{29}));
    Frame(0.0f);
    PurchaseOutcome full = Purchase::BuyBuild(1);
    EXPECT_EQ(full.result, Result::Refused);
    EXPECT_EQ(full.clip, "no");
    EXPECT_EQ(actions, (std::vector<std::string>{"build 1", "build 1"}));
}

// The first unit uses up all 10 power, so even a successful purchase comes with the offer. The
// second press fails and offers the ad again, which makes two openings.
TEST_F(ProjectsTest, UnaffordableBuildingOffersTheInstantEarningsAd) {
    StartAtStar(1);
    int offers = 0;
    DM().SetAdvRTOpen([&](bool open) { offers += open; });
    SetPower(10.0);
    Frame(0.0f);
    PurchaseOutcome bought = Purchase::BuyBuild(0);
    EXPECT_TRUE(bought.offerRealTimeAd) << "the next unit costs 11";
    PurchaseOutcome refused = Purchase::BuyBuild(0);
    EXPECT_EQ(refused.result, Result::Refused);
    EXPECT_TRUE(refused.offerRealTimeAd);
    EXPECT_EQ(offers, 2);
}

// Going from 8 to 9 units reports nothing; the step from 9 to 10 reports achievement 36. The start
// at 8 shows that the trigger is the count reached, not the number of purchases in this session.
TEST_F(ProjectsTest, TenthUnitOfBuildingNineUnlocksItsAchievement) {
    StartAtStar(1, [](PlayerData& d) {
        d.CurBuildCounts = NewList<int32_t>(kBuilds, 0);
        (*d.CurBuildCounts)[9] = 8;
    });
    DM().ShowBuildItem(9, true);
    SetPower(1e6);
    Frame(0.0f);
    EXPECT_EQ(Purchase::BuyBuild(9).result, Result::Bought);
    EXPECT_TRUE(achieved.empty());
    Frame(0.0f);
    EXPECT_EQ(Purchase::BuyBuild(9).result, Result::Bought);
    EXPECT_EQ(achieved, (std::vector<int>{36}));
}

// The price lookup at load goes by the unit count, not by the star's limit. Row 0 holds 49 units,
// above the 30 allowed at star 3, and is still priced at 10 + 49 = 59. Row 1 holds 50, so its
// price and limit stay at 0.
TEST_F(ProjectsTest, LoadLooksPricesUpOnlyBelowFiftyUnits) {
    StartAtStar(3, [](PlayerData& d) {
        d.CurBuildCounts = NewList<int32_t>(kBuilds, 0);
        (*d.CurBuildCounts)[0] = 49;
        (*d.CurBuildCounts)[1] = 50;
        (*d.CurBuildCounts)[3] = -4;
    });
    EXPECT_EQ(Build(0).Cost, 10 + 49);
    EXPECT_EQ(Build(0).CurMaxNum, 30);
    EXPECT_EQ(Build(1).Cost, 0);
    EXPECT_EQ(Build(1).CurMaxNum, 0) << "a fresh record with 50 units counts as full";
    // A negative count in the save is raised to 0 in the row and in the record, and the price then
    // follows from 0 units.
    EXPECT_EQ(Build(3).CurCount, 0);
    EXPECT_EQ((*Data().CurBuildCounts)[3], 0);
    EXPECT_EQ(Build(3).Cost, 40);
    EXPECT_EQ(Build(3).NeedValue, 9) << "the relay point family has a need value";
    int cur = -1, need = -1;
    ASSERT_TRUE(DM().GetCurAndNeedCount(3, cur, need));
    EXPECT_EQ(need, 9);
    // The need variable is reused as the output for the maximum. A title row has no counts, so the
    // call returns false.
    EXPECT_FALSE(DM().GetCurAndMaxCount(2, cur, need)) << "row 2 is a title";
}

TEST_F(ProjectsTest, RobotsBoughtWithoutProtectionDismantleFortySecondsLater) {
    StartAtStar(1);
    SetPower(1e6);
    Frame(0.0f);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Purchase::BuyBuild(6).result, Result::Bought);
        // The building's action is a recorder here, so the test starts the countdown itself. The
        // robots are bought at 0, 10 and 20 s, and the clock stands at 30 s after the loop.
        DM().RobotSelfDestruct();
        Frame(10.0f);
    }
    EXPECT_EQ(Data().NeedDesRobotNum, 3);
    EXPECT_EQ(Build(6).CurCount, 3);
    Frame(10.5f);  // 40.5 s after the first
    EXPECT_EQ(Build(6).CurCount, 2);
    EXPECT_EQ((*Data().CurBuildCounts)[6], 2);
    EXPECT_EQ(Build(6).Cost, 70 + 2) << "priced for the new count";
    // The other two robots are due at 50 and 60 s. These frames bring the clock to 50.5 and then
    // 60.5 s, so both are gone and nothing is left owing.
    Frames(2, 10.0f);
    EXPECT_EQ(Build(6).CurCount, 0);
    EXPECT_EQ(Data().NeedDesRobotNum, 0);
}

// Robots owed by the save do not go at once: with 5 units and 3 owed they leave at 15, 30 and 45
// s. In steps of 5 s these are the third, sixth and ninth entries of the list.
TEST_F(ProjectsTest, RobotsStillDueAtStartUpGoFifteenSecondsApart) {
    StartAtStar(1, [](PlayerData& d) {
        d.NeedDesRobotNum = 3;
        d.CurBuildCounts = NewList<int32_t>(kBuilds, 0);
        (*d.CurBuildCounts)[6] = 5;
    });
    std::vector<int> counts;
    for (int s = 0; s < 50; s += 5) {
        Frame(5.0f);
        counts.push_back(Build(6).CurCount);
    }
    EXPECT_EQ(counts, (std::vector<int>{5, 5, 4, 4, 4, 3, 3, 3, 2, 2}));
    EXPECT_EQ(Data().NeedDesRobotNum, 0);
}

TEST_F(ProjectsTest, DismantlingNeverTakesACountBelowZero) {
    StartAtStar(1, [](PlayerData& d) { d.NeedDesRobotNum = 1; });
    // The owed robot falls due after 15 of these 20 s. With no units left the count stays at 0,
    // but the debt is still cleared, so it cannot hit a robot bought later.
    Frames(4, 5.0f);
    EXPECT_EQ(Build(6).CurCount, 0);
    EXPECT_EQ(Data().NeedDesRobotNum, 0);
}

// Star arrivals: counts per row after arriving at each star, with every
// non-title building at 5 units and every row shown.
struct ArrivalCase {
    int star;
    std::vector<int> kept;    // building rows that keep their 5 units
    std::vector<int> hidden;  // rows hidden by the arrival
};

void PrintTo(const ArrivalCase& c, std::ostream* os) {
    *os << "star " << c.star << ", " << c.kept.size() << " rows kept, " << c.hidden.size() << " hidden";
}

// Takes the star from the parameter and the purchase setup from ProjectsTest, so the arrival rules
// run on the same tables as the purchases.
class StarArrivalTest : public ProjectsTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(StarArrivalTest, CutsBackCountsAndHidesRows) {
    const ArrivalCase& c = GetParam();
    StartAtStar(c.star, [](PlayerData& d) {
        d.CurBuildCounts = NewList<int32_t>(kBuilds, 5);
        d.ItemBuildInfos = NewList<Boolen>();
        // Each row is saved as shown, so a row found inactive afterwards was hidden by the
        // arrival. ClickAdd and ClickMultiple start away from 1 so that a reset can be seen.
        for (int i = 0; i < kBuilds; ++i) d.ItemBuildInfos->push_back(Boolen{{true, true, true, false}});
        d.ClickAdd = 8;
        d.ClickMultiple = 1.25f;
    });
    DM().ClearOutBuildCounts();
    std::vector<int> kept, hidden;
    for (int i = 0; i < kBuilds; ++i) {
        const ItemInfoBase& row = *DM().AllBuildItemInfo[static_cast<std::size_t>(i)];
        // A row counts as kept when it still has all 5 units. Keeping and hiding are separate
        // results: at star 4 row 0 is hidden but keeps its units.
        if (row.CurType == ItemType::Item_Project && Build(i).CurCount == 5)
            kept.push_back(i);
        // Title rows are another type than building rows, so the type is checked before the cast.
        // They have no units but can be hidden, and so they appear in the second list alone.
        const bool active = row.CurType == ItemType::Item_Title ? static_cast<const Item_Title&>(row).IsActive
                                                                : Build(i).IsActive;
        if (!active)
            hidden.push_back(i);
        if (row.CurType == ItemType::Item_Project) {
            // A cut that reached the live row but not the save would give the units back on the
            // next load.
            EXPECT_EQ((*Data().CurBuildCounts)[static_cast<std::size_t>(i)], Build(i).CurCount);
        }
    }
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(hidden, c.hidden);
    // The tap bonuses return to 1 at stars 4, 7 and 10, the same stars that hide an unbroken range
    // of rows starting at row 0.
    const bool tapsReset = c.star == 4 || c.star == 7 || c.star == 10;
    EXPECT_EQ(Data().ClickAdd, tapsReset ? 1 : 8);
    EXPECT_EQ(Data().ClickMultiple, tapsReset ? 1.0f : 1.25f);
}

// The building rows of the table; 2, 14 and 16 are left out because they are titles.
const std::vector<int> kAllProjects = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 17, 18, 19, 20, 21};

// Both ends are included: Rows(0, 9) gives ten rows.
std::vector<int> Rows(int from, int to) {
    std::vector<int> rows;
    for (int i = from; i <= to; ++i) rows.push_back(i);
    return rows;
}

// Stars 1 and 11 cut and hide nothing, while 2, 3 and 5 cut counts but hide no row. Rows 0, 3, 10
// and 13 keep their units at every star listed. Stars 8 and 9 hide the three titles alone, and
// star 10 hides all 22 rows.
INSTANTIATE_TEST_SUITE_P(
    Stars, StarArrivalTest,
    ::testing::Values(
        ArrivalCase{1, kAllProjects, {}}, ArrivalCase{2, {0, 3, 4, 5, 10, 13}, {}},
        ArrivalCase{3, {0, 3, 4, 5, 10, 13}, {}}, ArrivalCase{4, {0, 3, 10, 13}, Rows(0, 9)},
        ArrivalCase{5, {0, 3, 10, 11, 12, 13}, {}},
        ArrivalCase{6, {0, 3, 10, 11, 12, 13}, {1, 2, 4, 5, 6, 7, 8, 9, 14, 15, 16, 17, 18, 19, 20, 21}},
        ArrivalCase{7, {0, 3, 10, 13}, Rows(0, 18)}, ArrivalCase{8, {0, 3, 10, 13, 20, 21}, {2, 14, 16}},
        ArrivalCase{9, {0, 3, 10, 13, 20, 21}, {2, 14, 16}}, ArrivalCase{10, {0, 3, 10, 13}, Rows(0, 21)},
        ArrivalCase{11, kAllProjects, {}}),
    [](const ::testing::TestParamInfo<ArrivalCase>& c) { return "Star" + std::to_string(c.param.star); });

// An arrival also opens rows: buildings 11 and 12 and upgrades 21 and 29 become active at star 4.
// The limit of 40 follows the new star, compared with 10 at star 1 and 30 at star 3.
TEST_F(ProjectsTest, ArrivalAtStarFourOpensTheNextBuildingsAndUpgrades) {
    StartAtStar(4);
    DM().ClearOutBuildCounts();
    EXPECT_TRUE(Build(11).IsActive);
    EXPECT_TRUE(Build(12).IsActive);
    EXPECT_TRUE(DM().AllUpgradeItemInfo[21]->IsActive);
    EXPECT_TRUE(DM().AllUpgradeItemInfo[29]->IsActive);
    EXPECT_EQ(Build(11).CurMaxNum, 40) << "priced for the new star";
}

TEST_F(ProjectsTest, ArrivalAtTheLastStarClosesTheOffers) {
    StartAtStar(10, [](PlayerData& d) {
        d.IsShowDeter = true;
        d.IsShowAdvMul = true;
        d.CurStarMapProgress = 2;
    });
    // The three hooks write into one list, so the check covers their order as well as their
    // arguments.
    std::vector<std::string> hooks;
    DM().SetShowDeter([&](bool b) { hooks.push_back(std::string("deter ") + (b ? "1" : "0")); });
    DM().SetAdvBtn([&](bool b) { hooks.push_back(std::string("advbtn ") + (b ? "1" : "0")); });
    DM().SetAdvMulOpen([&](bool b) { hooks.push_back(std::string("advmul ") + (b ? "1" : "0")); });
    DM().KillNum = 7;
    DM().ClearOutBuildCounts();
    EXPECT_EQ(Data().CurStarMapProgress, 3);
    EXPECT_FALSE(Data().IsShowDeter);
    EXPECT_FALSE(Data().IsShowAdvMul);
    // The first hook is called with true although IsShowDeter ends up false: the call and the
    // saved flag go opposite ways. The two ad hooks receive false.
    EXPECT_EQ(hooks, (std::vector<std::string>{"deter 1", "advbtn 0", "advmul 0"}));
    EXPECT_EQ(achieved, (std::vector<int>{16}));
}

TEST_F(ProjectsTest, OwnedUpgradesOpenTheirSuccessors) {
    StartAtStar(3, [](PlayerData& d) {
        // The owned upgrades 3, 6 and 15 get the second and third flags, for active and bought.
        // The rest start as neither, so an upgrade that turns active later was opened by the
        // unlock rules.
        d.ItemUpgradeInfos = NewList<Boolen>(kUpgrades, Boolen{{false, false, false, true}});
        for (int owned : {3, 6, 15})
            (*d.ItemUpgradeInfos)[static_cast<std::size_t>(owned)] = Boolen{{false, true, true, false}};
        d.CurBuildCounts = NewList<int32_t>(kBuilds, 0);
        (*d.CurBuildCounts)[6] = 2;
    });
    Frame();
    auto active = [](int id) { return DM().AllUpgradeItemInfo[static_cast<std::size_t>(id)]->IsActive; };
    EXPECT_TRUE(active(13));
    EXPECT_TRUE(active(20)) << "upgrade 15 opens 20 at star 3";
    EXPECT_FALSE(active(16)) << "needs more than 2 robots";
    EXPECT_FALSE(active(7));
    // The robot count and the power rise together before the next frame, and upgrades 16 and 7 are
    // both open after it.
    Build(6).CurCount = 3;
    SetPower(30000.0);
    Frame(0.0f);
    EXPECT_TRUE(active(16));
    EXPECT_TRUE(active(7));
}

// Upgrade 3 is owned, which opens 13 and 7 in the test above, and 1e6 is more than enough power.
// Both staying closed is therefore the effect of the owned plan 21.
TEST_F(ProjectsTest, BoughtPlanTwentyOneEndsTheEarlyUnlocks) {
    StartAtStar(3, [](PlayerData& d) {
        d.ItemUpgradeInfos = NewList<Boolen>(kUpgrades, Boolen{{false, false, false, true}});
        (*d.ItemUpgradeInfos)[3] = Boolen{{false, true, true, false}};
        d.ItemPlanInfos = NewList<Boolen>(kPlans, Boolen{{false, false, false, true}});
        (*d.ItemPlanInfos)[21] = Boolen{{false, true, true, false}};
    });
    SetPower(1e6);
    Frame();
    EXPECT_FALSE(DM().AllUpgradeItemInfo[13]->IsActive);
    EXPECT_FALSE(DM().AllUpgradeItemInfo[7]->IsActive);
}

}  // namespace
