/*
 * Tests the analytics of the game from the managers down to the records that reach a sink. A
 * capturing sink stores each record, and the tests compare names, kinds and properties after a
 * simulated process start, a pause, game frames or an advertisement. Preferences live in the
 * fixture and outlast a simulated restart, while the singletons are reset, which is how first and
 * later starts are told apart. Time moves when a test advances the clock.
 */
#include "services/TACtrl.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/PluginHooks.h"
#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "engine/ads/AdNetwork.h"
#include "engine/analytics/JsonLinesSink.h"
#include "engine/base/Clock.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Folders.h"
#include "engine/base/Prefs.h"
#include "compose/GameAnalytics.h"
#include "game/DataManager.h"
#include "services/ADManager.h"
#include "services/Analytics.h"
#include "services/EventLog.h"
#include "tests/unit/engine/TempDir.h"

namespace {

using engine::analytics::Record;
using engine::analytics::RecordKind;

// Keeps records in the order they arrive, so tests can check the sequence as well as the content.
class CapturingSink : public engine::analytics::Sink {
public:
    void Send(Record record) override { records.push_back(std::move(record)); }
    // Names of tracked events in order. The automatic app_start and app_end are left out so that
    // expected lists stay short; user-property records are skipped because they are not events.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const Record& r : records)
            if (r.kind == RecordKind::Track && r.name != "app_start" && r.name != "app_end")
                names.push_back(r.name);
        return names;
    }
    // Returns the first tracked event of that name, or null. The pointer leads into records, so it
    // is valid until another record arrives or the list is cleared.
    const Record* Find(const std::string& name) const {
        for (const Record& r : records)
            if (r.kind == RecordKind::Track && r.name == name)
                return &r;
        return nullptr;
    }
    std::vector<Record> records;
};

// Holds the clock, folders, preferences and sink as members, so they live longer than the managers
// that SetUp and TearDown reset.
class TACtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::SetTime(&clock);
        engine::SetAppFolders(&folders);
        engine::SetPreferences(&prefs);
    }
    void TearDown() override {
        // The managers go first, while the preferences, folders and clock are still installed.
        // Plugins() is emptied as well, so that hooks set by one test do not run in the next.
        SingletonRegistry::ResetAll();
        Plugins() = {};
        engine::SetPreferences(nullptr);
        engine::SetAppFolders(nullptr);
        engine::SetTime(nullptr);
    }
    // A new process on the same device: fresh managers, the same preferences.
    void StartProcess() {
        // Old managers go first and the records are cleared after that, so anything sent during
        // the reset is not counted for the new process. The sink must be in place before Init,
        // which already sends events.
        SingletonRegistry::ResetAll();
        sink.records.clear();
        Analytics::Instance().SetSink(&sink);
        LinkGameAnalytics();
        TACtrl::Instance().Init();
    }
    // One frame in the order the game needs: the clock moves, timer ticks due by the new time are
    // pumped, then the game updates and ends its frame. Without manual ticks the pump is skipped.
    void Frame(GameManager& game, float seconds) {
        clock.Advance(seconds);
        if (auto* ticks = TimerManager::Instance().ManualTicks())
            ticks->Pump(clock.UtcSeconds());
        game.Update();
        game.EndOfFrame(clock.DeltaTime());
    }

    TempDir dir;
    engine::FixedFolders folders{dir.path(), STARFOLD_BUILD_DIR "/StreamingAssets"};
    engine::ManualClock clock;
    engine::MemoryPrefs prefs;
    CapturingSink sink;
};

// The first start stores register_time, and its presence turns later starts into a plain login. So
// the events are register and login once, then login alone, with first_login changing from true to
// false.
TEST_F(TACtrlTest, FirstStartRegistersThenEveryStartLogsIn) {
    StartProcess();
    EXPECT_EQ(sink.Events(), (std::vector<std::string>{"register", "login"}));
    ASSERT_NE(sink.Find("login"), nullptr);
    EXPECT_EQ(sink.Find("login")->properties.at("first_login"), engine::analytics::Value(true));
    EXPECT_TRUE(prefs.HasKey("register_time"));
    bool registerTimeSetOnce = false;
    // Looks through every record, because register_time is sent as a set-once user property and
    // not as an event that Find would return.
    for (const Record& r : sink.records)
        registerTimeSetOnce |= r.kind == RecordKind::UserSetOnce && r.properties.count("register_time");
    EXPECT_TRUE(registerTimeSetOnce);

    // Two more starts, to show that the state holds and does not flip back after one restart.
    for (int start = 0; start < 2; ++start) {
        StartProcess();
        EXPECT_EQ(sink.Events(), (std::vector<std::string>{"login"}));
        EXPECT_EQ(sink.Find("login")->properties.at("first_login"), engine::analytics::Value(false));
    }
}

// StartProcess has already called Init, so this second call must add no further login.
TEST_F(TACtrlTest, InitRunsOncePerProcess) {
    StartProcess();
    TACtrl::Instance().Init();
    EXPECT_EQ(sink.Events(), (std::vector<std::string>{"register", "login"}));
}

// The id is created on the first start and kept in the preferences under openid. The restart must
// read it back, send it with each login and give the same one through EventLog.
TEST_F(TACtrlTest, GuestIdIsSixteenCharactersAndStableAcrossStarts) {
    StartProcess();
    const std::string id = prefs.GetString("openid");
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(sink.Find("login")->distinctId, id);
    StartProcess();
    EXPECT_EQ(prefs.GetString("openid"), id);
    EXPECT_EQ(sink.Find("login")->distinctId, id);
    EXPECT_EQ(EventLog::GetGuestId(), id);
}

// A sink is set but Init has not run. The pause must neither send a record nor create a guest id
// as a side effect.
TEST_F(TACtrlTest, PauseBeforeInitSendsNothing) {
    Analytics::Instance().SetSink(&sink);
    TACtrl::Instance().OnApplicationPause(true);
    EXPECT_TRUE(sink.records.empty());
    EXPECT_FALSE(prefs.HasKey("openid"));
}

TEST_F(TACtrlTest, PauseAfterInitSendsLogoutAndRestartsTheCounts) {
    StartProcess();
    TACtrl& ta = TACtrl::Instance();
    // Values other than zero, so that the reset after the logout can be seen.
    ta.online_time = 37;
    DataManager& data = DataManager::Instance();
    data.TotalCheckLog = 5;
    data.PageDurations = {1, 2, 3};
    // False means the application comes back; the counters must survive this call, since the
    // logout below still reports 37.
    ta.OnApplicationPause(false);
    EXPECT_EQ(sink.Find("logout"), nullptr) << "coming back reports nothing";
    ta.OnApplicationPause(true);
    ASSERT_NE(sink.Find("logout"), nullptr);
    EXPECT_EQ(sink.Find("logout")->properties.at("online_time"), engine::analytics::Value(int64_t{37}));
    // The counts start again after they are reported, so the next logout does not include the same
    // time twice.
    EXPECT_EQ(ta.online_time, 0);
    EXPECT_EQ(data.TotalCheckLog, 0);
    EXPECT_EQ(data.PageDurations, (std::array<int, 3>{0, 0, 0}));
}

// Tracks an event without passing a channel and expects the same value that the login carried, so
// the property is added by the analytics layer and not by the caller.
TEST_F(TACtrlTest, ChannelIsASuperPropertyOfEveryEvent) {
    StartProcess();
    const auto channel = sink.Find("login")->properties.find("channel");
    ASSERT_NE(channel, sink.Find("login")->properties.end());
    Analytics::Instance().Track("openLog");
    EXPECT_EQ(sink.Find("openLog")->properties.at("channel"), channel->second);
}

// The whole path through the game: the plug-ins start a frame after the game, the online
// time counts the game's seconds, a pause reports it, and the game's events reach the sink.
TEST_F(TACtrlTest, GameStartsAnalyticsAFrameLateAndReportsItsEvents) {
    // Hands over the sink and the link function, and the game calls them later itself; the test
    // does not call Init here.
    InstallAnalytics(&sink, &LinkGameAnalytics);
    GameManager game({.timerTicks = TimerTickMode::Manual});
    game.Start();
    // Four start-up steps share one event name, so the expected list is that name four times.
    const std::vector<std::string> startSteps(4, "lumaro_game_init");
    EXPECT_EQ(sink.Events(), startSteps);
    Frame(game, 1.0f / 45.0f);
    EXPECT_EQ(sink.Events(), startSteps) << "the plug-ins wait a frame";
    // The second frame starts the plug-ins, and register and login follow the four steps.
    Frame(game, 1.0f / 45.0f);
    std::vector<std::string> started = startSteps;
    started.insert(started.end(), {"register", "login"});
    EXPECT_EQ(sink.Events(), started);

    // Five frames of one second may count as four or five seconds, so the test keeps the number
    // counted and expects exactly that in the logout.
    for (int i = 0; i < 5; ++i) Frame(game, 1.0f);
    const int counted = TACtrl::Instance().online_time;
    EXPECT_GE(counted, 4);
    EXPECT_LE(counted, 5);
    // Goes through the game manager this time, so the pause must be passed on to the analytics.
    game.OnApplicationPause(true);
    ASSERT_NE(sink.Find("logout"), nullptr);
    EXPECT_EQ(sink.Find("logout")->properties.at("online_time"), engine::analytics::Value(int64_t{counted}));
    EXPECT_NE(sink.Find("app_end"), nullptr);

    // From here on the list holds just the two events below. They are sent through the link the
    // game itself uses, one by each kind of name.
    sink.records.clear();
    DataManager::Instance().Links.TrackEvent("lumaro_game_task", {{"taskid", "3"}});
    DataManager::Instance().Links.TrackEvent("step", {{"curStep", "第一次点击"}});
    ASSERT_EQ(sink.records.size(), 2u);
    EXPECT_EQ(sink.records[0].name, "lumaro_game_task");
    EXPECT_EQ(sink.records[0].properties.at("taskid"), engine::analytics::Value(std::string("3")));
    EXPECT_EQ(sink.records[1].name, "step");
    EXPECT_EQ(sink.records[1].properties.at("curStep"), engine::analytics::Value(std::string("第一次点击")));
}

// The four start-up steps of the game manager, in order, each once, before the device is
// identified (the plug-ins start a frame later).
TEST_F(TACtrlTest, StartUpStepsAreReportedInOrder) {
    InstallAnalytics(&sink, &LinkGameAnalytics);
    GameManager game({.timerTicks = TimerTickMode::Manual});
    game.Start();
    Frame(game, 1.0f / 45.0f);
    Frame(game, 1.0f / 45.0f);
    const char* names[] = {"打开游戏", "初始第三方插件", "数据初始化", "初始化完成"};
    // Points into sink.records; nothing is sent after this, so the pointers stay valid.
    std::vector<const Record*> steps;
    for (const Record& r : sink.records)
        if (r.name == "lumaro_game_init")
            steps.push_back(&r);
    ASSERT_EQ(steps.size(), 4u);
    using engine::analytics::Value;
    // The ids are the texts 1 to 4, not numbers, and follow the order in which the steps were
    // sent.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i]->properties.at("initid"), Value(std::to_string(i + 1)));
        EXPECT_EQ(steps[i]->properties.at("initname"), Value(std::string(names[i])));
        EXPECT_EQ(steps[i]->properties.at("initresult"), Value(std::string("0")));
        EXPECT_TRUE(steps[i]->distinctId.empty()) << "sent before the device is identified";
    }
}

// What the game's event link does with each kind of name: event-log events and analytics
// events are tracked with all their properties, the user-property name sets user properties;
// the analytics properties that are whole numbers are recorded as numbers when they read as one.
TEST_F(TACtrlTest, GameEventLinkRoutesEachKindOfName) {
    using engine::analytics::Value;
    // One event name with its input properties, and the record that must come out of it. The typed
    // map lists the properties whose recorded value is not the input text.
    struct Case {
        std::string name;
        std::map<std::string, std::string> props;
        RecordKind kind;
        std::string recorded;                          // the record's name
        std::map<std::string, Value> typed;            // properties recorded other than as text
    };
    const Case cases[] = {
        {"lumaro_game_task", {{"tasktype", "航行日志"}, {"taskid", "301"}}, RecordKind::Track, "lumaro_game_task", {}},
        {"lumaro_game_logout", {{"onlinetime", "12"}}, RecordKind::Track, "lumaro_game_logout", {}},
        {"user_property", {{"role_name", "Aurora"}}, RecordKind::UserSet, "", {}},
        {"chapter", {{"curStar", "到达2号星球"}}, RecordKind::Track, "chapter", {}},
        {"restart", {}, RecordKind::Track, "restart", {}},
        {"multi-period", {{"curRound", "3"}}, RecordKind::Track, "multi-period", {{"curRound", Value(int64_t{3})}}},
        {"multi-period", {{"curRound", "3x"}}, RecordKind::Track, "multi-period", {}},
    };
    // The sink is set without Init, so no register or login mixes with the records under test.
    Analytics::Instance().SetSink(&sink);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink.records.clear();
        SendGameEvent(c.name, c.props);
        ASSERT_EQ(sink.records.size(), 1u);
        const Record& r = sink.records[0];
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.name, c.recorded);
        // Equal sizes rule out added properties; the loop below then checks each value.
        EXPECT_EQ(r.properties.size(), c.props.size());
        for (const auto& [key, value] : c.props) {
            const auto typed = c.typed.find(key);
            // For curRound the text 3 is expected as the number 3, while 3x is not a whole number
            // and stays text.
            EXPECT_EQ(r.properties.at(key), typed != c.typed.end() ? typed->second : Value(value)) << key;
        }
    }
}

}  // namespace

namespace {

// One refused and one granted advertisement give four records: a failed adv_Get, then a successful
// adv_Get, an adv_End and a user counter raised by one. The refused one adds neither an end nor a
// count.
TEST_F(TACtrlTest, AdRequestsAndRewardsAreReported) {
    Analytics::Instance().SetSink(&sink);
    engine::FakeAdNetwork network;
    ADManager& ads = ADManager::Instance();
    // Expected again as adv_ID in the reports.
    ads.sceneid = "123456789";
    ads.SetNetwork(&network);

    network.SetMode(engine::FakeAdNetwork::Mode::Fail);
    ads.ShowAd(ADType::AD_OffLine, [] {}, [] {});
    network.SetMode(engine::FakeAdNetwork::Mode::Grant);
    bool rewarded = false;
    ads.ShowAd(ADType::AD_MultGain, [&] { rewarded = true; }, [] {});
    // Runs the work waiting on the main-thread queue before the reward is checked.
    engine::MainThread().Drain();
    ASSERT_TRUE(rewarded);

    ASSERT_EQ(sink.records.size(), 4u);
    using engine::analytics::Value;
    const auto& refused = sink.records[0].properties;
    EXPECT_EQ(sink.records[0].name, "adv_Get");
    EXPECT_EQ(refused.at("adv_ID"), Value(std::string("123456789")));
    EXPECT_EQ(refused.at("adv_Source"), Value(std::string("AD_OffLine")));
    EXPECT_EQ(refused.at("get_Complete"), Value(false));
    EXPECT_EQ(sink.records[1].name, "adv_Get");
    EXPECT_EQ(sink.records[1].properties.at("get_Complete"), Value(true));
    EXPECT_EQ(sink.records[2].name, "adv_End");
    // The source is the name of the advertisement type passed to ShowAd, so the end event can be
    // matched to its request.
    EXPECT_EQ(sink.records[2].properties.at("adv_Source"), Value(std::string("AD_MultGain")));
    EXPECT_EQ(sink.records[2].properties.at("view_Complete"), Value(true));
    // Sent as an addition to the user's total, not as a new value, so each watched advertisement
    // contributes 1.
    EXPECT_EQ(sink.records[3].kind, RecordKind::UserAdd);
    EXPECT_EQ(sink.records[3].properties.at("total_ad"), Value(int64_t{1}));
}

}  // namespace
