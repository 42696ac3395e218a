#pragma once
#include "combat/CombatSystem.h"
#include "engine/scene/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Renderer;
}

// A ship: it approaches from OrgPos to ArrivePos when shown and opens fire on arrival
// (fighters within 30 units of it), glows while it lives, and goes back to OrgPos when it is
// recycled. A super-large ship named "A0_B" launches a fighter swarm every 5 s while firing.
class System_Attack : public engine::ComponentOf<System_Attack, CombatSystem> {
public:
    System_Attack() = default;
    System_Attack(const System_Attack& other);

    float ETA_Time = 10.0f;
    engine::Vector3 OrgPos;
    engine::Vector3 ArrivePos;
    engine::Renderer* Mesh = nullptr;
    bool Shine = false;
    float Range = 0.0f;
    engine::Tween MovingTween;
    float Timer = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void RecycleKind(bool IsRst) override;

private:
    bool IsFighter() const;
    bool isSwarm_ = false;
    bool launchesFighters_ = false;
};
