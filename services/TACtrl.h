#pragma once
#include <functional>
#include <map>
#include <string>

#include "core/Singleton.h"
#include "core/TimeTask.h"
#include "engine/analytics/Event.h"

// The source of the dynamic super properties: none in this game.
struct DynamicProperties {
    engine::analytics::Properties GetDynamicSuperProperties() const { return {}; }
};

// Starts analytics for the device and counts the seconds the app has been in the
// foreground since the last start or pause.
class TACtrl : public T_SingleTonBase<TACtrl> {
public:
    ~TACtrl();

    // Once per process: identifies the device with its guest id, sets the channel as
    // super and user property, starts the online-time count and reports the start.
    void Init();
    // "register" on the device's first start (kept as "register_time" in the preferences),
    // then "login" with whether it was the first.
    void CheckRegister();
    // On pausing after Init: "logout" with the online time, which then starts again from 0,
    // as do the log-check count and the page durations.
    void OnApplicationPause(bool isPause);

    bool isInit = false;
    DynamicProperties ta_DynamicProperties;
    int online_time = 0;
    // Run after a logout report: the game clears the counts that report covered.
    std::function<void()> OnLogoutReset;
    // The server the analytics clock is calibrated against.
    std::string NtpServer = "pool.ntp.org";

private:
    friend class T_SingleTonBase<TACtrl>;
    TACtrl() = default;

    void RestartOnlineTime();

    TimeTaskPtr onlineTask_;
};
