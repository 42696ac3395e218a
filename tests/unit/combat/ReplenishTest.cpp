// The fleet controller: ordered ships are shown 1 s after they are scheduled, a destroyed
// ship is replaced 1 s later while the order stands, and reinforcement squadrons come from the
// pool at their interval.

#include "CombatFixture.h"
#include "combat/SiegeScene.h"

namespace {

using Weapon = PlatformSetup;

// Builds a small attack fleet by hand, gives the controller orders through SetNum, lets frames
// pass and then compares ship visibility, IsReborning, the CurCount fields and the saved CurActive
// flags. MakeFleet must run before ctrl or Ship() is used. The star and any saved order must be
// set before MakeFleet, because the controller takes them over while it starts. Time matters
// throughout: the checks sit just before and just after the 1 s replacement delay or the
// reinforcement interval.
class ReplenishTest : public CombatTest {
protected:
    // The attack group: classes A0 to A3 with 2, 1, 3 and 1 ships of one platform each, all
    // hidden; the controller starts when the group is shown.
    void MakeFleet() {
        fleet = &engine::ActiveScene().CreateNode("ATTACK_SYSTEM");
        fleet->SetActive(false);
        const int sizes[4] = {2, 1, 3, 1};
        const FcilityType types[4] = {FcilityType::超大型空舰_A0, FcilityType::大型空舰_A1,
                                      FcilityType::中型空舰_A2, FcilityType::小型空战机编队_A3};
        for (int c = 0; c < 4; ++c) {
            engine::Node& group = engine::ActiveScene().CreateNode("A" + std::to_string(c), fleet);
            for (int i = 0; i < sizes[c]; ++i) {
                Weapon s;
                s.threat = c + 1;
                MakeSystem("A" + std::to_string(c) + "_" + std::to_string(i), types[c], false, {s},
                           {float(i) * 10, 0, -40}, &group, false);
            }
        }
        fleet->AddComponent<CombatCtrl>();
        fleet->SetActive(true);
        ctrl = CombatCtrl::Instance;
        ASSERT_NE(ctrl, nullptr);
        ctrl->Init();
    }
    // Indices follow creation order: Ship(2, 1) is the second A2 ship, placed at x = 10.
    engine::Node& Ship(int c, int i) const { return *fleet->Child(c)->Child(i); }

    engine::Node* fleet = nullptr;
    CombatCtrl* ctrl = nullptr;
};

TEST_F(ReplenishTest, OrderedShipsAppearOneSecondLater) {
    MakeFleet();
    // The arguments are the numbers ordered for A0 to A3, the reinforcement interval in seconds
    // and the reinforcement switch. This orders two of the three A2 ships.
    ctrl->SetNum(0, 0, 2, 0, 20.0f, false);
    Frame();
    // A ship counts from the moment it is scheduled, while it is still hidden.
    EXPECT_EQ(ctrl->CurCount_A2, 2);
    EXPECT_TRUE(SystemOf(Ship(2, 0)).IsReborning);
    EXPECT_TRUE(SystemOf(Ship(2, 1)).IsReborning);
    EXPECT_FALSE(SystemOf(Ship(2, 2)).IsReborning);
    // One frame plus 0.9 s falls short of the 1 s delay; the further 0.15 s goes past it.
    Run(0.9f);
    EXPECT_FALSE(Ship(2, 0).ActiveSelf());
    Run(0.15f);
    EXPECT_TRUE(Ship(2, 0).ActiveSelf());
    EXPECT_TRUE(Ship(2, 1).ActiveSelf());
    EXPECT_FALSE(Ship(2, 2).ActiveSelf());
    EXPECT_TRUE(Data().A2->at(0)->CurActive);
}

TEST_F(ReplenishTest, ADestroyedShipVanishesWithAnExplosionAndIsReplaced) {
    MakeFleet();
    ctrl->SetNum(0, 1, 0, 0, 20.0f, false);
    Run(1.1f);
    engine::Node& ship = Ship(1, 0);
    ASSERT_TRUE(ship.ActiveSelf());
    PlatformOf(ship).UnderAttack(1000.0f);
    // Replacement takes two frames: this one hides the ship, clears its saved flag and puts it
    // back at OrgPos, and the next one schedules it again.
    Frame();
    EXPECT_FALSE(ship.ActiveSelf());
    EXPECT_EQ(LiveFromPool("Explosion_Ship"), 1);
    EXPECT_FALSE(Data().A1->at(0)->CurActive);
    EXPECT_EQ(ship.LocalPosition(), SystemOf<System_Attack>(ship).OrgPos);
    Frame();
    // The count is back at 1 because the scheduled replacement is already included.
    EXPECT_EQ(ctrl->CurCount_A1, 1);
    EXPECT_TRUE(SystemOf(ship).IsReborning);
    Run(0.9f);
    EXPECT_FALSE(ship.ActiveSelf());
    Run(0.15f);
    EXPECT_TRUE(ship.ActiveSelf());
    EXPECT_TRUE(ship.Child(0)->ActiveSelf());
    EXPECT_FLOAT_EQ(PlatformOf(ship).Value_Blood, 100.0f);
    EXPECT_EQ(SystemOf(ship).TeamSize, 1);
    Run(5.0f);
    EXPECT_EQ(LiveFromPool("Explosion_Ship"), 0) << "the explosion went back after 5 s";
}

TEST_F(ReplenishTest, AZeroOrderStopsReplacementsButLeavesTheLivingFighting) {
    MakeFleet();
    ctrl->SetNum(0, 0, 2, 0, 20.0f, false);
    Run(1.1f);
    ctrl->SetNum(0, 0, 0, 0, 20.0f, false);
    // The ship is destroyed after the order dropped to zero, so nothing replaces it and the count
    // goes from 2 to 1.
    PlatformOf(Ship(2, 0)).UnderAttack(1000.0f);
    Run(2.0f);
    EXPECT_FALSE(Ship(2, 0).ActiveSelf());
    EXPECT_FALSE(SystemOf(Ship(2, 0)).IsReborning);
    EXPECT_TRUE(Ship(2, 1).ActiveSelf());
    EXPECT_TRUE(SystemOf(Ship(2, 1)).OpenFire);
    EXPECT_EQ(ctrl->CurCount_A2, 1);
}

TEST_F(ReplenishTest, OnlyOneSuperLargeShipIsUsedPerStar) {
    for (int star : {4, 5, 6}) {
        SCOPED_TRACE(star);
        SetUpGame(star);
        // Each pass starts from an empty world, so the pool node is created anew and handed to
        // ResManager before the next fleet is built.
        engine::ResetWorld();
        pool = &engine::ActiveScene().CreateNode("Pool");
        ResManager::Instance().Init();
        ResManager::Instance().SetPool(pool);
        groups.clear();
        MakeFleet();
        // Three are ordered and the fleet holds two A0 ships, yet one is scheduled and counted.
        ctrl->SetNum(3, 0, 0, 0, 20.0f, false);
        Frame();
        // Star 5 uses the first A0 ship, stars 4 and 6 the second; 1 - used is the one that must
        // stay idle.
        const int used = star == 5 ? 0 : 1;
        EXPECT_TRUE(SystemOf(Ship(0, used)).IsReborning);
        EXPECT_FALSE(SystemOf(Ship(0, 1 - used)).IsReborning);
        EXPECT_EQ(ctrl->CurCount_A0, 1);
        Frame();
        EXPECT_EQ(ctrl->CurCount_A0, 1) << "a ship on its way is not scheduled twice";
    }
}

TEST_F(ReplenishTest, CreationRestoresShownShipsAndLoadsTheOrderAtSiegeStars) {
    SetStar(5);
    // The saved flag alone brings the second ship back during creation, without the 1 s delay. The
    // first ship stays hidden although two are ordered, since an order is carried out only as
    // frames run.
    Data().A2->at(1)->CurActive = true;
    Data().CurInfoAttacker->OpenNum_A2 = 2;
    Data().CurInfoAttacker->DelayTimeA3Ex = 7.0f;
    Data().CurInfoAttacker->CreateA3Ex = true;
    MakeFleet();
    EXPECT_TRUE(Ship(2, 1).ActiveSelf());
    EXPECT_FALSE(Ship(2, 0).ActiveSelf());
    EXPECT_EQ(ctrl->Count_A2, 2);
    EXPECT_FLOAT_EQ(ctrl->CreateTime_OffStaff, 7.0f);
    EXPECT_TRUE(ctrl->CreateEx);
}

TEST_F(ReplenishTest, CreationAwayFromTheSiegeKeepsNoOrder) {
    SetStar(7);
    // The same saved order is kept at star 5, so the zero below comes from the star.
    Data().CurInfoAttacker->OpenNum_A2 = 2;
    MakeFleet();
    EXPECT_EQ(ctrl->Count_A2, 0);
}

TEST_F(ReplenishTest, TheSiegeResetHandsTheClearedOrderToTheController) {
    MakeFleet();
    // Every value differs from its cleared state, so each check proves a field was written. The
    // interval is cleared to 20, not to 0.
    ctrl->SetNum(5, 6, 7, 8, 3.5f, true);
    // The order is handed over even when neither root node is given.
    SiegeScene::ResetCombatBuilds(nullptr, nullptr);
    EXPECT_EQ(ctrl->Count_A0, 0);
    EXPECT_EQ(ctrl->Count_A1, 0);
    EXPECT_EQ(ctrl->Count_A2, 0);
    EXPECT_EQ(ctrl->Count_A3, 0);
    EXPECT_EQ(ctrl->CreateTime_OffStaff, 20.0f);
    EXPECT_FALSE(ctrl->CreateEx);
}

TEST_F(ReplenishTest, AResetLowersNoCounter) {
    MakeFleet();
    ctrl->SetNum(0, 0, 1, 0, 20.0f, false);
    Run(1.1f);
    ASSERT_TRUE(Ship(2, 0).ActiveSelf());
    // Unlike a destroyed ship, a reset one is hidden without being taken off CurCount_A2 and
    // without a panel refresh.
    SystemOf(Ship(2, 0)).Rst();
    EXPECT_FALSE(Ship(2, 0).ActiveSelf());
    EXPECT_EQ(ctrl->CurCount_A2, 1);
    EXPECT_EQ(panel.buildRefreshes, 0);
}

TEST_F(ReplenishTest, ReinforcementsComeFromThePoolAtTheirInterval) {
    MakeFleet();
    // With no ships ordered, whatever appears under the pool node is a reinforcement.
    ctrl->SetNum(0, 0, 0, 0, 2.0f, true);
    Run(1.9f);
    EXPECT_EQ(pool->ChildCount(), 0);
    Run(0.2f);
    ASSERT_EQ(pool->ChildCount(), 1);
    engine::Node& squadron = *pool->Child(0);
    EXPECT_TRUE(squadron.ActiveSelf());
    // rfind with position 0 returns 0 only when the name starts with "A3-".
    EXPECT_EQ(squadron.Name().rfind("A3-", 0), 0u) << squadron.Name();
    auto& system = SystemOf<System_Attack>(squadron);
    EXPECT_EQ(system.CurType, FcilityType::小型空战机增援编队_A3_Ex);
    // It starts where its template stands and is on its way to its arrival point.
    EXPECT_FLOAT_EQ(squadron.LocalPosition().x, system.OrgPos.x);
    EXPECT_GT(squadron.LocalPosition().z, system.OrgPos.z);
    EXPECT_LT(squadron.LocalPosition().z, system.ArrivePos.z);
    // About 4.2 s have now passed, so the 2 s interval has elapsed twice and two squadrons are
    // out.
    Run(2.1f);
    EXPECT_EQ(LiveFromPool("A3-"), 2);
    // A destroyed squadron goes back to the pool at once and counts for no class.
    for (int i = 0; i < squadron.ChildCount(); ++i) PlatformOf(squadron, i).UnderAttack(1e6f);
    Frame();
    EXPECT_FALSE(squadron.ActiveSelf());
    EXPECT_EQ(ctrl->CurCount_A3, 0);
}

}  // namespace
