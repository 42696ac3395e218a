/*
 * Exercises the object pooling side of ResManager against real bundle files written for each test.
 * The fixture writes a configuration and three bundles, runs Init and registers a scene node as
 * the pool root. The tests then take objects with GetOBJFromPool, give them back with
 * RecycleOBJToPool and look at the free list through FindPool. Requests go by resource path while
 * returns go by the node's own name, so much of what is checked concerns matching a node to its
 * pool, and delayed returns that fire after the object has moved on.
 */
#include <gtest/gtest.h>

#include "ResTestSupport.h"
#include "core/PoolMember.h"

using engine::Node;

namespace {

constexpr const char* kBomb = "Assets/GameData/Missiles/NuclearBomb.prefab";
constexpr const char* kImpact = "Assets/GameData/CombatEffect/Prefab/PlasmaGun_Impact.prefab";
constexpr const char* kImpactRed = "Assets/GameData/CombatEffect/Prefab/PlasmaGun_Impact_Red.prefab";
constexpr const char* kHidden = "Assets/GameData/Ex_A3/A3-1Ex.prefab";

// The configuration has to be on disk before Init, which reads it, and the pool root is set after
// Init.
class PoolTest : public ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        WriteConfig({{kBomb, "missiles", "NuclearBomb.prefab", {}},
                     {kImpact, "combateffect", "Prefab/PlasmaGun_Impact.prefab", {}},
                     {kImpactRed, "combateffect", "Prefab/PlasmaGun_Impact_Red.prefab", {}},
                     {kHidden, "ex_a3", "A3-1Ex.prefab", {}}});
        WriteBundle("missiles", {{"NuclearBomb.prefab", Template("NuclearBomb")}});
        WriteBundle("combateffect",
                    {{"Prefab/PlasmaGun_Impact.prefab", Template("PlasmaGun_Impact")},
                     {"Prefab/PlasmaGun_Impact_Red.prefab", Template("PlasmaGun_Impact_Red")}});
        // The false argument stores this template as inactive, so a copy of it starts hidden,
        // unlike copies of the other three.
        WriteBundle("ex_a3", {{"A3-1Ex.prefab", Template("A3-1Ex", false)}});
        res().Init();
        pool = &engine::ActiveScene().CreateNode("Pool");
        res().SetPool(pool);
    }
    // Owned by the active scene; the fixture just keeps the pointer to compare parents.
    Node* pool = nullptr;
};

}  // namespace

TEST_F(PoolTest, AnEmptyPoolMakesACopyUnderThePoolRoot) {
    Node* bomb = res().GetOBJFromPool(kBomb, {0.521f, 2.373f, -2.994f}, true);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->Name(), "NuclearBomb(Clone)");
    EXPECT_EQ(bomb->Parent(), pool);
    EXPECT_TRUE(bomb->ActiveInHierarchy());
    ExpectNearPos(bomb->Position(), {0.521f, 2.373f, -2.994f});

    // A copy keeps its template's shown state and, without setPos, its position.
    Node* squad = res().GetOBJFromPool(kHidden, {9, 9, 9}, false);
    ASSERT_NE(squad, nullptr);
    EXPECT_FALSE(squad->ActiveSelf());
    ExpectNearPos(squad->Position(), {0, 0, 0});

    // A path that the configuration does not list gives nullptr, with no fallback object.
    EXPECT_EQ(res().GetOBJFromPool("Assets/GameData/Missiles/Unknown.prefab", {}, false), nullptr);
}

TEST_F(PoolTest, ARecycledObjectIsHandedOutAgainActivatedAndMoved) {
    Node* bomb = res().GetOBJFromPool(kBomb, {}, false);
    bomb->SetLocalPosition({1, 1, 1});
    // A delay of 0 returns the object within the call itself, so the checks below need no Run.
    res().RecycleOBJToPool(*bomb, 0);
    EXPECT_FALSE(bomb->ActiveSelf());
    ExpectNearPos(bomb->Position(), {1, 1, 1});  // kept until handed out again
    ASSERT_EQ(res().FindPool(kBomb)->Free.Size(), 1u);

    // The free list holds one object, so the request must give back that same node instead of
    // copying the template again. Because setPos is true, the node moves from (1, 1, 1) to (5, 0,
    // 0).
    Node* again = res().GetOBJFromPool(kBomb, {5, 0, 0}, true);
    EXPECT_EQ(again, bomb);
    EXPECT_TRUE(again->ActiveSelf());
    ExpectNearPos(again->Position(), {5, 0, 0});
    EXPECT_EQ(res().FindPool(kBomb)->Free.Size(), 0u);
}

// The free list is first in, first out. Returned in the order b, c, a, the objects come out as b,
// c, a; the fourth request finds the list empty and gets a new copy. The return order differs from
// the creation order so that reuse by age of creation would fail here.
TEST_F(PoolTest, TheOldestFreeObjectIsReusedFirst) {
    Node* a = res().GetOBJFromPool(kBomb, {}, false);
    Node* b = res().GetOBJFromPool(kBomb, {}, false);
    Node* c = res().GetOBJFromPool(kBomb, {}, false);
    res().RecycleOBJToPool(*b, 0);
    res().RecycleOBJToPool(*c, 0);
    res().RecycleOBJToPool(*a, 0);
    EXPECT_EQ(res().GetOBJFromPool(kBomb, {}, false), b);
    EXPECT_EQ(res().GetOBJFromPool(kBomb, {}, false), c);
    EXPECT_EQ(res().GetOBJFromPool(kBomb, {}, false), a);
    Node* d = res().GetOBJFromPool(kBomb, {}, false);
    EXPECT_TRUE(d != a && d != b && d != c);
}

TEST_F(PoolTest, RecyclingWithADelayWaitsForTheTimer) {
    Node* bomb = res().GetOBJFromPool(kBomb, {}, false);
    res().RecycleOBJToPool(*bomb, 2.0f);
    // 1.9 s stops 0.1 s short of the delay and the later 0.2 s passes it by 0.1 s, so the result
    // does not hang on the exact tick at which the timer fires.
    Run(1.9);
    EXPECT_TRUE(bomb->ActiveSelf());
    EXPECT_EQ(res().FindPool(kBomb)->Free.Size(), 0u);
    Run(0.2);
    EXPECT_FALSE(bomb->ActiveSelf());
    EXPECT_EQ(res().GetOBJFromPool(kBomb, {}, false), bomb);
}

// The early return must void the 2 s timer that is still pending. Otherwise the timer would fire
// during Run(2.5) and put the node back into the free list, hidden, while its second user still
// holds it.
TEST_F(PoolTest, ADelayedReturnDoesNotTakeAnObjectFromItsNextUser) {
    Node* bomb = res().GetOBJFromPool(kBomb, {}, false);
    res().RecycleOBJToPool(*bomb, 2.0f);
    res().RecycleOBJToPool(*bomb, 0);  // returned early by another path
    EXPECT_EQ(res().GetOBJFromPool(kBomb, {}, false), bomb);
    Run(2.5);
    EXPECT_TRUE(bomb->ActiveSelf());  // still with its new user
    EXPECT_EQ(res().FindPool(kBomb)->Free.Size(), 0u);
}

TEST_F(PoolTest, AnObjectRecycledTwiceIsInItsPoolOnce) {
    Node* bomb = res().GetOBJFromPool(kBomb, {}, false);
    res().RecycleOBJToPool(*bomb, 0);
    // A second return of a free object must change nothing. With two entries for one node, the two
    // requests below would hand the same object to two users.
    res().RecycleOBJToPool(*bomb, 0);
    EXPECT_EQ(res().FindPool(kBomb)->Free.Size(), 1u);
    EXPECT_EQ(res().GetOBJFromPool(kBomb, {}, false), bomb);
    EXPECT_NE(res().GetOBJFromPool(kBomb, {}, false), bomb);
}

TEST_F(PoolTest, AnUnknownNameIsLoggedAndLeftAlone) {
    Node& stray = engine::ActiveScene().CreateNode("Asteroid(Clone)");
    // Creates the bomb pool, so that there is an existing pool which the stray node must not
    // enter.
    res().GetOBJFromPool(kBomb, {}, false);
    res().RecycleOBJToPool(stray, 0);
    EXPECT_TRUE(Logged("未检测到该资源池! 资源名;Asteroid(Clone)"));
    EXPECT_TRUE(stray.ActiveSelf());
    EXPECT_EQ(res().FindPool(kBomb)->Free.Size(), 0u);
}

TEST_F(PoolTest, ThePoolIsFoundByTheNameWithoutTheCloneSuffix) {
    // Pools in the order first requested: the red impact first, so that plain containment
    // would send plain impacts to the red pool.
    Node* red = res().GetOBJFromPool(kImpactRed, {}, false);
    Node* plain = res().GetOBJFromPool(kImpact, {}, false);
    // Without its "(Clone)" ending the name is "PlasmaGun_Impact", which is also contained in the
    // red path, so containment alone cannot tell the two pools apart.
    res().RecycleOBJToPool(*plain, 0);
    res().RecycleOBJToPool(*red, 0);
    EXPECT_EQ(res().FindPool(kImpact)->Free.Size(), 1u);
    EXPECT_EQ(res().FindPool(kImpactRed)->Free.Size(), 1u);
    EXPECT_EQ(res().GetOBJFromPool(kImpact, {}, false), plain);

    // An object placed in the scene (no copy) whose name is part of a pool path returns there.
    Node& placed = engine::ActiveScene().CreateNode("NuclearBomb");
    // Makes the bomb pool exist and keeps its copy in use. The placed node is then the one free
    // object there, and the next request must return it.
    res().GetOBJFromPool(kBomb, {}, false);
    res().RecycleOBJToPool(placed, 0);
    EXPECT_EQ(res().GetOBJFromPool(kBomb, {}, false), &placed);
    // The name is matched anew when it changes.
    placed.SetName("PlasmaGun_Impact_Red(Clone)");
    res().RecycleOBJToPool(placed, 0);
    // Two entries: the red copy returned earlier and the renamed node. A pool remembered from the
    // node's first return would have sent it to the bombs.
    EXPECT_EQ(res().FindPool(kImpactRed)->Free.Size(), 2u);
}

TEST_F(PoolTest, ADestroyedFreeObjectIsDroppedAndThePoolKeepsWorking) {
    Node* a = res().GetOBJFromPool(kBomb, {}, false);
    Node* b = res().GetOBJFromPool(kBomb, {}, false);
    res().RecycleOBJToPool(*a, 0);
    res().RecycleOBJToPool(*b, 0);
    // Destroys the node at the head of the free list. The next request has to pass over it and
    // give b, and the one after that finds nothing left and makes c.
    engine::ActiveScene().DestroyImmediate(*a);
    EXPECT_EQ(res().GetOBJFromPool(kBomb, {}, false), b);
    Node* c = res().GetOBJFromPool(kBomb, {}, false);
    ASSERT_NE(c, nullptr);
    res().RecycleOBJToPool(*c, 0);
    EXPECT_EQ(res().GetOBJFromPool(kBomb, {}, false), c);
}

TEST_F(PoolTest, ADelayedReturnOfADestroyedObjectDoesNothing) {
    Node* bomb = res().GetOBJFromPool(kBomb, {}, false);
    res().RecycleOBJToPool(*bomb, 1.0f);
    // The timer still fires at 1.0 s, after the node is gone, so the pending return must notice
    // this before it touches the node.
    engine::ActiveScene().DestroyImmediate(*bomb);
    Run(1.5);
    EXPECT_EQ(res().FindPool(kBomb)->Free.Size(), 0u);
}

TEST_F(PoolTest, ACopyOfAPooledObjectStartsOutsideEveryPool) {
    Node* bomb = res().GetOBJFromPool(kBomb, {}, false);
    res().RecycleOBJToPool(*bomb, 0);
    Node& copy = engine::ActiveScene().Instantiate(*bomb);
    // Instantiate copies a node that is free at that moment. If the copy kept the flag, its own
    // return would count as a repeated one and the list would stay at 1 instead of reaching 2.
    EXPECT_FALSE(copy.GetComponent<PoolMember>()->inFreeList);
    res().RecycleOBJToPool(copy, 0);  // "NuclearBomb(Clone)(Clone)" matches the bomb pool
    EXPECT_EQ(res().FindPool(kBomb)->Free.Size(), 2u);
}
