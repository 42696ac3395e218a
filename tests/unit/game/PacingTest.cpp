/*
 * Checks how the next value of a chat row decides when the following row appears. A row is shown
 * with ShowChatItem, frames move the clock, and the scheduler reveals a successor after about 0.8
 * s, at once, when a condition holds, or not at all. A positive value names the target row;
 * negative values hold special codes or a target that waits for a condition. Rows must be set
 * before InitActions, and CurChatIndex tells which row is current afterwards.
 */
#include <map>

#include "tests/unit/game/StoryFixture.h"

namespace {

using Pacing = StoryFixture;

}  // namespace

TEST_F(Pacing, ARunOfNextRowsRevealsOneRowPerPageDelay) {
    // Rows 20 to 24 each lead to the next one, so the run ends at row 25, which is not set up
    // here. Row 26 is watched too, to show that nothing goes past it.
    for (int r = 20; r <= 24; ++r) Row<Item_NpcImport>(r, -1, "chat_1");
    dm().InitActions();
    dm().ShowChatItem(20, true);
    std::map<int, double> shownAt;
    for (int f = 0; f < 300; ++f) {
        Frame();
        int newlyShown = 0;
        for (int r = 21; r <= 26; ++r) {
            if (Shown(r) && !shownAt.count(r)) {
                shownAt[r] = now;
                ++newlyShown;
            }
        }
        // Two rows in one frame would mean that a reveal skipped its delay.
        EXPECT_LE(newlyShown, 1) << "frame " << f;
    }
    ASSERT_EQ(shownAt.size(), 5u) << "rows 21 to 25; row 25 waits";
    for (int row = 22; row <= 25; ++row)
        EXPECT_NEAR(shownAt[row] - shownAt[row - 1], 0.8, 0.05) << "row " << row;
    EXPECT_EQ(d().CurChatIndex, 25);
}

TEST_F(Pacing, NextAtOnceRevealsTheSuccessorInTheFrameTheRowBecomesCurrent) {
    Row<Item_NpcImport>(40, -1, "chat_1");
    // The value -2 reveals the successor without a delay. The loop below ends on the frame that
    // shows row 41, so row 42 has to be there already.
    Row<Item_NpcImport>(41, -2, "chat_2");
    dm().InitActions();
    dm().ShowChatItem(40, true);
    while (!Shown(41) && now < 5) Frame();
    EXPECT_TRUE(Shown(42)) << "revealed in the same frame as row 41";
}

TEST_F(Pacing, AJumpSchedulesTheNamedRow) {
    Row<Item_NpcImport>(50, 53, "chat_1");
    dm().InitActions();
    dm().ShowChatItem(50, true);
    // The two runs bracket the 0.8 s delay: still hidden at 0.76 s, shown by 0.86 s.
    Run(0.76);
    EXPECT_FALSE(Shown(53));
    Run(0.1);
    EXPECT_TRUE(Shown(53));
    EXPECT_FALSE(Shown(51));
    EXPECT_FALSE(Shown(52));
    EXPECT_EQ(d().CurChatIndex, 53);
}

// The value -4 goes to the following row once the condition holds; -20 and -340 go to rows 20 and
// 340. The power limit is strict: 2 keeps row 9 waiting and 3 releases it.
TEST_F(Pacing, ConditionalRowsWaitUntilTheirConditionHolds) {
    struct Case {
        int row;
        int next;
        int expectedRow;
    };
    // Row 9 goes on once power exceeds 2; row 337 jumps once IsChoiceModeOne is false.
    const Case cases[] = {{9, -4, 10}, {9, -20, 20}, {337, -340, 340}};
    for (const Case& c : cases) {
        NewGame();
        Row<Item_NpcImport>(c.row, c.next, "chat_1");
        dm().InitActions();
        dm().ShowChatItem(c.row, true);
        dm().CurPower = 2;
        d().IsChoiceModeOne = true;
        // Two seconds is well past the normal delay, so a row still hidden here is held by its
        // condition. Once that holds, one frame is enough.
        Run(2);
        EXPECT_FALSE(Shown(c.expectedRow)) << c.row;
        dm().CurPower = 3;
        d().IsChoiceModeOne = false;
        Frame();
        EXPECT_TRUE(Shown(c.expectedRow)) << c.row;
        EXPECT_EQ(d().CurChatIndex, c.expectedRow) << c.row;
    }
}

TEST_F(Pacing, ContentErrorsKeepTheStoryWaitingAndAreLoggedOncePerRow) {
    struct Case {
        int next;
        const char* logged;
    };
    // A waiting row without a condition, a row leading outside the table, and a
    // jump to a row outside the table.
    const Case cases[] = {{-4, "condition"}, {5000, "5000"}, {-6000, "6000"}, {-1, "2999"}};
    for (const Case& c : cases) {
        NewGame();
        const int row = c.next == -1 ? kRows - 2 : 60;
        // This case uses the last row but one and puts a bare ItemInfoBase after it. The successor
        // exists in the table but is no chat row, and the warning must name it.
        if (c.next == -1)
            dm().AllChatItemInfo[kRows - 1] = std::make_shared<ItemInfoBase>();
        Row<Item_NpcImport>(row, c.next, "chat_1");
        dm().InitActions();
        dm().ShowChatItem(row, true);
        Run(5);
        EXPECT_EQ(d().CurChatIndex, row) << c.next;
        // The faulty row stays current for five seconds of frames, yet the same problem is logged
        // once. The warning names the row and the value or target at fault.
        ASSERT_EQ(warnings.size(), 1u) << c.next;
        EXPECT_NE(warnings[0].find(std::to_string(row)), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.logged), std::string::npos) << warnings[0];
    }
}

// Rows with -3 or -5 wait on purpose: no step is registered and, unlike -4 without a condition,
// nothing is logged.
TEST_F(Pacing, ARowThatWaitsForAnOutsideEventDoesNothing) {
    Row<Item_NpcImport>(70, -3, "chat_1");
    Row<Item_NpcImport>(71, -5, "chat_1");
    dm().InitActions();
    for (int row : {70, 71}) {
        dm().ShowChatItem(row, true);
        Run(3);
        EXPECT_FALSE(Shown(row + 1));
        EXPECT_FALSE(dm().IsReg);
    }
    EXPECT_TRUE(warnings.empty());
}
