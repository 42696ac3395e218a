#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "state/JsonReader.h"
#include "state/PlayerData.h"

// The save format of PlayerData.
//
// Writing: a UTF-8 byte-order mark, then one JSON object holding every member
// of PlayerData in declaration order under its exact name, with no white
// space between tokens. Nested records are objects of their fields in
// declaration order, vectors are {"x":..,"y":..,"z":..}, ItemType is its
// integer. Floats are written in the shortest form that reads back to the same
// 32-bit value and doubles in the shortest form for the 64-bit value, so
// 0.8f is "0.8" and both round-trip exactly. Absent records and arrays
// (ListNews, DelayInfo, OutLineEarningInfo before the new-game set-up) are
// written as null.
//
// Reading: the mark is optional; members are matched by name in any order,
// unknown members are skipped, and a member missing from an older file keeps
// the PlayerData constructor default. null is accepted only for the three
// members above. Anything else that does not fit throws savejson::FormatError
// naming the byte offset and the member.
std::string EncodePlayerData(const PlayerData& data);
void EncodePlayerData(const PlayerData& data, std::string& out);
// Decodes into `data`, which holds the defaults for missing members.
void DecodePlayerData(std::string_view text, PlayerData& data);
// The top-level members of a decoded save that were not known, and the
// members of PlayerData the text did not hold.
struct SaveMembers {
    std::vector<std::string> unknown;
    std::vector<std::string> missing;
};
void DecodePlayerData(std::string_view text, PlayerData& data, SaveMembers& members);

// The record codec used by the save file operations of DataManager.
inline void EncodeRecord(const PlayerData& data, std::string& out) {
    EncodePlayerData(data, out);
}
inline void DecodeRecord(std::string_view text, PlayerData& data) {
    DecodePlayerData(text, data);
}
