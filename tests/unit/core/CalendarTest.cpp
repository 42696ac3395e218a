/*
 * Turns clock time into calendar days, one day a second, and checks month and year ends, the dates
 * shown and the dates saved. A test moves a manual clock, then updates FlowPathManager, whose
 * current flow adds the elapsed time to curDay; a recording view collects the dates it reports.
 * The managers are singletons, so the fixture resets them around each test. The save record, the
 * view and the starting date must be in place before Init, which shows the saved date at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "core/FlowPathManager.h"
#include "core/FlowPath_GameMain.h"
#include "engine/base/Singleton.h"
#include "engine/base/Clock.h"
#include "game/DataManager.h"
#include "tests/unit/engine/TempDir.h"

namespace {

using Date = std::tuple<int, int, int>;

// Keeps the reported dates in call order. Start-up already reports one, so tests that look at
// later days clear the list first.
class RecordingView : public GameMainView {
public:
    void OnUpdate() override { ++updates; }
    void Kalendar(int year, int month, int day) override { shown.emplace_back(year, month, day); }
    void SetCurFlow(FlowPath_GameMain* flow) override { curFlow = flow; }
    std::vector<Date> shown;
    int updates = 0;
    FlowPath_GameMain* curFlow = nullptr;
};

class CalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first so that the record and view below are set on new instances, also
        // when a test calls SetUp again.
        SingletonRegistry::ResetAll();
        engine::SetTime(&clock);
        DataManager& data = DataManager::Instance();
        data.PlayerFilePath = dir.path();
        data.CurData = std::make_shared<PlayerData>();
        data.CurData->IsWarp = false;
        FlowPathManager::Instance().SetMainView(&view);
        data.LinkCalendar();
    }
    // The managers and the engine hold plain pointers to the view and clock, which are members of
    // this fixture, so both are let go before those members are destroyed.
    void TearDown() override {
        SingletonRegistry::ResetAll();
        engine::SetTime(nullptr);
    }

    // Starts the flow at the given saved date.
    FlowPath_GameMain& StartAt(int year, int month, int day) {
        DataManager& data = DataManager::Instance();
        data.CurYear = year;
        data.CurMonth = month;
        data.CurDay = day;
        FlowPathManager::Instance().Init();
        // The cast is unchecked and relies on Init having made the game's main flow the current
        // one.
        return *static_cast<FlowPath_GameMain*>(FlowPathManager::Instance().CurFlow());
    }
    // The clock has to move first, since the update works from the time that has passed.
    void Frame(float seconds) {
        clock.Advance(seconds);
        FlowPathManager::Instance().Updata();
    }
    // Reads the save record, not the manager's own date fields that StartAt writes, so it shows
    // what would be saved.
    Date SavedDate() const {
        const PlayerData& d = *DataManager::Instance().CurData;
        return {d.CurYear, d.CurMonth, d.CurDay};
    }

    TempDir dir;
    engine::ManualClock clock;
    RecordingView view;
};

TEST_F(CalendarTest, MonthTableHasAShortFebruaryAndNoLeapYears) {
    const int expected[] = {31, 27, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int total = 0;
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(FlowPath_GameMain::MonthLength(month), expected[month - 1]) << month;
        total += FlowPath_GameMain::MonthLength(month);
    }
    EXPECT_EQ(total, 364);
    EXPECT_EQ(FlowPath_GameMain::MonthLength(0), 0);
    EXPECT_EQ(FlowPath_GameMain::MonthLength(13), 0);
}

TEST_F(CalendarTest, StartShowsTheSavedDateAndHandsThePanelTheFlow) {
    FlowPath_GameMain& flow = StartAt(3, 4, 17);
    EXPECT_EQ(view.shown, std::vector<Date>{Date(3, 4, 17)});
    EXPECT_EQ(view.curFlow, &flow);
    EXPECT_EQ(flow.maxDay, 30);
    EXPECT_EQ(flow.orgDay, 17);
}

TEST_F(CalendarTest, EndOfJanuaryThroughTheShortFebruary) {
    FlowPath_GameMain& flow = StartAt(1, 1, 31);
    // curDay carries the part of the day already passed: 31.5 plus 0.5 gives 32, past January's 31
    // days.
    flow.curDay = 31.5f;
    view.shown.clear();
    Frame(0.5f);
    EXPECT_EQ(view.shown, std::vector<Date>{Date(1, 2, 1)});
    EXPECT_EQ(flow.maxDay, 27);
    // From the 1st, 26 frames reach the 27th and the next one starts March. With the date already
    // shown, that makes 28.
    for (int i = 0; i < 27; ++i) Frame(1.0f);
    ASSERT_EQ(view.shown.size(), 28u);
    EXPECT_EQ(view.shown[26], Date(1, 2, 27));
    EXPECT_EQ(view.shown[27], Date(1, 3, 1));
    EXPECT_EQ(SavedDate(), Date(1, 3, 1));
}

TEST_F(CalendarTest, YearRollsOverAfterTheThirtyFirstOfDecember) {
    FlowPath_GameMain& flow = StartAt(7, 12, 31);
    view.shown.clear();
    Frame(1.0f);
    EXPECT_EQ(view.shown, std::vector<Date>{Date(8, 1, 1)});
    EXPECT_EQ(flow.maxDay, 31);
    EXPECT_EQ(SavedDate(), Date(8, 1, 1));
}

// 450 frames of 1/45 s make ten seconds, but rounding may leave the sum just short of the tenth
// day change, so nine reports are accepted too.
TEST_F(CalendarTest, EachDayIsReportedOnceAtAnyFrameRate) {
    StartAt(1, 5, 1);
    view.shown.clear();
    for (int i = 0; i < 45 * 10; ++i) Frame(1.0f / 45.0f);
    ASSERT_GE(view.shown.size(), 9u);
    ASSERT_LE(view.shown.size(), 10u);
    for (size_t i = 0; i < view.shown.size(); ++i)
        EXPECT_EQ(view.shown[i], Date(1, 5, static_cast<int>(i) + 2));
    EXPECT_EQ(view.updates, 450);
}

// 10.2 plus 2.5 is 12.7: the 11th is passed over without a report, and the fraction is kept.
TEST_F(CalendarTest, ALongFrameReportsOnlyTheDayItLandsOn) {
    FlowPath_GameMain& flow = StartAt(2, 6, 10);
    flow.curDay = 10.2f;
    view.shown.clear();
    Frame(2.5f);
    EXPECT_EQ(view.shown, std::vector<Date>{Date(2, 6, 12)});
    EXPECT_NEAR(flow.curDay, 12.7f, 1e-4);
}

// 26.5 plus 2.5 is 29, beyond February's 27 days. The excess is discarded and March begins at
// exactly 1.0.
TEST_F(CalendarTest, ALongFrameOverAMonthEndStartsTheNextMonthAndDropsTheRest) {
    FlowPath_GameMain& flow = StartAt(2, 2, 26);
    flow.curDay = 26.5f;
    view.shown.clear();
    Frame(2.5f);
    EXPECT_EQ(view.shown, std::vector<Date>{Date(2, 3, 1)});
    EXPECT_EQ(flow.curDay, 1.0f);
    EXPECT_EQ(SavedDate(), Date(2, 3, 1));
}

// The day number is 1 both before and after the stall, so a check for a changed day number alone
// would miss the new month. Forty days still advance only one month.
TEST_F(CalendarTest, AStallFromTheFirstPastTheMonthEndStillReportsTheNewMonth) {
    StartAt(1, 2, 1);
    view.shown.clear();
    Frame(40.0f);
    EXPECT_EQ(view.shown, std::vector<Date>{Date(1, 3, 1)});
    EXPECT_EQ(SavedDate(), Date(1, 3, 1));
}

TEST_F(CalendarTest, RestartAndRevert) {
    FlowPath_GameMain& flow = StartAt(5, 9, 20);
    flow.Restart();
    EXPECT_EQ(view.shown.back(), Date(1, 1, 1));
    EXPECT_EQ(flow.maxDay, 31);
    EXPECT_EQ(flow.curYear, 1);

    DataManager& data = DataManager::Instance();
    data.CurYear = 4;
    data.CurMonth = 2;
    data.CurDay = 3;
    view.shown.clear();
    // Takes the manager's date into the flow without reporting it, so maxDay still holds January's
    // 31 until the next day change.
    flow.RstTime();
    // The display and the month length wait for the next day change.
    EXPECT_TRUE(view.shown.empty());
    EXPECT_EQ(flow.maxDay, 31);
    EXPECT_EQ(std::make_tuple(flow.curYear, flow.curMonth, flow.orgDay), Date(4, 2, 3));
    Frame(1.0f);
    EXPECT_EQ(view.shown, std::vector<Date>{Date(4, 2, 4)});
}

// Even 0.1 s, far less than a day, brings the correction. The year stays 3, also for month 13.
TEST_F(CalendarTest, AMonthOutsideTheYearStartsOverAtJanuary) {
    for (int badMonth : {0, 13, -4}) {
        SingletonRegistry::ResetAll();
        SetUp();
        StartAt(3, badMonth, 5);
        view.shown.clear();
        Frame(0.1f);
        EXPECT_EQ(view.shown, std::vector<Date>{Date(3, 1, 1)}) << badMonth;
    }
}

// The view is optional: days advance and are saved with none set.
TEST_F(CalendarTest, WithoutAPanelTheCalendarStillRuns) {
    FlowPathManager::Instance().SetMainView(nullptr);
    FlowPath_GameMain& flow = StartAt(1, 1, 1);
    Frame(1.0f);
    EXPECT_EQ(flow.orgDay, 2);
    EXPECT_EQ(SavedDate(), Date(1, 1, 2));
}

}  // namespace
