/*
 * Connects colliders and rigid bodies to their scene's physics world and does the geometry of
 * spheres and boxes. Enabling a component registers it and disabling unregisters it, so the
 * world's lists follow the enabled state. Shapes are worked out from the node's transform on each
 * call, with nothing cached here. The ray tests fill hit only when they return true.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

float MaxAbs(const Vector3& v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

Vector3 Collider::WorldCenter() const {
    return GetNode().TransformPoint(center);
}

Rigidbody* Collider::AttachedRigidbody() const {
    return GetNode().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    GetNode().GetScene()->Physics().Register(*this);
}

void Collider::OnDisable() {
    GetNode().GetScene()->Physics().Unregister(*this);
}

float SphereCollider::WorldRadius() const {
    return radius * MaxAbs(GetNode().LossyScale());
}

Bounds SphereCollider::WorldBounds() const {
    Vector3 c = WorldCenter();
    float r = WorldRadius();
    return {c - Vector3{r, r, r}, c + Vector3{r, r, r}};
}

bool SphereCollider::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                             RaycastHit& hit) const {
    Vector3 c = WorldCenter();
    float r = WorldRadius();
    Vector3 oc = origin - c;
    float b = Dot(oc, direction);
    float cc = oc.SqrMagnitude() - r * r;
    // Here cc is positive when the origin is outside the sphere, and b is positive when the ray
    // points away from its centre.
    if (cc > 0.0f && b > 0.0f)
        return false;
    float disc = b * b - cc;
    if (disc < 0.0f)
        return false;
    // The nearer root of the quadratic: from 5 units away, aimed at the centre of a sphere of
    // radius 1, b is -5, cc is 24 and disc is 1, so t is 4.
    float t = -b - std::sqrt(disc);
    if (t < 0.0f)
        t = 0.0f;  // the ray starts inside the sphere
    if (t > maxDistance)
        return false;
    hit.distance = t;
    hit.point = origin + direction * t;
    hit.normal = t == 0.0f ? -direction : (hit.point - c).Normalized();
    hit.collider = const_cast<SphereCollider*>(this);
    return true;
}

Vector3 BoxCollider::WorldHalfExtents() const {
    return Abs(Scale(size * 0.5f, GetNode().LossyScale()));
}

Bounds BoxCollider::WorldBounds() const {
    Vector3 c = WorldCenter();
    Quaternion q = GetNode().Rotation();
    Vector3 h = WorldHalfExtents();
    Vector3 ax = Abs(q * Vector3{h.x, 0, 0});
    Vector3 ay = Abs(q * Vector3{0, h.y, 0});
    Vector3 az = Abs(q * Vector3{0, 0, h.z});
    // Summing the absolute parts of the rotated half axes encloses the turned box: half extents of
    // 1 turned 45 degrees about z reach about 1.41 in x.
    Vector3 e = ax + ay + az;
    return {c - e, c + e};
}

bool BoxCollider::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                          RaycastHit& hit) const {
    Vector3 c = WorldCenter();
    Quaternion q = GetNode().Rotation();
    Quaternion inv = q.Inverse();
    Vector3 h = WorldHalfExtents();
    Vector3 o = inv * (origin - c);
    Vector3 d = inv * direction;
    float o3[3] = {o.x, o.y, o.z}, d3[3] = {d.x, d.y, d.z}, h3[3] = {h.x, h.y, h.z};
    float tMin = 0.0f, tMax = maxDistance;
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d3[i]) < 1e-8f) {
            if (o3[i] < -h3[i] || o3[i] > h3[i])
                return false;
            continue;
        }
        // Distances to the two faces across this axis. With h 1, o -5 and d 1 they are 4 and 6,
        // and the ray enters by the negative face, hence s of -1.
        float t1 = (-h3[i] - o3[i]) / d3[i];
        float t2 = (h3[i] - o3[i]) / d3[i];
        float s = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > tMin) {
            tMin = t1;
            axis = i;
            sign = s;
        }
        // The ray is inside the box only between its latest entry and its earliest exit.
        tMax = std::min(tMax, t2);
        if (tMin > tMax)
            return false;
    }
    hit.distance = tMin;
    hit.point = origin + direction * tMin;
    Vector3 n;
    if (axis == 0)
        n = {sign, 0, 0};
    if (axis == 1)
        n = {0, sign, 0};
    if (axis == 2)
        n = {0, 0, sign};
    // No axis is recorded when the ray starts inside the box, so the normal then points back along
    // the ray.
    hit.normal = axis < 0 ? -direction : q * n;
    hit.collider = const_cast<BoxCollider*>(this);
    return true;
}

void Rigidbody::OnEnable() {
    GetNode().GetScene()->Physics().Register(*this);
}

void Rigidbody::OnDisable() {
    GetNode().GetScene()->Physics().Unregister(*this);
}

}  // namespace engine
