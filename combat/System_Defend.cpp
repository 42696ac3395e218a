/*
 * Arms a defence building according to its kind when it is shown and records its loss when it is
 * recycled. OnEnable either sets OpenFire directly or starts a tween of three seconds whose
 * completion sets it. RecycleKind kills that tween first, so a building lost while appearing
 * cannot arm afterwards.
 */
#include "combat/System_Defend.h"

#include "combat/DefenceBuildings.h"
#include "engine/scene/Material.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderers.h"
#include "engine/tween/TweenHelpers.h"
#include "game/DataManager.h"

namespace {

constexpr float kAppearSeconds = 3.0f;

}  // namespace

// The result is an index into AllPlanItemInfo; -1 stands for no plan and leaves the barrier
// unarmed.
int System_Defend::ArmingPlan(int star) {
    switch (star) {
        case 4:
            return 25;
        case 5:
            return 33;
        case 6:
            return 41;
        default:
            return -1;
    }
}

void System_Defend::Awake() {
    CombatSystem::Awake();
    mesh = GetNode().GetComponent<engine::Renderer>();
}

void System_Defend::OnEnable() {
    CombatSystem::OnEnable();
    engine::Node& self = GetNode();
    if (!self.ActiveSelf())
        return;
    MovingTween.Kill();
    auto arm = [this] { OpenFire = true; };
    switch (CurType) {
        case FcilityType::超大型防守壁垒_D0: {
            const DataManager& dm = DataManager::Instance();
            const int plan = ArmingPlan(dm.CurStarIndex);
            // The size check guards the lookup: plan 41 needs at least 42 entries.
            if (plan >= 0 && static_cast<std::size_t>(plan) < dm.AllPlanItemInfo.size() &&
                dm.AllPlanItemInfo[static_cast<std::size_t>(plan)]->IsOwn)
                OpenFire = true;
            break;
        }
        case FcilityType::小型防御炮_D4:
            OpenFire = true;
            break;
        case FcilityType::大型防守壁垒_D1:
            // The tween grows from the current scale, so a building already at full size just
            // waits out the time before it arms.
            MovingTween = engine::TweenScale(self, 1.0f, kAppearSeconds).OnComplete(arm);
            break;
        case FcilityType::中型防守壁垒_D2:
        case FcilityType::小型防御炮台_D3:
            if (std::shared_ptr<engine::Material> material = mesh ? mesh->GetMaterial() : nullptr) {
                material->SetFloat("_Stealth", 1.0f);
                MovingTween = engine::TweenMaterialFloat(material, "_Stealth", 0.0f, kAppearSeconds);
            } else {
                // Without a material there is nothing to fade, but the wait keeps the arming delay
                // the same.
                MovingTween = engine::TweenWait(kAppearSeconds);
            }
            MovingTween.SetTarget(self.Ref()).OnComplete(arm);
            break;
        default:
            break;
    }
}

void System_Defend::RecycleKind(bool IsRst) {
    MovingTween.Kill();
    engine::Node& self = GetNode();
    if (const DefenceKind* kind = DefenceKindOfName(self.Name())) {
        LoseDefenceBuilding(*kind, IsRst);
        // Zero scale lets a growth tween at the next showing start from nothing.
        if (kind->building == 17)
            self.SetLocalScale(engine::Vector3::Zero());
    }
    if (!IsRst) {
        if (ListPanel* panel = DataManager::Instance().CurPanel())
            panel->RefreshBuildList();
    }
    RecycleData();
}
