/*
 * Measures what a timer tick and the frame-side drain cost by driving both by hand. Ticks are
 * manual, and where a clock is installed it is a local one that is never advanced, so due times
 * don't depend on how long the loop runs. The manager cases share process-wide singletons, so they
 * reset the registry before and after.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/base/Singleton.h"
#include "core/TimerManager.h"
#include "engine/base/Clock.h"

namespace {

// One tick with `range(0)` repeating tasks, none of them due.
void BM_TickNothingDue(benchmark::State& state) {
    engine::ManualClock clock;
    engine::SetTime(&clock);
    T_Timer timer(20, TimerTickMode::Manual);
    int queued = 0;
    timer.SetHandle([&](const TimeTask::Action&) { ++queued; });
    for (int i = 0; i < state.range(0); ++i)
        timer.RegistTask(std::make_shared<TimeTask>(
            3600.0, [] {}, -1));
    // One update runs untimed, so work done only on the first pass stays out of the measurement.
    timer.TimeUpdate();
    for (auto _ : state) timer.TimeUpdate();
    benchmark::DoNotOptimize(queued);
    // The global clock pointer refers to a local, so it must be cleared before this function
    // returns.
    engine::SetTime(nullptr);
}
BENCHMARK(BM_TickNothingDue)->Arg(8)->Arg(64);

// One tick in which every task falls due, and the frame's drain that runs the callbacks.
void BM_TickAllDueAndDrain(benchmark::State& state) {
    SingletonRegistry::ResetAll();
    engine::ManualClock clock;
    engine::SetTime(&clock);
    TimerManager& timers = TimerManager::Instance();
    timers.SetTickMode(TimerTickMode::Manual);
    timers.Init(20);
    int ran = 0;
    for (int i = 0; i < state.range(0); ++i) {
        // With a delay of 0.0, tasks fall due although the clock stands still.
        timers.RegistTimeTask(std::make_shared<TimeTask>(
            0.0, [&] { ++ran; }, -1));
    }
    ManualTickSource* ticks = timers.ManualTicks();
    ticks->Tick();
    for (auto _ : state) {
        // Each tick is followed by a drain, so queued callbacks don't pile up across iterations.
        ticks->Tick();
        timers.TimerUpdata();
    }
    benchmark::DoNotOptimize(ran);
    // Reset while `ran` and `clock` still exist, because the registered callbacks capture `ran` by
    // reference.
    SingletonRegistry::ResetAll();
    engine::SetTime(nullptr);
}
BENCHMARK(BM_TickAllDueAndDrain)->Arg(8)->Arg(64);

// The frame-side drain with nothing queued.
void BM_DrainEmptyQueue(benchmark::State& state) {
    SingletonRegistry::ResetAll();
    TimerManager& timers = TimerManager::Instance();
    timers.SetTickMode(TimerTickMode::Manual);
    timers.Init(20);
    // No task is registered, so each call finds nothing to run.
    for (auto _ : state) timers.TimerUpdata();
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_DrainEmptyQueue);

}  // namespace
