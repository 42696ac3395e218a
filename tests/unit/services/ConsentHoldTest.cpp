/*
 * Checks that the game's calendar stands still while a holding consent screen is asking and runs
 * again once KoruManager enters the game. The fixture puts its own clock, folders and preferences
 * in place and drives the game by hand, one Frame at a time. The consent flow is started before
 * the game, so the hold is already there at the first frame. The hold is read in two ways that
 * must agree: from Plugins().HoldsGame() and from whether the day moved.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "core/FlowPathManager.h"
#include "core/FlowPath_GameMain.h"
#include "core/GameManager.h"
#include "core/PluginHooks.h"
#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Prefs.h"
#include "services/Analytics.h"
#include "services/ConsentFlow.h"
#include "services/ConsentView.h"
#include "tests/unit/engine/TempDir.h"

namespace {

// Screens that draw nothing; whether they hold the game is the case's choice.
class SilentView final : public ConsentView {
public:
    explicit SilentView(bool holds) : holds_(holds) {}
    void ShowPrivacyPanel() override {}
    void ClosePrivacyPanel() override {}
    void ShowPrivacyMessage(std::string_view) override {}
    void ShowDocument(std::string_view, std::string_view, bool) override {}
    void ShowAntiPanel() override {}
    void DestroyAntiPanel() override {}
    void ShowAntiMessage(std::string_view) override {}
    void SetLoading(bool) override {}
    void ShowMinorMsg() override {}
    void CloseApp() override {}
    bool HoldsGame() const override { return holds_; }

private:
    bool holds_;
};

// The whole game without a window: the consent flow starts over it with screens that
// hold it (the game's window) or do not (the headless game, tests).
class ConsentHoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::SetTime(&clock);
        engine::SetAppFolders(&folders);
        engine::SetPreferences(&prefs);
        InstallAnalytics(nullptr);
    }
    void TearDown() override {
        // The singletons go while the clock, folders and preferences are still installed, so their
        // destruction can still use them. The pointers are cleared afterwards because the objects
        // end with the fixture.
        SingletonRegistry::ResetAll();
        Plugins() = {};
        engine::SetPreferences(nullptr);
        engine::SetAppFolders(nullptr);
        engine::SetTime(nullptr);
    }
    void Frame(GameManager& game, float seconds) {
        // The clock moves first because Pump is given the absolute time, not the step, and Update
        // should see the same moment.
        clock.Advance(seconds);
        if (auto* ticks = TimerManager::Instance().ManualTicks())
            ticks->Pump(clock.UtcSeconds());
        game.Update();
        game.EndOfFrame(clock.DeltaTime());
    }
    float Day() const {
        // A dynamic_cast of null gives null, so both a missing flow and one of another type end as
        // -1, which the test rejects before it compares days.
        auto* flow = dynamic_cast<FlowPath_GameMain*>(FlowPathManager::Instance().CurFlow());
        return flow ? flow->curDay : -1.0f;
    }

    // Must stay above folders, which is built from its path; members are initialised in the order
    // of declaration.
    TempDir dir;
    engine::FixedFolders folders{dir.path(), STARFOLD_BUILD_DIR "/StreamingAssets"};
    engine::ManualClock clock;
    engine::MemoryPrefs prefs;
};

TEST_F(ConsentHoldTest, TheCalendarWaitsBehindHoldingScreensUntilThePlayerMayPlay) {
    struct Case {
        bool holds;
        bool agreedAndVerified;
        bool heldWhileAsking;
    };
    const Case cases[] = {
        {true, false, true},    // a new player in the window: agreement, then verification
        {false, false, false},  // the same player answered by the environment
        {true, true, false},    // a verified device enters at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holds * 10 + c.agreedAndVerified);
        // Rebuilds the singletons for each row. The prefs object itself lives on and is not
        // cleared here, so the row that stores values comes last.
        TearDown();
        SetUp();
        if (c.agreedAndVerified) {
            prefs.SetInt("agreePrivacy", 1);
            prefs.SetInt("doAntiAddiction", 1);
            prefs.SetString("birthday", "19900101");
        }
        SilentView view(c.holds);
        int entered = 0;
        KoruManager& koru = KoruManager::Instance();
        koru.EnterGameAction = [&entered] { ++entered; };
        koru.Init(&view);
        GameManager game({.timerTicks = TimerTickMode::Manual});
        game.Start();
        const float start = Day();
        ASSERT_GE(start, 0.0f);
        for (int i = 0; i < 3; ++i) Frame(game, 1.0f);
        // An exact comparison of floats is right here: a held calendar adds nothing at all over
        // the three frames.
        EXPECT_EQ(Day() == start, c.heldWhileAsking) << "day " << Day() << " from " << start;
        EXPECT_EQ(Plugins().HoldsGame(), c.heldWhileAsking);

        // The player may play now: the next frames count.
        koru.EnterGame();
        // A verified device has already run the action inside Init, so for that row this also
        // shows that entering again does not repeat it.
        EXPECT_EQ(entered, 1);
        EXPECT_FALSE(Plugins().HoldsGame());
        const float released = Day();
        for (int i = 0; i < 2; ++i) Frame(game, 1.0f);
        EXPECT_GT(Day(), released);
    }
}

}  // namespace
