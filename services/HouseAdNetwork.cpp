/*
 * Runs one sponsor card at a time through load, show, countdown and close. Load picks the card,
 * Show opens it in the view, Tick advances the clock, and End finishes it whether the time ran
 * out, the viewer closed it or the view changed. The listener given to Show hears of the reward,
 * if any, before the close.
 */
#include "services/HouseAdNetwork.h"

#include <stdexcept>

const std::array<HouseAdCard, 3> HouseAdNetwork::kCards = {{
    {"shipyard", "tx_HouseAd_ShipyardTitle", "tx_HouseAd_ShipyardBody", "tx_HouseAd_ShipyardSponsor", "#4FC3F7"},
    {"observatory", "tx_HouseAd_ObservatoryTitle", "tx_HouseAd_ObservatoryBody", "tx_HouseAd_ObservatorySponsor",
     "#B69CFF"},
    {"tea", "tx_HouseAd_TeaTitle", "tx_HouseAd_TeaBody", "tx_HouseAd_TeaSponsor", "#F2A65A"},
}};

void HouseAdNetwork::SetView(HouseAdView* view) {
    if (view_ == view)
        return;
    // This must come before view_ changes, so that End closes the card in the view that drew it.
    if (showing_)
        End(false);
    view_ = view;
    // A card loaded but not yet shown can no longer appear, so its loader is called again, this
    // time with false.
    if (!view_ && card_) {
        card_ = nullptr;
        if (loaded_)
            loaded_(false, "the sponsor card's window is gone");
    }
}

void HouseAdNetwork::Start(Done done) {
    if (done)
        done(true, "house ads");
}

void HouseAdNetwork::Load(const std::string&, const std::string&, Done loaded) {
    loaded_ = std::move(loaded);
    if (!view_) {
        if (loaded_)
            loaded_(false, "no window to show a sponsor card in");
        return;
    }
    // The card on screen is still card_, so a load during it is refused instead of replacing it.
    if (showing_) {
        if (loaded_)
            loaded_(false, "a sponsor card is on screen");
        return;
    }
    card_ = &kCards[next_];
    next_ = (next_ + 1) % kCards.size();
    if (loaded_)
        loaded_(true, card_->id);
}

void HouseAdNetwork::Show(engine::AdShowListener listener) {
    if (!view_ || !card_ || showing_)
        throw std::logic_error("no sponsor card is ready to show");
    listener_ = std::move(listener);
    showing_ = true;
    elapsed_ = 0.0f;
    view_->OpenCard(*card_, kCardSeconds);
    if (listener_.onShown)
        listener_.onShown();
}

void HouseAdNetwork::Tick(float dt) {
    if (!showing_)
        return;
    elapsed_ += dt;
    if (elapsed_ >= kCardSeconds) {
        End(true);
        return;
    }
    // At 6 seconds elapsed the view gets 9 seconds left and closable true.
    if (view_)
        view_->UpdateCard(kCardSeconds - elapsed_, elapsed_ >= kCloseAfter);
}

bool HouseAdNetwork::RequestClose() {
    if (!showing_ || elapsed_ < kCloseAfter)
        return false;
    End(false);
    return true;
}

void HouseAdNetwork::End(bool rewarded) {
    showing_ = false;
    card_ = nullptr;
    if (view_)
        view_->CloseCard();
    // The state is reset and the listener moved out before the callbacks run, so a callback may
    // load and show the next card without End wiping its listener.
    engine::AdShowListener listener = std::move(listener_);
    listener_ = {};
    if (rewarded && listener.onReward)
        listener.onReward();
    if (listener.onClosed)
        listener.onClosed();
}
