/*
 * Plays the game by looking at DataManager's state on each Step and pressing through hands_. The
 * hooks set in Attach run when the game calls them: they note an ending or a revert for a later
 * Step, or answer an ad offer at once. Step handles endings and reverts first, then taps, answers
 * the story and pop-ups, and goes shopping when the shopping interval has passed. BuyPlan leaves
 * the price it is saving for and the waiting flag behind for BuyBuilding, so their order in Shop
 * matters. All pauses are measured on the caller's simulated clock, kept in now_ for the hooks.
 */
#include "game/autoplay/Autoplayer.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

#include "game/DataManager.h"
#include "game/Purchase.h"
#include "services/ADManager.h"

namespace {

constexpr int kAdPlan = 67;
// Seconds of building output the instant-earnings ad pays, as the panel grants it.
constexpr int kRealTimeAdSeconds = 300;
// The instant-earnings offer comes with most purchases; a player takes it now and then.
constexpr double kRealTimeAdPause = 300.0;
// Seconds before the ad plan is pressed again, whatever became of the last press.
constexpr double kAdPlanPause = 60.0;
// Seconds between the game's request for a revert and the moment the player acts on it.
constexpr double kRevertThinking = 2.0;
// The buildings whose purchase launches a nuclear missile at the story's target.
constexpr int kLaunchBuildings[] = {1, 2};
// A missile takes seconds to fly; the player waits to see it land before firing again.
constexpr double kLaunchPause = 5.0;
constexpr double kMaxLaunchPause = 600.0;

// A reward type still set means an ad is under way; no second one is asked for until it is back to
// none.
bool AdIdle() {
    return ADManager::Instance().m_ADRewardType == ADType::none;
}

// Owned plans do not count as visible, so a preferred plan stops holding back its alternatives
// once it is bought.
bool Visible(const std::vector<std::shared_ptr<Item_Project>>& list, int id) {
    return std::any_of(list.begin(), list.end(),
                       [id](const auto& item) { return item && item->ID == id && !item->IsOwn; });
}

// A plan of a big choice waits while a plan the policy likes better is on offer.
bool BetterChoiceOnOffer(const std::vector<std::shared_ptr<Item_Project>>& list, const std::vector<int>& order,
                         int id) {
    // With the order {12, 11}, plan 11 waits while 12 is listed and unowned, and plan 12 is
    // cleared at once because nothing precedes it. An empty order, for a plan outside any big
    // choice, holds nothing back.
    for (int better : order) {
        if (better == id)
            return false;
        if (Visible(list, better))
            return true;
    }
    return false;
}

}  // namespace

// The hooks capture this, so the object must stay alive and at the same address for as long as
// DataManager can call them. Counters, a recorded ending and the running pauses are kept across a
// second Attach.
void Autoplayer::Attach() {
    DataManager& dm = DataManager::Instance();
    answerGroup_ = -1;
    revertAt_.reset();
    dm.SetAdvOffLineOpen([this](bool open, int64_t) {
        if (open)
            OfferAd(static_cast<int>(ADType::AD_OffLine));
    });
    dm.SetAdvRTOpen([this](bool open) {
        // now_ is the time of the latest Step. The pause starts even when OfferAd turns the ad
        // down, and offers that come during it are passed over without counting as refused.
        if (open && now_ >= nextRtAd_) {
            nextRtAd_ = now_ + kRealTimeAdPause;
            OfferAd(static_cast<int>(ADType::AD_RT));
        }
    });
    // The hook just raises a flag; Step fills in which ending it was once the credits index is
    // known.
    dm.SetCGPlay([this] { endingSeen_ = true; });
    dm.SetRevert([this] { revertAt_ = now_ + kRevertThinking; });
    popSeen_ = -1;
}

void Autoplayer::Step(double now) {
    now_ = now;
    DataManager& dm = DataManager::Instance();
    // Everything below dereferences CurData without checking it again, so this test has to stay
    // first.
    if (!dm.CurData || !dm.CurData->IsStart)
        return;
    // The flag and a valid index may come in either order, so both are tested on each step. Once
    // ending_ is set it keeps its value until StartNewRound.
    if (endingSeen_ && !ending_ && dm.CurEndCreditIndex >= 0) {
        ending_ = dm.CurEndCreditIndex;
    }
    // A due revert also waits for IsWarp. The timer is cleared before the call, so a request
    // raised during ReadRevertData would be kept for a later step.
    if (revertAt_ && now >= *revertAt_ && dm.CurData->IsWarp) {
        revertAt_.reset();
        dm.ReadRevertData();
        ++counters_.reverts;
    }
    Tap(now);
    Answer(now);
    AnswerPopEvent(now);
    // The next look is counted from now, so a long gap between steps leads to one look and not to
    // a burst of them.
    if (now >= nextShopping_) {
        nextShopping_ = now + options_.shoppingInterval;
        Shop();
    }
}

// The ending is cleared after the restart, so a flag raised while restarting does not carry over
// into the new round. Counters and purchase pauses run on across rounds.
void Autoplayer::StartNewRound() {
    DataManager& dm = DataManager::Instance();
    dm.RestartGame(true);
    dm.StartPlayWithoutPanel();
    ending_.reset();
    endingSeen_ = false;
    answerGroup_ = -1;
}

void Autoplayer::Tap(double now) {
    DataManager& dm = DataManager::Instance();
    if (!dm.IsAllowClick || !dm.CurData->IsWarp || options_.tapsPerSecond <= 0)
        return;
    // At 5 taps per second the interval is 0.2 s. A tap due at 10.0 but made at 10.05 sets the
    // next to max(10.2, 10.15) = 10.2, which keeps the average rate; one due at 3.0 but made at
    // 10.0 sets it to max(3.2, 10.1) = 10.1. The test above keeps the division away from zero.
    const double interval = 1.0 / options_.tapsPerSecond;
    if (now < nextTap_)
        return;
    // A tap that is not accepted leaves nextTap_ alone, so the next step tries again.
    if (!hands_->Tap())
        return;
    ++counters_.taps;
    // After a pause the player does not make up the taps they missed.
    nextTap_ = std::max(nextTap_ + interval, now + interval * 0.5);
}

// Works over several steps: the first sight of a group stores its lowest visible row and the time,
// and a later step answers once the reading time has passed.
void Autoplayer::Answer(double now) {
    DataManager& dm = DataManager::Instance();
    int first = -1;
    int last = -1;
    for (const auto& entry : dm.CurChatItemInfo) {
        if (!entry || !entry->IsShow || entry->CurType != ItemType::Item_PlayerChoose)
            continue;
        if (first < 0 || entry->ID < first)
            first = entry->ID;
        last = std::max(last, entry->ID);
    }
    // With no answers on show the group is forgotten, so the same rows shown again later are read
    // afresh.
    if (first < 0) {
        answerGroup_ = -1;
        return;
    }
    if (first != answerGroup_) {
        answerGroup_ = first;
        answerGroupSeen_ = now;
        return;
    }
    if (now - answerGroupSeen_ < options_.readingSeconds)
        return;
    // The answers of a group have consecutive row numbers. If rows 40 and 41 are on show and the
    // policy wants slot 2, the target 42 lies past the last row, so 41 is tapped instead. A target
    // that is hidden falls back in the same way.
    int target = first + AnswerSlot(options_.policy, first);
    const auto& rows = dm.AllChatItemInfo;
    if (target > last || static_cast<std::size_t>(target) >= rows.size() || !rows[target]->IsShow)
        target = last;
    // Tapped or not, the group is read again only after another reading pause.
    answerGroupSeen_ = now;
    if (hands_->Answer(target))
        ++counters_.answers;
}

// Reads first and presses later, like Answer. An index outside the table or an empty entry counts
// as no event.
void Autoplayer::AnswerPopEvent(double now) {
    DataManager& dm = DataManager::Instance();
    const int index = dm.CurData->CurPopEventIdnex;
    if (index < 0 || static_cast<std::size_t>(index) >= dm.AllPopEventInfo.size() ||
        !dm.AllPopEventInfo[static_cast<std::size_t>(index)]) {
        popSeen_ = -1;
        return;
    }
    if (index != popSeen_) {
        popSeen_ = index;
        popSeenAt_ = now;
        return;
    }
    if (now - popSeenAt_ < options_.readingSeconds)
        return;
    // The event window: the button's callback when it has one, then the window closes.
    const Item_PopEvent& event = *dm.AllPopEventInfo[static_cast<std::size_t>(index)];
    // A button counts as shown when its title is not empty. With none shown PopButton gives 0, no
    // callback runs, and the event is still closed and counted.
    const int button = PopButton(options_.pops, {!event.BtnTitle_1.empty(), !event.BtnTitle_2.empty(),
                                                 !event.BtnTitle_3.empty()});
    const std::function<void()>* click = button == 1   ? &event.ClickEvent_1
                                         : button == 2 ? &event.ClickEvent_2
                                         : button == 3 ? &event.ClickEvent_3
                                                       : nullptr;
    if (click && *click)
        (*click)();
    dm.CurData->CurPopEventIdnex = -1;
    // Forgetting the index gives the same event a full reading pause if it comes up again.
    popSeen_ = -1;
    ++counters_.popups;
}

std::vector<int> Autoplayer::StoryBuildingNeeds() const {
    const DataManager& dm = DataManager::Instance();
    std::vector<int> needs;
    // A chat row without an entry in the condition table asks for no building.
    const auto it = conditions_.find(dm.CurData->CurChatIndex);
    if (it == conditions_.end())
        return needs;
    for (const CondAtom& atom : it->second) {
        // A negated condition is not a demand for more buildings, so buying would not help it
        // along.
        if (atom.negate)
            continue;
        const Item_Project* build = dm.BuildProject(atom.a);
        if (!build)
            continue;
        // BuildCountAbove is strict: with atom.b at 4, a count of 4 is still short and 5 is
        // enough. BuildAtNeed is met as soon as the count equals NeedValue.
        const bool short_of = (atom.op == CondOp::BuildCountAbove && build->CurCount <= atom.b) ||
                              (atom.op == CondOp::BuildAtNeed && build->CurCount < build->NeedValue);
        if (short_of)
            needs.push_back(atom.a);
    }
    return needs;
}

// Strikes and launches come first and may spend power before the purchases are weighed. Of the
// last three calls at most one buys something, since each success ends the look.
void Autoplayer::Shop() {
    if (options_.takeAds)
        TakeMultiplierAd();
    Strike();
    Launch();
    // BuyPlan must run before BuyBuilding: it resets waitingForPower_ and pendingPlanCost_, which
    // BuyBuilding then reads or adds to.
    if (BuyPlan())
        return;
    if (BuyUpgrade())
        return;
    BuyBuilding();
}

bool Autoplayer::BuyPlan() {
    DataManager& dm = DataManager::Instance();
    const std::shared_ptr<Item_Project>* cheapest = nullptr;
    for (const auto& plan : dm.CurPlanItemInfo) {
        if (!plan || plan->IsOwn)
            continue;
        // The ad plan is requested through an ad, so it stays out of the search for the cheapest
        // plan even when no ad can be taken now.
        if (plan->ID == kAdPlan) {
            if (options_.takeAds && AdIdle() && now_ >= nextAdPlan_) {
                nextAdPlan_ = now_ + kAdPlanPause;
                // An ad counts as taken when it is requested; if it fails later the callback adds
                // to adsFailed, so one ad can appear in both counters.
                if (hands_->BuyPlan(kAdPlan, [this] { ++counters_.adsFailed; }).result ==
                    PurchaseOutcome::Result::AdRequested)
                    ++counters_.adsTaken;
            }
            continue;
        }
        if (BetterChoiceOnOffer(dm.CurPlanItemInfo, ChoicePreferences(options_.policy, plan->ID), plan->ID))
            continue;
        if (!cheapest || plan->Cost < (*cheapest)->Cost)
            cheapest = &plan;
    }
    // Both are worked out anew on each look, so a plan that has left the list is no longer saved
    // for.
    pendingPlanCost_.reset();
    waitingForPower_ = false;
    if (!cheapest)
        return false;
    const Item_Project& plan = **cheapest;
    // Returning false lets Shop go on to upgrades and buildings while the player saves. The stored
    // price lets BuyBuilding turn down a building that would delay the plan.
    if (dm.CurPower < static_cast<double>(plan.Cost)) {
        pendingPlanCost_ = static_cast<double>(plan.Cost);
        waitingForPower_ = true;
        return false;
    }
    if (hands_->BuyPlan(plan.ID, nullptr).result != PurchaseOutcome::Result::Bought)
        return false;
    ++counters_.plans;
    return true;
}

bool Autoplayer::BuyUpgrade() {
    DataManager& dm = DataManager::Instance();
    const Item_Project* cheapest = nullptr;
    for (const auto& upgrade : dm.CurUpgradeItemInfo) {
        // Upgrades out of reach are skipped without setting the waiting flag; the player does not
        // save for them.
        if (!upgrade || upgrade->IsOwn || dm.CurPower < static_cast<double>(upgrade->Cost))
            continue;
        if (!cheapest || upgrade->Cost < cheapest->Cost)
            cheapest = upgrade.get();
    }
    if (!cheapest || hands_->BuyUpgrade(cheapest->ID).result != PurchaseOutcome::Result::Bought)
        return false;
    ++counters_.upgrades;
    return true;
}

// An estimate that counts taps at the full configured rate while clicking is allowed: a rate of 40
// with 5 taps per second at ClickAdd 2 gives 50. A negative total rate counts as 0.
double Autoplayer::IncomePerSecond() const {
    const DataManager& dm = DataManager::Instance();
    double income = std::max(0.0, static_cast<double>(dm.TotalRates));
    if (dm.IsAllowClick)
        income += options_.tapsPerSecond * static_cast<double>(dm.CurData->ClickAdd);
    return income;
}

bool Autoplayer::BuyBuilding() {
    DataManager& dm = DataManager::Instance();
    const auto& rates = *dm.CurRatas;
    // The ratio carries bonuses on the total over to single buildings: with TotalRates 30 and
    // BuildRates 10 a building listed at 2 is valued at 6. Without building output it is 1, and
    // below it is not allowed to fall under 1.
    const double multiplier =
        dm.BuildRates > 0.0f ? static_cast<double>(dm.TotalRates) / static_cast<double>(dm.BuildRates) : 1.0;
    const Item_Project* needed = nullptr;
    const Item_Project* best = nullptr;
    double bestRate = 0.0;
    // A building the story waits for comes first; while it cannot be afforded the player waits for power.
    for (int id : StoryBuildingNeeds()) {
        const Item_Project* build = dm.BuildProject(id);
        const bool listed = std::any_of(dm.CurBuildItemInfo.begin(), dm.CurBuildItemInfo.end(),
                                        [id](const auto& entry) { return entry && entry->ID == id; });
        // A building that is not listed or is at its cap cannot be bought, so it does not make the
        // player wait.
        if (!build || !listed || build->CurCount >= build->CurMaxNum)
            continue;
        if (dm.CurPower < static_cast<double>(build->Cost)) {
            waitingForPower_ = true;
            continue;
        }
        if (!needed || build->Cost < needed->Cost)
            needed = build;
    }
    for (const auto& entry : dm.CurBuildItemInfo) {
        if (!entry || entry->CurType != ItemType::Item_Project)
            continue;
        const auto* build = static_cast<const Item_Project*>(entry.get());
        if (build->CurCount >= build->CurMaxNum || dm.CurPower < static_cast<double>(build->Cost))
            continue;
        // A building below its NeedValue is also needed, whatever it earns; among all needed and
        // affordable ones the cheapest wins.
        if (build->CurCount < build->NeedValue && (!needed || build->Cost < needed->Cost))
            needed = build;
        const std::size_t id = static_cast<std::size_t>(build->ID);
        const double rate =
            id < rates.size() ? static_cast<double>(rates[id]) * std::max(1.0, multiplier) : 0.0;
        if (rate <= 0.0)
            continue;
        // Compares output per unit of power: 10 per second for 100 gives 0.1 and beats 30 per
        // second for 600, which gives 0.05. The floor of 1 keeps a free building from dividing by
        // zero.
        const double perCost = rate / std::max<double>(1.0, static_cast<double>(build->Cost));
        if (!best || perCost > bestRate / std::max<double>(1.0, static_cast<double>(best->Cost))) {
            best = build;
            bestRate = rate;
        }
    }
    // A needed building is bought even while saving for a plan; the check below applies just to
    // the best earner.
    const Item_Project* choice = needed;
    if (!choice && best) {
        // Saving for a plan: a building is bought only when it brings the plan nearer.
        bool worth = true;
        if (pendingPlanCost_)
            worth = BuildingBringsPlanNearer(*pendingPlanCost_ - dm.CurPower, IncomePerSecond(),
                                             static_cast<double>(best->Cost), bestRate);
        if (worth)
            choice = best;
    }
    if (!choice || hands_->BuyBuild(choice->ID).result != PurchaseOutcome::Result::Bought)
        return false;
    ++counters_.buildings;
    return true;
}

void Autoplayer::Launch() {
    DataManager& dm = DataManager::Instance();
    if (!dm.CurData->IsShowTar) {
        launchPause_ = kLaunchPause;
        return;
    }
    // A changed hit number brings the pause back to its start value. nextLaunch_ is not touched,
    // so the shorter pause counts from the next launch on.
    if (dm.CurData->CurHitNum != lastHitNum_) {
        lastHitNum_ = dm.CurData->CurHitNum;
        launchPause_ = kLaunchPause;
    }
    if (now_ < nextLaunch_)
        return;
    // While the story shows a target, the nuclear buildings' buttons fire at it; at their
    // cap the press costs nothing and still fires.
    bool fired = false;
    for (int id : kLaunchBuildings) {
        const Item_Project* build = dm.BuildProject(id);
        const bool listed = std::any_of(dm.CurBuildItemInfo.begin(), dm.CurBuildItemInfo.end(),
                                        [id](const auto& entry) { return entry && entry->ID == id; });
        if (!build || !listed)
            continue;
        // Below the cap the press is a real purchase and needs the power for it.
        const bool atCap = build->CurCount >= build->CurMaxNum;
        if (!atCap && dm.CurPower < static_cast<double>(build->Cost))
            continue;
        if (hands_->BuyBuild(id).result == PurchaseOutcome::Result::Bought)
            ++counters_.buildings;
        // The press counts as a launch whatever its result; the building counter rises just for a
        // Bought result.
        ++counters_.launches;
        fired = true;
    }
    if (!fired)
        return;
    // A player whose missiles do not land fires less and less often.
    nextLaunch_ = now_ + launchPause_;
    // Without hits the pauses run 5, 10, 20 and so on to 320 seconds, then stay at 600. Both
    // buildings fired in one look share a single pause.
    launchPause_ = std::min(launchPause_ * 2.0, kMaxLaunchPause);
}

// Strikes the first culture in list order that qualifies, one per look. A culture that costs too
// much is passed over, so a cheaper one further down can still be struck.
void Autoplayer::Strike() {
    DataManager& dm = DataManager::Instance();
    for (const auto& culture : dm.CurCulture) {
        if (!culture || culture->IsDead || culture->IsUnderAttack || !culture->IsShow ||
            SparesCulture(options_.policy, culture->ID))
            continue;
        const int cost = culture->AttackCost;
        if (dm.CurPower < static_cast<double>(cost))
            continue;
        // The culture window's confirmed strike.
        dm.CurData->DeterTipComplete = true;
        dm.UnderAttackStart(*culture);
        dm.Pay(cost);
        ++counters_.strikes;
        return;
    }
}

void Autoplayer::TakeMultiplierAd() {
    DataManager& dm = DataManager::Instance();
    PlayerData& d = *dm.CurData;
    // No new multiplier is sought while one above 1 is running or another ad is under way.
    if (!d.IsShowAdvMul || d.ADVMultiple > 1.0f || !AdIdle())
        return;
    if (d.IsFirstClickAdvMult) {
        // The panel grants the first multiplier without an ad.
        dm.AdvPlaySuc();
        d.IsFirstClickAdvMult = false;
        return;
    }
    if (d.CurMultAdvNum <= 0)
        return;
    ++counters_.adsTaken;
    // The failure callback captures this, so the Autoplayer must outlive the ad it asked for.
    ADManager::Instance().ShowAd(
        ADType::AD_MultGain, [] { DataManager::Instance().AdvPlaySuc(); }, [this] { ++counters_.adsFailed; });
}

void Autoplayer::OfferAd(int type) {
    if (!options_.takeAds || !AdIdle()) {
        ++counters_.adsRefused;
        return;
    }
    ++counters_.adsTaken;
    const auto adType = static_cast<ADType>(type);
    // The reward is chosen when the ad pays out. Every type other than AD_OffLine is paid as
    // instant earnings, so a new type needs its own branch here before it is passed in.
    ADManager::Instance().ShowAd(
        adType,
        [adType] {
            DataManager& dm = DataManager::Instance();
            if (adType == ADType::AD_OffLine)
                dm.AddExOfflineEarn();
            else
                dm.AddExRTEarn(kRealTimeAdSeconds);
        },
        [this] { ++counters_.adsFailed; });
}
