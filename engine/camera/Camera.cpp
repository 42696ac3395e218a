/*
 * Picks the active cameras of a scene and computes the points they move along or look at. The
 * choice is made afresh on each call by searching the scene, so changes of priority or enabled
 * state need no notification. Virtual cameras also share a counter that orders them by when they
 * were enabled.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

ScreenEffect* Camera::FindEffect(const std::string& kind) const {
    std::vector<ScreenEffect*> effects;
    GetNode().GetComponents(effects);
    for (ScreenEffect* e : effects) {
        if (e->kind == kind)
            return e;
    }
    return nullptr;
}

Camera* Camera::Main(const Scene& scene) {
    std::vector<Camera*> cams;
    scene.FindComponents(cams);
    for (Camera* c : cams) {
        if (c->isMain && c->IsActiveAndEnabled())
            return c;
    }
    return nullptr;
}

float DollyPath::MaxPosition() const {
    if (waypoints.size() < 2)
        return 0.0f;
    // A loop has one more segment, from the last point back to the first: four points give 4
    // looped and 3 open.
    return static_cast<float>(looped ? waypoints.size() : waypoints.size() - 1);
}

Vector3 DollyPath::EvaluateLocal(float position) const {
    if (waypoints.empty())
        return {};
    if (waypoints.size() == 1)
        return waypoints[0];
    float max = MaxPosition();
    // The inner fmod keeps the sign, so max is added and the remainder taken again. With max 4,
    // position -0.5 becomes 3.5, halfway from the last point to the first.
    float p = looped ? std::fmod(std::fmod(position, max) + max, max) : std::clamp(position, 0.0f, max);
    auto i = static_cast<size_t>(std::floor(p));
    // The end of an open path has no segment after it. With three points, position 2 uses segment
    // 1 with f = 1, which is the last point.
    if (i >= waypoints.size() - (looped ? 0 : 1))
        i = waypoints.size() - (looped ? 1 : 2);
    float f = p - static_cast<float>(i);
    const Vector3& a = waypoints[i];
    const Vector3& b = waypoints[(i + 1) % waypoints.size()];
    return Lerp(a, b, f);
}

namespace {
unsigned long long nextActivation = 0;
}

void VirtualCamera::OnEnable() {
    // Counts up before use, so 0 means never enabled and the latest camera has the highest number.
    activation_ = ++nextActivation;
}

VirtualCamera* VirtualCamera::Live(const Scene& scene) {
    std::vector<VirtualCamera*> cams;
    scene.FindComponents(cams);
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : cams) {
        if (!c->IsActiveAndEnabled())
            continue;
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->activation_ > best->activation_)) {
            best = c;
        }
    }
    return best;
}

// Passes each reference through the remap; one left out would keep its old target.
void VirtualCamera::RemapNodes(const NodeRemap& remap) {
    follow = remap(follow);
    lookAt = remap(lookAt);
    path = remap(path);
}

void TargetGroup::RemapNodes(const NodeRemap& remap) {
    for (Member& m : members) m.target = remap(m.target);
}

void MixingCamera::SetWeight(int index, float weight) {
    if (index < 0 || index >= kMaxChildren) {
        Log::Warning("MixingCamera on '" + GetNode().Name() + "': weight index " + std::to_string(index) +
                     " outside 0-7");
        return;
    }
    weights[static_cast<size_t>(index)] = weight;
}

float MixingCamera::GetWeight(int index) const {
    if (index < 0 || index >= kMaxChildren)
        return 0.0f;
    return weights[static_cast<size_t>(index)];
}

Vector3 TargetGroup::Center() const {
    Vector3 sum;
    float total = 0.0f;
    for (const Member& m : members) {
        Node* n = m.target.Get();
        // Missing targets and weights of zero or less take no part. Weights 1 and 3 at x = 0 and x
        // = 4 give 12 / 4 = 3.
        if (!n || m.weight <= 0.0f)
            continue;
        sum += n->Position() * m.weight;
        total += m.weight;
    }
    return total > 0.0f ? sum / total : GetNode().Position();
}

}  // namespace engine
