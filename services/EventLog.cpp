/*
 * Passes text events to the local analytics records and provides a level number, whole UTC
 * seconds, a JSON text and a guest id kept in the preferences. The level comes from the
 * LevelSource hook, so this code does not read the save record itself.
 */
#include "services/EventLog.h"

#include <cmath>
#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "services/Analytics.h"

namespace {

// A random GUID as text ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"). It comes from the system's
// random source, not the game's seeded one, so seeded runs stay reproducible.
std::string NewGuidText() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20)
            text += '-';
        // Digit 12 is the fixed version 4; digit 16 keeps two random bits under the variant bits,
        // so a drawn 13 becomes 8 | 1 = 9 and the result is 8, 9, a or b.
        int value = digit(device);
        if (i == 12)
            value = 4;
        else if (i == 16)
            value = 8 | (value & 3);
        text += kHex[value];
    }
    return text;
}

}  // namespace

void EventLog::SendEvent(const std::string& label, const Properties& properties) {
    Analytics::Properties record;
    for (const auto& [key, value] : properties) record[key] = value;
    Analytics::Instance().Track(label, record);
}

int EventLog::GetLevel() const {
    return LevelSource ? LevelSource() : -1000;
}

int64_t EventLog::GetTimestamp() {
    return static_cast<int64_t>(std::floor(engine::Time().UtcSeconds()));
}

std::string EventLog::serilize(const Properties& properties) {
    // Bytes that are not valid UTF-8 become U+FFFD; with the default handler dump would throw on
    // them.
    return nlohmann::json(properties).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string EventLog::GetGuestId() {
    engine::Prefs& prefs = engine::Preferences();
    std::string id = prefs.GetString("openid");
    if (id.empty()) {
        // The cut keeps the dashes: "xxxxxxxx-xxxx-4x" is 14 hexadecimal digits, one of them the
        // fixed 4.
        id = NewGuidText().substr(0, 16);
        prefs.SetString("openid", id);
        std::string error;
        if (!prefs.Save(&error))
            engine::Log::Warning("cannot save the guest id: " + error);
    }
    return id;
}
