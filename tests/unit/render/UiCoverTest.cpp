/*
 * Checks when a UI draw list hides the scene behind it completely, which takes an opaque,
 * untextured, unclipped rectangle over the whole 540 by 960 root. Rect builds a list with one
 * command, and the cases vary one property of it at a time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/UiCover.h"

namespace ui = engine::ui;

namespace {

// The top byte is alpha: the see-through case keeps the other three bytes and lowers this one to
// 0x80.
constexpr uint32_t kOpaque = 0xFF1C0F0Au;

// A draw list whose first command is the rectangle (x0, y0)-(x1, y1) as two triangles with the
// given corner order (0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left).
ui::DrawList Rect(float x0, float y0, float x1, float y1, std::vector<uint32_t> order = {0, 1, 2, 0, 2, 3},
                  uint32_t rgba = kOpaque, uint32_t texture = 0) {
    ui::DrawList list;
    list.vertices = {{x0, y0, 0, 0, rgba}, {x1, y0, 0, 0, rgba}, {x1, y1, 0, 0, rgba}, {x0, y1, 0, 0, rgba}};
    list.indices = std::move(order);
    // The clip spans the whole root whatever the rectangle's size, so the strip case fails by its
    // geometry. The 6 stands for two triangles, so an order passed in must hold six indices.
    list.commands.push_back({texture, {0, 0, 540, 960}, 0, 6});
    return list;
}

TEST(UiCoverTest, OnlyAnOpaqueUntexturedRectangleOverTheWholeRootHidesTheScene) {
    struct Case {
        const char* what;
        ui::DrawList list;
        bool covers;
    };
    // Adding up triangle areas would not be enough: in the last two rectangle cases the two halves
    // also sum to the full area, but they overlap and leave part of the root open.
    const Case cases[] = {
        {"full background", Rect(0, 0, 540, 960), true},
        {"split along the other diagonal", Rect(0, 0, 540, 960, {0, 1, 3, 1, 2, 3}), true},
        {"a strip at the top", Rect(0, 0, 540, 300), false},
        {"see-through", Rect(0, 0, 540, 960, {0, 1, 2, 0, 2, 3}, 0x801C0F0Au), false},
        {"a picture", Rect(0, 0, 540, 960, {0, 1, 2, 0, 2, 3}, kOpaque, 7), false},
        {"the same half twice", Rect(0, 0, 540, 960, {0, 1, 2, 0, 1, 2}), false},
        {"two halves that leave a gap", Rect(0, 0, 540, 960, {0, 1, 2, 0, 1, 3}), false},
        {"nothing drawn", ui::DrawList{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::render::UiCoversScene(c.list, 540, 960), c.covers) << c.what;

    ui::DrawList clipped = Rect(0, 0, 540, 960);
    clipped.commands[0].clip = {0, 100, 540, 860};
    EXPECT_FALSE(engine::render::UiCoversScene(clipped, 540, 960)) << "clipped to part of the root";
}

}  // namespace
