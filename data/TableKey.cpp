/*
 * Holds the one table key of the process in a function-local static that starts as a copy of the
 * default, and converts keys to and from hexadecimal text.
 */
#include "data/TableKey.h"

#include <string>

#include "engine/base/Hex.h"

namespace TableKey {
namespace {

constexpr Key kDefault = {0x5d, 0x1f, 0xa3, 0x72, 0xc8, 0x0b, 0x94, 0xe6, 0x37, 0x4a, 0xb1,
                          0x2c, 0x69, 0xf0, 0x85, 0x13, 0xde, 0x7e, 0x40, 0xbb, 0x26, 0x9a};

Key& Slot() {
    static Key key = kDefault;
    return key;
}

}  // namespace

const Key& Default() {
    return kDefault;
}
// Returns a reference to the live slot, so a later Set or ResetToDefault shows through it.
const Key& Current() {
    return Slot();
}
void Set(const Key& key) {
    Slot() = key;
}
void ResetToDefault() {
    Slot() = kDefault;
}

std::optional<Key> FromHex(std::string_view hex) {
    // The exact length keeps both digit indexes below in range.
    if (hex.size() != kSize * 2)
        return std::nullopt;
    Key key{};
    for (std::size_t i = 0; i < kSize; ++i) {
        const int hi = engine::HexDigitValue(hex[2 * i]);
        const int lo = engine::HexDigitValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        // The high digit comes first: "4f" gives 4 * 16 + 15 = 79.
        key[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return key;
}

std::string ToHex(const Key& key) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : key) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

}  // namespace TableKey
