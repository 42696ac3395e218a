#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A cell as the parser hands it out: none when the column is absent.
using CellView = std::optional<std::string_view>;

// Game-wide helpers. This header holds the cell conversions of the table
// layer; other subsystems add their own Util functions in their own headers.
namespace Util {

// The decimal integer in the text: white space around it and one leading sign
// allowed; 0 when the text is absent, empty, not a number or out of range.
int32_t ToInt(CellView text);
int16_t ToShort(CellView text);
int64_t ToLong(CellView text);

// The decimal real in the text (point as separator, optional exponent, white
// space around it); 0 when the text is absent, not a number or out of range.
float ToFloat(CellView text);
double ToDouble(CellView text);

// True exactly when the text is "yes".
bool ToBool(CellView text);

// The same reads of numbers, telling a cell that holds one from a cell that
// does not: none when the text is absent, empty, not a number or out of range.
std::optional<int32_t> ReadInt(CellView text);
std::optional<int64_t> ReadLong(CellView text);
std::optional<float> ReadFloat(CellView text);

// Replaces the escapes of regular-expression syntax by the characters they
// stand for: \n \r \t \a \b \f \v \e; up to three octal digits; \x and two
// hex digits; \u and four hex digits (a surrogate pair becomes one character);
// \c and a letter (a control character). A backslash before any other
// character stands for that character. A sequence that is cut short (\x with
// fewer than two hex digits, \u with fewer than four, \c without a letter)
// stands for its letter, and a backslash at the very end stays. None stays none.
std::optional<std::string> ToUnescape(CellView text);

// A text column as read: none when the column is absent.
inline std::optional<std::string> ToText(CellView text) {
    return text ? std::optional<std::string>(std::in_place, *text) : std::nullopt;
}

}  // namespace Util
