// A destroyed defence building lowers its building count by star, stores the lowered count in
// the save, reprices the building and redraws the building list; a reset zeroes the entry only.

#include "CombatFixture.h"

namespace {

using Weapon = PlatformSetup;

// One building kind at one star. `building` indexes the building list and the save, `costColumn`
// the kind in the price table; in these cases the first is 4 higher. The two expected counts are
// separate because the entry stops at zero while the saved count does not.
struct LossCase {
    const char* name;
    FcilityType type;
    const char* systemName;
    int building;
    std::size_t costColumn;
    int star;
    int built;
    int entryAfter;
    int savedAfter;
};

// GoogleTest finds this by argument lookup and prints the case name on failure in place of the
// struct's raw bytes.
void PrintTo(const LossCase& c, std::ostream* os) {
    *os << c.name;
}

// The TEST_F tests below share this class but must not call GetParam, which has a value only
// inside TEST_P.
class DefenceLossTest : public CombatTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(DefenceLossTest, ADestroyedBuildingLowersItsCount) {
    const LossCase& c = GetParam();
    SetStar(c.star);
    // The list entry and the save start from the same count, so any difference afterwards comes
    // from the loss itself.
    Building(c.building).CurCount = c.built;
    (*Data().CurBuildCounts)[static_cast<std::size_t>(c.building)] = c.built;
    Weapon s;
    engine::Node& system = MakeSystem(c.systemName, c.type, true, {s, s});
    // 1000 damage against the default health of 100 kills the platform outright; the frame after
    // it lets the system notice.
    PlatformOf(system, 0).UnderAttack(1000.0f);
    Frame();
    EXPECT_TRUE(system.ActiveSelf()) << "one platform is still alive";
    PlatformOf(system, 1).UnderAttack(1000.0f);
    Frame();
    EXPECT_FALSE(system.ActiveSelf());
    EXPECT_EQ(Building(c.building).CurCount, c.entryAfter);
    EXPECT_EQ((*Data().CurBuildCounts)[static_cast<std::size_t>(c.building)], c.savedAfter);
    // The price follows the lowered entry: D0 at star 6 drops from 10 to 4, so it costs 1000 * 14
    // + 4 = 14004.
    EXPECT_EQ(Building(c.building).Cost, static_cast<int64_t>(1000 * c.costColumn) + c.entryAfter);
    EXPECT_EQ(panel.buildRefreshes, 1);
    EXPECT_FALSE(SystemOf(system).Info->CurActive);
}

// The loss depends on kind and star: D2 at star 5 loses 4, so 2 built leave an entry of 0 and a
// saved -2. In the last case the type says D4 but the name ends in D3, and it is building 15, the
// D3 one, that loses 2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DefenceLossTest,
    ::testing::Values(
        LossCase{"D0AtStar6", FcilityType::超大型防守壁垒_D0, "D0_1", 18, 14, 6, 10, 4, 4},
        LossCase{"D1AtStar4", FcilityType::大型防守壁垒_D1, "D1_1", 17, 13, 4, 3, 2, 2},
        LossCase{"D2AtStar5BelowZero", FcilityType::中型防守壁垒_D2, "D2_1", 16, 12, 5, 2, 0, -2},
        LossCase{"D3AtStar5", FcilityType::小型防御炮台_D3, "D3_1", 15, 11, 5, 7, 4, 4},
        LossCase{"D4AtStar6", FcilityType::小型防御炮_D4, "D4_1", 14, 10, 6, 5, 3, 3},
        LossCase{"NothingLostAtStar7", FcilityType::小型防御炮_D4, "D4_1", 14, 10, 7, 5, 5, 5},
        LossCase{"KindFollowsTheName", FcilityType::小型防御炮_D4, "Tower_D3", 15, 11, 4, 5, 3, 3}),
    [](const ::testing::TestParamInfo<LossCase>& c) { return std::string(c.param.name); });

TEST_F(DefenceLossTest, AResetZeroesTheEntryKeepsTheSaveAndRedrawsNothing) {
    SetStar(5);
    Building(16).CurCount = 3;
    (*Data().CurBuildCounts)[16] = 3;
    Weapon s;
    engine::Node& system = MakeSystem("D2_1", FcilityType::中型防守壁垒_D2, true, {s});
    SystemOf(system).Rst();
    EXPECT_FALSE(system.ActiveSelf());
    EXPECT_EQ(Building(16).CurCount, 0);
    EXPECT_EQ((*Data().CurBuildCounts)[16], 3);
    // Repriced for zero built: 1000 * 12 + 0.
    EXPECT_EQ(Building(16).Cost, 12000);
    EXPECT_EQ(panel.buildRefreshes, 0);
}

TEST_F(DefenceLossTest, ADestroyedLargeBarrierShrinksToNothing) {
    Weapon s;
    engine::Node& system = MakeSystem("D1_1", FcilityType::大型防守壁垒_D1, true, {s});
    // Long enough for the barrier to finish growing; the full scale checked here makes the later
    // zero meaningful.
    Run(3.1f);
    EXPECT_TRUE(SystemOf(system).OpenFire) << "armed after growing in";
    EXPECT_FLOAT_EQ(system.LocalScale().x, 1.0f);
    PlatformOf(system).UnderAttack(1000.0f);
    Frame();
    EXPECT_EQ(system.LocalScale(), engine::Vector3::Zero());
    // The saved record shrinks along with the node.
    EXPECT_FLOAT_EQ(SystemOf(system).Info->CurScale.x, 0.0f);
}

// How each kind arms when shown.
TEST_F(DefenceLossTest, BuildingsArmByKind) {
    // Three behaviours: the D4 gun is armed as soon as it is shown, the D3 turret only after a
    // wait, and the D0 core needs plan 33.
    Weapon s;
    SetStar(5);
    engine::Node& gun = MakeSystem("D4_1", FcilityType::小型防御炮_D4, true, {s});
    engine::Node& core = MakeSystem("D0_1", FcilityType::超大型防守壁垒_D0, true, {s});
    engine::Node& turret = MakeSystem("D3_1", FcilityType::小型防御炮台_D3, true, {s});
    EXPECT_TRUE(SystemOf(gun).OpenFire);
    EXPECT_FALSE(SystemOf(core).OpenFire) << "plan 33 is not owned";
    EXPECT_FALSE(SystemOf(turret).OpenFire);
    Run(3.1f);
    EXPECT_TRUE(SystemOf(turret).OpenFire);
    DataManager::Instance().AllPlanItemInfo[33]->IsOwn = true;
    // Ownership of the plan is picked up when the core is shown, so it is hidden and shown again;
    // no frame is needed.
    core.SetActive(false);
    core.SetActive(true);
    EXPECT_TRUE(SystemOf(core).OpenFire);
}

}  // namespace
