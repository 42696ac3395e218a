#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/PlayerData.h"

// The economy of the running game: the production rate from the building
// counts and the multipliers, the per-frame accrual and timed bonuses, taps,
// payments and offline earnings. The balance itself is the record's CurPower
// (DataManager::CurPower shows it); the rest of the economy's state is here,
// and DataManager shows it under its own names (BuildRates, TotalRates, ...).
// Each step takes the live record, so the economy can be run on its own.
class Economy {
public:
    static constexpr float kMaxClickMultiple = 10.0f;

    // The per-line rates; after the first rate update the very list object of
    // the record's CurRates.
    SharedList<float> CurRatas = NewList<float>();
    // The output of each line: its rate times its building count.
    std::vector<float> FacilityRates;
    float BuildRates = 0.0f;
    float TotalRates = 0.0f;
    float ClickMultiple = 1.0f;
    // The offline earnings paid last.
    int64_t CurOffEaring = 0;

    // The rate step of a frame. `countOf(i)` is the building count of line i,
    // or -1 for a line without a building. The tap multiplier decays by dt / 5
    // and stays within 1..10.
    template <class CountOf>
    void UpdateRate(PlayerData& d, CountOf countOf, float dt) {
        BuildRates = 0.0f;
        const std::size_t lines = CurRatas->size();
        if (FacilityRates.size() < lines)
            FacilityRates.resize(lines, 0.0f);
        for (std::size_t i = 0; i < lines; ++i) {
            const int count = countOf(static_cast<int>(i));
            if (count >= 0) {
                FacilityRates[i] = (*CurRatas)[i] * static_cast<float>(count);
                BuildRates += FacilityRates[i];
            }
        }
        d.CurRates = CurRatas;
        if (ClickMultiple > 1.0f)
            ClickMultiple -= dt / 5.0f;
        ClickMultiple = std::clamp(ClickMultiple, 1.0f, kMaxClickMultiple);
        TotalRates = d.ADVRestartMultiple *
                     (d.ADVMultiple * (d.ExtraMultiple * (ClickMultiple * (BuildRates + d.ExtraRate))));
    }

    // The power of a frame at the total rate, while warp mode is on (it is
    // off during a jump); AllPower grows alike and a wrapped total becomes
    // 9999. False when nothing accrued.
    bool Accrue(PlayerData& d, float dt) const;
    // The timed bonuses count down by the frame; true when the ad multiplier
    // ran out in this frame.
    static bool CountDownBonuses(PlayerData& d, float dt);
    // A tap: the tap value is added while warp mode is on, and the tap
    // multiplier restarts from the record's.
    void Tap(PlayerData& d);
    // Takes a non-negative cost from the balance; the balance never ends
    // below 0.
    static void Pay(PlayerData& d, int64_t cost);
    // Offline earnings for `away` seconds (capped at the record's OutTime):
    // the building and extra rates with the extra and restart multipliers,
    // plus the ad multiplier for the part of the time it still covered, which
    // it uses up. Paid into the balance and AllPower; CurOffEaring is the sum.
    double PayOffline(PlayerData& d, double away);
};
