#pragma once
// The camera the scene is drawn through, from the camera rig: the live virtual camera (its
// body on a dolly path or following a node, its aim at a target), or the blend of a mixing
// camera's children by their weights while a mixing camera is shown and has weight. Without any
// virtual camera the main camera's own node is used.
#include "engine/scene/Math.h"

namespace engine {
class Scene;
class VirtualCamera;
}  // namespace engine

namespace engine::render {

struct CameraPose {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
};

// World offset of a following camera's body from the node it follows (above and behind).
inline constexpr Vector3 kFollowOffset{0.0f, 1.0f, -3.0f};

// The pose of one virtual camera.
CameraPose PoseOf(const VirtualCamera& camera);
// The resulting camera of the scene's rig (defaults when the scene has no camera at all).
CameraPose ResolveCamera(const Scene& scene);

}  // namespace engine::render
