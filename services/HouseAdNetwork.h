#pragma once
#include <array>
#include <string>

#include "core/Singleton.h"
#include "engine/ads/AdNetwork.h"

// One sponsor card of the game's own ad network: language keys of its texts and the
// accent colour of its art.
struct HouseAdCard {
    const char* id;
    const char* titleKey;
    const char* bodyKey;
    const char* sponsorKey;
    const char* accent;  // "#RRGGBB"
};

// Draws the sponsor card over the whole window (ui/HouseAdWindow).
class HouseAdView {
public:
    virtual ~HouseAdView() = default;
    virtual void OpenCard(const HouseAdCard& card, float seconds) = 0;
    // Every frame while the card shows: the seconds left and whether it may be closed.
    virtual void UpdateCard(float secondsLeft, bool closable) = 0;
    virtual void CloseCard() = 0;
};

// The game's own rewarded-ad network: a short sponsor card drawn by the game. The card
// runs kCardSeconds; it can be closed after kCloseAfter seconds, and closing it before
// the end grants no reward. When the countdown ends the reward is granted and the card
// closes by itself. The cards take turns. Without a view nothing loads. Everything
// runs on the main thread; time passes through Tick (the view's frame).
class HouseAdNetwork final : public engine::AdNetwork, public T_SingleTonBase<HouseAdNetwork> {
public:
    static constexpr float kCardSeconds = 15.0f;
    static constexpr float kCloseAfter = 5.0f;
    static const std::array<HouseAdCard, 3> kCards;

    // The view the cards show in (not owned); nullptr for none.
    void SetView(HouseAdView* view);

    void Start(Done done) override;
    bool SdkReady() const override { return true; }
    void Load(const std::string& slot, const std::string& userId, Done loaded) override;
    void Show(engine::AdShowListener listener) override;

    // Advances the card shown by `dt` seconds.
    void Tick(float dt);
    // The viewer asks to close the card; false (and the card stays) before kCloseAfter.
    bool RequestClose();

    bool Showing() const { return showing_; }
    float Elapsed() const { return elapsed_; }
    // The card loaded or showing; nullptr when none.
    const HouseAdCard* Card() const { return card_; }

private:
    friend class T_SingleTonBase<HouseAdNetwork>;
    HouseAdNetwork() = default;

    void End(bool rewarded);

    HouseAdView* view_ = nullptr;
    const HouseAdCard* card_ = nullptr;
    Done loaded_;
    engine::AdShowListener listener_;
    std::size_t next_ = 0;
    float elapsed_ = 0.0f;
    bool showing_ = false;
};
