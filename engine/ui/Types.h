#pragma once
// Small value types of the UI toolkit: points, rectangles, colours, relations.
// Geometry is in design units of the root container (1080 wide at content
// scale 1), origin top-left, y down.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::ui {

struct Vec2 {
    float x = 0, y = 0;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

// Straight RGBA, each 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    // 0xRRGGBB, opaque.
    static Color Rgb(uint32_t rgb);
    // 0xAABBGGRR as the draw list wants it.
    uint32_t Packed() const;
    bool operator==(const Color&) const = default;
};

// "#rrggbb" or "#rrggbbaa"; nothing when the text is not one of these.
std::optional<Color> ParseColor(std::string_view text);

// How a component follows its parent when the parent changes size. Without any
// flag it keeps its distance to the parent's left and top edge.
enum Relation : uint32_t {
    RelNone = 0,
    RelRight = 1u << 0,     // keeps its distance to the parent's right edge (moves)
    RelWidth = 1u << 1,     // keeps both horizontal distances (stretches)
    RelCenterX = 1u << 2,   // stays centred horizontally
    RelBottom = 1u << 3,    // keeps its distance to the parent's bottom edge
    RelHeight = 1u << 4,    // keeps both vertical distances
    RelCenterY = 1u << 5,   // stays centred vertically
};

// "right,height,centerx"-style lists of the flag names (right, width, centerx,
// bottom, height, centery, size = width+height, center = centerx+centery);
// nothing when a name is unknown.
std::optional<uint32_t> ParseRelations(std::string_view text);

enum class AlignH { Left, Center, Right };
enum class AlignV { Top, Middle, Bottom };

}  // namespace engine::ui
