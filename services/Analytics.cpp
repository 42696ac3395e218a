/*
 * Turns events and user property changes into records, stamps them with the UTC time and the
 * distinct id, and hands them to a sink. Track layers shared properties under an event's own
 * before calling Emit, while the user property calls pass theirs to Emit unchanged.
 * InstallAnalytics ties this to the plug-in hooks, whose Attach sets the sink again for each run's
 * new instance. SendGameEvent is the game's way in and chooses by name between EventLog, UserSet
 * and Track.
 */
#include "services/Analytics.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/PluginHooks.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "services/ConsentFlow.h"
#include "services/EventLog.h"
#include "services/NotifyConsole.h"
#include "services/TACtrl.h"
#include "services/ThirdPluginsInit.h"

using engine::analytics::RecordKind;

void Analytics::Emit(RecordKind kind, const std::string& name, Properties properties) {
    if (!sink_)
        return;
    engine::analytics::Record record;
    record.kind = kind;
    record.utcSeconds = engine::Time().UtcSeconds();
    record.distinctId = distinctId_;
    record.name = name;
    record.properties = std::move(properties);
    sink_->Send(std::move(record));
}

// Later layers win on an equal key: super properties, then the dynamic ones, then the event's own.
// With level=1, level=2 and level=3 in that order, the record carries 3. The dynamic source runs
// on every call, even when Emit then drops the record for want of a sink, and must not call Track
// itself or it would recurse.
void Analytics::Track(const std::string& name, const Properties& properties) {
    Properties all = super_;
    if (dynamic_) {
        for (auto& [key, value] : dynamic_()) all[key] = std::move(value);
    }
    for (const auto& [key, value] : properties) all[key] = value;
    Emit(RecordKind::Track, name, std::move(all));
}

void Analytics::UserSet(const Properties& properties) {
    Emit(RecordKind::UserSet, "", properties);
}

void Analytics::UserSetOnce(const Properties& properties) {
    Emit(RecordKind::UserSetOnce, "", properties);
}

void Analytics::UserAdd(const Properties& properties) {
    Emit(RecordKind::UserAdd, "", properties);
}

// Merges by key: an existing key gets the new value and the other keys stay.
void Analytics::SetSuperProperties(const Properties& properties) {
    for (const auto& [key, value] : properties) super_[key] = value;
}

// The dynamic source stays in place; passing an empty function to SetDynamicSuperProperties turns
// that off.
void Analytics::ClearSuperProperties() {
    super_.clear();
}

void Analytics::SetDynamicSuperProperties(std::function<Properties()> source) {
    dynamic_ = std::move(source);
}

void Analytics::Identify(const std::string& distinctId) {
    distinctId_ = distinctId;
}

// The flags replace the earlier ones rather than adding to them, so both events need 1 | 2 = 3 in
// one call.
void Analytics::EnableAutoTrack(int flags) {
    autoTrack_ = flags;
    if (autoTrack_ & kAutoTrackAppStart)
        Track("app_start");
}

void Analytics::AppPause(bool paused) {
    if (paused && (autoTrack_ & kAutoTrackAppEnd))
        Track("app_end");
    if (!paused && (autoTrack_ & kAutoTrackAppStart))
        Track("app_start");
}

void Analytics::CalibrateTimeWithNtp(const std::string& server) {
    engine::Log::Debug("analytics: no network time in this build; local clock used instead of " + server);
}

void InstallAnalytics(engine::analytics::Sink* sink, std::function<void()> linkGame) {
    // An instance that exists already gets the sink now, since Attach acts only when a start calls
    // it.
    if (Analytics::Exists())
        Analytics::Instance().SetSink(sink);
    // The managers are made anew for every run of the game, so the links are set at each start.
    Plugins().Attach = [sink, linkGame = std::move(linkGame)] {
        Analytics::Instance().SetSink(sink);
        if (linkGame)
            linkGame();
    };
    Plugins().StartStep = [](int step) {
        static constexpr const char* kStepNames[] = {"打开游戏", "初始第三方插件", "数据初始化", "初始化完成"};
        // Steps count from 1 and the names from 0: step 1 takes the first name, step 4 the last,
        // and 0 or 5 sends nothing.
        if (step < 1 || step > static_cast<int>(std::size(kStepNames)))
            return;
        EventLog::Instance().SendEvent("lumaro_game_init", {{"initid", std::to_string(step)},
                                                            {"initname", kStepNames[step - 1]},
                                                            {"initresult", "0"}});
    };
    Plugins().Init = [] { ThirdPluginsInit::Instance().Init(); };
    Plugins().OnApplicationPause = [](bool paused) {
        Analytics::Instance().AppPause(paused);
        TACtrl::Instance().OnApplicationPause(paused);
        // Back in the game: the offline notification is not needed any more.
        if (!paused && DesktopNotificationConsole::Exists())
            DesktopNotificationConsole::Instance().CancelOffline();
    };
    Plugins().HoldsGame = [] { return KoruManager::Exists() && KoruManager::Instance().HoldsGame(); };
}

namespace {

// The game's link carries text; these analytics properties are whole numbers.
constexpr std::string_view kWholeNumberProperties[] = {"curRound"};

// Only a listed key whose whole text is a number that fits 64 bits is converted: "12" becomes 12,
// while "12a", "+5", an empty text or an overflowing one stays text.
engine::analytics::Value TypedValue(const std::string& key, const std::string& text) {
    if (std::find(std::begin(kWholeNumberProperties), std::end(kWholeNumberProperties), key) ==
        std::end(kWholeNumberProperties))
        return text;
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return text;
    return number;
}

}  // namespace

void SendGameEvent(const std::string& name, const std::map<std::string, std::string>& props) {
    // A test for the prefix at position 0. These events keep their text values and get no super
    // properties.
    if (name.rfind(EventLog::kPrefix, 0) == 0) {
        EventLog::Instance().SendEvent(name, props);
        return;
    }
    Analytics::Properties properties;
    for (const auto& [key, value] : props) properties[key] = TypedValue(key, value);
    if (name == kUserPropertyEvent)
        Analytics::Instance().UserSet(properties);
    else
        Analytics::Instance().Track(name, properties);
}
