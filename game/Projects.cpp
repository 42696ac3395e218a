/*
 * Keeps the project items in step with the game's progress: prices and caps, upgrades that appear
 * after others, building counts on arrival at a new star, and the delayed dismantling of robots. A
 * building's count is held both in its Item_Project and in the player record's CurBuildCounts, so
 * clearing or dismantling writes both. Prices depend on the count and caps on the star, which is
 * why the table lookup follows a change of either.
 */
#include <string>

#include "core/TimerManager.h"
#include "data/ProjectTables.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"

namespace {

// The need-value column of the families that have one.
int NeedValueOf(const BuildItemMaxNumData& row, int costType, bool& has) {
    // Assumed true for the listed kinds; only the default case takes it back, so a new kind needs
    // just its own case.
    has = true;
    switch (costType) {
        case 3:
            return row.NeedValue_RayPoint;
        case 4:
            return row.NeedValue_Reactor;
        case 5:
            return row.NeedValue_Frame;
        case 13:
            return row.NeedValue_Rampart;
        case 14:
            return row.NeedValue_AnnihilateCore;
        case 17:
            return row.NeedValue_StarCtrlFrame;
        case 19:
            return row.NeedValue_FTLEjector;
        case 20:
            return row.NeedValue_StarCtrlStruct;
        default:
            has = false;
            return 0;
    }
}

// An ID outside the list counts as not owned, so a rule may name a row that the loaded table
// lacks.
bool Owned(const std::vector<std::shared_ptr<Item_Project>>& all, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < all.size() && all[static_cast<std::size_t>(id)]->IsOwn;
}

// "Own u => show v": upgrade v appears once upgrade u is owned, optionally
// only when building `build` has more than `above` units.
struct UpgradeUnlock {
    int own;
    int show;
    // A negative value means that the rule has no building condition.
    int build = -1;
    // Exclusive bound: 2 asks for at least 3 units.
    int above = 0;
};

// The row {6, 16, 6, 2} shows upgrade 16 once upgrade 6 is owned and building 6 has 3 or more
// units, while {3, 13} needs only upgrade 3.
constexpr UpgradeUnlock kBeforePlan21[] = {{3, 13},       {4, 14},        {6, 16, 6, 2},
                                           {9, 17, 7, 1}, {12, 18, 8, 1}, {11, 19}};
constexpr UpgradeUnlock kBeforePlan45[] = {{32, 35}, {30, 36}};
constexpr UpgradeUnlock kAfterStar7[] = {{46, 48}, {39, 50}};

constexpr int kRobotBuilding = 6;
constexpr double kRobotDelay = 40.0;
constexpr double kRobotStartUpStep = 15.0;

}  // namespace

// Looks up the price of the next unit by the current count, and the cap and need value by the
// current star. A missing row leaves the old values standing, so call this again after the count
// or the star changes.
void DataManager::RefreshBuildItemCostAndMax(Item_Project& obj, int Index) {
    if (obj.CurCount < 0)
        obj.CurCount = 0;
    const BuildItemData* row = BuildItemDataDBModel::Instance().Get(Index);
    if (!row)
        return;
    // The cost type picks the column in both the price and the cap table, so it is range-checked
    // before it serves as an index.
    const int type = row->CostType;
    if (type < 0 || type >= static_cast<int>(kBuildingKindCount))
        return;
    if (const auto* cost = BuildItemCostDataDBModel::Instance().Get(obj.CurCount))
        obj.Cost = cost->Cost[static_cast<std::size_t>(type)];
    else
        engine::Log::Debug("BuildItemCostData.data: no price row for " + std::to_string(obj.CurCount) +
                           " units (building " + std::to_string(Index) + ")");
    if (const auto* max = BuildItemMaxNumDataDBModel::Instance().Get(CurStarIndex)) {
        obj.CurMaxNum = max->Max[static_cast<std::size_t>(type)];
        bool has = false;
        const int need = NeedValueOf(*max, type, has);
        // Kinds without a need column keep the NeedValue they already had instead of being set to
        // 0.
        if (has)
            obj.NeedValue = need;
    } else {
        engine::Log::Debug("BuildItemMaxNumData.data: no row for star " + std::to_string(CurStarIndex));
    }
}

// On false the output arguments are left untouched, so the caller must check the result before
// using them.
bool DataManager::GetCurAndMaxCount(int Index, int& CurCount, int& MaxValue) const {
    const Item_Project* p = BuildProject(Index);
    if (!p)
        return false;
    CurCount = p->CurCount;
    MaxValue = p->CurMaxNum;
    return true;
}

bool DataManager::GetCurAndNeedCount(int Index, int& CurCount, int& NeedValue) const {
    const Item_Project* p = BuildProject(Index);
    if (!p)
        return false;
    CurCount = p->CurCount;
    NeedValue = p->NeedValue;
    return true;
}

// Can be called again and again, because an upgrade that is already active is skipped. It only
// ever shows upgrades and hides none.
void DataManager::UpdataUpgradeUnlocks() {
    auto count = [this](int build) {
        const Item_Project* p = BuildProject(build);
        return p ? p->CurCount : 0;
    };
    auto show = [this](int upgrade) {
        if (static_cast<std::size_t>(upgrade) < AllUpgradeItemInfo.size() &&
            !AllUpgradeItemInfo[static_cast<std::size_t>(upgrade)]->IsActive)
            ShowUpgradeItem(upgrade, true);
    };
    auto apply = [&](const auto& rules) {
        for (const UpgradeUnlock& rule : rules) {
            if (Owned(AllUpgradeItemInfo, rule.own) && (rule.build < 0 || count(rule.build) > rule.above))
                show(rule.show);
        }
    };
    // Plan 21's script switches off upgrades 0 to 20 except 2, 5 and 10. Without this test the
    // rules below would bring some of them back after the plan is bought.
    if (!Owned(AllPlanItemInfo, 21)) {
        if (CurStarIndex > 1) {
            apply(kBeforePlan21);
            if (CurStarIndex == 3 && Owned(AllUpgradeItemInfo, 15))
                show(20);
        }
        // Stands outside the star test, so upgrade 7 can appear at the first star too.
        if (CurPower >= 30000.0)
            show(7);
    }
    if (!Owned(AllPlanItemInfo, 45) && CurStarIndex > 4)
        apply(kBeforePlan45);
    if (CurStarIndex > 7) {
        apply(kAfterStar7);
        if (CurStarIndex > 8)
            show(51);
    }
}

// Resets the buildings for the star just reached; stars outside 2 to 10 change nothing. The loop
// settles counts and visibility row by row, and the part after it opens the first items of a new
// stage at stars 4, 7 and 10.
void DataManager::ClearOutBuildCounts() {
    const int s = CurStarIndex;
    if (s < 2 || s > 10)
        return;
    // These are list positions whose counts are never cleared here. At stars 4, 7 and 10 they can
    // still be hidden.
    auto isProtected = [](std::size_t i) { return i == 0 || i == 3 || i == 10 || i == 13; };
    for (std::size_t i = 0; i < AllBuildItemInfo.size(); ++i) {
        const int id = AllBuildItemInfo[i]->ID;
        const bool title = AllBuildItemInfo[i]->CurType == ItemType::Item_Title;
        const bool guarded = isProtected(i);
        // The position in the list doubles as the building index. Where it yields no project,
        // zeroing and lookup do nothing, but hiding still works.
        Item_Project* p = BuildProject(static_cast<int>(i));
        auto zero = [&] {
            if (!p)
                return;
            p->CurCount = 0;
            (*CurData->CurBuildCounts)[i] = 0;
        };
        auto lookUp = [&] {
            if (p)
                RefreshBuildItemCostAndMax(*p, static_cast<int>(i));
        };
        auto hide = [&] { ShowBuildItem(static_cast<int>(i), false); };
        switch (s) {
            case 2:
            case 3:
                if (!guarded && !title) {
                    // Buildings 4 and 5 carry their units over, yet they are still looked up,
                    // since their cap depends on the star.
                    if (id != 4 && id != 5)
                        zero();
                    lookUp();
                }
                break;
            case 4:
            case 7:
                // Star 4 hides positions 0 to 9 and star 7 positions 0 to 18. The test comes
                // before the guard, so protected rows and titles in that range are hidden too.
                if (i <= (s == 4 ? 9u : 18u))
                    hide();
                if (!guarded && !title) {
                    zero();
                    lookUp();
                }
                break;
            case 5:
                if (!guarded && !title) {
                    if (id != 11 && id != 12)
                        zero();
                    lookUp();
                }
                break;
            case 6:
                if (guarded)
                    break;
                if (title) {
                    hide();
                    break;
                }
                // Buildings 11 and 12 keep their units and stay visible; the other unprotected
                // ones are emptied and hidden.
                if (id != 11 && id != 12) {
                    zero();
                    hide();
                }
                lookUp();
                break;
            case 8:
            case 9:
                if (guarded)
                    break;
                if (title) {
                    hide();
                    break;
                }
                if (id != 20 && id != 21)
                    zero();
                lookUp();
                break;
            case 10:
                hide();
                if (!guarded && !title) {
                    zero();
                    lookUp();
                }
                break;
            default:
                break;
        }
    }
    PlayerData& d = *CurData;
    auto resetTaps = [&] {
        d.ClickAdd = 1;
        d.ClickMultiple = 1.0f;
    };
    if (s == 4) {
        ShowBuildItem(11, true);
        ShowBuildItem(12, true);
        ShowUpgradeItem(21, true);
        ShowUpgradeItem(29, true);
        resetTaps();
    } else if (s == 7) {
        ShowBuildItem(20, true);
        ShowBuildItem(21, true);
        ShowUpgradeItem(37, true);
        resetTaps();
    } else if (s == 10) {
        d.CurStarMapProgress += 1;
        d.IsShowDeter = false;
        resetTaps();
        d.IsShowAdvMul = false;
        if (OnCloseDeterBtn)
            OnCloseDeterBtn(true);
        if (OnAdvBtnOpen)
            OnAdvBtnOpen(false);
        if (OnAdvMulOpen)
            OnAdvMulOpen(false);
        // Stays false when culture 4 is not in the record, so an absent culture counts as not
        // dead.
        bool culture4Dead = false;
        for (const auto& culture : *d.CurCultureInfos) {
            if (culture && culture->ID == 4)
                culture4Dead = culture->IsDead;
        }
        const bool map2Shown = AllStarMapItemInfo.size() > 2 && AllStarMapItemInfo[2]->IsShow;
        if (map2Shown && !culture4Dead)
            TryShowAchieve(8);
        // Seven or more kills earn one achievement and two or fewer the other; 3 to 6 earn
        // neither.
        if (KillNum > 6)
            TryShowAchieve(16);
        if (KillNum <= 2)
            TryShowAchieve(17);
    }
}

// The robot is entered in the player record as owed before its timer starts, and DesRobot takes
// one entry off per run.
void DataManager::RobotSelfDestruct() {
    CurData->NeedDesRobotNum += 1;
    TimerManager::Instance().RegistTimeTask(std::make_shared<TimeTask>(kRobotDelay, [this] { DesRobot(); }));
}

// Returns early when nothing is owed, so a surplus timer removes no robot.
void DataManager::DesRobot() {
    PlayerData& d = *CurData;
    if (d.NeedDesRobotNum <= 0)
        return;
    d.NeedDesRobotNum -= 1;
    Item_Project* robots = BuildProject(kRobotBuilding);
    if (!robots)
        return;
    // A count already cut back (a star arrival) does not go below zero.
    if (robots->CurCount > 0)
        robots->CurCount -= 1;
    (*d.CurBuildCounts)[kRobotBuilding] = robots->CurCount;
    // The count has dropped, so the price of the next robot has to be looked up again before the
    // panel redraws.
    RefreshBuildItemCostAndMax(*robots, kRobotBuilding);
    if (CurPanel())
        CurPanel()->RefreshBuildList();
}

// Creates one task per robot still owed, spaced so that they do not all go at once: with 3 owed,
// the delays are 15, 30 and 45.
void DataManager::ScheduleRobotDismantling() {
    for (int k = 0; k < CurData->NeedDesRobotNum; ++k) {
        TimerManager::Instance().RegistTimeTask(
            std::make_shared<TimeTask>(kRobotStartUpStep * (k + 1), [this] { DesRobot(); }));
    }
}
