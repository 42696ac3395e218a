/*
 * Drives the home scene through its fixture to check two timed sequences: the warp to the next
 * star, and the Reaping or Symbiosis change of a planet. A test writes saved values through `D()`,
 * calls `Start()` to bring the scene up from them, triggers a step on `MM()` and lets time pass
 * with `Run`, then reads the save, the scene nodes and the camera. Values that start-up must see
 * have to be set before `Start()`. `Run` calls add up, so a check depends on the total time run
 * before it.
 */
#include "SceneFixture.h"
#include "engine/base/DateTime.h"
#include "scene/Rota.h"

#include <limits>

class WarpTest : public SceneTest {};

// Checks sit just before and just after the moment a step is due. Counted from the jump, the
// effect appears between 0.9 and 1.1 s, the warp event fires between 10.9 and 11.1 s, and the star
// changes between 12.0 and 12.2 s. Changing one `Run` shifts the checks after it.
TEST_F(WarpTest, TheJumpRunsItsStepsOnTimeAndGivesIsWarpBack) {
    int warpEnd = 0;
    std::vector<std::pair<bool, int64_t>> offline;
    D().CurStarIndex = 2;
    D().PreStarIndex = 1;
    D().CurCamIndex = 2;
    // Power is held both in the save and in `DataManager`; both start at 500 so that the reset of
    // either one shows.
    D().CurPower = 500;
    DataManager::Instance().CurPower = 500;
    DataManager::Instance().CurOffEaring = 77;
    DataManager::Instance().OnAdvOffLineOpen = [&](bool open, int64_t earn) {
        offline.emplace_back(open, earn);
    };
    Start();
    MM().SetWarpEvent([&] { ++warpEnd; });
    // Set after `Start()`, because a saved frame of 1 at start-up resumes a Reaping process. It is
    // nonzero so that the return to 0 on arrival can be seen.
    D().CurFrameIndex = 1;

    MM().WarpJump();
    EXPECT_FALSE(D().IsWarp);
    EXPECT_EQ(D().CurPower, 0.0);
    EXPECT_EQ(DataManager::Instance().CurPower, 0.0);
    EXPECT_EQ(offline, (std::vector<std::pair<bool, int64_t>>{{false, 77}}));
    EXPECT_TRUE(Shown("Home/ARK"));
    EXPECT_EQ(Cam().CurState, CamManager::kStateShip);

    Run(0.9);
    EXPECT_FALSE(Shown("Home/Effect_Warp"));
    Run(0.2);
    EXPECT_TRUE(Shown("Home/Effect_Warp"));
    Run(9.8);
    EXPECT_EQ(warpEnd, 0);
    Run(0.2);
    EXPECT_EQ(warpEnd, 1);
    Run(0.9);
    EXPECT_TRUE(Shown("Home/ARK"));
    EXPECT_EQ(D().CurStarIndex, 2);
    Run(0.2);
    EXPECT_EQ(D().CurStarIndex, 3);  // the star arrival
    EXPECT_EQ(D().PreStarIndex, 3);
    EXPECT_FALSE(Shown("Home/ARK"));
    EXPECT_TRUE(Shown("Home/ARK_LOD"));
    EXPECT_FALSE(Shown("Home/Effect_Warp"));
    EXPECT_EQ(Cam().CurState, CamManager::kStatePlanet);
    EXPECT_EQ(D().CurFrameIndex, 0);
    EXPECT_FALSE(D().IsWarp);
    EXPECT_TRUE(MM().IsComplete);
    // About 12.45 s after the jump the two flags swap: `IsWarp` turns true and `IsComplete` false,
    // the reverse of their state on arrival.
    Run(0.25);
    EXPECT_TRUE(D().IsWarp);
    EXPECT_FALSE(MM().IsComplete);
}

// A damaged save may hold any star index: the planet choice and the warp keep
// their arithmetic inside the integer range (checked under UBSan) and the warp
// stops at the last index there is.
TEST_F(WarpTest, AStarIndexAtTheIntegerLimitsStaysInRange) {
    // The lowest index matches no planet, so start-up must leave the planets inactive instead of
    // computing a position from it.
    D().CurStarIndex = std::numeric_limits<int>::min();
    Start();
    for (const engine::NodeRef& planet : MM().AllPlanets) EXPECT_FALSE(planet.Get()->ActiveSelf());

    D().CurStarIndex = std::numeric_limits<int>::max();
    D().CurRound = std::numeric_limits<int>::max();
    MM().WarpJump();
    // Covers the whole jump, whose last step in the test above falls before 12.45 s, so the
    // arrival has had its chance to raise the index past the maximum.
    Run(12.5);
    EXPECT_EQ(D().CurStarIndex, std::numeric_limits<int>::max());
    for (const engine::NodeRef& planet : MM().AllPlanets) EXPECT_FALSE(planet.Get()->ActiveSelf());
}

class TransformTest : public SceneTest {
protected:
    float PlanetsScale() { return Find("Home/Planet/PlanetCore/PlanetsRoot")->LocalScale().x; }
    // A process started `ago` seconds before the load.
    void StartedBefore(int frame, double ago, float finish) {
        // `CompletionTimes` holds the local start time of the process, not its end; `Reaping`
        // writes the current time there. Call this before `Start()`, which works out the elapsed
        // share from it.
        D().CurFrameIndex = frame;
        D().FinishTime = finish;
        D().CompletionTimes = clock.LocalNow().AddSeconds(-ago).ToText();
    }
};

TEST_F(TransformTest, ReapingShrinksThePlanetsAndCompletesAfterItsTime) {
    int achieved = 0;
    DataManager::Instance().ShowAchieve = [&](int i) { achieved = i; };
    Start();
    D().FinishTime = 100;
    MM().Reaping(false);
    EXPECT_FALSE(MM().IsComplete);
    EXPECT_EQ(achieved, 1);
    EXPECT_EQ(D().CurFrameIndex, 1);
    EXPECT_EQ(D().CompletionTimes, clock.LocalNow().ToText());
    Run(50);
    EXPECT_FALSE(MM().IsComplete);
    // The scale falls linearly from 1 to 0.23 over `FinishTime`. Halfway, at 50 of 100 s, it is 1
    // - 0.77 * 0.5 = 0.615.
    EXPECT_NEAR(PlanetsScale(), 1.0f - 0.77f * 0.5f, 0.01f);
    EXPECT_TRUE(Shown("Home/Planet/Overlay_Reaping"));
    EXPECT_NEAR(Find("Home/Planet/PlanetCore/CloudsRoot")->LocalScale().x, 0.0f, 1e-5f);
    Run(51);
    EXPECT_TRUE(MM().IsComplete);
    EXPECT_EQ(D().FinishTime, 0.0f);
    EXPECT_NEAR(PlanetsScale(), 0.23f, 1e-6f);
}

TEST_F(TransformTest, SymbiosisRaisesTheElevatorAndCompletes) {
    Start();
    D().FinishTime = 40;
    MM().Symbiosis(false);
    EXPECT_EQ(D().CurFrameIndex, 2);
    EXPECT_TRUE(Shown("Home/Space_Elevator"));
    Run(19);
    EXPECT_FALSE(Shown("Home/Planet/Overlay_Symbiosis"));
    Run(7);  // four 5 s turns and the elevator, then the segments
    EXPECT_NEAR(Find("Home/Space_Elevator")->LocalScale().y, 1.0f, 1e-5f);
    EXPECT_NEAR(Find("Home/Space_Elevator/Segment_1")->LocalScale().y, 1.0f, 1e-5f);
    EXPECT_TRUE(Shown("Home/Planet/Overlay_Symbiosis"));
    EXPECT_FALSE(MM().IsComplete);
    // Brings the total to 19 + 7 + 15 = 41 s, just past the `FinishTime` of 40.
    Run(15);
    EXPECT_TRUE(MM().IsComplete);
}

TEST_F(TransformTest, AReloadResumesOrCompletesTheSavedProcess) {
    struct Case {
        int frame;
        double ago;
        bool complete;
        float planets;
    } cases[] = {{1, 30, false, 1.0f - 0.77f * 0.3f},
                 {1, 150, true, 0.23f},
                 {2, 30, false, 1.0f},
                 {2, 150, true, 1.0f}};
    // gtest has already called `SetUp` once, so a case first tears that scene down and builds a
    // new one; gtest's own `TearDown` ends the last. With 30 of 100 s gone the planets stand at 1
    // - 0.77 * 0.3 = 0.769, and with 150 s gone the process is complete at load.
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        StartedBefore(c.frame, c.ago, 100);
        Start();
        EXPECT_EQ(MM().IsComplete, c.complete) << c.frame << " " << c.ago;
        EXPECT_NEAR(PlanetsScale(), c.planets, 1e-3f) << c.frame << " " << c.ago;
        EXPECT_TRUE(Shown(c.frame == 1 ? "Home/Planet/Overlay_Reaping" : "Home/Planet/Overlay_Symbiosis"));
        if (!c.complete) {
            // 30 s before the load plus 71 s now make 101, past the 100 s the process takes.
            Run(71);
            EXPECT_TRUE(MM().IsComplete) << c.frame;
        }
    }
}

TEST_F(TransformTest, AnUnreadableStartTimeCompletesTheProcessWithAMessage) {
    D().CurFrameIndex = 1;
    D().FinishTime = 600;
    D().CompletionTimes = "yesterday";
    Start();
    EXPECT_TRUE(MM().IsComplete);
    EXPECT_TRUE(LoggedContaining("PlayerData.CompletionTimes"));
    // The unreadable text stays in the save as it was; completing the process does not rewrite it.
    EXPECT_EQ(D().CompletionTimes, "yesterday");
}

TEST_F(TransformTest, ANewRoundUndoesTheTransformation) {
    Start();
    D().FinishTime = 100;
    MM().Reaping(false);
    Run(10);
    // Comes 10 s into a 100 s process, so the reset must also stop a change still in progress.
    MM().Rst(false);
    EXPECT_EQ(D().CurFrameIndex, 0);
    EXPECT_TRUE(MM().IsComplete);
    EXPECT_EQ(PlanetsScale(), 1.0f);
    EXPECT_FALSE(Shown("Home/Planet/Overlay_Reaping"));
    EXPECT_TRUE(Shown("Home/Planet/PlanetCore/CloudsRoot"));
    EXPECT_FALSE(Find("Home/Ring_Inside/RingInsideRotII")->GetComponent<Rota>()->Enabled());
}

TEST_F(TransformTest, BeyondTheRingStarsOnlyThePlanetChanges) {
    D().CurStarIndex = 5;
    Start(true);
    D().FinishTime = 50;
    MM().Reaping(false);
    EXPECT_EQ(D().CurFrameIndex, 1);
    EXPECT_TRUE(Shown("Home/Planet/Overlay_Reaping"));
    Run(3.1);
    EXPECT_NEAR(Find("Home/Planet/PlanetCore/CloudsRoot")->LocalScale().x, 0.0f, 1e-5f);
    EXPECT_FALSE(Shown("Home/Space_Elevator"));

    TearDown();
    SetUp();
    D().CurStarIndex = 8;
    Start();
    D().FinishTime = 50;
    MM().Symbiosis(false);
    EXPECT_EQ(D().CurFrameIndex, 2);
    // At this star the overlay shows at once. In the elevator test above it is still hidden after
    // 19 s, because it follows the elevator.
    EXPECT_TRUE(Shown("Home/Planet/Overlay_Symbiosis"));
    EXPECT_FALSE(Shown("Home/Space_Elevator"));
    Run(51);
    EXPECT_TRUE(MM().IsComplete);
}
