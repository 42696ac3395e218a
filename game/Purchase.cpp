/*
 * Applies the rules for buying plans, upgrades and buildings. Each purchase first checks that the
 * item exists and is on the visible list, then that it can be bought and paid for, and only then
 * changes the item, the player record and the balance and runs the item's action. All state is in
 * DataManager; the outcome tells the caller which sound to play and whether to offer an ad.
 */
#include "game/Purchase.h"

#include <algorithm>

#include "game/DataManager.h"
#include "game/ItemListSync.h"
#include "services/ADManager.h"

namespace {

constexpr int kAdPlan = 67;
// Buying any of these plans also withdraws the ad plan.
constexpr int kMilestonePlans[] = {17, 25, 34, 42, 49, 56, 61};

template <class Visible>
bool Listed(const std::vector<std::shared_ptr<Visible>>& visible, int id) {
    return std::any_of(visible.begin(), visible.end(), [id](const auto& entry) { return entry->ID == id; });
}

// An entry may exist and still hold an empty function, and calling that would throw, so both are
// tested.
void RunAction(const std::map<int, DataManager::Action>& actions, int id) {
    if (const auto it = actions.find(id); it != actions.end() && it->second)
        it->second();
}

// Takes the ad plan off the plan list.
void WithdrawAdPlan(DataManager& dm) {
    if (static_cast<std::size_t>(kAdPlan) >= dm.AllPlanItemInfo.size())
        return;
    dm.AllPlanItemInfo[kAdPlan]->IsActive = false;
    // Slot 1 of an item's flags mirrors IsActive and slot 2 mirrors IsOwn, so the item and the
    // record must be changed together.
    ItemLists::Flags(dm.CurData->ItemPlanInfos, kAdPlan, 4)[1] = false;
    dm.NeedRefresh_Plan = true;
}

PurchaseOutcome Refused(const Item_Project& p) {
    return {PurchaseOutcome::Result::Refused, p.ClipName_PurchaseFailed, false};
}

PurchaseOutcome Bought(const Item_Project& p) {
    return {PurchaseOutcome::Result::Bought, p.ClipName_PurchaseSucceeded, false};
}

}  // namespace

namespace Purchase {

PurchaseOutcome BuyPlan(int id, std::function<void()> onAdFailed) {
    DataManager& dm = DataManager::Instance();
    // An unknown or unlisted item gives the default outcome: refused, with an empty clip, unlike a
    // refusal over price.
    if (id < 0 || static_cast<std::size_t>(id) >= dm.AllPlanItemInfo.size() ||
        !Listed(dm.CurPlanItemInfo, id))
        return {};
    Item_Project& plan = *dm.AllPlanItemInfo[static_cast<std::size_t>(id)];
    if (id == kAdPlan) {
        // Nothing is granted at this point. The callback fetches DataManager and the plan afresh,
        // so it works on the state at the time the ad grants.
        ADManager::Instance().ShowAd(
            ADType::AD_Plan,
            [] {
                DataManager& m = DataManager::Instance();
                const auto& adPlan = m.AllPlanItemInfo[kAdPlan];
                m.CurPower += static_cast<double>(adPlan->Cost);
                WithdrawAdPlan(m);
                RunAction(m.PlanItemActions, kAdPlan);
            },
            std::move(onAdFailed));
        return {PurchaseOutcome::Result::AdRequested, plan.ClipName_PurchaseSucceeded, false};
    }
    // A balance equal to the cost is enough.
    if (plan.IsCannotBuy || dm.CurPower < static_cast<double>(plan.Cost))
        return Refused(plan);
    plan.IsOwn = true;
    ItemLists::Flags(dm.CurData->ItemPlanInfos, static_cast<std::size_t>(id), 4)[2] = true;
    dm.NeedRefresh_Plan = true;
    dm.Pay(plan.Cost);
    if (std::find(std::begin(kMilestonePlans), std::end(kMilestonePlans), id) != std::end(kMilestonePlans))
        WithdrawAdPlan(dm);
    // Runs after payment, so an action that reads the balance sees it already reduced.
    RunAction(dm.PlanItemActions, id);
    if (id == 0)
        dm.CurData->IsShowAdvMul = true;
    return Bought(plan);
}

PurchaseOutcome BuyUpgrade(int id) {
    DataManager& dm = DataManager::Instance();
    if (id < 0 || static_cast<std::size_t>(id) >= dm.AllUpgradeItemInfo.size() ||
        !Listed(dm.CurUpgradeItemInfo, id))
        return {};
    Item_Project& upgrade = *dm.AllUpgradeItemInfo[static_cast<std::size_t>(id)];
    if (upgrade.IsCannotBuy || dm.CurPower < static_cast<double>(upgrade.Cost))
        return Refused(upgrade);
    upgrade.IsOwn = true;
    ItemLists::Flags(dm.CurData->ItemUpgradeInfos, static_cast<std::size_t>(id), 4)[2] = true;
    dm.NeedRefresh_Upgrade = true;
    dm.Pay(upgrade.Cost);
    RunAction(dm.UpgradeItemActions, id);
    return Bought(upgrade);
}

PurchaseOutcome BuyBuild(int id) {
    DataManager& dm = DataManager::Instance();
    Item_Project* build = dm.BuildProject(id);
    if (!build || !Listed(dm.CurBuildItemInfo, id))
        return {};
    const bool belowCap = build->CurCount < build->CurMaxNum;
    if (build->IsCannotBuy || dm.CurPower < static_cast<double>(build->Cost) || !belowCap) {
        PurchaseOutcome outcome = Refused(*build);
        // Buildings 1 and 2 still run their action at the cap, without payment or a new unit. For
        // the others the ad is offered only if the price is the obstacle, as more power would not
        // lift a cap.
        if ((id == 1 || id == 2) && !belowCap)
            RunAction(dm.BuildItemActions, id);
        else
            outcome.offerRealTimeAd = belowCap && dm.CurPower < static_cast<double>(build->Cost);
        if (outcome.offerRealTimeAd && dm.OnAdvRTOpen)
            dm.OnAdvRTOpen(true);
        return outcome;
    }
    dm.Pay(build->Cost);
    build->CurCount += 1;
    if (id == 9 && build->CurCount > 9)
        dm.TryShowAchieve(36);
    (*dm.CurData->CurBuildCounts)[static_cast<std::size_t>(id)] = build->CurCount;
    PurchaseOutcome outcome = Bought(*build);
    // At the cap there is no next unit to price, so the old cost stays. Below it the refreshed
    // cost is compared with the reduced balance: with 100 power, a cost of 60 and a next cost of
    // 70, the remaining 40 triggers the offer.
    if (build->CurCount < build->CurMaxNum) {
        dm.RefreshBuildItemCostAndMax(*build, id);
        outcome.offerRealTimeAd = dm.CurPower < static_cast<double>(build->Cost);
        if (outcome.offerRealTimeAd && dm.OnAdvRTOpen)
            dm.OnAdvRTOpen(true);
    } else if (id == 1 || id == 2) {
        dm.TryShowAchieve(29);
    }
    if (ListPanel* panel = dm.CurPanel())
        panel->RefreshBuildList();
    // Runs last so that the script's count conditions include the new unit.
    RunAction(dm.BuildItemActions, id);
    return outcome;
}

}  // namespace Purchase
