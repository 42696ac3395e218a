/*
 * Tracks the registered colliders and bodies of a scene, steps them and turns overlaps into
 * trigger events. Step moves the bodies, has FindPairs collect the current overlaps into next_,
 * merges these with contacts_ from the step before, and only then delivers the queued events.
 * Colliders live in reusable slots, and a slot's generation tells a new registration from the one
 * a stored pair was made with. Raycast walks the same slots and changes nothing in the world.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

PhysicsWorld::PhysicsWorld() {
    std::fill(std::begin(layerMasks_), std::end(layerMasks_), 0xFFFFFFFFu);
}

// Both masks are changed so that LayersCollide gives the same answer in either argument order.
void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Warning("PhysicsWorld::SetLayerCollision: layer out of range 0-31: " + std::to_string(a) + ", " +
                     std::to_string(b));
        return;
    }
    if (collide) {
        layerMasks_[a] |= 1u << b;
        layerMasks_[b] |= 1u << a;
    } else {
        layerMasks_[a] &= ~(1u << b);
        layerMasks_[b] &= ~(1u << a);
    }
}

void PhysicsWorld::Reset() {
    // Registered components hold slot_ and index_ values into these vectors, which would point at
    // nothing if the world were replaced under them.
    if (colliderCount_ != 0 || !bodies_.empty()) {
        Log::Warning("PhysicsWorld::Reset: colliders are still registered; nothing reset");
        return;
    }
    *this = PhysicsWorld();
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return (layerMasks_[a] >> b) & 1u;
}

void PhysicsWorld::Register(Collider& c) {
    if (c.slot_ >= 0)
        return;
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(slots_.size());
        slots_.push_back({});
    }
    slots_[static_cast<size_t>(slot)].collider = &c;
    // The generation rises on registering and on unregistering: the first collider in a slot gets
    // 1, leaving makes it 2 and the next arrival 3, so a pair stored with 1 no longer matches.
    ++slots_[static_cast<size_t>(slot)].generation;
    c.slot_ = slot;
    ++colliderCount_;
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c.slot_ < 0)
        return;
    Slot& s = slots_[static_cast<size_t>(c.slot_)];
    s.collider = nullptr;
    ++s.generation;
    freeSlots_.push_back(c.slot_);
    c.slot_ = -1;
    --colliderCount_;
}

void PhysicsWorld::Register(Rigidbody& b) {
    if (b.index_ >= 0)
        return;
    b.index_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&b);
}

void PhysicsWorld::Unregister(Rigidbody& b) {
    if (b.index_ < 0)
        return;
    auto i = static_cast<size_t>(b.index_);
    // The last body fills the gap, so removal takes constant time but changes the order. When b
    // itself is last, the next line writes its old index back, which is why index_ becomes -1 only
    // afterwards.
    bodies_[i] = bodies_.back();
    bodies_[i]->index_ = b.index_;
    bodies_.pop_back();
    b.index_ = -1;
}

bool PhysicsWorld::Valid(int slot, uint32_t generation) const {
    const Slot& s = slots_[static_cast<size_t>(slot)];
    return s.collider && s.generation == generation;
}

namespace {

float Axis(const Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

bool BoundsOverlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

bool ShapesOverlap(const Collider& a, const Collider& b) {
    auto* sa = dynamic_cast<const SphereCollider*>(&a);
    auto* sb = dynamic_cast<const SphereCollider*>(&b);
    if (sa && sb)
        return SphereSphereOverlap(sa->WorldCenter(), sa->WorldRadius(), sb->WorldCenter(),
                                   sb->WorldRadius());
    auto* ba = dynamic_cast<const BoxCollider*>(&a);
    auto* bb = dynamic_cast<const BoxCollider*>(&b);
    if (sa && bb)
        return SphereBoxOverlap(sa->WorldCenter(), sa->WorldRadius(), bb->WorldCenter(),
                                bb->GetNode().Rotation(), bb->WorldHalfExtents());
    if (ba && sb)
        return SphereBoxOverlap(sb->WorldCenter(), sb->WorldRadius(), ba->WorldCenter(),
                                ba->GetNode().Rotation(), ba->WorldHalfExtents());
    if (ba && bb)
        return BoxBoxOverlap(ba->WorldCenter(), ba->GetNode().Rotation(), ba->WorldHalfExtents(),
                             bb->WorldCenter(), bb->GetNode().Rotation(), bb->WorldHalfExtents());
    return BoundsOverlap(a.WorldBounds(), b.WorldBounds());
}

}  // namespace

void PhysicsWorld::FindPairs() {
    proxies_.clear();
    Vector3 sum, sumSq;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Collider* c = slots_[i].collider;
        if (!c)
            continue;
        Bounds b = c->WorldBounds();
        Vector3 mid = (b.min + b.max) * 0.5f;
        sum += mid;
        sumSq += Scale(mid, mid);
        proxies_.push_back({b, 0, 0, static_cast<int>(i), c->GetNode().Layer(), c->isTrigger});
    }
    next_.clear();
    if (proxies_.size() < 2)
        return;
    // Sweep along the axis on which the colliders are spread widest.
    float n = static_cast<float>(proxies_.size());
    // Variance is the mean of the squares minus the square of the mean: midpoints at x 0 and 4
    // give 16 / 2 - 2 * 2 = 4. A wide spread tends to leave fewer overlapping intervals to test.
    Vector3 var = sumSq / n - Scale(sum / n, sum / n);
    int axis = var.x >= var.y && var.x >= var.z ? 0 : (var.y >= var.z ? 1 : 2);
    for (Proxy& p : proxies_) {
        p.lo = Axis(p.bounds.min, axis);
        p.hi = Axis(p.bounds.max, axis);
    }
    std::sort(proxies_.begin(), proxies_.end(), [](const Proxy& a, const Proxy& b) { return a.lo < b.lo; });
    for (size_t i = 0; i < proxies_.size(); ++i) {
        const Proxy& p = proxies_[i];
        // The list is sorted by lo, so the first proxy that starts beyond p.hi ends the search for
        // p: later ones start at least as far along.
        for (size_t j = i + 1; j < proxies_.size() && proxies_[j].lo <= p.hi; ++j) {
            const Proxy& q = proxies_[j];
            if (!p.trigger && !q.trigger)
                continue;
            if (!LayersCollide(p.layer, q.layer))
                continue;
            if (!BoundsOverlap(p.bounds, q.bounds))
                continue;
            const Collider& ca = *slots_[static_cast<size_t>(p.slot)].collider;
            const Collider& cb = *slots_[static_cast<size_t>(q.slot)].collider;
            if (&ca.GetNode() == &cb.GetNode())
                continue;
            if (!ShapesOverlap(ca, cb))
                continue;
            // Ordering the slots gives a pair the same key in every step, whichever the sweep met
            // first: slots 7 and 3 become a 3 and b 7, with 3 in the upper 32 bits. The merge in
            // Step depends on these keys being sorted.
            int a = std::min(p.slot, q.slot), b = std::max(p.slot, q.slot);
            next_.push_back({(static_cast<uint64_t>(a) << 32) | static_cast<uint32_t>(b), a, b,
                             slots_[static_cast<size_t>(a)].generation,
                             slots_[static_cast<size_t>(b)].generation});
        }
    }
    std::sort(next_.begin(), next_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

void PhysicsWorld::Step(float dt) {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody& b = *bodies_[i];
        if (b.isKinematic)
            continue;
        if (b.useGravity)
            b.velocity += gravity * dt;
        Node& node = b.GetNode();
        node.SetPosition(node.Position() + b.velocity * dt);
    }
    FindPairs();
    // Merge the sorted new pairs with the sorted old ones.
    events_.clear();
    size_t i = 0, j = 0;
    auto same = [](const Pair& x, const Pair& y) { return x.genA == y.genA && x.genB == y.genB; };
    // Old keys 1 and 3 against new keys 3 and 4 give an exit for 1, a stay for 3 if its
    // generations match, and an enter for 4.
    while (i < contacts_.size() || j < next_.size()) {
        if (j == next_.size() || (i < contacts_.size() && contacts_[i].key < next_[j].key)) {
            const Pair& old = contacts_[i++];
            // Queue reads the colliders through their slots, so a pair whose slot has since been
            // emptied or given to another registration must be dropped first.
            if (Valid(old.a, old.genA) && Valid(old.b, old.genB))
                Queue(old, Event::Exit);
        } else if (i == contacts_.size() || next_[j].key < contacts_[i].key) {
            Queue(next_[j++], Event::Enter);
        } else {
            const Pair& old = contacts_[i++];
            const Pair& now = next_[j++];
            // The same slots may hold new registrations, which makes the contact a new one
            // although its key is unchanged.
            Queue(now, same(old, now) ? Event::Stay : Event::Enter);
        }
    }
    // Swapped before delivery, so contacts_ already describes this step when the handlers run.
    // Colliders they enable or disable are taken into account by the next step.
    contacts_.swap(next_);
    for (const PendingEvent& e : events_) Deliver(e);
}

void PhysicsWorld::Queue(const Pair& pair, Event event) {
    Collider* a = slots_[static_cast<size_t>(pair.a)].collider;
    Collider* b = slots_[static_cast<size_t>(pair.b)].collider;
    events_.push_back({a, b, a->GetNode().Ref(), b->GetNode().Ref(), event});
}

void PhysicsWorld::Deliver(const PendingEvent& e) {
    // Every active component of the receiving node is told, not just the collider that overlapped.
    auto send = [&](const NodeRef& selfNode, Collider& other, const NodeRef& otherNode) {
        Node* node = selfNode.Get();
        if (!node)
            return;
        // A handler may destroy either node: check before touching it again.
        for (int k = 0; selfNode.Get() && otherNode.Get() && k < node->ComponentCount(); ++k) {
            Component& comp = node->ComponentAt(k);
            if (!comp.IsActiveAndEnabled())
                continue;
            switch (e.event) {
                case Event::Enter:
                    comp.OnTriggerEnter(other);
                    break;
                case Event::Stay:
                    comp.OnTriggerStay(other);
                    break;
                case Event::Exit:
                    comp.OnTriggerExit(other);
                    break;
            }
        }
    };
    if (e.nodeA.Get() && e.nodeB.Get())
        send(e.nodeA, *e.b, e.nodeB);
    // The handlers on node A have run by now and may have destroyed a node, so the test is
    // repeated before node B is told.
    if (e.nodeA.Get() && e.nodeB.Get())
        send(e.nodeB, *e.a, e.nodeA);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           uint32_t layerMask, RaycastHit& hit) const {
    Vector3 dir = direction.Normalized();
    // The distance test is written as a negation so that NaN is rejected too.
    if (dir.SqrMagnitude() == 0.0f || !(maxDistance >= 0.0f))
        return false;
    bool found = false;
    RaycastHit best;
    best.distance = maxDistance;
    for (const Slot& s : slots_) {
        if (!s.collider)
            continue;
        int layer = s.collider->GetNode().Layer();
        if (!((layerMask >> layer) & 1u))
            continue;
        RaycastHit h;
        // The best distance so far is passed as the limit, so the search narrows with each nearer
        // hit. The found test admits a first hit at exactly maxDistance; on a tie the lower slot
        // wins.
        if (s.collider->Raycast(origin, dir, best.distance, h) && (!found || h.distance < best.distance)) {
            best = h;
            found = true;
        }
    }
    if (found)
        hit = best;
    return found;
}

bool SphereSphereOverlap(const Vector3& c1, float r1, const Vector3& c2, float r2) {
    float r = r1 + r2;
    return (c1 - c2).SqrMagnitude() <= r * r;
}

bool SphereBoxOverlap(const Vector3& center, float radius, const Vector3& boxCenter,
                      const Quaternion& boxRotation, const Vector3& boxHalf) {
    Vector3 local = boxRotation.Inverse() * (center - boxCenter);
    // The point of the box nearest to the sphere's centre: with half extents of 1, a local x of 3
    // is clamped to 1. A centre inside the box is its own nearest point, at distance zero. The
    // half extents must not be negative, since clamp needs its bounds in order.
    Vector3 closest{std::clamp(local.x, -boxHalf.x, boxHalf.x), std::clamp(local.y, -boxHalf.y, boxHalf.y),
                    std::clamp(local.z, -boxHalf.z, boxHalf.z)};
    return (local - closest).SqrMagnitude() <= radius * radius;
}

bool BoxBoxOverlap(const Vector3& c1, const Quaternion& q1, const Vector3& h1, const Vector3& c2,
                   const Quaternion& q2, const Vector3& h2) {
    // Separating axis test on the 15 candidate axes.
    Vector3 a[3] = {q1 * Vector3::Right(), q1 * Vector3::Up(), q1 * Vector3::Forward()};
    Vector3 b[3] = {q2 * Vector3::Right(), q2 * Vector3::Up(), q2 * Vector3::Forward()};
    float ha[3] = {h1.x, h1.y, h1.z}, hb[3] = {h2.x, h2.y, h2.z};
    Vector3 t = c2 - c1;
    auto separated = [&](const Vector3& axis) {
        // Parallel edges have a cross product near zero, which cannot show a gap and would only
        // compare rounding noise.
        if (axis.SqrMagnitude() < 1e-10f)
            return false;
        float ra = 0, rb = 0;
        for (int k = 0; k < 3; ++k) {
            ra += ha[k] * std::fabs(Dot(a[k], axis));
            rb += hb[k] * std::fabs(Dot(b[k], axis));
        }
        // Aligned boxes with half extents of 1 and centres 3 apart along x are separated, as 3 > 1
        // + 1. The axis need not have unit length, because both sides scale with it.
        return std::fabs(Dot(t, axis)) > ra + rb;
    };
    for (int k = 0; k < 3; ++k) {
        if (separated(a[k]) || separated(b[k]))
            return false;
    }
    // Two boxes can be apart edge to edge without a face normal of either one showing the gap.
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (separated(Cross(a[x], b[y])))
                return false;
        }
    }
    return true;
}

}  // namespace engine
