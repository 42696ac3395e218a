#include <gtest/gtest.h>

#include <memory>

#include "core/GameManager.h"
#include "combat/CombatCtrl.h"
#include "compose/Game.h"
#include "engine/base/Singleton.h"
#include "core/TimerManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/scene/Scene.h"
#include "game/DataManager.h"
#include "scene/CamManager.h"
#include "scene/ModelManager.h"
#include "tests/unit/engine/TempDir.h"

// The game as the headless binary starts it, with the shipped bundles and tables.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::ResetWorld();
        engine::SetTime(&clock);
        engine::SetAppFolders(&folders);
    }
    void TearDown() override {
        engine::ResetWorld();
        SingletonRegistry::ResetAll();
        engine::SetAppFolders(nullptr);
        engine::SetTime(nullptr);
    }

    // A composed game, started, at star `star`; then the story row `row` is shown.
    std::unique_ptr<GameManager> StartAtRow(int star, int row) {
        auto game = std::make_unique<GameManager>(GameManager::Platform{.timerTicks = TimerTickMode::Manual});
        ComposeGame(*game);
        game->Start();
        DataManager& dm = DataManager::Instance();
        dm.CurData->CurStarIndex = star;
        dm.CurStarIndex = star;
        EXPECT_TRUE(dm.ChatItemEffects.count(row)) << row;
        if (dm.ChatItemEffects.count(row))
            dm.ChatItemEffects.at(row)();
        return game;
    }
    // One frame in the order every backend runs it.
    void Frame(GameManager& game) {
        clock.Advance(1.0 / 45);
        TimerManager& timers = TimerManager::Instance();
        if (auto* ticks = timers.ManualTicks())
            ticks->Pump(clock.UtcSeconds());
        game.Update();
        engine::ActiveScene().Tick(1.0f / 45);
    }
    static int ShownA3Ships() {
        int shown = 0;
        for (const engine::NodeRef& ship : CombatCtrl::Instance->A3) shown += ship.Get() && ship.Get()->ActiveSelf() ? 1 : 0;
        return shown;
    }

    TempDir dir;
    engine::FixedFolders folders{dir.path(), STARFOLD_BUILD_DIR "/StreamingAssets"};
    engine::ManualClock clock;
};

TEST_F(StartUpTest, TheSceneManagersStartWithTheGameAndRunEveryFrame) {
    GameManager game(GameManager::Platform{.timerTicks = TimerTickMode::Manual});
    ComposeGame(game);
    EXPECT_EQ(ModelManager::Instance, nullptr);
    game.Start();
    ASSERT_NE(ModelManager::Instance, nullptr);
    ASSERT_NE(CamManager::Instance, nullptr);
    EXPECT_EQ(game.Pool, engine::ActiveScene().Find("GameManager/Pool"));
    EXPECT_NE(ModelManager::Instance->TargetRoot, nullptr);   // Init ran
    EXPECT_EQ(CamManager::Instance->VirtualCams.size(), 4u);  // Init ran
    EXPECT_EQ(ModelManager::Instance->_ARKState(), 0);

    DataManager::Instance().CurData->AllPower = 30;
    clock.Advance(1.0 / 45);
    game.Update();
    EXPECT_EQ(ModelManager::Instance->_ARKState(), 2);
}

// The attack fleet the story orders at a siege star is part of the save: after
// a restart the controller has the order back (three A3 ships, reinforcements
// every 10 s) and the ships come again.
TEST_F(StartUpTest, TheStoryFleetOrderSurvivesARestartAtASiegeStar) {
    {
        const auto before = StartAtRow(5, 1111);
        ASSERT_NE(CombatCtrl::Instance, nullptr);
        ASSERT_EQ(CombatCtrl::Instance->Count_A3, 3);
        DataManager::Instance().RefreshData();
    }
    engine::ResetWorld();
    SingletonRegistry::ResetAll();

    GameManager game(GameManager::Platform{.timerTicks = TimerTickMode::Manual});
    ComposeGame(game);
    game.Start();
    ASSERT_EQ(DataManager::Instance().CurStarIndex, 5);
    ASSERT_NE(CombatCtrl::Instance, nullptr);
    const CombatCtrl& ctrl = *CombatCtrl::Instance;
    EXPECT_EQ(ctrl.Count_A3, 3);
    EXPECT_TRUE(ctrl.CreateEx);
    EXPECT_EQ(ctrl.CreateTime_OffStaff, 10.0f);
    for (int i = 0; i < 90; ++i) Frame(game);
    EXPECT_EQ(ShownA3Ships(), 3);
}

// Row 641 shows the first target building near the home planet: nothing but the
// story's missiles counts as a hit on it, and a missile launched from where the
// plan's script fires it reaches the building.
TEST_F(StartUpTest, OnlyTheStorysMissilesHitTheTargetBuildingsAndTheyReachThem) {
    const auto game = StartAtRow(2, 641);
    DataManager& dm = DataManager::Instance();
    engine::Node* target = ModelManager::Instance->TargetRoot->Child(0);
    ASSERT_TRUE(target->ActiveSelf());
    for (int i = 0; i < 10; ++i) Frame(*game);
    EXPECT_EQ(dm.CurData->CurHitNum, 0) << "no missile was fired";
    EXPECT_TRUE(target->ActiveSelf());

    dm.Scene().FireMissile("Assets/GameData/Missiles/NuclearBomb.prefab", 0.521f, 2.373f, -2.994f);
    for (int i = 0; i < 90 * 45 && dm.CurData->CurHitNum == 0; ++i) Frame(*game);
    EXPECT_EQ(dm.CurData->CurHitNum, 1) << "the missile reached the building";
    EXPECT_FALSE(target->ActiveSelf());
}
