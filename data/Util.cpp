/*
 * Turns cell text into numbers, flags and unescaped strings without depending on the locale.
 * Numbers are trimmed, lose a leading plus, are checked against a strict form and only then go to
 * from_chars. The To functions replace a failed read by zero, while the Read functions pass the
 * failure on as an empty optional; both share the same parsers, so they agree on what a number is.
 * ToUnescape is separate and makes one pass from left to right.
 */
#include "data/Util.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "engine/base/Hex.h"
#include "engine/base/Utf8.h"

namespace Util {
namespace {

bool IsAsciiSpace(char c) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimAscii(std::string_view s) {
    while (!s.empty() && IsAsciiSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsAsciiSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One leading sign is allowed; from_chars takes only '-', so a '+' is dropped
// here (and "+-1" keeps a text that no longer parses).
std::string_view StripPlus(std::string_view s) {
    // A lone "+" is left as it is and fails the digit check later.
    if (s.size() >= 2 && s[0] == '+' && s[1] != '-')
        s.remove_prefix(1);
    return s;
}

template <class T>
std::optional<T> ParseInteger(CellView text) {
    if (!text)
        return std::nullopt;
    const std::string_view s = StripPlus(TrimAscii(*text));
    if (s.empty() || (s.front() == '-' && s.size() == 1))
        return std::nullopt;
    for (std::size_t i = s.front() == '-' ? 1 : 0; i < s.size(); ++i) {
        if (!IsDigit(s[i]))
            return std::nullopt;
    }
    T value{};
    // The range check depends on T: "40000" is read as an int32_t but gives none as an int16_t.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

// Digits with an optional point, at least one digit, then an optional
// exponent: the only forms from_chars may see (it would also take inf, nan).
bool IsDecimalReal(std::string_view s) {
    std::size_t i = 0, digits = 0;
    if (i < s.size() && s[i] == '-')
        ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    // "5." and ".5" pass, while "." and "-" stop here.
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        const std::size_t expStart = i;
        while (i < s.size() && IsDigit(s[i])) ++i;
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" are refused.
        if (i == expStart)
            return false;
    }
    return i == s.size();
}

template <class T>
std::optional<T> ParseReal(CellView text) {
    if (!text)
        return std::nullopt;
    const std::string_view s = StripPlus(TrimAscii(*text));
    if (!IsDecimalReal(s))
        return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // A well-formed number can still be out of range: "1e99" gives none as a float but is read as
    // a double.
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

// The value of `count` hex digits at `at`, or -1 when they are not all there.
long HexRun(std::string_view s, std::size_t at, std::size_t count) {
    // Real values are never negative, so -1 cannot be mistaken for one.
    if (at + count > s.size())
        return -1;
    long value = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const int d = engine::HexDigitValue(s[at + k]);
        if (d < 0)
            return -1;
        value = value * 16 + d;
    }
    return value;
}

char SimpleEscape(char c) {
    switch (c) {
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case 'a':
            return '\a';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'v':
            return '\v';
        case 'e':
            return '\x1b';
        default:
            // Zero means "not a simple escape". This is unambiguous because no case above yields a
            // NUL; \0 is handled as octal by ToUnescape.
            return 0;
    }
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

int32_t ToInt(CellView text) {
    return ParseInteger<int32_t>(text).value_or(0);
}
int16_t ToShort(CellView text) {
    return ParseInteger<int16_t>(text).value_or(0);
}
int64_t ToLong(CellView text) {
    return ParseInteger<int64_t>(text).value_or(0);
}
float ToFloat(CellView text) {
    return ParseReal<float>(text).value_or(0.0f);
}
double ToDouble(CellView text) {
    return ParseReal<double>(text).value_or(0.0);
}
bool ToBool(CellView text) {
    // No trimming here, unlike the numbers: " yes" and "Yes" are false.
    return text && *text == "yes";
}

std::optional<int32_t> ReadInt(CellView text) {
    return ParseInteger<int32_t>(text);
}
std::optional<int64_t> ReadLong(CellView text) {
    return ParseInteger<int64_t>(text);
}
std::optional<float> ReadFloat(CellView text) {
    return ParseReal<float>(text);
}

std::optional<std::string> ToUnescape(CellView text) {
    if (!text)
        return std::nullopt;
    const std::string_view s = *text;
    std::size_t i = s.find('\\');
    if (i == std::string_view::npos)
        return std::string(s);
    std::string out;
    out.reserve(s.size());
    out.append(s.substr(0, i));
    while (i < s.size()) {
        const std::size_t slash = s.find('\\', i);
        // No character follows the backslash, so the rest is copied with it, and the reads below
        // stay in range.
        if (slash == std::string_view::npos || slash + 1 == s.size()) {
            out.append(s.substr(i));
            break;
        }
        out.append(s.substr(i, slash - i));
        i = slash;
        const char e = s[i + 1];
        i += 2;
        if (const char simple = SimpleEscape(e)) {
            out += simple;
        } else if (e >= '0' && e <= '7') {
            char32_t value = static_cast<char32_t>(e - '0');
            // Takes at most two more digits: \101 gives 64 + 1 = 65, the letter A, and in \1012
            // the final 2 remains plain text.
            for (int k = 0; k < 2 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++k, ++i) {
                value = value * 8 + static_cast<char32_t>(s[i] - '0');
            }
            engine::Utf8::Append(out, value);
        } else if (e == 'x' && HexRun(s, i, 2) >= 0) {
            engine::Utf8::Append(out, static_cast<char32_t>(HexRun(s, i, 2)));
            i += 2;
        } else if (e == 'u' && HexRun(s, i, 4) >= 0) {
            char32_t unit = static_cast<char32_t>(HexRun(s, i, 4));
            i += 4;
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 6 <= s.size() && s[i] == '\\' && s[i + 1] == 'u') {
                const long low = HexRun(s, i + 2, 4);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
                    i += 6;
                }
            }
            engine::Utf8::Append(out, unit);
        } else if (e == 'c' && i < s.size() && IsAsciiLetter(s[i])) {
            // Keeping the low five bits makes both cases equal: \cA and \ca give 1.
            out += static_cast<char>(s[i] & 0x1F);
            ++i;
        } else {
            out += e;
        }
    }
    return out;
}

}  // namespace Util
