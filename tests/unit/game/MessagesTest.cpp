/*
 * Checks how DataManager posts chat messages at run time and what the row, purchase and plan
 * callbacks do to the save record. Each test fills rows or plan tables first, calls InitActions
 * where callbacks are needed, then drives ShowChatItem, AddChatImport or a stored action. Results
 * are read from two places: the live record behind d(), with its pending system and player lists,
 * and the flags on dm() that ask for a refresh. Some effects show at once, while the visible list
 * and the ticker are read after a Frame.
 */
#include "tests/unit/game/StoryFixture.h"

namespace {

class Messages : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // The next value -3 leads nowhere by itself, so a shown row stays current and no timed
        // successor disturbs the visible list. The rows exist before InitActions runs.
        for (int r : {10, 11, 12, 13}) Row<Item_NpcImport>(r, -3, "chat_1");
        dm().InitActions();
    }
};

}  // namespace

// The rule differs by type. A system message needs a key that exists in the text table, a player
// message takes any key that is not empty, and an NPC import adds to neither list even with a good
// key.
TEST_F(Messages, RunTimeMessagesAndTheirPlaces) {
    struct Case {
        ItemType type;
        const char* key;
        bool added;
    };
    const Case cases[] = {
        {ItemType::Item_SystemImport, "chat_0", true}, {ItemType::Item_SystemImport, "no_such_key", false},
        {ItemType::Item_SystemImport, "", false},      {ItemType::Item_PlayerImport, "no_such_key", true},
        {ItemType::Item_PlayerImport, "", false},      {ItemType::Item_NpcImport, "chat_0", false},
    };
    for (const Case& c : cases) {
        // The lists are not cleared between cases, so each case compares the sum of both sizes
        // before and after its own call. A message that landed in the wrong list would still count
        // here; the checks after the loop look at the entries themselves.
        const std::size_t before = d().AddSystemItems->size() + d().AddPlayerItems->size();
        (*d().ListNews)[0] = false;
        dm().AddChatImport(c.key, c.type, 11);
        const std::size_t after = d().AddSystemItems->size() + d().AddPlayerItems->size();
        EXPECT_EQ(after - before, c.added ? 1u : 0u) << c.key;
        EXPECT_TRUE((*d().ListNews)[0]) << "the chat badge is set in every case";
        EXPECT_TRUE(dm().NeedRefresh_Chat);
    }
    // The front player entry comes from the "no_such_key" case, because the empty key added
    // nothing. Its ID is the third argument of the call, 11.
    const auto& player = *d().AddPlayerItems->front();
    EXPECT_EQ(player.ID, 11);
    EXPECT_EQ(player.ResUrl, "ui://ths6oaoog2ck2v");
    EXPECT_EQ(player.BarURL, "ui://ths6oaoodmytb");
    EXPECT_EQ(player.IconURL, "ui://ths6oaooed8v39");
    EXPECT_TRUE(player.IsFirst);
    EXPECT_EQ(d().AddSystemItems->front()->ResUrl, "ui://ths6oaoog2ck2z");
    EXPECT_EQ(d().AddSystemItems->front()->CurChatInfo, "chat_0") << "the key, not the text";
}

TEST_F(Messages, ASystemMessageFollowsTheLastVisibleEntryAndTheTicker) {
    dm().ShowChatItem(10, true);
    dm().ShowChatItem(12, true);
    Frame();
    dm().IsReceiveNews = true;
    // The call passes 0 as its position, yet the entry gets ID 12: a system message takes the ID
    // of the last visible row, here the later of rows 10 and 12.
    dm().AddChatImport("chat_0", ItemType::Item_SystemImport, 0, "culture", "tag", "info", "obit");
    EXPECT_EQ(d().AddSystemItems->back()->ID, 12);
    EXPECT_EQ(d().AddSystemItems->back()->Obit, "obit");
    Frame();
    EXPECT_EQ(dm().NewInfo, "chat_0");
    // Rows 11 and 13 arrive after the message. The expected order still has s12 right behind row
    // 12 and ahead of 13, so entries are placed by ID and not by time of arrival.
    dm().ShowChatItem(11, true);
    dm().ShowChatItem(13, true);
    Frame();
    EXPECT_EQ(Visible(), (std::vector<std::string>{"10", "11", "12", "s12", "13"}));
    dm().IsReceiveNews = false;
    Frame();
    EXPECT_EQ(dm().NewInfo, "") << "the ticker empties once the chat page is in front";
}

TEST_F(Messages, TheReapingCountFollowsTheOwnedReapingPlans) {
    for (int i = 0; i <= 62; ++i) {
        auto plan = std::make_shared<Item_Project>();
        plan->ID = i;
        // Four plans are owned, but plan 8 must not count, which leaves 3. The starting KillNum of
        // 9 shows that GetPlayerChoice replaces the old number and does not add to it.
        plan->IsOwn = i == 7 || i == 8 || i == 13 || i == 62;
        dm().AllPlanItemInfo.push_back(plan);
    }
    dm().KillNum = 9;
    dm().GetPlayerChoice();
    EXPECT_EQ(dm().KillNum, 3) << "plans 7, 13 and 62 reap; plan 8 is symbiosis";
}

TEST_F(Messages, RowEffectsWithoutSceneObjectsStillChangeTheSaveRecord) {
    for (int r : {398, 913, 914, 949, 1106, 1111}) Row<Item_NpcImport>(r, -3, "chat_1");
    // SetUp already ran InitActions, but these rows were added later, so it runs again before
    // their effects are used.
    dm().InitActions();
    dm().ShowChatItem(398, true);  // the warp: no scene here, the step is skipped
    dm().ShowChatItem(1106, true);
    EXPECT_EQ(d().CurCamIndex, 2);
    dm().ShowChatItem(1111, true);
    EXPECT_EQ(d().CurInfoAttacker->OpenNum_A3, 3);
    EXPECT_FLOAT_EQ(d().CurInfoAttacker->DelayTimeA3Ex, 10.0f);
    EXPECT_TRUE(d().CurInfoAttacker->CreateA3Ex);
    // Row 913 branches on this flag: false leads to row 949, true to row 914. Row 913 has next
    // value -3, so the move to 949 can only come from the row's effect.
    d().IsChoiceModeOne = false;
    dm().ShowChatItem(913, true);
    EXPECT_TRUE(Shown(949));
    EXPECT_FALSE(Shown(914));
    EXPECT_EQ(d().CurChatIndex, 949) << "the jump runs inside the row's effect";
}

TEST_F(Messages, ARowEffectNamingMissingContentSkipsTheStepAndLogsOnce) {
    std::vector<std::string> lines;
    // The sink writes into the local vector by reference, so it has to be removed before that
    // vector goes out of scope. Other log levels are dropped to keep the count exact.
    const int id = engine::Log::AddSink([&lines](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning)
            lines.emplace_back(text);
    });
    // A size of 914 leaves indexes 0 to 913. Row 913 is then the last one, and its branch target
    // 914 lies just past the end.
    dm().AllChatItemInfo.resize(914);
    Row<Item_NpcImport>(913, -3, "chat_1");
    dm().InitActions();
    d().IsChoiceModeOne = true;
    // Showing the row three times repeats the failed step three times, while the log may gain one
    // line.
    for (int i = 0; i < 3; ++i) dm().ShowChatItem(913, true);
    engine::Log::RemoveSink(id);
    ASSERT_EQ(lines.size(), 1u) << "row 914 is not in this chat table; the other branch does not run";
    EXPECT_NE(lines[0].find("row 914"), std::string::npos) << lines[0];
    EXPECT_EQ(d().CurChatIndex, 913);
}

TEST_F(Messages, PurchaseActionsPostTheStoryLineCapturedAtStartUp) {
    for (int i = 0; i < 3; ++i) {
        auto plan = std::make_shared<Item_Project>();
        plan->ID = i;
        plan->ProjectText = i == 0 ? "chat_0" : "chat_1";
        dm().AllPlanItemInfo.push_back(plan);
        dm().AllBuildItemInfo.push_back(std::make_shared<Item_Project>());
    }
    dm().InitActions();
    // The text is changed after InitActions, and the action still posts "chat_0". The closure
    // holds the text as it was at start-up, so later edits to the plan do not reach it.
    dm().AllPlanItemInfo[0]->ProjectText = "changed later";
    dm().NeedRefresh_Plan = false;
    dm().PlanItemActions.at(0)();
    ASSERT_EQ(d().AddSystemItems->size(), 1u);
    EXPECT_EQ(d().AddSystemItems->front()->CurChatInfo, "chat_0");
    EXPECT_TRUE(dm().NeedRefresh_Plan);
    for (int b = 0; b < 3; ++b)
        EXPECT_TRUE(dm().BuildItemActions.count(b) && dm().BuildItemActions.at(b)) << b;
    // Three plans were added here, yet there are 68 plan actions: the table of actions does not
    // shrink to the rows that are loaded.
    EXPECT_EQ(dm().PlanItemActions.size(), 68u);
    EXPECT_EQ(dm().UpgradeItemActions.size(), 53u);
}
