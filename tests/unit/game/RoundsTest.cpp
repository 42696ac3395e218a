/*
 * Exercises the data manager at the turning points of a game: restart, arrival at a star, the
 * unlock ad, end credits, achievements and going back to a checkpoint. Each test puts known values
 * into the player data, triggers one of these and checks which fields survive, which are reset and
 * which events are sent. The fixture starts on star 7, so a reset to star 1 can be seen. Several
 * tests also register callbacks to check that displayed text or announcements follow the data.
 */
#include "core/FlowPathManager.h"
#include "tests/unit/game/SideFixture.h"

namespace {

class RoundsTest : public SideFixture {
protected:
    void SetUp() override {
        SideFixture::SetUp();
        // Has to follow the base SetUp, and replaces the plain start with one whose player data is
        // on star 7.
        Start([](PlayerData& d) { d.CurStarIndex = 7; });
    }
};

TEST_F(RoundsTest, RestartKeepsTheLastingFieldsAndStartsTheRestOver) {
    // Both restart modes run on the same manager, so the fields are set afresh in each pass while
    // the recorded events add up.
    for (bool newRound : {false, true}) {
        SCOPED_TRACE(newRound);
        PlayerData& d = Data();
        d.CurRound = 2;
        // Appears in two checks below: the restart saves 812 in RestartMulRstIndex and sets the
        // chat index itself to 0.
        d.CurChatIndex = 812;
        d.CurUnlockNum = 5;
        d.CurUnlockPlanetNum = 6;
        // This and the next value are set low on purpose, so the 12 and 24 expected later must
        // come from the restart.
        d.CurUnlockAdvNum = 1;
        d.CurMultAdvNum = 3;
        d.DeterTipComplete = true;
        d.Plan67Add = 77;
        (*d.LoggerUnlockInfo)[0] = true;
        DM().RefreshName("Wanderer");
        DM().UnlockAchieve(5);
        DM().ShowTip(3, true);
        DM().ShowCulture(2, true);
        DM().ShowCollectItem(4, true);
        DM().ShowStarMap(3, true);
        d.CurPopEventIdnex = 4;
        d.NextPopUnlocked = true;
        d.DeterMenuState = 1;
        d.IsShowDeter = true;
        d.ShowDeterTip = true;
        Data().CurStarInfoIndex = 2;
        SetPower(5e6);
        Frame();
        // A placeholder that differs from the expected star text, so the later match shows that
        // the callback was called.
        std::string starInfo = "unset";
        DM().SetStarInfo([&](const std::string& text) { starInfo = text; });

        DM().RestartGame(newRound);

        // The restart resets the player data in place, so references taken earlier, like d, remain
        // usable.
        EXPECT_EQ(&Data(), &d);
        // The round moves from 2 to 3 for a new round and stays at 2 otherwise; the multi-period
        // event follows the same split.
        EXPECT_EQ(d.CurRound, newRound ? 3 : 2);
        EXPECT_EQ(Events("multi-period"), newRound ? 1 : 0);
        EXPECT_FLOAT_EQ(d.ADVRestartMultiple, 3.0f);
        EXPECT_EQ(d.RestartMulRstIndex, 812);
        EXPECT_EQ(d.CurUnlockNum, 5);
        EXPECT_EQ(d.CurUnlockPlanetNum, 6);
        EXPECT_EQ(d.CurUnlockAdvNum, 12);
        EXPECT_EQ(d.CurMultAdvNum, 24);
        EXPECT_TRUE(d.DeterTipComplete);
        EXPECT_EQ(d.Plan67Add, 77);
        EXPECT_TRUE((*d.LoggerUnlockInfo)[0]);
        EXPECT_EQ(d.CurShipName, "Wanderer");
        EXPECT_TRUE(DM().AllAchieve[5]->IsActive);
        EXPECT_TRUE((*d.AchieveUnlockInfo)[5]);

        // From here on come the fields that start over; the ones above outlive the restart.
        EXPECT_EQ(d.CurStarIndex, 1);
        EXPECT_EQ(d.CurChatIndex, 0);
        EXPECT_DOUBLE_EQ(d.CurPower, 0.0);
        EXPECT_TRUE(d.TipNews.empty());
        EXPECT_EQ(std::count(d.TipShow->begin(), d.TipShow->end(), true), 0);
        EXPECT_EQ(d.CurPopEventIdnex, -1);
        EXPECT_FALSE(d.NextPopUnlocked);
        EXPECT_EQ(d.DeterMenuState, -1);
        EXPECT_FALSE(d.IsShowDeter);
        EXPECT_FALSE(d.ShowDeterTip);
        EXPECT_EQ(starInfo, DM().AllStarInfos[0]);
        EXPECT_EQ(d.CurStarInfoIndex, 0);
        EXPECT_TRUE(DM().CurCulture.empty());
        EXPECT_FALSE(DM().AllCulture[2]->IsShow);
        EXPECT_TRUE(DM().CurCollectItemInfo.empty());
        EXPECT_FALSE(DM().AllStarMapItemInfo[3]->IsShow);
        EXPECT_TRUE(DM().AllStarMapItemInfo[3]->CompleteTime.empty());
        EXPECT_EQ(DM().KillNum, 0);
        EXPECT_EQ(d.CurYear, 1);
        // One restart event is sent per pass in either mode, and the first pass's event is still
        // counted in the second.
        EXPECT_EQ(Events("restart"), newRound ? 2 : 1);
    }
}

TEST_F(RoundsTest, StarArrivalZeroesTheBalanceAndTheFlatBonusOnly) {
    PlayerData& d = Data();
    SetPower(12345.0);
    // The flat bonus and its timer are expected to drop to 0, while the multipliers set below keep
    // 1.5 and 2.
    d.ExtraRate = 500.0f;
    d.Timer_ExtraRate = 40.0f;
    d.ExtraMultiple = 1.5f;
    d.Timer_ExtraMultiple = 30.0f;
    d.ADVMultiple = 2.0f;
    d.Timer_ADV = 100.0f;
    d.IsChoiceModeOne = true;
    d.CurRound = 2;
    DM().RefreshCurStarIndex(2);
    EXPECT_FALSE(d.IsWarp);
    EXPECT_EQ(d.CurStarIndex, 2);
    EXPECT_EQ(d.PreStarIndex, 2);
    // The manager has its own copies of the star index and the power, so both places are checked.
    EXPECT_EQ(DM().CurStarIndex, 2);
    EXPECT_DOUBLE_EQ(d.CurPower, 0.0);
    EXPECT_DOUBLE_EQ(DM().CurPower, 0.0);
    EXPECT_FLOAT_EQ(d.ExtraRate, 0.0f);
    EXPECT_FLOAT_EQ(d.Timer_ExtraRate, 0.0f);
    EXPECT_FLOAT_EQ(d.ExtraMultiple, 1.5f);
    EXPECT_FLOAT_EQ(d.ADVMultiple, 2.0f);
    EXPECT_FALSE(d.IsChoiceModeOne);
    EXPECT_EQ(d.CurCamIndex, 0);
    // An assert, because the lines below read from the end of the event list.
    ASSERT_EQ(Events("lumaro_game_scenemap"), 1);
    EXPECT_EQ(events_.back().second.at("sceneid"), "202");
    EXPECT_EQ(events_.back().second.at("score"), "前进至该章节");
    // The star event is sent just before the scene event, hence the second entry from the end.
    EXPECT_EQ(events_[events_.size() - 2].second.at("curStar"), "到达2号星球");
    // Star 2 selected camera 0 and star 7 selects camera 1, so the camera index follows the star.
    DM().RefreshCurStarIndex(7);
    EXPECT_EQ(d.CurCamIndex, 1);
}

TEST_F(RoundsTest, UnlockAdAddsAPointAndFifteenPercentPower) {
    SetPower(1000.0);
    Data().CurUnlockNum = 2;
    Data().CurUnlockAdvNum = 12;
    DM().AdvUnlockSuc();
    // 1000 x 1.15 = 1150, with a small tolerance for rounding. The ad also moves the points from 2
    // to 3 and the remaining ads from 12 to 11.
    EXPECT_NEAR(Data().CurPower, 1150.0, 0.01);
    EXPECT_DOUBLE_EQ(DM().CurPower, Data().CurPower);
    EXPECT_EQ(Data().CurUnlockNum, 3);
    EXPECT_EQ(Data().CurUnlockAdvNum, 11);
    ASSERT_EQ(DM().AllUnlockInfo.size(), 10u);
    EXPECT_EQ(DM().AllUnlockInfo[4].UnlockValue, 4);
}

TEST_F(RoundsTest, EndCreditsForEachEnding) {
    for (int i = 0; i < 5; ++i) {
        DM().CurEndCreditIndex = i;
        const Info_EndCredits* credits = DM().GetCurEndCreditsInfo();
        // Stops the test on a null result before the pointer is used below.
        ASSERT_NE(credits, nullptr);
        EXPECT_EQ(credits->Title, "End_" + std::to_string(i));
        EXPECT_EQ(credits->Content.size(), 5u);
        EXPECT_EQ(credits->Content[1], "Line_B");
    }
    // The indexes just outside 0 to 4 give a null pointer, so callers have to check the result.
    for (int index : {5, -1}) {
        DM().CurEndCreditIndex = index;
        EXPECT_EQ(DM().GetCurEndCreditsInfo(), nullptr);
    }
    EXPECT_EQ(Events("end"), 0) << "the ending is reported when the story reaches it, not on reading its credits";
}

TEST_F(RoundsTest, AchievementUnlockAnnouncesEveryTime) {
    int announced = 0;
    DM().SetAchieveNew([&] { ++announced; });
    DM().UnlockAchieve(20);
    // Cleared so that the second unlock has to set it again, although achievement 20 is already
    // unlocked.
    Data().IsNewAchieve = false;
    DM().UnlockAchieve(20);
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(Data().IsNewAchieve);
    // Trying to show an unlocked achievement stays quiet, unlike unlocking it again: the count
    // remains 2.
    DM().TryShowAchieve(20);
    EXPECT_EQ(announced, 2);
    // Unlocking 40 is also logged and makes entry 0 the title.
    DM().UnlockAchieve(40);
    EXPECT_TRUE(Logged("achievement 40"));
    EXPECT_TRUE(DM().AllAchieve[0]->IsTitle);
}

TEST_F(RoundsTest, RevertTakesTheCheckpointAndUnlocksAchievement7) {
    SetPower(100.0);
    DM().ShowTip(1, true);
    DM().ShowCulture(3, true);
    Data().CurPopEventIdnex = 5;
    Frame();
    // The checkpoint is taken while tip 1 and culture 3 are showing; the tip changes that follow
    // must be undone by the revert.
    DataManagerTestAccess::SaveRevertData(DM());
    DM().ShowTip(1, false);
    DM().ShowTip(4, true);
    std::string tip;
    // Registered after tip 4 was shown, so the text caught here does not come from that earlier
    // change.
    DM().SetTipInfo([&](const std::string& text) { tip = text; });
    DM().ReadRevertData();
    EXPECT_EQ(Data().TipNews, DM().AllTipInfos[1]);
    EXPECT_EQ(tip, DM().AllTipInfos[1]);
    EXPECT_EQ(Ids(DM().CurCulture), std::vector<int>{3});
    // The revert counter is raised by the revert itself and not rolled back with the checkpoint.
    EXPECT_EQ(Data().RevertTime, 1);
    EXPECT_TRUE(DM().AllAchieve[7]->IsActive);
    EXPECT_EQ(Events("revert"), 1);
    EXPECT_EQ(events_.back().second.at("score"), "回档至该星球");
}

}  // namespace
