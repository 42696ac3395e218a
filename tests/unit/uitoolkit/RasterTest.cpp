/*
 * Rasterises small shapes at two pixels per unit and checks the alpha of one chosen pixel in each,
 * then checks that ParsePath turns down malformed path text with a reason. Shape and Stroke build
 * the ShapeSpec for a case, and the range of alpha leaves room for softened edges.
 */
#include <gtest/gtest.h>

#include "engine/ui/Raster.h"

using namespace engine::ui;

namespace {

struct PixelCase {
    const char* name;
    ShapeSpec shape;
    int x, y;      // pixel (at 2 pixels per unit)
    int alphaMin, alphaMax;
};

ShapeSpec Shape(ShapeSpec::Kind kind, float w, float h, float radius = 0) {
    ShapeSpec s;
    s.kind = kind;
    s.width = w;
    s.height = h;
    s.radius = radius;
    s.fill = Color::Rgb(0x4FD1FF);
    return s;
}

ShapeSpec Stroke(const char* path) {
    ShapeSpec s = Shape(ShapeSpec::Kind::Path, 48, 48);
    // Two units are four pixels at the tests' scale. A line at y = 24 is centred on pixel 48 and
    // covers rows 46 to 49, so a probe in row 48 is inside it and one in row 60 is well clear.
    s.lineWidth = 2;
    std::string error;
    s.paths = *ParsePath(path, &error);
    return s;
}

class RasterPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(RasterPixels, CoverageWhereTheShapeIs) {
    const PixelCase& c = GetParam();
    int w = 0, h = 0;
    std::vector<uint8_t> px = RasterizeShape(c.shape, 2, &w, &h);
    ASSERT_EQ(w, static_cast<int>(c.shape.width * 2));
    ASSERT_EQ(h, static_cast<int>(c.shape.height * 2));
    // Four bytes make a pixel, alpha last. In the 20 by 20 image of the first case, pixel (10, 10)
    // starts at (10 * 20 + 10) * 4 = 840, so its alpha is byte 843.
    const int a = px[(static_cast<size_t>(c.y) * static_cast<size_t>(w) + static_cast<size_t>(c.x)) * 4 + 3];
    EXPECT_GE(a, c.alphaMin) << c.name;
    EXPECT_LE(a, c.alphaMax) << c.name;
}

// The last row probes pixel (48, 48), the point (24, 24) in units, which lies on the diagonal that
// only Z draws, from (40, 40) back to (8, 8).
INSTANTIATE_TEST_SUITE_P(
    Raster, RasterPixels,
    ::testing::Values(PixelCase{"rect inside", Shape(ShapeSpec::Kind::Rect, 10, 10), 10, 10, 255, 255},
                      PixelCase{"round rect corner is cut", Shape(ShapeSpec::Kind::RoundRect, 32, 32, 12), 0, 0, 0, 0},
                      PixelCase{"round rect edge middle", Shape(ShapeSpec::Kind::RoundRect, 32, 32, 12), 32, 0, 200, 255},
                      PixelCase{"circle centre", Shape(ShapeSpec::Kind::Circle, 24, 24), 24, 24, 255, 255},
                      PixelCase{"circle corner", Shape(ShapeSpec::Kind::Circle, 24, 24), 1, 1, 0, 0},
                      PixelCase{"stroke on the line", Stroke("M 4 24 L 44 24"), 40, 48, 200, 255},
                      PixelCase{"stroke off the line", Stroke("M 4 24 L 44 24"), 40, 60, 0, 0},
                      PixelCase{"closed path's last edge", Stroke("M 8 8 L 40 8 L 40 40 Z"), 48, 48, 200, 255}));

TEST(RasterPath, BadPathsAreRejectedWithAReason) {
    struct Case {
        const char* path;
        const char* reason;
    };
    for (const Case& c : {Case{"", "empty path"}, Case{"M 1", "needs two numbers"}, Case{"Z", "Z without a path"},
                          Case{"M 0 0 C 1 1", "unknown path command 'C'"}}) {
        std::string error;
        EXPECT_FALSE(ParsePath(c.path, &error)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    }
    std::string error;
    // Commas and spaces both separate numbers, and a second M begins a new path instead of
    // extending the first.
    auto two = ParsePath("M 0,0 L 10,0 M 5 5 L 5 9", &error);
    ASSERT_TRUE(two) << error;
    EXPECT_EQ(two->size(), 2u);
}

}  // namespace
