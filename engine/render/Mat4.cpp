/*
 * Builds the matrices that take points from object space through camera space to clip space, and
 * applies them. Elements are stored column by column with the translation in m[12] to m[14].
 * Vectors multiply from the right, so in a product the right-hand factor acts first.
 */
#include "engine/render/Mat4.h"

#include <cmath>

namespace engine::render {

Mat4 Mat4::Trs(const Vector3& p, const Quaternion& q, const Vector3& s) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Mat4 r;
    // Each column is one rotated axis times its own scale, so scaling acts before rotation. The
    // formula expects q to have unit length.
    r.m[0] = (1 - 2 * (yy + zz)) * s.x;
    r.m[1] = (2 * (xy + wz)) * s.x;
    r.m[2] = (2 * (xz - wy)) * s.x;
    r.m[3] = 0;
    r.m[4] = (2 * (xy - wz)) * s.y;
    r.m[5] = (1 - 2 * (xx + zz)) * s.y;
    r.m[6] = (2 * (yz + wx)) * s.y;
    r.m[7] = 0;
    r.m[8] = (2 * (xz + wy)) * s.z;
    r.m[9] = (2 * (yz - wx)) * s.z;
    r.m[10] = (1 - 2 * (xx + yy)) * s.z;
    r.m[11] = 0;
    r.m[12] = p.x;
    r.m[13] = p.y;
    r.m[14] = p.z;
    r.m[15] = 1;
    return r;
}

Mat4 Mat4::View(const Vector3& position, const Quaternion& rotation) {
    // Inverse of the camera's rigid transform, then z mirrored: the camera's +z becomes -z.
    const Quaternion inv = rotation.Inverse();
    const Mat4 r = Trs(Vector3{}, inv, Vector3::One());
    // Chosen so that the camera's own position lands on the origin.
    const Vector3 t = inv * (-position);
    Mat4 v = r;
    v.m[12] = t.x;
    v.m[13] = t.y;
    v.m[14] = t.z;
    // Done after the translation is in place, so that m[14] is mirrored as well.
    for (int col = 0; col < 4; ++col) v.At(2, col) = -v.At(2, col);
    return v;
}

Mat4 Mat4::Perspective(float fovYDeg, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(fovYDeg * kDeg2Rad * 0.5f);
    Mat4 r;
    r.m[0] = f / aspect;
    r.m[5] = f;
    // With near 1 and far 3, m[10] is -2 and m[14] is -3: z -1 gives -1 / 1 and z -3 gives 3 / 3,
    // so depth runs from -1 to 1.
    r.m[10] = (farPlane + nearPlane) / (nearPlane - farPlane);
    r.m[11] = -1;
    r.m[14] = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    r.m[15] = 0;
    return r;
}

Vector3 Mat4::TransformPoint(const Vector3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Mat4::TransformDirection(const Vector3& d) const {
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.At(row, k) * b.At(k, col);
            r.At(row, col) = s;
        }
    }
    return r;
}

// Keeps w and leaves the divide to the caller. TransformPoint drops the fourth row, so it suits
// only matrices that keep w at 1.
Vector4 Project(const Mat4& vp, const Vector3& p) {
    return {vp.m[0] * p.x + vp.m[4] * p.y + vp.m[8] * p.z + vp.m[12],
            vp.m[1] * p.x + vp.m[5] * p.y + vp.m[9] * p.z + vp.m[13],
            vp.m[2] * p.x + vp.m[6] * p.y + vp.m[10] * p.z + vp.m[14],
            vp.m[3] * p.x + vp.m[7] * p.y + vp.m[11] * p.z + vp.m[15]};
}

}  // namespace engine::render
