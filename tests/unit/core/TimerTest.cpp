/*
 * Tests the timer with a clock and ticks that move only when a test says so, which makes every due
 * time exact. A registered task waits in an add list, becomes active in one tick and is examined
 * from the next tick on. A due task does not run inside the tick: its callback is queued in
 * CallBackList and runs when TimerUpdata drains the queue. Tests therefore call Tick alone to look
 * between these stages, or TickAndDrain to go through whole frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "core/TimerManager.h"
#include "engine/base/Clock.h"

namespace {

constexpr double kStart = 1767225600.0;  // 2026-01-01 00:00:00 UTC

// Needs no scene or bundles, so it sets up just the singletons and the clock. The tick mode has to
// be chosen before Init, and the singletons are dropped before the clock is taken away.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::SetTime(&clock);
        Timers().SetTickMode(TimerTickMode::Manual);
        Timers().Init(20);
    }
    void TearDown() override {
        SingletonRegistry::ResetAll();
        engine::SetTime(nullptr);
    }

    static TimerManager& Timers() { return TimerManager::Instance(); }
    // One tick at the current clock time, with no drain, so callbacks that fall due stay queued.
    void Tick() { Timers().ManualTicks()->Tick(); }
    // Advances the clock by one 20 ms tick interval, ticks and runs the frame's drain.
    void TickAndDrain(double seconds = 0.02) {
        clock.Advance(seconds);
        Tick();
        Timers().TimerUpdata();
    }
    double Now() const { return clock.UtcSeconds() - kStart; }
    // Builds a task that records its name on each run and name + ":over" at its end. With withOver
    // false the task has no over-callback at all.
    TimeTaskPtr Task(double delay, int count, const std::string& name, bool withOver = true) {
        auto run = [this, name] { events.push_back(name); };
        auto over = [this, name] { events.push_back(name + ":over"); };
        return std::make_shared<TimeTask>(delay, run, count, withOver ? TimeTask::Action(over) : nullptr);
    }

    engine::ManualClock clock{kStart};
    std::vector<std::string> events;
};

TEST_F(TimerTest, CountedTasksRunExactlyCountTimesThenTheOverCallback) {
    for (int count : {1, 2, 3}) {
        events.clear();
        auto task = Task(0.5, count, "run");
        Timers().RegistTimeTask(task);
        // 200 ticks of 0.02 s make 4 s, well past the last run of the longest case, 3 x 0.5 = 1.5
        // s, so a surplus run would show.
        for (int i = 0; i < 200; ++i) TickAndDrain();
        std::vector<std::string> expected(static_cast<size_t>(count), "run");
        expected.push_back("run:over");
        EXPECT_EQ(events, expected) << "count " << count;
        EXPECT_FALSE(Timers().Timer->IsActive(task)) << "count " << count;
    }
}

TEST_F(TimerTest, RepeatingTasksRunOnScheduleWithoutOverCallback) {
    // A count of 0 and a count of -1 both mean repeating without end.
    for (int count : {0, -1}) {
        events.clear();
        std::vector<double> runTimes;
        const double start = Now();
        auto task = std::make_shared<TimeTask>(
            0.5, [&] { runTimes.push_back(Now() - start); }, count, [&] { events.push_back("over"); });
        Timers().RegistTimeTask(task);
        for (int i = 0; i < 105; ++i) TickAndDrain();  // 2.1 s
        // In 2.1 s the due times 0.5, 1.0, 1.5 and 2.0 have passed and 2.5 has not, hence four
        // runs.
        ASSERT_EQ(runTimes.size(), 4u) << "count " << count;
        for (size_t k = 0; k < runTimes.size(); ++k) {
            // Due at (k+1) * 0.5 s; seen by the first tick at or after that.
            EXPECT_GE(runTimes[k], 0.5 * static_cast<double>(k + 1) - 1e-6);
            EXPECT_LT(runTimes[k], 0.5 * static_cast<double>(k + 1) + 0.02 + 1e-6);
        }
        // The callbacks hold references to runTimes, which ends with this loop pass, so the task
        // has to be out of the timer before then.
        Timers().LogoutTimeTask(task);
        for (int i = 0; i < 100; ++i) TickAndDrain();
        EXPECT_EQ(runTimes.size(), 4u);
        EXPECT_TRUE(events.empty()) << "a repeating task never runs its over-callback";
    }
}

TEST_F(TimerTest, RegisteredTaskIsActiveNextTickAndExaminedTheTickAfter) {
    auto task = Task(0.0, 1, "now", false);
    clock.Advance(0.25);
    Timers().RegistTimeTask(task);
    // Registering refreshes the timer's current time from the clock first. Without that the due
    // time would be counted from the last tick, 0.25 s too early.
    EXPECT_DOUBLE_EQ(Timers().Timer->CurTime(), clock.UtcSeconds());
    EXPECT_DOUBLE_EQ(task->DestTime, clock.UtcSeconds());
    Tick();  // add pass
    EXPECT_TRUE(Timers().Timer->IsActive(task));
    Timers().TimerUpdata();
    EXPECT_TRUE(events.empty());
    // The clock has not moved since registration, so a task counts as due when its time equals the
    // current time, not only once it is past.
    Tick();  // check pass: due
    EXPECT_TRUE(events.empty()) << "callbacks wait for the frame's drain";
    Timers().TimerUpdata();
    EXPECT_EQ(events, std::vector<std::string>{"now"});
}

TEST_F(TimerTest, AfterAStallARepeatingTaskCatchesUpOncePerTick) {
    std::vector<double> runTimes;
    auto task = std::make_shared<TimeTask>(
        0.5, [&] { runTimes.push_back(Now()); }, -1);
    Timers().RegistTimeTask(task);
    Tick();  // active from here; due at 0.5, 1.0, ...
    while (Now() < 1.01) TickAndDrain();
    ASSERT_EQ(runTimes.size(), 2u);

    Timers().StopTimer();
    // Moves from about 1.02 s to 3.02 s while the timer is halted. The due times 1.5, 2.0, 2.5 and
    // 3.0 are missed, and each of the first four ticks after the restart makes up one of them,
    // which gives 1, 1, 1, 1, 0, 0.
    clock.Advance(2.0);
    Tick();  // halted: no tick
    Timers().ReStartTimer();
    const size_t before = runTimes.size();
    std::vector<size_t> perTick;
    for (int i = 0; i < 6; ++i) {
        const size_t n = runTimes.size();
        TickAndDrain();
        perTick.push_back(runTimes.size() - n);
    }
    EXPECT_EQ(before, 2u);
    EXPECT_EQ(perTick, (std::vector<size_t>{1, 1, 1, 1, 0, 0}));
    // Back on schedule: the next run is due at 3.5 s, not half a second after the catch-up.
    while (runTimes.size() < 7) TickAndDrain();
    // Due times advance by 0.5 from the previous due time, not from the actual run. The 0.021
    // allows for one tick interval of lateness.
    EXPECT_NEAR(runTimes.back(), 3.5, 0.021);
}

TEST_F(TimerTest, LogoutTakesEffectAfterTheNextCheckPass) {
    auto task = Task(0.1, -1, "run", false);
    Timers().RegistTimeTask(task);
    Tick();
    clock.Advance(0.1);
    // Due in the very next tick: it still runs once, then never again.
    Timers().LogoutTimeTask(task);
    Tick();
    Timers().TimerUpdata();
    EXPECT_EQ(events, std::vector<std::string>{"run"});
    EXPECT_FALSE(Timers().Timer->IsActive(task));
    // One second, ten periods of the task, without a further run.
    for (int i = 0; i < 50; ++i) TickAndDrain();
    EXPECT_EQ(events.size(), 1u);
}

// Between registration and the first tick the task is just in the add list, so the logout has to
// cancel it there; there is no active entry to delete yet.
TEST_F(TimerTest, LogoutBeforeTheTaskBecameActiveDropsIt) {
    auto task = Task(0.0, 1, "run");
    Timers().RegistTimeTask(task);
    Timers().LogoutTimeTask(task);
    for (int i = 0; i < 10; ++i) TickAndDrain();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Timers().Timer->ActiveCount(), 0u);

    // Logged out and registered again in the same window: the new registration holds.
    Timers().RegistTimeTask(task);
    Timers().LogoutTimeTask(task);
    // The last request wins. The logout in between must not leave a deletion behind that would
    // remove the task once it is active.
    Timers().RegistTimeTask(task);
    for (int i = 0; i < 10; ++i) TickAndDrain();
    EXPECT_EQ(events, (std::vector<std::string>{"run", "run:over"}));

    // Logging out a task that was never registered does nothing.
    Timers().LogoutTimeTask(Task(1.0, 1, "stranger"));
    TickAndDrain();
    // A request for an unknown task must not stay in the delete list, where it could hit a later
    // registration of that task.
    EXPECT_EQ(Timers().Timer->PendingDeleteCount(), 0u);
}

TEST_F(TimerTest, ResetDropsEveryTaskAndEveryWaitingCallback) {
    auto active = Task(0.04, 1, "active");
    auto loggedOut = Task(5.0, 1, "loggedOut");
    auto fired = Task(0.0, 1, "fired");
    Timers().RegistTimeTask(active);
    Timers().RegistTimeTask(loggedOut);
    Timers().RegistTimeTask(fired);
    Tick();
    clock.Advance(0.02);
    Tick();  // "fired" is now queued with its over-callback
    Timers().LogoutTimeTask(loggedOut);
    auto pending = Task(0.0, 1, "pending");
    Timers().RegistTimeTask(pending);
    // All three tasks became active in the first tick. At 0.02 s "fired" ran out its single count
    // and left, while "active", due at 0.04 s, and "loggedOut" remain, the latter with its
    // deletion still waiting.
    ASSERT_EQ(Timers().Timer->ActiveCount(), 2u);
    ASSERT_EQ(Timers().Timer->PendingAddCount(), 1u);
    ASSERT_EQ(Timers().Timer->PendingDeleteCount(), 1u);

    Timers().ResetTimer();
    EXPECT_EQ(Timers().Timer->ActiveCount(), 0u);
    EXPECT_EQ(Timers().Timer->PendingAddCount(), 0u);
    EXPECT_EQ(Timers().Timer->PendingDeleteCount(), 0u);
    // 0.4 s passes the due times of "active" and "pending", so a task that outlived the reset
    // would show up in events.
    for (int i = 0; i < 20; ++i) TickAndDrain();
    EXPECT_TRUE(events.empty());
}

TEST_F(TimerTest, CallbacksMayRegisterAndQueueMoreWork) {
    auto second = Task(0.0, 1, "second", false);
    auto first = std::make_shared<TimeTask>(0.0, [&] {
        events.push_back("first");
        Timers().RegistTimeTask(second);
        Timers().CallBackList.Post([&] { events.push_back("queued while draining"); });
    });
    Timers().RegistTimeTask(first);
    // The first tick makes the task active, the second finds it due. The callback posted from
    // inside it runs in that same drain, which is why both entries are there after two rounds.
    for (int i = 0; i < 2; ++i) TickAndDrain();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "queued while draining"}));
    // "second" was registered during the drain, so it too needs one tick to become active and
    // another to be examined.
    for (int i = 0; i < 2; ++i) TickAndDrain();
    EXPECT_EQ(events.back(), "second");
}

TEST_F(TimerTest, NothingRunsBeforeInit) {
    // Undoes the Init of SetUp, so Instance() gives a manager that has not been started. In that
    // state TimerUpdata leaves the queue alone, and there is no tick source yet.
    SingletonRegistry::ResetAll();
    int ran = 0;
    Timers().CallBackList.Post([&] { ++ran; });
    Timers().TimerUpdata();
    EXPECT_EQ(ran, 0);
    Timers().RegistTimeTask(Task(0.0, 1, "early"));  // dropped with a warning, no crash
    EXPECT_EQ(Timers().ManualTicks(), nullptr);
}

TEST_F(TimerTest, PumpTicksPerIntervalAndSkipsAfterAJump) {
    ManualTickSource* ticks = Timers().ManualTicks();
    const int before = ticks->TicksRun();
    ticks->Pump(clock.UtcSeconds());  // first pump only sets the schedule
    EXPECT_EQ(ticks->TicksRun(), before);
    // Intervals end at 0.02, 0.04, 0.06 and 0.08 s, which makes four ticks. Stopping just short of
    // 0.1 s keeps rounding from deciding whether a fifth one counts.
    clock.Advance(0.0999);
    ticks->Pump(clock.UtcSeconds());
    EXPECT_EQ(ticks->TicksRun(), before + 4);
    clock.Jump(3600.0);
    ticks->Pump(clock.UtcSeconds());
    // One tick for the whole hour, instead of the 180000 that fit into it. The schedule then
    // starts afresh from the new time, so 0.02 s later exactly one more is due.
    EXPECT_EQ(ticks->TicksRun(), before + 5);
    clock.Advance(0.02);
    ticks->Pump(clock.UtcSeconds());
    EXPECT_EQ(ticks->TicksRun(), before + 6);
}

TEST_F(TimerTest, WallClockHelpers) {
    // kStart is midnight, so the second argument sets the local time of day.
    engine::ManualClock local(kStart, 9 * 3600.0 + 4 * 60 + 59.5);  // local 09:04:59.5
    engine::SetTime(&local);
    EXPECT_FALSE(Timers().GetTimingBack("09:05:00"));
    local.Advance(0.5);
    EXPECT_TRUE(Timers().GetTimingBack("09:05:00"));
    local.Advance(0.999);
    // A time matches for the whole second it names: from 09:05:00.0 up to, but not including,
    // 09:05:01.0.
    EXPECT_TRUE(Timers().GetTimingBack("09:05:00"));
    local.Advance(0.001);
    EXPECT_FALSE(Timers().GetTimingBack("09:05:00"));
    // It is now 09:05:01, but the hour has to be written with two digits to match.
    EXPECT_FALSE(Timers().GetTimingBack("9:05:01"));

    const engine::DateTime now = Timers().GetLocalTime();
    // Both helpers return now minus the given time, so a past time gives a positive number and a
    // future one a negative number.
    EXPECT_DOUBLE_EQ(Timers().GetOffTime(now.AddSeconds(-90.25)), 90.25);
    EXPECT_DOUBLE_EQ(Timers().GetDelayTime(now.AddSeconds(30.5)), -30.5);
    EXPECT_EQ(now.ToText(), "2026/01/01 09:05:01");
    // The local clock dies at the end of this test, while TearDown still resets the singletons
    // with the global clock set, so the fixture's clock has to be put back first.
    engine::SetTime(&clock);
}

}  // namespace
