/*
 * Runs the headless GameLoop against a scripted host to check how input, frames, background stays
 * and quitting follow one another. The loop pumps input, looks at the host's quit and background
 * flags, and presents the frame; while the host is away it pauses the game and waits instead. The
 * host counts these calls and flips its flags at chosen pumps or waits, and the tests compare the
 * counts. Pause handling is seen through the log, where the fixture counts lines naming the
 * offline channel.
 */
#include "backends/headless/GameLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "tests/unit/engine/TempDir.h"

namespace {

// A window stand-in: goes to the background at one input pump, comes back after some
// waits, asks to quit at another; records what the loop asked of it.
class ScriptedHost : public FrameHost {
public:
    // Pumps count from 1, so the default -1 never matches and the host stays in the foreground;
    // quitAtPump works the same way.
    int backgroundAtPump = -1;
    int waitsInBackground = 3;
    int quitAtPump = -1;
    // The last wait then sets the quit flag and leaves the host in the background, so the loop
    // must notice the quit while still waiting.
    bool quitWhileAway = false;

    void PumpInput() override {
        ++pumps;
        // While both clocks advance together this difference stays constant. It grows only when
        // wall time moves on without run time, as during a stay away.
        utcMinusRun.push_back(engine::Time().UtcSeconds() - engine::Time().RunTime());
        if (pumps == backgroundAtPump) {
            background_ = true;
            // Remembered so that each wait can check that no frame was presented since leaving.
            presentsBeforeAway = presents;
        }
        if (pumps == quitAtPump)
            quit_ = true;
    }
    bool QuitRequested() const override { return quit_; }
    bool InBackground() const override { return background_; }
    void WaitInBackground() override {
        ++waits;
        EXPECT_EQ(presents, presentsBeforeAway) << "no frame is drawn while away";
        // A real sleep, because the time away is measured in real time even when the run itself is
        // simulated.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (waits == waitsInBackground) {
            if (quitWhileAway) {
                quit_ = true;
            } else {
                background_ = false;
            }
        }
    }
    void Present() override { ++presents; }
    void EndRun() override { ++endRuns; }

    int pumps = 0, presents = 0, waits = 0, endRuns = 0, presentsBeforeAway = -1;
    std::vector<double> utcMinusRun;

private:
    bool background_ = false;
    bool quit_ = false;
};

class GameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::SetAppFolders(&folders);
        // The game's pause handler leaves a log line with this channel name, so the count tells
        // how often it ran.
        sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) {
            if (line.find("offline_channel") != std::string_view::npos)
                ++offlineNotifications;
        });
    }
    void TearDown() override {
        // The sink captures the fixture, so it must be gone before the fixture is destroyed.
        engine::Log::RemoveSink(sink);
        engine::SetAppFolders(nullptr);
        SingletonRegistry::ResetAll();
    }

    TempDir dir;
    // Declared after dir because it is built from dir's path.
    engine::FixedFolders folders{dir.path(), STARFOLD_BUILD_DIR "/StreamingAssets"};
    int sink = 0;
    int offlineNotifications = 0;
};

// One simulated second at 45 frames a second gives 45 pumps and 45 presents, with no pause on the
// way.
TEST_F(GameLoopTest, EveryFrameTakesInputThenIsPresentedAndTheHostSeesTheEnd) {
    ScriptedHost host;
    GameLoop loop({.fast = true, .seconds = 1.0, .host = &host});
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(loop.Frames(), 45);
    EXPECT_EQ(host.pumps, 45);
    EXPECT_EQ(host.presents, 45);
    EXPECT_EQ(host.endRuns, 1);
    EXPECT_EQ(host.waits, 0);
    EXPECT_EQ(offlineNotifications, 0);
}

TEST_F(GameLoopTest, ClosingTheWindowEndsTheRunBeforeTheNextFrame) {
    ScriptedHost host;
    host.quitAtPump = 10;
    // Negative seconds set no time limit, so only the host's quit ends this run. The quit arrives
    // at pump 10, before that frame is run, which leaves nine.
    GameLoop loop({.fast = true, .seconds = -1, .host = &host});
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(loop.Frames(), 9);
    EXPECT_EQ(host.presents, 9);
    EXPECT_EQ(host.endRuns, 1);
}

TEST_F(GameLoopTest, ABackgroundStayPausesStopsFramesAndJumpsTheSimulatedWallClock) {
    ScriptedHost host;
    host.backgroundAtPump = 5;
    GameLoop loop({.fast = true, .seconds = 1.0, .host = &host});
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(host.waits, 3);
    EXPECT_EQ(offlineNotifications, 1) << "the pause handler ran once";
    // The frames still cover the simulated second; the stay away is not a frame.
    EXPECT_EQ(loop.Frames(), 45);
    // Wall time (UTC) moved on by the real time away (3 waits of 20 ms); run time did not.
    ASSERT_GE(host.utcMinusRun.size(), 6u);
    EXPECT_NEAR(host.utcMinusRun[3], host.utcMinusRun[0], 1e-6);
    // Pump 5 starts the stay, so the jump lies between entries 4 and 5; three waits of 20 ms make
    // at least 0.06 s.
    EXPECT_GE(host.utcMinusRun[5] - host.utcMinusRun[4], 0.06);
}

// Leaving at pump 3 means two frames were completed. The pause is handled once and the host is
// still told of the end once.
TEST_F(GameLoopTest, ClosingTheWindowWhileAwayEndsTheRunPaused) {
    ScriptedHost host;
    host.backgroundAtPump = 3;
    host.quitWhileAway = true;
    GameLoop loop({.fast = true, .seconds = -1, .host = &host});
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(loop.Frames(), 2);
    EXPECT_EQ(offlineNotifications, 1);
    EXPECT_EQ(host.endRuns, 1);
}

TEST_F(GameLoopTest, RealTimeStayAwayIsNotOneLongFrame) {
    ScriptedHost host;
    host.backgroundAtPump = 2;
    host.waitsInBackground = 25;  // 500 ms away
    // Wraps the scripted host to read the frame's delta time at the moment it is presented,
    // passing the other calls on unchanged.
    struct DeltaProbe : FrameHost {
        ScriptedHost& inner;
        float longest = 0;
        explicit DeltaProbe(ScriptedHost& h) : inner(h) {}
        void PumpInput() override { inner.PumpInput(); }
        bool QuitRequested() const override { return inner.QuitRequested(); }
        bool InBackground() const override { return inner.InBackground(); }
        void WaitInBackground() override { inner.WaitInBackground(); }
        void Present() override {
            longest = std::max(longest, engine::Time().DeltaTime());
            inner.Present();
        }
    } probe(host);
    GameLoop loop({.fast = false, .seconds = 0.8, .host = &probe});
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(host.waits, 25);
    EXPECT_GT(host.presents, 2);
    // The bound lies well under the 500 ms stay yet leaves room for a slow real frame.
    EXPECT_LT(probe.longest, 0.35f) << "the first frame after the stay accrues a frame, not the stay";
}

// The run's switches reach the game's top-level object, seen from the first frame on.
TEST_F(GameLoopTest, TheRunsSwitchesAreOnTheGameFromItsFirstFrame) {
    struct Case {
        bool extraAds, testMode;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.extraAds) + " " + std::to_string(c.testMode));
        struct SwitchProbe : ScriptedHost {
            std::vector<std::pair<bool, bool>> seen;
            // Samples the switches at input time, before the frame runs, so the first sample
            // proves they were set ahead of the first frame.
            void PumpInput() override {
                ScriptedHost::PumpInput();
                const GameManager* game = GameManager::Instance();
                ASSERT_NE(game, nullptr);
                seen.emplace_back(game->IsOpenExAdv, game->IsGM);
            }
        } host;
        GameLoop loop(
            {.fast = true, .seconds = 0.1, .host = &host, .extraAds = c.extraAds, .testMode = c.testMode});
        EXPECT_EQ(loop.Run(), 0);
        // Without this, a run with no pumps would pass, as the loop below would have nothing to
        // compare.
        ASSERT_FALSE(host.seen.empty());
        for (const auto& [extraAds, testMode] : host.seen) {
            EXPECT_EQ(extraAds, c.extraAds);
            EXPECT_EQ(testMode, c.testMode);
        }
    }
}

}  // namespace
