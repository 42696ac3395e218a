/*
 * Supplies the attacks of the concrete weapons on top of the shared platform step. Each Awake runs
 * the base and sets the WeaponType by which AttackStep picks its firing pattern. Most weapons just
 * shoot a pooled projectile in Attack; the heavy beam switches on beams that are its own children.
 * The suicide craft bypasses that pattern: it flies itself at the planet, deals its damage on
 * contact and ends in KIA.
 */
#include "combat/Weapons.h"

#include <algorithm>
#include <string>

#include "combat/Ammo.h"
#include "combat/Planets.h"
#include "combat/PoolTimeout.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderers.h"

namespace {

constexpr float kImpactSeconds = 2.0f;
constexpr float kHomingTurnSeconds = 3.0f;
constexpr std::string_view kPlanetName = "Planets";
constexpr std::string_view kRammerTag = "A3_B";

}  // namespace

void Weapon_LightBeam::Awake() {
    WeaponPlatformBase::Awake();
    WeaponType = TypeAttack::Burst;
}

void Weapon_LightBeam::Attack() {
    Shoot(IsDefender ? CombatKeys::kPulseGreen : CombatKeys::kPulseBlue, {});
}

void Weapon_HeavyBeam::Awake() {
    WeaponPlatformBase::Awake();
    WeaponType = TypeAttack::DOT;
    // Emptied first so that the list holds each child beam once even if Awake runs again.
    Beams.clear();
    engine::Node& self = GetNode();
    for (int i = 0; i < self.ChildCount(); ++i) {
        if (auto* beam = self.Child(i)->GetComponent<Ammo>())
            Beams.push_back(beam);
    }
}

void Weapon_HeavyBeam::Attack() {
    for (Ammo* beam : Beams) {
        engine::Node& node = beam->GetNode();
        // Attack is called on each frame of the shot, so beams already lit are left alone.
        if (node.ActiveSelf())
            continue;
        beam->Damage = Value_Damage;
        // The time left has already been lowered by this frame: a 1 s shot with a 0.25 s frame
        // gives 0.75.
        beam->LifeTime = Time_StayShot;
        node.SetActive(true);
    }
}

void Weapon_HeavyBeam::KIA() {
    WeaponPlatformBase::KIA();
    // Hiding the platform does not clear the beams' own active flags; left set, they would light
    // up with it at the next showing.
    for (Ammo* beam : Beams) beam->GetNode().SetActive(false);
}

void Weapon_EMPCannon::Awake() {
    WeaponPlatformBase::Awake();
    WeaponType = TypeAttack::Triple;
}

void Weapon_EMPCannon::Attack() {
    if (IsDefender)
        Shoot(CombatKeys::kPlasma, CombatKeys::kPlasmaImpact);
    else
        Shoot(CombatKeys::kPlasmaRed, CombatKeys::kPlasmaImpactRed);
}

void Weapon_MissleLauncher::Awake() {
    // Has to be off before OnEnable runs, so that showing the launcher neither lists it nor
    // changes its state.
    usesBaseEnable_ = false;
    WeaponPlatformBase::Awake();
    WeaponType = TypeAttack::MissleLauncher;
}

void Weapon_MissleLauncher::Attack() {
    Shoot(CombatKeys::kMissle, CombatKeys::kMissleImpact);
}

void Weapon_Kamikaze::Awake() {
    usesBaseEnable_ = false;
    WeaponPlatformBase::Awake();
    WeaponType = TypeAttack::Kamikaze;
    engine::Node& self = GetNode();
    // Remembered so that KIA can put a rammer back where it started.
    homePosition_ = self.LocalPosition();
    body_ = self.GetComponent<engine::Rigidbody>();
    trail_ = self.GetComponentInChildren<engine::TrailRenderer>(true);
    isRammer_ = self.Name().find(kRammerTag) != std::string::npos;
}

void Weapon_Kamikaze::OnEnable() {
    WeaponPlatformBase::OnEnable();
    if (trail_)
        trail_->emitting = true;
}

void Weapon_Kamikaze::Update() {
    if (!BaseStep())
        return;
    // Other craft still get their target and registry entry from BaseStep but are not steered
    // here.
    if (isRammer_ && OpenFire)
        Fly(engine::Time().DeltaTime());
}

// Flies forward at 5 to 7 units a second; first it swerves for 1 to 2.5 s to a random yaw of
// -30 to 29 degrees, then it keeps turning toward its target (the planet).
void Weapon_Kamikaze::Fly(float dt) {
    engine::Node& self = GetNode();
    // The speed is drawn anew on each call, and the direction follows the nose, so rotating the
    // craft is what steers it.
    if (body_)
        body_->velocity = self.Forward() * static_cast<float>(engine::Random::Range(5, 8));
    if (homing_) {
        if (engine::Node* target = Target.Get()) {
            const engine::Quaternion look =
                engine::Quaternion::LookRotation(target->Position() - self.Position());
            // Turns by a share of the angle still left, so the craft eases toward the planet
            // instead of finishing after 3 s; a frame of 0.03 s closes 1% of it.
            self.SetRotation(engine::Slerp(self.Rotation(), look, std::min(1.0f, dt / kHomingTurnSeconds)));
        }
    }
    if (!started_) {
        started_ = true;
        swerveSeconds_ = engine::Random::Range(1.0f, 2.5f);
        swerveElapsed_ = 0.0f;
        swerveFrom_ = self.LocalRotation();
        swerveTo_ = engine::Quaternion::Euler(0.0f, static_cast<float>(engine::Random::Range(-30, 30)), 0.0f);
        swerving_ = true;
    }
    if (swerving_) {
        swerveElapsed_ += dt;
        const float t = std::min(1.0f, swerveElapsed_ / swerveSeconds_);
        self.SetLocalRotation(engine::Slerp(swerveFrom_, swerveTo_, t));
        if (t >= 1.0f) {
            swerving_ = false;
            homing_ = true;
        }
    }
}

void Weapon_Kamikaze::OnTriggerEnter(engine::Collider& other) {
    engine::Node& touched = other.GetNode();
    // KIA restores the health, so the activity check is what keeps a second contact from damaging
    // the planet again.
    if (touched.Name() != kPlanetName || Value_Blood <= 0.0f || !GetNode().ActiveInHierarchy())
        return;
    if (trail_)
        trail_->emitting = false;
    if (auto* planet = touched.GetComponent<Planets>())
        planet->UnderAttack(Value_Damage);
    else if (Planets::Instance)
        Planets::Instance->UnderAttack(Value_Damage);
    KIA();
}

void Weapon_Kamikaze::StopFlight() {
    started_ = false;
    swerving_ = false;
    homing_ = false;
    if (body_)
        body_->velocity = engine::Vector3::Zero();
}

void Weapon_Kamikaze::KIA() {
    engine::Node& self = GetNode();
    // Saved before the rammer is moved home below, so the impact effect appears where the craft
    // died.
    const engine::Vector3 at = self.Position();
    WeaponPlatformBase::KIA();
    PoolTimeout::TakeFor(isRammer_ ? CombatKeys::kPlasmaImpactRed : CombatKeys::kPlasmaImpact, at,
                         kImpactSeconds);
    // Clearing the flight flags makes the next flight begin with a new swerve.
    StopFlight();
    if (isRammer_) {
        self.SetLocalPosition(homePosition_);
        self.SetLocalRotation(engine::Quaternion::Identity());
    }
}
