#pragma once
#include <functional>

#include "combat/CombatTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/NodeRef.h"
#include "engine/tween/Tween.h"

namespace engine {
class Rigidbody;
class TrailRenderer;
class Collider;
class Renderer;
}  // namespace engine

// A nuclear missile of the story: launched from PrePos/PreEru toward the first shown target
// building, it climbs, turns onto its target, speeds up and homes in; on contact it leaves an
// explosion on the building and goes back to the pool.
class Missle : public engine::ComponentOf<Missle> {
public:
    Missle() = default;
    Missle(const Missle& other);
    void RemapNodes(const engine::NodeRemap& remap) override { Bomb = remap(Bomb); }

    // Where the target buildings are: the scene registers how to find their parent. Unset,
    // or finding none, a launched missile has no target and goes back to the pool.
    static void SetTargetRoot(std::function<engine::Node*()> finder);

    engine::NodeRef Target;
    // The node that carries the missile's renderer and collider (its own node when unset).
    engine::NodeRef Bomb;
    engine::Vector3 PrePos;
    engine::Vector3 PreEru;
    MissileType CurType = MissileType::NuclearBomb;
    engine::Rigidbody* Body = nullptr;
    engine::TrailRenderer* Trail = nullptr;
    bool IsOrbital = false;
    bool IsFind = false;
    float Speed = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Restart();
    void ShowParts(bool shown);
    // Back to the pool: a united missile returns the object it is part of.
    void ReturnToPool(float delay);
    void KillTweens();

    engine::Renderer* renderer_ = nullptr;
    engine::Collider* collider_ = nullptr;
    engine::Tween launch_;
    engine::Tween turn_;
    engine::Tween speedUp_;
};
