// Target choice: the first threat level of the platform's preference order with a platform
// on the other side, a uniform choice inside it, the planet for attackers that find none.

#include <set>

#include "CombatFixture.h"

namespace {

using Weapon = PlatformSetup;

struct PreferenceCase {
    const char* name;
    // Side of the platform under test; the systems built from otherSide take the opposite one.
    bool defender;
    int threat;
    std::vector<int> otherSide;  // threat levels present on the other side
    int expected;                // threat of the chosen target; 0 = none, -1 = the planet
};

// googletest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const PreferenceCase& c, std::ostream* os) {
    *os << c.name;
}

// The TEST_F cases below share this fixture but run without a parameter, so they must not call
// GetParam().
class TargetingTest : public CombatTest, public ::testing::WithParamInterface<PreferenceCase> {};

// The other side gets one system per threat level listed, the platform under test is alone on
// its side; one frame lets it choose.
TEST_P(TargetingTest, ChoosesTheFirstPreferredThreatWithATarget) {
    const PreferenceCase& c = GetParam();
    MakePlanet();
    int index = 0;
    for (int threat : c.otherSide) {
        Weapon s;
        s.threat = threat;
        if (c.defender)
            MakeSystem("A2_" + std::to_string(index), FcilityType::中型空舰_A2, false, {s}, {0, 0, -40});
        else
            MakeSystem("D3_" + std::to_string(index), FcilityType::小型防御炮台_D3, true, {s}, {0, 0, -10});
        ++index;
    }
    // This frame runs before the platform under test exists, so attacking ships find no defender
    // and are left with the planet.
    Frame();
    if (c.defender) {
        // Attackers enter their registry when they start aiming: let them fire at the planet.
        std::vector<CombatSystem*> ships;
        // Only the ships built above are in the scene yet, so the loop cannot open fire for the
        // platform under test.
        engine::ActiveScene().FindComponents(ships);
        for (CombatSystem* ship : ships) ship->OpenFire = true;
        Run(0.1f);
    }
    Weapon self;
    self.threat = c.threat;
    // Created last, so that the other side is already there to be found when this platform makes
    // its first choice.
    engine::Node& sys = c.defender
                            ? MakeSystem("D4_0", FcilityType::小型防御炮_D4, true, {self}, {0, 0, -8})
                            : MakeSystem("A3_0", FcilityType::小型空战机编队_A3, false, {self}, {0, 0, -30});
    Frame();
    WeaponPlatformBase& p = PlatformOf(sys);
    engine::Node* target = p.Target.Get();
    if (c.expected == 0) {
        EXPECT_EQ(target, nullptr);
        EXPECT_EQ(p.WeaponState, 0);
    } else if (c.expected == -1) {
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target, &Planets::Instance->GetNode());
        EXPECT_EQ(p.WeaponState, 1);
    } else {
        ASSERT_NE(target, nullptr);
        // The target is the platform's own node, not its system's. The level is compared instead
        // of the node, because the preference order decides only the level.
        auto* chosen = target->GetComponent<WeaponPlatformBase>();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->Threat, c.expected);
        EXPECT_NE(chosen->IsDefender, p.IsDefender);
        EXPECT_EQ(p.WeaponState, 1);
    }
}

// Several lists name their levels out of preference order, so creation order cannot give the right
// answer by luck: {4, 2, 1} must yield 1 for an attacker of threat 1. The name becomes part of the
// test name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Preferences, TargetingTest,
    ::testing::Values(PreferenceCase{"DefenderThreat1SkipsMissingLevelOne", true, 1, {3, 2}, 2},
                      PreferenceCase{"DefenderThreat1NeverChoosesThreat4", true, 1, {4}, 0},
                      PreferenceCase{"DefenderThreat2PrefersItsOwnLevel", true, 2, {1, 2, 4}, 2},
                      PreferenceCase{"DefenderThreat3FallsBackToLevel4", true, 3, {1, 4}, 4},
                      PreferenceCase{"DefenderThreat4PrefersLevel4", true, 4, {1, 3, 4}, 4},
                      PreferenceCase{"DefenderWithNoAttackerIdles", true, 2, {}, 0},
                      PreferenceCase{"AttackerThreat1PrefersLevel1", false, 1, {4, 2, 1}, 1},
                      PreferenceCase{"AttackerThreat3SkipsLevel1", false, 3, {1, 2}, 2},
                      PreferenceCase{"AttackerThreat4PrefersLevel3", false, 4, {4, 3, 1}, 3},
                      PreferenceCase{"AttackerThreat4EndsWithLevel1", false, 4, {1}, 1},
                      PreferenceCase{"AttackerWithNoDefenderTargetsThePlanet", false, 2, {}, -1}),
    [](const ::testing::TestParamInfo<PreferenceCase>& c) { return std::string(c.param.name); });

TEST_F(TargetingTest, ChoosesUniformlyInsideALevel) {
    MakePlanet();
    Weapon s;
    s.threat = 2;
    std::vector<engine::Node*> defenders;
    for (int i = 0; i < 4; ++i)
        defenders.push_back(&MakeSystem("D3_" + std::to_string(i), FcilityType::小型防御炮台_D3, true, {s},
                                        {float(i) * 5, 0, -10}));
    Weapon a;
    a.threat = 1;
    engine::Node& ship = MakeSystem("A3_0", FcilityType::小型空战机编队_A3, false, {a}, {0, 0, -30});
    WeaponPlatformBase& p = PlatformOf(ship);
    std::map<engine::Node*, int> picks;
    for (int i = 0; i < 400; ++i) {
        // Clearing both target and state makes the platform idle again, so the next frame chooses
        // afresh.
        p.Target = engine::NodeRef();
        p.WeaponState = 0;
        Frame();
        ++picks[p.Target.Get()];
    }
    // A frame without a target, or one aimed at the planet, would add a key of its own and show up
    // here.
    ASSERT_EQ(picks.size(), 4u);
    for (engine::Node* d : defenders) {
        // 400 picks over 4 defenders give 100 each on average with a standard deviation of about
        // 8.7, so the bounds lie more than 4 deviations away and a fair choice rarely fails.
        EXPECT_GT(picks[d->Child(0)], 60) << d->Name();
        EXPECT_LT(picks[d->Child(0)], 140) << d->Name();
    }
}

// A target that dies is dropped and leaves the registry; the platform then picks the next one.
TEST_F(TargetingTest, DropsATargetThatIsDestroyedAndChoosesAgain) {
    MakePlanet();
    Weapon d;
    d.threat = 1;
    engine::Node& first = MakeSystem("D4_0", FcilityType::小型防御炮_D4, true, {d}, {0, 0, -10});
    engine::Node& second = MakeSystem("D4_1", FcilityType::小型防御炮_D4, true, {d}, {5, 0, -10});
    Weapon a;
    a.threat = 1;
    engine::Node& ship = MakeSystem("A3_0", FcilityType::小型空战机编队_A3, false, {a}, {0, 0, -30});
    Frame();
    WeaponPlatformBase& p = PlatformOf(ship);
    engine::Node* chosen = p.Target.Get();
    // The choice is random, so either defender is accepted and the survivor is worked out from it.
    ASSERT_TRUE(chosen == first.Child(0) || chosen == second.Child(0));
    engine::Node* other = chosen == first.Child(0) ? second.Child(0) : first.Child(0);
    chosen->GetComponent<WeaponPlatformBase>()->UnderAttack(1000.0f);
    EXPECT_FALSE(chosen->ActiveSelf());
    // No frame has run since the hit: the registry must shrink within UnderAttack itself.
    // Platforms of threat 1 are held at index 0.
    EXPECT_EQ(Registry().DefencePlatform[0].size(), 1u);
    // Dropping the dead target and choosing a new one take a frame each, so the platform is idle
    // in between.
    Frame();
    EXPECT_EQ(p.Target.Get(), nullptr);
    EXPECT_EQ(p.WeaponState, 0);
    Frame();
    EXPECT_EQ(p.Target.Get(), other);
}

}  // namespace
