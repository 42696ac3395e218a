/*
 * Runs the third-party start-up against an empty temporary data folder, so that the step reading
 * the channel table fails while the others must still complete. The fixture replaces global
 * services with local ones and collects log lines, which the test reads to learn which steps
 * failed and how often they ran. Since the start-up state lives in singletons, the registry has to
 * be reset before each new start-up can run.
 */
#include "services/ThirdPluginsInit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "data/TablePaths.h"
#include "engine/ads/AdNetwork.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Prefs.h"
#include "services/ADManager.h"
#include "services/NotifyConsole.h"
#include "services/TACtrl.h"
#include "tests/unit/engine/TempDir.h"

namespace {

// The start-up in a data folder without the channel table, so that its step fails.
class ThirdPluginsInitTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::SetTime(&clock);
        engine::SetAppFolders(&folders);
        engine::SetPreferences(&prefs);
        TablePaths::SetStreamingAssets(dir.path());
        TimerManager::Instance().SetTickMode(TimerTickMode::Manual);
        TimerManager::Instance().Init(20);
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            // Drops lines below Info, so the checks see just the messages of that level and above.
            if (level >= engine::LogLevel::Info)
                log.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink);
        // Puts the default options back, so that the last case's network choice does not carry
        // over to a later test.
        ThirdPluginsInit::Configure({});
        engine::MainThread().Clear();
        SingletonRegistry::ResetAll();
        TablePaths::ResetStreamingAssets();
        engine::SetPreferences(nullptr);
        engine::SetAppFolders(nullptr);
        engine::SetTime(nullptr);
    }
    bool Logged(std::string_view text) const {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    // Declared before folders, whose initialiser calls dir.path(); members are built in this
    // order.
    TempDir dir;
    engine::FixedFolders folders{dir.path(), dir.path()};
    engine::MemoryPrefs prefs;
    engine::ManualClock clock{1767225600.0, 0.0};
    std::vector<std::string> log;
    int sink = 0;
};

TEST_F(ThirdPluginsInitTest, EveryStepRunsOnceAndAFailedStepStopsNoLaterOne) {
    struct Case {
        AdNetworkChoice choice;
        bool presetFake;
        bool network;
        bool adLoaded;
    };
    const Case cases[] = {
        {AdNetworkChoice::Keep, true, true, true},
        {AdNetworkChoice::Keep, false, false, false},
        {AdNetworkChoice::Fake, false, true, true},
        {AdNetworkChoice::None, true, false, false},
        {AdNetworkChoice::House, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.choice) * 10 + c.presetFake);
        // gtest has already called SetUp once, so each case first undoes it and then gets fresh
        // singletons. Without this, isInit would still be set from the case before.
        TearDown();
        SetUp();
        // The failure line must be counted once per case; lines left from an earlier case would
        // make it two.
        log.clear();
        engine::FakeAdNetwork preset;
        if (c.presetFake)
            ADManager::Instance().SetNetwork(&preset);
        ThirdPluginsInit::Configure({c.choice, false});
        ThirdPluginsInit::Instance().Init();
        ThirdPluginsInit::Instance().Init();
        EXPECT_TRUE(ThirdPluginsInit::Instance().isInit);
        EXPECT_TRUE(TACtrl::Instance().isInit);
        EXPECT_TRUE(Logged("start-up of channel settings failed")) << "the missing table is named";
        EXPECT_EQ(ADManager::Instance().HasNetwork(), c.network);
        EXPECT_EQ(ADManager::Instance().rewardVideoAdLoadSuccess, c.adLoaded)
            << "a house card needs the panel's window to load";
        EXPECT_EQ(Logged("rewarded ads are off"), !c.network);
        EXPECT_TRUE(DesktopNotificationConsole::Instance().isInit);
        // Init was called twice above, so a count of 1 shows that the second call returned without
        // repeating the failing step.
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const std::string& l) { return l.find("channel settings failed") != std::string::npos; }),
                  1)
            << "a second Init runs nothing";
    }
}

}  // namespace
