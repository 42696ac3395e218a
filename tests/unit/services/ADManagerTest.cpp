/*
 * Tests the ad manager against a fake network whose start, load and show can succeed, fail, throw
 * or hang. Time comes from a manual clock that `Pass` moves on, so retries and watchdogs run
 * without real waiting. Outcomes of a show travel through the main-thread queue, and a grant is
 * seen once `Pass` or an explicit `Drain` has run it, whereas a request that finds no ad fails
 * before `ShowAd` returns. The fixture counts both callbacks and collects log lines, and the tests
 * compare these with the network's own counts of starts and loads.
 */
#include "services/ADManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "core/AudioManager.h"
#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "engine/ads/AdNetwork.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

namespace {

using engine::FakeAdNetwork;

// The ad manager over the fake network, with the timer service on a manual clock.
class ADManagerTest : public ::testing::Test {
protected:
    // Some tests call `TearDown` and `SetUp` again for each case on the same fixture object, so
    // the counters and the log are cleared here by hand. The clock is not reset and runs on from
    // case to case.
    void SetUp() override {
        SingletonRegistry::ResetAll();
        // The manual clock goes in before the timer service is set up, so that timers are measured
        // against it from the start.
        engine::SetTime(&clock);
        TimerManager::Instance().SetTickMode(TimerTickMode::Manual);
        TimerManager::Instance().Init(20);
        AudioManager::Instance();
        log.clear();
        granted = failed = 0;
        sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures `this` and writes to `log`, so it must be gone before the fixture is
        // destroyed.
        engine::Log::RemoveSink(sink);
        // Queued tasks may hold callbacks that capture this fixture; dropping them keeps them from
        // running in a later test.
        engine::MainThread().Clear();
        SingletonRegistry::ResetAll();
        // The clock is a member of the fixture, so the global pointer to it must not outlast the
        // test.
        engine::SetTime(nullptr);
    }
    // Lets `seconds` pass in steps of a tenth, running timers and the main-thread queue.
    void Pass(double seconds) {
        // The small margin absorbs rounding: ten additions of 0.1 give slightly less than 1.0,
        // which would add an eleventh step to `Pass(1.0)`. A time between tenths rounds up, so
        // `Pass(1.05)` runs eleven steps, 1.1 s.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            clock.Advance(0.1);
            TimerManager::Instance().ManualTicks()->Pump(clock.UtcSeconds());
            TimerManager::Instance().TimerUpdata();
            // Drained after the timers, so work that a timer queues runs within the same step.
            engine::MainThread().Drain();
        }
    }
    ADManager& Ads() { return ADManager::Instance(); }
    void Request(ADType type = ADType::AD_MultGain) {
        Ads().ShowAd(type, [this] { ++granted; }, [this] { ++failed; });
    }
    // Counts log lines containing the text; a line that holds it twice still counts once.
    int Count(std::string_view text) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    static bool Muted() { return AudioManager::Instance().IsMute; }

    engine::ManualClock clock{1767225600.0, 0.0};
    std::vector<std::string> log;
    int sink = 0;
    int granted = 0, failed = 0;
};

TEST_F(ADManagerTest, StartUpStartsTheNetworkThenLoadsAndRetriesAThrowingStartOnce) {
    struct Case {
        FakeAdNetwork::StartResult start;
        int starts;
        bool loaded;
        const char* logged;
    };
    const Case cases[] = {
        {FakeAdNetwork::StartResult::Ok, 1, true, "初始化加载广告"},
        {FakeAdNetwork::StartResult::Fail, 1, false, "广告SDK初始化失败，但游戏继续运行"},
        {FakeAdNetwork::StartResult::Throw, 2, false, "广告SDK重试启动失败"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.start));
        TearDown();
        SetUp();
        // With `false` the network still has to be started, so `Init` schedules a start. The
        // default network needs none, and `Init` loads an ad from it at once.
        FakeAdNetwork network(false);
        network.SetStartResult(c.start);
        Ads().SetNetwork(&network);
        Ads().Init();
        Pass(0.3);
        EXPECT_EQ(network.Starts(), 0) << "the network starts half a second after Init";
        Pass(5.0);
        // A start that reports failure is not repeated, while one that throws is tried a second
        // time, which throws here as well.
        EXPECT_EQ(network.Starts(), c.starts);
        EXPECT_EQ(Ads().rewardVideoAdLoadSuccess, c.loaded);
        EXPECT_EQ(network.Loads(), c.loaded ? 1 : 0);
        EXPECT_EQ(Count(c.logged), 1);
        Request();
        Pass(0.2);
        EXPECT_EQ(granted, c.loaded ? 1 : 0);
        EXPECT_EQ(failed, c.loaded ? 0 : 1);
    }
}

TEST_F(ADManagerTest, RequestsWithoutAnAdFailAtOnceAndKeepOneRetryPending) {
    FakeAdNetwork network(false);
    network.SetStartResult(FakeAdNetwork::StartResult::Fail);
    Ads().SetNetwork(&network);
    Ads().Init();
    Pass(1.0);
    // Drops the lines logged during start-up, so the count below begins with the two requests.
    log.clear();
    Request();
    Request();
    EXPECT_EQ(failed, 2) << "both fail before any time passes";
    // Long enough for the retry due after one second, too short for a following one. Had both
    // requests queued their own retry, the count would be 4.
    Pass(1.05);
    EXPECT_EQ(Count("未初始化成功，稍后重试"), 3) << "two requests, then one retry after a second";
    EXPECT_EQ(network.Loads(), 0);
}

TEST_F(ADManagerTest, AStuckLoadIsGivenUpAfterTwentySecondsAndAThrowingLoadRetriesAfterThree) {
    FakeAdNetwork network;
    network.HoldLoads(true);
    Ads().SetNetwork(&network);
    Ads().Init();
    ASSERT_TRUE(Ads().isLoadingAd);
    Request();
    EXPECT_EQ(network.Loads(), 1) << "no second load while one is under way";
    // The load is still waited for after 20.5 s and given up by 21.5 s.
    Pass(20.5);
    EXPECT_TRUE(Ads().isLoadingAd);
    Pass(1.0);
    EXPECT_FALSE(Ads().isLoadingAd) << "the watchdog gave the load up";
    network.HoldLoads(false);
    network.ThrowOnNextLoad();
    Request();
    EXPECT_EQ(network.Loads(), 2);
    EXPECT_FALSE(Ads().isLoadingAd);
    Pass(2.8);
    EXPECT_EQ(network.Loads(), 2);
    Pass(0.4);
    EXPECT_EQ(network.Loads(), 3);
    EXPECT_TRUE(Ads().rewardVideoAdLoadSuccess);
    // The two failures are the request made during the stuck load and the one whose load threw.
    // The later retry loads an ad but grants nothing for them.
    EXPECT_EQ(failed, 2);
    Request();
    Pass(0.1);
    EXPECT_EQ(granted, 1);
}

TEST_F(ADManagerTest, AShowThatNeverReportsBackBlocksRequestsForTwoSeconds) {
    FakeAdNetwork network;
    network.SetMode(FakeAdNetwork::Mode::Hold);
    Ads().SetNetwork(&network);
    Ads().Init();
    Request();
    ASSERT_TRUE(network.Holding());
    EXPECT_TRUE(Ads().isClicked);
    Pass(1.0);
    Request();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(network.Loads(), 1) << "a request during a show starts no load";
    Pass(2.2);
    EXPECT_FALSE(Ads().isClicked);
    // Fails because the held show used up the loaded ad and no other was loaded meanwhile; this
    // request starts that load.
    Request();
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(network.Loads(), 2) << "after the watchdog a request loads the next ad";
}

TEST_F(ADManagerTest, SoundIsMutedWhileAnAdPlaysAndTheOutcomeDecidesTheCallbacks) {
    struct Case {
        bool rewarded;
        int granted;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.rewarded);
        TearDown();
        SetUp();
        FakeAdNetwork network;
        network.SetMode(FakeAdNetwork::Mode::Hold);
        Ads().SetNetwork(&network);
        Ads().Init();
        Request(ADType::AD_OffLine);
        EXPECT_TRUE(Muted());
        EXPECT_EQ(Ads().cur_ADType, ADType::AD_OffLine);
        network.Finish(c.rewarded);
        EXPECT_EQ(granted, 0) << "nothing before the main thread takes it";
        engine::MainThread().Drain();
        EXPECT_EQ(granted, c.granted);
        // An ad closed without a reward calls neither callback: the grant does not run, and it
        // does not count as a failure.
        EXPECT_EQ(failed, 0);
        EXPECT_FALSE(Muted());
        EXPECT_EQ(network.Loads(), 2) << "the next ad loads once, after the reward or the close";
        EXPECT_TRUE(Ads().rewardVideoAdLoadSuccess);
        // The pending reward type is cleared by a reward and keeps its value when the ad is closed
        // without one.
        EXPECT_EQ(Ads().m_ADRewardType, c.rewarded ? ADType::none : ADType::AD_OffLine);
    }
}

TEST_F(ADManagerTest, ARewardFromTheNetworkThreadRunsOnTheMainThreadOnly) {
    FakeAdNetwork network;
    network.SetMode(FakeAdNetwork::Mode::Hold);
    Ads().SetNetwork(&network);
    Ads().Init();
    std::thread::id ranOn;
    Ads().ShowAd(ADType::AD_RT, [&] { ranOn = std::this_thread::get_id(); }, [] {});
    std::thread sdk([&] { network.Finish(true); });
    // Joining first means the network thread has finished, so reading `ranOn` is no race. A
    // default `thread::id` stands for no thread, which shows that the callback has not run yet.
    sdk.join();
    EXPECT_EQ(ranOn, std::thread::id());
    engine::MainThread().Drain();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(ADManagerTest, AShowThatThrowsFailsTheRequestOnceAndLeavesTheSoundOn) {
    FakeAdNetwork network;
    Ads().SetNetwork(&network);
    Ads().Init();
    network.ThrowOnNextShow();
    Request();
    // The failure arrives before `ShowAd` returns, without a drain of the queue.
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(Muted());
    EXPECT_FALSE(Ads().isClicked);
    EXPECT_TRUE(Ads().rewardVideoAdLoadSuccess) << "the next ad is loaded";
    Request();
    engine::MainThread().Drain();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(failed, 1);
}

TEST_F(ADManagerTest, ANewNetworkDropsTheRetriesOfTheOldOne) {
    FakeAdNetwork old(false);
    old.SetStartResult(FakeAdNetwork::StartResult::Throw);
    Ads().SetNetwork(&old);
    Ads().Init();
    Pass(1.0);
    ASSERT_EQ(old.Starts(), 1) << "the retry of the start is pending";
    FakeAdNetwork next(false);
    Ads().SetNetwork(&next);
    EXPECT_EQ(next.Starts(), 1) << "started at once after Init";
    // Long enough for the old retry to come due. Whether it went to the old or the new network,
    // one of the two start counts would reach 2.
    Pass(5.0);
    EXPECT_EQ(old.Starts(), 1);
    EXPECT_EQ(next.Starts(), 1);
    EXPECT_TRUE(Ads().rewardVideoAdLoadSuccess);
}

TEST_F(ADManagerTest, WithoutANetworkEveryRequestFails) {
    Ads().Init();
    Pass(3.0);
    Request();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Ads().m_ADRewardType, ADType::none);
}

}  // namespace
