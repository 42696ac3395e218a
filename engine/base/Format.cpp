/*
 * Fills patterns such as "{0,-6:format}" with arguments. TryFormatComposite walks the pattern
 * once, copying literal text and handing each item's argument and format to TryFormatValue; the
 * first problem ends the walk with a message. FormatComposite and ToString wrap the Try versions
 * for callers that need some text whatever happens: they log the error and return a substitute.
 */
#include "engine/base/Format.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

// Reads digits and leaves `i` on the first character after them. Returns false when there are none
// or the value exceeds 1000000; testing after each digit also keeps `value` from overflowing.
bool ReadNumber(std::string_view p, size_t& i, int& out) {
    const size_t start = i;
    long value = 0;
    while (i < p.size() && p[i] >= '0' && p[i] <= '9') {
        value = value * 10 + (p[i] - '0');
        if (value > 1000000)
            return false;
        ++i;
    }
    out = static_cast<int>(value);
    return i > start;
}

void SkipSpaces(std::string_view p, size_t& i) {
    while (i < p.size() && p[i] == ' ') ++i;
}

}  // namespace

std::optional<std::string> TryFormatComposite(std::string_view pattern, const std::vector<FormatArg>& args,
                                              std::string* error) {
    std::string out;
    auto fail = [&](size_t pos, const std::string& what) -> std::optional<std::string> {
        if (error)
            *error = what + " at position " + std::to_string(pos) + " of \"" + std::string(pattern) + "\"";
        return std::nullopt;
    };
    // Each branch leaves `i` on the last character it used, because the loop's increment moves
    // past it.
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A literal brace is written doubled, so "a}}b" gives "a}b", while a single closing brace
        // outside an item is an error.
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return fail(i, "unmatched '}'");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // Errors inside the item report the position of its opening brace.
        const size_t itemStart = i;
        ++i;
        int index = 0;
        // Spaces are allowed after the index but not before it, so "{ 0}" fails.
        if (!ReadNumber(pattern, i, index))
            return fail(itemStart, "expected an argument index");
        SkipSpaces(pattern, i);
        int width = 0;
        bool leftAlign = false;
        // For "{0,-6}" this sets `leftAlign` and a width of 6; without the minus the text is
        // aligned right.
        if (i < pattern.size() && pattern[i] == ',') {
            ++i;
            SkipSpaces(pattern, i);
            if (i < pattern.size() && pattern[i] == '-') {
                leftAlign = true;
                ++i;
            }
            if (!ReadNumber(pattern, i, width))
                return fail(itemStart, "expected an alignment width");
            SkipSpaces(pattern, i);
        }
        std::string_view format;
        if (i < pattern.size() && pattern[i] == ':') {
            // The first closing brace ends the format, so a format cannot contain one, doubled or
            // not.
            const size_t end = pattern.find('}', i + 1);
            if (end == std::string_view::npos)
                return fail(itemStart, "unclosed format item");
            format = pattern.substr(i + 1, end - i - 1);
            if (format.find('{') != std::string_view::npos)
                return fail(itemStart, "'{' inside a format item");
            // Puts `i` on the closing brace, where an item without a format also ends, so the
            // check below serves both.
            i = end;
        }
        if (i >= pattern.size() || pattern[i] != '}')
            return fail(itemStart, "unclosed format item");
        // Only the upper bound needs a test, since ReadNumber accepts no sign.
        if (index >= static_cast<int>(args.size())) {
            return fail(itemStart, "argument index " + std::to_string(index) + " out of range (" +
                                       std::to_string(args.size()) + " given)");
        }
        std::string why;
        auto text = TryFormatValue(args[static_cast<size_t>(index)], format, &why);
        if (!text)
            return fail(itemStart, why);
        // The width is a minimum counted in bytes: "42" with width 5 gets three spaces, and longer
        // text is never cut.
        if (static_cast<int>(text->size()) < width) {
            const std::string pad(static_cast<size_t>(width) - text->size(), ' ');
            *text = leftAlign ? *text + pad : pad + *text;
        }
        out += *text;
    }
    return out;
}

std::string FormatComposite(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string error;
    if (auto text = TryFormatComposite(pattern, args, &error))
        return std::move(*text);
    Log::Error("Format: " + error);
    // The raw pattern is returned, so the caller still has something to show.
    return std::string(pattern);
}

std::string ToString(const FormatArg& value, std::string_view format) {
    std::string error;
    if (auto text = TryFormatValue(value, format, &error))
        return std::move(*text);
    Log::Error("ToString: " + error);
    // Tries again with an empty format, and gives an empty string if that fails as well.
    return TryFormatValue(value, "").value_or("");
}

}  // namespace engine
