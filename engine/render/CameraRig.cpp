/*
 * Works out the pose the scene is drawn from. ResolveCamera starts from the main camera, then
 * replaces position, rotation and field of view with the blend of an active mix or, failing that,
 * with the live virtual camera. Both ways go through PoseOf, which asks BodyOf where a camera
 * stands: on its dolly path first, then by the node it follows, then at its own node. Nothing is
 * kept between calls.
 */
#include "engine/render/CameraRig.h"

#include <algorithm>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::render {

namespace {

// The point of the path (in world space) nearest to `target`.
Vector3 NearestOnPath(const Node& pathNode, const DollyPath& path, const Vector3& target) {
    // Needs at least one waypoint, which BodyOf checks: with none, n - 1 would wrap round to a
    // huge count.
    const size_t n = path.waypoints.size();
    Vector3 best = pathNode.TransformPoint(path.waypoints[0]);
    float bestDistance = (best - target).SqrMagnitude();
    const size_t segments = path.looped ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const Vector3 a = pathNode.TransformPoint(path.waypoints[i]);
        const Vector3 ab = pathNode.TransformPoint(path.waypoints[(i + 1) % n]) - a;
        const float length2 = ab.SqrMagnitude();
        // How far along the segment the target projects, held to its ends: from x 0 to 10, a
        // target at x 4 gives 40 / 100 = 0.4. A segment of zero length stays at a.
        const float t = length2 > 0 ? std::clamp(Dot(target - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
        const Vector3 p = a + ab * t;
        if (const float d = (p - target).SqrMagnitude(); d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

Vector3 BodyOf(const VirtualCamera& cam) {
    if (Node* pathNode = cam.path.Get()) {
        if (auto* path = pathNode->GetComponent<DollyPath>(); path && !path->waypoints.empty()) {
            // A camera on a track that also follows something rides the track to the point
            // nearest to it (the planet view's anchor moves it between distances).
            if (const Node* follow = cam.follow.Get())
                return NearestOnPath(*pathNode, *path, follow->Position()) + cam.pathOffset;
            return pathNode->TransformPoint(path->EvaluateLocal(cam.pathPosition)) + cam.pathOffset;
        }
    }
    if (Node* follow = cam.follow.Get())
        return follow->Position() + kFollowOffset + cam.pathOffset;
    return cam.GetNode().Position();
}

// The active mixing camera with weight, if any.
const MixingCamera* ActiveMix(const Scene& scene) {
    std::vector<MixingCamera*> mixes;
    scene.FindComponents(mixes);
    for (const MixingCamera* mix : mixes) {
        if (!mix->IsActiveAndEnabled())
            continue;
        float total = 0;
        for (float w : mix->weights) total += w > 0 ? w : 0;
        if (total > 0)
            return mix;
    }
    return nullptr;
}

bool Blend(const MixingCamera& mix, CameraPose& out) {
    const Node& node = mix.GetNode();
    float total = 0;
    Vector3 pos;
    Vector3 forward;
    Vector3 up;
    float fov = 0;
    for (int i = 0, slot = 0; i < node.ChildCount() && slot < MixingCamera::kMaxChildren; ++i) {
        const auto* cam = node.Child(i)->GetComponent<VirtualCamera>();
        if (!cam)
            continue;
        // Weights are counted by virtual camera, not by child, and a camera without weight still
        // uses up its slot. A plain child followed by two cameras leaves those cameras weights 0
        // and 1.
        const float w = mix.weights[static_cast<size_t>(slot++)];
        if (w <= 0)
            continue;
        const CameraPose p = PoseOf(*cam);
        pos += p.position * w;
        forward += (p.rotation * Vector3::Forward()) * w;
        up += (p.rotation * Vector3::Up()) * w;
        fov += p.fieldOfView * w;
        total += w;
    }
    if (total <= 0)
        return false;
    out.position = pos / total;
    out.rotation = Quaternion::LookRotation(forward, up);
    // Weights 1 and 3 with fields of view 40 and 60 give (40 + 180) / 4 = 55.
    out.fieldOfView = fov / total;
    return true;
}

}  // namespace

CameraPose PoseOf(const VirtualCamera& cam) {
    CameraPose pose;
    pose.position = BodyOf(cam);
    pose.fieldOfView = cam.fieldOfView;
    if (Node* target = cam.lookAt.Get()) {
        const Vector3 aim = target->Position() + cam.aimOffset - pose.position;
        // Within about 0.0001 units of the aim point there is no usable direction, so the node's
        // own rotation is kept.
        pose.rotation = aim.SqrMagnitude() > 1e-8f ? Quaternion::LookRotation(aim) : cam.GetNode().Rotation();
    } else {
        pose.rotation = cam.GetNode().Rotation();
    }
    return pose;
}

CameraPose ResolveCamera(const Scene& scene) {
    CameraPose pose;
    const Camera* main = Camera::Main(scene);
    if (main) {
        pose.position = main->GetNode().Position();
        pose.rotation = main->GetNode().Rotation();
        pose.fieldOfView = main->fieldOfView;
        pose.nearClip = main->nearClipPlane;
        pose.farClip = main->farClipPlane;
    }
    CameraPose rig = pose;
    const MixingCamera* mix = ActiveMix(scene);
    // ActiveMix looks only at the weights, so Blend can still fail when no weighted slot has a
    // camera; it then leaves rig untouched.
    if (!mix || !Blend(*mix, rig)) {
        const VirtualCamera* live = VirtualCamera::Live(scene);
        if (!live)
            return pose;
        rig = PoseOf(*live);
    }
    // PoseOf leaves the clip planes at their defaults, so those of the starting pose are put back.
    rig.nearClip = pose.nearClip;
    rig.farClip = pose.farClip;
    return rig;
}

}  // namespace engine::render
