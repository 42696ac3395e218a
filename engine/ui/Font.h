#pragma once
// Fonts of the toolkit: faces loaded with FreeType, shaped with HarfBuzz, glyphs
// rasterised on demand into one Alpha8 atlas texture of the UI texture store.
//
// A font name maps to a face set: a primary face and a fallback for the code points
// the primary lacks. "Zpix" (and any unknown name) is Noto Sans + WenQuanYi Micro Hei;
// bold uses Noto Sans Bold, and the CJK face (which has no bold variant) emboldened by
// FreeType, cached apart from its regular glyphs. Files are looked for in the
// font folder (SetFontFolder, normally <streaming assets>/fonts), then in the system
// folders. Without any font file the set is empty: shaping then gives fixed advances
// and no glyphs are drawn (a warning is logged once). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Types.h"

namespace engine::ui {

struct ShapedGlyph {
    uint32_t glyph = 0;
    uint16_t face = 0;      // index of the face in the font system
    float advance = 0;      // pixels
    float xOffset = 0, yOffset = 0;
    uint32_t cluster = 0;   // byte offset in the shaped text
};

struct LineMetrics {
    float ascender = 0, descender = 0;  // pixels, descender negative
};

// Where a glyph sits in the atlas, in atlas pixels, and how it is placed at its pen position.
struct AtlasGlyph {
    int x = 0, y = 0, w = 0, h = 0;
    int left = 0, top = 0;  // bitmap offset from the pen position (top is up from the baseline)
};

class FontSystem {
public:
    static FontSystem& Get();
    ~FontSystem();

    void SetFontFolder(std::string folder);
    // The face set of a font name; stable while the process runs.
    int FaceSet(std::string_view fontName, bool bold);
    bool HasFaces() const;

    // Shapes `text` (one line, no '\n') at `pixelSize`, appending to `out`. Code points the
    // primary face lacks use the fallback face.
    void Shape(int faceSet, std::string_view text, int pixelSize, std::vector<ShapedGlyph>& out);
    LineMetrics Metrics(int faceSet, int pixelSize);
    // The glyph in the atlas (rasterised on first use); null when it has no pixels (spaces).
    const AtlasGlyph* Glyph(uint16_t face, uint32_t glyph, int pixelSize);
    uint32_t AtlasTexture() const { return atlasTexture_; }
    int AtlasWidth() const { return atlasW_; }
    int AtlasHeight() const { return atlasH_; }
    // Bumped when the atlas is cleared (every cached glyph position is then invalid).
    uint64_t AtlasGeneration() const { return generation_; }
    size_t CachedGlyphs() const;

    struct Impl;

private:
    FontSystem();
    std::unique_ptr<Impl> impl_;
    uint32_t atlasTexture_ = 0;
    int atlasW_ = 1024, atlasH_ = 512;
    uint64_t generation_ = 0;
};

}  // namespace engine::ui
