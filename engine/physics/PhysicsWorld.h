#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/NodeRef.h"

namespace engine {

// The colliders and rigid bodies of one scene.
//
// Step(dt): every non-kinematic rigid body moves by its velocity × dt (gravity is added to the
// velocity first when the body uses it); then overlaps are found (a sort-and-sweep broad phase
// on the widest axis, exact sphere/box tests) for pairs in which at least one collider is a
// trigger and whose layers collide. Compared with the previous step each pair gives
// OnTriggerEnter, OnTriggerStay or OnTriggerExit to the enabled components of both nodes, in a
// fixed order (by pair). A collider that is disabled or hidden leaves its pairs silently: no
// exit is reported for it, and it enters afresh when it comes back. There is no collision
// response; non-trigger pairs are not reported.
class PhysicsWorld {
public:
    PhysicsWorld();

    void Step(float dt);
    // The nearest collider hit by the ray whose node's layer is in `layerMask`.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                 RaycastHit& hit) const;
    // Whether colliders of layers a and b can touch (all pairs can by default).
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    // Back to the settings of a new world (all layers collide, default gravity) and forgets
    // contacts; only valid while no collider or body is registered.
    void Reset();

    int ColliderCount() const { return colliderCount_; }
    int ContactCount() const { return static_cast<int>(contacts_.size()); }

    Vector3 gravity{0.0f, -9.81f, 0.0f};

private:
    friend class Collider;
    friend class Rigidbody;

    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& b);
    void Unregister(Rigidbody& b);

    struct Slot {
        Collider* collider = nullptr;
        uint32_t generation = 0;
    };
    struct Proxy {
        Bounds bounds;
        float lo, hi;
        int slot;
        int layer;
        bool trigger;
    };
    struct Pair {
        uint64_t key;
        int a, b;
        uint32_t genA, genB;
    };
    enum class Event : uint8_t { Enter, Stay, Exit };
    // Both sides of a contact found in a step hear of it, even when a handler hides one of them
    // meanwhile; only a destroyed node is skipped.
    struct PendingEvent {
        Collider* a;
        Collider* b;
        NodeRef nodeA, nodeB;
        Event event;
    };

    bool Valid(int slot, uint32_t generation) const;
    void Queue(const Pair& pair, Event event);
    void FindPairs();
    void Deliver(const PendingEvent& e);

    std::vector<Slot> slots_;
    std::vector<int> freeSlots_;
    int colliderCount_ = 0;
    std::vector<Rigidbody*> bodies_;
    std::vector<Proxy> proxies_;
    std::vector<Pair> contacts_;
    std::vector<Pair> next_;
    std::vector<PendingEvent> events_;
    uint32_t layerMasks_[32];
};

// Shape tests, exposed for the physics world and its tests.
bool SphereSphereOverlap(const Vector3& c1, float r1, const Vector3& c2, float r2);
bool SphereBoxOverlap(const Vector3& center, float radius, const Vector3& boxCenter,
                      const Quaternion& boxRotation, const Vector3& boxHalf);
bool BoxBoxOverlap(const Vector3& c1, const Quaternion& q1, const Vector3& h1, const Vector3& c2,
                   const Quaternion& q2, const Vector3& h2);

}  // namespace engine
