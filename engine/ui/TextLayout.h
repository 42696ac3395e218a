#pragma once
// Text layout: markup runs shaped and broken into lines at a pixel size.
// Internal to the toolkit (TextField uses it); all figures are pixels.
//
// Lines break at '\n', and, when wrapping, after spaces and around CJK characters
// (not before closing punctuation). Spaces at the end of a wrapped line take no width.
// A wrapped Chinese or Japanese paragraph does not end with a single character on its last
// line: the line above hands one more down.
// With `ellipsis`, text that does not fit (a single line too wide, or more lines than
// `maxHeight` holds) ends with "…" on the last line that fits.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Markup.h"
#include "engine/ui/Types.h"

namespace engine::ui {

struct LaidGlyph {
    float x = 0, y = 0;  // pen position: x from the line start, y the line's baseline from the top
    uint32_t glyph = 0;
    uint16_t face = 0;
    uint16_t pixelSize = 0;
    Color top, bottom;
};

struct TextLine {
    float width = 0, height = 0;
    size_t firstGlyph = 0, glyphCount = 0;
    std::string text;  // the line's characters, markup removed
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<TextLine> lines;
    float width = 0, height = 0;
    bool truncated = false;
    uint64_t atlasGeneration = 0;
};

struct LayoutRequest {
    std::string font;
    bool bold = false;
    float fontSize = 34;  // units
    float scale = 1;      // pixels per unit
    float lineSpacing = 1.3f;
    Color color;
    float maxWidth = 0;   // pixels; 0 = no limit
    float maxHeight = 0;  // pixels; 0 = no limit
    bool wrap = true;
    bool ellipsis = false;
};

TextLayout LayoutText(const std::vector<TextRun>& runs, const LayoutRequest& request);

}  // namespace engine::ui
