#include <gtest/gtest.h>

#include "core/GameManager.h"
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
