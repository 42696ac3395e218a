/*
 * Converts positions and clip rectangles between window units, touch fractions, root pixels and
 * GL's bottom-up pixels. The sizes and scales are fixed at construction, so a resized window needs
 * a new mapping.
 */
#include "backends/sdl/ViewMapping.h"

#include <algorithm>
#include <cmath>

namespace sdlbackend {

// The scales divide the clamped members, not the arguments, which relies on the header declaring
// the sizes before the scales.
ViewMapping::ViewMapping(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight)
    : windowWidth_(std::max(1, windowWidth)),
      windowHeight_(std::max(1, windowHeight)),
      drawableWidth_(std::max(1, drawableWidth)),
      drawableHeight_(std::max(1, drawableHeight)),
      scaleX_(static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_)),
      scaleY_(static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_)) {}

RootPoint ViewMapping::FromWindow(float x, float y) const {
    return {x * scaleX_, y * scaleY_};
}

RootPoint ViewMapping::FromTouch(float fractionX, float fractionY) const {
    return {fractionX * static_cast<float>(drawableWidth_), fractionY * static_cast<float>(drawableHeight_)};
}

RootPoint ViewMapping::ToWindow(float x, float y) const {
    return {x / scaleX_, y / scaleY_};
}

// With a drawable 1920 high, a clip at y 100.4 with height 50 spans rows 100 to 151, giving a box
// at y 1920 - 151 = 1769 with height 51.
ScissorBox ViewMapping::Scissor(const engine::ui::ClipRect& clip) const {
    const auto clampX = [&](double v) {
        // Clamping comes before the cast because converting a double outside int's range is
        // undefined.
        return static_cast<int>(std::clamp(v, 0.0, double(drawableWidth_)));
    };
    const auto clampY = [&](double v) {
        return static_cast<int>(std::clamp(v, 0.0, double(drawableHeight_)));
    };
    const int left = clampX(std::floor(clip.x));
    const int right = clampX(std::ceil(double(clip.x) + clip.w));
    const int top = clampY(std::floor(clip.y));
    const int bottom = clampY(std::ceil(double(clip.y) + clip.h));
    if (right <= left || bottom <= top)
        return {0, 0, 0, 0};
    return {left, drawableHeight_ - bottom, right - left, bottom - top};
}

}  // namespace sdlbackend
