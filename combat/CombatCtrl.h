#pragma once
#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"

namespace engine {
class Node;
}
class CombatSystem;

// The fleet controller of the siege, on the attack group: its children 0 to 3 hold the ships
// of classes A0 to A3. It keeps the ordered number of ships per class alive (a destroyed ship
// is replaced 1 s later while the order exceeds the ships counted) and sends reinforcement
// squadrons from the pool while they are switched on. It registers itself as Instance when
// created.
class CombatCtrl : public engine::ComponentOf<CombatCtrl> {
public:
    CombatCtrl() = default;
    CombatCtrl(const CombatCtrl& other) : engine::ComponentOf<CombatCtrl>(other) {}
    ~CombatCtrl() override;

    // The controller in the scene; nullptr while there is none.
    static CombatCtrl* Instance;

    // Start-up, once the save is loaded (the scene's start-up calls it): the ships are shown
    // as saved, the missing ones of an order replaced, and at a siege star (4 to 6) the
    // saved order is taken over.
    void Init();
    // Stores the ordered numbers per class, the seconds between reinforcement squadrons and
    // whether they come at all.
    void SetNum(int A0, int A1, int A2, int A3, float A3ExSpeed, bool OpenA3Ex);
    // A ship of class `shipClass` (0 to 3) was destroyed: one fewer counted, not below 0.
    void ShipLost(int shipClass);
    // After a reset of every system: nothing is counted or ordered any more.
    void ClearCounts();

    int Count_A0 = 0, Count_A1 = 0, Count_A2 = 0, Count_A3 = 0;
    int CurCount_A0 = 0, CurCount_A1 = 0, CurCount_A2 = 0, CurCount_A3 = 0;
    bool A0_Replenish = false, A1_Replenish = false, A2_Replenish = false, A3_Replenish = false;
    std::vector<engine::NodeRef> A0, A1, A2, A3;
    bool CreateEx = false;
    float CreateTime_OffStaff = 20.0f;
    float Timer_OffStaff = 0.0f;

    // The ship of class A0 that is used at the current star.
    static int A0ShipIndex(int star) { return star == 5 ? 0 : 1; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int& CountOf(int shipClass);
    int& CurCountOf(int shipClass);
    bool& ReplenishOf(int shipClass);
    std::vector<engine::NodeRef>& ShipsOf(int shipClass);
    void Replenish(int shipClass);
    void ReplenishA0();
    void ScheduleShow(CombatSystem& ship);
    void Reinforce(float dt);

    std::array<std::vector<CombatSystem*>, 4> systems_;
};
