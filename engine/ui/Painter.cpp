/*
 * Turns shapes given in layout units into vertices, indices and draw commands in a DrawList, with
 * positions in pixels. Rounded rectangles and ellipses become point lists for Fan, nine-slice
 * boxes become up to nine calls of Quad, and every shape that is emitted ends in Command, which
 * joins it to the previous command where it can. Alpha, graying and clip are shared state read at
 * the moment of drawing, so they must be set before the shape they are meant for.
 */
#include "engine/ui/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

constexpr float kPi = 3.14159265358979f;

bool SameClip(const ClipRect& a, const ClipRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

Painter::Painter(DrawList& list, float scale) : list_(list), scale_(scale) {
    // A clip this large stands for no clipping and gives the first Clip call something to
    // intersect with.
    clip_ = {0, 0, 1e7f, 1e7f};
}

uint32_t Painter::Pack(Color c) const {
    c.a *= alpha_;
    if (grayed_) {
        // Weighted brightness, darkened to 60 percent: white becomes 0.6 and pure red 0.3 * 0.6 =
        // 0.18. Alpha is left as it is.
        const float l = (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) * 0.6f;
        c.r = c.g = c.b = l;
    }
    return c.Packed();
}

// Call it after the shape's indices are pushed, because the start offset is counted back from the
// end of the list. With 12 indices in the list and indexCount 6, the offset is 6. A previous
// command covering 0 to 5 with the same texture and clip then grows to 12 indices instead of a
// second one being added.
void Painter::Command(uint32_t texture, uint32_t vertexCount, uint32_t indexCount) {
    (void)vertexCount;
    const uint32_t offset = static_cast<uint32_t>(list_.indices.size()) - indexCount;
    if (!list_.commands.empty()) {
        DrawCommand& last = list_.commands.back();
        if (last.texture == texture && SameClip(last.clip, clip_) && last.indexOffset + last.indexCount == offset) {
            last.indexCount += indexCount;
            return;
        }
    }
    list_.commands.push_back({texture, clip_, offset, indexCount});
}

// Takes pixels, not units. A quad wholly outside an active clip adds nothing, and one that only
// touches its edge counts as outside.
void Painter::PixelQuad(Rect r, uint32_t texture, Rect uv, Color top, Color bottom) {
    if (clipped_ && (r.x >= clip_.x + clip_.w || r.y >= clip_.y + clip_.h || r.x + r.w <= clip_.x ||
                     r.y + r.h <= clip_.y))
        return;
    // Indices are relative to the whole list, so the base must be read before the new vertices are
    // added.
    const uint32_t base = static_cast<uint32_t>(list_.vertices.size());
    const uint32_t t = Pack(top), b = Pack(bottom);
    list_.vertices.push_back({r.x, r.y, uv.x, uv.y, t});
    list_.vertices.push_back({r.x + r.w, r.y, uv.x + uv.w, uv.y, t});
    list_.vertices.push_back({r.x + r.w, r.y + r.h, uv.x + uv.w, uv.y + uv.h, b});
    list_.vertices.push_back({r.x, r.y + r.h, uv.x, uv.y + uv.h, b});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list_.indices.push_back(base + i);
    Command(texture, 4, 6);
}

void Painter::Quad(Rect rect, uint32_t texture, Rect uv, Color color) {
    Vec2 p = ToPixels({rect.x, rect.y});
    PixelQuad({p.x, p.y, rect.w * scale_, rect.h * scale_}, texture, uv, color, color);
}

// The corners run clockwise from the top left: top left, top right, bottom right, bottom left.
void Painter::QuadColors(Rect rect, uint32_t texture, Rect uv, const Color corners[4]) {
    Vec2 p = ToPixels({rect.x, rect.y});
    const float w = rect.w * scale_, h = rect.h * scale_;
    const uint32_t base = static_cast<uint32_t>(list_.vertices.size());
    list_.vertices.push_back({p.x, p.y, uv.x, uv.y, Pack(corners[0])});
    list_.vertices.push_back({p.x + w, p.y, uv.x + uv.w, uv.y, Pack(corners[1])});
    list_.vertices.push_back({p.x + w, p.y + h, uv.x + uv.w, uv.y + uv.h, Pack(corners[2])});
    list_.vertices.push_back({p.x, p.y + h, uv.x, uv.y + uv.h, Pack(corners[3])});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list_.indices.push_back(base + i);
    Command(texture, 4, 6);
}

// Every triangle starts at the first point, so the outline must be convex and in order. Five
// points give 3 triangles and 9 indices.
void Painter::Fan(const std::vector<Vec2>& points, Color color) {
    if (points.size() < 3)
        return;
    const uint32_t base = static_cast<uint32_t>(list_.vertices.size());
    const uint32_t c = Pack(color);
    for (const Vec2& pt : points) {
        Vec2 p = ToPixels(pt);
        list_.vertices.push_back({p.x, p.y, 0, 0, c});
    }
    const uint32_t n = static_cast<uint32_t>(points.size());
    for (uint32_t i = 1; i + 1 < n; ++i) {
        list_.indices.push_back(base);
        list_.indices.push_back(base + i);
        list_.indices.push_back(base + i + 1);
    }
    Command(0, n, (n - 2) * 3);
}

void Painter::RoundRect(Rect r, float radius, Color color) {
    // Limits the radius to half the shorter side, so opposite corners cannot overlap: a 10 by 4
    // box with radius 8 gets radius 2.
    radius = std::min({radius, r.w / 2, r.h / 2});
    if (radius <= 0.5f) {
        Quad(r, 0, {0, 0, 1, 1}, color);
        return;
    }
    // Steps for each corner grow with the radius in pixels: 30 gives 10, while 5 gives 1 and is
    // raised to 3.
    const int seg = std::clamp(static_cast<int>(radius * scale_ / 3), 3, 12);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(seg + 1) * 4);
    const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        // With y pointing down, -90 degrees is straight up, so the corners run clockwise from the
        // top right in the same order as centres.
        const float start = -kPi / 2 + static_cast<float>(corner) * kPi / 2;
        // Both ends of each arc are included. The straight sides come from joining one arc's last
        // point to the next one's first.
        for (int i = 0; i <= seg; ++i) {
            const float a = start + (kPi / 2) * static_cast<float>(i) / static_cast<float>(seg);
            pts.push_back({centres[corner].x + std::cos(a) * radius, centres[corner].y + std::sin(a) * radius});
        }
    }
    Fan(pts, color);
}

void Painter::Ellipse(Rect r, Color color) {
    const int seg = std::clamp(static_cast<int>(std::max(r.w, r.h) * scale_ / 4), 12, 64);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(seg));
    // Stops before the full turn, which would repeat the first point.
    for (int i = 0; i < seg; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
        pts.push_back({r.x + r.w / 2 + std::cos(a) * r.w / 2, r.y + r.h / 2 + std::sin(a) * r.h / 2});
    }
    Fan(pts, color);
}

// Borders are in texture pixels, ordered left, top, right, bottom, and borderScale turns them into
// layout units. texW and texH are divisors and must not be zero.
void Painter::NineSlice(Rect r, uint32_t texture, int texW, int texH, const float border[4], float borderScale,
                        Color color) {
    const float tw = static_cast<float>(texW), th = static_cast<float>(texH);
    // Units of each border in the box, shrunk when the box is smaller than both borders.
    float l = border[0] * borderScale, t = border[1] * borderScale;
    float rr = border[2] * borderScale, b = border[3] * borderScale;
    // Shrinks both borders by the same factor when they do not fit: 20 and 20 in a box 30 wide
    // give k = 0.75, so each becomes 15 and the middle column vanishes.
    if (l + rr > r.w && l + rr > 0) {
        const float k = r.w / (l + rr);
        l *= k;
        rr *= k;
    }
    if (t + b > r.h && t + b > 0) {
        const float k = r.h / (t + b);
        t *= k;
        b *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.x + r.w - rr, r.x + r.w};
    const float ys[4] = {r.y, r.y + t, r.y + r.h - b, r.y + r.h};
    // Uses the unscaled borders, so a shrunken corner still shows its whole part of the texture,
    // only smaller.
    const float us[4] = {0, border[0] / tw, 1 - border[2] / tw, 1};
    const float vs[4] = {0, border[1] / th, 1 - border[3] / th, 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (cell.w <= 0 || cell.h <= 0)
                continue;
            Quad(cell, texture, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color);
        }
    }
}

void Painter::Restore(const State& s) {
    origin_ = s.origin;
    alpha_ = s.alpha;
    grayed_ = s.grayed;
    clip_ = s.clip;
    clipped_ = s.clipped;
}

// Intersects with the current clip, so nested calls can only narrow it: 0 to 100 cut with 80 to
// 150 leaves 80 to 100. Areas that do not meet give size zero, never a negative one. Going back to
// a wider clip takes Restore.
void Painter::Clip(Rect rect) {
    Vec2 p = ToPixels({rect.x, rect.y});
    ClipRect c{p.x, p.y, rect.w * scale_, rect.h * scale_};
    const float x0 = std::max(c.x, clip_.x), y0 = std::max(c.y, clip_.y);
    const float x1 = std::min(c.x + c.w, clip_.x + clip_.w), y1 = std::min(c.y + c.h, clip_.y + clip_.h);
    clip_ = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    clipped_ = true;
}

// The same test as in PixelQuad but for a rectangle in units, so a caller can skip content before
// drawing it. Without an active clip nothing is culled.
bool Painter::Culled(Rect rect) const {
    if (!clipped_)
        return false;
    Vec2 p = ToPixels({rect.x, rect.y});
    const float w = rect.w * scale_, h = rect.h * scale_;
    return p.x >= clip_.x + clip_.w || p.y >= clip_.y + clip_.h || p.x + w <= clip_.x || p.y + h <= clip_.y;
}

}  // namespace engine::ui
