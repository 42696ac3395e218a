// Pooled projectiles: they fly their velocity per frame, hit only their target or its parent,
// leave their impact for 2 s and return to the pool; missiles home in and expire when their
// target is gone. The war ring's hit on the planet is such a projectile.

#include "CombatFixture.h"

namespace {

using Weapon = PlatformSetup;

class ProjectileTest : public CombatTest {
protected:
    // A projectile of `key` at `from`, facing +z, aimed at `target`.
    Ammo& Fire(std::string_view key, engine::Vector3 from, engine::Node* target, float damage,
               std::string_view impact = {}) {
        Ammo* ammo = Ammo::Take(key, from, engine::Quaternion::Identity());
        EXPECT_NE(ammo, nullptr);
        ammo->Damage = damage;
        ammo->Target = target ? target->Ref() : engine::NodeRef();
        ammo->ImpactResPath.assign(impact);
        return *ammo;
    }
};

// The war ring fires the plasma shot from its hit point at the planet with speed 1.
TEST_F(ProjectileTest, TheWarRingShotHitsThePlanetLeavesItsImpactAndGoesBack) {
    engine::Node& planet = MakePlanet(1000.0f);
    Ammo& shot = Fire(CombatKeys::kPlasma, {0, 0, -30}, &planet, 150.0f, CombatKeys::kPlasmaImpact);
    shot.Velocity = 1.0f;
    Run(22.0f * kFrame);
    EXPECT_TRUE(shot.GetNode().ActiveSelf()) << "still on its way after 22 units";
    EXPECT_FLOAT_EQ(Data().StarDefence, 1000.0f);
    Run(3.0f * kFrame);
    EXPECT_FALSE(shot.GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(Data().StarDefence, 850.0f);
    const PoolEntry* entry = ResManager::Instance().FindPool(CombatKeys::kPlasma);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Free.Size(), 1u) << "back in its pool at once";
    EXPECT_EQ(LiveFromPool("PlasmaGun_Impact"), 1);
    Run(2.1f);
    EXPECT_EQ(LiveFromPool("PlasmaGun_Impact"), 0);
    // Taken again, it is the same object, with a fresh life time.
    Ammo& again = Fire(CombatKeys::kPlasma, {0, 0, -30}, &planet, 1.0f);
    EXPECT_EQ(&again, &shot);
    EXPECT_FLOAT_EQ(again.CurLifeTime, again.LifeTime);
}

TEST_F(ProjectileTest, ABoltPassesOtherPlatformsAndHitsOnlyItsTarget) {
    Weapon s;
    engine::Node& near = MakeSystem("A2_1", FcilityType::中型空舰_A2, false, {s}, {0, 0, 10});
    engine::Node& far = MakeSystem("A2_2", FcilityType::中型空舰_A2, false, {s}, {0, 0, 20});
    Ammo& bolt = Fire(CombatKeys::kPulseGreen, {0, 0, 0}, far.Child(0), 30.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(PlatformOf(near).Value_Blood, 100.0f);
    EXPECT_FLOAT_EQ(PlatformOf(far).Value_Blood, 70.0f);
    EXPECT_FALSE(bolt.GetNode().ActiveSelf());
}

TEST_F(ProjectileTest, ABoltWhoseTargetDiedFliesOnUntilItsLifeEnds) {
    Weapon s;
    engine::Node& ship = MakeSystem("A2_1", FcilityType::中型空舰_A2, false, {s}, {0, 0, 40});
    Ammo& bolt = Fire(CombatKeys::kPulseBlue, {0, 0, 0}, ship.Child(0), 30.0f);
    PlatformOf(ship).UnderAttack(1000.0f);
    Run(1.0f);
    EXPECT_TRUE(bolt.GetNode().ActiveSelf());
    EXPECT_NEAR(bolt.GetNode().Position().z, 45.0f * bolt.Velocity, 1e-3f) << "velocity is per frame";
    Run(bolt.LifeTime);
    EXPECT_FALSE(bolt.GetNode().ActiveSelf());
}

TEST_F(ProjectileTest, AMissileHomesInAndExpiresWhenItsTargetIsGone) {
    Weapon s;
    s.health = 1000.0f;
    engine::Node& ship = MakeSystem("A2_1", FcilityType::中型空舰_A2, false, {s}, {0, 0, 25});
    Ammo& missile = Fire(CombatKeys::kMissle, {0, 0, 0}, ship.Child(0), 40.0f, CombatKeys::kMissleImpact);
    EXPECT_FALSE(missile.IsActive);
    Run(0.25f);
    EXPECT_TRUE(missile.IsActive) << "homing starts after 0.2 s";
    EXPECT_FLOAT_EQ(missile.Trail->time, 0.5f);
    ship.SetLocalPosition({5, 0, 25});  // the target moves off the missile's course
    Run(2.0f);
    EXPECT_FLOAT_EQ(PlatformOf(ship).Value_Blood, 960.0f) << "it turned after its target";
    EXPECT_EQ(LiveFromPool("Missle_Impact"), 1);

    Ammo& second = Fire(CombatKeys::kMissle, {0, 0, 0}, ship.Child(0), 40.0f, CombatKeys::kMissleImpact);
    Run(0.3f);
    ship.SetActive(false);
    Frame();
    EXPECT_FALSE(second.GetNode().ActiveSelf());
    EXPECT_FALSE(second.IsActive);
    EXPECT_FLOAT_EQ(second.DelayTime, 0.2f);
    EXPECT_FLOAT_EQ(second.Trail->time, 0.0f);
}

// The swarm launched by a super-large ship: its craft swerve, home in on the planet and ram it.
TEST_F(ProjectileTest, SwarmCraftRamThePlanet) {
    MakePlanet(10000.0f);
    engine::Node* swarm = PoolTimeout::TakeShown(CombatKeys::kFighterSwarm, {0, -7.56f, -25}, true);
    ASSERT_NE(swarm, nullptr);
    auto& craft = PlatformOf(*swarm, 0);
    EXPECT_EQ(craft.WeaponType, TypeAttack::Kamikaze);
    const int crew = swarm->ChildCount();
    const float damage = craft.Value_Damage;
    Run(12.0f);
    EXPECT_FALSE(swarm->ActiveSelf()) << "every craft rammed: the swarm went back to the pool";
    EXPECT_FLOAT_EQ(Data().StarDefence, 10000.0f - damage * static_cast<float>(crew));
    EXPECT_EQ(LiveFromPool("PlasmaGun_Impact_Red"), 0) << "impacts last 2 s";
    for (int i = 0; i < crew; ++i) {
        EXPECT_EQ(swarm->Child(i)->LocalRotation(), engine::Quaternion::Identity());
        EXPECT_TRUE(swarm->Child(i)->ActiveSelf()) << "re-armed for its next launch";
    }
}

}  // namespace
