// A combat system's saved record: filled on its first show, written every frame, applied when
// it is shown again after a restart.

#include "CombatFixture.h"

namespace {

using Weapon = PlatformSetup;

// Checks both directions of a system's saved record: from the live system into CombatData on show
// and on each frame, and from CombatData back into the system when it is shown. MakeSystem shows
// the system, so a test that wants a record applied must fill it first and set IsDefault to false.
// The remaining cases are systems that end up with no record, either because the list has run out
// or because reinforcements keep none.
class SaveStateTest : public CombatTest {};

TEST_F(SaveStateTest, TheFirstShowFillsTheRecordAndEveryFrameUpdatesIt) {
    Weapon s;
    s.health = 80.0f;
    engine::Node& system = MakeSystem("D3_1", FcilityType::小型防御炮台_D3, true, {s, s}, {3, 4, 5});
    const CombatData& info = *Data().D3->at(0);
    EXPECT_FALSE(info.IsDefault);
    EXPECT_TRUE(info.CurActive);
    EXPECT_EQ(info.CurPos, (Vector3f{3, 4, 5}));
    EXPECT_EQ(info.WeaponState, (std::vector<bool>{true, true}));
    EXPECT_EQ(info.WeaponBlood, (std::vector<float>{80.0f, 80.0f}));
    // Platform 1 drops from 80 to 50, while platform 0 takes more than its 80 and is destroyed.
    PlatformOf(system, 1).UnderAttack(30.0f);
    PlatformOf(system, 0).UnderAttack(100.0f);
    system.SetLocalPosition({1, 1, 1});
    Frame();
    EXPECT_EQ(info.CurPos, (Vector3f{1, 1, 1}));
    EXPECT_EQ(info.CurScale, (Vector3f{1, 1, 1}));
    EXPECT_EQ(info.WeaponState, (std::vector<bool>{false, true}));
    // WeaponState alone marks a platform as destroyed; its saved blood reads 80, not 0.
    EXPECT_EQ(info.WeaponBlood, (std::vector<float>{80.0f, 50.0f}));
    EXPECT_EQ(SystemOf(system).TeamSize, 1);
}

TEST_F(SaveStateTest, AShowAfterARestartAppliesTheRecord) {
    CombatData& info = *Data().A2->at(0);
    info.IsDefault = false;
    info.CurPos = {7, 8, 9};
    info.CurScale = {0, 0, 0};
    // The first platform is saved as lost, so it stays hidden in spite of its 100 blood, and
    // TeamSize becomes 2.
    info.WeaponState = {false, true, true};
    info.WeaponBlood = {100.0f, 25.0f, 60.0f};
    Weapon s;
    engine::Node& ship = MakeSystem("A2_1", FcilityType::中型空舰_A2, false, {s, s, s}, {0, 0, -40});
    EXPECT_EQ(ship.LocalPosition(), (engine::Vector3{7, 8, 9}));
    EXPECT_EQ(ship.LocalScale(), engine::Vector3::One()) << "only the large barrier takes its saved scale";
    EXPECT_FALSE(ship.Child(0)->ActiveSelf());
    EXPECT_FLOAT_EQ(PlatformOf(ship, 1).Value_Blood, 25.0f);
    EXPECT_FLOAT_EQ(PlatformOf(ship, 2).Value_Blood, 60.0f);
    EXPECT_EQ(SystemOf(ship).TeamSize, 2);
    EXPECT_TRUE(info.CurActive);
}

TEST_F(SaveStateTest, ALargeBarrierTakesItsSavedScale) {
    CombatData& info = *Data().D1->at(0);
    info.IsDefault = false;
    info.CurScale = {0.5f, 0.5f, 0.5f};
    info.WeaponState = {true};
    info.WeaponBlood = {10.0f};
    Weapon s;
    engine::Node& barrier = MakeSystem("D1_1", FcilityType::大型防守壁垒_D1, true, {s});
    EXPECT_FLOAT_EQ(barrier.LocalScale().x, 0.5f);
}

TEST_F(SaveStateTest, ASystemWithNoSurvivorIsRecycledWhenShown) {
    CombatData& info = *Data().A1->at(0);
    info.IsDefault = false;
    // Blood of 100 does not save the system: with both states false it has no survivor.
    info.WeaponState = {false, false};
    info.WeaponBlood = {100.0f, 100.0f};
    Weapon s;
    engine::Node& ship = MakeSystem("A1_1", FcilityType::大型空舰_A1, false, {s, s});
    EXPECT_FALSE(ship.ActiveSelf());
    EXPECT_FALSE(info.CurActive);
    EXPECT_EQ(info.WeaponState, (std::vector<bool>{true, true})) << "its platforms are re-armed";
}

TEST_F(SaveStateTest, AMissingRecordIsReportedAndTheSystemStillFights) {
    Weapon s;
    engine::Node* group = &engine::ActiveScene().CreateNode("D0");
    MakeSystem("D0_1", FcilityType::超大型防守壁垒_D0, true, {s}, {}, group);
    // The first system in the group takes the D0 record, so this second one is left with a null
    // Info and a warning that names it.
    engine::Node& extra = MakeSystem("D0_2", FcilityType::超大型防守壁垒_D0, true, {s}, {}, group);
    EXPECT_EQ(SystemOf(extra).Info, nullptr);
    EXPECT_EQ(SystemOf(extra).TeamSize, 1);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("D0_2"), std::string::npos) << warnings.back();
}

TEST_F(SaveStateTest, ReinforcementsKeepNoRecord) {
    Weapon s;
    engine::Node& squadron = MakeSystem("A3-1Ex", FcilityType::小型空战机增援编队_A3_Ex, false, {s, s});
    EXPECT_EQ(SystemOf(squadron).Info, nullptr);
    EXPECT_EQ(SystemOf(squadron).TeamSize, 2);
    EXPECT_TRUE(warnings.empty());
    // The A3 list stays untouched, so a squadron cannot overwrite the record of an ordered A3
    // ship.
    EXPECT_TRUE(Data().A3->at(0)->IsDefault);
}

}  // namespace
