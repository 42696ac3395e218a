#include "tests/unit/game/StoryFixture.h"

namespace {

class OpeningLoop : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        Prepare();
    }
    void Prepare() {
        for (int r = 0; r <= 9; ++r) Row<Item_NpcImport>(r, -1, "chat_" + std::to_string(r));
        Row<Item_NpcImport>(9, -3, "chat_9");
        dm().InitActions();
        dm().OnBtnPush = [this] { ++pushes; };
    }
    // Runs frames until row `row` is shown; the time it took.
    double Until(int row, double limit = 20) {
        const double start = now;
        while (!Shown(row) && now - start < limit) Frame();
        return now - start;
    }
    void Tap() {
        dm().CurPower = 1;
        d().CurPower = 1;
    }
    int pushes = 0;
};

}  // namespace

TEST_F(OpeningLoop, WithoutPowerTheOpeningRunsToRow8AndStartsOver) {
    Frame();
    EXPECT_TRUE(Shown(0)) << "row 0 appears once the game has started";
    for (int row = 1; row <= 4; ++row) EXPECT_NEAR(Until(row), 0.8, 0.05) << row;
    EXPECT_NEAR(Until(5), 0.8, 0.05);
    EXPECT_NEAR(Until(6), 5.0, 0.05) << "row 5 waits the tutorial timer";
    EXPECT_NEAR(Until(7), 0.8, 0.05);
    EXPECT_NEAR(Until(8), 5.0, 0.05);
    dm().CurPower = 7;
    d().CurPower = 7;
    Frame();
    EXPECT_EQ(dm().CurPower, 0.0) << "row 8 drains the power";
    EXPECT_EQ(d().CurPower, 0.0);
    Run(0.85);
    for (int row = 0; row <= 8; ++row) {
        if (row != 0) {
            EXPECT_FALSE(Shown(row)) << row;
        }
        EXPECT_EQ((*d().ItemChatInfos)[row], Shown(row)) << row;
    }
    EXPECT_EQ(pushes, 1);
    EXPECT_TRUE(Shown(0)) << "the loop starts over with row 0";
    EXPECT_FALSE(Shown(9));
}

TEST_F(OpeningLoop, ATapMovesTheStoryToRow9) {
    struct Case {
        int current;    // the row current when the player taps
        double after;   // seconds after that row appeared
        int lastShown;  // the last row of the opening shown before row 9
    };
    // At rows 4 and 6 the next row may already be scheduled; it still appears, then row 9.
    const Case cases[] = {{3, 0.4, 4}, {4, 0.4, 5}, {5, 2.5, 5}, {6, 0.4, 7}, {7, 4.0, 7}};
    for (const Case& c : cases) {
        NewGame();
        Prepare();
        Frame();
        Until(c.current);
        Run(c.after);
        Tap();
        Run(1.0);
        EXPECT_TRUE(Shown(9)) << "tap at row " << c.current;
        EXPECT_TRUE(Shown(c.lastShown)) << "tap at row " << c.current;
        EXPECT_FALSE(Shown(c.lastShown + 1)) << "tap at row " << c.current;
        EXPECT_EQ(d().CurChatIndex, 9);
        Run(6);
        EXPECT_FALSE(Shown(c.lastShown + 1)) << "no row of the opening follows row 9";
        EXPECT_FLOAT_EQ(dm().Timer, 5.0f);
    }
}
