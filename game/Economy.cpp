/*
 * Applies the economy's steps to the live record: accrual, timed bonuses, taps, payments and
 * offline pay. Accrue uses TotalRates and PayOffline uses BuildRates, both left by the last
 * UpdateRate, so a rate update has to come first.
 */
#include "game/Economy.h"

#include <limits>

namespace {

// Counts a timed bonus down by the frame; true when it ran out.
bool CountDown(float& timer, float dt) {
    timer -= dt;
    return timer <= 0.0f;
}

}  // namespace

bool Economy::Accrue(PlayerData& d, float dt) const {
    if (!d.IsWarp)
        return false;
    const float gain = TotalRates * dt;
    d.CurPower += static_cast<double>(gain);
    d.AllPower += static_cast<double>(gain);
    if (d.AllPower < 0.0)
        d.AllPower = 9999.0;
    return true;
}

bool Economy::CountDownBonuses(PlayerData& d, float dt) {
    if (d.ExtraRate != 0.0f && CountDown(d.Timer_ExtraRate, dt)) {
        d.ExtraRate = 0.0f;
        d.Timer_ExtraRate = 0.0f;
    }
    if (d.ExtraMultiple != 1.0f && CountDown(d.Timer_ExtraMultiple, dt)) {
        d.ExtraMultiple = 1.0f;
        d.Timer_ExtraMultiple = 0.0f;
    }
    // Tested last, so returning true skips neither of the other bonuses. At its neutral value, 1
    // here, a bonus is off and its timer stands still.
    if (d.ADVMultiple != 1.0f && CountDown(d.Timer_ADV, dt)) {
        d.ADVMultiple = 1.0f;
        d.Timer_ADV = 0.0f;
        return true;
    }
    return false;
}

void Economy::Tap(PlayerData& d) {
    if (!d.IsWarp)
        return;
    d.CurPower += d.ClickAdd;
    d.AllPower += d.ClickAdd;
    if (d.CurPower > 0.0)
        d.ClickNum += 1;
    ClickMultiple = d.ClickMultiple;
}

void Economy::Pay(PlayerData& d, int64_t cost) {
    if (cost >= 0)
        d.CurPower -= static_cast<double>(cost);
    if (d.CurPower < 0.0)
        d.CurPower = 0.0;
}

double Economy::PayOffline(PlayerData& d, double away) {
    if (away >= d.OutTime)
        away = d.OutTime;
    double earned =
        away * static_cast<double>(BuildRates + d.ExtraRate) * d.ExtraMultiple * d.ADVRestartMultiple;
    if (d.Timer_ADV > 0.0f) {
        const float covered = static_cast<float>(std::min(away, static_cast<double>(d.Timer_ADV)));
        d.Timer_ADV = away > d.Timer_ADV ? 0.0f : static_cast<float>(d.Timer_ADV - away);
        // The sum above leaves out the ad multiplier, so only its surplus is added here. With
        // BuildRates 10, no extra bonuses, a restart multiplier of 1, ADVMultiple 2, 50 seconds
        // left and 100 away, 1000 plus 10 * 50 * 1 makes 1500.
        earned += d.ADVRestartMultiple * BuildRates * covered * (d.ADVMultiple - 1.0f);
    }
    d.CurPower += earned;
    d.AllPower += earned;
    // The chat line shows a whole amount; beyond the 64-bit range it shows the largest.
    CurOffEaring = earned < 9.2e18 ? static_cast<int64_t>(earned) : std::numeric_limits<int64_t>::max();
    return earned;
}
