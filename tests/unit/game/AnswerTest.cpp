/*
 * Plays small parts of the chat story to check how the player answers, by tapping or by waiting.
 * Showing the third answer of a group arms a delayed task and writes its details to DelayInfo in
 * the saved data. A tap or the task then posts a player message, hides the group and moves on to
 * the next row. Tasks are not withdrawn from the schedule, so one that comes due must check
 * whether its own answer is still the armed one.
 */
#include "tests/unit/game/StoryFixture.h"

namespace {

class Answers : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        Prepare();
    }
    // Builds the rows the tests need: group 13 sits between 12 and 17, group 46 leads on to 59,
    // and group 2933 stands alone. The rows are set up before InitActions, and tests that add more
    // rows call it again.
    void Prepare() {
        Row<Item_NpcImport>(12, -3, "chat_1");
        Group(13);
        Row<Item_NpcImport>(17, -3, "chat_2");
        Group(46);
        Row<Item_NpcImport>(59, -3, "chat_3");
        Group(2933);
        dm().InitActions();
    }
    // Shows the lead-in row and the three answers of group k, as the story does.
    void Ask(int k) {
        dm().ShowChatItem(k - 1, true);
        for (int r = k; r < k + 3; ++r) dm().ShowChatItem(r, true);
        Frame();
    }
    // The three numbers are the armed answer row, the row that follows it and the delay in
    // seconds; all zeros mean that nothing is armed.
    std::vector<int> Delay() const { return {d().DelayInfo->begin(), d().DelayInfo->end()}; }
    std::size_t PlayerMessages() const { return d().AddPlayerItems->size(); }
};

}  // namespace

TEST_F(Answers, TheThirdAnswerArmsTheAutomaticAnswer) {
    Ask(13);
    EXPECT_EQ(Delay(), (std::vector<int>{15, 17, 3}));
    EXPECT_TRUE(dm().CurChooiceFunc != nullptr);
}

TEST_F(Answers, TappingAnAnswerPostsItWhereTheAnswersWereAndDisarmsTheAutomaticOne) {
    Ask(13);
    ASSERT_TRUE(dm().InvokeChatItemAction(14));
    Frame();
    EXPECT_EQ(Visible(), (std::vector<std::string>{"12", "p14", "17"}));
    EXPECT_EQ(d().AddPlayerItems->front()->CurChatInfo, "tx_choice_2.0");
    EXPECT_EQ(Delay(), (std::vector<int>{0, 0, 0}));
    // Five seconds pass the 3 s delay, so an answer that was still armed would post a second
    // message here.
    Run(5);
    EXPECT_EQ(PlayerMessages(), 1u) << "the disarmed automatic answer does nothing";
    EXPECT_EQ(Visible(), (std::vector<std::string>{"12", "p14", "17"}));
}

TEST_F(Answers, TheAutomaticAnswerPicksTheDefaultWithoutTheStoryFlag) {
    struct Case {
        bool autoReply;
        std::size_t messages;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        NewGame();
        Prepare();
        d().IsAutoReply = c.autoReply;
        Ask(2933);
        EXPECT_EQ(Delay(), (std::vector<int>{2935, 2961, 300}));
        // Stops one second short of the 300 s delay; the next two seconds pass it. With automatic
        // answers off the task still ends and clears the delay, but posts nothing and leaves the
        // answers on screen.
        Run(299);
        EXPECT_EQ(PlayerMessages(), 0u);
        Run(2);
        EXPECT_EQ(PlayerMessages(), c.messages) << c.autoReply;
        EXPECT_EQ(Shown(2961), c.autoReply);
        EXPECT_EQ(Shown(2935), !c.autoReply) << "without automatic answers the story waits";
        EXPECT_EQ(Delay(), (std::vector<int>{0, 0, 0})) << "cleared when the task ends";
        EXPECT_FALSE(d().IsChoiceModeOne) << "only the tap sets the story flag";
    }
    NewGame();
    Prepare();
    Ask(2933);
    dm().InvokeChatItemAction(2935);
    EXPECT_TRUE(d().IsChoiceModeOne);
}

TEST_F(Answers, AnEarlierTaskNeverFiresALaterAutomaticAnswer) {
    Ask(13);
    Run(1);
    dm().InvokeChatItemAction(13);
    Ask(46);
    EXPECT_EQ(Delay(), (std::vector<int>{48, 59, 60}));
    // Group 13's task is due 3 s after its start, and 1 s had passed before the tap, so it falls
    // inside these 5 s. The one message counted is the tap.
    Run(5);
    EXPECT_EQ(PlayerMessages(), 1u) << "group 13's task came due but group 46 waits for its own";
    EXPECT_TRUE(Shown(48));
    // Now 62 s after group 46 was armed, past its own 60 s.
    Run(57);
    EXPECT_EQ(PlayerMessages(), 2u);
    EXPECT_TRUE(Shown(59));
    EXPECT_FALSE(Shown(48));
}

TEST_F(Answers, APendingAutomaticAnswerIsReArmedAfterAReload) {
    Ask(13);
    Run(2);
    // The app closes with the answer pending: a new game process loads the record.
    const auto saved = dm().CurData;
    // Row visibility is copied by hand and put back after Prepare, which sets the rows up afresh.
    // InitActions then finds row 15 shown, and ReArmDelayAction finds the saved delay.
    std::vector<bool> shown(kRows);
    for (int r = 0; r < kRows; ++r) shown[r] = Shown(r);
    NewGame();
    dm().CurData = saved;
    Prepare();
    for (int r = 0; r < kRows; ++r) dm().AllChatItemInfo[r]->IsShow = shown[r];
    dm().InitActions();
    dm().ReArmDelayAction();
    EXPECT_EQ(Delay(), (std::vector<int>{15, 17, 3}));
    // The 2 s waited before the reload do not count, so nothing is posted until a new 3 s have
    // passed.
    Run(2.9);
    EXPECT_EQ(PlayerMessages(), 0u) << "the full delay again";
    Run(0.2);
    EXPECT_EQ(PlayerMessages(), 1u) << "armed twice (shown row and saved delay), answered once";
    EXPECT_TRUE(Shown(17));
}

TEST_F(Answers, ExpandableMessagesFlipTheirText) {
    Row<Item_NpcImport>(140, -3, "chat_1").IsExpandable = true;
    Row<Item_TxtContent>(141, -3, "text");
    dm().InitActions();
    dm().ShowChatItem(140, true);
    for (bool expected : {true, false, true}) {
        ASSERT_TRUE(dm().InvokeChatItemAction(140));
        Frame();
        EXPECT_EQ(Shown(141), expected);
        // The saved flag must follow the row on each flip, or a reload would bring back the wrong
        // state.
        EXPECT_EQ((*d().ItemChatInfos)[141], expected);
        EXPECT_EQ(Visible().size(), expected ? 2u : 1u);
    }
    EXPECT_EQ(d().CurChatIndex, 140) << "flipping a text does not move the story";
}

TEST_F(Answers, ARowWithoutAnActionDoesNothingAndIsLoggedOnce) {
    dm().ShowChatItem(12, true);
    EXPECT_FALSE(dm().InvokeChatItemAction(12));
    EXPECT_FALSE(dm().InvokeChatItemAction(12));
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(PlayerMessages(), 0u);
}
