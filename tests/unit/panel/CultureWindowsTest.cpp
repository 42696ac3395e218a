/*
 * Checks the culture menu and its strike window against the game data: which slots can be clicked,
 * what the window shows, when a strike may be made and what it costs. StartWithCultures prepares
 * the star, the cultures and the opened menu, and Open then clicks one slot and waits for the
 * window. The tests change power, buildings or flags directly in the data and run frames so that
 * the widgets catch up before they are read. The cultures have to be in place before
 * RefreshCulture, and the menu has to be out before a slot is clicked.
 */
#include <gtest/gtest.h>

#include "engine/ui/Package.h"
#include "engine/ui/Widgets.h"
#include "tests/unit/panel/PanelFixture.h"
#include "ui/PanelWindows.h"

namespace {

using engine::ui::Component;
using panelui::Selected;
using panelui::Visible;

class CultureWindowsTest : public PanelTest {
protected:
    CultureWindows& C() { return panel->Windows->Culture; }
    // Searches only inside the strike window, so a common name such as btn_Close cannot match a
    // button of another window.
    Component* Win(const char* name) { return panelui::FindAny(C().Win_Deterrence, name); }

    // The icon address is built from the id, so an id used here needs an Icon_Culture image in the
    // package. `tags` may exceed the eight labels of the window.
    static std::shared_ptr<Info_Culture> Culture(int id, int cost, int tags = 2) {
        auto c = std::make_shared<Info_Culture>();
        c->ID = id;
        c->Name = "tx_PanelMain_Set";
        c->IconURL = "ui://MainPackage/Icon_Culture_" + std::to_string(id);
        c->AttackCost = cost;
        c->CurThreatIndex = 35;
        c->Time_UnderAttack = 600;
        // The third value is the label's text and the last one the tip that a click on the label
        // opens.
        for (int t = 0; t < tags; ++t) c->CurTags.push_back({t, "tx_UIPageSet_txLow", 0, 0, "tx_UIPageSet_tipWarning"});
        return c;
    }
    // A game on star 7 with three known cultures and the culture menu offered.
    void StartWithCultures(bool tutorialDone = true) {
        // Two pages are needed because the menu belongs to the view page, index 1, which is
        // scrolled to below.
        Start([&](PlayerData& d) {
            d.PageCount = 2;
            d.IsShowDeter = true;
            d.DeterTipComplete = tutorialDone;
        });
        DM().CurStarIndex = 7;
        // Three cultures for five slots, so slots 3 and 4 stay empty. The second has ten tags, two
        // more than the window can show.
        DM().CurCulture = {Culture(1, 500), Culture(2, 800, 10), Culture(3, 900)};
        panel->RefreshCulture();
        panel->ScrollToPage(1, false);
        Frames(2);
        ASSERT_TRUE(Visible(C().Btn_DeterMeun));
        // This click slides the menu out; the half second lets the movement finish.
        ASSERT_TRUE(Click(C().Btn_DeterMeun));
        Run(0.5f);
    }
    // `index` is the slot, counted from zero, and matches the position in CurCulture: Open(1)
    // shows the culture with id 2 and price 800.
    void Open(int index) {
        ASSERT_TRUE(Click(C().Btn_Deters[index]));
        Run(0.4f);
        ASSERT_TRUE(Visible(C().Win_Deterrence));
    }
};

TEST_F(CultureWindowsTest, ButtonsWithoutACultureAreGreyAndIgnoreClicks) {
    StartWithCultures();
    EXPECT_TRUE(C().IsShowDeter);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(C().Btn_Deters[i]->grayed()) << i;
        EXPECT_TRUE(C().Btn_Deters[i]->touchable()) << i;
    }
    for (int i = 3; i < 5; ++i) {
        EXPECT_TRUE(C().Btn_Deters[i]->grayed()) << i;
        EXPECT_FALSE(C().Btn_Deters[i]->touchable()) << i;
    }
    // Sent straight through the root with no result asserted, because this click is meant to have
    // no effect.
    root->Click(*C().Btn_Deters[3]);
    Frame();
    EXPECT_FALSE(Visible(C().Win_Deterrence));
    // -1 stands for no culture window open.
    EXPECT_EQ(C().CurDeterIndex, -1);
    // Every slot draws an icon: a met culture its own, the others the sign of one not met yet.
    for (int i = 0; i < 5; ++i) {
        auto* icon = panelui::Find<engine::ui::Loader>(C().Btn_Deters[i], "icon");
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_NE(engine::ui::FindImageItem(icon->url()), nullptr) << i << ": \"" << icon->url() << "\"";
        if (i < 3) {
            EXPECT_EQ(icon->url(), DM().CurCulture[static_cast<std::size_t>(i)]->IconURL) << i;
        }
    }
}

TEST_F(CultureWindowsTest, TheWindowShowsTheCultureAndAtMostEightTags) {
    StartWithCultures();
    Open(1);
    EXPECT_EQ(C().CurDeterIndex, 1);
    EXPECT_EQ(panelui::TextOf(Win("tx_InfoThreat")), "35%");
    EXPECT_NE(panelui::TextOf(Win("tx_Title")).find(Text("tx_PanelMain_Set")), std::string::npos);
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_NE(panelui::TextOf(Win(("tx_Label_" + std::to_string(slot)).c_str())), "") << slot;
    EXPECT_NE(panelui::TextOf(Win("tx_InfoRedForce")).find("800"), std::string::npos) << "the strike's price";

    ASSERT_TRUE(Click(Win("tx_Label_0")));
    Frame();
    EXPECT_TRUE(Visible(C().Win_Info));
    EXPECT_EQ(panelui::TextOf(panelui::FindAny(C().Win_Info, "label_Info")), Text("tx_UIPageSet_tipWarning"));
}

TEST_F(CultureWindowsTest, AStrikeWithoutEnoughPowerDoesNothingAndKeepsTheConfirmation) {
    StartWithCultures();
    // 600 covers the price of 500, so the first button leads on to the confirmation, state 1.
    SetPower(600);
    Open(0);
    ASSERT_TRUE(Click(Win("btn_Unlock")));
    Frame();
    EXPECT_EQ(Selected(C().Ctr_AttackState), 1);
    // The power falls below the price while the confirmation is shown.
    SetPower(499);
    // 499 is one short of the price, so the power has to be compared again at this click and not
    // only when the confirmation opened.
    ASSERT_TRUE(Click(Win("btn_Confirm")));
    Frame();
    EXPECT_EQ(Selected(C().Ctr_AttackState), 1);
    EXPECT_DOUBLE_EQ(Data().CurPower, 499);
    EXPECT_FALSE(DM().CurCulture[0]->IsUnderAttack);
    EXPECT_TRUE(Visible(C().Win_Deterrence));
}

TEST_F(CultureWindowsTest, AConfirmedStrikePaysOnceClosesTheWindowAndHidesTheMenu) {
    StartWithCultures();
    SetPower(1200);
    Open(0);
    ASSERT_TRUE(Click(Win("btn_Unlock")));
    Frame();
    ASSERT_TRUE(Click(Win("btn_Confirm")));
    Run(0.5f);
    // 1200 - 500 = 700; paying twice would leave 200. The player data and the data manager have to
    // agree on the result.
    EXPECT_DOUBLE_EQ(Data().CurPower, 700);
    EXPECT_DOUBLE_EQ(DM().CurPower, 700);
    EXPECT_TRUE(DM().CurCulture[0]->IsUnderAttack);
    EXPECT_FALSE(Visible(C().Win_Deterrence));
    EXPECT_FALSE(Visible(C().Btn_DeterMeun));
    EXPECT_EQ(C().CurDeterIndex, -1);
    EXPECT_EQ(Selected(C().Ctr_AttackState), 0);
}

TEST_F(CultureWindowsTest, BeforeTheTutorialEndsTheCloseButtonDoesNothing) {
    StartWithCultures(false);
    Open(0);
    // The click lands on the button, so the window stays open because of the unfinished tutorial
    // and not because of a missed click.
    ASSERT_TRUE(Click(Win("btn_Close")));
    Run(0.4f);
    EXPECT_TRUE(Visible(C().Win_Deterrence));
    // The guide animation reaches its label: the tutorial is complete.
    Run(3.0f);
    // Time alone sets this flag; no further click is needed to end the tutorial.
    EXPECT_TRUE(Data().DeterTipComplete);
    ASSERT_TRUE(Click(Win("btn_Close")));
    Run(0.4f);
    EXPECT_FALSE(Visible(C().Win_Deterrence));
}

TEST_F(CultureWindowsTest, TheStrikeButtonStaysLockedWhileTheStrikeBuildingsAreShort) {
    StartWithCultures();
    // Far above the price of 500, so only the buildings can keep the button locked.
    SetPower(1e9);
    // Gives both strike buildings the same count and need, and returns how many it found. The cast
    // yields null for entries of other types, which are skipped.
    auto strikeBuildings = [&](int count, int need) {
        int found = 0;
        for (auto& item : DM().AllBuildItemInfo) {
            auto* build = dynamic_cast<Item_Project*>(item.get());
            if (build && (build->ID == 22 || build->ID == 24)) {
                build->CurCount = count;
                build->NeedValue = need;
                ++found;
            }
        }
        return found;
    };
    // The button has no title: its icon, drawn from the package in each state, says what it does.
    const auto icon = [&] {
        const auto* loader = panelui::Find<engine::ui::Loader>(Win("btn_Unlock"), "icon");
        return loader ? loader->url() : std::string();
    };
    // The arguments say 2 built of 3 needed; the expected result 2 is the number of buildings
    // found, so the test cannot pass with one missing from the table.
    ASSERT_EQ(strikeBuildings(2, 3), 2);
    Open(0);
    Frames(2);
    EXPECT_FALSE(Win("btn_Unlock")->touchable());
    const std::string locked = icon();
    // 3 of 3 is enough. The window stays open, so the button has to follow the data without being
    // reopened.
    strikeBuildings(3, 3);
    Frames(2);
    EXPECT_TRUE(Win("btn_Unlock")->touchable());
    EXPECT_EQ(panelui::TextOf(Win("tx_InfoStrike")), Text("tx_UIUnlock_Unlock"));
    const std::string ready = icon();
    EXPECT_NE(locked, ready);
    for (const std::string& url : {locked, ready}) EXPECT_NE(engine::ui::FindImageItem(url), nullptr) << url;
    const Component* button = Win("btn_Unlock");
    const Component* loader = panelui::FindAny(button, "icon");
    ASSERT_NE(loader, nullptr);
    // The icon's x is relative to the button. With a button 100 wide and an icon 40 wide, x may
    // lie between 29 and 31.
    EXPECT_NEAR(loader->x() + loader->width() / 2, button->width() / 2, 1.0f) << "the icon is centred";
    EXPECT_GE(loader->y(), 0.0f);
    EXPECT_LE(loader->y() + loader->height(), button->height());
}

TEST_F(CultureWindowsTest, TheNotificationShowsAnAttackWarningWhileTheMenuIsIn) {
    StartWithCultures();
    // StartWithCultures left the menu out, so this click slides it back in; the warning shows only
    // in that state.
    ASSERT_TRUE(Click(C().Btn_DeterMeun));
    Run(0.5f);
    Data().ShowDeterTip = true;
    Data().DeterMenuState = 2;
    Frame();
    Component* tip = panelui::FindAny(C().Menu, "txt_MenuTip");
    EXPECT_TRUE(Visible(tip));
    EXPECT_EQ(panelui::TextOf(tip), Text("tx_UIDeter_AttackWarning"));
    ASSERT_TRUE(Click(C().Btn_DeterMeun));
    Frame();
    EXPECT_FALSE(Visible(tip)) << "sliding the menu out takes the notification away";
    // The flag is cleared in the data as well, so hiding the text is not just a matter of the
    // menu's position.
    EXPECT_FALSE(Data().ShowDeterTip);
}

}  // namespace
