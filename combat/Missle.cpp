/*
 * Flies a pooled missile through phases that hand over by tweens and flags. OnEnable picks a
 * target and starts the launch tween; its end sets IsOrbital and starts the turn, whose end sets
 * IsFind. Update answers IsOrbital with a speed-up and IsFind with homing, and moves the body
 * along its forward axis. A hit on the target, or the loss of it, stops the tweens and sends the
 * object back to the pool.
 */
#include "combat/Missle.h"

#include <algorithm>
#include <functional>

#include "combat/PoolTimeout.h"
#include "engine/base/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderers.h"
#include "engine/tween/TweenHelpers.h"

namespace {

constexpr float kLaunchSeconds = 3.0f;
constexpr float kLaunchSpeed = 0.3f;
constexpr float kTurnSeconds = 5.0f;
constexpr float kSpeedUpSeconds = 3.0f;
constexpr float kFlightSeconds = 4.5f;
constexpr float kHomingSeconds = 2.0f;
constexpr float kExplosionSeconds = 10.0f;
constexpr float kUnitedReturnSeconds = 20.0f;
constexpr int kTargetCandidates = 3;

// A static inside a function is built on first use, so a finder can be registered without
// depending on the order in which globals are initialised.
std::function<engine::Node*()>& TargetRootFinder() {
    static std::function<engine::Node*()> finder;
    return finder;
}

engine::Node* FirstShownTarget() {
    engine::Node* root = TargetRootFinder() ? TargetRootFinder()() : nullptr;
    if (!root)
        return nullptr;
    // Looks at no more than the first 3 children, or fewer if the root has fewer. This tests a
    // child's own flag; Update tests the whole hierarchy and gives up a target under a hidden
    // parent.
    for (int i = 0; i < std::min(kTargetCandidates, root->ChildCount()); ++i) {
        if (root->Child(i)->ActiveSelf())
            return root->Child(i);
    }
    return nullptr;
}

}  // namespace

void Missle::SetTargetRoot(std::function<engine::Node*()> finder) {
    TargetRootFinder() = std::move(finder);
}

// Copies the setup alone. The target, flags, tweens and component pointers start at their
// defaults, and Awake looks up the components of the copy's own nodes.
Missle::Missle(const Missle& other)
    : engine::ComponentOf<Missle>(other),
      Bomb(other.Bomb),
      PrePos(other.PrePos),
      PreEru(other.PreEru),
      CurType(other.CurType) {}

void Missle::Awake() {
    engine::Node& self = GetNode();
    engine::Node& bomb = Bomb ? *Bomb.Get() : self;
    Body = self.GetComponent<engine::Rigidbody>();
    Trail = self.ChildCount() > 0 ? self.Child(0)->GetComponent<engine::TrailRenderer>() : nullptr;
    renderer_ = bomb.GetComponent<engine::Renderer>();
    collider_ = bomb.GetComponent<engine::Collider>();
}

// The tweens' callbacks work on this missile, so one left over from an earlier flight could set
// IsOrbital or IsFind in the middle of the next.
void Missle::KillTweens() {
    launch_.Kill();
    turn_.Kill();
    speedUp_.Kill();
}

void Missle::Restart() {
    engine::Node& self = GetNode();
    self.SetLocalPosition(PrePos);
    self.SetLocalEulerAngles(PreEru);
}

void Missle::ShowParts(bool shown) {
    if (renderer_)
        renderer_->SetEnabled(shown);
    if (collider_)
        collider_->SetEnabled(shown);
    if (Trail)
        Trail->SetEnabled(shown);
}

void Missle::ReturnToPool(float delay) {
    engine::Node& self = GetNode();
    // A united missile is one part of a larger object, so its parent is returned; without a parent
    // it returns itself.
    engine::Node* obj = CurType == MissileType::UniteNuclear && self.Parent() ? self.Parent() : &self;
    PoolTimeout::ReturnAfter(*obj, delay);
}

void Missle::OnEnable() {
    KillTweens();
    engine::Node* target = FirstShownTarget();
    Target = target ? target->Ref() : engine::NodeRef();
    if (!target) {
        ReturnToPool(0.0f);
        return;
    }
    Restart();
    IsOrbital = false;
    IsFind = false;
    Speed = 0.0f;
    // A hit leaves the body kinematic, which has to be undone before velocity can move it again.
    if (Body)
        Body->isKinematic = false;
    ShowParts(true);
    engine::Node& self = GetNode();
    engine::Rigidbody* body = Body;
    // Read after Restart, so the launch direction comes from PreEru and not from where the last
    // flight ended.
    const engine::Vector3 launchVelocity = self.Forward() * kLaunchSpeed;
    launch_ = engine::TweenVector([body] { return body ? body->velocity : engine::Vector3{}; },
                                  [body](engine::Vector3 v) {
                                      if (body)
                                          body->velocity = v;
                                  },
                                  launchVelocity, kLaunchSeconds)
                  .SetTarget(self.Ref())
                  .OnComplete([this] {
                      IsOrbital = true;
                      // The turn aims at where the target stands now. Without a target no turn
                      // starts and IsFind stays false; Update then ends the flight.
                      if (engine::Node* t = Target.Get())
                          turn_ =
                              engine::TweenLookAt(GetNode(), t->Position(), kTurnSeconds).OnComplete([this] {
                                  IsFind = true;
                              });
                  });
}

void Missle::Update() {
    engine::Node& self = GetNode();
    engine::Node* target = Target.Get();
    if (IsOrbital && target) {
        // The speed that would cover the present distance in 4.5 s: 90 units give 20 units per
        // second. It is worked out once and not adjusted later.
        const float wanted = engine::Distance(self.Position(), target->Position()) / kFlightSeconds;
        speedUp_ = engine::TweenFloat([this] { return Speed; }, [this](float v) { Speed = v; }, wanted,
                                      kSpeedUpSeconds)
                       .SetTarget(self.Ref());
        // Cleared at once, or every frame would start another speed-up tween.
        IsOrbital = false;
    }
    if (!target || !target->ActiveInHierarchy()) {
        KillTweens();
        ReturnToPool(0.0f);
        return;
    }
    if (Body)
        Body->velocity = self.Forward() * Speed;
    if (IsFind) {
        // Homing: a new turn toward the target each frame, over 2 s or over the time left to
        // reach it when that is shorter. A turn of fixed length would leave the missile circling
        // a target closer than its turning circle; the shorter turn tightens the circle as the
        // distance shrinks, so the missile always arrives.
        const engine::Vector3 toTarget = target->Position() - self.Position();
        const float distance = engine::Distance(self.Position(), target->Position());
        // At distance 10 and speed 20 the time left is 0.5 s, which replaces the 2 s; a frame of
        // 0.02 s then turns 0.04 of the way. A speed of 0 keeps the 2 s and avoids a division by
        // zero.
        const float turnSeconds = Speed > 0.0f ? std::min(kHomingSeconds, distance / Speed) : kHomingSeconds;
        const float t = turnSeconds > 0.0f ? std::min(1.0f, engine::Time().DeltaTime() / turnSeconds) : 1.0f;
        self.SetRotation(engine::Slerp(self.Rotation(), engine::Quaternion::LookRotation(toTarget), t));
    }
}

void Missle::OnTriggerEnter(engine::Collider& other) {
    engine::Node* target = Target.Get();
    // Contact with anything but the target node itself is ignored, including colliders on the
    // target's children.
    if (!target || &other.GetNode() != target)
        return;
    engine::Node& self = GetNode();
    if (engine::Node* blast = PoolTimeout::TakeShown(CombatKeys::kNuclearExplosion, self.Position(), true)) {
        blast->SetRotation(target->Rotation());
        blast->SetParent(target);
        // Local scale counts relative to the parent, so it is set once the blast hangs on the
        // target.
        blast->SetLocalScale(engine::Vector3::One());
        PoolTimeout::ReturnAfter(*blast, kExplosionSeconds);
    }
    KillTweens();
    if (Body) {
        Body->isKinematic = true;
        Body->velocity = engine::Vector3::Zero();
    }
    // Switching off the collider along with the visuals keeps the spent missile from triggering
    // again; the next launch switches them back on.
    ShowParts(false);
    Restart();
    Speed = 0.0f;
    Target = engine::NodeRef();
    ReturnToPool(CurType == MissileType::UniteNuclear ? kUnitedReturnSeconds : 0.0f);
}
