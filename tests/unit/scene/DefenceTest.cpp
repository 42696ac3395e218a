/*
 * Checks the buildings and barrier around a star and what a warp does to them. The fixture puts
 * the game at star 4, with 3 as the previous one, before the scene loads. Saved records and owned
 * plans are set before Start, while build counts are set afterwards and take effect on the next
 * frame. The warp tests call WarpJump and let time run.
 */
#include "SceneFixture.h"
#include "engine/scene/Material.h"

namespace {

// Build positions passed to SetBuild; each one drives the models under the DEFENCE_SYSTEM child of
// the same name.
constexpr int kPosD4 = 14, kPosD2 = 16, kPosD1 = 17;

}  // namespace

class DefenceTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        D().CurStarIndex = 4;
        D().PreStarIndex = 3;
    }
};

TEST_F(DefenceTest, SavedRecordsShowTheirBuildingsAtLoad) {
    (*D().D4)[0]->CurActive = true;
    (*D().D4)[2]->CurActive = true;
    // Records 0 and 2 were marked before loading, so child 1 staying hidden shows that a record's
    // index picks the child.
    Start(true);
    EXPECT_TRUE(Shown("DEFENCE_SYSTEM/D4/" + Find("DEFENCE_SYSTEM/D4")->Child(0)->Name()));
    EXPECT_FALSE(Find("DEFENCE_SYSTEM/D4")->Child(1)->ActiveSelf());
    EXPECT_TRUE(Find("DEFENCE_SYSTEM/D4")->Child(2)->ActiveSelf());
    EXPECT_EQ(MM().D1.Get(), Find("DEFENCE_SYSTEM/D1"));
}

TEST_F(DefenceTest, BuildingCountsShowMoreModelsAndNeverHide) {
    Start(true);
    SetBuild(kPosD4, 6, 0, 18);  // a third of 18 guns
    SetBuild(kPosD2, 2, 0, 3);
    Frame();
    EXPECT_EQ(ShownChildren("DEFENCE_SYSTEM/D4"), 6);
    EXPECT_EQ(ShownChildren("DEFENCE_SYSTEM/D2"), 2);
    // The count falls from 6 to 1, yet all 6 models must stay visible.
    SetBuild(kPosD4, 1, 0, 18);
    Frame();
    EXPECT_EQ(ShownChildren("DEFENCE_SYSTEM/D4"), 6);
    SetBuild(kPosD1, 3, 4);
    Frame();
    EXPECT_EQ(ShownChildren("DEFENCE_SYSTEM/D1"), 3);
}

TEST_F(DefenceTest, TheLargeBarrierLightsWhenItsArmingPlanIsOwned) {
    auto& plans = DataManager::Instance().AllPlanItemInfo;
    // Fills indices 0 to 41, so that plan 25 exists; this has to happen before Start, which reads
    // the ownership.
    for (int i = 0; i <= 41; ++i) plans.push_back(std::make_shared<Item_Project>());
    plans[25]->IsOwn = true;
    Start(true);
    ASSERT_NE(MM().Mat_D1, nullptr);
    const engine::Color full{MM().EmiColor_D1.r, MM().EmiColor_D1.g, MM().EmiColor_D1.b, 1.0f};
    // The barrier brightens over time and must have reached its full colour, with alpha 1, by 5.1
    // seconds.
    Run(5.1);
    const engine::Color lit = MM().Mat_D1->GetColor("_EmissionColor");
    EXPECT_NEAR(lit.r, full.r, 1e-5f);
    EXPECT_NEAR(lit.g, full.g, 1e-5f);
    EXPECT_NEAR(lit.b, full.b, 1e-5f);
    EXPECT_NEAR(lit.a, 1.0f, 1e-5f);
    // Switching off needs no run: colour and alpha drop at once to 5 percent of full, so alpha is
    // 0.05.
    MM().SetD1Emi(false);
    const engine::Color dim = MM().Mat_D1->GetColor("_EmissionColor");
    EXPECT_NEAR(dim.r, MM().EmiColor_D1.r * 0.05f, 1e-6f);
    EXPECT_NEAR(dim.a, 0.05f, 1e-6f);
}

TEST_F(DefenceTest, AWarpAwayResetsTheSiegeAndTheRing) {
    Start(true);
    EXPECT_TRUE(Shown("DEFENCE_SYSTEM"));
    EXPECT_TRUE(Shown("ATTACK_SYSTEM"));
    D().StarEngaged = true;
    MM().WarpJump();
    Run(1.1);
    EXPECT_FALSE(Shown("DEFENCE_SYSTEM"));
    EXPECT_FALSE(Shown("ATTACK_SYSTEM"));
    EXPECT_FALSE(D().StarEngaged);
}

TEST_F(DefenceTest, AfterAWarpTheNewStarPicksItsStructures) {
    struct Case {
        int from, to;
        bool ringReset;
    } cases[] = {{6, 7, false}, {7, 8, true}};
    for (const Case& c : cases) {
        // Each row needs a fresh scene and fresh data, so the fixture is rebuilt by hand inside
        // the single test. SetUp resets the star to 4, which is why the row's own star is set
        // after it.
        TearDown();
        SetUp();
        D().CurStarIndex = c.from;
        Start(true);
        // Moved to zero so that a reset by the warp shows up as z = 10: going from 7 to 8 resets
        // it, going from 6 to 7 leaves it.
        Find("Home/Aura_I")->SetLocalPosition({0, 0, 0});
        MM().WarpJump();
        Run(12.5);
        EXPECT_EQ(D().CurStarIndex, c.to);
        EXPECT_EQ(Find("Home/Aura_I")->LocalPosition().z, c.ringReset ? 10.0f : 0.0f)
            << c.from << "->" << c.to;
        EXPECT_EQ(Shown("DEFENCE_SYSTEM"), false) << c.from << "->" << c.to;
    }
}
