#pragma once
#include "engine/base/DateTime.h"

namespace engine {

// Every read of "now" in the game goes through the current clock.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since 1970-01-01 00:00:00 UTC, with fraction.
    virtual double UtcSeconds() const = 0;
    // The local civil date and time.
    virtual DateTime LocalNow() const = 0;
    // Seconds the last frame took (what the per-frame steps accrue by).
    virtual float DeltaTime() const = 0;
    // Seconds since the game started.
    virtual double RunTime() const = 0;
    // Called by the frame driver at the start of every frame.
    virtual void BeginFrame() = 0;
};

// The machine's clock; the frame time is measured between BeginFrame calls.
class SystemClock final : public Clock {
public:
    SystemClock();
    double UtcSeconds() const override;
    DateTime LocalNow() const override;
    float DeltaTime() const override { return delta_; }
    double RunTime() const override;
    void BeginFrame() override;

private:
    double start_;
    double lastFrame_;
    float delta_ = 0.0f;
};

// A clock that moves only when told to: tests and the simulator advance it per frame.
class ManualClock final : public Clock {
public:
    // Starts at the given UTC second with local time = UTC + utcOffsetSeconds.
    explicit ManualClock(double utcStart = 1767225600.0 /* 2026-01-01 00:00 UTC */, double utcOffsetSeconds = 0.0);
    double UtcSeconds() const override { return utc_; }
    DateTime LocalNow() const override { return DateTime::FromSeconds(utc_ + offset_); }
    float DeltaTime() const override { return delta_; }
    double RunTime() const override { return run_; }
    void BeginFrame() override {}

    // Moves every reading forward by `seconds`; the next frame takes that long.
    void Advance(double seconds);
    // Moves the wall clock only (time spent with the game closed); frame and run time stay.
    void Jump(double seconds) { utc_ += seconds; }
    void SetDeltaTime(float seconds) { delta_ = seconds; }

private:
    double utc_;
    double offset_;
    double run_ = 0.0;
    float delta_ = 0.0f;
};

// The clock the game reads; a SystemClock unless one was installed.
Clock& Time();
// Installs `clock` (not owned) as the game's clock; nullptr restores the system clock.
void SetTime(Clock* clock);

}  // namespace engine
