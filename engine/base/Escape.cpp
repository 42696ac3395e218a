/*
 * Escapes text in one of three styles and reverses the line style. AppendIn does the work for the
 * other writers: it scans the bytes, lets Plain decide which can stay, copies runs of those in one
 * go and sends the rest to AppendEscape. The style is a template parameter there, so Append only
 * turns the runtime value into the matching instance.
 */
#include "engine/base/Escape.h"

#include "engine/base/Utf8.h"

namespace engine::Escape {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// True for a byte that Append copies as it stands in `style`.
template <Style style>
bool Plain(unsigned char c) {
    // A backslash is escaped in each style, otherwise a reader could not tell it from the start of
    // an escape.
    if (c == '\\')
        return false;
    // Json holds back bytes from 0x80 up so that AppendIn can check them as UTF-8. The other two
    // styles pass them through unchecked.
    if constexpr (style == Style::Json)
        return c >= 0x20 && c != '"' && c < 0x80;
    else if constexpr (style == Style::Quoted)
        return c >= 0x20 && c != '"' && c != 0x7f;
    else
        return c != '\n' && c != '\r' && c != '\t';
}

// The escape of a byte that is not plain and not the start of valid UTF-8.
void AppendEscape(std::string& out, unsigned char c, Style style) {
    switch (c) {
        case '\\':
            out += "\\\\";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        case '"':
            out += "\\\"";
            return;
        default:
            break;
    }
    if (style == Style::Json) {
        if (c == '\b') {
            out += "\\b";
        } else if (c == '\f') {
            out += "\\f";
        } else {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
        return;
    }
    // Reached only for Quoted: the four bytes that Line escapes have all returned from the switch.
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

template <Style style>
void AppendIn(std::string& out, std::string_view text) {
    // Bytes from `plainStart` up to `i` are accepted but not yet copied. Each flush must come
    // before `i` moves past the special byte, and `plainStart` must then restart behind it.
    std::size_t plainStart = 0;
    std::size_t i = 0;
    auto flush = [&] { out.append(text.data() + plainStart, i - plainStart); };
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (Plain<style>(c)) {
            ++i;
            continue;
        }
        if (style == Style::Json && c >= 0x80) {
            char32_t code;
            const std::size_t length = Utf8::Decode(text, i, code);
            if (length != 0) {
                // A valid sequence joins the pending run and is copied unchanged with it.
                i += length;
                continue;
            }
            flush();
            // The UTF-8 bytes of U+FFFD stand in for one bad byte, and decoding resumes at the
            // very next byte, so valid text after it survives.
            out += "\xEF\xBF\xBD";
            plainStart = ++i;
            continue;
        }
        flush();
        AppendEscape(out, c, style);
        plainStart = ++i;
    }
    flush();
}

}  // namespace

void AppendJson(std::string& out, std::string_view text) {
    AppendIn<Style::Json>(out, text);
}

void Append(std::string& out, std::string_view text, Style style) {
    switch (style) {
        case Style::Json:
            return AppendIn<Style::Json>(out, text);
        case Style::Quoted:
            return AppendIn<Style::Quoted>(out, text);
        case Style::Line:
            return AppendIn<Style::Line>(out, text);
    }
}

std::string Escaped(std::string_view text, Style style) {
    std::string out;
    // The result is at least as long as the input, since no byte is dropped or shortened.
    out.reserve(text.size());
    Append(out, text, style);
    return out;
}

std::optional<std::string> UnescapeLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash; the loop's own increment then skips it.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

}  // namespace engine::Escape
