#pragma once
#include <functional>
#include <string>

// What pressing a project's buy button did. The caller plays `clip` (the
// item's success or failure sound).
struct PurchaseOutcome {
    enum class Result {
        Bought,       // paid, the item's action ran
        Refused,      // not affordable, at its cap, or not on the visible list
        AdRequested,  // the ad plan: the outcome comes with the ad
    };
    Result result = Result::Refused;
    std::string clip;
    // The instant-earnings ad is worth offering: the next unit costs more than
    // the balance.
    bool offerRealTimeAd = false;
};

// The purchase rules of the project lists, for the main panel, tests and the
// autoplayer. Each takes the item's row ID; an item that is not on its
// visible list is refused.
namespace Purchase {

// Plan 67 is bought with a rewarded ad: power grows by its cost when the ad
// grants, `onAdFailed` runs when it does not.
PurchaseOutcome BuyPlan(int id, std::function<void()> onAdFailed = nullptr);
PurchaseOutcome BuyUpgrade(int id);
PurchaseOutcome BuyBuild(int id);

}  // namespace Purchase
