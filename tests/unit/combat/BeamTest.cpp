// Beams: a ray along the beam against the target layer only, damage × frame time on what it
// hits, the line, flare and texture scale drawn to the hit or to the full range.

#include "CombatFixture.h"

namespace {

using Weapon = PlatformSetup;

class BeamTest : public CombatTest {
protected:
    // A lone beam at the origin pointing along +z, shown for `life` seconds with `dps`.
    Ammo& MakeBeam(float dps, float life = 5.0f) {
        auto node = std::make_unique<engine::Node>("Beam");
        node->SetActive(false);
        auto& ammo = node->AddComponent<Ammo>();
        ammo.ammoType = AmmoType::Beam;
        ammo.Damage = dps;
        ammo.LifeTime = life;
        node->AddComponent<engine::LineRenderer>().SetSharedMaterial(
            std::make_shared<engine::Material>("Beam"));
        node->AddChild(std::make_unique<engine::Node>("Flare"));
        engine::Node& beam = engine::ActiveScene().Adopt(std::move(node));
        beam.SetActive(true);
        return *beam.GetComponent<Ammo>();
    }
    // A box of collider on `layer` across the beam at distance z.
    engine::Node& MakeWall(float z, int layer) {
        engine::Node& wall = engine::ActiveScene().CreateNode("Wall");
        wall.SetLayer(layer);
        wall.SetLocalPosition({0, 0, z});
        wall.AddComponent<engine::BoxCollider>().size = {4, 4, 1};
        return wall;
    }
    static engine::Vector2 TexScale(Ammo& beam) {
        return beam.GetNode().GetComponent<engine::LineRenderer>()->GetMaterial()->GetTextureScale(
            "_MainTex");
    }
};

TEST_F(BeamTest, APlatformInTheBeamLosesDamageTimesFrameTime) {
    Weapon s;
    s.health = 1000.0f;
    engine::Node& ship = MakeSystem("A2_0", FcilityType::中型空舰_A2, false, {s}, {0, 0, 20});
    WeaponPlatformBase& target = PlatformOf(ship);
    Ammo& beam = MakeBeam(50.0f);
    MakeWall(10.0f, 8);  // not on the target layer: the ray passes through it
    Frame(0.1f);
    EXPECT_NEAR(target.Value_Blood, 995.0f, 1e-3f);
    Frame(0.05f);
    EXPECT_NEAR(target.Value_Blood, 992.5f, 1e-3f);
    // The line ends at the hit (the platform's sphere of radius 1 at z = 20).
    auto* line = beam.GetNode().GetComponent<engine::LineRenderer>();
    EXPECT_NEAR(line->GetPosition(1).z, 19.0f, 1e-3f);
    EXPECT_NEAR(beam.FX_Impact->Position().z, 18.5f, 1e-3f);
    EXPECT_NEAR(TexScale(beam).x, 1.9f, 1e-3f);
}

TEST_F(BeamTest, ABeamThatHitsNothingDrawsToItsFullRange) {
    Ammo& beam = MakeBeam(50.0f);
    MakeWall(30.0f, 8);
    MakeWall(61.0f, kTargetLayer);  // beyond the range
    Frame(0.1f);
    auto* line = beam.GetNode().GetComponent<engine::LineRenderer>();
    EXPECT_FLOAT_EQ(line->GetPosition(1).z, 60.0f);
    EXPECT_NEAR(beam.FX_Impact->Position().z, 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(TexScale(beam).x, 6.0f);
}

TEST_F(BeamTest, TheNearestTargetLayerColliderTakesTheDamageAndThePlanetCounts) {
    engine::Node& planet = MakePlanet(100.0f);
    planet.SetLocalPosition({0, 0, 30});
    Weapon s;
    engine::Node& ship = MakeSystem("A2_0", FcilityType::中型空舰_A2, false, {s}, {0, 0, 50});
    MakeBeam(20.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(Data().StarDefence, 90.0f);
    EXPECT_FLOAT_EQ(PlatformOf(ship).Value_Blood, 100.0f) << "hidden behind the planet";
}

TEST_F(BeamTest, ABeamEndsWithItsLifeTimeAndStopsHurting) {
    Weapon s;
    s.health = 1000.0f;
    engine::Node& ship = MakeSystem("A2_0", FcilityType::中型空舰_A2, false, {s}, {0, 0, 20});
    Ammo& beam = MakeBeam(100.0f, 0.22f);
    Run(0.5f, 0.05f);
    EXPECT_FALSE(beam.GetNode().ActiveSelf());
    EXPECT_NEAR(PlatformOf(ship).Value_Blood, 975.0f, 1e-2f);
    EXPECT_EQ(beam.GetNode().Parent(), nullptr) << "a beam is not returned to the pool";
}

// The heavy beam switches on its hidden beams with its damage and the beam time left, and
// hides them again when its target dies.
TEST_F(BeamTest, AHeavyBeamLightsItsBeamsForItsShotTime) {
    Weapon target;
    target.health = 1e6f;
    target.threat = 4;
    engine::Node& ship = MakeSystem("A0_0", FcilityType::超大型空舰_A0, false, {target}, {0, 0, 30});
    Weapon gun;
    gun.kind = Weapon::Heavy;
    gun.threat = 4;
    gun.damage = 40.0f;
    gun.shotTime = 1.0f;
    gun.cooling = 3.0f;
    engine::Node& barrier = MakeSystem("D0_0", FcilityType::超大型防守壁垒_D0, true, {gun});
    SystemOf(ship).OpenFire = true;
    SystemOf(barrier).OpenFire = true;
    Frame();
    Frame();
    SystemOf(ship).OpenFire = false;
    auto& heavy = PlatformOf<Weapon_HeavyBeam>(barrier);
    heavy.Time_Cooling = 0.0f;
    for (int i = 0; i < 120 && heavy.WeaponState != 3; ++i) Frame();
    ASSERT_EQ(heavy.WeaponState, 3);
    ASSERT_EQ(heavy.Beams.size(), 1u);
    Ammo& beam = *heavy.Beams[0];
    EXPECT_TRUE(beam.GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(beam.Damage, 40.0f);
    EXPECT_NEAR(beam.LifeTime, 1.0f - kFrame, 1e-4f);
    const float before = PlatformOf(ship).Value_Blood;
    Run(0.5f);
    EXPECT_NEAR(before - PlatformOf(ship).Value_Blood, 20.0f, 1.0f);
    PlatformOf(ship).UnderAttack(1e7f);
    Frame();
    EXPECT_FALSE(beam.GetNode().ActiveSelf());
}

}  // namespace
