#pragma once
#include <vector>

#include "combat/WeaponPlatformBase.h"
#include "engine/scene/Math.h"

namespace engine {
class Rigidbody;
class TrailRenderer;
}  // namespace engine
class Ammo;

// Fires one pulse-laser bolt per attack, then picks a fresh target.
class Weapon_LightBeam : public engine::ComponentOf<Weapon_LightBeam, WeaponPlatformBase> {
public:
    void Attack() override;

protected:
    void Awake() override;
};

// Switches on its beam children (one Ammo each) for Value_ShotTime seconds per attack.
class Weapon_HeavyBeam : public engine::ComponentOf<Weapon_HeavyBeam, WeaponPlatformBase> {
public:
    Weapon_HeavyBeam() = default;
    Weapon_HeavyBeam(const Weapon_HeavyBeam& other)
        : engine::ComponentOf<Weapon_HeavyBeam, WeaponPlatformBase>(other) {}

    void Attack() override;
    void KIA() override;

    std::vector<Ammo*> Beams;

protected:
    void Awake() override;
};

// Three plasma shots per attack, 0.25 s apart.
class Weapon_EMPCannon : public engine::ComponentOf<Weapon_EMPCannon, WeaponPlatformBase> {
public:
    void Attack() override;

protected:
    void Awake() override;
};

// One homing missile per attack, then a fresh target. A defending launcher is never a target.
class Weapon_MissleLauncher : public engine::ComponentOf<Weapon_MissleLauncher, WeaponPlatformBase> {
public:
    void Attack() override;

protected:
    void Awake() override;
};

// A suicide craft: no shot; craft named "A3_B" swerve and then home in on the planet and ram it.
class Weapon_Kamikaze : public engine::ComponentOf<Weapon_Kamikaze, WeaponPlatformBase> {
public:
    Weapon_Kamikaze() = default;
    Weapon_Kamikaze(const Weapon_Kamikaze& other)
        : engine::ComponentOf<Weapon_Kamikaze, WeaponPlatformBase>(other) {}

    void KIA() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Fly(float dt);
    void StopFlight();

    engine::Vector3 homePosition_;
    engine::Rigidbody* body_ = nullptr;
    engine::TrailRenderer* trail_ = nullptr;
    bool isRammer_ = false;
    bool started_ = false;
    bool swerving_ = false;
    bool homing_ = false;
    float swerveSeconds_ = 0.0f;
    float swerveElapsed_ = 0.0f;
    engine::Quaternion swerveFrom_;
    engine::Quaternion swerveTo_;
};
