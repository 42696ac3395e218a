#pragma once
#include "combat/CombatSystem.h"
#include "engine/tween/Tween.h"

namespace engine {
class Renderer;
}

// A defence building. When shown it arms by kind: the super-large barrier once its plan is
// owned, the guns at once, the large barrier after growing to full size, the medium barrier and
// the turret after fading in. A destroyed building lowers the building count of its kind.
class System_Defend : public engine::ComponentOf<System_Defend, CombatSystem> {
public:
    System_Defend() = default;
    System_Defend(const System_Defend& other) : engine::ComponentOf<System_Defend, CombatSystem>(other) {}

    engine::Tween MovingTween;
    engine::Renderer* mesh = nullptr;

    // The plan that arms the super-large barrier at stars 4, 5 and 6.
    static int ArmingPlan(int star);

protected:
    void Awake() override;
    void OnEnable() override;
    void RecycleKind(bool IsRst) override;
};
