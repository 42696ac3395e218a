/*
 * Checks what a player earns for time away, on load and on return from the background, and which
 * message or ad offer follows. Earnings come from the gap between LastTime in the save record and
 * the fixture's clock, at a base rate of 8 power per second. StartAfter covers the load path; the
 * resume tests start with no gap, move LastTime back and call OnApplicationPause(false). The
 * payout is there as soon as that call returns, while the message and the offer are checked after
 * frames have run.
 */
#include "tests/unit/game/EconFixture.h"

namespace {

// A save left `awaySeconds` ago at the fixture's clock, with 4 solar arrays
// (output 1 each) and 2 fusion generators (output 2 each): 8 power/s.
class OfflineTest : public EconFixture {
protected:
    // Builds the save before the game starts, so the load itself pays for the absence. A negative
    // awaySeconds puts LastTime in the future. The callback runs last and can override what is set
    // here.
    void StartAfter(double awaySeconds, const std::function<void(PlayerData&)>& more = nullptr) {
        Start([&](PlayerData& d) {
            d.IsStart = true;
            d.CurChatIndex = 12;  // the last chat row: the story pacing waits
            d.LastTime = clock_.LocalNow().AddSeconds(-awaySeconds).ToText();
            d.CurBuildCounts = NewList<int32_t>(kBuilds, 0);
            (*d.CurBuildCounts)[0] = 4;
            (*d.CurBuildCounts)[1] = 2;
            if (more)
                more(d);
        });
    }
    // Entries are compared with the record's one OutLineEarningInfo, so this counts how often that
    // same entry stands in the chat list, not messages with similar text.
    int OfflineMessages() const {
        int n = 0;
        for (const auto& e : DM().CurChatItemInfo) n += e == Data().OutLineEarningInfo;
        return n;
    }
};

struct AwayCase {
    double away;
    bool extraAds;
    double paid;
    bool message;
    bool offer;
};

// GoogleTest wants unique names made of letters, digits and underscores. The suffix keeps the two
// 7200 s cases apart, and the cast drops the decimals: 599.0 gives "Away599s".
std::string CaseName(const AwayCase& c) {
    return "Away" + std::to_string(static_cast<long long>(c.away)) + "s" + (c.extraAds ? "" : "WithoutExtraAds");
}
void PrintTo(const AwayCase& c, std::ostream* os) {
    *os << CaseName(c) << ", paid " << c.paid;
}

class OfflineAwayTest : public OfflineTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(OfflineAwayTest, PayoutMessageAndOfferDependOnTheTimeAway) {
    const AwayCase& c = GetParam();
    // Starting with no gap means the load pays nothing, so the balance checked below comes from
    // the resume call.
    StartAfter(0.0);
    game_->IsOpenExAdv = c.extraAds;
    std::vector<int64_t> offers;
    DM().SetAdvOffLineOpen([&](bool open, int64_t earned) {
        if (open)
            offers.push_back(earned);
    });
    Data().LastTime = clock_.LocalNow().AddSeconds(-c.away).ToText();
    game_->OnApplicationPause(false);
    EXPECT_EQ(Data().CurPower, c.paid);
    EXPECT_EQ(DM().CurOffEaring, static_cast<int64_t>(c.paid));
    // The balance is read before these frames and the message after them. The frames give the
    // waiting entry time to move into the chat list and the offer time to open.
    Frames(30);
    EXPECT_EQ(OfflineMessages(), c.message ? 1 : 0);
    if (c.message) {
        EXPECT_EQ(DM().CurChatItemInfo.back(), Data().OutLineEarningInfo);
        EXPECT_EQ(Data().OutLineEarningInfo->Earing, static_cast<int64_t>(c.paid));
        EXPECT_EQ(Data().OutLineEarningInfo->CurChatInfo, "tx_DataMana_OfflineEaring");
        EXPECT_FALSE(Data().OutLineEarningInfo->IsShow) << "appended, no longer waiting";
    }
    EXPECT_EQ(offers, c.offer ? std::vector<int64_t>{static_cast<int64_t>(c.paid)} : std::vector<int64_t>{});
}

// The values sit on both sides of each limit. At 8 per second, 119 s pays 952 without a message
// and 120 s pays 960 with one. The offer starts at 600 s and needs the extra ads. Pay stops
// growing there too: 7200 s gives the same 4800 as 600 s.
INSTANTIATE_TEST_SUITE_P(
    Away, OfflineAwayTest,
    ::testing::Values(AwayCase{30.0, true, 240.0, false, false}, AwayCase{119.0, true, 952.0, false, false},
                      AwayCase{120.0, true, 960.0, true, false}, AwayCase{599.0, true, 4792.0, true, false},
                      AwayCase{600.0, true, 4800.0, true, true}, AwayCase{7200.0, true, 4800.0, true, true},
                      AwayCase{7200.0, false, 4800.0, true, false}),
    [](const ::testing::TestParamInfo<AwayCase>& c) { return CaseName(c.param); });

TEST_F(OfflineTest, NoOfferDuringAWarpSequence) {
    StartAfter(0.0);
    game_->IsOpenExAdv = true;
    int offers = 0;
    DM().SetAdvOffLineOpen([&](bool open, int64_t) { offers += open; });
    // With this flag false an absence of 3600 s, far past the 600 s limit, opens no offer. The
    // message is not held back.
    Data().IsWarp = false;
    Data().LastTime = clock_.LocalNow().AddSeconds(-3600).ToText();
    game_->OnApplicationPause(false);
    Frames(45);
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(OfflineMessages(), 1);
}

// Both multipliers apply to the whole absence and to the lifetime total as well: 300 s × 8 = 2400,
// × 2 × 3 = 14400.
TEST_F(OfflineTest, LoadPaysTheTimeAwayWithTheRestartMultiplier) {
    StartAfter(300.0, [](PlayerData& d) {
        d.ADVRestartMultiple = 3.0f;
        d.RestartMulRstIndex = 100;
        d.ExtraMultiple = 2.0f;
        d.Timer_ExtraMultiple = 1000.0f;
    });
    EXPECT_EQ(Data().CurPower, 300.0 * 8.0 * 2.0 * 3.0);
    EXPECT_EQ(Data().AllPower, 300.0 * 8.0 * 2.0 * 3.0);
}

// The ad's doubling adds 8 per second for the 90 s left on its timer: 2400 + 720 = 3120. The timer
// stops at 0 instead of going negative.
TEST_F(OfflineTest, AdMultiplierPaysOnlyForTheSecondsItStillCovered) {
    StartAfter(300.0, [](PlayerData& d) {
        d.ADVMultiple = 2.0f;
        d.Timer_ADV = 90.0f;
    });
    // 300 s of base output plus 90 s of the ad's extra share.
    EXPECT_EQ(Data().CurPower, 300.0 * 8.0 + 90.0 * 8.0);
    EXPECT_EQ(Data().Timer_ADV, 0.0f);
    EXPECT_EQ(Data().ADVMultiple, 2.0f) << "the frame step ends it";
}

TEST_F(OfflineTest, AdTimeLeftAfterTheAbsenceKeepsCounting) {
    StartAfter(200.0, [](PlayerData& d) {
        d.ADVMultiple = 2.0f;
        d.Timer_ADV = 500.0f;
    });
    // The ad outlasts the absence, so all 200 s are doubled to 3200, and the timer keeps 500 - 200
    // = 300 s.
    EXPECT_EQ(Data().CurPower, 200.0 * 8.0 + 200.0 * 8.0);
    EXPECT_EQ(Data().Timer_ADV, 300.0f);
}

TEST_F(OfflineTest, GoingToTheBackgroundLeavesAtMostOneMessage) {
    StartAfter(0.0);
    RecordingPanel panel;
    DM().SetListPanel(&panel);
    int closed = 0;
    DM().SetAdvOffLineOpen([&](bool open, int64_t) { closed += !open; });
    for (int round = 0; round < 3; ++round) {
        game_->OnApplicationPause(true);
        clock_.Jump(900.0);
        // LastTime is written again after the jump, so each round sees a gap of exactly 900 s
        // whatever the pause call stored.
        Data().LastTime = clock_.LocalNow().AddSeconds(-900.0).ToText();
        game_->OnApplicationPause(false);
        Frame();
        EXPECT_EQ(OfflineMessages(), 1) << round;
    }
    game_->OnApplicationPause(true);
    EXPECT_EQ(OfflineMessages(), 0);
    // Each of the four calls to OnApplicationPause(true) closes the offer once: three in the loop
    // and the last one above. The same call takes the old message out, which is why rounds do not
    // pile up messages.
    EXPECT_EQ(closed, 4);
    EXPECT_GE(panel.Count("chat"), 4);
}

TEST_F(OfflineTest, DamagedLastTimePaysNothingAndSaysSo) {
    StartAfter(0.0);
    Data().LastTime = "not a time";
    SetPower(10.0);
    game_->OnApplicationPause(false);
    EXPECT_EQ(Data().CurPower, 10.0);
    // The unreadable text is left in the record as it was, and the balance stays at 10.
    EXPECT_EQ(Data().LastTime, "not a time");
    EXPECT_TRUE(Logged("PlayerData.LastTime \"not a time\""));
}

TEST_F(OfflineTest, ClockSetBackCostsNothing) {
    // LastTime lies an hour ahead of the clock. The negative gap counts as no earnings and takes
    // nothing from the balance.
    StartAfter(-3600.0);
    EXPECT_EQ(Data().CurPower, 0.0);
    EXPECT_EQ(DM().CurOffEaring, 0);
}

}  // namespace
