#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class Rigidbody;

struct Bounds {
    Vector3 min, max;
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
};

// A shape on a node that takes part in ray casts and trigger contacts while it is enabled
// on a shown node. Its layer is the node's layer.
class Collider : public Component {
public:
    // A trigger reports contacts (enter, stay, exit) with every collider it overlaps.
    bool isTrigger = false;
    // Offset of the shape from the node's origin, in the node's own axes.
    Vector3 center;

    virtual Bounds WorldBounds() const = 0;
    // Nearest intersection of the ray (unit direction) within maxDistance.
    virtual bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                         RaycastHit& hit) const = 0;
    Vector3 WorldCenter() const;
    // The rigid body on this node or an ancestor, if any.
    Rigidbody* AttachedRigidbody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    int slot_ = -1;
};

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    float radius = 0.5f;

    // The radius scaled by the largest axis of the node's world scale.
    float WorldRadius() const;
    Bounds WorldBounds() const override;
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 RaycastHit& hit) const override;
};

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    Vector3 size = Vector3::One();

    // Half the size along each of the node's axes, in world units.
    Vector3 WorldHalfExtents() const;
    Bounds WorldBounds() const override;
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 RaycastHit& hit) const override;
};

// Moves its node by its velocity every physics step unless kinematic.
class Rigidbody : public ComponentOf<Rigidbody> {
public:
    Vector3 velocity;
    bool isKinematic = false;
    bool useGravity = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    int index_ = -1;
};

}  // namespace engine
