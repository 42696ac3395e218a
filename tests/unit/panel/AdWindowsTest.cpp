/*
 * Tests the panel's advertising windows against a fake ad network, so that no real ad is needed. A
 * test prepares the player record through StartWithAds, opens a window by a tap or a direct call,
 * presses its buttons and runs frames until the result arrives. It then checks the rewards in the
 * record and which windows and buttons are left showing.
 */
#include <gtest/gtest.h>

#include "engine/ads/AdNetwork.h"
#include "services/ADManager.h"
#include "tests/unit/panel/PanelFixture.h"
#include "ui/PanelWindows.h"

namespace {

using engine::ui::Component;
using panelui::Visible;

class AdWindowsTest : public PanelTest {
protected:
    // Goes through the panel, so it is usable once the game has started.
    AdWindows& A() { return panel->Windows->Ads; }
    static Component* In(Component* window, const char* name) { return panelui::FindAny(window, name); }
    void StartWithAds(const std::function<void(PlayerData&)>& saved = nullptr) {
        Start([&](PlayerData& d) {
            // Set before the test's own changes, so that `saved` can still override it. Two pages
            // are needed to scroll to page 1.
            d.PageCount = 2;
            if (saved)
                saved(d);
        });
        // The manager is given the address of a fixture member, so the network lasts as long as
        // the test body.
        ADManager::Instance().SetNetwork(&network);
    }
    engine::FakeAdNetwork network;
};

TEST_F(AdWindowsTest, TheFirstMultiplierIsFreeAndUsesNoAd) {
    StartWithAds([](PlayerData& d) { d.IsShowAdvMul = true; });
    panel->ScrollToPage(1, false);
    Frames(2);
    ASSERT_TRUE(Click(A().Btn_AdvClick));
    Frame();
    ASSERT_TRUE(Visible(A().Win_Advertising));
    const int adsBefore = Data().CurMultAdvNum;
    ASSERT_TRUE(Click(In(A().Win_Advertising, "btn_Play")));
    Frame();
    // The reward comes without a showing, and the stock of ads checked below stays the same.
    EXPECT_EQ(network.Shows(), 0);
    EXPECT_FLOAT_EQ(Data().ADVMultiple, 2.0f);
    EXPECT_EQ(Data().CurMultAdvNum, adsBefore);
    EXPECT_FALSE(Data().IsFirstClickAdvMult);
    EXPECT_FALSE(Visible(A().Win_Advertising));
    EXPECT_NE(panelui::TextOf(A().Btn_AdvClick).find("2.00"), std::string::npos);
}

TEST_F(AdWindowsTest, WithoutAdsLeftThePlayButtonIsGreyUntilTheDailyRefresh) {
    StartWithAds([](PlayerData& d) {
        // Otherwise the free first multiplier would apply and the empty stock would not matter.
        d.IsFirstClickAdvMult = false;
        d.CurMultAdvNum = 0;
    });
    A().ShowWinAdv(true);
    Frame();
    Component* play = In(A().Win_Advertising, "btn_Play");
    EXPECT_TRUE(play->grayed());
    EXPECT_FALSE(play->touchable());
    Data().CurMultAdvNum = 24;
    // No frame runs after this call, so the button must recover within it.
    DM().OnAdvUpdate();
    EXPECT_FALSE(play->grayed());
    EXPECT_TRUE(play->touchable());
}

TEST_F(AdWindowsTest, AFailedAdShowsTheNoticeAndChangesNothing) {
    StartWithAds([](PlayerData& d) { d.IsFirstClickAdvMult = false; });
    network.SetMode(engine::FakeAdNetwork::Mode::Fail);
    A().ShowWinAdv(true);
    Frame();
    ASSERT_TRUE(Click(In(A().Win_Advertising, "btn_Play")));
    Frames(2);
    EXPECT_TRUE(panelui::Playing(A().Trs_AdvFailed));
    EXPECT_FLOAT_EQ(Data().ADVMultiple, 1.0f);
    // A failed ad is not taken from the stock of 24, and the window stays open so the player can
    // try again.
    EXPECT_EQ(Data().CurMultAdvNum, 24);
    EXPECT_TRUE(Visible(A().Win_Advertising));
}

TEST_F(AdWindowsTest, TheOfflineWindowOffersHalfTheEarningsAndPaysThemAfterTheAd) {
    StartWithAds();
    DM().CurOffEaring = 1000;
    SetPower(100);
    // The hook must be filled before it is called, because calling an empty std::function throws.
    ASSERT_TRUE(DM().OnAdvOffLineOpen);
    DM().OnAdvOffLineOpen(true, 1000);
    Frame();
    ASSERT_TRUE(Visible(A().Win_AdvOffLine));
    EXPECT_NE(panelui::TextOf(In(A().Win_AdvOffLine, "title")).find("500"), std::string::npos);
    ASSERT_TRUE(Click(In(A().Win_AdvOffLine, "btn_Play")));
    Frames(2);
    // Half of the 1000 earned offline is 500, added to the 100 already held.
    EXPECT_DOUBLE_EQ(Data().CurPower, 600);
    EXPECT_FALSE(Visible(A().Win_AdvOffLine));
}

TEST_F(AdWindowsTest, UnlockPointsOpenTheNextChapterAndAnAdEarnsOne) {
    StartWithAds([](PlayerData& d) {
        d.CurUnlockPlanetNum = 3;
        d.CurUnlockNum = 4;
        d.IsShowUnlock = true;
    });
    ASSERT_GT(DM().AllUnlockInfo.size(), 4u);
    // Row 3 matches CurUnlockPlanetNum, so the next chapter costs 5 points and the 4 in the record
    // fall one short.
    DM().AllUnlockInfo[3].UnlockValue = 5;
    SetPower(1000);
    A().ShowWinUnlock(true);
    Frame();
    Component* unlock = In(A().Win_AdvUnlock, "btn_Unlock");
    EXPECT_FALSE(unlock->touchable()) << "4 points of 5";
    ASSERT_TRUE(Click(In(A().Win_AdvUnlock, "btn_Play")));
    Frames(2);
    EXPECT_EQ(Data().CurUnlockNum, 5);
    EXPECT_EQ(Data().CurUnlockAdvNum, 11);
    // Besides the point, the ad raises the power from 1000 by 150.
    EXPECT_NEAR(Data().CurPower, 1150, 1e-3);
    EXPECT_TRUE(unlock->touchable());
    ASSERT_TRUE(Click(unlock));
    Frame();
    // Unlocking spends all 5 points and moves the chapter number from 3 to 4.
    EXPECT_EQ(Data().CurUnlockNum, 0);
    EXPECT_EQ(Data().CurUnlockPlanetNum, 4);
    EXPECT_FALSE(Visible(A().Win_AdvUnlock)) << "the fourth chapter closes the window";
}

TEST_F(AdWindowsTest, TheInstantEarningsButtonWaitsAMinuteAndOpensItsWindowOnTheThirdShowing) {
    StartWithAds();
    GameManager::Instance()->IsOpenExAdv = true;
    A().ShowAdvRTBtn(true);
    EXPECT_TRUE(Visible(A().Btn_AdvRT));
    A().ShowAdvRTBtn(false);
    // This request is refused and does not count as a showing. The three that count are the first
    // call and the two made after the waits.
    A().ShowAdvRTBtn(true);
    EXPECT_FALSE(Visible(A().Btn_AdvRT)) << "not within 60 seconds of hiding";
    // Steps of one second, 61 in all, carry the clock just past the 60-second wait.
    for (int s = 0; s < 61; ++s) Frame(1.0f);
    A().ShowAdvRTBtn(true);
    EXPECT_TRUE(Visible(A().Btn_AdvRT));
    EXPECT_FALSE(Visible(A().Win_AdvRT));
    for (int s = 0; s < 61; ++s) Frame(1.0f);
    EXPECT_FALSE(Visible(A().Btn_AdvRT)) << "its life is under a minute";
    // The button went away by itself during the last wait, so the pause has to pass once more
    // before the third showing.
    for (int s = 0; s < 61; ++s) Frame(1.0f);
    A().ShowAdvRTBtn(true);
    EXPECT_TRUE(Visible(A().Win_AdvRT)) << "the third showing opens the window";
}

}  // namespace
