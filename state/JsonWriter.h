#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Escape.h"

// Appenders for compact JSON text (no white space between tokens).
namespace savejson {

void AppendInt(std::string& out, int64_t value);
inline void AppendBool(std::string& out, bool value) {
    if (value)
        out.append("true", 4);
    else
        out.append("false", 5);
}
// Shortest text that reads back to the same float (32-bit) value.
// JSON has no NaN or infinity: NaN is written as 0, infinities as the largest
// finite value of their sign.
void AppendFloat(std::string& out, float value);
// Shortest text that reads back to the same double value; non-finite values as for floats.
void AppendDouble(std::string& out, double value);
// A JSON string. Bytes that are not valid UTF-8 are written as U+FFFD so the
// file always reads back.
inline void AppendString(std::string& out, std::string_view text) {
    if (text.empty()) {
        out.append("\"\"", 2);
        return;
    }
    out += '"';
    engine::Escape::AppendJson(out, text);
    out += '"';
}

}  // namespace savejson
