/*
 * Drives the main panel's pages, settings and test buttons by clicks and direct calls, then checks
 * controllers, texts, stored data and sounds. Sounds are collected by the fixture from log lines,
 * and reading them empties the collection, so a test discards old sounds before the step it wants
 * to observe. Changes to the saved record are passed to Start, which writes them before the game
 * loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/DateTime.h"
#include "tests/unit/panel/PanelFixture.h"
#include "ui/PanelTexts.h"

namespace {

using engine::ui::Component;

class PagesTest : public PanelTest {
protected:
    int SelectPage() const { return panelui::Selected(panel->Ctr_SelectPage); }
    // Takes every sound recorded so far, not just the one asked for. A second call without new
    // frames finds nothing, so two sounds from one step cannot be checked with two calls.
    bool Played(const std::string& what) {
        const auto s = TakeSounds();
        return std::find(s.begin(), s.end(), what) != s.end();
    }
};

TEST_F(PagesTest, PagingAnnouncesEachPageAndSetsItsState) {
    Start([](PlayerData& d) { d.PageCount = 4; });
    Run(0.5f);
    // An arrow is dimmed to 0.4 when there is no page on its side: the left one on page 0, the
    // right one on page 3 of pages 0 to 3.
    EXPECT_FLOAT_EQ(panel->Btn_Left->alpha(), 0.4f);
    EXPECT_FLOAT_EQ(panel->Btn_Right->alpha(), 1.0f);
    // Drops the sounds made while opening, so the checks below hear just the paging.
    TakeSounds();

    ASSERT_TRUE(Click(panel->Btn_Right));
    Run(1.0f);
    EXPECT_EQ(panel->CurrentPage(), 1);
    EXPECT_EQ(SelectPage(), 1);
    EXPECT_EQ(DM().CurPageIndex, 1);
    EXPECT_TRUE(DM().IsReceiveNews);
    EXPECT_TRUE(Played("page 1, list 0"));
    // The mask fades out over the scene on the view page.
    EXPECT_LT(panel->BGMask->alpha(), 0.1f);

    ASSERT_TRUE(Click(panel->Btn_Right));
    Run(1.0f);
    EXPECT_EQ(SelectPage(), 2);
    EXPECT_TRUE(Played("page 2, list 0"));
    EXPECT_GT(panel->BGMask->alpha(), 0.9f);
    ASSERT_TRUE(Click(panel->Btn_Right));
    Run(1.0f);
    EXPECT_EQ(SelectPage(), 3);
    EXPECT_TRUE(Played("page 3, list 0"));
    EXPECT_FLOAT_EQ(panel->Btn_Right->alpha(), 0.4f);
    EXPECT_FLOAT_EQ(panel->Btn_Left->alpha(), 1.0f);

    // Jumps from page 3 straight to page 0. One frame is enough here, while the clicks above are
    // given a second to scroll.
    panel->ScrollToPage(0, false);
    Frame();
    EXPECT_TRUE(Played("page 0, list 0"));
    EXPECT_FALSE(DM().IsReceiveNews);
}

TEST_F(PagesTest, ASinglePageDimsBothArrows) {
    Start();
    Frame();
    EXPECT_EQ(Data().PageCount, 1);
    EXPECT_FLOAT_EQ(panel->Btn_Left->alpha(), 0.4f);
    EXPECT_FLOAT_EQ(panel->Btn_Right->alpha(), 0.4f);
    // The dimmed arrow still accepts the click; it is the page that must not move.
    ASSERT_TRUE(Click(panel->Btn_Right));
    Run(1.0f);
    EXPECT_EQ(panel->CurrentPage(), 0);
}

TEST_F(PagesTest, TheSettingsPageReturnsToTheSubSystemWithoutAnnouncingItAgain) {
    Start([](PlayerData& d) { d.PageCount = 4; });
    TakeSounds();
    panel->EnterSubSystem(1);
    Frame();
    // Ctr_PanelState reads 0 for the main pages, 1 for the settings and 2 for a sub-system.
    EXPECT_EQ(panelui::Selected(panel->Ctr_PanelState), 2);
    EXPECT_TRUE(Played("sub-page 1"));
    EXPECT_TRUE(panelui::Visible(Part("list_SubPage")));
    EXPECT_FALSE(panelui::Visible(Part("list_Page")));

    ASSERT_TRUE(Click(panel->Btn_Setting));
    Run(0.5f);
    EXPECT_EQ(panelui::Selected(panel->Ctr_PanelState), 1);
    ASSERT_TRUE(Click(Part("page_Setting.btn_Return")));
    Run(0.5f);
    EXPECT_EQ(panelui::Selected(panel->Ctr_PanelState), 2);
    // Played has already emptied the list above, so a sound found here would come from the trip to
    // the settings and back.
    EXPECT_TRUE(TakeSounds().empty());

    ASSERT_TRUE(Click(panel->Btn_ReturnCentre));
    Frame();
    EXPECT_EQ(panelui::Selected(panel->Ctr_PanelState), 0);
    // -1 marks that no sub-page is remembered, so the panel is back on its main pages.
    EXPECT_EQ(panel->PreSubPageIndex, -1);
}

TEST_F(PagesTest, TheCalendarShowsTheDateAndCountsDaysOnTheFirstThreePages) {
    Start([](PlayerData& d) { d.PageCount = 4; });
    panel->Kalendar(1, 1, 1);
    EXPECT_EQ(TextOf("txt_Time"), "0001.01.01");
    // Copied after the first Kalendar call, so the second call alone accounts for the difference
    // of one day on page 1.
    const auto before = DM().PageDurations;
    panel->ScrollToPage(1, false);
    Frame();
    panel->Kalendar(1, 1, 2);
    EXPECT_EQ(TextOf("txt_Time"), "0001.01.02");
    EXPECT_EQ(DM().PageDurations[1], before[1] + 1);
    panel->ScrollToPage(3, false);
    Frame();
    // The whole list is compared afterwards, so a day counted for a different page would be
    // noticed too.
    const auto onCentre = DM().PageDurations;
    panel->Kalendar(1, 1, 3);
    EXPECT_EQ(DM().PageDurations, onCentre) << "days on the centre page are not counted";
}

TEST_F(PagesTest, TheViewPageShowsShipStoryWaitAndDefence) {
    Start([](PlayerData& d) { d.PageCount = 2; });
    panel->ScrollToPage(1, false);
    Frame();
    EXPECT_EQ(TextOf("txt_ShipName"), "\"" + DM().CurShipName + "\"");
    // A story wait of 30 s that began 10 s ago (save times are whole seconds: so is the clock here).
    const double now = engine::Time().LocalNow().Seconds();
    // Moves the clock to the next whole second; at a fraction of .6 it advances 0.4 s. The start
    // time is saved without fractions, so otherwise the remaining wait would not be exactly 30 -
    // 10 = 20 s.
    clock.Advance(std::ceil(now) - now);
    Data().FinishTime = 30;
    Data().CompletionTimes = engine::Time().LocalNow().AddSeconds(-10).ToText();
    Data().StarEngaged = true;
    Data().MaxStarDefence = 200;
    Data().StarDefence = 50;
    Data().ExtraMultiple = 2;
    // Updates the panel without moving the clock. A normal frame would add 1/45 s and leave the
    // wait just under 20 s.
    Frame(0.0f);
    EXPECT_TRUE(panelui::Visible(Part("txt_CountDown")));
    EXPECT_EQ(TextOf("txt_CountDown"), "00:00:20");
    EXPECT_TRUE(panelui::Visible(panel->Progress_StarDefence));
    // A defence of 50 out of 200 is shown as 25 percent.
    EXPECT_DOUBLE_EQ(dynamic_cast<engine::ui::ProgressBar&>(*panel->Progress_StarDefence).value(), 25.0);
    EXPECT_TRUE(panelui::Visible(panel->Lod_MulState));
    EXPECT_EQ(dynamic_cast<engine::ui::Loader&>(*panel->Lod_MulState).url(), "ui://ths6oaook7fce7x");
    EXPECT_FALSE(panelui::Visible(panel->Lod_RatioState));

    Data().FinishTime = 0;
    Data().StarEngaged = false;
    Frame();
    EXPECT_FALSE(panelui::Visible(Part("txt_CountDown")));
    EXPECT_FALSE(panelui::Visible(panel->Progress_StarDefence));
}

}  // namespace

namespace {

TEST_F(PagesTest, TestModeButtonsAddPowerAndCutTheStorysWaits) {
    Start();
    EXPECT_FALSE(panelui::Visible(Part("GM")));
    // The fixture hands testMode to the game inside Start, so changing it needs a new game.
    TearDown();
    SetUp();
    testMode = true;
    Start();
    ASSERT_TRUE(panelui::Visible(Part("GM")));
    SetPower(2);
    ASSERT_TRUE(Click(Part("GM")));
    // Power is held both in DataManager and in the player record, and the button has to change the
    // two together.
    EXPECT_EQ(DM().CurPower, 60.0);
    EXPECT_EQ(Data().CurPower, 60.0);
    Data().FinishTime = 30;
    Data().DelayTime = 0;
    ASSERT_TRUE(Click(Part("GM_Skip")));
    // The wait of 30 is cut to 1, not to 0, while a delay that is already 0 is not raised to 1.
    EXPECT_EQ(Data().FinishTime, 1.0f);
    EXPECT_EQ(Data().DelayTime, 0.0f);
}

}  // namespace

namespace {

TEST_F(PagesTest, TheAutoReplySwitchFlipsTheStoredFlagWithItsLook) {
    Start([](PlayerData& d) { d.IsAutoReply = false; });
    engine::ui::Controller* look = panel->Page_Setting->GetController("ctr_AutoResponse");
    ASSERT_NE(look, nullptr);
    // The controller runs opposite to the flag: index 1 is off and index 0 is on. It must already
    // be right before the settings page is first opened.
    EXPECT_EQ(look->selectedIndex(), 1) << "off at start";
    ASSERT_TRUE(Click(panel->Btn_Setting));
    Run(0.6f);
    Component* button = Part("page_Setting.btn_AutoReply");
    ASSERT_TRUE(Click(button));
    EXPECT_TRUE(Data().IsAutoReply);
    EXPECT_EQ(look->selectedIndex(), 0);
    EXPECT_TRUE(panelui::Visible(Part("page_Setting.icon_AutoReplyOn")));
    ASSERT_TRUE(Click(button));
    EXPECT_FALSE(Data().IsAutoReply);
    EXPECT_EQ(look->selectedIndex(), 1);
}

}  // namespace
