// The story's nuclear missiles: launched toward the first shown target building, they hit it,
// leave an explosion parented to it and go back to the pool; without a target, or when the
// target goes in flight, they go back at once.

#include "CombatFixture.h"
#include "combat/Build.h"
#include "combat/Missle.h"
#include "scene/ModelManager.h"

namespace {

// Serves both as the path to launch from and as the key of the pool the tests inspect.
constexpr std::string_view kBomb = "Assets/GameData/Missiles/NuclearBomb.prefab";

class NuclearMissileTest : public CombatTest {
protected:
    void SetUp() override {
        // The base set-up must run first: it resets the world, which would otherwise discard the
        // nodes added here.
        CombatTest::SetUp();
        auto manager = std::make_unique<engine::Node>("ModelManager");
        // Disabled before it enters the scene; the tests need the manager only as the holder of
        // TargetRoot.
        manager->AddComponent<ModelManager>().SetEnabled(false);
        engine::Node& node = engine::ActiveScene().Adopt(std::move(manager));
        targets = &engine::ActiveScene().CreateNode("TargetRoot");
        node.GetComponent<ModelManager>()->TargetRoot = targets;
        for (int i = 0; i < 3; ++i) {
            auto t = std::make_unique<engine::Node>("Target" + std::to_string(i));
            t->SetLocalPosition({float(i) * 10.0f, 0, 40});
            // Only the middle target is shown, so a missile that simply took the first child would
            // pick the wrong one.
            t->SetActive(i == 1);
            t->AddComponent<Build>().Blood = 3;
            t->AddComponent<engine::SphereCollider>().radius = 3.0f;
            engine::ActiveScene().Adopt(std::move(t), targets);
        }
    }
    // The pooled missile; the shipped template carries the missile behaviour.
    Missle* Launch() {
        // The pool can come back empty-handed, so callers assert on the result before using it.
        engine::Node* bomb = ResManager::Instance().GetOBJFromPool(kBomb, {}, false);
        return bomb ? bomb->GetComponent<Missle>() : nullptr;
    }
    // Dereferences the lookup, so call it after Launch, once the pool exists.
    const PoolEntry& BombPool() const { return *ResManager::Instance().FindPool(kBomb); }

    engine::Node* targets = nullptr;
};

TEST_F(NuclearMissileTest, FliesToTheFirstShownTargetAndLeavesAnExplosionOnIt) {
    Missle* missile = Launch();
    ASSERT_NE(missile, nullptr);
    engine::Node* target = targets->Child(1);
    EXPECT_EQ(missile->Target.Get(), target);
    // Gives up after 1350 frames, 30 s of game time, so a missile that never arrives fails the
    // test instead of hanging it.
    for (int i = 0; i < 30 * 45 && missile->GetNode().ActiveSelf(); ++i) Frame();
    ASSERT_FALSE(missile->GetNode().ActiveSelf()) << "it reached its target";
    // One hit takes one of the target's 3 points.
    EXPECT_EQ(target->GetComponent<Build>()->CurBlood, 2);
    EXPECT_EQ(BombPool().Free.Size(), 1u);
    ASSERT_EQ(target->ChildCount(), 1);
    EXPECT_EQ(target->Child(0)->Name(), "Effect_Explosion(Clone)");
    // Position and speed are cleared on return, so the next launch of this pooled object does not
    // inherit the old flight.
    EXPECT_EQ(missile->GetNode().LocalPosition(), engine::Vector3::Zero()) << "back at its start point";
    EXPECT_FLOAT_EQ(missile->Speed, 0.0f);
    Run(10.1f);
    EXPECT_FALSE(target->Child(0)->ActiveSelf()) << "the explosion went back after 10 s";
}

TEST_F(NuclearMissileTest, WithoutAShownTargetItReturnsAtOnce) {
    // Hidden before the launch; no frame runs in this test, so the missile must go back during the
    // launch call itself.
    targets->Child(1)->SetActive(false);
    Missle* missile = Launch();
    ASSERT_NE(missile, nullptr);
    EXPECT_FALSE(missile->GetNode().ActiveSelf());
    EXPECT_EQ(BombPool().Free.Size(), 1u);
}

TEST_F(NuclearMissileTest, ATargetDestroyedInFlightSendsItBack) {
    Missle* missile = Launch();
    ASSERT_NE(missile, nullptr);
    Run(1.0f);
    // Confirms the missile is still flying after 45 frames; otherwise the return checked below
    // could be that of an ordinary hit.
    ASSERT_TRUE(missile->GetNode().ActiveSelf());
    // Hiding the target stands for its destruction, and a single frame is enough for the missile
    // to react.
    targets->Child(1)->SetActive(false);
    Frame();
    EXPECT_FALSE(missile->GetNode().ActiveSelf());
    EXPECT_EQ(BombPool().Free.Size(), 1u);
}

}  // namespace
