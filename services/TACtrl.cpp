/*
 * Reports the life of a session to analytics: a start-up identifies the device and sends the
 * register and login events, and each later pause sends a logout with the seconds counted so far.
 * A repeating one-second task feeds that count, and isInit gates both the start-up and the pause
 * report.
 */
#include "services/TACtrl.h"

#include <exception>

#include "core/TimerManager.h"
#include "data/ChannelConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "services/Analytics.h"
#include "services/EventLog.h"

namespace {

// A failed lookup gives an empty channel, so the rest of the start-up goes on.
std::string Channel() {
    try {
        return ChannelConfig::Instance().Get(ChannelConfigType::channel);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("analytics: no channel: ") + e.what());
        return "";
    }
}

}  // namespace

TACtrl::~TACtrl() {
    // The task's callback holds this object's pointer, so it is withdrawn before the object goes,
    // unless the timer manager has gone already.
    if (onlineTask_ && TimerManager::Exists())
        TimerManager::Instance().LogoutTimeTask(onlineTask_);
}

void TACtrl::Init() {
    if (isInit)
        return;
    Analytics& sdk = Analytics::Instance();
    sdk.CalibrateTimeWithNtp(NtpServer);
    sdk.Identify(EventLog::GetGuestId());
    sdk.ClearSuperProperties();
    sdk.EnableAutoTrack(Analytics::kAutoTrackAppStart | Analytics::kAutoTrackAppEnd);
    sdk.SetDynamicSuperProperties([this] { return ta_DynamicProperties.GetDynamicSuperProperties(); });
    const std::string channel = Channel();
    sdk.SetSuperProperties({{"channel", channel}});
    sdk.UserSetOnce({{"channel", channel}});
    online_time = 0;
    RestartOnlineTime();
    CheckRegister();
    // Set last: an exception on the way leaves it false, so a later Init runs the whole sequence
    // again.
    isInit = true;
}

void TACtrl::RestartOnlineTime() {
    TimerManager& timers = TimerManager::Instance();
    if (onlineTask_)
        timers.LogoutTimeTask(onlineTask_);
    onlineTask_ = std::make_shared<TimeTask>(1.0, [this] { ++online_time; }, 0);
    timers.RegistTimeTask(onlineTask_);
}

void TACtrl::CheckRegister() {
    engine::Prefs& prefs = engine::Preferences();
    // Read before the key is written below, since the login event still needs to know whether this
    // was the first start.
    const bool first = !prefs.HasKey("register_time");
    Analytics& sdk = Analytics::Instance();
    if (first) {
        sdk.Track("register");
        const std::string now = engine::Time().LocalNow().ToText();
        sdk.UserSetOnce({{"register_time", now}});
        prefs.SetString("register_time", now);
        std::string error;
        if (!prefs.Save(&error))
            engine::Log::Warning("cannot save the register time: " + error);
    }
    sdk.Track("login", {{"first_login", first}});
}

void TACtrl::OnApplicationPause(bool isPause) {
    if (!isPause || !isInit)
        return;
    Analytics::Instance().Track("logout", {{"online_time", int64_t{online_time}}});
    EventLog::Instance().SendEvent("lumaro_game_logout", {{"onlinetime", std::to_string(online_time)}});
    // Cleared only after both reports have used the same value; the hook then clears the counts
    // kept elsewhere.
    online_time = 0;
    if (OnLogoutReset)
        OnLogoutReset();
}
