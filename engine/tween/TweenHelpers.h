#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Node;
class Material;

// Shortcuts that animate a value from where it is when the tween starts to `to` over
// `duration` seconds (linear unless SetEase is called). Node tweens die with their node.

Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
Tween TweenVector(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                  float duration);
Tween TweenColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);
// Waits `duration` seconds (a step in a chain that holds still).
Tween TweenWait(float duration);

Tween TweenPosition(Node& node, Vector3 worldTo, float duration);
Tween TweenLocalPosition(Node& node, Vector3 to, float duration);
// One axis (0 x, 1 y, 2 z) of the world or local position.
Tween TweenPositionAxis(Node& node, int axis, float to, float duration, bool local);
Tween TweenScale(Node& node, Vector3 to, float duration);
Tween TweenScale(Node& node, float uniform, float duration);
// One axis (0 x, 1 y, 2 z) of the local scale.
Tween TweenScaleAxis(Node& node, int axis, float to, float duration);
// Rotates to a world or local rotation along the shorter arc.
Tween TweenRotation(Node& node, Quaternion worldTo, float duration);
Tween TweenLocalRotation(Node& node, Quaternion to, float duration);
Tween TweenLocalEuler(Node& node, Vector3 eulerDegrees, float duration);
// Turns the node to face a world point (its forward axis toward the point).
Tween TweenLookAt(Node& node, Vector3 worldTarget, float duration, Vector3 up = Vector3::Up());

Tween TweenMaterialFloat(std::shared_ptr<Material> material, std::string property, float to, float duration);
Tween TweenMaterialColor(std::shared_ptr<Material> material, std::string property, Color to, float duration);
Tween TweenMaterialVector(std::shared_ptr<Material> material, std::string property, Vector4 to,
                          float duration);

}  // namespace engine
