#include "backends/sdl/scene/SceneMeshes.h"

#include <cmath>

namespace sdlbackend {

namespace {

using engine::kPi;
using engine::Vector3;

struct Builder {
    MeshData data;

    uint32_t Vertex(const Vector3& p, const Vector3& n, float u, float v) {
        const auto index = static_cast<uint32_t>(data.vertices.size() / 8);
        data.vertices.insert(data.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, u, v});
        return index;
    }
    Vector3 Pos(uint32_t i) const {
        return {data.vertices[i * 8], data.vertices[i * 8 + 1], data.vertices[i * 8 + 2]};
    }
    Vector3 Nrm(uint32_t i) const {
        return {data.vertices[i * 8 + 3], data.vertices[i * 8 + 4], data.vertices[i * 8 + 5]};
    }
    // Adds a triangle, turned to wind counter-clockwise about its vertices' normals.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const Vector3 face = engine::Cross(Pos(b) - Pos(a), Pos(c) - Pos(a));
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
                Vector3 p, n;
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
    void Disc(float y, float radius, int segments, const Vector3& normal) {
        const uint32_t centre = Vertex({0, y, 0}, normal, 0.5f, 0.5f);
        uint32_t prev = 0;
        for (int i = 0; i <= segments; ++i) {
            const float a = 2 * kPi * float(i) / float(segments);
            const uint32_t v = Vertex({radius * std::cos(a), y, radius * std::sin(a)}, normal,
                                      0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
            if (i > 0)
                Triangle(centre, prev, v);
            prev = v;
        }
    }
};

// A body of revolution about y: radius and height along a profile, with its normals.
MeshData Capsule(float halfCylinder) {
    Builder b;
    constexpr int kCols = 32, kCap = 10;
    const int rows = 2 * kCap + 1;
    b.Grid(kCols, rows, [&](float u, float v, Vector3& p, Vector3& n) {
        const float a = 2 * kPi * u;
        const int row = static_cast<int>(std::lround(v * float(rows)));
        float ny, nr, y;
        if (row <= kCap) {
            const float t = -kPi / 2 + (kPi / 2) * float(row) / float(kCap);
            ny = std::sin(t), nr = std::cos(t), y = -halfCylinder + 0.5f * ny;
        } else {
            const float t = (kPi / 2) * float(row - kCap - 1) / float(kCap);
            ny = std::sin(t), nr = std::cos(t), y = halfCylinder + 0.5f * ny;
        }
        n = {nr * std::cos(a), ny, nr * std::sin(a)};
        p = {0.5f * n.x, y, 0.5f * n.z};
    });
    return b.data;
}

MeshData Cube() {
    Builder b;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            const Vector3 n = axes[axis] * sign;
            const Vector3 u = axes[(axis + 1) % 3] * 0.5f, v = axes[(axis + 2) % 3] * 0.5f;
            const Vector3 c = n * 0.5f;
            b.Quad(b.Vertex(c - u - v, n, 0, 0), b.Vertex(c + u - v, n, 1, 0), b.Vertex(c + u + v, n, 1, 1),
                   b.Vertex(c - u + v, n, 0, 1));
        }
    }
    return b.data;
}

}  // namespace

MeshData BuildMesh(engine::MeshKind kind) {
    using engine::MeshKind;
    Builder b;
    switch (kind) {
        case MeshKind::None:
            break;
        case MeshKind::Cube:
            return Cube();
        case MeshKind::Sphere:
            b.Grid(48, 24, [](float u, float v, Vector3& p, Vector3& n) {
                const float a = 2 * kPi * u, t = kPi * (v - 0.5f);
                n = {std::cos(t) * std::cos(a), std::sin(t), std::cos(t) * std::sin(a)};
                p = n * 0.5f;
            });
            break;
        case MeshKind::Cylinder:
            b.Grid(32, 1, [](float u, float v, Vector3& p, Vector3& n) {
                const float a = 2 * kPi * u;
                n = {std::cos(a), 0, std::sin(a)};
                p = {0.5f * n.x, 2 * v - 1, 0.5f * n.z};
            });
            b.Disc(1, 0.5f, 32, {0, 1, 0});
            b.Disc(-1, 0.5f, 32, {0, -1, 0});
            break;
        case MeshKind::Capsule:
            return Capsule(0.5f);
        case MeshKind::Plane:
            b.Grid(1, 1, [](float u, float v, Vector3& p, Vector3& n) {
                n = {0, 1, 0};
                p = {10 * u - 5, 0, 10 * v - 5};
            });
            break;
        case MeshKind::Quad:
            b.Grid(1, 1, [](float u, float v, Vector3& p, Vector3& n) {
                n = {0, 0, -1};
                p = {u - 0.5f, v - 0.5f, 0};
            });
            break;
        case MeshKind::Ring:
            // A flat band: wider than thick, like a structure's rim.
            b.Grid(96, 12, [](float u, float v, Vector3& p, Vector3& n) {
                const float a = 2 * kPi * u, t = 2 * kPi * v;
                const Vector3 radial{std::cos(a), 0, std::sin(a)};
                n = (radial * std::cos(t) + Vector3{0, std::sin(t), 0} * 0.35f).Normalized();
                p = radial * (0.5f + 0.03f * std::cos(t)) + Vector3{0, 0.012f * std::sin(t), 0};
            });
            break;
    }
    return b.data;
}

}  // namespace sdlbackend
