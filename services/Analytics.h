#pragma once
#include <map>
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/analytics/Event.h"
#include "engine/analytics/JsonLinesSink.h"

// The analytics service the game reports to: events, user properties, super properties
// (added to every event) and the automatic app start and end events. Records go to a
// sink; without one they are dropped. Main thread only.
class Analytics : public T_SingleTonBase<Analytics> {
public:
    using Properties = engine::analytics::Properties;

    static constexpr int kAutoTrackAppStart = 1;
    static constexpr int kAutoTrackAppEnd = 2;

    // The sink records go to (not owned); nullptr for none.
    void SetSink(engine::analytics::Sink* sink) { sink_ = sink; }

    void Track(const std::string& name, const Properties& properties = {});
    void UserSet(const Properties& properties);
    void UserSetOnce(const Properties& properties);
    void UserAdd(const Properties& properties);
    void SetSuperProperties(const Properties& properties);
    void ClearSuperProperties();
    void SetDynamicSuperProperties(std::function<Properties()> source);
    // The distinct id every later record carries.
    void Identify(const std::string& distinctId);
    // Sends "app_start" now when the flags ask for it; AppPause then sends "app_end"
    // on pausing and "app_start" on coming back.
    void EnableAutoTrack(int flags);
    void AppPause(bool paused);
    // The server whose time the records' times would be corrected by. There is no network
    // time source in this build: the local clock is used and the server is only logged.
    void CalibrateTimeWithNtp(const std::string& server);

private:
    friend class T_SingleTonBase<Analytics>;
    Analytics() = default;

    void Emit(engine::analytics::RecordKind kind, const std::string& name, Properties properties);

    engine::analytics::Sink* sink_ = nullptr;
    std::string distinctId_;
    Properties super_;
    std::function<Properties()> dynamic_;
    int autoTrack_ = 0;
};

// Connects analytics to the plug-in start-up and pause hooks; at each start `linkGame`
// (set by the layer that knows the game) gives the game its event link. Records go to
// `sink` (not owned; nullptr drops them).
void InstallAnalytics(engine::analytics::Sink* sink, std::function<void()> linkGame = {});

// The name under which the game sends user properties to set (its properties are the
// user properties) rather than an event.
inline constexpr const char* kUserPropertyEvent = "user_property";

// An event of the game: "lumaro_game_*" ones to the publisher sink, kUserPropertyEvent as a
// user-set, the others tracked.
void SendGameEvent(const std::string& name, const std::map<std::string, std::string>& props);
