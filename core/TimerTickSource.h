#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// What drives the timer's ticks. Ticks never overlap, and no tick runs after Stop returns.
class TimerTickSource {
public:
    virtual ~TimerTickSource() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
};

// A worker thread that ticks every interval. A tick that falls due while the previous
// one still runs (or while the thread was held up) is skipped, and the schedule goes on
// from the moment the late tick ran.
class ThreadTickSource final : public TimerTickSource {
public:
    ThreadTickSource(int intervalMs, std::function<void()> tick);
    ~ThreadTickSource() override;
    void Start() override;
    void Stop() override;
    bool Running() const override;

private:
    void Run();

    const int intervalMs_;
    const std::function<void()> tick_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

// Ticks only when told: tests call Tick, the simulator calls Pump with its simulated
// clock once per frame.
class ManualTickSource final : public TimerTickSource {
public:
    ManualTickSource(int intervalMs, std::function<void()> tick);
    void Start() override;
    void Stop() override { running_ = false; }
    bool Running() const override { return running_; }

    // One tick now (nothing while stopped).
    void Tick();
    // Runs the ticks that fell due up to `utcNow`, one per interval. When more than a
    // few intervals were missed (a stall or a jump of the clock) the missed ticks are
    // skipped: one tick runs and the schedule restarts from `utcNow`.
    void Pump(double utcNow);
    int TicksRun() const { return ticksRun_; }

private:
    const double interval_;
    const std::function<void()> tick_;
    bool running_ = false;
    bool primed_ = false;
    double next_ = 0.0;
    int ticksRun_ = 0;
};
