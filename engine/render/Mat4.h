#pragma once
// 4x4 matrices for drawing the scene: column-major (as OpenGL takes them), acting on column
// vectors. World space is the scene graph's (left-handed, +z forward); the view matrix turns it
// into OpenGL's eye space (right-handed, looking down -z).
#include "engine/scene/Math.h"

namespace engine::render {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }

    static Mat4 Identity() { return {}; }
    // Translation * rotation * scale.
    static Mat4 Trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // The view of a camera at `position` turned by `rotation` (its forward is +z of the world).
    static Mat4 View(const Vector3& position, const Quaternion& rotation);
    // OpenGL perspective projection; `fovYDeg` is the vertical field of view.
    static Mat4 Perspective(float fovYDeg, float aspect, float nearPlane, float farPlane);

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 Translation() const { return {m[12], m[13], m[14]}; }

    friend Mat4 operator*(const Mat4& a, const Mat4& b);
};

// Clip-space coordinates of a world point through `viewProj` (x, y, z, w).
Vector4 Project(const Mat4& viewProj, const Vector3& world);

}  // namespace engine::render
