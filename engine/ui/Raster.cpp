#include "engine/ui/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::ui {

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

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

// Signed distance to a rounded rectangle (negative inside).
float RoundRectDistance(Vec2 p, float w, float h, float r) {
    const float cx = w / 2, cy = h / 2;
    const float qx = std::fabs(p.x - cx) - (cx - r), qy = std::fabs(p.y - cy) - (cy - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Coverage of an edge at signed distance `d` pixels (one-pixel ramp).
float Cover(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

void Blend(uint8_t* px, Color c, float coverage) {
    const float a = c.a * coverage;
    if (a <= 0)
        return;
    const float da = px[3] / 255.0f;
    const float oa = a + da * (1 - a);
    auto ch = [&](int i, float v) {
        const float d = px[i] / 255.0f;
        const float o = oa > 0 ? (v * a + d * da * (1 - a)) / oa : 0;
        px[i] = static_cast<uint8_t>(std::lround(std::clamp(o, 0.0f, 1.0f) * 255));
    };
    ch(0, c.r);
    ch(1, c.g);
    ch(2, c.b);
    px[3] = static_cast<uint8_t>(std::lround(std::clamp(oa, 0.0f, 1.0f) * 255));
}

}  // namespace

std::vector<uint8_t> RasterizeShape(const ShapeSpec& s, float k, int* widthPx, int* heightPx) {
    const int w = std::max(1, static_cast<int>(std::lround(s.width * k)));
    const int h = std::max(1, static_cast<int>(std::lround(s.height * k)));
    *widthPx = w;
    *heightPx = h;
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float line = s.lineWidth * k;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            uint8_t* px = &out[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            float d = 0;
            switch (s.kind) {
            case ShapeSpec::Kind::Rect: d = RoundRectDistance(p, fw, fh, 0); break;
            case ShapeSpec::Kind::RoundRect:
                d = RoundRectDistance(p, fw, fh, std::min({s.radius * k, fw / 2, fh / 2}));
                break;
            case ShapeSpec::Kind::Circle: {
                const float r = std::min(fw, fh) / 2;
                d = std::hypot(p.x - fw / 2, p.y - fh / 2) - r;
                break;
            }
            case ShapeSpec::Kind::Path: {
                float best = 1e9f;
                for (const auto& poly : s.paths) {
                    if (poly.size() == 1)
                        best = std::min(best, std::hypot(p.x - poly[0].x * k, p.y - poly[0].y * k));
                    for (size_t i = 1; i < poly.size(); ++i)
                        best = std::min(best, SegmentDistance(p, {poly[i - 1].x * k, poly[i - 1].y * k},
                                                              {poly[i].x * k, poly[i].y * k}));
                }
                Blend(px, s.fill, Cover(best - std::max(line, 1.0f) / 2));
                continue;
            }
            }
            Blend(px, s.fill, Cover(d));
            if (line > 0)
                Blend(px, s.lineColor, Cover(d) * Cover(-d - line));
        }
    }
    return out;
}

}  // namespace engine::ui
