/*
 * Keeps a group of weapon platforms in step with its saved record and takes it out of the scene
 * once no platform is left. Awake gathers the platforms; OnEnable then finds the record, and
 * InitData either fills it from the scene or restores the group from it. From then on Update
 * writes the live state back until TeamSize drops to 0 and Recycle hides the group. The record's
 * weapon lists are matched to Attacker by position, so the order of the child platforms has to
 * stay the same between saving and restoring.
 */
#include "combat/CombatSystem.h"

#include <string>

#include "combat/CombatCtrl.h"
#include "combat/PoolTimeout.h"
#include "combat/WeaponPlatformBase.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "game/DataManager.h"

namespace {

constexpr float kExplosionSeconds = 5.0f;

Vector3f ToSaved(const engine::Vector3& v) {
    return {v.x, v.y, v.z};
}
engine::Vector3 FromSaved(const Vector3f& v) {
    return {v.x, v.y, v.z};
}

}  // namespace

CombatSystem::CombatSystem(const CombatSystem& other)
    : engine::Component(other), CurType(other.CurType), IsDefence(other.IsDefence) {}

void CombatSystem::CollectPlatforms() {
    Attacker.clear();
    engine::Node& self = GetNode();
    for (int i = 0; i < self.ChildCount(); ++i) {
        if (auto* p = self.Child(i)->GetComponent<WeaponPlatformBase>()) {
            p->Commander = this;
            Attacker.push_back(p);
        }
    }
}

void CombatSystem::Awake() {
    CollectPlatforms();
    Data = DataManager::Instance().CurData;
    // The place among the siblings picks the record in the saved list of the kind, so reordering
    // siblings would hand a group another one's state.
    Index = GetNode().SiblingIndex();
    TeamSize = static_cast<int>(Attacker.size());
}

CombatList* CombatSystem::SavedList() const {
    if (!Data)
        return nullptr;
    switch (CurType) {
        case FcilityType::超大型空舰_A0:
            return &Data->A0;
        case FcilityType::大型空舰_A1:
            return &Data->A1;
        case FcilityType::中型空舰_A2:
            return &Data->A2;
        case FcilityType::小型空战机编队_A3:
            return &Data->A3;
        case FcilityType::小型空战机增援编队_A3_Ex:
            return nullptr;
        case FcilityType::超大型防守壁垒_D0:
            return &Data->D0;
        case FcilityType::大型防守壁垒_D1:
            return &Data->D1;
        case FcilityType::中型防守壁垒_D2:
            return &Data->D2;
        case FcilityType::小型防御炮台_D3:
            return &Data->D3;
        case FcilityType::小型防御炮_D4:
            return &Data->D4;
    }
    return nullptr;
}

void CombatSystem::OnEnable() {
    if (IsReinforcement()) {
        TeamSize = static_cast<int>(Attacker.size());
        return;
    }
    // The record is looked up on every show: a reset of the saved combat replaces the records.
    Data = DataManager::Instance().CurData;
    CombatList* list = SavedList();
    // Dropped before the test below: with no record found, UpdateData and RecycleData return early
    // and do not write into the record of an earlier show.
    Info.reset();
    if (list && *list && static_cast<std::size_t>(Index) < (*list)->size())
        Info = (**list)[static_cast<std::size_t>(Index)];
    if (!Info) {
        engine::Log::Error("combat system " + GetNode().Name() + ": the save has no record " +
                           std::to_string(Index) + " for its kind; its state is not kept");
        TeamSize = static_cast<int>(Attacker.size());
        return;
    }
    InitData();
}

void CombatSystem::InitData() {
    engine::Node& self = GetNode();
    CombatData& info = *Info;
    // A default record holds no state yet, so the scene as placed becomes the saved state.
    // CurScale stays empty here and is filled by the next UpdateData.
    if (info.IsDefault) {
        info.IsDefault = false;
        info.CurScale = {};
        info.CurPos = ToSaved(self.LocalPosition());
        info.CurActive = true;
        info.WeaponState.clear();
        info.WeaponBlood.clear();
        for (WeaponPlatformBase* p : Attacker) {
            info.WeaponState.push_back(p->GetNode().ActiveSelf());
            info.WeaponBlood.push_back(p->Value_Blood);
        }
        TeamSize = static_cast<int>(Attacker.size());
        return;
    }
    info.CurActive = true;
    if (CurType == FcilityType::大型防守壁垒_D1)
        self.SetLocalScale(FromSaved(info.CurScale));
    self.SetLocalPosition(FromSaved(info.CurPos));
    int alive = 0;
    for (std::size_t i = 0; i < Attacker.size(); ++i) {
        WeaponPlatformBase& p = *Attacker[i];
        // Platforms beyond the saved list come up shown with the health they have: with 3 saved
        // states and 5 platforms, the last two count as alive.
        const bool shown = i < info.WeaponState.size() ? static_cast<bool>(info.WeaponState[i]) : true;
        p.GetNode().SetActive(shown);
        if (i < info.WeaponBlood.size())
            p.Value_Blood = info.WeaponBlood[i];
        alive += shown;
    }
    TeamSize = alive;
    // A group saved without survivors is recycled while it is being shown, which for a ship also
    // reports a loss to CombatCtrl.
    if (alive == 0)
        Recycle(false);
}

void CombatSystem::UpdateData() {
    if (!Info)
        return;
    engine::Node& self = GetNode();
    CombatData& info = *Info;
    info.CurPos = ToSaved(self.LocalPosition());
    info.CurScale = ToSaved(self.LocalScale());
    info.WeaponState.resize(Attacker.size());
    info.WeaponBlood.resize(Attacker.size());
    for (std::size_t i = 0; i < Attacker.size(); ++i) {
        info.WeaponState[i] = Attacker[i]->GetNode().ActiveSelf();
        info.WeaponBlood[i] = Attacker[i]->Value_Blood;
    }
}

void CombatSystem::RecycleData() {
    if (!Info)
        return;
    Info->CurActive = false;
    UpdateData();
}

void CombatSystem::Update() {
    if (TeamSize <= 0) {
        // Recycle switches the platforms on again, so saving after it in this frame would record a
        // destroyed group as whole.
        Recycle(false);
        return;
    }
    if (!IsReinforcement())
        UpdateData();
}

void CombatSystem::Recycle(bool IsRst) {
    ++rebornGeneration_;
    OpenFire = false;
    TeamSize = static_cast<int>(Attacker.size());
    // The enum values of the ship kinds double as class numbers, so a lost 中型空舰_A2 reports class
    // 2. A reset leaves the counters alone.
    if (!IsRst && IsShip() && CombatCtrl::Instance)
        CombatCtrl::Instance->ShipLost(static_cast<int>(CurType));
    IsReborning = false;
    engine::Node& self = GetNode();
    // Hidden before the platforms are switched on, so they are ready for the next show without
    // appearing now.
    self.SetActive(false);
    for (WeaponPlatformBase* p : Attacker) {
        p->GetNode().SetActive(true);
        p->Disarm();
    }
    switch (CurType) {
        case FcilityType::超大型空舰_A0:
            PoolTimeout::TakeFor(CombatKeys::kExplosionBig, self.Position(), kExplosionSeconds);
            break;
        case FcilityType::大型空舰_A1:
        case FcilityType::中型空舰_A2:
        case FcilityType::中型防守壁垒_D2:
            PoolTimeout::TakeFor(CombatKeys::kExplosionShip, self.Position(), kExplosionSeconds);
            break;
        default:
            break;
    }
    RecycleKind(IsRst);
}
