/*
 * Keeps four classes of ships, A0 to A3, at their wanted numbers. Awake collects the ships from
 * the first four child groups, Init restores which of them are shown, and Update then compares
 * CurCount with Count for each class and schedules hidden ships to appear. ShipLost lowers a
 * current count, which makes a later Update fill the gap. A separate timer brings in extra
 * reinforcements while CreateEx is set.
 */
#include "combat/CombatCtrl.h"

#include <memory>

#include "combat/CombatSystem.h"
#include "combat/CombatTypes.h"
#include "combat/PoolTimeout.h"
#include "core/TimerManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "game/DataManager.h"

namespace {

constexpr double kRebornDelay = 1.0;

}  // namespace

CombatCtrl* CombatCtrl::Instance = nullptr;

CombatCtrl::~CombatCtrl() {
    // Cleared only if it still points here, so an old controller that goes away late does not wipe
    // out its successor.
    if (Instance == this)
        Instance = nullptr;
}

void CombatCtrl::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

// Every index other than 0, 1 or 2 falls to A3, so callers have to check the range first, as
// ShipLost does.
int& CombatCtrl::CountOf(int c) {
    return c == 0 ? Count_A0 : c == 1 ? Count_A1 : c == 2 ? Count_A2 : Count_A3;
}
int& CombatCtrl::CurCountOf(int c) {
    return c == 0 ? CurCount_A0 : c == 1 ? CurCount_A1 : c == 2 ? CurCount_A2 : CurCount_A3;
}
bool& CombatCtrl::ReplenishOf(int c) {
    return c == 0 ? A0_Replenish : c == 1 ? A1_Replenish : c == 2 ? A2_Replenish : A3_Replenish;
}
std::vector<engine::NodeRef>& CombatCtrl::ShipsOf(int c) {
    return c == 0 ? A0 : c == 1 ? A1 : c == 2 ? A2 : A3;
}

void CombatCtrl::Awake() {
    Instance = this;
    engine::Node& self = GetNode();
    for (int c = 0; c < 4; ++c) {
        std::vector<engine::NodeRef>& ships = ShipsOf(c);
        ships.clear();
        systems_[static_cast<std::size_t>(c)].clear();
        engine::Node* group = self.Child(c);
        // A missing group leaves its class empty, and the loops over it then do nothing.
        if (!group)
            continue;
        for (int i = 0; i < group->ChildCount(); ++i) {
            engine::Node* ship = group->Child(i);
            ships.push_back(ship->Ref());
            // Ships without a CombatSystem are left out here but stay in the ship list, so an
            // index in one list need not fit the other. Saved states go by the ship list,
            // replenishing by this one.
            if (auto* system = ship->GetComponent<CombatSystem>())
                systems_[static_cast<std::size_t>(c)].push_back(system);
        }
    }
}

void CombatCtrl::Init() {
    DataManager& dm = DataManager::Instance();
    std::shared_ptr<PlayerData> data = dm.CurData;
    for (int c = 0; data && c < 4; ++c) {
        const CombatList& saved = c == 0 ? data->A0 : c == 1 ? data->A1 : c == 2 ? data->A2 : data->A3;
        const std::vector<engine::NodeRef>& ships = ShipsOf(c);
        // The saved list may be absent or shorter than the group; ships beyond its end keep their
        // present state.
        for (std::size_t i = 0; saved && i < ships.size() && i < saved->size(); ++i) {
            if (engine::Node* ship = ships[i].Get())
                ship->SetActive((*saved)[i]->CurActive);
        }
    }
    ReplenishA0();
    for (int c = 1; c < 4; ++c) Replenish(c);
    // The new numbers come after the first replenishing above, so for these stars they take effect
    // with the next Update.
    if (data && dm.CurStarIndex >= 4 && dm.CurStarIndex <= 6) {
        const AvangerNum& at = *data->CurInfoAttacker;
        SetNum(at.OpenNum_A0, at.OpenNum_A1, at.OpenNum_A2, at.OpenNum_A3, at.DelayTimeA3Ex, at.CreateA3Ex);
    }
}

void CombatCtrl::SetNum(int A0n, int A1n, int A2n, int A3n, float A3ExSpeed, bool OpenA3Ex) {
    Count_A0 = A0n;
    Count_A1 = A1n;
    Count_A2 = A2n;
    Count_A3 = A3n;
    CreateTime_OffStaff = A3ExSpeed;
    CreateEx = OpenA3Ex;
}

void CombatCtrl::ShipLost(int shipClass) {
    if (shipClass < 0 || shipClass > 3)
        return;
    // Stops at zero, so a loss reported twice cannot push the count negative and call up too many
    // ships.
    int& count = CurCountOf(shipClass);
    if (count > 0)
        --count;
}

void CombatCtrl::ClearCounts() {
    SetNum(0, 0, 0, 0, 20.0f, false);
    for (int c = 0; c < 4; ++c) CurCountOf(c) = 0;
    Timer_OffStaff = 0.0f;
}

void CombatCtrl::Update() {
    ReplenishA0();
    for (int c = 1; c < 4; ++c) Replenish(c);
    if (CreateEx)
        Reinforce(engine::Time().DeltaTime());
}

void CombatCtrl::ScheduleShow(CombatSystem& ship) {
    // Set at once, not when the ship appears, so that the following frames do not schedule the
    // same ship again during the delay.
    ship.IsReborning = true;
    // The task outlives this call, so it holds a node reference and the generation instead of the
    // ship itself. If the node is gone or the generation has moved on by then, the show is
    // dropped.
    engine::NodeRef ref = ship.GetNode().Ref();
    const int generation = ship.RebornGeneration();
    auto show = [ref, generation] {
        engine::Node* node = ref.Get();
        if (!node)
            return;
        auto* system = node->GetComponent<CombatSystem>();
        if (system && system->RebornGeneration() == generation)
            node->SetActive(true);
    };
    TimerManager::Instance().RegistTimeTask(std::make_shared<TimeTask>(kRebornDelay, std::move(show)));
}

// Ships count from the moment they are scheduled. With 3 wanted and 1 present, two free ships are
// scheduled and the next frame finds nothing to do; if too few are free, the rest is tried again
// each frame.
void CombatCtrl::Replenish(int c) {
    int& cur = CurCountOf(c);
    const int wanted = CountOf(c);
    if (cur >= wanted)
        return;
    bool& flag = ReplenishOf(c);
    flag = true;
    for (CombatSystem* ship : systems_[static_cast<std::size_t>(c)]) {
        if (cur >= wanted)
            break;
        if (ship->IsReborning)
            continue;
        ScheduleShow(*ship);
        ++cur;
    }
    flag = false;
}

void CombatCtrl::ReplenishA0() {
    const auto& ships = systems_[0];
    // Unlike the other classes, A0 has one particular ship for each star, so at most one is
    // scheduled per call and no other ship stands in for it.
    const int index = A0ShipIndex(DataManager::Instance().CurStarIndex);
    if (CurCount_A0 >= Count_A0 || index >= static_cast<int>(ships.size()))
        return;
    CombatSystem* ship = ships[static_cast<std::size_t>(index)];
    if (ship->IsReborning)
        return;
    A0_Replenish = true;
    ScheduleShow(*ship);
    ++CurCount_A0;
    A0_Replenish = false;
}

void CombatCtrl::Reinforce(float dt) {
    // The frame that reaches the limit only adds its time; the ships come on the next one. The
    // timer then restarts from zero, so any overshoot is dropped.
    if (Timer_OffStaff < CreateTime_OffStaff) {
        Timer_OffStaff += dt;
        return;
    }
    const int n = engine::Random::Range(1, 7);
    PoolTimeout::TakeShown(CombatKeys::kReinforcements[n - 1], {}, false);
    Timer_OffStaff = 0.0f;
}
