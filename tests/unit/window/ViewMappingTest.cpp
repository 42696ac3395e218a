/*
 * Checks how ViewMapping converts between window, touch and drawable coordinates, and how it turns
 * clip rectangles into scissor boxes. Each table row builds its own mapping or shares one fixed 2x
 * mapping, and the row's name is printed when a check fails.
 */
#include "backends/sdl/ViewMapping.h"

#include <gtest/gtest.h>

namespace sdlbackend {
namespace {

TEST(ViewMapping, WindowAndTouchPositionsBecomeDrawablePixels) {
    const struct {
        const char* name;
        int windowW, windowH, drawableW, drawableH;
        // Mouse positions are in window units, touches are fractions of the window. In the x2 row,
        // mouse x 100 * 1080 / 540 and touch x (100 / 540) * 1080 both give 200.
        float mouseX, mouseY, touchX, touchY;
        float rootX, rootY;  // expected for both the mouse and the touch
    } cases[] = {
        {"same size", 540, 960, 540, 960, 270, 480, 0.5f, 0.5f, 270, 480},
        {"high DPI x2", 540, 960, 1080, 1920, 100, 900, 100.f / 540, 900.f / 960, 200, 1800},
        {"uneven scale", 400, 800, 600, 1000, 400, 800, 1, 1, 600, 1000},
        {"corner", 540, 960, 1080, 1920, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const ViewMapping view(c.windowW, c.windowH, c.drawableW, c.drawableH);
        const RootPoint mouse = view.FromWindow(c.mouseX, c.mouseY);
        EXPECT_FLOAT_EQ(mouse.x, c.rootX) << c.name;
        EXPECT_FLOAT_EQ(mouse.y, c.rootY) << c.name;
        const RootPoint touch = view.FromTouch(c.touchX, c.touchY);
        // The touch fractions are already rounded as floats, so this comparison gets a wider
        // tolerance than the mouse one.
        EXPECT_NEAR(touch.x, c.rootX, 1e-3) << c.name;
        EXPECT_NEAR(touch.y, c.rootY, 1e-3) << c.name;
        const RootPoint back = view.ToWindow(mouse.x, mouse.y);
        EXPECT_FLOAT_EQ(back.x, c.mouseX) << c.name;
        EXPECT_FLOAT_EQ(back.y, c.mouseY) << c.name;
    }
}

TEST(ViewMapping, AMinimisedWindowOfSizeZeroMapsWithoutDividingByZero) {
    const ViewMapping view(0, 0, 0, 0);
    // A zero size counts as 1, which makes the scale 1 and returns the point unchanged.
    EXPECT_EQ(view.DrawableWidth(), 1);
    const RootPoint p = view.FromWindow(5, 7);
    EXPECT_FLOAT_EQ(p.x, 5);
    EXPECT_FLOAT_EQ(p.y, 7);
}

TEST(ViewMapping, ClipRectanglesBecomeScissorBoxesFromTheBottom) {
    const ViewMapping view(540, 960, 1080, 1920);
    const struct {
        const char* name;
        engine::ui::ClipRect clip;
        // Measured from the bottom edge: the fractional clip spans y 20.25 to 25.75, widened to 20
        // to 26, so its box starts at 1920 - 26 = 1894. Clips with no visible area expect all
        // zeros.
        ScissorBox box;
    } cases[] = {
        {"whole drawable", {0, 0, 1080, 1920}, {0, 0, 1080, 1920}},
        {"top strip", {0, 0, 1080, 100}, {0, 1820, 1080, 100}},
        {"bottom-right", {1000, 1900, 80, 20}, {1000, 0, 80, 20}},
        {"fractions round outwards", {10.5f, 20.25f, 5.0f, 5.5f}, {10, 1920 - 26, 6, 6}},
        {"clamped to the drawable", {-50, -50, 100, 100}, {0, 1870, 50, 50}},
        {"beyond the right edge", {1080, 0, 10, 10}, {0, 0, 0, 0}},
        {"empty", {100, 100, 0, 40}, {0, 0, 0, 0}},
        {"negative size", {100, 100, -10, 40}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(view.Scissor(c.clip), c.box) << c.name;
}

}  // namespace
}  // namespace sdlbackend
