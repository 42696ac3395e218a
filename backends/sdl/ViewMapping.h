#pragma once
// View mapping: from window coordinates to the UI's root pixels, and from the UI's
// clip rectangles to GL scissor boxes.
//
// A window reports mouse positions in window units (points on a high-DPI screen),
// touches as fractions of the window, and draws into a drawable measured in pixels.
// The UI root covers the whole drawable, so one root pixel is one drawable pixel.
// No SDL or GL here: the mapping is plain arithmetic, tested on its own.
#include "engine/ui/DrawList.h"

namespace sdlbackend {

// A GL scissor box: pixels from the drawable's bottom-left corner.
struct ScissorBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScissorBox&) const = default;
};

struct RootPoint {
    float x = 0, y = 0;
};

class ViewMapping {
public:
    ViewMapping() = default;
    // Sizes below 1 count as 1, so a minimised window maps without dividing by zero.
    ViewMapping(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    int WindowWidth() const { return windowWidth_; }
    int WindowHeight() const { return windowHeight_; }
    int DrawableWidth() const { return drawableWidth_; }
    int DrawableHeight() const { return drawableHeight_; }
    // Drawable pixels per window unit (2 on a typical high-DPI screen).
    float ScaleX() const { return scaleX_; }
    float ScaleY() const { return scaleY_; }

    // A mouse position in window units.
    RootPoint FromWindow(float x, float y) const;
    // A touch position as fractions (0..1) of the window.
    RootPoint FromTouch(float fractionX, float fractionY) const;
    // Root pixels back to window units (for input scripts and tests).
    RootPoint ToWindow(float x, float y) const;

    // The scissor box of a clip rectangle in root pixels: y flipped, edges rounded
    // outwards to whole pixels, clamped to the drawable (empty when it lies outside).
    ScissorBox Scissor(const engine::ui::ClipRect& clip) const;

private:
    int windowWidth_ = 1, windowHeight_ = 1;
    int drawableWidth_ = 1, drawableHeight_ = 1;
    float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace sdlbackend
