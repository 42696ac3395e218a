#include "state/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/Utf8.h"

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
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendBool(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void AppendFloat(std::string& out, float value) {
    AppendNumber(out, value);
}

void AppendDouble(std::string& out, double value) {
    AppendNumber(out, value);
}

void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t plainStart = 0;
    std::size_t i = 0;
    auto flush = [&] { out.append(text.data() + plainStart, i - plainStart); };
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            char32_t code;
            const std::size_t length = engine::Utf8::Decode(text, i, code);
            if (length != 0) {
                i += length;
                continue;
            }
            flush();
            out += "\xEF\xBF\xBD";
            plainStart = ++i;
            continue;
        }
        flush();
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
        plainStart = ++i;
    }
    flush();
    out += '"';
}

}  // namespace savejson
