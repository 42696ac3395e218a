/*
 * Runs the fight of one platform as a small state machine stepped once per frame by BaseStep.
 * ChooseTarget draws an enemy from the shared registry, StartTurn and AdvanceTurn bring the
 * platform round to it, and AttackStep then handles cool-down and calls the virtual Attack. Losing
 * the target or being killed leads back to state 0. The commander supplies permission to fire and
 * counts its living platforms, and follow-up shots of a triple attack arrive through timer
 * callbacks.
 */
#include "combat/WeaponPlatformBase.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "combat/Ammo.h"
#include "combat/CombatSystem.h"
#include "combat/Planets.h"
#include "combat/PlatformRegistry.h"
#include "core/TimerManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kTurnSeconds = 1.0f;
constexpr double kTripleGap = 0.25;
constexpr int kTripleFollowUps = 2;
constexpr float kMaxStartCooling = 3.0f;

// Live platforms by serial, so that a follow-up shot queued by the timer finds its platform
// only while it exists. Serials are never reused. The map is never destroyed: platforms of the
// scene may still go after the other static objects at exit.
std::unordered_map<uint32_t, WeaponPlatformBase*>& LivePlatforms() {
    static auto* live = new std::unordered_map<uint32_t, WeaponPlatformBase*>();
    return *live;
}
uint32_t g_nextSerial = 0;

}  // namespace

// Copies settings and current health but no run-time state. The serial stays 0 until Awake, so a
// copy gets its own entry among the live platforms instead of sharing one.
WeaponPlatformBase::WeaponPlatformBase(const WeaponPlatformBase& other)
    : engine::Component(other),
      Value_DefaultBlood(other.Value_DefaultBlood),
      Value_Blood(other.Value_Blood),
      Value_Damage(other.Value_Damage),
      Value_CoolingTime(other.Value_CoolingTime),
      Value_ShotTime(other.Value_ShotTime),
      Threat(other.Threat),
      IsDefender(other.IsDefender),
      WeaponType(other.WeaponType),
      usesBaseEnable_(other.usesBaseEnable_) {}

WeaponPlatformBase::~WeaponPlatformBase() {
    // Covers a platform that goes without OnDestroy, which sets the serial to 0 after erasing the
    // entry itself.
    if (serial_ != 0)
        LivePlatforms().erase(serial_);
}

const std::vector<int>& WeaponPlatformBase::PreferenceOf(int threat, bool defender) {
    static const std::vector<int> kDefender[4] = {{1, 2, 3}, {2, 1, 3, 4}, {3, 2, 4, 1}, {4, 3, 2, 1}};
    static const std::vector<int> kAttacker[4] = {{1, 2, 3, 4}, {1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 2, 1}};
    static const std::vector<int> kNone;
    if (threat < 1 || threat > 4)
        return kNone;
    return (defender ? kDefender : kAttacker)[threat - 1];
}

void WeaponPlatformBase::Awake() {
    // Counting starts at 1, which leaves 0 free to mean that the platform is not entered in the
    // map.
    serial_ = ++g_nextSerial;
    LivePlatforms()[serial_] = this;
    if (!Commander)
        Commander = GetNode().GetComponentInParent<CombatSystem>();
    // A random first delay keeps platforms that appear together from firing in step.
    Time_Cooling = engine::Random::Range(0.0f, kMaxStartCooling);
    Time_StayShot = Value_ShotTime;
    Seq = PreferenceOf(Threat, IsDefender);
    if (Seq.empty())
        engine::Log::Error("weapon platform " + GetNode().Name() + ": threat level " +
                           std::to_string(Threat) + " is outside 1 to 4; it chooses no target");
    if (Commander)
        IsDefender = Commander->IsDefence;
    else
        engine::Log::Error("weapon platform " + GetNode().Name() + " has no combat system above it");
}

void WeaponPlatformBase::OnEnable() {
    if (!usesBaseEnable_)
        return;
    // OnDisable may have cut a turn short, so a kept target goes back to state 1 and the turn
    // starts afresh; left in state 2, the platform would wait for a turn that no longer runs.
    if (Target)
        WeaponState = 1;
    if (IsDefender)
        PlatformRegistry::Instance().Add(*this, true, Threat);
}

void WeaponPlatformBase::OnDisable() {
    // Follow-up shots still queued in the timer check this flag and fire nothing while the
    // platform is hidden.
    waitArmed_ = false;
    turning_ = false;
    if (PlatformRegistry::Exists())
        PlatformRegistry::Instance().Remove(*this, IsDefender, Threat);
}

void WeaponPlatformBase::OnDestroy() {
    // Clears both sides whatever the current side and threat are, since a raw pointer left in a
    // list would dangle.
    if (PlatformRegistry::Exists())
        PlatformRegistry::Instance().RemoveEverywhere(*this);
    if (AttackWait && TimerManager::Exists())
        TimerManager::Instance().LogoutTimeTask(AttackWait);
    LivePlatforms().erase(serial_);
    serial_ = 0;
}

void WeaponPlatformBase::Update() {
    BaseStep();
}

bool WeaponPlatformBase::BaseStep() {
    if (Value_Blood <= 0.0f)
        return false;
    const float dt = engine::Time().DeltaTime();
    // Advancing the turn first lets a platform that finishes aiming in this frame attack in the
    // same frame.
    AdvanceTurn(dt);
    OpenFire = Commander && Commander->OpenFire;
    if (WeaponType == TypeAttack::Kamikaze) {
        if (OpenFire)
            PlatformRegistry::Instance().Add(*this, false, Threat);
        Target = Planets::Instance ? Planets::Instance->GetNode().Ref() : engine::NodeRef();
        return true;
    }
    // A target can be chosen before firing is allowed; the platform then waits in state 1 without
    // turning.
    if (OpenFire && WeaponState == 1 && Target) {
        StartTurn();
        if (!IsDefender)
            PlatformRegistry::Instance().Add(*this, false, Threat);
        WeaponState = 2;
    }
    if (!Target)
        ChooseTarget();
    if (Target) {
        if (OpenFire && WeaponState == 3)
            AttackStep(dt);
        CheckTargetLost();
    }
    return true;
}

void WeaponPlatformBase::ChooseTarget() {
    PlatformRegistry& registry = PlatformRegistry::Instance();
    const PlatformRegistry::Lists& other = IsDefender ? registry.AttackPlatform : registry.DefencePlatform;
    // Takes the first non-empty list in order of preference. A defender order of 3, 2, 4, 1 with
    // nobody at level 3 and five attackers at level 2 draws an index from 0 to 4 in the second
    // list.
    for (int threat : Seq) {
        const auto& list = other[static_cast<std::size_t>(threat - 1)];
        if (list.empty())
            continue;
        const int at = engine::Random::Range(0, static_cast<int>(list.size()));
        Target = list[static_cast<std::size_t>(at)]->GetNode().Ref();
        WeaponState = 1;
        return;
    }
    // Attackers fall back on the planet when the lists offer nobody; defenders stay without a
    // target and look again next frame.
    if (!IsDefender && Planets::Instance) {
        Target = Planets::Instance->GetNode().Ref();
        WeaponState = 1;
    }
}

void WeaponPlatformBase::AttackStep(float dt) {
    engine::Node& self = GetNode();
    // Follows a moving target even while cooling down, because the turn before aimed at a fixed
    // direction.
    self.LookAt(Target->Position());
    if (Time_Cooling > 0.0f) {
        // The frame that uses up the cool-down does not fire; the attack comes on the next one.
        Time_Cooling -= dt;
        return;
    }
    switch (WeaponType) {
        case TypeAttack::DOT:
            // Attacks on each frame of the shot time, then one further frame resets both timers.
            // With 1 s of shot time and frames of 0.25 s, four frames attack and the fifth starts
            // the cool-down.
            if (Time_StayShot > 0.0f) {
                Time_StayShot -= dt;
                Attack();
            } else {
                Time_StayShot = Value_ShotTime;
                Time_Cooling = Value_CoolingTime;
            }
            break;
        case TypeAttack::Triple:
            // One shot leaves now and two follow from the timer 0.25 s apart, so the cool-down
            // runs alongside them.
            Attack();
            StartTriple();
            Time_Cooling = Value_CoolingTime;
            break;
        case TypeAttack::Burst:
        case TypeAttack::MissleLauncher:
            Attack();
            // Giving up the target forces a new choice and a new turn. The cool-down only falls
            // once aimed, so with 2 s of cooling the shots are about 3 s apart.
            WeaponState = 0;
            Target = engine::NodeRef();
            Time_Cooling = Value_CoolingTime;
            break;
        case TypeAttack::Kamikaze:
            break;
    }
}

void WeaponPlatformBase::CheckTargetLost() {
    engine::Node* target = Target.Get();
    if (!target || target->ActiveInHierarchy())
        return;
    WeaponState = 0;
    // Taken off its list here so that the next choice cannot draw the hidden platform again.
    if (auto* platform = target->GetComponent<WeaponPlatformBase>())
        PlatformRegistry::Instance().Remove(*platform, platform->IsDefender, platform->Threat);
    Target = engine::NodeRef();
    turning_ = false;
    if (WeaponType == TypeAttack::DOT) {
        engine::Node& self = GetNode();
        // The beams are children of the platform and would otherwise stay lit with no target.
        for (int i = 0; i < self.ChildCount(); ++i) self.Child(i)->SetActive(false);
    }
}

void WeaponPlatformBase::StartTurn() {
    engine::Node& self = GetNode();
    turnFrom_ = self.Rotation();
    turnTo_ = engine::Quaternion::LookRotation(Target->Position() - self.Position());
    turnElapsed_ = 0.0f;
    turning_ = true;
}

void WeaponPlatformBase::AdvanceTurn(float dt) {
    if (!turning_)
        return;
    turnElapsed_ += dt;
    const float t = std::min(1.0f, turnElapsed_ / kTurnSeconds);
    GetNode().SetRotation(engine::Slerp(turnFrom_, turnTo_, t));
    if (t >= 1.0f) {
        turning_ = false;
        WeaponState = 3;
    }
}

TimeTaskPtr WeaponPlatformBase::MakeAttackWait() {
    auto task = std::make_shared<TimeTask>(kTripleGap, nullptr, kTripleFollowUps);
    // The callbacks compare this address with the current task and do not dereference it, so a
    // replaced task is ignored. Capturing the shared pointer instead would make the task own
    // itself and never be freed.
    const TimeTask* raw = task.get();
    const uint32_t serial = serial_;
    task->OnFuncCall = [serial, raw] {
        WeaponPlatformBase* p = FindBySerial(serial);
        if (p && p->waitArmed_ && p->AttackWait.get() == raw)
            p->Attack();
    };
    task->OnOverCall = [serial, raw] {
        WeaponPlatformBase* p = FindBySerial(serial);
        if (p && p->AttackWait.get() == raw)
            p->waitBusy_ = false;
    };
    return task;
}

void WeaponPlatformBase::StartTriple() {
    TimerManager& timers = TimerManager::Instance();
    if (AttackWait && waitBusy_) {
        // The follow-ups of the previous attack are still due: they stop, a new task takes over.
        timers.LogoutTimeTask(AttackWait);
        AttackWait.reset();
    }
    if (!AttackWait)
        AttackWait = MakeAttackWait();
    // An idle task is used again, so its count of follow-ups has to be refilled before it is
    // registered.
    AttackWait->Count = kTripleFollowUps;
    waitBusy_ = true;
    waitArmed_ = true;
    timers.RegistTimeTask(AttackWait);
}

WeaponPlatformBase* WeaponPlatformBase::FindBySerial(uint32_t serial) {
    auto& live = LivePlatforms();
    auto it = live.find(serial);
    return it == live.end() ? nullptr : it->second;
}

void WeaponPlatformBase::UnderAttack(float Damage) {
    // KIA refills the health before hiding the node, so the activity check is what stops a further
    // hit from killing the platform twice and lowering TeamSize twice.
    if (Value_Blood <= 0.0f || !GetNode().ActiveInHierarchy())
        return;
    Value_Blood -= Damage;
    if (Value_Blood <= 0.0f)
        KIA();
}

void WeaponPlatformBase::KIA() {
    if (Commander)
        Commander->TeamSize -= 1;
    PlatformRegistry::Instance().Remove(*this, IsDefender, Threat);
    OpenFire = false;
    WeaponState = 0;
    Target = engine::NodeRef();
    // Health and timers are restored at death, so the platform is ready when it is shown again.
    Value_Blood = Value_DefaultBlood;
    Time_Cooling = engine::Random::Range(0.0f, kMaxStartCooling);
    Time_StayShot = Value_ShotTime;
    turning_ = false;
    GetNode().SetActive(false);
}

void WeaponPlatformBase::Disarm() {
    // WeaponState can stay as it is: without a target nothing turns or fires, and the next choice
    // sets it to 1.
    Target = engine::NodeRef();
    OpenFire = false;
    turning_ = false;
}

Ammo* WeaponPlatformBase::Shoot(std::string_view key, std::string_view impact) {
    engine::Node& self = GetNode();
    Ammo* ammo = Ammo::Take(key, self.Position() + self.Forward(), self.Rotation());
    if (!ammo)
        return nullptr;
    // These are written for each shot, an empty impact included, because a pooled projectile may
    // still carry values from its last use.
    ammo->Damage = Value_Damage;
    ammo->Target = Target;
    ammo->ImpactResPath.assign(impact);
    return ammo;
}
