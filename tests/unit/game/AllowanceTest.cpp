/*
 * Checks the limits on rewarded ads and the earnings they give, then the path of a single ad
 * request. The allowance tests change counters and stored times in the data, move the manual clock
 * and call the manager. The request tests put a fake network behind ADManager; a grant reaches its
 * callback only when the main-thread queue is drained, while a failure is reported during the
 * request.
 */
#include "services/ADManager.h"
#include "tests/unit/game/EconFixture.h"

namespace {

class AllowanceTest : public EconFixture {
protected:
    void SetUp() override {
        EconFixture::SetUp();
        Start();
        Data().CurChatIndex = 12;
    }
};

TEST_F(AllowanceTest, EachMultiplierAdBuysTwoMinutesUpToTwentyFour) {
    Data().IsFirstClickAdvMult = true;
    DM().AdvPlaySuc();
    // The free use still gives the full 120 s; only the counter is spared.
    EXPECT_EQ(Data().CurMultAdvNum, 24) << "the first multiplier is free";
    EXPECT_EQ(Data().Timer_ADV, 120.0f);
    EXPECT_EQ(Data().ADVMultiple, 2.0f);
    Data().IsFirstClickAdvMult = false;
    // Nine paid ads add 9 * 120 s to the free 120 s, giving 1200 s, and take the counter from 24
    // to 15.
    for (int i = 0; i < 9; ++i) DM().AdvPlaySuc();
    EXPECT_EQ(Data().Timer_ADV, 1200.0f);
    EXPECT_EQ(Data().CurMultAdvNum, 15);
    // Three more would make 1560 s, but the timer stops at 1440. The last ad adds no time and
    // still costs one use, so the counter falls to 12.
    for (int i = 0; i < 3; ++i) DM().AdvPlaySuc();
    EXPECT_EQ(Data().Timer_ADV, 1440.0f);
    EXPECT_EQ(Data().CurMultAdvNum, 12);
}

TEST_F(AllowanceTest, MultiplierOfferIsThrottledToOnceInFiveMinutes) {
    int opened = 0;
    DM().SetAdvMulOpen([&](bool open) { opened += open; });
    DM().ShowAdvMul();
    EXPECT_EQ(opened, 0) << "extra ads are off by default";
    game_->IsOpenExAdv = true;
    Frame(1.0f);
    DM().ShowAdvMul();
    EXPECT_EQ(opened, 1);
    // Ten frames of 29 s stay just under the 300 s limit, and the next 10.5 s bring the gap to
    // 300.5 s.
    Frames(10, 29.0f);
    DM().ShowAdvMul();
    EXPECT_EQ(opened, 1) << "290 s after the last offer";
    Frame(10.5f);
    DM().ShowAdvMul();
    EXPECT_EQ(opened, 2);
    Data().CurMultAdvNum = 0;
    Frame(400.0f);
    DM().ShowAdvMul();
    EXPECT_EQ(opened, 2) << "no multiplier ads left today";
}

TEST_F(AllowanceTest, NewRoundLiftsTheOfferThrottle) {
    game_->IsOpenExAdv = true;
    int opened = 0;
    DM().SetAdvMulOpen([&](bool open) { opened += open; });
    Frame(5.0f);
    DM().ShowAdvMul();
    // No time passes between the two offers, so the second one can open only because the reset
    // forgot when the first was made.
    DM().RstData();
    DM().ShowAdvMul();
    EXPECT_EQ(opened, 2);
}

TEST_F(AllowanceTest, DailyRefillWaitsForTheRefillTime) {
    int mult = 0, unlock = 0;
    DM().SetAdvUpdate([&] { ++mult; });
    DM().SetUnlockAdvUpdate([&] { ++unlock; });
    Data().CurMultAdvNum = 3;
    Data().CurUnlockAdvNum = 30;
    // The refill time is kept as local time in text form, here one minute ahead.
    Data().AdvRefreshTime = clock_.LocalNow().AddSeconds(60).ToText();
    DM().AdvDailyUpdate("00:00:00");
    EXPECT_EQ(Data().CurMultAdvNum, 3);
    EXPECT_EQ(mult, 0);

    clock_.Jump(61);
    DM().AdvDailyUpdate("00:00:00");
    EXPECT_EQ(Data().CurMultAdvNum, 24);
    EXPECT_EQ(mult, 1);
    // A refill only ever raises a counter, and the update callback runs only for a counter that
    // changed.
    EXPECT_EQ(Data().CurUnlockAdvNum, 30) << "a counter above its maximum stays";
    EXPECT_EQ(unlock, 0);
    // The next refill is due at the coming local midnight, not 24 hours after this one, so a
    // second check on the same day leaves the counter alone.
    EXPECT_EQ(Data().AdvRefreshTime, clock_.LocalNow().Date().AddDays(1).ToText());

    Data().CurMultAdvNum = 1;
    DM().AdvDailyUpdate("00:00:00");
    EXPECT_EQ(Data().CurMultAdvNum, 1) << "refilled once per day";
}

TEST_F(AllowanceTest, EverySaveChecksTheDailyRefill) {
    Data().CurUnlockAdvNum = 2;
    // Already due by one second. The test does not call the daily check itself; the save must do
    // it and take the counter from 2 to 12.
    Data().AdvRefreshTime = clock_.LocalNow().AddSeconds(-1).ToText();
    Frame(1.1f);  // a new in-game day in warp mode writes the save
    EXPECT_EQ(Data().CurUnlockAdvNum, 12);
}

TEST_F(AllowanceTest, DamagedRefillTimeRefillsAndIsRewritten) {
    Data().CurMultAdvNum = 0;
    Data().AdvRefreshTime = "garbage";
    // Text that cannot be parsed counts as due. It has to be replaced with a valid time, or every
    // later check would refill again.
    DM().AdvDailyUpdate("00:00:00");
    EXPECT_EQ(Data().CurMultAdvNum, 24);
    EXPECT_TRUE(engine::DateTime::Parse(Data().AdvRefreshTime).has_value());
    EXPECT_TRUE(Logged("AdvRefreshTime \"garbage\""));
}

TEST_F(AllowanceTest, RestartMultiplierLastsUntilTheChatCatchesUp) {
    Data().CurChatIndex = 8;
    DM().StartRestartMultiple();
    EXPECT_EQ(Data().ADVRestartMultiple, 3.0f);
    // The current chat row is remembered as the point where the multiplier ends.
    EXPECT_EQ(Data().RestartMulRstIndex, 8);
    DM().ShowChatItem(7, true);
    EXPECT_EQ(Data().ADVRestartMultiple, 3.0f);
    // Reaching the remembered row ends the bonus even when the call hides that row; the earlier
    // row 7 left it running.
    DM().ShowChatItem(8, false);
    EXPECT_EQ(Data().ADVRestartMultiple, 1.0f);
    EXPECT_EQ(Data().RestartMulRstIndex, 0);
}

TEST_F(AllowanceTest, RestartMultiplierTriplesTheRate) {
    Build(0).CurCount = 2;
    Data().ADVRestartMultiple = 3.0f;
    Data().RestartMulRstIndex = 100;
    Frame(1.0f);
    // Two buildings at 1 per second, tripled, for 1 s.
    EXPECT_EQ(Data().CurPower, 6.0);
}

TEST_F(AllowanceTest, ExtraEarningsAddToTheBalanceOnly) {
    Build(0).CurCount = 3;
    Build(1).CurCount = 1;
    // A frame of zero length works out the rate, 3 * 1 + 1 * 2 = 5 per second, without earning
    // anything.
    Frame(0.0f);
    DM().CurOffEaring = 1001;
    DM().AddExOfflineEarn();
    // Half of the 1001 offline earnings is added, and the fraction is kept.
    EXPECT_EQ(Data().CurPower, 500.5);
    DM().AddExRTEarn(300);
    // The 300 counts as seconds at the current rate of 5, which adds 1500. Neither bonus touches
    // lifetime power.
    EXPECT_EQ(Data().CurPower, 500.5 + 5.0 * 300);
    EXPECT_EQ(DM().CurPower, Data().CurPower);
    EXPECT_EQ(Data().AllPower, 0.0);
}

// The ad layer delivers exactly one outcome per request, on the main thread.
class AdRequestTest : public AllowanceTest {
protected:
    void SetUp() override {
        AllowanceTest::SetUp();
        ADManager::Instance().SetNetwork(&network);
    }
    void Request() {
        ADManager::Instance().ShowAd(
            ADType::AD_MultGain, [this] { ++granted; }, [this] { ++failed; });
    }
    engine::FakeAdNetwork network;
    int granted = 0, failed = 0;
};

TEST_F(AdRequestTest, GrantArrivesThroughTheMainThreadQueue) {
    Request();
    EXPECT_EQ(granted, 0) << "not before the main thread takes it";
    // The reward type marks the request as open until its outcome has been delivered, then returns
    // to none.
    EXPECT_EQ(ADManager::Instance().m_ADRewardType, ADType::AD_MultGain);
    engine::MainThread().Drain();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(ADManager::Instance().m_ADRewardType, ADType::none);
}

TEST_F(AdRequestTest, NoAdFailsAtOnce) {
    network.SetMode(engine::FakeAdNetwork::Mode::Fail);
    Request();
    Request();
    // Both failures arrive inside the request, before the queue is drained, so a caller must be
    // ready for its callback to run before ShowAd returns.
    EXPECT_EQ(failed, 2);
    engine::MainThread().Drain();
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(network.Shows(), 0);
    ADManager::Instance().SetNetwork(nullptr);
    Request();
    EXPECT_EQ(failed, 3) << "no network, no ad";
}

TEST_F(AdRequestTest, RequestDuringAShowFailsAndTheShowGrantsNothingLater) {
    network.SetMode(engine::FakeAdNetwork::Mode::Hold);
    Request();
    EXPECT_TRUE(network.Holding());
    // The open show still belongs to the first request, but this one takes over the pending
    // callbacks before it fails. When the show ends with a reward, there is nobody left to grant
    // it to.
    Request();
    EXPECT_EQ(failed, 1);
    network.Finish(true);
    engine::MainThread().Drain();
    EXPECT_EQ(granted, 0) << "the first request was replaced";
    EXPECT_EQ(failed, 1) << "and the second already had its outcome";
}

TEST_F(AdRequestTest, ClosedWithoutRewardRunsNeitherCallback) {
    network.SetMode(engine::FakeAdNetwork::Mode::Hold);
    Request();
    network.Finish(false);
    engine::MainThread().Drain();
    EXPECT_EQ(granted + failed, 0);
}

}  // namespace
