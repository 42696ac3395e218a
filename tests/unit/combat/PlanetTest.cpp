// The planet's defence pool: damage only while engaged and above 0; the fall at 0.

#include "CombatFixture.h"

namespace {

// Damages the planet through the Planets::Instance singleton and reads the outcome from shared
// state: the pool and build counts in the saved data, the popEvents, achievements and events
// lists, and the panel's refresh counter. MakePlanet has to run before the singleton is
// dereferenced in the damage tests. One parameterised sequence checks a whole fall for five stars.
// The plain tests cover hits that must be ignored, an achievement that is already unlocked, and
// when Instance is set and cleared.
class PlanetTest : public CombatTest {};

TEST_F(PlanetTest, DamageCountsOnlyWhileEngagedAndAboveZero) {
    MakePlanet(100.0f);
    Planets& planet = *Planets::Instance;
    planet.UnderAttack(30.0f);
    EXPECT_FLOAT_EQ(Data().StarDefence, 70.0f);
    // The hit is the same 30 as before and only the flag differs, so a pool still at 70 is down to
    // the flag.
    Data().StarEngaged = false;
    planet.UnderAttack(30.0f);
    EXPECT_FLOAT_EQ(Data().StarDefence, 70.0f);
    Data().StarEngaged = true;
    // Being engaged again leaves the empty pool as the one reason to ignore the hit. The empty
    // popEvents below shows that such a hit does not make the planet fall again.
    Data().StarDefence = 0.0f;
    planet.UnderAttack(30.0f);
    EXPECT_FLOAT_EQ(Data().StarDefence, 0.0f);
    EXPECT_TRUE(popEvents.empty());
}

struct FallCase {
    int star;
    float damage;   // on a pool of 100
    bool reported;  // achievement 5 and "missionFailed"
};

std::string CaseName(const FallCase& c) {
    return "Star" + std::to_string(c.star) + (c.reported ? "Reported" : "Silent");
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FallCase.
void PrintTo(const FallCase& c, std::ostream* os) {
    *os << CaseName(c) << " damage " << c.damage;
}

class PlanetFallTest : public CombatTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(PlanetFallTest, FallsAtZeroRefillsAndResetsTheFortresses) {
    const FallCase& c = GetParam();
    SetStar(c.star);
    // The start time is stored before the clock moves 90 s, which gives the "90" expected as
    // costtime.
    Data().RoundStartTime = clock.LocalNow().ToText();
    clock.Advance(90.0f);
    MakePlanet(100.0f);
    Building(16).CurCount = 2;
    (*Data().CurBuildCounts)[16] = 2;
    // This leaves 40 in the pool, so a second hit of 40 lands exactly on 0 while 55 would reach
    // -15. Both must refill to 100, with no overshoot carried over.
    Planets::Instance->UnderAttack(60.0f);
    ASSERT_TRUE(popEvents.empty());
    Planets::Instance->UnderAttack(c.damage);
    EXPECT_EQ(popEvents, std::vector<int>{17});
    EXPECT_TRUE(Data().IsChoiceModeOne);
    EXPECT_FLOAT_EQ(Data().StarDefence, 100.0f);
    // The count is set from the star, not added to the earlier 2: star 4 gives 40 fortresses and a
    // next price of 12040.
    EXPECT_EQ(Building(16).CurCount, 10 * c.star);
    EXPECT_EQ((*Data().CurBuildCounts)[16], 10 * c.star);
    EXPECT_EQ(Building(16).Cost, 12000 + 10 * c.star) << "the price of the next fortress";
    EXPECT_EQ(panel.buildRefreshes, 1);
    std::vector<std::string> names;
    for (const auto& [name, props] : events) names.push_back(name);
    if (c.reported) {
        EXPECT_EQ(achievements, std::vector<int>{5});
        EXPECT_EQ(names, (std::vector<std::string>{"missionFailed", "lumaro_game_scenemap"}));
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0].second.at("curMission"), std::to_string(c.star) + "号星球");
    } else {
        EXPECT_TRUE(achievements.empty());
        EXPECT_EQ(names, std::vector<std::string>{"lumaro_game_scenemap"});
    }
    // Every fall ends the star's scene, with the seconds since the round began.
    ASSERT_FALSE(events.empty());
    const StoryLinks::Props& scene = events.back().second;
    EXPECT_EQ(scene.at("sceneid"), std::to_string(c.star + 100 * Data().CurRound));
    EXPECT_EQ(scene.at("sceneresult"), "结束");
    EXPECT_EQ(scene.at("score"), "失败");
    EXPECT_EQ(scene.at("costtime"), "90");
}

// Stars 3 and 7 lie just outside the reported range of 4 to 6, so both edges are checked.
INSTANTIATE_TEST_SUITE_P(Stars, PlanetFallTest,
                         ::testing::Values(FallCase{4, 40.0f, true}, FallCase{5, 55.0f, true},
                                           FallCase{6, 40.0f, true}, FallCase{3, 40.0f, false},
                                           FallCase{7, 90.0f, false}),
                         [](const ::testing::TestParamInfo<FallCase>& c) { return CaseName(c.param); });

TEST_F(PlanetTest, AnUnlockedAchievementIsNotShownAgain) {
    SetStar(5);
    Data().AchieveUnlockInfo = NewList<bool>(10, false);
    (*Data().AchieveUnlockInfo)[5] = true;
    MakePlanet(10.0f);
    Planets::Instance->UnderAttack(10.0f);
    EXPECT_TRUE(achievements.empty());
    EXPECT_EQ(events.size(), 2u) << "missionFailed and the scene's end, still";
}

}  // namespace

namespace {

// The planet becomes the target of attackers only once its component runs.
TEST_F(PlanetTest, ADisabledPlanetIsNoTargetUntilEnabled) {
    // The component is disabled while the node is still outside the scene, so adopting it cannot
    // set Instance.
    auto node = std::make_unique<engine::Node>("Planets");
    node->AddComponent<Planets>().SetEnabled(false);
    engine::Node& planet = engine::ActiveScene().Adopt(std::move(node));
    EXPECT_EQ(Planets::Instance, nullptr);
    planet.GetComponent<Planets>()->SetEnabled(true);
    EXPECT_EQ(Planets::Instance, planet.GetComponent<Planets>());
    engine::ActiveScene().DestroyImmediate(planet);
    EXPECT_EQ(Planets::Instance, nullptr);
}

}  // namespace
