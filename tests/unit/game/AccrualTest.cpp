/*
 * Checks how power is earned, boosted and spent by setting the saved data directly and then
 * running frames, taps or payments. A frame combines building rates, timed bonuses and the tap
 * boost into one total rate and credits it to the balance. That happens only while the round clock
 * has started and warp mode is on. The balance is kept in the data and mirrored in the manager, so
 * several tests compare both.
 */
#include <cmath>

#include "tests/unit/game/EconFixture.h"

namespace {

class AccrualTest : public EconFixture {
protected:
    void SetUp() override {
        EconFixture::SetUp();
        Start();
        // Hooked up after Start, so achievements reported during start-up are not recorded.
        DM().ShowAchieve = [this](int id) { achieved.push_back(id); };
    }
    std::vector<int> achieved;
};

TEST_F(AccrualTest, HeadlessStartUpStartsTheRoundClock) {
    EXPECT_TRUE(Data().IsStart);
}

// Power per frame is the rate product in single precision, added in double.
TEST_F(AccrualTest, FrameCreditsTheRateProductInSinglePrecision) {
    struct Case {
        int solar, fusion;
        float extraRate, extraMultiple, adv, restart, boost;
    };
    const Case cases[] = {
        {3, 0, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f},   {2, 5, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f},
        {1, 1, 7.5f, 1.0f, 1.0f, 1.0f, 1.0f},   {4, 2, 0.0f, 1.5f, 2.0f, 3.0f, 1.0f},
        {7, 3, 0.3f, 1.25f, 2.0f, 1.0f, 1.13f},
    };
    for (const Case& c : cases) {
        Build(0).CurCount = c.solar;
        Build(1).CurCount = c.fusion;
        Data().ExtraRate = c.extraRate;
        // The timers of 100 s and the high restart index keep the bonuses in force during the
        // single short frame under test.
        Data().Timer_ExtraRate = 100.0f;
        Data().ExtraMultiple = c.extraMultiple;
        Data().Timer_ExtraMultiple = 100.0f;
        Data().ADVMultiple = c.adv;
        Data().Timer_ADV = 100.0f;
        Data().ADVRestartMultiple = c.restart;
        Data().RestartMulRstIndex = 1000;
        DM().ClickMultiple = c.boost;
        SetPower(1000.0);
        const float dt = 0.05f;
        // A boost above 1 decays before the rate is formed: 1.13 becomes 1.13 - 0.05 / 5 = 1.12
        // for this same frame.
        const float boost = c.boost > 1.0f ? c.boost - dt / 5.0f : c.boost;
        const float buildRates = 1.0f * static_cast<float>(c.solar) + 2.0f * static_cast<float>(c.fusion);
        // The nesting matters, since regrouped float products can differ in the last bit and the
        // comparisons below are exact. The fourth case gives a building rate of 4 + 2 * 2 = 8,
        // then 12, 24 and 72 per second, or 3.6 for the frame.
        const float total = c.restart * (c.adv * (c.extraMultiple * (boost * (buildRates + c.extraRate))));
        const double expected = 1000.0 + static_cast<double>(total * dt);
        Frame(dt);
        EXPECT_EQ(DM().BuildRates, buildRates);
        EXPECT_EQ(DM().TotalRates, total);
        EXPECT_EQ(Data().CurPower, expected) << c.solar << " " << c.fusion << " " << c.extraMultiple;
        EXPECT_EQ(DM().CurPower, Data().CurPower);
    }
}

TEST_F(AccrualTest, NothingRunsBeforeTheRoundClockStarts) {
    Build(0).CurCount = 5;
    Data().IsStart = false;
    Data().ExtraRate = 3.0f;
    // So short that running frames would soon end the bonus and clear the rate.
    Data().Timer_ExtraRate = 0.01f;
    Frames(10);
    EXPECT_EQ(Data().CurPower, 0.0);
    EXPECT_EQ(Data().ExtraRate, 3.0f) << "bonus timers count only in running frames";
}

TEST_F(AccrualTest, PowerGrowsOnlyInWarpMode) {
    Build(0).CurCount = 5;
    Data().IsWarp = false;
    Frames(10);
    EXPECT_EQ(Data().CurPower, 0.0);
    Data().IsWarp = true;
    Frame(1.0f);
    EXPECT_EQ(Data().CurPower, 5.0);
}

TEST_F(AccrualTest, TapAddsItsValueAndResetsTheBoost) {
    Data().ClickAdd = 3;
    Data().ClickMultiple = 1.15f;
    DM().ClickAdd();
    EXPECT_EQ(Data().CurPower, 3.0);
    EXPECT_EQ(DM().CurPower, 3.0);
    EXPECT_EQ(Data().AllPower, 3.0);
    EXPECT_EQ(Data().ClickNum, 1);
    EXPECT_EQ(DM().ClickMultiple, 1.15f);

    // The boost falls by 0.2 per second and stops at 1.
    Frames(15, 0.05f);
    EXPECT_NEAR(DM().ClickMultiple, 1.0f, 1e-5f);
    Frames(30, 0.05f);
    EXPECT_EQ(DM().ClickMultiple, 1.0f);
}

TEST_F(AccrualTest, TapCountsOnlyWhenTheBalanceEndsAboveZero) {
    struct Case {
        double before;
        int clicks;
    };
    // Zero is the edge: from -1 the tap gets the balance no higher than 0, which does not count as
    // a click.
    for (const Case c : {Case{0.0, 1}, Case{-5.0, 0}, Case{-1.0, 0}}) {
        Data().ClickNum = 0;
        SetPower(c.before);
        DM().ClickAdd();
        EXPECT_EQ(Data().ClickNum, c.clicks) << c.before;
    }
}

TEST_F(AccrualTest, TapOutsideWarpDoesNothing) {
    Data().IsWarp = false;
    DM().ClickMultiple = 1.0f;
    Data().ClickMultiple = 1.25f;
    DM().ClickAdd();
    EXPECT_EQ(Data().CurPower, 0.0);
    EXPECT_EQ(Data().ClickNum, 0);
    EXPECT_EQ(DM().ClickMultiple, 1.0f);
}

TEST_F(AccrualTest, BoostAboveTenIsClampedAtTheNextFrame) {
    DM().ClickMultiple = 42.0f;
    // The limit is applied by the frame, not on assignment, and the result is exactly 10 with no
    // decay taken off in the same step.
    Frame();
    EXPECT_EQ(DM().ClickMultiple, 10.0f);
}

TEST_F(AccrualTest, TimedBonusesEndWhenTheirTimersRunOut) {
    int ended = 0;
    // Adds the flag itself, so only calls that report a return to the default are counted.
    DM().SetAdvMultEnd([&](bool isDefault) { ended += isDefault; });
    Data().ExtraRate = 50.0f;
    Data().Timer_ExtraRate = 1.0f;
    Data().ExtraMultiple = 2.0f;
    Data().Timer_ExtraMultiple = 2.0f;
    Data().ADVMultiple = 2.0f;
    Data().Timer_ADV = 3.0f;
    // Each pair of frames adds 1.2 s and passes one timer: 1 s at 1.2, 2 s at 2.4 and 3 s at 3.6.
    // An expired rate falls back to 0 but an expired multiplier to 1, the neutral value for a sum
    // and for a product.
    Frames(2, 0.6f);
    EXPECT_EQ(Data().ExtraRate, 0.0f);
    EXPECT_EQ(Data().Timer_ExtraRate, 0.0f);
    EXPECT_EQ(Data().ExtraMultiple, 2.0f);
    Frames(2, 0.6f);
    EXPECT_EQ(Data().ExtraMultiple, 1.0f);
    EXPECT_EQ(Data().ADVMultiple, 2.0f);
    EXPECT_EQ(ended, 0);
    Frames(2, 0.6f);
    EXPECT_EQ(Data().ADVMultiple, 1.0f);
    EXPECT_EQ(Data().Timer_ADV, 0.0f);
    EXPECT_EQ(ended, 1);
}

TEST_F(AccrualTest, NegativeRateLetsPowerFallAndResetsLifetimePowerBelowZero) {
    Data().ExtraRate = -900.0f;
    Data().Timer_ExtraRate = 60.0f;
    Frame(1.0f);
    EXPECT_EQ(Data().CurPower, -900.0) << "only Pay clamps the balance";
    // Lifetime power does not follow the balance below zero; it is set to this fixed value
    // instead.
    EXPECT_EQ(Data().AllPower, 9999.0);
}

TEST_F(AccrualTest, PayNeverLeavesANegativeBalance) {
    struct Case {
        double before;
        int64_t cost;
        double after;
    };
    // A cost above the balance empties it and is not refused. A negative cost pays nothing back:
    // 50 stays 50, and -5 is raised to 0 rather than to 5.
    for (const Case c : {Case{100.0, 40, 60.0}, Case{100.0, 100, 0.0}, Case{100.0, 101, 0.0},
                         Case{-5.0, -10, 0.0}, Case{50.0, -10, 50.0}}) {
        SetPower(c.before);
        DM().Pay(c.cost);
        EXPECT_EQ(Data().CurPower, c.after) << c.before << " - " << c.cost;
        EXPECT_EQ(DM().CurPower, c.after);
    }
}

TEST_F(AccrualTest, PowerAndRateMilestonesUnlockAchievementsInOrder) {
    SetPower(1.5e10);
    Build(0).CurCount = 0;
    Data().ExtraRate = 600000.0f;
    Data().Timer_ExtraRate = 60.0f;
    Frame();
    // A single frame crosses several thresholds at once. Comparing whole vectors checks the order
    // as well as the set, and shows that 29 is not among them.
    EXPECT_EQ(achieved, (std::vector<int>{27, 28, 30, 31, 32}));
}

}  // namespace
