// The built-in player's strike: what the culture window does, and nothing more.

#include "game/autoplay/Autoplayer.h"
#include "tests/unit/side/SideFixture.h"

namespace {

class AutoplayStrikeTest : public SideFixture {
protected:
    void SetUp() override {
        SideFixture::SetUp();
        Start([](PlayerData& d) { d.CurStarIndex = 7; });
        for (int id : {2, 5}) DM().ShowCulture(id, true);
        Frame(0.1f);
    }
    static Info_Culture& C(int id) { return *DM().AllCulture[static_cast<std::size_t>(id)]; }

    // One look at the lists by a player of `policy` with `power` in hand.
    static void Shop(AnswerPolicy policy, double power) {
        SetPower(power);
        AutoplayOptions options;
        options.policy = policy;
        options.tapsPerSecond = 0.0;
        Autoplayer player(options);
        player.Step(1.0);
    }
};

TEST_F(AutoplayStrikeTest, AStrikeLeavesTheStruckCultureAndTheOthersAsTheyWere) {
    C(5).CurAttackIndex = 40;
    Shop(AnswerPolicy::First, 150.0);
    EXPECT_TRUE(C(2).IsUnderAttack) << "the first culture the player can pay for is struck";
    EXPECT_DOUBLE_EQ(DM().CurPower, 50.0) << "the strike's price is paid";
    EXPECT_TRUE(Data().DeterTipComplete);
    // The other cultures keep their state: still shown, aggression kept.
    EXPECT_TRUE(C(2).IsShow);
    EXPECT_TRUE(C(5).IsShow);
    EXPECT_EQ(C(5).CurAttackIndex, 40);
    EXPECT_EQ(Ids(DM().CurCulture), (std::vector<int>{2, 5}));
}

TEST_F(AutoplayStrikeTest, TheKeeperSparesTheCulturesTheKindestEndingNeeds) {
    DM().ShowCulture(2, false);
    Frame(0.1f);
    Shop(AnswerPolicy::Keeper, 1000.0);
    EXPECT_FALSE(C(5).IsUnderAttack);
    EXPECT_DOUBLE_EQ(DM().CurPower, 1000.0);
    Shop(AnswerPolicy::Symbiosis, 1000.0);
    EXPECT_TRUE(C(5).IsUnderAttack);
}

}  // namespace
