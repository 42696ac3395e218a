#include "backends/headless/HeadlessLoop.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <thread>

#include "core/GameManager.h"
#include "compose/Game.h"
#include "engine/base/Singleton.h"
#include "core/TimerManager.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Scene.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnStopSignal(int) {
    g_stop = 1;
}

// One frame of the game, in the order every backend runs it.
void RunFrame(GameManager& game) {
    engine::MainThread().Drain();
    game.Update();
    engine::ActiveScene().Tick(engine::Time().DeltaTime());
    game.EndOfFrame(engine::Time().DeltaTime());
}

}  // namespace

void HeadlessLoop::InstallStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

namespace {

// Ends a run, also when start-up throws: the managers go while the process's static
// objects they use still exist (this also stops the timer's worker thread), then the
// simulated clock is uninstalled. Nothing is saved here: saves follow the game's triggers.
class RunScope {
public:
    explicit RunScope(engine::ManualClock* clock) {
        if (clock)
            engine::SetTime(clock);
    }
    ~RunScope() {
        SingletonRegistry::ResetAll();
        engine::SetTime(nullptr);
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
};

}  // namespace

int HeadlessLoop::Run() {
    g_stop = 0;
    GameManager::Platform platform;
    platform.timerTicks = options_.fast ? TimerTickMode::Manual : TimerTickMode::Thread;
    // Simulated time starts at the real now, so that save times stay meaningful.
    engine::SystemClock system;
    const double utc = system.UtcSeconds();
    engine::ManualClock clock(utc, system.LocalNow().Seconds() - utc);
    {
        RunScope scope(options_.fast ? &clock : nullptr);
        GameManager game(platform);
        ComposeGame(game);
        game.Start();
        if (options_.fast) {
            RunFast(game, clock);
        } else {
            RunReal(game);
        }
    }
    engine::Log::Info("headless run ended after " + std::to_string(frames_) + " frames");
    return 0;
}

void HeadlessLoop::RunFast(GameManager& game, engine::ManualClock& clock) {
    // Enough whole frames to cover the time asked for.
    const int64_t total = options_.seconds < 0
                              ? -1
                              : static_cast<int64_t>(std::ceil(options_.seconds / kFastFrameSeconds - 1e-6));
    while (!g_stop && (total < 0 || frames_ < total)) {
        clock.Advance(kFastFrameSeconds);
        if (auto* ticks = TimerManager::Instance().ManualTicks())
            ticks->Pump(clock.UtcSeconds());
        RunFrame(game);
        ++frames_;
    }
}

void HeadlessLoop::RunReal(GameManager& game) {
    using Steady = std::chrono::steady_clock;
    engine::Clock& clock = engine::Time();
    const auto start = Steady::now();
    auto next = start;
    clock.BeginFrame();
    while (!g_stop) {
        if (options_.seconds >= 0 &&
            std::chrono::duration<double>(Steady::now() - start).count() >= options_.seconds) {
            break;
        }
        clock.BeginFrame();
        RunFrame(game);
        ++frames_;
        const int fps = engine::Application::TargetFrameRate();
        if (fps > 0) {
            next += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1.0 / fps));
            const auto now = Steady::now();
            if (next < now)
                next = now;
            std::this_thread::sleep_until(next);
        }
    }
}
