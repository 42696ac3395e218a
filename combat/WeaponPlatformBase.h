#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "combat/CombatTypes.h"
#include "core/TimeTask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/NodeRef.h"

class CombatSystem;

// A turret or craft of a combat system: health, damage, cool-down and threat level. It picks
// a target on the other side by threat preference, turns toward it and attacks; the weapon
// classes supply the attack. WeaponState: 0 no target, 1 target chosen, 2 turning, 3 aimed.
class WeaponPlatformBase : public engine::Component {
public:
    WeaponPlatformBase() = default;
    WeaponPlatformBase(const WeaponPlatformBase& other);
    ~WeaponPlatformBase() override;

    float Value_DefaultBlood = 100.0f;
    float Value_Blood = 100.0f;
    float Value_Damage = 10.0f;
    float Value_CoolingTime = 2.0f;
    float Time_Cooling = 0.0f;
    float Value_ShotTime = 0.0f;
    float Time_StayShot = 0.0f;
    int Threat = 1;
    int WeaponState = 0;
    bool OpenFire = false;
    bool IsDefender = false;
    TypeAttack WeaponType = TypeAttack::Burst;
    engine::NodeRef Target;
    CombatSystem* Commander = nullptr;
    TimeTaskPtr AttackWait;
    std::vector<int> Seq;

    // Lowers health; at 0 or below the platform is killed.
    void UnderAttack(float Damage);
    virtual void Attack() {}
    virtual void KIA();

    // Drops the target and the fire flag (a combat system re-arming its platforms).
    void Disarm();
    // The threat order of a side for a threat level 1 to 4; empty outside that range.
    static const std::vector<int>& PreferenceOf(int threat, bool defender);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // The base per-frame step; false when the platform is dead.
    bool BaseStep();
    // Takes a projectile from the pool one unit in front of the platform, with its rotation.
    class Ammo* Shoot(std::string_view key, std::string_view impact);
    // Weapons without the shared enable handler (missile launcher, suicide craft) turn it off.
    bool usesBaseEnable_ = true;

private:
    void ChooseTarget();
    void AttackStep(float dt);
    void CheckTargetLost();
    void StartTurn();
    void AdvanceTurn(float dt);
    void StartTriple();
    TimeTaskPtr MakeAttackWait();
    static WeaponPlatformBase* FindBySerial(uint32_t serial);

    uint32_t serial_ = 0;
    bool waitBusy_ = false;
    bool waitArmed_ = false;
    bool turning_ = false;
    float turnElapsed_ = 0.0f;
    engine::Quaternion turnFrom_;
    engine::Quaternion turnTo_;
};
