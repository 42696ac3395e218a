/*
 * Checks the game's top-level object: what start-up builds, the order of work within a frame, the
 * notifications it schedules and how it times scene loads. Each test creates a GameManager with
 * the fixture's console and hand-driven timer ticks and passes it to ComposeGame; those that need
 * the full game then call Start. Frames are driven by a manual clock, so times can be compared
 * exactly. The managers behind it are singletons, reset before and after each test.
 */
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "compose/Game.h"
#include "core/FlowPathManager.h"
#include "core/FlowPath_GameMain.h"
#include "core/ResManager.h"
#include "engine/base/Singleton.h"
#include "core/TimerManager.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/scene/Node.h"
#include "game/DataManager.h"
#include "tests/unit/engine/TempDir.h"

namespace {

class RecordingConsole : public NotificationConsole {
public:
    void SendNotification(const LocalNotification& n) override { sent.push_back(n); }
    std::vector<LocalNotification> sent;
};

// Writes into the test's own log, where timer callbacks add their entries too, so one list shows
// the order of both.
class RecordingView : public GameMainView {
public:
    explicit RecordingView(std::vector<std::string>& log) : log_(log) {}
    void OnUpdate() override { log_.push_back("panel"); }
    void Kalendar(int year, int month, int day) override {
        log_.push_back("day " + std::to_string(year) + "/" + std::to_string(month) + "/" +
                       std::to_string(day));
    }

private:
    std::vector<std::string>& log_;
};

// A load that reaches 0.9 only after `readyAfter` frames.
class SlowLoader : public SceneLoader {
public:
    explicit SlowLoader(int readyAfter) : readyAfter_(readyAfter) {}
    // Each operation refers back to the loader, which therefore has to outlive it. Progress
    // depends on calls to Frame, not on the clock.
    std::unique_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex) override {
        lastIndex = buildIndex;
        return std::make_unique<Load>(*this);
    }
    void Frame() { ++frames_; }
    int lastIndex = -1;
    bool activated = false;

private:
    struct Load : SceneLoadOperation {
        explicit Load(SlowLoader& owner) : owner_(owner) {}
        float Progress() const override { return owner_.frames_ >= owner_.readyAfter_ ? 0.9f : 0.5f; }
        void AllowSceneActivation() override { owner_.activated = true; }
        SlowLoader& owner_;
    };
    int readyAfter_;
    int frames_ = 0;
};

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::SetTime(&clock);
        engine::SetAppFolders(&folders);
    }
    // The singletons go first, while the clock and folders they may use are still set.
    void TearDown() override {
        SingletonRegistry::ResetAll();
        engine::SetAppFolders(nullptr);
        engine::SetTime(nullptr);
    }
    // The timer ticks are manual so that no callback becomes due unless a test pumps them. Scenes
    // stay null except in the scene-load test.
    GameManager::Platform Platform(SceneLoader* scenes = nullptr) {
        return {.notifications = &console, .scenes = scenes, .timerTicks = TimerTickMode::Manual};
    }
    // One frame as the headless loop runs it.
    void Frame(GameManager& game, float seconds = 1.0f / 45.0f) {
        // The order is part of the frame: time moves, due ticks are pumped to the timers, the game
        // updates, then the work left for the end of the frame runs.
        clock.Advance(seconds);
        // The check lets frames run where no manual tick source is available; the scene-load test,
        // for one, never calls Start.
        if (auto* ticks = TimerManager::Instance().ManualTicks())
            ticks->Pump(clock.UtcSeconds());
        game.Update();
        game.EndOfFrame(clock.DeltaTime());
    }

    TempDir dir;
    engine::FixedFolders folders{dir.path(), STARFOLD_BUILD_DIR "/StreamingAssets"};
    engine::ManualClock clock;
    RecordingConsole console;
    std::vector<std::string> log;
};

TEST_F(GameManagerTest, AFrameBeforeStartUpTicksNothing) {
    GameManager game(Platform());
    ComposeGame(game);
    TimerManager::Instance().SetTickMode(TimerTickMode::Manual);
    // The timer manager is set up by hand because Start, which would do it, is left out here.
    TimerManager::Instance().Init(20);
    int ran = 0;
    TimerManager::Instance().RegistTimeTask(std::make_shared<TimeTask>(0.0, [&] { ++ran; }));
    // The task has no delay, so after five ticks only the missing start-up can be holding it back.
    for (int i = 0; i < 5; ++i) TimerManager::Instance().ManualTicks()->Tick();
    ASSERT_FALSE(game.InitEnd);
    for (int i = 0; i < 5; ++i) game.Update();
    EXPECT_EQ(ran, 0) << "the timer queue waits for the end of start-up";
    EXPECT_EQ(FlowPathManager::Instance().CurFlow(), nullptr);
    // The game registers itself as the instance in Start, not when it is constructed.
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST_F(GameManagerTest, StartUpBuildsTheManagersInOrderAndReleasesTheFrameDriver) {
    RecordingView view(log);
    // The view is set before Start, because the flow reports its first date during start-up.
    FlowPathManager::Instance().SetMainView(&view);
    GameManager game(Platform());
    ComposeGame(game);
    game.Start();
    EXPECT_TRUE(game.InitEnd);
    EXPECT_EQ(GameManager::Instance(), &game);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 45);
    EXPECT_TRUE(engine::Application::ScreenNeverSleep());
    EXPECT_TRUE(TimerManager::Instance().IsInit);
    ASSERT_NE(TimerManager::Instance().ManualTicks(), nullptr);
    // The data is loaded before the flow opens the panel: the panel shows the saved date.
    const DataManager& data = DataManager::Instance();
    ASSERT_NE(data.CurData, nullptr);
    // Exactly one entry: the date was shown once, and no panel update ran before the first frame.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "day " + std::to_string(data.CurYear) + "/" + std::to_string(data.CurMonth) + "/" +
                          std::to_string(data.CurDay));
    // The pool root is the manager's child 2, handed to the resource manager.
    ASSERT_NE(game.Pool, nullptr);
    EXPECT_EQ(game.Pool->Name(), "Pool");
    EXPECT_EQ(ResManager::Instance().Pool(), game.Pool);
    ASSERT_NE(game.Cam_UI, nullptr);
    EXPECT_EQ(game.Cam_UI->Name(), "Cam_UI");
    EXPECT_TRUE(game.IsOpenAdv);
    EXPECT_FALSE(game.IsOpenExAdv);
    EXPECT_FALSE(game.IsGM);
}

TEST_F(GameManagerTest, FrameDriverRunsTimerCallbacksBeforeTheFlow) {
    RecordingView view(log);
    FlowPathManager::Instance().SetMainView(&view);
    GameManager game(Platform());
    ComposeGame(game);
    game.Start();
    // Drops the date logged by start-up, so the list holds only what the frames add.
    log.clear();
    TimerManager::Instance().RegistTimeTask(std::make_shared<TimeTask>(0.0, [&] { log.push_back("timer"); }));
    Frame(game);
    Frame(game);
    Frame(game);
    ASSERT_GE(log.size(), 3u);
    auto timer = std::find(log.begin(), log.end(), "timer");
    ASSERT_NE(timer, log.end());
    // The callback must not run in the first frame, so a panel entry comes before it; this also
    // makes the look at the entry before it valid. The expected run is panel, timer, panel.
    ASSERT_NE(timer, log.begin());
    EXPECT_EQ(*(timer - 1), "panel")
        << "the callback lands in a later frame, ahead of that frame's panel update";
    EXPECT_EQ(*(timer + 1), "panel");
}

// Pausing is harmless at every stage of start-up: without a DataManager it creates none, and with
// one that has no save record it sends nothing.
TEST_F(GameManagerTest, PauseSchedulesTheOfflineNotificationAndResumePaysOffline) {
    GameManager game(Platform());
    ComposeGame(game);
    game.OnApplicationPause(true);  // no DataManager yet: nothing at all
    EXPECT_FALSE(DataManager::Exists());
    DataManager::Instance();
    game.OnApplicationPause(true);  // no save record yet
    EXPECT_TRUE(console.sent.empty());

    game.Start();
    // The delay is cut to whole seconds: 125.7 becomes a notification 125 s after the pause.
    DataManager::Instance().CurData->OutTime = 125.7f;
    // The manual clock stands still until a test moves it, so the fire time can be compared
    // exactly with this moment.
    const engine::DateTime now = clock.LocalNow();
    game.OnApplicationPause(true);
    ASSERT_EQ(console.sent.size(), 1u);
    const LocalNotification& n = console.sent[0];
    EXPECT_EQ(n.channel, "offline_channel");
    EXPECT_DOUBLE_EQ(n.fireTime.SecondsSince(now), 125.0);
    EXPECT_EQ(n.smallIcon, "icon_0");
    EXPECT_EQ(n.largeIcon, "icon_1");
    EXPECT_EQ(n.badgeNumber, -1);
    EXPECT_FALSE(n.reschedule);
    EXPECT_FALSE(n.title.empty());
    game.OnApplicationPause(false);
    EXPECT_EQ(console.sent.size(), 1u) << "resuming schedules nothing";
}

// Types 1 and 2 share a channel but carry different titles, and the second argument is the delay
// in seconds. Types 3 and -1 match nothing and send nothing, so two of the four calls are
// recorded.
TEST_F(GameManagerTest, PushInfoChannelsByType) {
    GameManager game(Platform());
    ComposeGame(game);
    const engine::DateTime now = clock.LocalNow();
    game.PushInfo(1, 60);
    game.PushInfo(2, 3600);
    game.PushInfo(3, 10);
    game.PushInfo(-1, 10);
    ASSERT_EQ(console.sent.size(), 2u);
    EXPECT_EQ(console.sent[0].channel, "waiting_channel");
    EXPECT_DOUBLE_EQ(console.sent[0].fireTime.SecondsSince(now), 60.0);
    EXPECT_EQ(console.sent[1].channel, "waiting_channel");
    EXPECT_DOUBLE_EQ(console.sent[1].fireTime.SecondsSince(now), 3600.0);
    EXPECT_NE(console.sent[0].title, console.sent[1].title);
}

// Both conditions must hold before a load completes: 3 s at 45 frames a second is 135 frames, with
// one either way for rounding, while a load needing 200 frames decides the time itself.
TEST_F(GameManagerTest, SceneLoadTakesAtLeastThreeSecondsAndWaitsForTheLoad) {
    const struct {
        int readyAfterFrames;
        int minFrames;
        int maxFrames;
    } cases[] = {
        {0, 134, 136},    // ready at once: 3 s of 1/45 s frames
        {200, 200, 201},  // slower than 3 s: done when the load is
    };
    for (const auto& c : cases) {
        SlowLoader loader(c.readyAfterFrames);
        GameManager game(Platform(&loader));
        ComposeGame(game);
        int completed = 0;
        game.SwitchSceneAsync(4, [&] { ++completed; });
        EXPECT_EQ(loader.lastIndex, 4);
        int frames = 0;
        // The cap ends the loop if the load never completes, so the test fails instead of hanging.
        while (completed == 0 && frames < 1000) {
            // The loader counts first, so the game's nth frame sees a load that has run n frames.
            loader.Frame();
            Frame(game);
            ++frames;
        }
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(loader.activated);
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        // Ten more frames would call the callback again if the routine were still running.
        for (int i = 0; i < 10; ++i) Frame(game);
        EXPECT_EQ(completed, 1) << "the routine ends after completing";
    }
}

}  // namespace
