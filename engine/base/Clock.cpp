/*
 * Supplies wall-clock time, run time and frame deltas from the system or from a clock moved by
 * hand. Time() returns the installed clock, or a shared SystemClock when there is none.
 * SystemClock measures run time and deltas on the steady clock, so a change of the system's date
 * does not disturb them.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock* g_installed = nullptr;

}  // namespace

SystemClock::SystemClock() : start_(SteadySeconds()), lastFrame_(start_) {}

double SystemClock::UtcSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::LocalNow() const {
    const double utc = UtcSeconds();
    const std::time_t whole = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&whole, &local);
    const double fraction = utc - static_cast<double>(whole);
    // tm counts years from 1900 and months from 0; a fraction of 0.75 gives 750 milliseconds.
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec, static_cast<int>(fraction * 1000.0));
}

double SystemClock::RunTime() const { return SteadySeconds() - start_; }

void SystemClock::BeginFrame() {
    const double now = SteadySeconds();
    delta_ = static_cast<float>(now - lastFrame_);
    lastFrame_ = now;
}

ManualClock::ManualClock(double utcStart, double utcOffsetSeconds) : utc_(utcStart), offset_(utcOffsetSeconds) {}

// One call acts as one frame: the whole step becomes the delta, and both times move by it.
void ManualClock::Advance(double seconds) {
    utc_ += seconds;
    run_ += seconds;
    delta_ = static_cast<float>(seconds);
}

Clock& Time() {
    static SystemClock systemClock;
    return g_installed ? *g_installed : systemClock;
}

// Only the pointer is kept, so the clock must outlive its use here; null brings the system clock
// back.
void SetTime(Clock* clock) { g_installed = clock; }

}  // namespace engine
