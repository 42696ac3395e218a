/*
 * Turns styled text runs into positioned glyphs and lines. LayoutText shapes the runs one after
 * another into a flat array of items, while their text without markup gathers in one string that
 * the items point into by byte offset. BreakLines cuts the array into index ranges, AvoidWidows
 * may shift the boundary between two of them, and the height and width limits then shorten the
 * list or its last range. The items are not moved or erased after shaping, so the ranges stay
 * valid until the final loop places the glyphs.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Utf8.h"
#include "engine/ui/Font.h"

namespace engine::ui {

namespace {

// One shaped glyph with its style, before lines are made.
struct Item {
    ShapedGlyph g;
    int px = 0;
    bool newline = false;
    bool space = false;
    bool breakBefore = false;  // a line may start at this item
    float ascender = 0, descender = 0;
    Color top, bottom;
    size_t textBegin = 0, textEnd = 0;  // bytes of the plain text
    int faceSet = 0;
};

// Chinese and Japanese characters: a line may break between any two of them. Korean
// writes spaces between words and breaks only there, like Latin text, so the Hangul
// syllables and letters are not among them.
bool IsCjk(char32_t c) {
    const bool hangulLetters = c >= 0x3130 && c <= 0x318F;
    // U+3000, the wide space, lies inside the first range, so it counts as both CJK and space;
    // AvoidWidows therefore tests the space flag as well.
    return ((c >= 0x2E80 && c <= 0x9FFF) && !hangulLetters) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsClosing(char32_t c) {
    static constexpr char32_t kClosing[] = {U'，', U'。', U'、', U'！', U'？', U'；', U'：', U'）', U'」', U'』',
                                            U'》', U'〉', U'】', U'…', U',', U'.', U'!', U'?', U';', U':', U')'};
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Appends the run's items and text after those of earlier runs. Each newline becomes an item of
// its own: with one glyph per letter, "ab\ncd" gives a and b at bytes 0 and 1, a newline at 2, and
// c and d at 3 and 4.
void ShapeRun(const TextRun& run, const LayoutRequest& req, std::string& plain, std::vector<Item>& items,
              std::vector<ShapedGlyph>& scratch) {
    FontSystem& fonts = FontSystem::Get();
    const int faceSet = fonts.FaceSet(req.font, req.bold || run.bold);
    const float units = run.size.value_or(req.fontSize);
    const int px = std::max(1, static_cast<int>(std::lround(units * req.scale)));
    const LineMetrics m = fonts.Metrics(faceSet, px);
    const Color top = run.color.value_or(req.color);
    const Color bottom = run.gradientBottom.value_or(top);
    size_t start = 0;
    const std::string& text = run.text;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        const size_t end = nl == std::string::npos ? text.size() : nl;
        if (end > start) {
            const std::string_view segment(text.data() + start, end - start);
            scratch.clear();
            fonts.Shape(faceSet, segment, px, scratch);
            const size_t base = plain.size();
            plain.append(segment);
            for (size_t i = 0; i < scratch.size(); ++i) {
                Item it;
                it.g = scratch[i];
                it.px = px;
                it.ascender = m.ascender;
                it.descender = m.descender;
                it.top = top;
                it.bottom = bottom;
                it.faceSet = faceSet;
                it.textBegin = base + scratch[i].cluster;
                // The glyph's characters run to the next glyph's cluster (clusters rise in LTR text).
                size_t next = segment.size();
                // Several glyphs can share a cluster, so the search skips those with the same one,
                // and they all get the same byte range. The last cluster runs to the end of the
                // segment.
                for (size_t j = i + 1; j < scratch.size(); ++j) {
                    if (scratch[j].cluster != scratch[i].cluster) {
                        next = scratch[j].cluster;
                        break;
                    }
                }
                it.textEnd = base + std::max<size_t>(next, scratch[i].cluster);
                char32_t cp = 0;
                engine::Utf8::Decode(segment, scratch[i].cluster, cp);
                it.space = IsSpace(cp);
                const bool prevCjk = !items.empty() && !items.back().newline && items.back().textEnd > 0 &&
                                     [&] {
                                         char32_t p = 0;
                                         size_t b = items.back().textBegin;
                                         engine::Utf8::Decode(plain, b, p);
                                         return IsCjk(p);
                                     }();
                const bool prevSpace = !items.empty() && items.back().space;
                // In "好，a b" a line may start at 好, at a (the wide comma before it counts as CJK)
                // and at b (after the space), but not at the comma or the space.
                it.breakBefore = !IsClosing(cp) && (IsCjk(cp) || prevCjk || prevSpace);
                // Later glyphs of one cluster, such as marks, stay with the first.
                if (i > 0 && scratch[i].cluster == scratch[i - 1].cluster)
                    it.breakBefore = false;
                items.push_back(it);
            }
        }
        if (nl == std::string::npos)
            break;
        Item br;
        br.newline = true;
        br.px = px;
        br.ascender = m.ascender;
        br.descender = m.descender;
        br.textBegin = br.textEnd = plain.size();
        items.push_back(br);
        plain.push_back('\n');
        start = nl + 1;
    }
}

struct LineRange {
    size_t begin, end;     // items
    bool wrapped = false;  // the line goes on from the one above (not the start of a paragraph)
};

// Sum of the advances; newline items add nothing. With trimSpaces the spaces at the end are left
// out, as they are when the line is placed.
float Width(const std::vector<Item>& items, size_t begin, size_t end, bool trimSpaces) {
    if (trimSpaces)
        while (end > begin && items[end - 1].space) --end;
    float w = 0;
    for (size_t i = begin; i < end; ++i)
        if (!items[i].newline)
            w += items[i].g.advance;
    return w;
}

// Fills a line until the next visible item would pass the limit, then goes back to the last
// allowed break. With advances of 10 and a limit of 45, "ab cde" overflows at d (40 + 10), breaks
// before c, and goes on with c already counted as 10. Because of the final push, even empty input
// yields one range.
std::vector<LineRange> BreakLines(const std::vector<Item>& items, float maxWidth, bool wrap) {
    std::vector<LineRange> lines;
    size_t begin = 0;
    float width = 0;
    size_t lastBreak = 0;  // an item index where the line may be broken (0: none)
    bool wrappedLine = false;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.newline) {
            lines.push_back({begin, i, wrappedLine});
            wrappedLine = false;
            begin = i + 1;
            width = 0;
            lastBreak = 0;
            continue;
        }
        if (it.breakBefore && i > begin)
            lastBreak = i;
        // A line takes at least one item (i > begin), so a glyph wider than the limit cannot stall
        // the loop. Spaces do not trigger a break, and 0.01 absorbs rounding in the summed widths.
        if (wrap && maxWidth > 0 && i > begin && !it.space && width + it.g.advance > maxWidth + 0.01f) {
            // Without an allowed break in this line, the word is split at the item that overflows.
            const size_t at = lastBreak > begin ? lastBreak : i;
            lines.push_back({begin, at, wrappedLine});
            wrappedLine = true;
            begin = at;
            // Spaces that open the new line are dropped.
            while (begin < items.size() && items[begin].space) ++begin;
            // Items between the break and i were added to the old line's width, so they are
            // counted again for the new one.
            width = Width(items, begin, i, false);
            lastBreak = 0;
            if (begin > i) {
                width = 0;
                continue;
            }
        }
        width += it.g.advance;
    }
    lines.push_back({begin, items.size(), wrappedLine});
    return lines;
}

bool IsCjkItem(const std::string& plain, const Item& it) {
    char32_t c = 0;
    size_t at = it.textBegin;
    return !it.newline && at < plain.size() && engine::Utf8::Decode(plain, at, c) > 0 && IsCjk(c);
}

bool IsClosingItem(const std::string& plain, const Item& it) {
    char32_t c = 0;
    size_t at = it.textBegin;
    return !it.newline && at < plain.size() && engine::Utf8::Decode(plain, at, c) > 0 && IsClosing(c);
}

// A wrapped Chinese or Japanese paragraph does not end with one character alone on its last
// line (closing punctuation after it aside): the line above gives it its last character, with
// the punctuation that has to go along, when the two lines still fit.
void AvoidWidows(const std::vector<Item>& items, const std::string& plain, float maxWidth,
                 std::vector<LineRange>& lines) {
    for (size_t l = 1; l < lines.size(); ++l) {
        LineRange& last = lines[l];
        LineRange& above = lines[l - 1];
        const bool endsParagraph = l + 1 == lines.size() || !lines[l + 1].wrapped;
        if (!last.wrapped || !endsParagraph)
            continue;
        size_t end = last.end;
        while (end > last.begin && items[end - 1].space) --end;
        int characters = 0;
        bool cjk = false;
        for (size_t i = last.begin; i < end; ++i)
            if (!IsClosingItem(plain, items[i])) {
                ++characters;
                cjk = IsCjkItem(plain, items[i]);
            }
        if (characters != 1 || !cjk)
            continue;
        // The nearest place above where a line may start, one character (and the closing
        // punctuation after it) back; ligatures and marks of one cluster move together.
        size_t from = last.begin;
        // With 你好吗 above 呢。 the walk stops at 吗, which gives 你好 and 吗呢。 It starts at last.begin,
        // so it can also meet spaces dropped at the break, which belong to neither range.
        do {
            --from;
        } while (from > above.begin && (!items[from].breakBefore || IsClosingItem(plain, items[from])));
        // Gives up when the line above would be left empty, or when the item found is not a
        // visible CJK character.
        if (from <= above.begin || !IsCjkItem(plain, items[from]) || items[from].space)
            continue;
        if (Width(items, from, last.end, true) > maxWidth + 0.01f)
            continue;
        above.end = from;
        last.begin = from;
    }
}

// The "…" glyph in the style of `like`.
Item Ellipsis(const Item& like, std::vector<ShapedGlyph>& scratch) {
    scratch.clear();
    FontSystem::Get().Shape(like.faceSet, "\xE2\x80\xA6", like.px, scratch);
    Item e = like;
    e.newline = false;
    e.space = false;
    e.g = scratch.empty() ? ShapedGlyph{} : scratch[0];
    e.textBegin = e.textEnd = like.textEnd;
    return e;
}

}  // namespace

TextLayout LayoutText(const std::vector<TextRun>& runs, const LayoutRequest& req) {
    TextLayout out;
    out.atlasGeneration = FontSystem::Get().AtlasGeneration();
    std::vector<Item> items;
    std::vector<ShapedGlyph> scratch;
    std::string plain;
    for (const TextRun& run : runs) ShapeRun(run, req, plain, items, scratch);

    std::vector<LineRange> ranges = BreakLines(items, req.maxWidth, req.wrap);
    if (req.wrap && req.maxWidth > 0)
        AvoidWidows(items, plain, req.maxWidth, ranges);
    // Lines that fit the height; with an ellipsis the last of them is cut.
    const float baseLineHeight = static_cast<float>(std::lround(req.fontSize * req.scale)) * req.lineSpacing;
    size_t keep = ranges.size();
    // Without an ellipsis, maxHeight has no effect and every line is kept.
    if (req.ellipsis && req.maxHeight > 0) {
        float h = 0;
        for (size_t l = 0; l < ranges.size(); ++l) {
            float lh = baseLineHeight;
            for (size_t i = ranges[l].begin; i < ranges[l].end; ++i)
                lh = std::max(lh, static_cast<float>(items[i].px) * req.lineSpacing);
            // The first line is kept however tall it is. With lines of 44.2 and a limit of 100,
            // two fit (88.4) and the third (132.6) is dropped.
            if (l > 0 && h + lh > req.maxHeight + 0.5f) {
                keep = l;
                break;
            }
            h += lh;
        }
    }
    if (keep < ranges.size()) {
        out.truncated = true;
        ranges.resize(keep);
    }
    std::vector<Item> tail;  // the ellipsis of a cut last line
    if (req.ellipsis && req.maxWidth > 0 && !ranges.empty()) {
        LineRange& last = ranges.back();
        const bool tooWide = Width(items, last.begin, last.end, true) > req.maxWidth + 0.01f;
        if (tooWide || out.truncated) {
            // An empty last line has no item to copy the style from, so the newline item at its
            // begin serves instead.
            const Item& like = last.end > last.begin ? items[last.end - 1] : items[std::min(last.begin, items.size() - 1)];
            Item e = Ellipsis(like, scratch);
            // Drops items from the end until the rest and the ellipsis fit: five glyphs of 10 with
            // an ellipsis of 10 in a width of 45 leave three. Nothing may be left, and then the
            // ellipsis stands alone.
            while (last.end > last.begin && Width(items, last.begin, last.end, true) + e.g.advance > req.maxWidth)
                --last.end;
            while (last.end > last.begin && items[last.end - 1].space) --last.end;
            out.truncated = true;
            tail.push_back(e);
        }
    }

    float y = 0;
    for (size_t l = 0; l < ranges.size(); ++l) {
        const LineRange& r = ranges[l];
        size_t end = r.end;
        while (end > r.begin && items[end - 1].space) --end;
        float asc = 0, desc = 0, lineHeight = 0;
        bool any = false;
        // The upper bound takes in one item even when nothing visible is left, so a blank line
        // gets its height from its newline or first space. Past the end of the items, after a
        // final newline or for empty input, the request's own font is used below.
        for (size_t i = r.begin; i < std::max(end, r.begin + 1) && i < items.size(); ++i) {
            asc = std::max(asc, items[i].ascender);
            desc = std::min(desc, items[i].descender);
            lineHeight = std::max(lineHeight, static_cast<float>(items[i].px) * req.lineSpacing);
            any = true;
        }
        if (!any) {
            const LineMetrics m = FontSystem::Get().Metrics(FontSystem::Get().FaceSet(req.font, req.bold),
                                                            std::max(1, static_cast<int>(std::lround(req.fontSize * req.scale))));
            asc = m.ascender;
            desc = m.descender;
            lineHeight = baseLineHeight;
        }
        lineHeight = std::max(lineHeight, asc - desc);
        // Centres the text in the line, then rounds to a whole pixel: on the first line, with
        // height 44.2, ascender 30 and descender -8, 3.1 + 30 gives 33.
        const float baseline = std::round(y + (lineHeight - (asc - desc)) / 2 + asc);
        TextLine line;
        line.firstGlyph = out.glyphs.size();
        float x = 0;
        // Puts the glyph at the pen and moves the pen on by its advance; y grows downwards, so a
        // positive yOffset raises the glyph.
        auto place = [&](const Item& it) {
            LaidGlyph g;
            g.x = x + it.g.xOffset;
            g.y = baseline - it.g.yOffset;
            g.glyph = it.g.glyph;
            g.face = it.g.face;
            g.pixelSize = static_cast<uint16_t>(it.px);
            g.top = it.top;
            g.bottom = it.bottom;
            out.glyphs.push_back(g);
            x += it.g.advance;
        };
        for (size_t i = r.begin; i < end; ++i)
            if (!items[i].newline)
                place(items[i]);
        if (end > r.begin)
            line.text = plain.substr(items[r.begin].textBegin, items[end - 1].textEnd - items[r.begin].textBegin);
        // The ellipsis is in neither items nor plain, so its glyph and its character are added
        // here, before the line's glyph count and width are taken.
        if (l + 1 == ranges.size())
            for (const Item& e : tail) {
                place(e);
                line.text += "\xE2\x80\xA6";
            }
        line.glyphCount = out.glyphs.size() - line.firstGlyph;
        line.width = x;
        line.height = lineHeight;
        out.width = std::max(out.width, x);
        y += lineHeight;
        out.lines.push_back(std::move(line));
    }
    out.height = y;
    return out;
}

}  // namespace engine::ui
