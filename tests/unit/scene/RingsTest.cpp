/*
 * Drives the home rings, the city and the robots through their building counts and checks what
 * ModelManager shows. The pure count functions are tested first, without a scene. The fixture
 * tests then write counts either before Start, where they act as a loaded save and appear at full
 * size, or after it, where the next Frame notices the change and starts growth, camera moves and
 * glow. Waits are given in simulated seconds, so their lengths bracket the moment at which an
 * effect must have happened.
 */
#include "SceneFixture.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderers.h"
#include "scene/Rota.h"

namespace {

// Positions in the building list, as passed to SetBuild. The ring groups are measured against
// NeedValue, while the robots are set with a need of 0 and a maximum of 15.
constexpr int kRobots = 6, kOuter = 7, kCity = 8, kInner = 9;
const char* const kOuterPath = "Home/Ring_Outside/RingOutsideRot";
const char* const kCityPath = "Home/Ring_Outside/RingOutsideRot/City";
const char* const kInnerPath = "Home/Ring_Inside/RingInsideRotII/RingInsideRotI";

}  // namespace

TEST(RingRatio, ShownCountIsTheLargestFractionNotAboveTheRatio) {
    // The result is n times ratio rounded down and held within 0 to n: 6 * 0.999 = 5.994 shows 5,
    // 2.0 still shows 6 and -1.0 shows 0. The 1.0f / 6 case must give 1, so float error may not
    // push an exact fraction down a step.
    struct Case {
        int n;
        float ratio;
        int shown;
    } cases[] = {{6, 1.0f, 6}, {6, 0.999f, 5}, {6, 0.0f, 0}, {6, 0.1666f, 0}, {6, 1.0f / 6, 1},
                 {8, 0.5f, 4}, {6, 2.0f, 6},   {0, 1.0f, 0}, {6, -1.0f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ModelManager::ShownCount(c.n, c.ratio), c.shown) << c.n << " " << c.ratio;
}

TEST(RingRatio, RobotThresholds) {
    // The same rule with 15 robots: 0.0666 * 15 = 0.999 gives none, 1/15 gives the first, and 0.99
    // * 15 = 14.85 gives 14.
    struct Case {
        float rate;
        int robots;
    } cases[] = {{0.0f, 0},   {0.0666f, 0}, {1.0f / 15, 1}, {2.0f / 15, 2},
                 {0.99f, 14}, {1.0f, 15},   {3.0f, 15}};
    for (const Case& c : cases) EXPECT_EQ(ModelManager::RobotCount(c.rate), c.robots) << c.rate;
}

class RingsTest : public SceneTest {
protected:
    std::shared_ptr<engine::Material> Mat(const std::vector<std::shared_ptr<engine::Material>>& list, int i) {
        return list[static_cast<size_t>(i)];
    }
    engine::Color Emission(const std::shared_ptr<engine::Material>& m) {
        return m->GetColor("_EmissionColor");
    }
};

TEST_F(RingsTest, AtLoadSavedCountsShowTheirModelsAndFullGroupsGlowAtOnce) {
    D().CurStarIndex = 2;
    SetBuild(kOuter, 6, 6);
    SetBuild(kCity, 4, 8);
    SetBuild(kInner, 6, 6);
    SetBuild(kRobots, 3, 0, 15);
    Start();
    EXPECT_EQ(ShownChildren(kOuterPath) - 1, 6);  // child 0 is the city
    EXPECT_EQ(ShownChildren(kCityPath), 4);
    EXPECT_EQ(ShownChildren(kInnerPath), 6);
    EXPECT_EQ(ShownChildren("Home/RobotsRoot"), 3);
    // No frame has run yet, so full size here means that loading skips the growth.
    EXPECT_EQ(Find(std::string(kOuterPath) + "/OuterRing_6")->LocalScale(), engine::Vector3::One());
    // Star 2 lights the second material of each full group; the others stay black.
    EXPECT_EQ(Emission(Mat(MM().Mat_OutSideRing, 1)), MM().AllRingMat[Mat(MM().Mat_OutSideRing, 1)]);
    EXPECT_NE(Emission(Mat(MM().Mat_OutSideRing, 1)), engine::Color::Black());
    EXPECT_EQ(Emission(Mat(MM().Mat_OutSideRing, 0)), engine::Color::Black());
    EXPECT_EQ(Emission(Mat(MM().Mat_CityEmission, 1)), engine::Color::Black());  // city not complete
    // Models wear the star's materials; the city's two slots get albedo and emission.
    auto* city = Find(std::string(kCityPath) + "/City_1")->GetComponent<engine::Renderer>();
    EXPECT_EQ(city->SharedMaterials()[0], Mat(MM().Mat_CityAlbedo, 1));
    EXPECT_EQ(city->SharedMaterials()[1], Mat(MM().Mat_CityEmission, 1));
    // The inner ring is complete at load: rotator I turns without waiting for the growth.
    EXPECT_TRUE(Find(kInnerPath)->GetComponent<Rota>()->Enabled());
    // The outer ring is full too, but its rotator also waits for the city, which stands at 4 of 8.
    EXPECT_FALSE(Find(kOuterPath)->GetComponent<Rota>()->Enabled());
}

TEST_F(RingsTest, BuildingGrowsModelsMovesTheCameraOnceAndGlowsAfterTheWait) {
    // A previous star marks a warp as done; without it the outer ring's growth would leave the
    // camera in its default state.
    D().PreStarIndex = 1;
    Start();
    SetBuild(kOuter, 3, 6);
    Frame();
    EXPECT_EQ(ShownChildren(kOuterPath) - 1, 3);
    engine::Node* first = Find(std::string(kOuterPath) + "/OuterRing_1");
    // One 0.05 s frame has passed, so the model is active but has barely begun to grow.
    EXPECT_LT(first->LocalScale().x, 0.1f);
    EXPECT_EQ(Cam().CurState, CamManager::kStatePlanet);
    EXPECT_EQ(D().CurCamIndex, 1);
    Run(5.0);
    EXPECT_NEAR(first->LocalScale().x, 1.0f, 1e-5f);

    SetBuild(kOuter, 6, 6);
    Frame();
    const auto mat = Mat(MM().Mat_OutSideRing, 0);
    // The two runs bracket the glow: 98 frames after the group fills it is still black, and 104
    // frames later it has reached the full colour stored in AllRingMat.
    Run(4.9);
    EXPECT_EQ(Emission(mat), engine::Color::Black());
    Run(5.2);
    EXPECT_EQ(Emission(mat), MM().AllRingMat[mat]);
}

TEST_F(RingsTest, TheOuterRingMovesTheCameraOnlyAfterTheFirstWarp) {
    Start();
    SetBuild(kOuter, 1, 6);
    Frame();
    EXPECT_EQ(D().CurCamIndex, 1);  // a grown model marks the level
    EXPECT_EQ(Cam().CurState, CamManager::kStateDefault);
    SetBuild(kInner, 1, 6);
    // The outer ring's growth raised this to 1. Putting it back gives the inner ring the same
    // starting level, and the inner ring moves the camera even though no warp has been made.
    D().CurCamIndex = 0;
    Frame();
    EXPECT_EQ(Cam().CurState, CamManager::kStatePlanet);
}

TEST_F(RingsTest, DroppingToZeroHidesAndBlackensButNotAtLoad) {
    D().CurStarIndex = 1;
    // A city that is full at load glows at once, which gives the later drop to 0 something to
    // blacken.
    SetBuild(kCity, 8, 8);
    Start();
    const auto albedo = Mat(MM().Mat_CityAlbedo, 0);
    const auto emission = Mat(MM().Mat_CityEmission, 0);
    EXPECT_NE(Emission(emission), engine::Color::Black());
    SetBuild(kCity, 0, 8);
    Frame();
    EXPECT_EQ(ShownChildren(kCityPath), 0);
    EXPECT_EQ(Emission(albedo), engine::Color::Black());
    EXPECT_EQ(Emission(emission), engine::Color::Black());
}

TEST_F(RingsTest, OuterRotationWaitsForTheSixthRingAndEighthCityModelAtFullSize) {
    Start();
    SetBuild(kOuter, 6, 6);
    SetBuild(kCity, 8, 8);
    Frame();
    Rota* outer = Find(kOuterPath)->GetComponent<Rota>();
    // The counts are complete from the first frame, yet the rotator is off after 2 s and on by 5.2
    // s, because it follows the models' growth and not the counts.
    Run(2.0);
    EXPECT_FALSE(outer->Enabled());
    Run(3.2);
    EXPECT_TRUE(outer->Enabled());
}

TEST_F(RingsTest, RobotsBeyondTheCountExplodeOnlyDuringPlay) {
    SetBuild(kRobots, 5, 0, 15);
    Start();
    EXPECT_EQ(ShownChildren("Home/RobotsRoot"), 5);
    D().IsStart = false;
    SetBuild(kRobots, 3, 0, 15);
    Frame();
    EXPECT_EQ(ShownChildren("Home/RobotsRoot"), 5);  // kept while the round has not started
    D().IsStart = true;
    // The count has to be applied with the round running: going from five shown robots to two
    // hides three within a single frame.
    SetBuild(kRobots, 2, 0, 15);
    Frame();
    EXPECT_EQ(ShownChildren("Home/RobotsRoot"), 2);
}
