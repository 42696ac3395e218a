/*
 * Turns bracket-tagged text into styled runs in one pass from left to right. ParseMarkup keeps the
 * current style, the start of the text not yet emitted and a stack of open tags; a recognised tag
 * first flushes the pending text under the old style, then changes the style. Closing a tag
 * restores the style saved when it was opened, and a tag left open lasts to the end of the text.
 * Brackets that do not parse raise no error: they stay in the pending text.
 */
#include "engine/ui/Markup.h"

#include <charconv>

namespace engine::ui {

namespace {

struct Style {
    std::optional<Color> color;
    std::optional<Color> gradientBottom;
    std::optional<float> size;
    bool bold = false;
};

enum class TagKind { Color, Size, Bold };

// `before` is the whole style in force ahead of the tag, so closing is a plain restore, without
// working out which field the tag changed.
struct Open {
    TagKind kind;
    Style before;
};

bool SameStyle(const TextRun& run, const Style& s) {
    return run.color == s.color && run.gradientBottom == s.gradientBottom && run.size == s.size &&
           run.bold == s.bold;
}

// Empty text adds no run, so adjacent tags leave nothing behind, and "[b]a[/b][b]c[/b]" comes out
// as the single bold run "ac".
void Append(std::vector<TextRun>& runs, const Style& style, std::string_view text) {
    if (text.empty())
        return;
    if (!runs.empty() && SameStyle(runs.back(), style)) {
        runs.back().text.append(text);
        return;
    }
    TextRun run;
    run.text = std::string(text);
    run.color = style.color;
    run.gradientBottom = style.gradientBottom;
    run.size = style.size;
    run.bold = style.bold;
    runs.push_back(std::move(run));
}

std::optional<float> ParseSize(std::string_view v) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The number must fill the whole value: "12px" stops at 'p' and is refused, as are 0 and 501.
    if (ec != std::errc() || ptr != v.data() + v.size() || value <= 0 || value > 500)
        return std::nullopt;
    return static_cast<float>(value);
}

// Applies the tag `tag` (the text between the brackets) to `style`; false when it is not a tag.
bool ApplyOpen(std::string_view tag, Style& style, TagKind& kind) {
    if (tag == "b") {
        style.bold = true;
        kind = TagKind::Bold;
        return true;
    }
    if (tag.starts_with("color=")) {
        std::string_view v = tag.substr(6);
        size_t comma = v.find(',');
        if (comma == std::string_view::npos) {
            auto c = ParseColor(v);
            if (!c)
                return false;
            style.color = c;
            // Without the reset, a plain colour nested in a gradient would keep the outer bottom
            // colour.
            style.gradientBottom.reset();
        } else {
            auto top = ParseColor(v.substr(0, comma));
            auto bottom = ParseColor(v.substr(comma + 1));
            if (!top || !bottom)
                return false;
            style.color = top;
            style.gradientBottom = bottom;
        }
        kind = TagKind::Color;
        return true;
    }
    if (tag.starts_with("size=")) {
        auto s = ParseSize(tag.substr(5));
        if (!s)
            return false;
        style.size = s;
        kind = TagKind::Size;
        return true;
    }
    return false;
}

std::optional<TagKind> ClosingKind(std::string_view tag) {
    if (tag == "/color")
        return TagKind::Color;
    if (tag == "/size")
        return TagKind::Size;
    if (tag == "/b")
        return TagKind::Bold;
    return std::nullopt;
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view markup) {
    std::vector<TextRun> runs;
    std::vector<Open> stack;
    Style style;
    size_t textStart = 0;
    size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] != '[') {
            ++i;
            continue;
        }
        size_t close = markup.find(']', i + 1);
        if (close == std::string_view::npos)
            break;
        std::string_view tag = markup.substr(i + 1, close - i - 1);
        Style next = style;
        TagKind kind{};
        bool isTag = false;
        if (ApplyOpen(tag, next, kind)) {
            Append(runs, style, markup.substr(textStart, i - textStart));
            stack.push_back({kind, style});
            style = next;
            isTag = true;
        } else if (auto closing = ClosingKind(tag)) {
            // Close the innermost open tag of that kind, and everything opened inside it.
            for (size_t s = stack.size(); s-- > 0;) {
                if (stack[s].kind != *closing)
                    continue;
                Append(runs, style, markup.substr(textStart, i - textStart));
                // In "[b][size=20]x[/b]y" the [/b] goes back to the style before [b], so y is
                // plain and both stack entries go; a later [/size] finds no partner and stays as
                // text.
                style = stack[s].before;
                stack.resize(s);
                isTag = true;
                break;
            }
        }
        if (isTag) {
            i = close + 1;
            textStart = i;
        } else {
            // Only one character is skipped, so a tag can start inside the rejected brackets:
            // "[[b]x" gives "[" and then a bold "x".
            ++i;
        }
    }
    Append(runs, style, markup.substr(textStart));
    return runs;
}

std::string StripMarkup(std::string_view markup) {
    std::string out;
    for (const TextRun& run : ParseMarkup(markup)) out += run.text;
    return out;
}

}  // namespace engine::ui
