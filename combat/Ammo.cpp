/*
 * Flies the bullets, missiles and beams of the combat scenes with one component that branches on
 * ammoType. Take fetches a pooled projectile and shows it, OnEnable starts its clock, and Update
 * moves it or casts the beam each frame. CurLifeTime is the shared switch: once it is at or below
 * zero, Update and OnTriggerEnter do nothing until the node is shown again. Expire ends a flight
 * at a hit, when a bullet or beam runs out of time, or when a homing missile loses its target.
 */
#include "combat/Ammo.h"

#include <algorithm>
#include <array>
#include <string>

#include "combat/Planets.h"
#include "combat/PoolTimeout.h"
#include "combat/WeaponPlatformBase.h"
#include "core/ResManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Material.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kImpactSeconds = 2.0f;
constexpr float kHomingTurnSeconds = 0.5f;
constexpr float kMissileDelay = 0.2f;
constexpr float kHomingTrailTime = 0.5f;
constexpr float kFlareSetBack = 0.5f;
constexpr std::string_view kMainTex = "_MainTex";

}  // namespace

// Copies the settings only. Trail, Line and FX_Impact refer to parts of the other projectile's
// node, so they stay empty here and Awake finds the copy's own; target, clock and homing state
// start at their defaults.
Ammo::Ammo(const Ammo& other)
    : engine::ComponentOf<Ammo>(other),
      Velocity(other.Velocity),
      Damage(other.Damage),
      LifeTime(other.LifeTime),
      ammoType(other.ammoType),
      ImpactResPath(other.ImpactResPath),
      MaxLength(other.MaxLength),
      MaxWidth(other.MaxWidth),
      UVspeed(other.UVspeed) {}

bool DamageTarget(engine::Node& node, float damage) {
    if (auto* platform = node.GetComponent<WeaponPlatformBase>()) {
        platform->UnderAttack(damage);
        return true;
    }
    if (auto* planet = node.GetComponent<Planets>()) {
        planet->UnderAttack(damage);
        return true;
    }
    return false;
}

// Sets neither Target nor Damage, so the shooter has to set both for each shot. Without a target a
// bullet hits nothing, and a missile expires once its delay is over.
Ammo* Ammo::Take(std::string_view key, const engine::Vector3& pos, const engine::Quaternion& rot) {
    engine::Node* obj = ResManager::Instance().GetOBJFromPool(key, pos, true);
    if (!obj)
        return nullptr;
    obj->SetRotation(rot);
    auto* ammo = obj->GetComponent<Ammo>();
    if (!ammo) {
        const AmmoSettings* settings = FindAmmoSettings(key);
        if (!settings) {
            engine::Log::Error("Ammo: the template " + std::string(key) +
                               " is no projectile; it is returned");
            // The node has already left the pool, so it must be handed back before giving up.
            ResManager::Instance().RecycleOBJToPool(*obj, 0.0f);
            return nullptr;
        }
        // Set up while hidden, so that its first show starts it with these settings.
        obj->SetActive(false);
        ammo = &obj->AddComponent<Ammo>();
        // The type has to be set before Awake runs, because Awake chooses the beam or missile
        // setup by it.
        ammo->ammoType = settings->type;
        ammo->Velocity = settings->velocity;
        ammo->LifeTime = settings->lifeTime;
    }
    obj->SetActive(true);
    return ammo;
}

void Ammo::Awake() {
    engine::Node& self = GetNode();
    if (ammoType == AmmoType::Beam) {
        // Gives each beam its own starting offset, so several beams do not scroll in step.
        UVRandom = engine::Random::Range(0.0f, 5.0f);
        Line = self.GetComponent<engine::LineRenderer>();
        FX_Impact = self.ChildCount() > 0 ? self.Child(0)->Ref() : engine::NodeRef();
    } else if (ammoType == AmmoType::Missle) {
        Trail = self.GetComponentInChildren<engine::TrailRenderer>(true);
        if (Trail) {
            // A trail time of zero keeps the trail invisible during the launch delay; HomingStep
            // gives it length when homing starts.
            Trail->time = 0.0f;
            Trail->Clear();
        }
        DelayTime = kMissileDelay;
        IsActive = false;
    }
}

void Ammo::OnEnable() {
    CurLifeTime = LifeTime;
    // Collapses the beam to a point, so the length of its last use does not show before the first
    // BeamStep.
    if (ammoType == AmmoType::Beam && Line && Line->PositionCount() > 1)
        Line->SetPosition(1, Line->GetPosition(0));
}

void Ammo::Update() {
    if (CurLifeTime <= 0.0f)
        return;
    const float dt = engine::Time().DeltaTime();
    CurLifeTime -= dt;
    if (ammoType == AmmoType::Beam) {
        // With the default UVspeed of -6 the offset runs six texture widths in a second and then
        // starts over. A whole-numbered speed keeps that restart almost unseen on a repeating
        // texture.
        UVmove += dt;
        if (UVmove > 1.0f)
            UVmove = 0.0f;
        if (std::shared_ptr<engine::Material> material = Line ? Line->GetMaterial() : nullptr)
            material->SetTextureOffset(kMainTex, {UVmove * UVspeed + UVRandom, 0.0f});
        BeamStep(dt);
    } else {
        if (ammoType == AmmoType::Missle) {
            HomingStep(dt);
            if (CurLifeTime <= 0.0f)
                return;  // expired: the target is gone
        }
        GetNode().Translate({0.0f, 0.0f, Velocity});
    }
    if (CurLifeTime <= 0.0f)
        Expire();
}

// Only steers; Update does the moving, so the missile flies straight on while the delay runs down.
void Ammo::HomingStep(float dt) {
    if (!IsActive) {
        DelayTime -= dt;
        if (DelayTime <= 0.0f) {
            IsActive = true;
            if (Trail)
                Trail->time = kHomingTrailTime;
        }
        return;
    }
    engine::Node* target = Target.Get();
    // A hidden target counts as gone, as a destroyed one does.
    if (!target || !target->ActiveInHierarchy()) {
        Expire();
        return;
    }
    engine::Node& self = GetNode();
    const engine::Quaternion look = engine::Quaternion::LookRotation(target->Position() - self.Position());
    // Turns by a share of the angle still left: a frame of 0.02 s closes 0.02 / 0.5 = 4 percent of
    // it. The cap at 1 stops a frame longer than half a second from turning past the target.
    self.SetRotation(engine::Slerp(self.Rotation(), look, std::min(1.0f, dt / kHomingTurnSeconds)));
}

void Ammo::BeamStep(float dt) {
    engine::Node& self = GetNode();
    engine::Scene* scene = self.GetScene();
    if (!scene)
        return;
    const engine::Vector3 origin = self.Position();
    const engine::Vector3 dir = self.Forward();
    float length = MaxLength;
    engine::Node* hitNode = nullptr;
    if (scene->Physics().Raycast(origin, dir, MaxLength, kTargetLayerMask, Hit)) {
        length = Hit.distance;
        hitNode = &Hit.collider->GetNode();
    }
    if (Line) {
        Line->SetPosition(1, {0.0f, 0.0f, length});
        // Scales the texture with the length so that its pattern keeps its size when the beam is
        // cut short: at MaxWidth 1, 60 units give 6 repeats and 20 units give 2.
        if (std::shared_ptr<engine::Material> material = Line->GetMaterial())
            material->SetTextureScale(kMainTex, {length * MaxWidth / 10.0f, 1.0f});
    }
    // On a hit the flare sits half a unit in front of the surface, so it is not buried in it.
    if (engine::Node* flare = FX_Impact.Get())
        flare->SetPosition(hitNode ? Hit.point - dir * kFlareSetBack : origin + dir * MaxLength);
    // For a beam Damage is per second, hence the dt; a bullet or missile deals all of it in one
    // hit.
    if (hitNode)
        DamageTarget(*hitNode, Damage * dt);
}

void Ammo::Expire() {
    engine::Node& self = GetNode();
    CurLifeTime = 0.0f;
    if (ammoType == AmmoType::Missle) {
        // Puts back the launch state from Awake, so the next flight from the pool again begins
        // with its delay and no trail.
        if (Trail)
            Trail->time = 0.0f;
        DelayTime = kMissileDelay;
        IsActive = false;
    }
    // Read before recycling, since the impact has to appear where the flight ended.
    const engine::Vector3 at = self.Position();
    self.SetActive(false);
    if (ammoType == AmmoType::Beam)
        return;
    if (!ImpactResPath.empty())
        PoolTimeout::TakeFor(ImpactResPath, at, kImpactSeconds);
    ResManager::Instance().RecycleOBJToPool(self, 0.0f);
}

// The target may be a child of the node that carries the collider, so its parent counts as well; a
// child of the target does not.
bool Ammo::HitsTarget(const engine::Node& touched) const {
    const engine::Node* target = Target.Get();
    return target && (&touched == target || &touched == target->Parent());
}

void Ammo::OnTriggerEnter(engine::Collider& other) {
    // The life time check keeps a second contact after Expire from dealing damage twice.
    if (ammoType == AmmoType::Beam || CurLifeTime <= 0.0f || !Target)
        return;
    engine::Node& touched = other.GetNode();
    if (!HitsTarget(touched))
        return;
    // The result is not needed: the shot ends on its target even if that node can take no damage.
    DamageTarget(touched, Damage);
    Expire();
}

// Projectile templates of the combat effects bundle. Velocity is in units per frame; at 45
// frames per second a bolt covers 54 units a second, so every shot of the siege (at most about
// 70 units) lands well within its life time.
const AmmoSettings* FindAmmoSettings(std::string_view key) {
    // Columns are key, type, units per frame and seconds of life. At 45 frames a second plasma
    // reaches 1.0 * 45 * 3 = 135 units and a missile 0.4 * 45 * 6 = 108. A pooled template without
    // its own Ammo needs a row here, or Take refuses it.
    static constexpr std::array<AmmoSettings, 5> kSettings = {{
        {CombatKeys::kPulseGreen, AmmoType::Bullet, 1.2f, 2.5f},
        {CombatKeys::kPulseBlue, AmmoType::Bullet, 1.2f, 2.5f},
        {CombatKeys::kPlasma, AmmoType::Bullet, 1.0f, 3.0f},
        {CombatKeys::kPlasmaRed, AmmoType::Bullet, 1.0f, 3.0f},
        {CombatKeys::kMissle, AmmoType::Missle, 0.4f, 6.0f},
    }};
    for (const AmmoSettings& settings : kSettings) {
        if (settings.key == key)
            return &settings;
    }
    return nullptr;
}
