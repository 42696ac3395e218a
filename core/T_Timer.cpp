/*
 * Runs timed tasks from a tick source. Registration and logout fill waiting lists, and the tick
 * works through them under the same lock: it checks the active tasks, then removes, then adds. Due
 * callbacks go to the handle while that lock is held, and the lock is not recursive, so the handle
 * must pass them on rather than call back into the timer.
 */
#include "core/T_Timer.h"

#include <algorithm>

#include "engine/base/Clock.h"

double UtcSecondsNow() {
    return engine::Time().UtcSeconds();
}

T_Timer::T_Timer(int delay, TimerTickMode mode) {
    auto tick = [this] { TimeUpdate(); };
    if (mode == TimerTickMode::Manual) {
        auto source = std::make_unique<ManualTickSource>(delay, tick);
        manual_ = source.get();
        SysTimer = std::move(source);
    } else {
        SysTimer = std::make_unique<ThreadTickSource>(delay, tick);
    }
    // Started last: a worker thread may tick from here on, even before SetHandle, which is why
    // TimeUpdate tests TaskHandle.
    SysTimer->Start();
}

T_Timer::~T_Timer() {
    TimerDestroy();
}

void T_Timer::SetHandle(Handle handle) {
    std::lock_guard lock(LockTime);
    TaskHandle = std::move(handle);
}

engine::DateTime T_Timer::GetLoaclTime() const {
    return engine::Time().LocalNow();
}

void T_Timer::RegistTask(const TimeTaskPtr& task) {
    if (!task)
        return;
    const double now = UtcSecondsNow();
    std::lock_guard lock(LockTime);
    CurTime_ = now;
    // The delay counts from registration, not from the tick that activates the task: registered at
    // 100.0 with Delay 2, it is due at 102.0.
    task->DestTime = now + task->Delay;
    AddTaskList.push_back(task);
}

void T_Timer::LogoutTask(const TimeTaskPtr& task) {
    if (!task)
        return;
    std::lock_guard lock(LockTime);
    // A task that is not active yet is dropped at once: it never ran, and the delete
    // pass only looks at the active list.
    auto pending = std::find(AddTaskList.begin(), AddTaskList.end(), task);
    if (pending != AddTaskList.end())
        AddTaskList.erase(pending);
    // The delete pass ignores a task it does not find. It also runs before the add pass, so a task
    // registered again before the next tick becomes active.
    DelTaskList.push_back(task);
}

void T_Timer::TimerReset() {
    std::lock_guard lock(LockTime);
    CurTaskList.clear();
    AddTaskList.clear();
    DelTaskList.clear();
}

void T_Timer::TimerStop() {
    if (SysTimer)
        SysTimer->Stop();
}

void T_Timer::TimerRestart() {
    if (SysTimer)
        SysTimer->Start();
}

void T_Timer::TimerDestroy() {
    if (!SysTimer)
        return;
    // Stop waits for a tick in progress, so LockTime must not be held here: that tick may need it
    // to finish.
    SysTimer->Stop();
    manual_ = nullptr;
    SysTimer.reset();
}

void T_Timer::TimeUpdate() {
    const double now = UtcSecondsNow();
    std::lock_guard lock(LockTime);
    CurTime_ = now;
    for (const TimeTaskPtr& task : CurTaskList) {
        if (CurTime_ < task->DestTime)
            continue;
        if (TaskHandle && task->OnFuncCall)
            TaskHandle(task->OnFuncCall);
        // A Count of 3 goes to 2, then 1, and the third run ends the task. It is queued for the
        // delete pass because erasing it here would invalidate the loop over CurTaskList.
        if (task->Count == 1) {
            DelTaskList.push_back(task);
            if (TaskHandle && task->OnOverCall)
                TaskHandle(task->OnOverCall);
        } else {
            if (task->Count > 1)
                --task->Count;
            // Stepping from the due time keeps the rhythm: due at 102.0 with Delay 2 and noticed
            // at 102.3, it is next due at 104.0. A task that fell behind catches up by one run per
            // tick.
            task->DestTime += task->Delay;
        }
    }
    if (!DelTaskList.empty()) {
        for (const TimeTaskPtr& task : DelTaskList) {
            auto it = std::find(CurTaskList.begin(), CurTaskList.end(), task);
            if (it != CurTaskList.end())
                CurTaskList.erase(it);
        }
        DelTaskList.clear();
    }
    if (!AddTaskList.empty()) {
        CurTaskList.insert(CurTaskList.end(), AddTaskList.begin(), AddTaskList.end());
        AddTaskList.clear();
    }
}

double T_Timer::CurTime() const {
    std::lock_guard lock(LockTime);
    return CurTime_;
}

size_t T_Timer::ActiveCount() const {
    std::lock_guard lock(LockTime);
    return CurTaskList.size();
}

size_t T_Timer::PendingAddCount() const {
    std::lock_guard lock(LockTime);
    return AddTaskList.size();
}

size_t T_Timer::PendingDeleteCount() const {
    std::lock_guard lock(LockTime);
    return DelTaskList.size();
}

bool T_Timer::IsActive(const TimeTaskPtr& task) const {
    std::lock_guard lock(LockTime);
    return std::find(CurTaskList.begin(), CurTaskList.end(), task) != CurTaskList.end();
}
