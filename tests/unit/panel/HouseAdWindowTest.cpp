/*
 * Follows the offline bonus from the offer, through the sponsor card, to the payment or its
 * absence. OpenCard makes the house network the ad source, raises the offer and presses play;
 * Seconds then lets the card's countdown run.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "services/ADManager.h"
#include "services/HouseAdNetwork.h"
#include "tests/unit/panel/PanelFixture.h"
#include "ui/PanelWindows.h"

namespace {

using engine::ui::Component;
using panelui::Visible;

// The offline bonus paid through the house network's sponsor card in the panel.
class HouseAdWindowTest : public PanelTest {
protected:
    HouseAdWindow& Card() { return panel->Windows->HouseAd; }
    static Component* In(Component* window, const char* name) { return panelui::FindAny(window, name); }
    void OpenCard() {
        Start();
        // The network has to be in place before btn_Play is pressed, as that click asks it for the
        // card.
        ADManager::Instance().SetNetwork(&HouseAdNetwork::Instance());
        DM().CurOffEaring = 1000;
        SetPower(100);
        DM().OnAdvOffLineOpen(true, 1000);
        Frame();
        AdWindows& ads = panel->Windows->Ads;
        ASSERT_TRUE(Click(In(ads.Win_AdvOffLine, "btn_Play")));
        Frame();
    }
    // Whole seconds of frames.
    void Seconds(int n) {
        // Ten steps of 0.1 s make a second, so the countdown moves in small steps instead of one
        // jump.
        for (int i = 0; i < n * 10; ++i) Frame(0.1f);
    }
};

TEST_F(HouseAdWindowTest, TheCardShowsItsSponsorCountsDownAndPaysWhenWatchedToTheEnd) {
    OpenCard();
    ASSERT_TRUE(Visible(Card().Win_HouseAd));
    EXPECT_FALSE(panelui::TextOf(In(Card().Win_HouseAd, "txt_Title")).empty());
    EXPECT_FALSE(Visible(Card().Btn_Close)) << "no close before the wait";
    EXPECT_TRUE(AudioManager::Instance().IsMute);
    Seconds(3);
    // 12 left after three seconds means the card runs for 15.
    EXPECT_NE(panelui::TextOf(In(Card().Win_HouseAd, "txt_Countdown")).find("12"), std::string::npos);
    Seconds(3);
    EXPECT_TRUE(Visible(Card().Btn_Close));
    EXPECT_DOUBLE_EQ(Data().CurPower, 100) << "nothing before the end";
    Seconds(10);
    EXPECT_FALSE(Visible(Card().Win_HouseAd));
    // 3 + 3 + 10 = 16 seconds have passed, beyond the 15. The offer of 1000 pays 500 here, and 100
    // + 500 = 600.
    EXPECT_DOUBLE_EQ(Data().CurPower, 600);
    EXPECT_FALSE(AudioManager::Instance().IsMute);
}

TEST_F(HouseAdWindowTest, ClosingTheCardEarlyPaysNothingAndLeavesTheOfferOpen) {
    OpenCard();
    Seconds(6);
    ASSERT_TRUE(Click(Card().Btn_Close));
    Frame();
    EXPECT_FALSE(Visible(Card().Win_HouseAd));
    // 6 + 12 = 18 seconds, so a countdown still running behind the closed card would have paid by
    // now.
    Seconds(12);
    EXPECT_DOUBLE_EQ(Data().CurPower, 100);
    EXPECT_TRUE(Visible(panel->Windows->Ads.Win_AdvOffLine));
    EXPECT_FALSE(AudioManager::Instance().IsMute);
}

}  // namespace
