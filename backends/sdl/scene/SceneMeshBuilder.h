#pragma once
// Helpers that build the scene's meshes: vertices of position, normal and texture
// coordinate (8 floats), triangles turned to wind counter-clockwise about their normals.
#include <cmath>
#include <span>
#include <utility>

#include "backends/sdl/scene/SceneMeshes.h"
#include "engine/scene/Math.h"

namespace sdlbackend {

// A point of a profile turned about an axis: distance from the axis and place along it.
struct ProfilePoint {
    float radius;
    float along;
};

struct Builder {
    MeshData data;

    uint32_t Vertex(const engine::Vector3& p, const engine::Vector3& n, float u, float v) {
        const auto index = static_cast<uint32_t>(data.vertices.size() / 8);
        data.vertices.insert(data.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, u, v});
        return index;
    }
    engine::Vector3 Pos(uint32_t i) const {
        return {data.vertices[i * 8], data.vertices[i * 8 + 1], data.vertices[i * 8 + 2]};
    }
    engine::Vector3 Nrm(uint32_t i) const {
        return {data.vertices[i * 8 + 3], data.vertices[i * 8 + 4], data.vertices[i * 8 + 5]};
    }
    // Adds a triangle, turned to wind counter-clockwise about its vertices' normals.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const engine::Vector3 face = engine::Cross(Pos(b) - Pos(a), Pos(c) - Pos(a));
        if (engine::Dot(face, Nrm(a) + Nrm(b) + Nrm(c)) < 0)
            std::swap(b, c);
        data.indices.insert(data.indices.end(), {a, b, c});
    }
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A grid of (cols + 1) x (rows + 1) vertices from `at(u, v)`, joined into quads.
    template <class F>
    void Grid(int cols, int rows, F at) {
        const auto base = static_cast<uint32_t>(data.vertices.size() / 8);
        for (int r = 0; r <= rows; ++r) {
            for (int c = 0; c <= cols; ++c) {
                const float u = float(c) / float(cols), v = float(r) / float(rows);
                engine::Vector3 p, n;
                at(u, v, p, n);
                Vertex(p, n, u, v);
            }
        }
        const auto w = static_cast<uint32_t>(cols + 1);
        for (uint32_t r = 0; r < uint32_t(rows); ++r) {
            for (uint32_t c = 0; c < uint32_t(cols); ++c) {
                const uint32_t i = base + r * w + c;
                Quad(i, i + 1, i + w + 1, i + w);
            }
        }
    }
    void Disc(float y, float radius, int segments, const engine::Vector3& normal) {
        const uint32_t centre = Vertex({0, y, 0}, normal, 0.5f, 0.5f);
        uint32_t prev = 0;
        for (int i = 0; i <= segments; ++i) {
            const float a = 2 * engine::kPi * float(i) / float(segments);
            const uint32_t v = Vertex({radius * std::cos(a), y, radius * std::sin(a)}, normal,
                                      0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
            if (i > 0)
                Triangle(centre, prev, v);
            prev = v;
        }
    }

    // A box from its centre and three half-extent vectors (any orientation), flat shaded.
    void Box(const engine::Vector3& c, const engine::Vector3& ax, const engine::Vector3& ay,
             const engine::Vector3& az);
    // An axis-aligned box between two corners.
    void Box(const engine::Vector3& lo, const engine::Vector3& hi);
    // A faceted body of revolution: the profile turned about the y axis (`alongZ` false) or the
    // z axis, in `segments` flat facets, each profile step with its own normal (crisp bands).
    void Lathe(std::span<const ProfilePoint> profile, int segments, bool alongZ,
               const engine::Vector3& offset = {});
};

}  // namespace sdlbackend
