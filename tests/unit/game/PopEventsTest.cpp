/*
 * Checks how pop-up events are raised and what their buttons do to the save record. ShowPopEvent
 * weighs the event's odds against the engine's seeded random numbers and stores the winner in
 * CurPopEventIdnex, where -1 means that nothing waits. NextPopUnlocked tells whether the event
 * chain may go on; chain events clear it and some buttons set it again. Buttons are callbacks on
 * the event records, built during the fixture's start, and they change power, the multiplier or
 * the rate.
 */
#include "tests/unit/game/SideFixture.h"

namespace {

class PopEventsTest : public SideFixture {
protected:
    void SetUp() override {
        // The odds and the chain list are set before the base SetUp and Start, so that the event
        // records carry them. Event 0 then has odds 0, event 7 has odds 0.5, and event 5 belongs
        // to the chain.
        popOdds = {{0, 0.0f}, {7, 0.5f}};
        chainEvents = {5};
        SideFixture::SetUp();
        Start();
    }
    static Item_PopEvent& Event(int id) { return *DM().AllPopEventInfo[static_cast<std::size_t>(id)]; }
    // A button other than 1 or 2 counts as button 3. An empty callback is passed over, because a
    // button without an effect has none; calling an empty std::function would throw.
    static void Press(int id, int button) {
        Item_PopEvent& e = Event(id);
        const auto& click = button == 1 ? e.ClickEvent_1 : button == 2 ? e.ClickEvent_2 : e.ClickEvent_3;
        if (click)
            click();
    }
};

// Event 5 is refused while event 3 waits, but it still clears NextPopUnlocked, so the lock does
// not depend on the event being raised.
TEST_F(PopEventsTest, RaisingRespectsTheWaitingEventExceptForEvent16) {
    struct Case {
        int waiting, raised, expected;
        bool unlockedAfter;
    };
    const Case cases[] = {
        {-1, 3, 3, true},   // nothing waits: raised (odds 1)
        {3, 4, 3, true},    // another waits: nothing changes
        {3, 5, 3, false},   // a chain event still locks the chain
        {3, 16, 16, true},  // event 16 replaces the waiting one
        {-1, 0, -1, true},  // odds 0 loses every draw above 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raised);
        Data().CurPopEventIdnex = c.waiting;
        Data().NextPopUnlocked = true;
        // A fixed seed before each case keeps its draw independent of the cases before it.
        engine::Random::Seed(11);
        DM().ShowPopEvent(c.raised);
        EXPECT_EQ(Data().CurPopEventIdnex, c.expected);
        EXPECT_EQ(Data().NextPopUnlocked, c.unlockedAfter);
    }
}

TEST_F(PopEventsTest, TheChanceDrawIsReproducibleFromTheSeed) {
    auto raisedFromSeed = [](uint64_t seed) {
        std::vector<bool> raised;
        engine::Random::Seed(seed);
        for (int i = 0; i < 40; ++i) {
            // A waiting event would block the next raise, so the slot is emptied before each of
            // the 40 draws.
            Data().CurPopEventIdnex = -1;
            DM().ShowPopEvent(7);
            raised.push_back(Data().CurPopEventIdnex == 7);
        }
        return raised;
    };
    const std::vector<bool> first = raisedFromSeed(99);
    EXPECT_EQ(raisedFromSeed(99), first);
    const auto hits = std::count(first.begin(), first.end(), true);
    // With odds 0.5 about 20 of 40 draws should win. The wide limits of 5 and 35 rule out an event
    // that nearly always or nearly never appears.
    EXPECT_GT(hits, 5);
    EXPECT_LT(hits, 35);
}

// Each case starts from a multiplier of 1.5 with 60 s left and no rate bonus, so an untouched
// value is easy to tell from a changed one. Event 1 adds 80000 to 1000; event 15 takes 240000 from
// 300000 and sets a rate bonus of 1280 for 240 s.
TEST_F(PopEventsTest, ButtonEffects) {
    struct Case {
        int event, button;
        double powerBefore, powerAfter;
        bool unlocked;
        float multiple, multipleTimer, rate, rateTimer;
    };
    const Case cases[] = {
        {2, 1, 150000, 0, true, 1.5f, 60, 0, 0},             // payment above the balance: 0, chain unlocked
        {2, 2, 150000, 150000, false, 1.5f, 60, 0, 0},       // no effect: the window just closes
        {1, 2, 1000, 81000, false, 1.5f, 60, 0, 0},          // gift
        {13, 2, 1000, 1000, false, 0.85f, 180, 0, 0},        // replaces the running ×1.5
        {15, 1, 300000, 60000, false, 1.5f, 60, 1280, 240},  // pay and rate bonus
        {11, 1, 1000, 1000, true, 1.5f, 60, -900, 300},      // rate penalty
        {16, 3, 5e6, 0, false, 1.5f, 60, 0, 0},              // power gone
        {17, 1, 1000, 1000, false, 1.5f, 60, 0, 0},          // no effects at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.event) + "/" + std::to_string(c.button));
        SetPower(c.powerBefore);
        Data().AllPower = 5.0;
        Data().NextPopUnlocked = false;
        Data().ExtraMultiple = 1.5f;
        Data().Timer_ExtraMultiple = 60.0f;
        Data().ExtraRate = 0.0f;
        Data().Timer_ExtraRate = 0.0f;
        Press(c.event, c.button);
        EXPECT_DOUBLE_EQ(Data().CurPower, c.powerAfter);
        EXPECT_DOUBLE_EQ(DM().CurPower, c.powerAfter);
        // AllPower keeps its 5 even when event 1 adds power: gifts and payments move the balance
        // and not the lifetime total.
        EXPECT_DOUBLE_EQ(Data().AllPower, 5.0);
        EXPECT_EQ(Data().NextPopUnlocked, c.unlocked);
        EXPECT_FLOAT_EQ(Data().ExtraMultiple, c.multiple);
        EXPECT_FLOAT_EQ(Data().Timer_ExtraMultiple, c.multipleTimer);
        EXPECT_FLOAT_EQ(Data().ExtraRate, c.rate);
        EXPECT_FLOAT_EQ(Data().Timer_ExtraRate, c.rateTimer);
    }
    // Buttons without effects have no callback at all, which is the case Press guards against.
    EXPECT_FALSE(Event(2).ClickEvent_2);
    EXPECT_FALSE(Event(27).ClickEvent_1);
}

TEST_F(PopEventsTest, Event12CollectsEntry2) {
    Press(12, 3);
    // The collected entry reaches the current list during the next frame, not at the press.
    Frame();
    EXPECT_EQ(Ids(DM().CurCollectItemInfo), std::vector<int>{2});
}

TEST_F(PopEventsTest, RecordsCarryTheRowTexts) {
    const Item_PopEvent& e = Event(7);
    EXPECT_EQ(e.Title, "Pop_T_7");
    EXPECT_EQ(e.ResUrl, "ui://pop");
    EXPECT_EQ(e.BtnTitle_3, "B3");
    EXPECT_FLOAT_EQ(e.Odds, 0.5f);
    EXPECT_TRUE(Event(5).IsCont);
}

// Offering event 5 again keeps it as the waiting one and clears NextPopUnlocked, as a fresh raise
// of a chain event does.
TEST_F(PopEventsTest, SetPopOffersTheWaitingEventAgain) {
    Data().CurPopEventIdnex = 5;
    Data().NextPopUnlocked = true;
    DM().SetPop();
    EXPECT_EQ(Data().CurPopEventIdnex, 5);
    EXPECT_FALSE(Data().NextPopUnlocked);
}

}  // namespace
