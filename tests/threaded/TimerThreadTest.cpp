/*
 * Tests the timers and the main thread queue with real threads. A worker does the ticking, while
 * the callbacks of tasks registered with TimerManager run inside TimerUpdata() on the thread that
 * calls it, so a test must keep draining for them to happen. The fixture gives each of its tests a
 * fresh, initialised manager and resets the singletons afterwards. The last test uses a
 * MainThreadQueue of its own and needs no timer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/Singleton.h"
#include "core/TimerManager.h"
#include "engine/base/MainThreadQueue.h"

namespace {

using namespace std::chrono_literals;

// Drains the timer on this thread until `done` holds or a generous deadline passes.
template <class Pred>
bool DrainUntil(Pred done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline and before draining, so one that already holds
    // returns true without running any callback.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        TimerManager::Instance().TimerUpdata();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

class TimerThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        TimerManager::Instance().Init(5);
    }
    void TearDown() override { SingletonRegistry::ResetAll(); }
};

TEST_F(TimerThreadTest, WorkerTicksButCallbacksRunOnlyOnTheMainThread) {
    const auto mainId = std::this_thread::get_id();
    std::atomic<int> offMain{0};
    int runs = 0;
    int overs = 0;
    auto check = [&] {
        if (std::this_thread::get_id() != mainId)
            ++offMain;
    };
    auto& timers = TimerManager::Instance();
    timers.RegistTimeTask(std::make_shared<TimeTask>(0.0, [&] {
        check();
        ++runs;
    }));
    timers.RegistTimeTask(std::make_shared<TimeTask>(
        0.01,
        [&] {
            check();
            ++runs;
        },
        4,
        [&] {
            check();
            ++overs;
        }));
    // The first task runs once and the second four times, which makes 5 runs, and the second
    // task's closing callback comes once.
    ASSERT_TRUE(DrainUntil([&] { return runs == 5 && overs == 1; }));
    EXPECT_EQ(offMain.load(), 0);

    // The ticks themselves come from another thread.
    std::mutex mutex;
    std::set<std::thread::id> tickThreads;
    T_Timer timer(5);
    std::atomic<int> handled{0};
    // This timer stands apart from TimerManager. Its handler receives the due actions directly on
    // the ticking thread, so the thread id stored here is the worker's, and the set needs the
    // mutex.
    timer.SetHandle([&](const TimeTask::Action&) {
        std::lock_guard lock(mutex);
        tickThreads.insert(std::this_thread::get_id());
        ++handled;
    });
    timer.RegistTask(std::make_shared<TimeTask>(
        0.0, [] {}, 3));
    // Draining has no part in this timer's work; DrainUntil serves only as a wait with a deadline.
    ASSERT_TRUE(DrainUntil([&] { return handled.load() == 3; }));
    std::lock_guard lock(mutex);
    EXPECT_EQ(tickThreads.size(), 1u);
    EXPECT_EQ(tickThreads.count(mainId), 0u);
}

TEST_F(TimerThreadTest, CallbacksAndOtherThreadsRegisterAndLogOutConcurrently) {
    auto& timers = TimerManager::Instance();
    constexpr int kChain = 40;
    std::vector<int> chain;
    // Each callback registers its successor from within TimerUpdata(), so registration has to work
    // while callbacks are running. The step is captured by value because the parameter is gone by
    // the time the task runs.
    std::function<void(int)> schedule = [&](int step) {
        timers.RegistTimeTask(std::make_shared<TimeTask>(0.0, [&, step] {
            chain.push_back(step);
            if (step + 1 < kChain)
                schedule(step + 1);
        }));
    };
    // A repeating task that a callback logs out after its tenth run.
    int repeats = 0;
    auto repeating = std::make_shared<TimeTask>(
        0.0, [] {}, -1);
    // Set after construction because the callback needs the task's own handle. Capturing that
    // handle by reference avoids a shared_ptr cycle that would keep the task alive.
    repeating->OnFuncCall = [&] {
        if (++repeats == 10)
            timers.LogoutTimeTask(repeating);
    };
    schedule(0);
    timers.RegistTimeTask(repeating);

    // Meanwhile another thread churns through tasks that it logs out again.
    std::atomic<bool> stop{false};
    std::atomic<int> churned{0};
    std::thread churn([&] {
        while (!stop) {
            auto task = std::make_shared<TimeTask>(
                0.002, [&] { ++churned; }, -1);
            timers.RegistTimeTask(task);
            std::this_thread::sleep_for(1ms);
            timers.LogoutTimeTask(task);
        }
    });
    const bool finished = DrainUntil([&] { return static_cast<int>(chain.size()) == kChain; });
    stop = true;
    // The result is checked only after the join: a failed ASSERT returns from the test, and
    // destroying a thread that is still joinable ends the program.
    churn.join();
    ASSERT_TRUE(finished);
    for (int i = 0; i < kChain; ++i) EXPECT_EQ(chain[static_cast<size_t>(i)], i);
    // The logout lands at the next delete pass: calls handed over before it still run (how
    // many depends on how far the main thread lags behind the ticks), none come after it.
    EXPECT_GE(repeats, 10);
    ASSERT_TRUE(DrainUntil([&] { return !timers.Timer->IsActive(repeating); }));
    // Runs the calls handed over before the task became inactive, so that the count taken next is
    // final.
    timers.TimerUpdata();
    const int afterLogout = repeats;
    std::this_thread::sleep_for(50ms);
    timers.TimerUpdata();
    EXPECT_EQ(repeats, afterLogout);
}

TEST_F(TimerThreadTest, DestroyingTheManagerWhileTickingStopsTheWorker) {
    for (int round = 0; round < 5; ++round) {
        auto& timers = TimerManager::Instance();
        // The first round finds the manager SetUp initialised. Later rounds get a new one, because
        // the reset at the end of the round before destroyed it.
        if (!timers.IsInit)
            timers.Init(1);
        std::atomic<int> runs{0};
        for (int i = 0; i < 8; ++i) {
            timers.RegistTimeTask(std::make_shared<TimeTask>(
                0.0, [&] { ++runs; }, -1));
        }
        ASSERT_TRUE(DrainUntil([&] { return runs.load() > 20; }));
        // Must happen before runs goes out of scope, as the eight endless tasks hold a reference
        // to it.
        SingletonRegistry::ResetAll();  // joins the worker while tasks are due
        EXPECT_FALSE(TimerManager::Exists());
        const int after = runs.load();
        std::this_thread::sleep_for(10ms);
        EXPECT_EQ(runs.load(), after);
    }
}

TEST(MainThreadQueueThreads, PostsFromManyThreadsRunOnTheDrainingThread) {
    engine::MainThreadQueue queue;
    const auto mainId = std::this_thread::get_id();
    constexpr int kThreads = 4, kEach = 500;
    // Plain ints are enough, since the posted calls run in Drain() on this thread and the posters
    // only queue them.
    int ran = 0, offMain = 0;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                queue.Post([&] {
                    ++ran;
                    if (std::this_thread::get_id() != mainId)
                        ++offMain;
                });
            }
        });
    }
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (ran < kThreads * kEach && std::chrono::steady_clock::now() < deadline) queue.Drain();
    for (auto& p : posters) p.join();
    // With the posters joined nothing more can arrive, so this last drain takes whatever is left
    // and the total must be 4 times 500, that is 2000.
    queue.Drain();
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(ran, kThreads * kEach);
    EXPECT_EQ(offMain, 0);
}

}  // namespace
