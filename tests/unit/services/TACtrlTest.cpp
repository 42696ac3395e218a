#include "services/TACtrl.h"

#include <gtest/gtest.h>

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

class CapturingSink : public engine::analytics::Sink {
public:
    void Send(Record record) override { records.push_back(std::move(record)); }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const Record& r : records)
            if (r.kind == RecordKind::Track && r.name != "app_start" && r.name != "app_end")
                names.push_back(r.name);
        return names;
    }
    const Record* Find(const std::string& name) const {
        for (const Record& r : records)
            if (r.kind == RecordKind::Track && r.name == name)
                return &r;
        return nullptr;
    }
    std::vector<Record> records;
};

class TACtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::SetTime(&clock);
        engine::SetAppFolders(&folders);
        engine::SetPreferences(&prefs);
    }
    void TearDown() override {
        SingletonRegistry::ResetAll();
        Plugins() = {};
        engine::SetPreferences(nullptr);
        engine::SetAppFolders(nullptr);
        engine::SetTime(nullptr);
    }
    // A new process on the same device: fresh managers, the same preferences.
    void StartProcess() {
        SingletonRegistry::ResetAll();
        sink.records.clear();
        Analytics::Instance().SetSink(&sink);
        LinkGameAnalytics();
        TACtrl::Instance().Init();
    }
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

TEST_F(TACtrlTest, FirstStartRegistersThenEveryStartLogsIn) {
    StartProcess();
    EXPECT_EQ(sink.Events(), (std::vector<std::string>{"register", "login"}));
    ASSERT_NE(sink.Find("login"), nullptr);
    EXPECT_EQ(sink.Find("login")->properties.at("first_login"), engine::analytics::Value(true));
    EXPECT_TRUE(prefs.HasKey("register_time"));
    bool registerTimeSetOnce = false;
    for (const Record& r : sink.records)
        registerTimeSetOnce |= r.kind == RecordKind::UserSetOnce && r.properties.count("register_time");
    EXPECT_TRUE(registerTimeSetOnce);

    for (int start = 0; start < 2; ++start) {
        StartProcess();
        EXPECT_EQ(sink.Events(), (std::vector<std::string>{"login"}));
        EXPECT_EQ(sink.Find("login")->properties.at("first_login"), engine::analytics::Value(false));
    }
}

TEST_F(TACtrlTest, InitRunsOncePerProcess) {
    StartProcess();
    TACtrl::Instance().Init();
    EXPECT_EQ(sink.Events(), (std::vector<std::string>{"register", "login"}));
}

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

TEST_F(TACtrlTest, PauseBeforeInitSendsNothing) {
    Analytics::Instance().SetSink(&sink);
    TACtrl::Instance().OnApplicationPause(true);
    EXPECT_TRUE(sink.records.empty());
    EXPECT_FALSE(prefs.HasKey("openid"));
}

TEST_F(TACtrlTest, PauseAfterInitSendsLogoutAndRestartsTheCounts) {
    StartProcess();
    TACtrl& ta = TACtrl::Instance();
    ta.online_time = 37;
    DataManager& data = DataManager::Instance();
    data.TotalCheckLog = 5;
    data.PageDurations = {1, 2, 3};
    ta.OnApplicationPause(false);
    EXPECT_EQ(sink.Find("logout"), nullptr) << "coming back reports nothing";
    ta.OnApplicationPause(true);
    ASSERT_NE(sink.Find("logout"), nullptr);
    EXPECT_EQ(sink.Find("logout")->properties.at("online_time"), engine::analytics::Value(int64_t{37}));
    EXPECT_EQ(ta.online_time, 0);
    EXPECT_EQ(data.TotalCheckLog, 0);
    EXPECT_EQ(data.PageDurations, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(TACtrlTest, ChannelIsASuperPropertyOfEveryEvent) {
    StartProcess();
    const auto channel = sink.Find("login")->properties.find("channel");
    ASSERT_NE(channel, sink.Find("login")->properties.end());
    Analytics::Instance().Track("openLog");
    EXPECT_EQ(sink.Find("openLog")->properties.at("channel"), channel->second);
}

// The whole path through the game: the plug-ins start a frame after the game, the online
// time counts the game's seconds, a pause reports it, and the game's events reach the sink
// except the ones that stay on the device.
TEST_F(TACtrlTest, GameStartsAnalyticsAFrameLateAndReportsItsEvents) {
    InstallAnalytics(&sink, &LinkGameAnalytics);
    GameManager game({.timerTicks = TimerTickMode::Manual});
    game.Start();
    EXPECT_TRUE(sink.Events().empty());
    Frame(game, 1.0f / 45.0f);
    EXPECT_TRUE(sink.Events().empty()) << "the plug-ins wait a frame";
    Frame(game, 1.0f / 45.0f);
    EXPECT_EQ(sink.Events(), (std::vector<std::string>{"register", "login"}));

    for (int i = 0; i < 5; ++i) Frame(game, 1.0f);
    const int counted = TACtrl::Instance().online_time;
    EXPECT_GE(counted, 4);
    EXPECT_LE(counted, 5);
    game.OnApplicationPause(true);
    ASSERT_NE(sink.Find("logout"), nullptr);
    EXPECT_EQ(sink.Find("logout")->properties.at("online_time"), engine::analytics::Value(int64_t{counted}));
    EXPECT_NE(sink.Find("app_end"), nullptr);

    sink.records.clear();
    DataManager::Instance().Links.TrackEvent("lumaro_game_task", {{"taskid", "3"}});
    DataManager::Instance().Links.TrackEvent("step", {{"curStep", "第一次点击"}});
    ASSERT_EQ(sink.records.size(), 1u);
    EXPECT_EQ(sink.records[0].name, "step");
    EXPECT_EQ(sink.records[0].properties.at("curStep"), engine::analytics::Value(std::string("第一次点击")));
}

}  // namespace

namespace {

TEST_F(TACtrlTest, AdRequestsAndRewardsAreReported) {
    Analytics::Instance().SetSink(&sink);
    engine::FakeAdNetwork network;
    ADManager& ads = ADManager::Instance();
    ads.sceneid = "123456789";
    ads.SetNetwork(&network);

    network.SetMode(engine::FakeAdNetwork::Mode::Fail);
    ads.ShowAd(ADType::AD_OffLine, [] {}, [] {});
    network.SetMode(engine::FakeAdNetwork::Mode::Grant);
    bool rewarded = false;
    ads.ShowAd(ADType::AD_MultGain, [&] { rewarded = true; }, [] {});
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
    EXPECT_EQ(sink.records[2].properties.at("adv_Source"), Value(std::string("AD_MultGain")));
    EXPECT_EQ(sink.records[2].properties.at("view_Complete"), Value(true));
    EXPECT_EQ(sink.records[3].kind, RecordKind::UserAdd);
    EXPECT_EQ(sink.records[3].properties.at("total_ad"), Value(int64_t{1}));
}

}  // namespace
