/*
 * Checks, decodes, writes and trims UTF-8 text on byte views. Decode holds the rules for
 * well-formed sequences; FindInvalid and TrimWhiteSpace step through a text by the lengths it
 * returns and stop where it returns 0. The caller of Decode must pass an index inside the text.
 */
#include "engine/base/Utf8.h"

namespace engine::Utf8 {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::size_t Decode(std::string_view text, std::size_t i, char32_t& codePoint) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length;
    // The smallest code point that needs this length; a smaller result is an overlong form. The
    // bytes C0 80 decode to 0, below 0x80, and are refused.
    char32_t min;
    if (c < 0x80) {
        codePoint = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        length = 2, min = 0x80, codePoint = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3, min = 0x800, codePoint = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, codePoint = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is ill-formed; this also keeps the loop below
    // inside the view.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(next))
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

namespace {

bool IsWhiteSpace(char32_t c) {
    return (c >= 9 && c <= 13) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

}  // namespace

std::size_t FindInvalid(std::string_view text) {
    std::size_t i = 0;
    char32_t codePoint;
    while (i < text.size()) {
        // ASCII bytes are complete by themselves, so they skip the call to Decode.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = Decode(text, i, codePoint);
        if (length == 0)
            return i;
        i += length;
    }
    return std::string_view::npos;
}

void Append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // The lead byte takes the bits above the lowest six: U+00E9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string_view TrimWhiteSpace(std::string_view text) {
    char32_t c;
    while (!text.empty()) {
        const std::size_t length = Decode(text, 0, c);
        if (length == 0 || !IsWhiteSpace(c))
            break;
        text.remove_prefix(length);
    }
    while (!text.empty()) {
        // Step back to the start of the last sequence (at most four bytes).
        std::size_t start = text.size() - 1;
        while (start > 0 && text.size() - start < 4 &&
               IsContinuation(static_cast<unsigned char>(text[start]))) {
            --start;
        }
        const std::size_t length = Decode(text, start, c);
        // The sequence must end exactly at the end of the text. For a space followed by a stray
        // byte 80, Decode returns 1 of the 2 bytes, so nothing is trimmed.
        if (length == 0 || start + length != text.size() || !IsWhiteSpace(c))
            break;
        text.remove_suffix(length);
    }
    return text;
}

}  // namespace engine::Utf8
