#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/PlayerDataJson.h"
#include "state/SaveBounds.h"
#include "state/SaveReport.h"

// Any bytes: the reader either decodes a record or throws FormatError. A
// decoded record is bounded as the game bounds what it loads; bounding it a
// second time changes nothing. It must encode to a text that decodes again to
// the same text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PlayerData record;
    try {
        DecodePlayerData(text, record);
    } catch (const savejson::FormatError&) {
        return 0;
    }
    BoundRecord(record);
    if (!BoundRecord(record).empty())
        __builtin_trap();
    SaveSummary(record);
    const std::string once = EncodePlayerData(record);
    PlayerData again;
    DecodePlayerData(once, again);
    if (EncodePlayerData(again) != once)
        __builtin_trap();
    return 0;
}
