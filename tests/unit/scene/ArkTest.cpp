/*
 * Checks the ark's assembly as power grows: first the thresholds, then what entering a step does
 * to animator flags, engine speeds, sounds, events and the camera. The scene tests set AllPower,
 * load with Start and let Frame or Run bring the change into effect. Power set before Start counts
 * as a loaded state and power raised afterwards as growth in play, which decides whether the warp
 * sound is heard. Step 15 starts a timed warp, after which PreStarIndex keeps the ark hidden.
 */
#include <cmath>
#include <limits>

#include "SceneFixture.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderers.h"
#include "scene/Rota.h"

namespace {

struct StepCase {
    double power;
    int step;
    double progress;
};

}  // namespace

// A threshold belongs to the step it opens, so 10 is already step 1. Progress is the percentage
// covered between two thresholds: 25.99 lies 15.99 into the 16 from 10 to 26, giving 99.9375. The
// last step has no upper threshold and reports 0. NaN gives step 0 with progress 0, while a
// negative power stays in step 0 with its negative percentage.
TEST(ArkStep, BoundariesEnterTheHigherStep) {
    const StepCase cases[] = {
        {0, 0, 0},    {9.5, 0, 95},        {10, 1, 0},           {25.99, 1, 99.9375},
        {26, 2, 0},   {50.999, 2, 99.996}, {51, 3, 0},           {481.9, 9, 99.9065},
        {482, 10, 0}, {799, 13, 98.1132},  {800, 14, 0},         {839.99, 14, 99.975},
        {840, 15, 0}, {1e12, 15, 0},       {std::nan(""), 0, 0}, {-3, 0, -30},
    };
    for (const StepCase& c : cases) {
        // No row expects -1, so a call that left the output unwritten would fail.
        double progress = -1;
        EXPECT_EQ(static_cast<int>(ModelManager::ArkStepOf(c.power, progress)), c.step) << c.power;
        EXPECT_NEAR(progress, c.progress, 1e-3) << c.power;
    }
}

class ArkTest : public SceneTest {
protected:
    bool ArkFlag(const char* flag) {
        return Find("Home/ARK")->GetComponent<engine::Animator>()->GetBool(flag);
    }
    // The ship camera has an animator of its own that takes the same flag names as the ark's, so a
    // step has to set both.
    bool ShipFlag(const char* flag) {
        return Find("CamManager/VCam_1")->GetComponent<engine::Animator>()->GetBool(flag);
    }
    float EngineSpeed(const char* engineNode) {
        return Find(std::string("Home/ARK/") + engineNode)->GetComponent<Rota>()->RoteSpeed;
    }
    std::string Sound() { return Find("Home/ARK")->GetComponent<engine::AudioSource>()->clip; }
};

TEST_F(ArkTest, GrowingPowerWalksTheStepsWithFlagsEnginesSoundsAndEvents) {
    std::vector<float> progress;
    Start();
    MM().SetARKAssembly([&](float p) { progress.push_back(p); });
    EXPECT_EQ(MM()._ARKState(), 0);

    D().AllPower = 12;
    Frame();
    EXPECT_EQ(MM()._ARKState(), 1);
    EXPECT_TRUE(ArkFlag("Ani_Step1"));
    EXPECT_TRUE(ShipFlag("Ani_Step1"));
    EXPECT_TRUE(D().IsBuilded);
    EXPECT_EQ(Cam().CurState, CamManager::kStateShip);
    EXPECT_EQ(Sound(), "3D_MainCabinEnter");
    EXPECT_EQ(events.back(), "step:飞船拼装_1");
    ASSERT_FALSE(progress.empty());
    // Step 1 runs from 10 to 26, so a power of 12 is 2 / 16 = 12.5 percent.
    EXPECT_NEAR(progress.back(), 12.5f, 1e-4f);

    D().AllPower = 130;  // step 5: engine I at 6
    Frame();
    EXPECT_EQ(MM()._ARKState(), 5);
    EXPECT_EQ(EngineSpeed("Engine_I"), 6.0f);
    EXPECT_EQ(events.back(), "step:飞船拼装_5");

    // The power jumps from step 5 over several steps at once; what counts is the state that
    // belongs to step 12.
    D().AllPower = 700;  // step 12: engines 18 / -34, emission x13
    Frame();
    EXPECT_EQ(EngineSpeed("Engine_I"), 18.0f);
    EXPECT_EQ(EngineSpeed("Engine_II"), -34.0f);
    const engine::Color e = MM().Mat_ARK->GetColor("_EmissionColor");
    EXPECT_NEAR(e.b, 0.1f * 13, 1e-5f);
    // The multiplier applies to alpha as well as to the colour channels.
    EXPECT_NEAR(e.a, 13.0f, 1e-5f);
    EXPECT_EQ(Sound(), "3D_EngineCharge");

    const size_t sent = events.size();
    Frame();  // the same step is entered once
    EXPECT_EQ(events.size(), sent);
}

// Dropping from step 8 to 0 must undo everything the steps had set: flags, engine speeds, emission
// and the ship camera.
TEST_F(ArkTest, ANewRoundReturnsToStepZero) {
    D().AllPower = 300;
    Start();
    EXPECT_EQ(MM()._ARKState(), 8);
    EXPECT_TRUE(ArkFlag("Ani_Step8"));
    D().AllPower = 0;
    Frame();
    EXPECT_EQ(MM()._ARKState(), 0);
    for (const char* flag : {"Ani_Step1", "Ani_Step4", "Ani_Step8", "Ani_Step9"})
        EXPECT_FALSE(ArkFlag(flag)) << flag;
    EXPECT_EQ(EngineSpeed("Engine_I"), 0.0f);
    EXPECT_EQ(EngineSpeed("Engine_II"), 0.0f);
    EXPECT_EQ(MM().Mat_ARK->GetColor("_EmissionColor"), MM().Emisson);
    EXPECT_EQ(Cam().CurState, CamManager::kStateDefault);
}

TEST_F(ArkTest, CompletedArkAtLoadWarpsOutWithoutTheWarpSound) {
    int warpEnd = 0, replayTip = 0;
    D().AllPower = 900;
    D().CurCamIndex = 1;
    Start();
    // Step 15 was already entered during Start; registering now is still in time because the
    // callbacks come seconds later.
    MM().SetWarpEvent([&] { ++warpEnd; });
    MM().SetReplayTip([&] { ++replayTip; });
    EXPECT_EQ(MM()._ARKState(), 15);
    EXPECT_TRUE(Shown("Home/Effect_Warp"));
    EXPECT_TRUE(Shown("Home/ARK_LOD"));
    EXPECT_NE(Sound(), "3D_WarpFly");
    // The whole list is compared: loading at step 15 reports completion alone and does not replay
    // the steps before it.
    EXPECT_EQ(events, std::vector<std::string>{"step:飞船拼装完成"});
    EXPECT_EQ(Cam().CurState, CamManager::kStateShip);

    // The warp ends about 10 seconds after loading, with the ark still visible. By 11.1 seconds
    // the ark is hidden and the planet camera is on, and the replay tip follows within the next 5.
    Run(9.9);
    EXPECT_EQ(warpEnd, 0);
    Run(0.2);
    EXPECT_EQ(warpEnd, 1);
    EXPECT_TRUE(Shown("Home/ARK"));
    Run(1.0);
    EXPECT_EQ(D().PreStarIndex, 1);
    EXPECT_FALSE(Shown("Home/ARK"));
    EXPECT_FALSE(Shown("Home/Effect_Warp"));
    EXPECT_EQ(Cam().CurState, CamManager::kStatePlanet);
    EXPECT_EQ(replayTip, 0);
    Run(5.0);
    EXPECT_EQ(replayTip, 1);
    EXPECT_EQ(warpEnd, 1);  // step 15 is entered once
}

TEST_F(ArkTest, ReachingStepFifteenInPlayPlaysTheWarpSound) {
    // 830 lies in step 14, which starts at 800, so the move to 845 crosses the 840 threshold
    // during play.
    D().AllPower = 830;
    Start();
    D().AllPower = 845;
    Frame();
    EXPECT_EQ(Sound(), "3D_WarpFly");
    EXPECT_EQ(events.back(), "step:飞船拼装完成");
}

TEST_F(ArkTest, AfterTheFirstWarpTheArkStaysHidden) {
    D().AllPower = 900;
    // This is the value the finished warp leaves behind, so the same power of 900 now starts no
    // warp and sends no event.
    D().PreStarIndex = 1;
    D().CurCamIndex = 2;
    Start();
    EXPECT_FALSE(Shown("Home/ARK"));
    EXPECT_FALSE(Shown("Home/Effect_Warp"));
    EXPECT_EQ(Cam().CurState, CamManager::kStatePlanet);
    EXPECT_TRUE(events.empty());
}
