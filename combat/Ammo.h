#pragma once
#include <string>
#include <string_view>

#include "combat/CombatTypes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/NodeRef.h"

namespace engine {
class LineRenderer;
class TrailRenderer;
}  // namespace engine

// A projectile or beam. Bullets and missiles move `Velocity` along their forward axis every
// frame, hit only their target (or its parent) and go back to the pool; beams belong to a
// heavy-beam platform, ray-cast against the target layer and hurt what they hit every frame.
class Ammo : public engine::ComponentOf<Ammo> {
public:
    Ammo() = default;
    Ammo(const Ammo& other);

    float Velocity = 1.0f;
    float Damage = 0.0f;
    float LifeTime = 2.0f;
    AmmoType ammoType = AmmoType::Bullet;
    engine::NodeRef Target;
    std::string ImpactResPath;
    float CurLifeTime = 0.0f;
    engine::TrailRenderer* Trail = nullptr;
    bool IsActive = false;
    float DelayTime = 0.2f;
    engine::LineRenderer* Line = nullptr;
    float MaxLength = 60.0f;
    float MaxWidth = 1.0f;
    float UVspeed = -6.0f;
    float UVmove = 0.0f;
    float UVRandom = 0.0f;
    engine::NodeRef FX_Impact;
    engine::RaycastHit Hit;

    // Ends the flight: hidden; bullets and missiles leave their impact and return to the pool.
    void Expire();

    // A projectile from the pool `key` at `pos` with rotation `rot`. Pooled templates that carry
    // no Ammo get one with the settings of their key (see AmmoSettingss.cpp). Null when the pool has
    // no template for the key.
    static Ammo* Take(std::string_view key, const engine::Vector3& pos, const engine::Quaternion& rot);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void BeamStep(float dt);
    void HomingStep(float dt);
    bool HitsTarget(const engine::Node& touched) const;
};

// Settings for a pooled projectile template that carries no Ammo of its own.
struct AmmoSettings {
    std::string_view key;
    AmmoType type;
    float velocity;
    float lifeTime;
};
// The settings for `key`; null when the key is not a projectile.
const AmmoSettings* FindAmmoSettings(std::string_view key);

// Hits a node of the target layer: a platform takes the damage, else the planet does.
// Returns false when the node is neither.
bool DamageTarget(engine::Node& node, float damage);
