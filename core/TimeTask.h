#pragma once
#include <functional>
#include <memory>

// A delayed or repeating callback of the timer service. The caller keeps the
// shared pointer it registered when it wants to log the task out later.
class TimeTask {
public:
    using Action = std::function<void()>;

    TimeTask(double delay, Action onFuncCall, int count = 1, Action onOverCall = nullptr)
        : Delay(delay), Count(count), OnFuncCall(std::move(onFuncCall)), OnOverCall(std::move(onOverCall)) {}

    // Next due time in UTC seconds since 1970; set at registration, advanced after each run.
    double DestTime = 0.0;
    // Seconds from registration to the first run, and between runs.
    double Delay;
    // Runs left: 1 = once, n > 1 = n times, 0 or below = until logged out.
    int Count;
    Action OnFuncCall;
    // Runs once after the last run of a counted task.
    Action OnOverCall;
};

using TimeTaskPtr = std::shared_ptr<TimeTask>;
