/*
 * Presses straight into the game, passing on what DataManager and Purchase return; Tap alone
 * always reports true, since no button stands between it and the game.
 */
#include "game/autoplay/AutoplayHands.h"

#include "game/DataManager.h"

bool AutoplayHands::Tap() {
    DataManager::Instance().ClickAdd();
    return true;
}

PurchaseOutcome AutoplayHands::BuyPlan(int id, std::function<void()> onAdFailed) {
    return Purchase::BuyPlan(id, std::move(onAdFailed));
}

PurchaseOutcome AutoplayHands::BuyUpgrade(int id) {
    return Purchase::BuyUpgrade(id);
}

PurchaseOutcome AutoplayHands::BuyBuild(int id) {
    return Purchase::BuyBuild(id);
}

bool AutoplayHands::Answer(int row) {
    return DataManager::Instance().InvokeChatItemAction(row);
}
