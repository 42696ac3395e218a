#include "backends/headless/GameLoop.h"

#include <algorithm>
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

using Steady = std::chrono::steady_clock;

volatile std::sig_atomic_t g_stop = 0;

void OnStopSignal(int) {
    g_stop = 1;
}

double SecondsSince(Steady::time_point start) {
    return std::chrono::duration<double>(Steady::now() - start).count();
}

// One frame of the game, in the order every backend runs it.
void RunFrame(GameManager& game) {
    engine::MainThread().Drain();
    game.Update();
    engine::ActiveScene().Tick(engine::Time().DeltaTime());
    game.EndOfFrame(engine::Time().DeltaTime());
}

void PumpManualTicks(const engine::ManualClock& clock) {
    if (auto* ticks = TimerManager::Instance().ManualTicks())
        ticks->Pump(clock.UtcSeconds());
}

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

void GameLoop::InstallStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

int GameLoop::Run() {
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
        game.IsOpenExAdv = options_.extraAds;
        game.IsGM = options_.testMode;
        ComposeGame(game);
        game.Start();
        if (options_.fast) {
            RunFast(game, clock);
        } else {
            RunReal(game);
        }
        if (options_.host)
            options_.host->EndRun();
    }
    engine::Log::Info(std::string(options_.host ? "windowed" : "headless") + " run ended after " +
                      std::to_string(frames_) + " frames");
    return 0;
}

bool GameLoop::BeforeFrame(GameManager& game, double* awaySeconds) {
    *awaySeconds = -1.0;
    if (g_stop)
        return false;
    FrameHost* host = options_.host;
    if (!host)
        return true;
    host->PumpInput();
    if (host->QuitRequested())
        return false;
    if (!host->InBackground())
        return true;
    game.OnApplicationPause(true);
    const auto start = Steady::now();
    while (host->InBackground() && !host->QuitRequested() && !g_stop) host->WaitInBackground();
    *awaySeconds = SecondsSince(start);
    if (host->QuitRequested() || g_stop)
        return false;  // closed while away: the game ends paused, as one killed in the background
    engine::Log::Info("back from the background after " + std::to_string(*awaySeconds) + " s");
    return true;
}

void GameLoop::RunFast(GameManager& game, engine::ManualClock& clock) {
    // Enough whole frames to cover the time asked for.
    const int64_t total = options_.seconds < 0
                              ? -1
                              : static_cast<int64_t>(std::ceil(options_.seconds / kFastFrameSeconds - 1e-6));
    while (total < 0 || frames_ < total) {
        double away = -1.0;
        if (!BeforeFrame(game, &away))
            break;
        if (away >= 0.0) {
            // Time away passes on the wall clock only, as it would with the game closed.
            clock.Jump(away);
            PumpManualTicks(clock);
            game.OnApplicationPause(false);
        }
        clock.Advance(kFastFrameSeconds);
        PumpManualTicks(clock);
        RunFrame(game);
        ++frames_;
        if (options_.host)
            options_.host->Present();
    }
}

void GameLoop::RunReal(GameManager& game) {
    engine::Clock& clock = engine::Time();
    const auto start = Steady::now();
    auto next = start;
    clock.BeginFrame();
    for (;;) {
        if (options_.seconds >= 0 && SecondsSince(start) >= options_.seconds)
            break;
        double away = -1.0;
        if (!BeforeFrame(game, &away))
            break;
        if (away >= 0.0) {
            // The stay away is paid by the resume handler, not as one long frame.
            clock.BeginFrame();
            next = Steady::now();
            game.OnApplicationPause(false);
        }
        clock.BeginFrame();
        const int steps = options_.host ? std::max(1, options_.host->StepsPerFrame()) : 1;
        for (int i = 0; i < steps; ++i) {
            RunFrame(game);
            ++frames_;
        }
        if (options_.host)
            options_.host->Present();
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
