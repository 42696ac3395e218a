#pragma once
// Painter: turns components into draw commands. Used by Component::DrawSelf.
//
// Holds the transform from the current component's units to pixels (a translation
// and the content scale), the accumulated alpha and grey state, and the clip
// rectangle; batches consecutive quads with the same texture and clip.
#include <cstdint>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/Types.h"

namespace engine::ui {

class Painter {
public:
    Painter(DrawList& list, float scale);

    float scale() const { return scale_; }
    // Origin of the current component in pixels.
    Vec2 origin() const { return origin_; }
    float alpha() const { return alpha_; }
    bool grayed() const { return grayed_; }

    // Local units → pixels.
    Vec2 ToPixels(Vec2 local) const { return {origin_.x + local.x * scale_, origin_.y + local.y * scale_}; }

    // A textured quad: `rect` in local units, `uv` in 0..1 of the texture.
    void Quad(Rect rect, uint32_t texture, Rect uv, Color color);
    // A quad with a colour per corner: top-left, top-right, bottom-right, bottom-left.
    void QuadColors(Rect rect, uint32_t texture, Rect uv, const Color corners[4]);
    // A quad given directly in pixels (glyphs, snapped to whole pixels by the caller).
    void PixelQuad(Rect pixels, uint32_t texture, Rect uv, Color top, Color bottom);
    // A filled convex polygon (local units) in one colour, as a fan from its first point.
    void Fan(const std::vector<Vec2>& points, Color color);
    void RoundRect(Rect rect, float radius, Color color);
    void Ellipse(Rect rect, Color color);
    // A nine-slice: `border` left, top, right, bottom in texture pixels of a `texW`×`texH` texture.
    void NineSlice(Rect rect, uint32_t texture, int texW, int texH, const float border[4], float borderScale,
                   Color color);

    struct State {
        Vec2 origin;
        float alpha;
        bool grayed;
        ClipRect clip;
        bool clipped;
    };
    State Save() const { return {origin_, alpha_, grayed_, clip_, clipped_}; }
    void Restore(const State& s);
    void Translate(Vec2 local) { origin_ = ToPixels(local); }
    void MultiplyAlpha(float a) { alpha_ *= a; }
    void SetGrayed() { grayed_ = true; }
    // Intersects the clip with `rect` (local units).
    void Clip(Rect rect);
    // True when `rect` (local units) is entirely outside the clip, so drawing it can be skipped.
    bool Culled(Rect rect) const;

private:
    uint32_t Pack(Color c) const;
    void Command(uint32_t texture, uint32_t vertexCount, uint32_t indexCount);

    DrawList& list_;
    float scale_;
    Vec2 origin_;
    float alpha_ = 1;
    bool grayed_ = false;
    ClipRect clip_;
    bool clipped_ = false;
};

}  // namespace engine::ui
