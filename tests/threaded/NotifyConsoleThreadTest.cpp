/*
 * Runs DesktopNotificationConsole against a notifier that records what is shown, a manual clock
 * and a captured log. The fixture resets the singletons before and after each test. Console()
 * hands the console its recorder, In() builds a notification due a given time from now, and the
 * test then waits on the recorder, because shows happen on the console's own thread. That thread
 * can also log, so log is only touched under logMutex.
 */
#include "services/NotifyConsole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "core/PluginHooks.h"
#include "core/Singleton.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/notify/Notifier.h"
#include "services/Analytics.h"

namespace {

using engine::notify::RecordingNotifier;

class NotifyConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::SetTime(&clock);
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            std::lock_guard lock(logMutex);
            if (level >= engine::LogLevel::Info)
                log.emplace_back(line);
        });
    }
    // The singletons are reset while the sink and the clock are still installed, since the sink's
    // callback writes into this fixture and the console's thread may still log through it.
    // Clearing the hooks keeps those of one test out of the next.
    void TearDown() override {
        Plugins() = {};
        SingletonRegistry::ResetAll();
        engine::Log::RemoveSink(sink);
        engine::SetTime(nullptr);
    }
    // The console showing through a recorder the test keeps a view of.
    DesktopNotificationConsole& Console() {
        auto owned = std::make_unique<RecordingNotifier>();
        // Taken before the move, as the console owns the notifier from Init on. The pointer must
        // not be used once the console has let go of it.
        recorder = owned.get();
        DesktopNotificationConsole& console = DesktopNotificationConsole::Instance();
        console.Init(std::move(owned));
        return console;
    }
    LocalNotification In(double seconds, std::string channel, std::string title) const {
        LocalNotification n;
        n.title = std::move(title);
        n.body = "body";
        n.channel = std::move(channel);
        // Negative seconds give a time already past, which makes the notification overdue when it
        // is sent.
        n.fireTime = clock.LocalNow().AddSeconds(seconds);
        n.largeIcon = "icon_1";
        return n;
    }

    // The log is written from the console's thread too.
    bool Logged(std::string_view text) {
        std::lock_guard lock(logMutex);
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    // No test here advances this clock, so In() counts from the same instant throughout a test.
    engine::ManualClock clock{1767225600.0, 3600.0};
    std::mutex logMutex;
    RecordingNotifier* recorder = nullptr;
    std::vector<std::string> log;
    int sink = 0;
};

TEST_F(NotifyConsoleTest, DueNotificationsShowFromTheConsolesThreadAndLaterOnesWait) {
    DesktopNotificationConsole& console = Console();
    console.SendNotification(In(3600, "waiting_channel", "later"));
    console.SendNotification(In(0, "waiting_channel", "now"));
    console.SendNotification(In(-30, "", "overdue, offline by default"));
    ASSERT_TRUE(recorder->WaitFor(2, 10.0));
    const auto shown = recorder->Shown();
    ASSERT_EQ(shown.size(), 2u);
    std::vector<std::string> titles = {shown[0].title, shown[1].title};
    // Both are due at once, so the test sorts the titles and does not depend on which one shows
    // first.
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"now", "overdue, offline by default"}));
    for (const auto& m : shown)
        EXPECT_EQ(m.channel, m.title == "now" ? "waiting_channel" : "offline_channel");
    // The one still pending is "later", due an hour ahead.
    EXPECT_EQ(console.Pending(), 1u);
    EXPECT_EQ(shown[0].icon, "icon_1");
}

TEST_F(NotifyConsoleTest, ANewOfflineNotificationReplacesThePendingOneAndUnknownChannelsAreRefused) {
    DesktopNotificationConsole& console = Console();
    console.SendNotification(In(600, "offline_channel", "first pause"));
    console.SendNotification(In(900, "waiting_channel", "waiting"));
    console.SendNotification(In(1200, "offline_channel", "second pause"));
    // Three were sent but two are pending: "second pause" took the place of "first pause", while
    // the waiting one has its own channel and stays.
    EXPECT_EQ(console.Pending(), 2u);
    ASSERT_TRUE(console.OfflineNotification);
    EXPECT_EQ(console.OfflineNotification->title, "second pause");
    EXPECT_TRUE(console.updatePendingNotifications);
    // It is due at once, so only the unknown channel can keep it from being shown or counted as
    // pending.
    console.SendNotification(In(0, "promo_channel", "spam"));
    EXPECT_EQ(console.Pending(), 2u);
    EXPECT_FALSE(recorder->WaitFor(1, 0.2)) << "nothing is due";
    EXPECT_TRUE(Logged("promo_channel"));
}

TEST_F(NotifyConsoleTest, WithoutANotifierEachNotificationIsLogged) {
    DesktopNotificationConsole::Instance().Init(nullptr);
    DesktopNotificationConsole::Instance().SendNotification(In(60, "offline_channel", "to the log"));
    // Although it is due 60 seconds ahead, it goes straight to the log and is not kept as pending.
    EXPECT_EQ(DesktopNotificationConsole::Instance().Pending(), 0u);
    EXPECT_TRUE(Logged("to the log"));
}

TEST_F(NotifyConsoleTest, AShowTheServiceRefusesIsLoggedWithItsReason) {
    DesktopNotificationConsole& console = Console();
    recorder->FailWith("service gone");
    console.SendNotification(In(0, "waiting_channel", "lost"));
    bool logged = false;
    // A refused show leaves nothing in the recorder to wait for, so the test polls the log
    // instead, for up to 1000 times 10 ms, about 10 seconds.
    for (int i = 0; i < 1000 && !logged; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        logged = Logged("service gone");
    }
    EXPECT_TRUE(logged);
    EXPECT_TRUE(recorder->Shown().empty());
}

TEST_F(NotifyConsoleTest, ThePlayersReturnCancelsThePendingOfflineNotificationOnly) {
    DesktopNotificationConsole& console = Console();
    InstallAnalytics(nullptr);
    // Due while the player is already back in the game: it must never appear.
    console.SendNotification(In(0.3, "offline_channel", "offline earnings"));
    console.SendNotification(In(0.3, "waiting_channel", "reaping done"));
    // False reports the end of a pause. Pending() drops from 2 to 1 because the offline
    // notification is withdrawn and the waiting one is left alone.
    Plugins().OnApplicationPause(false);
    EXPECT_FALSE(console.OfflineNotification);
    EXPECT_EQ(console.Pending(), 1u);
    ASSERT_TRUE(recorder->WaitFor(1, 10.0));
    // Waits beyond the 0.3 seconds after which the cancelled notification was due, so a late show
    // would be caught here.
    EXPECT_FALSE(recorder->WaitFor(2, 0.5));
    const auto shown = recorder->Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "reaping done");

    // The next pause schedules a new one, and it is shown when due.
    console.SendNotification(In(0, "offline_channel", "second pause"));
    // The recorder counts from the start of the test: "reaping done" is the first and this one the
    // second, hence index 1 below.
    ASSERT_TRUE(recorder->WaitFor(2, 10.0));
    EXPECT_EQ(recorder->Shown()[1].title, "second pause");
}

}  // namespace
