/*
 * Drives the centre page's collection, log and star map pages and the achievements view, and
 * checks what they show against the game data. StartAtCentre starts a game with four pages, counts
 * tracked events by name, scrolls to page index 3 and waits for the opening to end. Tests then add
 * entries, let a frame pass, open a sub-page by its button and click rows in it. Tests that play
 * several games in a loop call TearDown and SetUp between rounds. The achievement tests first fill
 * the table to a known number of rows, so that counts and percentages can be stated exactly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <map>

#include "engine/ui/Root.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Widgets.h"
#include "game/ItemListSync.h"
#include "tests/unit/panel/PanelFixture.h"
#include "ui/PanelAutoplay.h"
#include "ui/PanelWindows.h"

namespace {

using engine::ui::Component;
using engine::ui::List;
using panelui::FindAny;
using panelui::Playing;
using panelui::Selected;
using panelui::Visible;

// The centre page's sub-pages and the achievements view, driven by clicks.
class SidePagesTest : public PanelTest {
protected:
    // Fetched on each call and not kept, since some tests run TearDown and SetUp midway and the
    // panel of the earlier round must not be used after that.
    SidePages& Side() { return panel->Windows->Side; }
    AchieveView& Achieve() { return panel->Windows->Achieve; }

    // A game with the centre page reached; `saved` may change the record first.
    void StartAtCentre(const std::function<void(PlayerData&)>& saved = nullptr) {
        // The page count is set first, so `saved` has the last word on the record.
        Start([&](PlayerData& d) {
            d.PageCount = 4;
            if (saved)
                saved(d);
        });
        // Counting starts from zero here, after Start, so tests can compare with absolute numbers.
        events.clear();
        DM().Links.TrackEvent = [this](const std::string& name, const StoryLinks::Props&) { events[name] += 1; };
        panel->ScrollToPage(3, false);
        // The lists follow the record once the opening has played.
        ASSERT_TRUE(RunUntil([] { return Data().IsStart; }, 3.0f));
    }
    // Clicks the centre page's button of a sub-page and lets the page come into view.
    void OpenSubPage(const char* button) {
        ASSERT_TRUE(Click(FindAny(panel->Page_Centre, button))) << button;
        Frames(2);
        // Panel state 2 is a sub-page of the centre page; the settings page is state 1.
        ASSERT_EQ(Selected(panel->Ctr_PanelState), 2);
    }
    static std::string Title(const Component* item, const char* name = "title") {
        return panelui::TextOf(FindAny(item, name));
    }
    // Gives an empty string when the icon is missing or is not a loader, so a comparison with an
    // expected address fails without a null being followed.
    static std::string IconOf(const Component* item) {
        const auto* loader = dynamic_cast<const engine::ui::Loader*>(FindAny(item, "icon"));
        return loader ? loader->url() : std::string();
    }
    // A window counts as open only if it exists, is among the root's popups and is visible; the
    // order of the tests keeps a null from being followed.
    bool Popped(const Component* window) const { return window && root->HasPopup(*window) && window->visible(); }

    std::map<std::string, int> events;
};

TEST_F(SidePagesTest, TheCollectionHasTenSlotsAndOnlyCollectedOnesOpenTheirFile) {
    struct Case {
        std::vector<int> collected;
    };
    // One game with nothing collected and one with entries 4, 0 and 7, an order that differs from
    // that of the IDs, so sorting by ID would be noticed.
    for (const Case& c : {Case{{}}, Case{{4, 0, 7}}}) {
        SCOPED_TRACE(c.collected.size());
        StartAtCentre();
        for (int id : c.collected) {
            DM().ShowCollectItem(id, true);
            Frame();
        }
        OpenSubPage("btn_CentreCollect");
        ASSERT_EQ(DM().CurCollectItemInfo.size(), c.collected.size());
        ASSERT_NE(Side().List_Collect, nullptr);
        ASSERT_EQ(Side().List_Collect->numItems(), SidePages::kCollectSlots);
        for (int i = 0; i < SidePages::kCollectSlots; ++i) {
            // Each slot is brought into view and given a frame before its row is fetched, so that
            // slots beyond the visible part are checked too.
            Side().List_Collect->ScrollToView(i);
            Frame();
            Component* slot = Row(Side().List_Collect, i);
            ASSERT_NE(slot, nullptr) << i;
            // The row carries its own index as data.
            EXPECT_EQ(slot->data(), i);
            // In the second game slots 0, 1 and 2 show entries 4, 0 and 7, and the slots from 3 on
            // are locked.
            if (static_cast<std::size_t>(i) < c.collected.size()) {
                const Item_Collect& entry = *DM().CurCollectItemInfo[static_cast<std::size_t>(i)];
                EXPECT_EQ(entry.ID, c.collected[static_cast<std::size_t>(i)]) << "in the order they were found";
                EXPECT_EQ(Title(slot), entry.Title);
                EXPECT_EQ(IconOf(slot), entry.IconURL);
            } else {
                EXPECT_EQ(Title(slot), Text("tx_PanelMain_Locked")) << i;
                EXPECT_EQ(IconOf(slot), SidePages::kLockedCollectIcon) << i;
                EXPECT_EQ(Side().GetListCollectItemRes(i), SidePages::kLockedCollectUrl);
                // A locked slot's file button opens nothing.
                Click(FindAny(slot, "btn_PersonData"));
                Frame();
                EXPECT_FALSE(Popped(Side().Win_PersonData)) << i;
            }
        }
        // With nothing collected there is no file to open, so this round ends here and the next
        // one gets a new game.
        if (c.collected.empty()) {
            TearDown();
            SetUp();
            continue;
        }
        Side().List_Collect->ScrollToView(0);
        Frame();
        // Slot 1 holds the entry with ID 0, so a window that took the slot's index for an ID would
        // show the wrong text.
        ASSERT_TRUE(Click(FindAny(Row(Side().List_Collect, 1), "btn_PersonData")));
        Frame();
        const Item_Collect& second = *DM().CurCollectItemInfo[1];
        ASSERT_TRUE(Popped(Side().Win_PersonData));
        EXPECT_EQ(panelui::TextOf(Side().Win_PersonData), second.ProjectLabel);
        EXPECT_EQ(Title(Side().Win_PersonData, "Data"), second.ProjectContent);
        EXPECT_FALSE(second.ProjectContent.empty());
        EXPECT_TRUE(Visible(FindAny(Side().Win_PersonData, "btn_PersonShare")));
        EXPECT_TRUE(Click(FindAny(Side().Win_PersonData, "btn_PersonShare"))) << "sharing leaves the window open";
        EXPECT_TRUE(Popped(Side().Win_PersonData));
        // The player is told where the share went; the saved text carries the entry's label.
        engine::ui::Component* told = panel->Windows->Dialogs.Win_Warning;
        ASSERT_TRUE(Visible(told));
        const std::string where = panelui::TextOf(FindAny(told, "title"));
        const std::size_t txt = where.find(".txt");
        ASSERT_NE(txt, std::string::npos) << where;
        // The path is taken as the word that ends in ".txt", from the last space before it. In
        // "Saved to a/b.txt" the space is at 8 and ".txt" at 12, so 7 characters are read from
        // position 9: "a/b.txt". The path itself must hold no space.
        const std::size_t from = where.rfind(' ', txt);
        // Without a space `from` is npos, and npos + 1 wraps to 0, so the length is still counted
        // from the start of the text.
        std::ifstream saved(where.substr(from == std::string::npos ? 0 : from + 1, txt + 4 - (from + 1)));
        std::stringstream text;
        text << saved.rdbuf();
        // A search backwards from position 0 can match only at the very start, so this asks
        // whether the file begins with the label on a line of its own.
        EXPECT_EQ(text.str().rfind(second.ProjectLabel + "\n", 0), 0u) << where << ": " << text.str();
        EXPECT_NE(text.str().find(second.IconURL), std::string::npos) << "the picture is named";
        ASSERT_TRUE(Click(FindAny(told, "btn_Close")));
        Frame();
        ASSERT_TRUE(Click(FindAny(Side().Win_PersonData, "btn_Close")));
        Frame();
        EXPECT_FALSE(Popped(Side().Win_PersonData));
        EXPECT_FALSE(Visible(Side().Win_PersonData));
        TearDown();
        SetUp();
    }
}

// Reading the same log twice counts twice: the total goes to `before` + 1 and then + 2, and the
// tracked event is sent once for each opening.
TEST_F(SidePagesTest, EveryOpenedLogIsCountedAndReported) {
    StartAtCentre();
    DM().ShowloggerItem(2, true);
    DM().ShowloggerItem(0, true);
    Frame();
    OpenSubPage("btn_CentreLogger");
    ASSERT_EQ(DM().CurLoggerItemInfo.size(), 2u);
    ASSERT_NE(Side().List_Logger, nullptr);
    ASSERT_EQ(Side().List_Logger->numItems(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Title(Row(Side().List_Logger, i)), DM().CurLoggerItemInfo[static_cast<std::size_t>(i)]->Title);

    const int before = DM().TotalCheckLog;
    for (int read = 1; read <= 2; ++read) {
        ASSERT_TRUE(Click(Row(Side().List_Logger, 1)));
        Frame();
        ASSERT_TRUE(Popped(Side().Win_LoggerData));
        EXPECT_EQ(panelui::TextOf(Side().Win_LoggerData), DM().CurLoggerItemInfo[1]->Title);
        EXPECT_EQ(Title(Side().Win_LoggerData, "Data"), DM().CurLoggerItemInfo[1]->ProjectContent);
        EXPECT_EQ(DM().TotalCheckLog, before + read);
        EXPECT_EQ(events["openLog"], read);
        ASSERT_TRUE(Click(FindAny(Side().Win_LoggerData, "btn_Close")));
        Frame();
        EXPECT_FALSE(Popped(Side().Win_LoggerData));
    }
}

TEST_F(SidePagesTest, ALongTextScrollsAndTheNextOneStartsFromItsTop) {
    StartAtCentre();
    DM().ShowloggerItem(0, true);
    DM().ShowloggerItem(1, true);
    Frame();
    // Both logs are made 60 times as long before the page is opened. The second has to be long as
    // well, or it could not show a scroll position left over from the first.
    for (const auto& entry : DM().CurLoggerItemInfo) {
        std::string longText;
        for (int i = 0; i < 60; ++i) longText += entry->ProjectContent + "\n";
        entry->ProjectContent = longText;
    }
    OpenSubPage("btn_CentreLogger");
    ASSERT_TRUE(Click(Row(Side().List_Logger, 0)));
    Frame();
    // Both logs are shown in the same window, so this component is kept and read again after the
    // second log is opened.
    Component* text = FindAny(Side().Win_LoggerData, "Data");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->scrollPane(), nullptr);
    EXPECT_GT(text->scrollPane()->contentHeight(), text->scrollPane()->viewHeight()) << "the text is longer than the window";
    // Scrolls to the bottom; the check after the frame makes sure that there is a position to be
    // reset.
    text->scrollPane()->SetPercY(1.0f);
    Frame();
    ASSERT_GT(text->scrollPane()->posY(), 0.0f);
    // The second log is opened without a frame in between, so the reset cannot depend on one
    // passing while the window is closed.
    ASSERT_TRUE(Click(FindAny(Side().Win_LoggerData, "btn_Close")));
    ASSERT_TRUE(Click(Row(Side().List_Logger, 1)));
    Frame();
    EXPECT_EQ(text->scrollPane()->posY(), 0.0f);
}

TEST_F(SidePagesTest, AnEmptyLogListHasNoEntriesToOpen) {
    StartAtCentre();
    OpenSubPage("btn_CentreLogger");
    ASSERT_NE(Side().List_Logger, nullptr);
    EXPECT_EQ(Side().List_Logger->numItems(), 0);
    EXPECT_EQ(Row(Side().List_Logger, 0), nullptr);
    // An index from an item that is no longer listed opens nothing and counts nothing.
    Component stale;
    // Index 0 is already past the end of an empty list. The handler is called directly because
    // there is no row to click.
    stale.SetData(0);
    Side().LoggerBtnClick(stale);
    EXPECT_FALSE(Popped(Side().Win_LoggerData));
    EXPECT_EQ(DM().TotalCheckLog, 0);
    EXPECT_EQ(events["openLog"], 0);
}

TEST_F(SidePagesTest, TheStarMapShowsReachedStarsAndTheProgressInTenths) {
    StartAtCentre();
    DM().ShowStarMap(1, true);
    // The bar runs to 100 and each step of progress is a tenth of it, so 7 gives 70 and the 10 set
    // further down gives 100.
    Data().CurStarMapProgress = 7;
    (*Data().ItemStarMapUnlockedTime)[1] = "2471-03-09";
    // Comes after the direct writes to the saved data and before the page is opened, so the page
    // is not filled from the state before them.
    DM().ResetStarMap();
    OpenSubPage("btn_CentreStarMap");
    ASSERT_NE(Side().Progress_StarMap, nullptr);
    EXPECT_DOUBLE_EQ(Side().Progress_StarMap->value(), 70.0);
    const auto& stars = DM().AllStarMapItemInfo;
    ASSERT_EQ(Side().List_StarMap.size(), stars.size()) << "one entry item per star record";
    // Star 1 is the reached one, and its neighbours 0 and 2 show how an unreached star looks.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Component* entry = Side().List_StarMap[i];
        const auto* icon = dynamic_cast<const engine::ui::Loader*>(FindAny(entry, "lod_Icon"));
        ASSERT_NE(icon, nullptr);
        // Reached or not, a star shows its title; only the icon, the date and the log text depend
        // on having been reached.
        EXPECT_EQ(Title(entry), Text(stars[i]->Title));
        EXPECT_FALSE(Title(entry).empty());
        if (i == 1) {
            EXPECT_EQ(icon->url(), stars[i]->ResUrl);
            EXPECT_EQ(Title(entry, "txt_CompleteTime"), "2471-03-09");
            EXPECT_EQ(Title(entry, "txt_Logout"), Text(stars[i]->LogOut));
        } else {
            EXPECT_EQ(icon->url(), SidePages::kUnknownStarIcon);
            EXPECT_EQ(Title(entry, "txt_CompleteTime"), "");
            EXPECT_EQ(Title(entry, "txt_Logout"), "");
        }
    }
    Data().CurStarMapProgress = 10;
    panel->RefreshStarMap();
    EXPECT_DOUBLE_EQ(Side().Progress_StarMap->value(), 100.0);

    // Fewer records than entry items: the entries without a record are not shown.
    DM().AllStarMapItemInfo.resize(2);
    panel->RefreshStarMap();
    for (std::size_t i = 0; i < Side().List_StarMap.size(); ++i)
        EXPECT_EQ(Visible(Side().List_StarMap[i]), i < 2) << i;
}

// Rows of the test's own beyond the table, so that the counts of the cases hold.
class AchievementsTest : public SidePagesTest {
protected:
    // Makes the table hold `rows` non-heading achievements (after the table's own) with the first
    // `unlocked` of them unlocked, except the two that follow from the others.
    void Table(int rows, int unlocked, std::initializer_list<int> keepLocked) {
        // This is the game's own table, so the rows added here are seen by the panel too.
        auto& all = DM().AllAchieve;
        int plain = 0;
        // Headings are not counted. A table that already has more than `rows` plain rows is not
        // shortened, so `rows` must be at least the table's own count.
        for (const auto& a : all) plain += a->IsTitle ? 0 : 1;
        for (; plain < rows; ++plain) {
            // Row 1 is the model for the added rows and must not be a heading, since each copy is
            // counted as a plain row. The copy is a separate record, so changing it leaves row 1
            // alone.
            auto a = std::make_shared<Item_Achievement>(*all[1]);
            // The ID is the index the row is about to get, taken before it is appended.
            a->ID = static_cast<int32_t>(all.size());
            a->IsActive = false;
            all.push_back(std::move(a));
        }
        // The saved flags must cover the added rows before the loop below writes to them by index.
        ItemLists::Extend(Data().AchieveUnlockInfo, all.size(), false);
        int n = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const bool keep = std::find(keepLocked.begin(), keepLocked.end(), static_cast<int>(i)) != keepLocked.end();
            // Headings and the rows in `keepLocked` are passed over without using up the number,
            // so `unlocked` is the exact count as long as enough other rows exist.
            const bool on = !all[i]->IsTitle && !keep && n < unlocked;
            n += on ? 1 : 0;
            // The record and the saved flag are set together so that they agree. This bypasses
            // UnlockAchieve, so a test decides itself when the follow-ups are worked out.
            all[i]->IsActive = on;
            (*Data().AchieveUnlockInfo)[i] = on;
        }
    }
    double Bar() const { return panel->Windows->Achieve.Progress_Achieve->value(); }
};

TEST_F(AchievementsTest, TheBarAndTheTwoAchievementsThatFollowFromTheOthers) {
    struct Case {
        int unlocked;  // besides the two
        bool half, all;
    };
    // 40 non-heading rows.
    const Case cases[] = {
        {19, false, false},
        {20, true, false},
        {38, true, true},
    };
    // Half of 40 is 20, so 19 brings nothing in and 20 brings the half achievement in, for 21 in
    // all. With 38 the half one makes 39, which leaves only the last one missing, and that makes
    // 40.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        StartAtCentre();
        Table(40, c.unlocked, {AchieveView::kHalfAchieve, AchieveView::kAllAchieve});
        // This call works out the two follow-ups as well as the bar; the table alone left both
        // locked.
        Achieve().SetPgbAchieve();
        EXPECT_EQ(DM().AllAchieve[AchieveView::kHalfAchieve]->IsActive, c.half);
        EXPECT_EQ(DM().AllAchieve[AchieveView::kAllAchieve]->IsActive, c.all);
        // The bar shows the count after the follow-ups came in.
        const int shown = c.unlocked + (c.half ? 1 : 0) + (c.all ? 1 : 0);
        // The three cases come to 19, 21 and 40 rows, which is 47.5, 52.5 and 100 percent.
        EXPECT_DOUBLE_EQ(Bar(), shown * 100.0 / 40);
        EXPECT_EQ(panelui::TextOf(FindAny(Achieve().Progress_Achieve, "txt_Value")),
                  std::to_string(shown) + "/40");
        EXPECT_EQ(panelui::TextOf(FindAny(Achieve().Progress_Achieve, "txt_Title")), Text("tx_Achievement_pgb"));
        // The flag is raised by a follow-up being unlocked, not by the rows written directly. The
        // case with the last achievement has the half one too, so `half` covers both.
        EXPECT_EQ(Data().IsNewAchieve, c.half);
        TearDown();
        SetUp();
    }
}

TEST_F(AchievementsTest, TheLastAchievementWaitsForEveryOtherOne) {
    StartAtCentre();
    // 39 of 40 with the half one among them, the last one and one more still locked.
    Table(40, 38, {AchieveView::kAllAchieve, 5});
    // The two rows held back leave exactly 38 others, so all of these are unlocked, the half
    // achievement included.
    ASSERT_TRUE(DM().AllAchieve[AchieveView::kHalfAchieve]->IsActive);
    Achieve().SetPgbAchieve();
    EXPECT_FALSE(DM().AllAchieve[AchieveView::kAllAchieve]->IsActive) << "one other is still locked";
    // Unlocking row 5 brings in the last achievement and moves the bar to 40 of 40 without the
    // test calling SetPgbAchieve again.
    DM().UnlockAchieve(5);
    EXPECT_TRUE(DM().AllAchieve[AchieveView::kAllAchieve]->IsActive);
    EXPECT_DOUBLE_EQ(Bar(), 100.0);
}

TEST_F(AchievementsTest, ANewAchievementMakesTheSettingsButtonGlowUntilTheViewIsOpened) {
    StartAtCentre();
    ASSERT_NE(Achieve().Trs_SettingShine, nullptr);
    ASSERT_NE(Achieve().Trs_NewAchieve, nullptr);
    // The glow must be off at the start, or finding it on later would prove nothing.
    ASSERT_FALSE(Playing(Achieve().Trs_SettingShine));
    // Another window is open: the notice shows above the pages and the window stays open.
    DM().ShowloggerItem(0, true);
    Frame();
    OpenSubPage("btn_CentreLogger");
    ASSERT_TRUE(Click(Row(Side().List_Logger, 0)));
    Frame();
    ASSERT_TRUE(Popped(Side().Win_LoggerData));

    DM().UnlockAchieve(3);
    Frame();
    EXPECT_TRUE(Popped(Side().Win_LoggerData));
    EXPECT_TRUE(Playing(Achieve().Trs_NewAchieve));
    EXPECT_EQ(panelui::TextOf(Achieve().Txt_NewAchieve), Text("tx_User_NewAchieve"));
    EXPECT_TRUE(Playing(Achieve().Trs_SettingShine));
    EXPECT_TRUE(Visible(Achieve().Img_OutLine));
    // Long enough for the notice to end, which tells it apart from the glow that lasts until the
    // view is opened.
    Run(5.0f);
    EXPECT_FALSE(Playing(Achieve().Trs_NewAchieve)) << "the notice passes";
    EXPECT_TRUE(Playing(Achieve().Trs_SettingShine)) << "the glow stays";

    ASSERT_TRUE(Click(FindAny(Side().Win_LoggerData, "btn_Close")));
    panel->ReturnMainSystem();
    ASSERT_TRUE(Click(panel->Btn_Setting));
    Run(0.6f);
    EXPECT_TRUE(Playing(Achieve().Trs_SettingShine)) << "the settings list alone is not the view";
    ASSERT_TRUE(Click(Achieve().Btn_Achieve));
    Frame();
    EXPECT_FALSE(Playing(Achieve().Trs_SettingShine));
    EXPECT_FALSE(Visible(Achieve().Img_OutLine));
    EXPECT_FALSE(Data().IsNewAchieve);
    // Page 1 of the settings is the achievements view and page 0 the settings list.
    EXPECT_EQ(Selected(panel->Windows->Settings.Ctr_PageState), 1);
    EXPECT_EQ(panelui::TextOf(panel->Windows->Settings.Title), Text("tx_User_Achieve"));
    // Back to the settings list, then the page closes.
    ASSERT_TRUE(Click(FindAny(panel->Page_Setting, "btn_Return")));
    Frame();
    EXPECT_EQ(Selected(panel->Windows->Settings.Ctr_PageState), 0);
    EXPECT_EQ(panelui::TextOf(panel->Windows->Settings.Title), Text("tx_PanelMain_Set"));
}

TEST_F(AchievementsTest, AnUnseenAchievementFromTheSaveGlowsAtStart) {
    // The flag is put into the record before the game starts, as if it had been left over from an
    // earlier session.
    StartAtCentre([](PlayerData& d) { d.IsNewAchieve = true; });
    EXPECT_TRUE(Playing(Achieve().Trs_SettingShine));
    EXPECT_TRUE(Visible(Achieve().Img_OutLine));
    EXPECT_FALSE(Playing(Achieve().Trs_NewAchieve)) << "no notice for what was announced before";
    // The centre page's button opens the same view and clears it.
    ASSERT_TRUE(Click(FindAny(panel->Page_Centre, "btn_CentreSetting")));
    Frame();
    // The button leads straight to the settings page, state 1, with the achievements view already
    // chosen, so the list is not passed on the way.
    EXPECT_EQ(Selected(panel->Ctr_PanelState), 1);
    EXPECT_EQ(Selected(panel->Windows->Settings.Ctr_PageState), 1);
    EXPECT_FALSE(Playing(Achieve().Trs_SettingShine));
    EXPECT_FALSE(Data().IsNewAchieve);
}

TEST_F(SidePagesTest, AReadingWindowFollowsALanguageSwitchWhileItIsOpen) {
    StartAtCentre();
    // One entry is collected, so slot 0 has a file to open and slot 1 shows the locked text; both
    // must change with the language.
    DM().ShowCollectItem(2, true);
    DM().ShowloggerItem(1, true);
    Frame();
    OpenSubPage("btn_CentreCollect");
    ASSERT_TRUE(Click(FindAny(Row(Side().List_Collect, 0), "btn_PersonData")));
    Frame();
    ASSERT_TRUE(Popped(Side().Win_PersonData));
    // Kept to compare with after the switch. Matching the new data alone would also succeed if the
    // language had not changed at all.
    const std::string english = panelui::TextOf(Side().Win_PersonData);
    const std::string englishSlot = Title(Row(Side().List_Collect, 1));

    // The game data changes language first and the panel's texts are renewed after it, so the open
    // window is written anew from the new entries.
    DM().ChangeLanguage(static_cast<int>(PlatLanguage::ja), false);
    panel->Windows->Settings.ChangeLG();
    Frame();
    ASSERT_TRUE(Popped(Side().Win_PersonData));
    const std::string japanese = panelui::TextOf(Side().Win_PersonData);
    EXPECT_EQ(japanese, DM().CurCollectItemInfo[0]->ProjectLabel);
    EXPECT_NE(japanese, english);
    EXPECT_EQ(Title(Side().Win_PersonData, "Data"), DM().CurCollectItemInfo[0]->ProjectContent);
    EXPECT_EQ(Title(Row(Side().List_Collect, 1)), Text("tx_PanelMain_Locked"));
    EXPECT_NE(Title(Row(Side().List_Collect, 1)), englishSlot);
    EXPECT_EQ(panelui::TextOf(FindAny(Side().Win_PersonData, "btn_Close")), Text("tx_UIRead_Close"));
    EXPECT_EQ(panelui::TextOf(FindAny(panel->Page_Collect, "txt_title")), Text("tx_UIPageCollect_txLable"));
    // A closed window is not opened by the switch.
    EXPECT_FALSE(Popped(Side().Win_LoggerData));
}

TEST_F(SidePagesTest, TheBuiltInPlayerClosesAReadingWindowLeftOpen) {
    StartAtCentre();
    DM().ShowloggerItem(0, true);
    Frame();
    OpenSubPage("btn_CentreLogger");
    ASSERT_TRUE(Click(Row(Side().List_Logger, 0)));
    Frame();
    ASSERT_TRUE(Popped(Side().Win_LoggerData));
    PanelAutoplay hands(*panel, *root, 0.5);
    double now = 0.0;
    // Steps the player at most 60 times and stops once the window is closed, so a player that
    // never closes it fails the check below instead of looping forever.
    for (int i = 0; i < 60 && Popped(Side().Win_LoggerData); ++i, now += kFrame) {
        hands.Step(now);
        Frame();
    }
    EXPECT_FALSE(Popped(Side().Win_LoggerData));
    // An index of -1 means that no log is open, so the page's own state is cleared along with the
    // window.
    EXPECT_EQ(Side().OpenLogger, -1);
}

TEST_F(SidePagesTest, ANewGameClosesTheReadingWindows) {
    StartAtCentre();
    DM().ShowCollectItem(0, true);
    Frame();
    OpenSubPage("btn_CentreCollect");
    ASSERT_TRUE(Click(FindAny(Row(Side().List_Collect, 0), "btn_PersonData")));
    Frame();
    ASSERT_TRUE(Popped(Side().Win_PersonData));
    // Restarts while the window is still open; nothing in the test closes it, so the restart has
    // to.
    panel->ReStart(false);
    Frame();
    EXPECT_FALSE(Popped(Side().Win_PersonData));
    // The index of the open entry is cleared too, so the new game does not start with one from the
    // old collection.
    EXPECT_EQ(Side().OpenPerson, -1);
}

}  // namespace
