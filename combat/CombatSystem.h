#pragma once
#include <memory>
#include <vector>

#include "combat/CombatTypes.h"
#include "engine/scene/Component.h"
#include "state/PlayerData.h"

class WeaponPlatformBase;

// One ship or defence building: a group of weapon platforms (one per child) whose position,
// scale, survivors and health are written into its saved record every frame and restored when
// it is shown again.
class CombatSystem : public engine::Component {
public:
    FcilityType CurType = FcilityType::超大型空舰_A0;
    bool IsDefence = false;
    bool OpenFire = false;
    bool IsReborning = false;
    int TeamSize = 0;
    std::vector<WeaponPlatformBase*> Attacker;
    std::shared_ptr<PlayerData> Data;
    std::shared_ptr<CombatData> Info;
    int Index = 0;

    // A reset of the scene: recycled without lowering counters or redrawing lists.
    void Rst() { Recycle(true); }
    virtual void InitData();
    virtual void UpdateData();
    virtual void RecycleData();
    virtual void Recycle(bool IsRst);

    // Calls off a replacement on its way (a reset of the scene).
    void CancelReborn() {
        IsReborning = false;
        ++rebornGeneration_;
    }
    // Bumped by every recycle: a replacement scheduled before it no longer applies.
    int RebornGeneration() const { return rebornGeneration_; }
    bool IsShip() const { return static_cast<int>(CurType) <= 3; }
    bool IsReinforcement() const { return CurType == FcilityType::小型空战机增援编队_A3_Ex; }

protected:
    CombatSystem() = default;
    CombatSystem(const CombatSystem& other);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // The kind-specific part of a recycle (steps after the explosion).
    virtual void RecycleKind(bool IsRst) = 0;

private:
    // The saved list of this system's kind; null for reinforcements.
    CombatList* SavedList() const;
    void CollectPlatforms();

    int rebornGeneration_ = 0;
};
