#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Textures.h"

using namespace engine::ui;

namespace {

struct Inked {
    double ink = 0;      // the sum of the glyphs' coverage
    float advance = 0;   // the pen's travel, pixels
    std::vector<uint16_t> faces;
};

// Shapes and rasterises `text` in a face set, reading the glyphs back from the atlas.
Inked Draw(const std::string& text, bool bold, int pixelSize) {
    FontSystem& fonts = FontSystem::Get();
    std::vector<ShapedGlyph> glyphs;
    fonts.Shape(fonts.FaceSet("Zpix", bold), text, pixelSize, glyphs);
    Inked out;
    for (const ShapedGlyph& g : glyphs) {
        out.advance += g.advance;
        out.faces.push_back(g.face);
        const AtlasGlyph* a = fonts.Glyph(g.face, g.glyph, pixelSize);
        if (!a)
            continue;
        const Texture* atlas = UiTextures().Find(fonts.AtlasTexture());
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x)
                out.ink += atlas->pixels[static_cast<size_t>(a->y + y) * static_cast<size_t>(fonts.AtlasWidth()) +
                                         static_cast<size_t>(a->x + x)];
    }
    return out;
}

// A bold heading is bold in every script it mixes: the CJK face has no bold variant, so its
// glyphs are thickened, and take room for it, like Noto Sans Bold's Latin ones.
TEST(FontBoldTest, BoldTextIsHeavierThanRegularInEveryScript) {
    ASSERT_TRUE(FontSystem::Get().HasFaces()) << "fonts missing: run scripts/install-deps.sh";
    struct Case {
        const char* script;
        std::string text;
    };
    const Case cases[] = {{"Latin", "Star child"},
                          {"Korean", "별의 아이"},
                          {"Japanese", "星の子ども"},
                          {"Simplified Chinese", "星之子"},
                          {"Traditional Chinese", "星之孩"}};
    for (int size : {28, 44}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.script) + " at " + std::to_string(size) + " px");
            const Inked regular = Draw(c.text, false, size), bold = Draw(c.text, true, size);
            ASSERT_GT(regular.ink, 0.0);
            EXPECT_GT(bold.ink, regular.ink * 1.12) << "bold draws hardly more ink than regular";
            EXPECT_GT(bold.advance, regular.advance) << "bold glyphs are not given more room";
            // Bold glyphs are cached apart from the regular ones.
            for (size_t i = 0; i < regular.faces.size() && i < bold.faces.size(); ++i)
                EXPECT_NE(regular.faces[i], bold.faces[i]) << "glyph " << i;
        }
    }
}

}  // namespace
