/*
 * Moves a ship along its route, decides when it may fire, and adds glow and fighter launches to
 * the base combat system. OnEnable starts the approach tween; its end sets OpenFire, except for
 * fighters, which get the flag from a distance check in Update, and swarms, which get it at once
 * without moving. Weapon platforms below the ship copy that flag each frame. RecycleKind ends the
 * approach and puts the ship back at its start.
 */
#include "combat/System_Attack.h"

#include <cmath>

#include "combat/CombatTypes.h"
#include "combat/PoolTimeout.h"
#include "core/ResManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Material.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderers.h"
#include "engine/tween/TweenHelpers.h"

namespace {

constexpr float kFighterFireRange = 30.0f;
constexpr float kLaunchInterval = 5.0f;
constexpr engine::Vector3 kLaunchPoint{0.0f, -7.56f, -25.0f};

}  // namespace

// Copies just the route and travel time on top of the base part. The mesh pointer and name flags
// are found again by Awake, and the tween and launch timer start fresh.
System_Attack::System_Attack(const System_Attack& other)
    : engine::ComponentOf<System_Attack, CombatSystem>(other),
      ETA_Time(other.ETA_Time),
      OrgPos(other.OrgPos),
      ArrivePos(other.ArrivePos) {}

bool System_Attack::IsFighter() const {
    return CurType == FcilityType::小型空战机编队_A3 || CurType == FcilityType::小型空战机增援编队_A3_Ex;
}

void System_Attack::Awake() {
    CombatSystem::Awake();
    Mesh = GetNode().GetComponent<engine::Renderer>();
    Shine = Mesh != nullptr;
    isSwarm_ = GetNode().Name().find("A3-BEx") != std::string::npos;
    launchesFighters_ =
        CurType == FcilityType::超大型空舰_A0 && GetNode().Name().find("A0_B") != std::string::npos;
}

void System_Attack::OnEnable() {
    CombatSystem::OnEnable();
    engine::Node& self = GetNode();
    if (!self.ActiveSelf())
        return;
    if (isSwarm_) {
        OpenFire = true;
        return;
    }
    const float whole = engine::Distance(OrgPos, ArrivePos);
    const float left = engine::Distance(self.LocalPosition(), ArrivePos);
    // Scales the time to the distance left, which keeps the speed constant: with ETA_Time 10 and
    // 60 of 120 units to go, the tween takes 5 s. A route of zero length gives 0 instead of a
    // division by zero.
    const float duration = whole > 0.0f ? ETA_Time * left / whole : 0.0f;
    MovingTween.Kill();
    MovingTween = engine::TweenLocalPosition(self, ArrivePos, duration).OnComplete([this] {
        if (!IsFighter())
            OpenFire = true;
    });
}

void System_Attack::Update() {
    if (Shine) {
        const float t = static_cast<float>(engine::Time().RunTime());
        const float u = engine::Random::Range(-0.3f, 0.3f);
        // The random factor changes each frame, so the glow flickers between 1.7 and 2.3 instead
        // of following a smooth wave.
        Range = 2.0f + 0.3f * std::sin(t * (1.0f + u));
        if (std::shared_ptr<engine::Material> material = Mesh->GetMaterial())
            material->SetColor("_EmissionColor", {Range, Range, Range, Range});
    }
    CombatSystem::Update();
    engine::Node& self = GetNode();
    if (!self.ActiveSelf())
        return;
    if (IsFighter() && !isSwarm_ && !OpenFire &&
        engine::Distance(self.LocalPosition(), ArrivePos) <= kFighterFireRange)
        OpenFire = true;
    if (launchesFighters_ && OpenFire) {
        Timer += engine::Time().DeltaTime();
        if (Timer >= kLaunchInterval) {
            // Starting again from zero drops any overshoot, so launches are at least 5 s apart.
            Timer = 0.0f;
            PoolTimeout::TakeShown(CombatKeys::kFighterSwarm, kLaunchPoint, true);
        }
    }
}

void System_Attack::RecycleKind(bool) {
    MovingTween.Kill();
    // Restored before either exit, so a reused ship travels its whole route again.
    GetNode().SetLocalPosition(OrgPos);
    if (IsReinforcement()) {
        ResManager::Instance().RecycleOBJToPool(GetNode(), 0.0f);
        return;
    }
    RecycleData();
}
