/*
 * Drives a tick callback either from a worker thread that waits on a condition variable between
 * ticks, or from calls made by the owner. The worker's stop flag and thread handle share one
 * mutex, which is released while the callback runs. Both kinds raise an interval below 1 ms to 1
 * ms.
 */
#include "core/TimerTickSource.h"

#include <chrono>

ThreadTickSource::ThreadTickSource(int intervalMs, std::function<void()> tick)
    : intervalMs_(intervalMs > 0 ? intervalMs : 1), tick_(std::move(tick)) {}

ThreadTickSource::~ThreadTickSource() {
    Stop();
}

void ThreadTickSource::Start() {
    std::lock_guard lock(mutex_);
    if (thread_.joinable())
        return;
    stopping_ = false;
    thread_ = std::thread([this] { Run(); });
}

void ThreadTickSource::Stop() {
    std::thread worker;
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable())
            return;
        stopping_ = true;
        // Moved out so that the join happens without the mutex, which Run must take again to see
        // the flag. The join waits for a running tick, so the tick itself must not call Stop.
        worker = std::move(thread_);
    }
    wake_.notify_all();
    worker.join();
}

bool ThreadTickSource::Running() const {
    std::lock_guard lock(mutex_);
    return thread_.joinable();
}

void ThreadTickSource::Run() {
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::milliseconds(intervalMs_);
    auto next = Clock::now() + interval;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (wake_.wait_until(lock, next, [this] { return stopping_; }))
            break;
        lock.unlock();
        tick_();
        lock.lock();
        next += interval;
        const auto now = Clock::now();
        // With an interval of 10, a tick due at 100 that ends at 125 would be followed by 110,
        // already past, so the next is 135.
        if (next <= now)
            next = now + interval;
    }
}

ManualTickSource::ManualTickSource(int intervalMs, std::function<void()> tick)
    : interval_((intervalMs > 0 ? intervalMs : 1) / 1000.0), tick_(std::move(tick)) {}

void ManualTickSource::Start() {
    running_ = true;
    primed_ = false;
}

void ManualTickSource::Tick() {
    if (!running_)
        return;
    ++ticksRun_;
    tick_();
}

void ManualTickSource::Pump(double utcNow) {
    if (!running_)
        return;
    // The first Pump after Start only sets the schedule, so the first tick comes one interval
    // later.
    if (!primed_) {
        primed_ = true;
        next_ = utcNow + interval_;
        return;
    }
    constexpr int kMaxBehind = 5;
    // With an interval of 1 and next_ at 10, a call at 13 runs four ticks (10 to 13). At 15 the
    // gap reaches 5, so next_ becomes 15 and one tick runs.
    if (utcNow - next_ >= kMaxBehind * interval_)
        next_ = utcNow;
    // running_ is tested again each time because a tick may stop the source.
    while (running_ && next_ <= utcNow) {
        Tick();
        next_ += interval_;
    }
}
