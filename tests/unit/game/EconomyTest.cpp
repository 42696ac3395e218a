// The economy on its own, over a bare record: the rate from the building counts
// and the multipliers, accrual only in warp mode, the timed bonuses, taps,
// payments and offline earnings.

#include <gtest/gtest.h>

#include "game/Economy.h"

namespace {

// Runs Economy on a default PlayerData, without the game or its tables, so every number in a test
// is set in that test or in SetUp.
class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        economy.CurRatas = NewList<float>();
        *economy.CurRatas = {2.0f, 5.0f, 100.0f};
    }
    // Lines 0 and 1 have buildings (3 and 4 of them), line 2 has none.
    void UpdateRate(float dt = 0.0f) {
        // The count callback answers -1 for a line that has no buildings; such a line must come
        // out with rate 0, not a negative one.
        economy.UpdateRate(d, [](int line) { return line == 0 ? 3 : line == 1 ? 4 : -1; }, dt);
    }
    Economy economy;
    PlayerData d;
};

// Lines give 3 × 2 = 6 and 4 × 5 = 20, so 26. ExtraRate is added before multiplying: 30 × 3 × 2 ×
// 2 × 1.5 = 540. A dt of 0 keeps the tap multiplier from decaying first.
TEST_F(EconomyTest, TheRateIsTheBuildingsOutputTimesEveryMultiplier) {
    d.ExtraRate = 4.0f;
    d.ExtraMultiple = 2.0f;
    d.ADVMultiple = 2.0f;
    d.ADVRestartMultiple = 3.0f;
    economy.ClickMultiple = 1.5f;
    UpdateRate();
    EXPECT_EQ(economy.FacilityRates, (std::vector<float>{6.0f, 20.0f, 0.0f}));
    EXPECT_EQ(economy.BuildRates, 26.0f);
    EXPECT_EQ(economy.TotalRates, 3.0f * 2.0f * 2.0f * 1.5f * (26.0f + 4.0f));
    EXPECT_EQ(d.CurRates, economy.CurRatas) << "the record keeps the very rate list";
}

// Even after a second's decay, 12 is still above the cap and is cut to it; 1.1 would drop below 1
// and is held there.
TEST_F(EconomyTest, TheTapMultiplierDecaysWithinItsBounds) {
    economy.ClickMultiple = 12.0f;
    UpdateRate(1.0f);
    EXPECT_EQ(economy.ClickMultiple, Economy::kMaxClickMultiple);
    economy.ClickMultiple = 1.1f;
    UpdateRate(1.0f);
    EXPECT_EQ(economy.ClickMultiple, 1.0f);
}

// Half a second at rate 26 is 13, added to both the balance and the lifetime total.
TEST_F(EconomyTest, PowerAccruesOnlyInWarpMode) {
    UpdateRate();
    d.IsWarp = false;
    EXPECT_FALSE(economy.Accrue(d, 0.5f));
    EXPECT_EQ(d.CurPower, 0.0);
    d.IsWarp = true;
    EXPECT_TRUE(economy.Accrue(d, 0.5f));
    EXPECT_EQ(d.CurPower, 13.0);
    EXPECT_EQ(d.AllPower, 13.0);
}

// The first call ends ExtraRate but still returns false: the result reports only the end of the ad
// multiplier, which goes back to 1, not 0.
TEST_F(EconomyTest, TimedBonusesRunOutAndTheAdMultiplierSaysSo) {
    d.ExtraRate = 5.0f;
    d.Timer_ExtraRate = 1.0f;
    d.ADVMultiple = 2.0f;
    d.Timer_ADV = 2.0f;
    EXPECT_FALSE(Economy::CountDownBonuses(d, 1.0f));
    EXPECT_EQ(d.ExtraRate, 0.0f);
    EXPECT_EQ(d.ADVMultiple, 2.0f);
    EXPECT_TRUE(Economy::CountDownBonuses(d, 1.0f));
    EXPECT_EQ(d.ADVMultiple, 1.0f);
    EXPECT_EQ(d.Timer_ADV, 0.0f);
}

// The tap outside warp mode is not even counted, so ClickNum ends at 1. Paying 10 out of 2 leaves
// 0, not -8.
TEST_F(EconomyTest, TapsPayOnlyInWarpModeAndPaymentsStopAtZero) {
    d.ClickAdd = 7;
    d.ClickMultiple = 3.0f;
    d.IsWarp = false;
    economy.Tap(d);
    EXPECT_EQ(d.CurPower, 0.0);
    d.IsWarp = true;
    economy.Tap(d);
    EXPECT_EQ(d.CurPower, 7.0);
    EXPECT_EQ(d.ClickNum, 1);
    EXPECT_EQ(economy.ClickMultiple, 3.0f);
    Economy::Pay(d, 5);
    EXPECT_EQ(d.CurPower, 2.0);
    Economy::Pay(d, -100);
    EXPECT_EQ(d.CurPower, 2.0) << "a negative cost takes nothing";
    Economy::Pay(d, 10);
    EXPECT_EQ(d.CurPower, 0.0);
}

// Away for 1000 seconds but paid for 600: 600 × 26 = 15600. The doubled rate adds another 26 for
// its remaining 100 seconds, 2600, which makes 18200.
TEST_F(EconomyTest, OfflineEarningsAreCappedAndUseUpTheAdMultiplier) {
    UpdateRate();  // BuildRates 26
    d.OutTime = 600.0f;
    d.ADVMultiple = 2.0f;
    d.Timer_ADV = 100.0f;
    const double earned = economy.PayOffline(d, 1000.0);
    EXPECT_EQ(earned, 600.0 * 26.0 + 26.0 * 100.0);
    EXPECT_EQ(d.Timer_ADV, 0.0f);
    EXPECT_EQ(d.CurPower, earned);
    EXPECT_EQ(economy.CurOffEaring, static_cast<int64_t>(earned));
}

}  // namespace
