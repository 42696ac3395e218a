/*
 * Carries due callbacks from the timer's ticks to the main thread. The timer posts them to a queue
 * under its lock, and the per-frame call drains that queue without it, so a callback may itself
 * register or log out tasks.
 */
#include "core/TimerManager.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

TimerManager::~TimerManager() {
    DestroyTimer();
}

void TimerManager::Init(int delay) {
    // The new timer is built before the assignment releases the old one, so without this stop both
    // would tick for a moment.
    DestroyTimer();
    Timer = std::make_unique<T_Timer>(delay, tickMode_);
    Timer->SetHandle([this](const TimeTask::Action& callback) { CallBackList.Post(callback); });
    IsInit = true;
}

void TimerManager::TimerUpdata() {
    if (!IsInit)
        return;
    CallBackList.Drain();
}

void TimerManager::RegistTimeTask(const TimeTaskPtr& task) {
    if (!Timer) {
        engine::Log::Warning("TimerManager: a task was registered before Init and is dropped");
        return;
    }
    Timer->RegistTask(task);
}

void TimerManager::LogoutTimeTask(const TimeTaskPtr& task) {
    if (Timer)
        Timer->LogoutTask(task);
}

engine::DateTime TimerManager::GetLocalTime() const {
    return engine::Time().LocalNow();
}

double TimerManager::GetOffTime(const engine::DateTime& lastTime) const {
    return GetLocalTime().SecondsSince(lastTime);
}

double TimerManager::GetDelayTime(const engine::DateTime& checkTime) const {
    return GetLocalTime().SecondsSince(checkTime);
}

bool TimerManager::GetTimingBack(const std::string& setTime) const {
    // The first eight characters are skipped and the rest must equal setTime as text, leading
    // zeros included.
    return GetLocalTime().ToCompactText().substr(8) == setTime;
}

void TimerManager::ResetTimer() {
    // The tasks go first: a tick between the two steps then finds nothing to post into the cleared
    // queue.
    if (Timer)
        Timer->TimerReset();
    CallBackList.Clear();
}

void TimerManager::StopTimer() {
    if (Timer)
        Timer->TimerStop();
}

void TimerManager::ReStartTimer() {
    if (Timer)
        Timer->TimerRestart();
}

void TimerManager::DestroyTimer() {
    if (Timer)
        Timer->TimerDestroy();
}
