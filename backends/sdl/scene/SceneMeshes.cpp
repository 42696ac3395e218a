/*
 * Builds the scene's basic shapes, centred on the origin. For the shapes other than the cube,
 * BuildMesh or Capsule gives Builder a function from grid coordinates u and v, 0 to 1, to a
 * position and normal. Builder joins the points and turns triangles to match their normals, so the
 * code here needn't care about winding.
 */
#include "backends/sdl/scene/SceneMeshes.h"

#include <cmath>

#include "backends/sdl/scene/SceneMeshBuilder.h"

namespace sdlbackend {

namespace {

using engine::kPi;
using engine::Vector3;

// A body of revolution about y: radius and height along a profile, with its normals.
MeshData Capsule(float halfCylinder) {
    Builder b;
    constexpr int kCols = 32, kCap = 10;
    const int rows = 2 * kCap + 1;
    b.Grid(kCols, rows, [&](float u, float v, Vector3& p, Vector3& n) {
        const float a = 2 * kPi * u;
        // v arrives as row / 21, so rounding gives the row back. Rows 0 to 10 form the lower cap,
        // 11 to 21 the upper. Rows 10 and 11 both have angle 0, at the cylinder's two ends, so the
        // quads between them are the straight wall. A half length of 0.5 makes y run from -1 to 1.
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
            // Each face has four vertices of its own, so its normal stays flat up to the edges
            // instead of being shared with its neighbours.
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
        // Leaves the builder untouched, so the result is an empty mesh.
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
            // The wall is 2 high with radius 0.5; the discs add their own vertices, so the rim
            // keeps a hard edge.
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
                // The cross-section is 0.06 wide and 0.024 high, so the band runs from radius 0.47
                // to 0.53.
                p = radial * (0.5f + 0.03f * std::cos(t)) + Vector3{0, 0.012f * std::sin(t), 0};
            });
            break;
    }
    return b.data;
}

}  // namespace sdlbackend
