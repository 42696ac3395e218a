#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "core/TimeTask.h"
#include "core/TimerTickSource.h"
#include "engine/base/DateTime.h"

// How the timer is ticked: by its own worker thread, or by the caller.
enum class TimerTickMode { Thread, Manual };

// The timer engine: three task lists guarded by one lock, ticked every `delay` ms.
// Each tick runs a check pass (due tasks hand their callbacks to the handle), a delete
// pass and an add pass, all under the lock, so registration and logout from any thread
// take effect at the next tick.
class T_Timer {
public:
    using Handle = std::function<void(const TimeTask::Action&)>;

    // Starts ticking at once.
    explicit T_Timer(int delay, TimerTickMode mode = TimerTickMode::Thread);
    ~T_Timer();
    T_Timer(const T_Timer&) = delete;
    T_Timer& operator=(const T_Timer&) = delete;

    // Receives every callback that falls due (called under the timer lock).
    void SetHandle(Handle handle);
    engine::DateTime GetLoaclTime() const;

    void RegistTask(const TimeTaskPtr& task);
    void LogoutTask(const TimeTaskPtr& task);
    // Drops every task; nothing of theirs runs afterwards.
    void TimerReset();
    void TimerStop();
    void TimerRestart();
    // Stops the tick source for good.
    void TimerDestroy();

    // One tick: the check, delete and add passes.
    void TimeUpdate();

    // The manual tick source; nullptr when a worker thread ticks.
    ManualTickSource* ManualTicks() const { return manual_; }

    // For tests and diagnostics.
    double CurTime() const;
    size_t ActiveCount() const;
    size_t PendingAddCount() const;
    size_t PendingDeleteCount() const;
    bool IsActive(const TimeTaskPtr& task) const;

private:
    mutable std::mutex LockTime;
    Handle TaskHandle;
    double CurTime_ = 0.0;
    std::vector<TimeTaskPtr> CurTaskList;
    std::vector<TimeTaskPtr> AddTaskList;
    std::vector<TimeTaskPtr> DelTaskList;
    std::unique_ptr<TimerTickSource> SysTimer;
    ManualTickSource* manual_ = nullptr;
};

// Seconds since 1970-01-01 00:00:00 UTC as the game's clock reads them.
double UtcSecondsNow();
