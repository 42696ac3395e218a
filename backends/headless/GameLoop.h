#pragma once
#include <cstdint>

class GameManager;
namespace engine {
class ManualClock;
}

// What a window adds around the game's frames: input before a frame, drawing after
// it, and the application going to the background. The loop calls it on the main
// thread; a run without a host is the headless game.
class FrameHost {
public:
    virtual ~FrameHost() = default;
    // Hands the input that arrived since the last call to the game.
    virtual void PumpInput() = 0;
    // True once the player asked to close the game.
    virtual bool QuitRequested() const = 0;
    // True while the application is in the background (window unfocused or minimised).
    virtual bool InBackground() const = 0;
    // While in the background: blocks until an event arrives or a short while passed,
    // and handles it (redraws on exposure, notes focus and quit).
    virtual void WaitInBackground() = 0;
    // After a game frame: draws it (a host may skip frames in fast mode).
    virtual void Present() = 0;
    // After the last frame, before the game is torn down.
    virtual void EndRun() {}
    // Game frames per drawn frame in real mode (a developer's time speed-up); each takes
    // the real frame time, so the game runs this many times faster.
    virtual int StepsPerFrame() const { return 1; }
};

// The game's frame loop, shared by the headless and the windowed game: the same
// start-up and frame driver in both.
//  - real mode: the system clock, frames capped at the game's target frame rate, the
//    timer ticked by its worker thread;
//  - fast mode: a manual clock advanced by 1/45 s per frame, the timer ticked from that
//    clock, frames as fast as the machine runs them.
// With a host, the application going to the background calls the game's pause handler
// and no frame runs until it comes back; then the game's resume handler runs. In fast
// mode the simulated clock jumps by the wall time spent away.
struct LoopOptions {
    bool fast = false;
    // Seconds to run (simulated in fast mode, real otherwise); below 0: until stopped.
    double seconds = -1.0;
    // Not owned; nullptr runs headless.
    FrameHost* host = nullptr;
    // The game's configuration switches (GameManager::IsOpenExAdv and IsGM), set before it starts.
    bool extraAds = false;
    bool testMode = false;
};

class GameLoop {
public:
    static constexpr double kFastFrameSeconds = 1.0 / 45.0;

    explicit GameLoop(LoopOptions options) : options_(options) {}
    // Starts the game and runs frames until the time is up, a stop is requested or the
    // host asks to quit. Returns the process exit status (0).
    int Run();
    int64_t Frames() const { return frames_; }

    // From now on SIGINT and SIGTERM stop the running loop after its current frame.
    static void InstallStopSignals();

private:
    void RunReal(GameManager& game);
    void RunFast(GameManager& game, engine::ManualClock& clock);
    // Input before a frame; false when the run should end. Handles a stay in the
    // background; returns the wall seconds it lasted in `awaySeconds` (below 0 when none).
    bool BeforeFrame(GameManager& game, double* awaySeconds);

    LoopOptions options_;
    int64_t frames_ = 0;
};
