#pragma once
#include <memory>
#include <string>

#include "engine/base/Singleton.h"
#include "core/T_Timer.h"
#include "core/TimeTask.h"
#include "engine/base/DateTime.h"
#include "engine/base/MainThreadQueue.h"

// Delayed and repeating callbacks in real seconds, always delivered on the main
// thread: the timer queues due callbacks in CallBackList, and TimerUpdata runs them
// once per frame.
class TimerManager : public T_SingleTonBase<TimerManager> {
public:
    ~TimerManager();

    // Chooses the tick source for the next Init (the worker thread by default).
    void SetTickMode(TimerTickMode mode) { tickMode_ = mode; }
    // Creates the timer ticking every `delay` ms and connects it to CallBackList.
    void Init(int delay);
    // Main thread, once per frame: runs every queued callback, including ones queued
    // while it runs. Nothing before Init.
    void TimerUpdata();

    void RegistTimeTask(const TimeTaskPtr& task);
    void LogoutTimeTask(const TimeTaskPtr& task);

    engine::DateTime GetLocalTime() const;
    // Seconds from `lastTime` to the current local time (negative for a future time).
    double GetOffTime(const engine::DateTime& lastTime) const;
    double GetDelayTime(const engine::DateTime& checkTime) const;
    // True while the local time of day reads `setTime` ("HH:mm:ss").
    bool GetTimingBack(const std::string& setTime) const;

    // Drops every task and every callback still waiting in the queue: nothing that was
    // registered before the reset runs afterwards.
    void ResetTimer();
    void StopTimer();
    void ReStartTimer();
    void DestroyTimer();

    // The manual tick source after Init in manual mode; nullptr otherwise.
    ManualTickSource* ManualTicks() const { return Timer ? Timer->ManualTicks() : nullptr; }

    bool IsInit = false;
    engine::MainThreadQueue CallBackList;
    std::unique_ptr<T_Timer> Timer;

private:
    friend class T_SingleTonBase<TimerManager>;
    TimerManager() = default;

    TimerTickMode tickMode_ = TimerTickMode::Thread;
};
