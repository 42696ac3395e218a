/*
 * Turns path text into polylines and paints a shape description into a bitmap of RGBA bytes.
 * RasterizeShape works by distance: for a pixel centre it finds how far away the shape's edge is
 * in pixels, negative inside, then Cover turns that into a coverage from 0 to 1 and Blend mixes
 * the colour in by that much. Paths take their own route, where PathDistances first collects the
 * distance to the nearest segment and the stroke is blended from the result. Units are scaled to
 * pixels before distances are measured, so the soft edge is one pixel wide at any scale.
 */
#include "engine/ui/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::ui {

// Each point needs its own command letter: "M0,0 L10,0 L10,5 Z" gives one polyline of four points,
// the last a copy of (0,0), while "M0 0 10 10" fails at the '1'. `error` is written only on
// failure and must not be null.
std::optional<std::vector<std::vector<Vec2>>> ParsePath(const std::string& text, std::string* error) {
    std::vector<std::vector<Vec2>> paths;
    size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t' || text[i] == '\n')) ++i;
    };
    auto number = [&](float& out) {
        skip();
        const char* start = text.c_str() + i;
        char* end = nullptr;
        out = std::strtof(start, &end);
        if (end == start)
            return false;
        i += static_cast<size_t>(end - start);
        return true;
    };
    while (true) {
        skip();
        if (i >= text.size())
            break;
        const char cmd = text[i++];
        if (cmd == 'Z' || cmd == 'z') {
            if (paths.empty() || paths.back().empty()) {
                *error = "Z without a path";
                return std::nullopt;
            }
            // The polyline stays open for more points: an L after Z continues from the closing
            // point, and only an M starts a new one.
            paths.back().push_back(paths.back().front());
            continue;
        }
        if (cmd != 'M' && cmd != 'L' && cmd != 'm' && cmd != 'l') {
            *error = std::string("unknown path command '") + cmd + "'";
            return std::nullopt;
        }
        Vec2 p;
        if (!number(p.x) || !number(p.y)) {
            *error = std::string("command '") + cmd + "' needs two numbers";
            return std::nullopt;
        }
        // An L before any M also starts a polyline, so back() below has an element to refer to.
        if (cmd == 'M' || cmd == 'm' || paths.empty())
            paths.emplace_back();
        paths.back().push_back(p);
    }
    if (paths.empty()) {
        *error = "empty path";
        return std::nullopt;
    }
    return paths;
}

namespace {

// Projects p onto the line through a and b and clamps the foot to the segment, so beyond an end
// the distance is to the end point. This gives strokes round caps and joins.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    // A segment of zero length would divide by zero; t = 0 makes it a point.
    float t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

// Signed distance to a rounded rectangle (negative inside).
float RoundRectDistance(Vec2 p, float w, float h, float r) {
    // q is the position relative to the centre of the corner arc, folded into one quadrant. With w
    // = h = 10 and r = 4, the pixel centre (0.5, 0.5) gives q = (3.5, 3.5), a length of 4.95 and a
    // distance of 0.95: outside the arc.
    const float cx = w / 2, cy = h / 2;
    const float qx = std::fabs(p.x - cx) - (cx - r), qy = std::fabs(p.y - cy) - (cy - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Coverage of an edge at signed distance `d` pixels (one-pixel ramp).
float Cover(float d) {
    // An edge through the pixel centre (d = 0) covers half of it; d = -0.5 gives 1 and d = 0.5
    // gives 0.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Source-over with straight alpha, hence the division by the resulting alpha `oa`. White at a =
// 0.5 over opaque black gives oa = 1 and channels of 0.5, stored as 128.
void Blend(uint8_t* px, Color c, float coverage) {
    const float a = c.a * coverage;
    if (a <= 0)
        return;
    if (px[3] == 0) {  // onto nothing: the colour itself
        px[0] = ToByte(c.r);
        px[1] = ToByte(c.g);
        px[2] = ToByte(c.b);
        px[3] = ToByte(a);
        return;
    }
    const float da = px[3] / 255.0f;
    const float oa = a + da * (1 - a);
    auto ch = [&](int i, float v) {
        const float d = px[i] / 255.0f;
        const float o = oa > 0 ? (v * a + d * da * (1 - a)) / oa : 0;
        px[i] = ToByte(o);
    };
    ch(0, c.r);
    ch(1, c.g);
    ch(2, c.b);
    px[3] = ToByte(oa);
}

}  // namespace

namespace {

// Distance from each pixel centre to the nearest segment of the polylines; only pixels within
// `reach` of a segment are visited, the rest stay far away.
std::vector<float> PathDistances(const ShapeSpec& s, float k, int w, int h, float reach) {
    std::vector<float> dist(static_cast<size_t>(w) * static_cast<size_t>(h), 1e9f);
    auto visit = [&](Vec2 a, Vec2 b) {
        // The box around the segment, widened by `reach` and cut to the bitmap. For a diagonal
        // segment it also holds pixels farther away than `reach`, so the caller still has to test
        // the distance.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)));
        const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
        const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                float& d = dist[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
                d = std::min(d, SegmentDistance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, a, b));
            }
    };
    for (const auto& poly : s.paths) {
        // A lone point has no segment; visiting it as one of zero length makes it a round dot.
        if (poly.size() == 1)
            visit({poly[0].x * k, poly[0].y * k}, {poly[0].x * k, poly[0].y * k});
        for (size_t i = 1; i < poly.size(); ++i)
            visit({poly[i - 1].x * k, poly[i - 1].y * k}, {poly[i].x * k, poly[i].y * k});
    }
    return dist;
}

}  // namespace

std::vector<uint8_t> RasterizeShape(const ShapeSpec& s, float k, int* widthPx, int* heightPx) {
    // At least one pixel each way, so a tiny shape still yields a bitmap. Shapes other than paths
    // are fitted to this rounded size: 10.4 units at k = 1 become 10 columns whose outer pixels
    // have d = -0.5 and full coverage.
    const int w = std::max(1, static_cast<int>(std::lround(s.width * k)));
    const int h = std::max(1, static_cast<int>(std::lround(s.height * k)));
    *widthPx = w;
    *heightPx = h;
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float line = s.lineWidth * k;
    if (s.kind == ShapeSpec::Kind::Path) {
        // Strokes are at least one pixel wide. A line of 4 pixels gives half = 2: full coverage up
        // to 1.5 pixels from the centre line, none from 2.5 on.
        const float half = std::max(line, 1.0f) / 2;
        const std::vector<float> dist = PathDistances(s, k, w, h, half + 1);
        // One blend per pixel from the nearest segment, so a translucent stroke does not darken
        // where segments meet or cross.
        for (size_t i = 0; i < dist.size(); ++i)
            if (dist[i] < half + 1)
                Blend(&out[i * 4], s.fill, Cover(dist[i] - half));
        return out;
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            uint8_t* px = &out[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            float d = 0;
            switch (s.kind) {
            case ShapeSpec::Kind::Rect: d = RoundRectDistance(p, fw, fh, 0); break;
            case ShapeSpec::Kind::RoundRect:
                // The radius stops at half the shorter side: 50 pixels on a 100 by 20 shape become
                // 10.
                d = RoundRectDistance(p, fw, fh, std::min({s.radius * k, fw / 2, fh / 2}));
                break;
            case ShapeSpec::Kind::Circle:
                d = std::hypot(p.x - fw / 2, p.y - fh / 2) - std::min(fw, fh) / 2;
                break;
            case ShapeSpec::Kind::Path: break;
            }
            Blend(px, s.fill, Cover(d));
            if (line > 0)
                Blend(px, s.lineColor, Cover(d) * Cover(-d - line));
        }
    }
    return out;
}

}  // namespace engine::ui
