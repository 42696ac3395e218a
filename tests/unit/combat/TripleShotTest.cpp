// The plasma cannon's attack: a shot at once and two follow-ups 0.25 s apart from a timer task,
// fired where the platform faces at that moment even when the target died meanwhile.

#include "CombatFixture.h"

namespace {

using Weapon = PlatformSetup;

class TripleShotTest : public CombatTest {
protected:
    // A defending cannon facing an attacker 80 units away, cool-down spent: it turns for 1 s
    // and then fires.
    void SetUp() override {
        CombatTest::SetUp();
        Weapon target;
        target.threat = 3;
        target.health = 1e6f;
        ship = &MakeSystem("A1_0", FcilityType::大型空舰_A1, false, {target}, {0, 0, -80});
        SystemOf(*ship).OpenFire = true;
        Weapon gun;
        gun.kind = Weapon::Emp;
        gun.threat = 3;
        gun.damage = 7.0f;
        gun.cooling = 2.0f;
        cannon = &MakeSystem("D1_0", FcilityType::大型防守壁垒_D1, true, {gun});
        SystemOf(*cannon).OpenFire = true;
        PlatformOf(*cannon).Time_Cooling = 0.0f;
        Frame();                           // the attacker chooses the cannon
        Frame();                           // it starts aiming and so registers; the cannon chooses it
        SystemOf(*ship).OpenFire = false;  // it holds its fire
        ASSERT_EQ(PlatformOf(*cannon).Target.Get(), ship->Child(0));
    }

    // Frames until the cannon has turned onto its target (it fires in that frame).
    void RunUntilAimed() {
        WeaponPlatformBase& p = PlatformOf(*cannon);
        for (int i = 0; i < 120 && p.WeaponState != 3; ++i) Frame();
        ASSERT_EQ(p.WeaponState, 3);
    }

    int Shots() const { return LiveFromPool("PlasmaGun_projectile"); }

    engine::Node* ship = nullptr;
    engine::Node* cannon = nullptr;
};

TEST_F(TripleShotTest, FiresThreeShotsAQuarterSecondApartThenCoolsDown) {
    WeaponPlatformBase& p = PlatformOf(*cannon);
    RunUntilAimed();
    EXPECT_EQ(Shots(), 1);
    EXPECT_FLOAT_EQ(p.Time_Cooling, 2.0f);
    Run(0.2f);
    EXPECT_EQ(Shots(), 1);
    Run(0.1f);
    EXPECT_EQ(Shots(), 2);
    Run(0.25f);
    EXPECT_EQ(Shots(), 3);
    Run(0.5f);
    EXPECT_EQ(Shots(), 3) << "no fourth shot before the cool-down ends";
    // Each shot carries the cannon's damage, the defenders' impact and the target.
    for (int i = 0; i < pool->ChildCount(); ++i) {
        auto* ammo = pool->Child(i)->GetComponent<Ammo>();
        if (!ammo || !pool->Child(i)->ActiveSelf() || pool->Child(i)->Name() != "PlasmaGun_projectile(Clone)")
            continue;
        EXPECT_FLOAT_EQ(ammo->Damage, 7.0f);
        EXPECT_EQ(ammo->ImpactResPath, "Assets/GameData/CombatEffect/Prefab/PlasmaGun_Impact.prefab");
        EXPECT_EQ(ammo->Target.Get(), ship->Child(0));
    }
}

TEST_F(TripleShotTest, FollowUpsFlyOnAfterTheTargetDied) {
    RunUntilAimed();
    ASSERT_EQ(Shots(), 1);
    const engine::Quaternion facing = cannon->Child(0)->Rotation();
    PlatformOf(*ship).UnderAttack(2e6f);
    Run(0.6f);
    EXPECT_EQ(Shots(), 3);
    EXPECT_EQ(PlatformOf(*cannon).Target.Get(), nullptr);
    // The follow-ups left with the rotation the cannon had when its target died.
    int untargeted = 0;
    for (int i = 0; i < pool->ChildCount(); ++i) {
        engine::Node* n = pool->Child(i);
        auto* ammo = n->GetComponent<Ammo>();
        if (!ammo || !n->ActiveSelf() || ammo->Target)
            continue;
        ++untargeted;
        EXPECT_LT(engine::Angle(n->Rotation(), facing), 0.5f);
    }
    EXPECT_EQ(untargeted, 2);
}

TEST_F(TripleShotTest, ADeadCannonFiresNoFollowUps) {
    RunUntilAimed();
    ASSERT_EQ(Shots(), 1);
    PlatformOf(*cannon).UnderAttack(1e9f);
    Run(0.6f);
    EXPECT_EQ(Shots(), 1);
}

}  // namespace
