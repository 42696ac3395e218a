/*
 * Runs the resource code on the bundles that the build produced instead of ones written by the
 * test. One test takes every configured prefab through its pool and back; the other loads the game
 * scene and looks for the nodes it must contain.
 */
#include <gtest/gtest.h>

#include "ResTestSupport.h"
#include "combat/CombatComponents.h"
#include "engine/scene/SceneLoader.h"

// The bundles the build packed from assets/ (the asset_bundles step runs before the tests).
class ShippedAssets : public ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        shipped = std::make_unique<engine::FixedFolders>(
            dir.string(), std::string(STARFOLD_BUILD_DIR) + "/StreamingAssets");
        // Replaces the folders set by ResTest::SetUp. ResTest::TearDown clears the global pointer
        // before this member is destroyed.
        engine::SetAppFolders(shipped.get());
        // The combat templates (reinforcement squadrons) name combat components, which the game
        // registers before it loads the siege.
        RegisterCombatComponents();
    }
    std::unique_ptr<engine::FixedFolders> shipped;
};

TEST_F(ShippedAssets, EveryConfiguredTemplateLoadsAndCopies) {
    res().Init();
    ASSERT_TRUE(res().LoadConfig) << "no configuration in " << res().ABOrgPath;
    int templates = 0;
    for (const ABData& d : res().LoadConfig->ABResList) {
        EXPECT_EQ(d.ResCRC, ResManager::PathCRC(d.ResPath));
        // The length check has to come first: for a shorter path the unsigned subtraction would
        // wrap and substr would throw.
        if (d.ResPath.size() < 7 || d.ResPath.substr(d.ResPath.size() - 7) != ".prefab")
            continue;
        engine::Node* obj = res().GetOBJFromPool(d.ResPath, {}, false);
        ASSERT_NE(obj, nullptr) << d.ResPath;
        res().RecycleOBJToPool(*obj, 0);
        // An object whose name leads to another path's pool leaves this count at 0, so the check
        // finds ambiguous prefab names.
        EXPECT_EQ(res().FindPool(d.ResPath)->Free.Size(), 1u) << d.ResPath << " went to another pool";
        ++templates;
    }
    // Keeps the test from passing when the configuration lists no prefab at all.
    EXPECT_GT(templates, 0);
}

TEST_F(ShippedAssets, TheGameSceneLoads) {
    res().Init();
    auto bundle = res().LoadAssetBundle("scene");
    ASSERT_NE(bundle, nullptr);
    auto text = bundle->LoadAsset<engine::TextAsset>("GameScene.json");
    ASSERT_NE(text, nullptr);
    std::string error;
    ASSERT_TRUE(engine::LoadScene(engine::ActiveScene(), text->Text(), "GameScene.json", &error)) << error;
    engine::Node* gm = engine::ActiveScene().Find("GameManager");
    ASSERT_NE(gm, nullptr);
    // Tests the position as well as the name, so reordering the children of GameManager fails
    // here.
    EXPECT_EQ(gm->Child(2)->Name(), "Pool");
    EXPECT_NE(engine::ActiveScene().Find("Main Camera"), nullptr);
}
