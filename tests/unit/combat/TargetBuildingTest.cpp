// The story's target buildings: each missile contact costs one hit, other contacts (the planet
// the buildings stand on) none; when the hits are used up the next building is shown, the
// building's children stay in the scene and it is hidden.

#include "CombatFixture.h"
#include "combat/Build.h"
#include "combat/Missle.h"

namespace {

class TargetBuildingTest : public CombatTest {
protected:
    // Three target buildings of `blood` hits under one root; only the first is shown. Each has a
    // child (an explosion parented to it).
    void MakeTargets(int blood) {
        root = &engine::ActiveScene().CreateNode("TargetRoot");
        for (int i = 0; i < 3; ++i) {
            auto node = std::make_unique<engine::Node>("Target" + std::to_string(i));
            node->SetActive(i == 0);
            node->AddComponent<Build>().Blood = blood;
            node->AddComponent<engine::SphereCollider>().radius = 2.0f;
            node->AddChild(std::make_unique<engine::Node>("Blast"));
            engine::ActiveScene().Adopt(std::move(node), root);
        }
    }
    // A trigger that touches building `index` for one frame: a missile (held still), or any
    // other object.
    void Hit(int index, bool missile = true) {
        auto node = std::make_unique<engine::Node>("Probe");
        node->AddComponent<engine::SphereCollider>().isTrigger = true;
        if (missile)
            node->AddComponent<Missle>().SetEnabled(false);
        engine::Node& probe = engine::ActiveScene().Adopt(std::move(node));
        probe.SetPosition(root->Child(index)->Position());
        Frame();
        engine::ActiveScene().DestroyImmediate(probe);
        Frame();
    }
    engine::Node* root = nullptr;
};

TEST_F(TargetBuildingTest, HitsWearABuildingDownAndShowTheNext) {
    MakeTargets(2);
    engine::Node* first = root->Child(0);
    Hit(0);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->GetComponent<Build>()->CurBlood, 1);
    Hit(0);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(Data().CurHitNum, 1);
    EXPECT_TRUE(root->Child(1)->ActiveSelf());
    EXPECT_EQ(first->ChildCount(), 0);
    EXPECT_NE(engine::ActiveScene().Find("Blast"), nullptr) << "the explosion stays in the scene";
    EXPECT_EQ(root->Child(1)->GetComponent<Build>()->CurBlood, 2) << "full when shown";
}

TEST_F(TargetBuildingTest, AContactThatIsNoMissileCostsNothing) {
    MakeTargets(1);
    Hit(0, false);
    EXPECT_TRUE(root->Child(0)->ActiveSelf());
    EXPECT_EQ(root->Child(0)->GetComponent<Build>()->CurBlood, 1);
    EXPECT_EQ(Data().CurHitNum, 0);
}

TEST_F(TargetBuildingTest, TheLastBuildingShowsNoFurtherSibling) {
    MakeTargets(1);
    Hit(0);
    Hit(1);
    ASSERT_TRUE(root->Child(2)->ActiveSelf());
    Hit(2);
    EXPECT_EQ(Data().CurHitNum, 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(root->Child(i)->ActiveSelf()) << i;
}

}  // namespace
