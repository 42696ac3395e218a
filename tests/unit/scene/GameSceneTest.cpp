/*
 * Builds the scene from its JSON parts and checks both outcomes. A good build must leave the
 * managers holding the nodes that a path lookup finds, with lists of the expected sizes. A failed
 * build or load must leave no GameManager node behind, and it reports through the error string or
 * the log.
 */
#include "SceneFixture.h"

class GameSceneTest : public SceneTest {};

TEST_F(GameSceneTest, TheShippedPartsMakeOneSceneWithItsManagers) {
    Start(true);
    EXPECT_NE(Find("GameManager/Pool"), nullptr);
    EXPECT_EQ(MM().DEFENCE_SYSTEM.Get(), Find("DEFENCE_SYSTEM"));
    EXPECT_EQ(MM().ATTACK_SYSTEM.Get(), Find("ATTACK_SYSTEM"));
    EXPECT_EQ(MM().Robots.size(), 15u);
    // Covers and hit points are paired by index, so the two lists must have equal length.
    EXPECT_EQ(MM().HitPoints.size(), MM().Ring_CoverModel.size());
    EXPECT_GE(MM().HitPoints.size(), 3u);
    EXPECT_EQ(MM().AllPlanets.size(), 10u);
    EXPECT_EQ(MM().AllClouds.size(), 10u);
    EXPECT_EQ(MM().TargetRoot->ChildCount(), 3);
    EXPECT_EQ(MM().Flees.size(), 3u);
    EXPECT_EQ(Cam().VirtualCams.size(), 4u);
    EXPECT_NE(Cam().Post_1, nullptr);
}

TEST_F(GameSceneTest, ABrokenPartLeavesTheSceneAsItWasAndNamesTheFile) {
    // This node predates the build, so finding it afterwards shows that a failure does not clear
    // the caller's scene.
    engine::ActiveScene().CreateNode("Before");
    std::string error;
    EXPECT_FALSE(
        gamescene::Build(engine::ActiveScene(), ReadAsset("GameScene.json"),
                         {{"HomeSystem.json", ReadAsset("HomeSystem.json")},
                          {"Broken.json", R"({"nodes": [{"name": "X", "components": [{"type": "Nope"}]}]})"}},
                         &error));
    EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
    EXPECT_NE(Find("Before"), nullptr);
    EXPECT_EQ(Find("GameManager"), nullptr);
    EXPECT_EQ(ModelManager::Instance, nullptr);
}

TEST_F(GameSceneTest, AMissingBundleLoadsNothing) {
    EXPECT_EQ(gamescene::Load(engine::ActiveScene(), "/nonexistent/scene"), nullptr);
    EXPECT_TRUE(LoggedContaining("/nonexistent/scene"));
    EXPECT_EQ(Find("GameManager"), nullptr);
}
