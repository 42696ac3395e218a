#pragma once
#include <functional>

#include "game/Purchase.h"

// How the built-in player presses things. The default presses straight into the game
// (DataManager, Purchase); a window's player presses the main panel's buttons instead
// (ui/PanelAutoplay), so that a play-through can be watched and the panel is exercised.
class AutoplayHands {
public:
    virtual ~AutoplayHands() = default;
    // One tap of the tap button; false when there was nothing to tap.
    virtual bool Tap();
    virtual PurchaseOutcome BuyPlan(int id, std::function<void()> onAdFailed);
    virtual PurchaseOutcome BuyUpgrade(int id);
    virtual PurchaseOutcome BuyBuild(int id);
    // Taps the chat row `row` (an answer); false when it has no action or cannot be reached.
    virtual bool Answer(int row);
};
