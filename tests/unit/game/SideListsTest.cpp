/*
 * Checks the lists beside the main story: tips, collections, log entries, the star map and the
 * star info text. A test switches entries on through the data manager, runs a frame where the list
 * needs one, and compares the visible list, the player record, the achievements and the tracked
 * events. SideListsTest starts a fresh game before each test, while SavedCollectionsTest starts
 * its own from prepared saves.
 */
#include "tests/unit/game/SideFixture.h"

namespace {

class SideListsTest : public SideFixture {
protected:
    void SetUp() override {
        SideFixture::SetUp();
        // Language 2 selects the English texts, which expected values such as "T2:a/b" and "Found
        // 5" rely on.
        Start([](PlayerData& d) { d.Language = 2; });
        DM().SetTipInfo([this](const std::string& text) { tipTexts.push_back(text); });
    }
    // Gets one text for each call of the tip hook, in order.
    std::vector<std::string> tipTexts;
};

// Tips are stacked in tip-row order whatever order they were switched on.
TEST_F(SideListsTest, TipTextJoinsActiveTipsInRowOrder) {
    struct Case {
        std::vector<std::pair<int, bool>> switches;
        std::string text;
    };
    const Case cases[] = {
        {{{5, true}, {2, true}}, "T2:a/b\nT5:a/b"},
        {{{0, true}}, "T0:a/b"},
        {{{3, true}, {1, true}, {3, false}}, "T1:a/b"},
        {{{4, true}, {4, false}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Switches off what the previous case left on. The texts are emptied after it, so that the
        // count below covers just this case's switches.
        DM().InitTipShow(true);
        tipTexts.clear();
        for (auto [tip, on] : c.switches) DM().ShowTip(tip, on);
        EXPECT_EQ(Data().TipNews, c.text);
        // The index follows the last switch even when that turned a tip off: the third case ends
        // with tip 3 off, so the index is 3 while the text shows tip 1.
        EXPECT_EQ(Data().TipNewIndex, c.switches.back().first);
        ASSERT_EQ(tipTexts.size(), c.switches.size());
        EXPECT_EQ(tipTexts.back(), c.text);
    }
}

TEST_F(SideListsTest, UnknownTipIsRefusedWithAMessage) {
    DM().ShowTip(2, true);
    // The tip rows are 0 to 5, so 6 is the first ID past the end. The text of tip 2 must survive
    // the refusal.
    DM().ShowTip(6, true);
    EXPECT_EQ(Data().TipNews, "T2:a/b");
    EXPECT_TRUE(Logged("tip 6"));
}

TEST_F(SideListsTest, CollectionsAppearInOrderOfDiscoveryAndRaiseFirstCollectOnce) {
    int firstCollect = 0;
    DM().SetFirstCollect([&] { ++firstCollect; });
    DM().ShowCollectItem(5, true);
    // Entry 5 gets a frame of its own, so the two later entries arrive when the list is no longer
    // empty and must not raise the hook again.
    Frame();
    DM().ShowCollectItem(1, true);
    DM().ShowCollectItem(3, true);
    Frame();
    EXPECT_EQ(Ids(DM().CurCollectItemInfo), (std::vector<int>{5, 1, 3}));
    EXPECT_EQ(firstCollect, 1);
    EXPECT_TRUE((*Data().ListNews)[3]);
    EXPECT_TRUE(DM().AllAchieve[9]->IsActive);   // entry 3
    EXPECT_TRUE(DM().AllAchieve[10]->IsActive);  // entry 5
    EXPECT_FALSE(DM().AllAchieve[23]->IsActive);
    ASSERT_EQ(Events("lumaro_game_task"), 3);
    // Task IDs are the entry number plus a base for each kind: 100 for collections, 200 for the
    // star map and 300 for logs, so collection 5 is 105.
    EXPECT_EQ(events_[0].second.at("taskid"), "105");
    EXPECT_EQ(events_[0].second.at("tasktype"), "星之子收集");
    EXPECT_EQ(events_[0].second.at("taskname"), "Found 5");
    const std::vector<bool> saved = (*Data().ItemCollectInfos)[1].BoolenValue;
    EXPECT_EQ(saved, (std::vector<bool>{true, true}));
}

TEST_F(SideListsTest, LogEntryIsReportedAsATask) {
    DM().ShowloggerItem(1, true);
    Frame();
    EXPECT_EQ(Ids(DM().CurLoggerItemInfo), std::vector<int>{1});
    EXPECT_TRUE((*Data().ListNews)[4]);
    ASSERT_EQ(Events("lumaro_game_task"), 1);
    EXPECT_EQ(events_[0].second.at("tasktype"), "航行日志");
    EXPECT_EQ(events_[0].second.at("taskid"), "301");
}

TEST_F(SideListsTest, SixthCollectionUnlocksAchievement23) {
    // Five entries stay one short of the achievement. The numbers have gaps, so it is the count
    // that matters and not an unbroken run.
    for (int i : {0, 1, 2, 4, 8}) DM().ShowCollectItem(i, true);
    Frame();
    EXPECT_FALSE(DM().AllAchieve[23]->IsActive);
    DM().ShowCollectItem(6, true);
    Frame();
    EXPECT_TRUE(DM().AllAchieve[23]->IsActive);
    EXPECT_TRUE(Data().IsNewAchieve);
}

TEST_F(SideListsTest, StarMapRecordsThePaddedCalendarDateAndCountsEveryShow) {
    DM().RefreshTime(12, 3, 7);
    DM().ShowStarMap(5, true);
    EXPECT_EQ(DM().AllStarMapItemInfo[5]->CompleteTime, "0012.03.07");
    EXPECT_EQ((*Data().ItemStarMapUnlockedTime)[5], "0012.03.07");
    EXPECT_EQ(DM().AllStarMapItemInfo[5]->ResUrl, "ui://s5");
    EXPECT_TRUE(DM().AllAchieve[3]->IsActive);
    EXPECT_EQ(Data().CurStarMapProgress, 1);

    int announced = 0;
    // Set after the first showing, which already unlocked achievement 3, so a repeat has nothing
    // new to announce.
    DM().SetAchieveNew([&] { ++announced; });
    DM().RefreshTime(12, 3, 8);
    DM().ShowStarMap(5, true);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(Data().CurStarMapProgress, 2);
    EXPECT_EQ(Events("lumaro_game_task"), 2);
    EXPECT_EQ(events_.back().second.at("taskid"), "205");

    // Showing with false still stamps the date on the entry but leaves the progress at 2.
    DM().ShowStarMap(7, false);
    EXPECT_EQ(DM().AllStarMapItemInfo[7]->CompleteTime, "0012.03.08");
    EXPECT_EQ(Data().CurStarMapProgress, 2);
}

TEST_F(SideListsTest, StarInfoHookGetsTheCurrentText) {
    std::string shown;
    DM().SetStarInfo([&](const std::string& text) { shown = text; });
    Data().CurStarInfoIndex = 2;
    // Without an argument the call passes the text of CurStarInfoIndex to the hook that the
    // overload above installed.
    DM().SetStarInfo();
    EXPECT_EQ(shown, "Star 2");
}

// Restored entries at start-up are no discovery; entry 9 follows IsNewYearChildCollected.
class SavedCollectionsTest : public SideFixture {};

TEST_F(SavedCollectionsTest, SavedEntriesDoNotRaiseFirstCollectAndEntry9FollowsItsFlag) {
    for (bool newYear : {false, true}) {
        SCOPED_TRACE(newYear);
        // The test framework has already run SetUp, so each pass closes that game before preparing
        // its own save. The framework's TearDown closes the last one.
        TearDown();
        SetUp();
        Start([&](PlayerData& d) {
            d.ItemCollectInfos = NewList<Boolen>(10, Boolen{{false, false}});
            (*d.ItemCollectInfos)[4] = Boolen{{true, true}};
            (*d.ItemCollectInfos)[9] = Boolen{{true, true}};
            d.IsNewYearChildCollected = newYear;
        });
        // The hook is in place before the first frames run, so a restored entry wrongly taken for
        // a discovery would be counted.
        int firstCollect = 0;
        DM().SetFirstCollect([&] { ++firstCollect; });
        Frames(2);
        const std::vector<int> expected = newYear ? std::vector<int>{4, 9} : std::vector<int>{4};
        EXPECT_EQ(Ids(DM().CurCollectItemInfo), expected);
        // With the flag off, the saved pair for entry 9 is turned back to false; with it on, both
        // values stay true.
        EXPECT_EQ((*Data().ItemCollectInfos)[9].BoolenValue, (std::vector<bool>{newYear, newYear}));
        DM().ShowCollectItem(2, true);
        Frame();
        // Entry 2 is new, but the restored entries already fill the list, so it is not the first
        // collection.
        EXPECT_EQ(firstCollect, 0);
    }
}

}  // namespace
