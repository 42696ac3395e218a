#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/NodeRef.h"

namespace engine {

class Scene;

// A screen effect on a camera (colour grading, glow, a post-processing stack), switched on and
// off with the component's enabled state and recognised by its kind.
class ScreenEffect : public ComponentOf<ScreenEffect> {
public:
    std::string kind;
};

// The camera that renders the scene. The main camera is the first shown one marked `isMain`.
class Camera : public ComponentOf<Camera> {
public:
    bool isMain = false;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The screen effect of `kind` on this camera's node, null when there is none.
    ScreenEffect* FindEffect(const std::string& kind) const;
    static Camera* Main(const Scene& scene);
};

// A path of way points for a dolly camera; positions run from 0 (first point) to the number of
// segments (last point), linear between points.
class DollyPath : public ComponentOf<DollyPath> {
public:
    std::vector<Vector3> waypoints;
    bool looped = false;

    float MaxPosition() const;
    // The point at `position` (clamped, or wrapped when looped), in the path node's space.
    Vector3 EvaluateLocal(float position) const;
};

// A camera placement of the rig. The live camera is the shown one with the highest priority
// (the one shown last on a tie). Its body may run on a dolly path at a path position plus an
// offset; its aim looks at the target with an offset.
class VirtualCamera : public ComponentOf<VirtualCamera> {
public:
    int priority = 10;
    float fieldOfView = 40.0f;
    NodeRef follow;
    NodeRef lookAt;
    NodeRef path;  // node with a DollyPath
    float pathPosition = 0.0f;
    Vector3 pathOffset;
    Vector3 aimOffset;

    // Order in which cameras were last shown (for ties of priority).
    unsigned long long ActivationOrder() const { return activation_; }
    static VirtualCamera* Live(const Scene& scene);
    void RemapNodes(const NodeRemap& remap) override;

protected:
    void OnEnable() override;

private:
    unsigned long long activation_ = 0;
};

// Blends up to eight child cameras by weight.
class MixingCamera : public ComponentOf<MixingCamera> {
public:
    static constexpr int kMaxChildren = 8;
    std::array<float, kMaxChildren> weights{};

    // Weight of child camera `index` (0-7); other indices are ignored with a log line.
    void SetWeight(int index, float weight);
    float GetWeight(int index) const;
};

// A group of targets the cameras look at, each with a weight and a radius.
class TargetGroup : public ComponentOf<TargetGroup> {
public:
    struct Member {
        NodeRef target;
        float weight = 1.0f;
        float radius = 1.0f;
    };
    std::vector<Member> members;

    // The weighted mean of the members' positions (the group's node position when all weights are 0).
    Vector3 Center() const;
    void RemapNodes(const NodeRemap& remap) override;
};

}  // namespace engine
