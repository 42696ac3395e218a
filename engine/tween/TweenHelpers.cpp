/*
 * Builds tweens from pairs of callbacks handed to Tweens().Create: the first records the start
 * value, the second writes a blend of start and end for a progress p. The two callbacks share the
 * start through a heap cell, because they are stored separately and outlive the helper that made
 * them. Node helpers go through one template that also makes the node the tween's target, while
 * material helpers keep the material alive with a shared pointer. The end value is fixed when a
 * helper is called, the start only when the first callback runs.
 */
#include "engine/tween/TweenHelpers.h"

#include "engine/scene/Material.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Common body of the getter and setter helpers. Whatever the two functions capture must stay valid
// as long as the tween can run, since no target is set here.
template <class V>
Tween TweenValue(std::function<V()> getter, std::function<void(V)> setter, V to, float duration) {
    // Shared by pointer: with a plain captured copy, the setter's callback would never see what
    // the getter's callback stored.
    auto from = std::make_shared<V>();
    return Tweens().Create(
        duration, [from, getter = std::move(getter)] { *from = getter(); },
        [from, setter = std::move(setter), to](float p) { setter(Lerp(*from, to, p)); });
}

// A tween on a node: `get` and `set` receive the node, which is alive whenever they run.
template <class V, class Get, class Set>
Tween NodeTween(Node& node, V to, float duration, Get get, Set set) {
    // The callbacks keep this ref instead of the Node&, because they run long after this call has
    // returned.
    NodeRef ref = node.Ref();
    auto from = std::make_shared<V>();
    Tween t = Tweens().Create(
        duration, [ref, from, get] { *from = get(*ref.Get()); },
        [ref, from, set, to](float p) { set(*ref.Get(), *from, to, p); });
    // The callbacks dereference the ref without a check, so the tween has to be tied to the node's
    // life before it is handed out.
    t.SetTarget(ref);
    return t;
}

// Returns a reference into `v`, so callers can read or assign the component. Any axis other than 0
// or 1 means z.
float& AxisRef(Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

}  // namespace

Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return TweenValue<float>(std::move(getter), std::move(setter), to, duration);
}

Tween TweenVector(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                  float duration) {
    return TweenValue<Vector3>(std::move(getter), std::move(setter), to, duration);
}

Tween TweenColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration) {
    return TweenValue<Color>(std::move(getter), std::move(setter), to, duration);
}

// With neither callback there is no start to read and nothing to write; only the time passes.
Tween TweenWait(float duration) {
    return Tweens().Create(duration, nullptr, nullptr);
}

Tween TweenPosition(Node& node, Vector3 worldTo, float duration) {
    return NodeTween(
        node, worldTo, duration, [](Node& n) { return n.Position(); },
        [](Node& n, Vector3 a, Vector3 b, float p) { n.SetPosition(Lerp(a, b, p)); });
}

Tween TweenLocalPosition(Node& node, Vector3 to, float duration) {
    return NodeTween(
        node, to, duration, [](Node& n) { return n.LocalPosition(); },
        [](Node& n, Vector3 a, Vector3 b, float p) { n.SetLocalPosition(Lerp(a, b, p)); });
}

Tween TweenPositionAxis(Node& node, int axis, float to, float duration, bool local) {
    return NodeTween(
        node, to, duration,
        [axis, local](Node& n) {
            Vector3 v = local ? n.LocalPosition() : n.Position();
            return AxisRef(v, axis);
        },
        [axis, local](Node& n, float a, float b, float p) {
            // The whole vector is read again on each step, so the other two axes keep what other
            // code or another axis tween gave them. Going from 2 to 10, p = 0.25 writes 4 on this
            // axis alone.
            Vector3 v = local ? n.LocalPosition() : n.Position();
            AxisRef(v, axis) = Lerp(a, b, p);
            local ? n.SetLocalPosition(v) : n.SetPosition(v);
        });
}

Tween TweenScale(Node& node, Vector3 to, float duration) {
    return NodeTween(
        node, to, duration, [](Node& n) { return n.LocalScale(); },
        [](Node& n, Vector3 a, Vector3 b, float p) { n.SetLocalScale(Lerp(a, b, p)); });
}

Tween TweenScale(Node& node, float uniform, float duration) {
    return TweenScale(node, Vector3{uniform, uniform, uniform}, duration);
}

Tween TweenScaleAxis(Node& node, int axis, float to, float duration) {
    return NodeTween(
        node, to, duration,
        [axis](Node& n) {
            Vector3 v = n.LocalScale();
            return AxisRef(v, axis);
        },
        [axis](Node& n, float a, float b, float p) {
            Vector3 v = n.LocalScale();
            AxisRef(v, axis) = Lerp(a, b, p);
            n.SetLocalScale(v);
        });
}

Tween TweenRotation(Node& node, Quaternion worldTo, float duration) {
    return NodeTween(
        node, worldTo, duration, [](Node& n) { return n.Rotation(); },
        [](Node& n, Quaternion a, Quaternion b, float p) { n.SetRotation(Slerp(a, b, p)); });
}

Tween TweenLocalRotation(Node& node, Quaternion to, float duration) {
    return NodeTween(
        node, to, duration, [](Node& n) { return n.LocalRotation(); },
        [](Node& n, Quaternion a, Quaternion b, float p) { n.SetLocalRotation(Slerp(a, b, p)); });
}

// The angles become one quaternion before blending, so whole turns are lost: 360 degrees ends
// where 0 does, and 270 from 0 turns 90 the other way.
Tween TweenLocalEuler(Node& node, Vector3 eulerDegrees, float duration) {
    return TweenLocalRotation(node, Quaternion::Euler(eulerDegrees), duration);
}

Tween TweenLookAt(Node& node, Vector3 worldTarget, float duration, Vector3 up) {
    // The direction is measured once, at the call. A node that moves before or during the tween
    // still ends with the rotation worked out here.
    Vector3 dir = worldTarget - node.Position();
    // A target within about 1e-6 units (squared, 1e-12) gives no usable direction, so the current
    // rotation becomes the end.
    Quaternion to = dir.SqrMagnitude() < 1e-12f ? node.Rotation() : Quaternion::LookRotation(dir, up);
    return TweenRotation(node, to, duration);
}

// The material must not be null, as both callbacks dereference it. Their copies of the pointer
// keep it alive while the tween holds them.
Tween TweenMaterialFloat(std::shared_ptr<Material> material, std::string property, float to, float duration) {
    auto from = std::make_shared<float>();
    return Tweens().Create(
        duration, [material, property, from] { *from = material->GetFloat(property); },
        [material, property, from, to](float p) { material->SetFloat(property, Lerp(*from, to, p)); });
}

Tween TweenMaterialColor(std::shared_ptr<Material> material, std::string property, Color to, float duration) {
    auto from = std::make_shared<Color>();
    return Tweens().Create(
        duration, [material, property, from] { *from = material->GetColor(property); },
        [material, property, from, to](float p) { material->SetColor(property, Lerp(*from, to, p)); });
}

Tween TweenMaterialVector(std::shared_ptr<Material> material, std::string property, Vector4 to,
                          float duration) {
    auto from = std::make_shared<Vector4>();
    return Tweens().Create(
        duration, [material, property, from] { *from = material->GetVector(property); },
        [material, property, from, to](float p) {
            // Each of the four components is blended separately with the same p.
            Vector4 a = *from;
            material->SetVector(
                property, {Lerp(a.x, to.x, p), Lerp(a.y, to.y, p), Lerp(a.z, to.z, p), Lerp(a.w, to.w, p)});
        });
}

}  // namespace engine
