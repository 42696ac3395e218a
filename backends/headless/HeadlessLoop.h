#pragma once
#include <cstdint>

class GameManager;
namespace engine {
class ManualClock;
}

// The game with no window: the same start-up and frame driver as the windowed game.
//  - real mode: the system clock, frames capped at the game's target frame rate, the
//    timer ticked by its worker thread;
//  - fast mode: a manual clock advanced by 1/45 s per frame, the timer ticked from that
//    clock, frames as fast as the machine runs them.
struct HeadlessOptions {
    bool fast = false;
    // Seconds to run (simulated in fast mode, real otherwise); below 0: until stopped.
    double seconds = -1.0;
};

class HeadlessLoop {
public:
    static constexpr double kFastFrameSeconds = 1.0 / 45.0;

    explicit HeadlessLoop(HeadlessOptions options) : options_(options) {}
    // Starts the game and runs frames until the time is up or a stop is requested.
    // Returns the process exit status (0).
    int Run();
    int64_t Frames() const { return frames_; }

    // From now on SIGINT and SIGTERM stop the running loop after its current frame.
    static void InstallStopSignals();

private:
    void RunReal(GameManager& game);
    void RunFast(GameManager& game, engine::ManualClock& clock);

    HeadlessOptions options_;
    int64_t frames_ = 0;
};
