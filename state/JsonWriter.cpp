/*
 * Turns numbers into JSON text with std::to_chars, which ignores the locale, and appends it to the
 * caller's string without clearing that first.
 */
#include "state/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace savejson {

namespace {

template <class T>
void AppendNumber(std::string& out, T value) {
    if (std::isnan(value)) {
        value = 0;
    } else if (std::isinf(value)) {
        value = value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace

void AppendInt(std::string& out, int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room here.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendFloat(std::string& out, float value) {
    AppendNumber(out, value);
}

void AppendDouble(std::string& out, double value) {
    AppendNumber(out, value);
}

}  // namespace savejson
