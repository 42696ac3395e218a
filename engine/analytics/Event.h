#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine::analytics {

// One property value of an event: text, whole number, number or flag.
using Value = std::variant<std::string, int64_t, double, bool>;
using Properties = std::map<std::string, Value>;

// What a record of the analytics file says.
enum class RecordKind { Track, UserSet, UserSetOnce, UserAdd };

const char* RecordKindName(RecordKind kind);

// One record: an event (Track) or a change of the user's properties.
struct Record {
    RecordKind kind = RecordKind::Track;
    double utcSeconds = 0.0;
    std::string distinctId;  // empty before the device is identified
    std::string name;        // the event's name; empty for user-property records
    Properties properties;
};

}  // namespace engine::analytics
