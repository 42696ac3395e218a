/*
 * Drives the build page's plan, building and upgrade tabs by clicks and checks the panel's widgets
 * against the game data behind them. The fixture waits for the opening to end, puts two plans and
 * three buildings on their lists and scrolls to page index 2. A test then opens a tab, finds a row
 * through its record's position in the current list, sets the power balance and clicks. Effects
 * show up over frames, so checks of rows, colours and badges follow a Frame call. Recorded sounds
 * are taken off before a click whose sound matters, so that older ones cannot satisfy the check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "tests/unit/panel/PanelFixture.h"
#include "ui/PanelTexts.h"

namespace {

using engine::ui::Component;
using engine::ui::List;

// A game whose story has opened the build page, with the first plans and the first
// buildings on their lists; the player stands on the build page.
class ProjectListsTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Pages are counted from 0, so three of them make index 2, the page scrolled to below, the
        // last one.
        Start([](PlayerData& d) { d.PageCount = 3; });
        // A fatal failure in SetUp keeps the test body from running, so no test works on a game
        // whose opening is still playing.
        ASSERT_TRUE(RunUntil([] { return Data().IsStart; }, 5)) << "the opening animation did not end";
        for (int plan : {0, 1}) DM().ShowPlanItem(plan, true);
        for (int build : {3, 4, 5}) DM().ShowBuildItem(build, true);
        Frame();
        panel->ScrollToPage(2, false);
        Frame();
    }

    // A fatal assertion returns only from the function it stands in: after a failed click the
    // calling test goes on, with the failure recorded.
    void OpenTab(Component* tab) {
        ASSERT_TRUE(Click(tab));
        Frame();
    }
    // A record's ID and its row differ once entries leave the list, so rows are looked up by ID
    // each time. The result is -1 for an ID that is not listed, which the purchase test uses to
    // see that plan 0 is gone.
    int IndexOf(const std::vector<std::shared_ptr<Item_Project>>& list, int id) const {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->ID == id)
                return static_cast<int>(i);
        return -1;
    }
    Component* PlanRow(int id) const { return Row(panel->List_Plan, IndexOf(DM().CurPlanItemInfo, id)); }
    // Returns null for a building that is not listed, without asking the list for a row.
    Component* BuildRow(int id) const {
        const auto& list = DM().CurBuildItemInfo;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->ID == id)
                return Row(panel->List_Build, static_cast<int>(i));
        return nullptr;
    }
    // The controller's page is 1 for an expanded entry and 0 for a collapsed one.
    static int Unfolded(Component* row) { return panelui::Selected(row->GetController("ctr_HideOrShow")); }
    // Takes the recorded sounds off the record while searching them, so a second call sees only
    // what was played since. `what` may stand anywhere within a line.
    bool Played(const std::string& what) {
        const auto s = TakeSounds();
        return std::any_of(s.begin(), s.end(),
                           [&](const std::string& line) { return line.find(what) != std::string::npos; });
    }
};

TEST_F(ProjectListsTest, APlanBoughtAtExactlyItsCostUpdatesPowerListAndBadges) {
    OpenTab(panel->Btn_Plan);
    Component* row = PlanRow(0);
    ASSERT_NE(row, nullptr);
    // The reference is to the record in the full table, so it still serves after the plan has left
    // the current list.
    const Item_Project& plan = *DM().AllPlanItemInfo[0];
    EXPECT_EQ(panelui::TextOf(row->GetChild("btn_Project")), PanelTexts::PriceText(plan.Cost));
    EXPECT_EQ(TextOf("img_PlanNews"), "");
    // News elsewhere while the plans tab is open: its own flag clears, the others show.
    (*Data().ListNews)[5] = true;
    Frame();
    EXPECT_FALSE((*Data().ListNews)[2]);
    EXPECT_FALSE(panelui::Visible(panel->Img_PlanNews));
    EXPECT_TRUE(panelui::Visible(panel->Img_UpgradeNews));

    ASSERT_TRUE(Click(row->GetChild("btn_Project")));
    Frame();
    EXPECT_EQ(Unfolded(row), 1);
    // The mask is hidden while an entry is expanded and comes back once none is, as after the
    // purchase below.
    EXPECT_FALSE(panelui::Visible(panel->BGMask));
    EXPECT_FLOAT_EQ(PlanRow(1)->alpha(), 0.2f) << "the other entries fade within a frame";

    SetPower(static_cast<double>(plan.Cost));
    Frame();  // the game sees the new balance
    // The balance is set again because the frame may have moved it, and the purchase has to happen
    // at exactly the cost.
    SetPower(static_cast<double>(plan.Cost));
    // Drops the sounds of the earlier clicks, so the success clip found below comes from this
    // purchase.
    TakeSounds();
    ASSERT_TRUE(Click(row->GetChild("btn_Expense")));
    EXPECT_TRUE(Played("Audio_Project one-shot " + plan.ClipName_PurchaseSucceeded));
    Frame();
    EXPECT_TRUE(plan.IsOwn);
    EXPECT_EQ(TextOf("txt_Power"), PanelTexts::PowerText(DM().CurPower));
    EXPECT_EQ(IndexOf(DM().CurPlanItemInfo, 0), -1);
    EXPECT_EQ(panel->List_Plan->numItems(), static_cast<int>(DM().CurPlanItemInfo.size()));
    EXPECT_TRUE(panelui::Visible(panel->BGMask));
    // Compared with the flag instead of a fixed value, so the check holds whether or not the
    // purchase brought news for the buildings.
    EXPECT_EQ(panelui::Visible(panel->Img_BuildNews), static_cast<bool>((*Data().ListNews)[1]));
}

TEST_F(ProjectListsTest, APlanOneUnitShortPlaysTheFailureClipAndBuysNothing) {
    OpenTab(panel->Btn_Plan);
    Component* row = PlanRow(0);
    ASSERT_NE(row, nullptr);
    const Item_Project& plan = *DM().AllPlanItemInfo[0];
    // One unit below the cost is the nearest balance that must still fail; the test above covers
    // the cost itself.
    SetPower(static_cast<double>(plan.Cost - 1));
    Frames(2);  // the game's affordance, then the panel's colour
    SetPower(static_cast<double>(plan.Cost - 1));
    EXPECT_EQ(row->GetChild("btn_Project")->color(), panel->Color_CannotBuy);
    ASSERT_TRUE(Click(row->GetChild("btn_Project")));
    Frame();
    TakeSounds();
    ASSERT_TRUE(Click(row->GetChild("btn_Expense")));
    EXPECT_TRUE(Played("Audio_Project one-shot " + plan.ClipName_PurchaseFailed));
    EXPECT_FALSE(plan.IsOwn);
    // The refused purchase took nothing: the balance is still the exact amount set before the
    // clicks.
    EXPECT_EQ(DM().CurPower, static_cast<double>(plan.Cost - 1));
    // One more unit is enough to turn the button's colour, again after two frames.
    SetPower(static_cast<double>(plan.Cost));
    Frames(2);
    EXPECT_EQ(row->GetChild("btn_Project")->color(), panel->Color_CanBuy);
}

TEST_F(ProjectListsTest, ABuildingCountsUpAndItsButtonShowsTheCount) {
    OpenTab(panel->Btn_Build);
    Component* row = BuildRow(4);
    ASSERT_NE(row, nullptr);
    Item_Project& build = *DM().BuildProject(4);
    // Copied, not referenced, because the purchase raises the record's Cost and the old price is
    // compared with it at the end.
    const int64_t firstCost = build.Cost;
    SetPower(static_cast<double>(firstCost) + 1000.0);
    Frame();
    std::vector<std::pair<std::string, StoryLinks::Props>> events;
    DM().Links.TrackEvent = [&](const std::string& name, const StoryLinks::Props& props) {
        events.emplace_back(name, props);
    };
    ASSERT_TRUE(Click(row->GetChild("btn_Expense")));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].first, "lumaro_game_bufflevelup");
    EXPECT_EQ(events[0].second.at("buffid"), "104");
    // The event carries the count before and after the purchase, so a first building reports 0 and
    // 1.
    EXPECT_EQ(events[0].second.at("bef"), "0");
    EXPECT_EQ(events[0].second.at("af"), "1");
    EXPECT_EQ(events[0].second.at("uptype"), "建造");
    Frame();
    EXPECT_EQ(build.CurCount, 1);
    EXPECT_EQ((*Data().CurBuildCounts)[4], 1);
    // Looked up afresh, so the checks read the row that shows the building now and not one from
    // before the purchase.
    row = BuildRow(4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(panelui::TextOf(row->GetChild("btn_Expense")), "1");
    EXPECT_EQ(panelui::TextOf(row->GetChild("btn_Project")), PanelTexts::BuildPriceText(build));
    EXPECT_GT(build.Cost, firstCost);
    // With the rate counted, the entry tells its share of the building output: all of it.
    Frames(2);
    // Refreshed after the two frames, so the entry's text is written with the new rates. One
    // building is counted, so its rate equals the sum of the rates and the share is 100.00%.
    panel->RefreshBuildList();
    const std::string info = panelui::TextOf(panelui::FindAny(BuildRow(4), "Txt_ProjectInfo"));
    EXPECT_NE(info.find("100.00%"), std::string::npos)
        << info << " rates " << DM().FacilityRates[4] << "/" << DM().BuildRates;
}

TEST_F(ProjectListsTest, LeavingThePageOrTheTabCollapsesTheOpenEntry) {
    OpenTab(panel->Btn_Plan);
    Component* row = PlanRow(0);
    ASSERT_TRUE(Click(row->GetChild("btn_Project")));
    Frame();
    ASSERT_EQ(Unfolded(row), 1);
    // Expanding another entry collapses the first.
    ASSERT_TRUE(Click(PlanRow(1)->GetChild("btn_Project")));
    Frame();
    EXPECT_EQ(Unfolded(PlanRow(0)), 0);
    EXPECT_FLOAT_EQ(PlanRow(0)->alpha(), 0.2f);
    EXPECT_EQ(Unfolded(PlanRow(1)), 1);

    panel->ScrollToPage(0, false);
    Frame();
    // An index of -1 means that no plan is expanded.
    EXPECT_EQ(panel->CurPlanItemIndex, -1);
    EXPECT_TRUE(panelui::Visible(panel->BGMask));
    // The record is folded as well as the widget, so the row is still collapsed when the page is
    // shown again below.
    EXPECT_FALSE(DM().AllPlanItemInfo[1]->IsUnfold);
    panel->ScrollToPage(2, false);
    Frame();
    EXPECT_EQ(Unfolded(PlanRow(1)), 0);
    // With no entry expanded, the faded rows return from 0.2 to full opacity.
    EXPECT_FLOAT_EQ(PlanRow(0)->alpha(), 1.0f);
}

TEST_F(ProjectListsTest, TabsAnnounceTheirListAndShowTheirList) {
    // Empties the record of what the setup played.
    TakeSounds();
    OpenTab(panel->Btn_Upgrade);
    // Each tab's sound names its list by number: 2 for the upgrades here, 0 for the buildings
    // below.
    EXPECT_TRUE(Played("list 2"));
    EXPECT_TRUE(panelui::Visible(panel->List_Upgrade));
    EXPECT_FALSE(panelui::Visible(panel->List_Plan));
    OpenTab(panel->Btn_Upgrade);
    // Taken directly instead of through Played, because the check is that nothing at all was
    // played, and the message can then quote the first line.
    const auto again = TakeSounds();
    EXPECT_TRUE(again.empty()) << "the open tab again is no change: " << (again.empty() ? "" : again[0]);
    OpenTab(panel->Btn_Build);
    EXPECT_TRUE(Played("list 0"));
    EXPECT_TRUE(panelui::Visible(panel->List_Build));
}

}  // namespace
