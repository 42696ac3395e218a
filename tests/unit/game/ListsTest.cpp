/*
 * Tests the game's lists as a whole: what a save restores, what the visible lists hold and in
 * which order, the news badges, and which panel lists are redrawn. A test starts a game with
 * StartPlaying, changes something through DM(), and then calls Frame, as visible lists, derived
 * flags and redraws are settled there and not in the Show calls. Results are read from the visible
 * lists, the save record and the RecordingPanel's log.
 */
#include "data/MultiLanguageCtrl.h"
#include "tests/unit/game/EconFixture.h"

namespace {

class ListsTest : public EconFixture {
protected:
    // A loaded save whose chat is past the opening loop, so the story pacing waits.
    void StartPlaying(const std::function<void(PlayerData&)>& more = nullptr) {
        // The chat index is set before the test's own changes are applied, so a test can still
        // override it.
        Start([&](PlayerData& d) {
            d.CurChatIndex = 12;
            if (more)
                more(d);
        });
        // Attached only after loading, so the log begins with the running game.
        DM().SetListPanel(&panel);
    }
    bool Badge(int i) const { return (*Data().ListNews)[static_cast<std::size_t>(i)]; }
    RecordingPanel panel;
};

TEST_F(ListsTest, ShortSavedFlagListsGetDefaultsAndKeepTheirEntries) {
    // Two plan entries for 68 plans and three counts for 22 buildings: the missing ones must be
    // filled in without touching those that were saved.
    StartPlaying([](PlayerData& d) {
        d.ItemPlanInfos = NewList<Boolen>();
        d.ItemPlanInfos->push_back(Boolen{{true, true, true, false}});
        d.ItemPlanInfos->push_back(Boolen{{false, true, false, false}});
        d.CurBuildCounts = NewList<int32_t>(3, 0);
        (*d.CurBuildCounts)[1] = 4;
    });
    // A reference to the record's own list, so the later checks see what the frame wrote into it.
    const auto& plans = *Data().ItemPlanInfos;
    ASSERT_EQ(plans.size(), static_cast<std::size_t>(kPlans));
    EXPECT_EQ(plans[0].BoolenValue, (std::vector<bool>{true, true, true, false})) << "as saved";
    // Marks the list by hand, to have the next frame rebuild it.
    DM().NeedRefresh_Plan = true;
    Frame();
    EXPECT_EQ(plans[0].BoolenValue, (std::vector<bool>{false, true, true, true}))
        << "owned: not shown; unaffordable";
    EXPECT_EQ(plans[1].BoolenValue[1], true);
    EXPECT_EQ(plans[2].BoolenValue, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(Data().CurBuildCounts->size(), static_cast<std::size_t>(kBuilds));
    EXPECT_EQ(Build(1).CurCount, 4);
    EXPECT_EQ(Ids(DM().CurPlanItemInfo), (std::vector<int>{1}));
}

TEST_F(ListsTest, VisibleListsKeepTheirOrderWhateverTheShowingOrder) {
    StartPlaying();
    DM().ShowUpgradeItem(12, true);
    Frame();
    // Row 7 comes a frame later than row 12, so it has to be put in front of a row that is already
    // visible.
    DM().ShowUpgradeItem(7, true);
    DM().ShowPlanItem(5, true);
    DM().ShowPlanItem(3, true);
    DM().ShowBuildItem(9, true);
    DM().ShowBuildItem(4, true);
    DM().ShowCollectItem(2, true);
    Frame();
    // Shown on a later frame than collection 2, so that the two enter the list one after the other
    // and their order means something.
    DM().ShowCollectItem(0, true);
    Frame();
    EXPECT_EQ(Ids(DM().CurUpgradeItemInfo), (std::vector<int>{0, 7, 12}));
    EXPECT_EQ(Ids(DM().CurPlanItemInfo), (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(Ids(DM().CurBuildItemInfo), (std::vector<int>{0, 1, 2, 4, 6, 9}));
    EXPECT_EQ(Ids(DM().CurCollectItemInfo), (std::vector<int>{2, 0})) << "in the order of collection";
}

TEST_F(ListsTest, ShowingSetsTheBadgeOfItsKind) {
    StartPlaying([](PlayerData& d) { d.ListNews = NewList<bool>(7, false); });
    struct Case {
        std::function<void()> show;
        int badge;
    };
    // Ordered by badge number, and no badge is cleared in between. After case n exactly badges 0
    // to n must be set, which also catches a Show call that sets the wrong one.
    const Case cases[] = {
        {[] { DM().ShowChatItem(3, true); }, 0},   {[] { DM().ShowBuildItem(5, true); }, 1},
        {[] { DM().ShowPlanItem(4, true); }, 2},   {[] { DM().ShowCollectItem(1, true); }, 3},
        {[] { DM().ShowloggerItem(1, true); }, 4}, {[] { DM().ShowUpgradeItem(3, true); }, 5},
        {[] { DM().ShowStarMap(1, true); }, 6}};
    for (const Case& c : cases) {
        c.show();
        for (int i = 0; i < 7; ++i) EXPECT_EQ(Badge(i), i <= c.badge) << "after badge " << c.badge;
    }
    // Hiding neither sets nor clears: badge 2 stays on from plan 4.
    DM().ShowPlanItem(9, false);
    EXPECT_TRUE(Badge(2));
}

TEST_F(ListsTest, HidingARowThatIsNotVisibleChangesNothing) {
    StartPlaying();
    // Lets the draws due after loading happen first, so that the cleared log can only hold what
    // the hide calls cause.
    Frame();
    panel.calls.clear();
    // These three rows are hidden from the start, so there is nothing to take out and nothing to
    // redraw.
    DM().ShowPlanItem(30, false);
    DM().ShowBuildItem(12, false);
    DM().ShowCollectItem(1, false);
    Frame();
    EXPECT_TRUE(panel.calls.empty());
    EXPECT_EQ(Ids(DM().CurPlanItemInfo), (std::vector<int>{0}));
}

TEST_F(ListsTest, ListChangesRedrawOnlyTheirPanelList) {
    StartPlaying();
    Frame();
    panel.calls.clear();
    DM().ShowBuildItem(3, true);
    Frame();
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"build"}));
    panel.calls.clear();
    Frames(5);
    EXPECT_TRUE(panel.calls.empty()) << "a clean list is not rebuilt";
}

TEST_F(ListsTest, DerivedFlagsFollowTheBalanceEveryFrame) {
    StartPlaying();
    Build(1).CurCount = 20;  // star 1 allows 10
    // Enough for any price in the tables, so only the maximum can still block building 1.
    SetPower(1e9);
    Frame();
    const Item_Project& plan0 = *DM().AllPlanItemInfo[0];
    EXPECT_FALSE(plan0.IsCannotBuy);
    EXPECT_FALSE(Build(0).IsCannotBuy);
    EXPECT_TRUE(Build(1).IsMax);
    EXPECT_TRUE(Build(1).IsCannotBuy) << "at its maximum even with the power";
    EXPECT_EQ((*Data().ItemBuildInfos)[1].BoolenValue, (std::vector<bool>{true, true, true, true}));
    // Below the 10 that both plan 0 and the first building 0 cost. The frame with no elapsed time
    // shows that the flags don't wait for time to pass.
    SetPower(5.0);
    Frame(0.0f);
    EXPECT_TRUE(plan0.IsCannotBuy);
    EXPECT_TRUE((*Data().ItemPlanInfos)[0].BoolenValue[3]);
    EXPECT_TRUE(Build(0).IsCannotBuy);
}

TEST_F(ListsTest, ChatInterleavesRunTimeMessagesByRow) {
    StartPlaying([](PlayerData& d) {
        auto answer = std::make_shared<Item_PlayerImport>();
        answer->ID = 4;
        answer->IsShow = true;
        // The flag says the answer is already listed, although the new session's list starts
        // empty; it must be listed all the same.
        answer->IsInCur = true;  // stale from the last run
        d.AddPlayerItems->push_back(answer);
        auto notice = std::make_shared<Item_SystemImport>();
        notice->ID = 2;
        notice->IsShow = true;
        notice->CurChatInfo = "tx_notice";
        d.AddSystemItems->push_back(notice);
        d.ItemChatInfos = NewList<bool>(13, false);
        // Saved rows 1, 2, 3 and 5 mix with the answer, ID 4, and the notice, ID 2. On the equal
        // ID the table's row comes before the notice. Row 11 is saved as shown but is dropped
        // again.
        for (int row : {1, 2, 3, 5, 11}) (*d.ItemChatInfos)[static_cast<std::size_t>(row)] = true;
    });
    Frame();
    std::vector<std::pair<int, ItemType>> seen;
    for (const auto& e : DM().CurChatItemInfo) seen.emplace_back(e->ID, e->CurType);
    const std::vector<std::pair<int, ItemType>> expected = {
        {1, ItemType::Item_NpcImport}, {2, ItemType::Item_NpcImport},    {2, ItemType::Item_SystemImport},
        {3, ItemType::Item_NpcImport}, {4, ItemType::Item_PlayerImport}, {5, ItemType::Item_NpcImport}};
    EXPECT_EQ(seen, expected) << "the expandable text row 11 starts collapsed";
    EXPECT_FALSE((*Data().ItemChatInfos)[11]);
}

TEST_F(ListsTest, NewsTickerFollowsAddedRowsOnlyWhileAway) {
    StartPlaying();
    DM().IsReceiveNews = true;
    // Both rows arrive in one frame and the ticker takes the last. Row 12 is an answer to choose,
    // so a general text stands in for its own; row 5 is a message and appears with its own key.
    DM().ShowChatItem(4, true);
    DM().ShowChatItem(12, true);
    Frame();
    EXPECT_EQ(DM().NewInfo, "tx_DataMana_NewChoice");
    DM().ShowChatItem(5, true);
    Frame();
    EXPECT_EQ(DM().NewInfo, "chat_5");
    DM().IsReceiveNews = false;
    Frame();
    EXPECT_EQ(DM().NewInfo, "");
}

TEST_F(ListsTest, HidingAChatRowTakesItOutOfTheVisibleList) {
    StartPlaying();
    for (int row : {3, 4, 5}) DM().ShowChatItem(row, true);
    Frame();
    panel.calls.clear();
    DM().ShowChatItem(4, false);
    Frame();
    EXPECT_EQ(Ids(DM().CurChatItemInfo), (std::vector<int>{3, 5}));
    EXPECT_FALSE((*Data().ItemChatInfos)[4]);
    // The chat is redrawn first and then asked to scroll, in the deferred form, since the log has
    // "bottom" and not "bottom-now".
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"chat", "bottom"}));
}

TEST_F(ListsTest, ResetRebuildsFromTheResetRecordReusingTheRecords) {
    StartPlaying();
    DM().ShowPlanItem(6, true);
    DM().ShowBuildItem(7, true);
    Build(0).CurCount = 9;
    Frame();
    // Kept as an address, to prove that the reset goes on using the same object instead of
    // building an equal one.
    const Item_Project* plan6 = DM().AllPlanItemInfo[6].get();
    // The record comes first: the list resets that follow read their starting state from it.
    DM().RstData();
    DM().ResetPlanList();
    DM().ResetUpgradeList();
    DM().ResetBuildItem();
    DM().ResetChatItem();
    DM().ResetCollectList();
    DM().ResetLoggerList();
    DM().ResetStarMap();
    EXPECT_EQ(DM().AllPlanItemInfo[6].get(), plan6);
    EXPECT_EQ(Ids(DM().CurPlanItemInfo), (std::vector<int>{0}));
    EXPECT_EQ(Ids(DM().CurBuildItemInfo), (std::vector<int>{0, 1, 2, 6}));
    EXPECT_EQ(Build(0).CurCount, 0);
    DM().StartPlayWithoutPanel();
    Frame(1.0f);
    EXPECT_EQ(Data().CurRates, DM().CurRatas) << "the rate list is the record's again";
    // Building 6 has output 6 + 1 = 7 in the table.
    EXPECT_EQ((*Data().CurRates)[6], 7.0f);
    for (const char* list : {"plan", "upgrade", "build", "chat", "collect", "logger", "starmap"})
        EXPECT_GE(panel.Count(list), 1) << list;
}

TEST_F(ListsTest, SavedRatesOverrideTheTableAtLoadButNotAfterARevert) {
    // Only building 0 has units, two of them, so the whole rate is its own: 2 × 4.5 = 9 with the
    // saved rate, and 2 × 1 = 2 once the table's output is back.
    StartPlaying([](PlayerData& d) {
        d.CurRates = NewList<float>(kBuilds, 1.0f);
        (*d.CurRates)[0] = 4.5f;
        d.CurBuildCounts = NewList<int32_t>(kBuilds, 0);
        (*d.CurBuildCounts)[0] = 2;
    });
    Frame(1.0f);
    EXPECT_EQ(DM().BuildRates, 9.0f);
    DataManagerTestAccess::SaveRevertData(DM());
    DM().ReadRevertData();
    EXPECT_EQ((*DM().CurRatas)[0], 1.0f) << "the table output again";
    EXPECT_EQ(Build(0).CurCount, 2);
    Frame(1.0f);
    EXPECT_EQ(DM().BuildRates, 2.0f);
}

TEST_F(ListsTest, LanguageChangeReTranslatesTheListsWhenAPanelIsOpen) {
    StartPlaying();
    // Row 10 has no entry in the language table and keeps its key; row 11 has one and changes with
    // the language.
    DM().ShowChatItem(10, true);
    DM().ShowChatItem(11, true);
    DM().ChangeLanguage(0, false);
    EXPECT_EQ(DM().AllPlanItemInfo[0]->ProjectName, "戴森计划");
    EXPECT_EQ(DM().AllUpgradeItemInfo[0]->ProjectContent, "甲+乙");
    DM().ChangeLanguage(2, false);
    EXPECT_EQ(DM().AllPlanItemInfo[0]->ProjectName, "Dyson Plan");
    EXPECT_EQ(DM().AllUpgradeItemInfo[0]->ProjectContent, "A and B");
    // The cast relies on the row types in the test table: row 11 is an Item_TxtContent and row 10
    // an Item_NpcImport.
    EXPECT_EQ(static_cast<Item_TxtContent&>(*DM().AllChatItemInfo[11]).CurChatInfo, "More");
    EXPECT_EQ(static_cast<Item_NpcImport&>(*DM().AllChatItemInfo[10]).CurChatInfo, "chat_10") << "a text key";
    // One call for each of the two language changes.
    EXPECT_EQ(panel.Count("pages 1"), 2);
}

TEST_F(ListsTest, StarArrivalRedrawsEveryList) {
    StartPlaying();
    panel.calls.clear();
    // Called without a frame, so the redraws come from the call itself, whether or not a list has
    // changed.
    DM().RefreshAllList();
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"plan", "build", "upgrade", "chat", "collect", "logger",
                                                     "starmap", "culture"}));
}

}  // namespace
