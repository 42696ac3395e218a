#pragma once
// Rasterising the procedural images of a package: rectangles, rounded rectangles,
// circles and stroked line paths, anti-aliased, into RGBA8 pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Types.h"

namespace engine::ui {

struct ShapeSpec {
    enum class Kind { Rect, RoundRect, Circle, Path } kind = Kind::Rect;
    float width = 0, height = 0;  // units
    float radius = 0;
    Color fill;
    float lineWidth = 0;  // outline of rect/roundrect/circle; the stroke of paths
    Color lineColor;
    std::vector<std::vector<Vec2>> paths;  // polylines in units; closed ones repeat their first point
};

// Parses "M x y L x y … Z" (commas or spaces between numbers) into polylines; nothing
// with `error` set when the text is not of that form.
std::optional<std::vector<std::vector<Vec2>>> ParsePath(const std::string& text, std::string* error);

// The shape at `pixelsPerUnit`, rows top first, straight alpha.
std::vector<uint8_t> RasterizeShape(const ShapeSpec& shape, float pixelsPerUnit, int* widthPx, int* heightPx);

}  // namespace engine::ui
