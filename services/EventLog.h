#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/Singleton.h"

// The publisher-style event sink. Its events (named with kPrefix) stay on the device: they
// are written to the local analytics records beside the analytics events (all properties
// as text) and sent nowhere.
class EventLog : public T_SingleTonBase<EventLog> {
public:
    using Properties = std::map<std::string, std::string>;
    static constexpr const char* kPrefix = "lumaro_game_";

    void SendEvent(const std::string& label, const Properties& properties);
    void InitHeader() {}
    void UpdateOpenID(const std::string&) {}

    // The current star and round as one number; -1000 while no save record is loaded.
    int GetLevel() const;
    // Where GetLevel reads the star and round: set by the layer that knows the save record.
    std::function<int()> LevelSource;
    // Whole seconds since 1970-01-01 00:00:00 UTC.
    static int64_t GetTimestamp();
    static std::string serilize(const Properties& properties);
    // The device's guest id, made and saved in the preferences on first use.
    static std::string GetGuestId();

private:
    friend class T_SingleTonBase<EventLog>;
    EventLog() = default;
};
