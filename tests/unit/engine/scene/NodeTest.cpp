/*
 * Covers the node tree: visibility inherited from ancestors, lookup by index and path,
 * reparenting, transforms, layers and references. Tests build small trees through the scene and
 * compare local with world values, since each is derived from the other through the chain of
 * parents. Refused operations leave the node unchanged and write to the log. Only the last test
 * needs a Frame, because destruction is put off until the frame ends.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/Node.h"

using engine::Node;
using engine::Quaternion;
using engine::Vector3;

using NodeTest = SceneTest;

TEST_F(NodeTest, ShownInHierarchyFollowsEveryAncestor) {
    Node& root = scene().CreateNode("Root");
    Node& mid = scene().CreateNode("Mid", &root);
    Node& leaf = scene().CreateNode("Leaf", &mid);
    EXPECT_TRUE(leaf.ActiveInHierarchy());

    root.SetActive(false);
    // A node's own flag is untouched by its ancestors. Only the hierarchy result changes.
    EXPECT_TRUE(leaf.ActiveSelf());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_FALSE(mid.ActiveInHierarchy());

    // Switched off while already hidden by the root, so showing the root again brings back Mid but
    // not this leaf.
    leaf.SetActive(false);
    root.SetActive(true);
    EXPECT_TRUE(mid.ActiveInHierarchy());
    EXPECT_FALSE(leaf.ActiveInHierarchy());

    // Moving a shown node under a hidden parent hides it in the hierarchy.
    Node& other = scene().CreateNode("Other");
    other.SetActive(false);
    mid.SetParent(&other);
    EXPECT_FALSE(mid.ActiveInHierarchy());
}

TEST_F(NodeTest, ChildrenByIndexAndPath) {
    Node& root = scene().CreateNode("Ring");
    Node& a = scene().CreateNode("A", &root);
    Node& b = scene().CreateNode("B", &root);
    Node& c = scene().CreateNode("C", &b);
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(root.Child(0), &a);
    EXPECT_EQ(root.Child(1), &b);
    // An index outside the range gives null on either side, so callers can probe without checking
    // the count first.
    EXPECT_EQ(root.Child(2), nullptr);
    EXPECT_EQ(root.Child(-1), nullptr);
    EXPECT_EQ(b.SiblingIndex(), 1);
    EXPECT_EQ(root.Find("B/C"), &c);
    // A path given to the scene starts with the root's name, while one given to a node starts
    // below that node.
    EXPECT_EQ(scene().Find("Ring/B/C"), &c);
    EXPECT_EQ(root.Find("B/X"), nullptr);

    // Reparenting appends at the end and refuses cycles.
    a.SetParent(&b);
    EXPECT_EQ(b.Child(1), &a);
    EXPECT_EQ(root.ChildCount(), 1);
    // C is a child of B, so this would close a loop. B stays under the root.
    b.SetParent(&c);
    EXPECT_EQ(b.Parent(), &root);
    EXPECT_TRUE(Logged("cannot be put under its own descendant"));
}

TEST_F(NodeTest, WorldTransformComposesParentRotationScaleAndPosition) {
    Node& parent = scene().CreateNode("Parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Node& child = scene().CreateNode("Child", &parent);
    child.SetLocalPosition({0, 0, 1});

    ExpectNear(child.Position(), {12, 0, 0});  // local forward is world right, scaled by 2
    ExpectNear(child.Forward(), Vector3::Right());
    ExpectNear(child.LossyScale(), {2, 2, 2});

    child.SetPosition({10, 4, 0});
    // The world offset from the parent is (0, 4, 0). The yaw leaves it alone and the scale of 2
    // halves it.
    ExpectNear(child.LocalPosition(), {0, 2, 0});
    ExpectNear(parent.InverseTransformPoint(child.Position()), child.LocalPosition());

    child.SetRotation(Quaternion::Identity());
    // Cancelling the parent's yaw of 90 takes a local yaw of -90, which reads back as 270.
    ExpectNear(child.LocalEulerAngles(), {0, 270, 0}, 1e-2f);
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    Node& a = scene().CreateNode("A");
    a.SetLocalPosition({5, 0, 0});
    a.SetLocalEulerAngles({0, 0, 45});
    Node& b = scene().CreateNode("B");
    b.SetLocalPosition({1, 2, 3});
    Vector3 before = b.Position();
    // By default the local values are recalculated, here to about (-1.41, 4.24, 3), so that the
    // world position holds.
    b.SetParent(&a);
    ExpectNear(b.Position(), before);
    // With false the local values stay as they are and the node moves in the world instead. As a
    // root, its local and world positions are then equal.
    b.SetParent(nullptr, false);
    ExpectNear(b.Position(), b.LocalPosition());

    Node& c = scene().CreateNode("C");
    c.SetLocalPosition({1, 0, 0});
    c.SetParent(&a, false);
    ExpectNear(c.LocalPosition(), {1, 0, 0});
}

TEST_F(NodeTest, FacingAndRotatingHelpers) {
    Node& n = scene().CreateNode("Turret");
    n.SetLocalPosition({1, 0, 0});
    // The argument is a world point, not a direction: from (1, 0, 0) it lies straight along -z.
    n.LookAt({1, 0, -5});
    ExpectNear(n.Forward(), {0, 0, -1});

    Node& r = scene().CreateNode("Rotor");
    r.Rotate({0, 30, 0});
    r.Rotate({0, 30, 0});
    ExpectNear(r.EulerAngles(), {0, 60, 0}, 1e-2f);

    Node& orbit = scene().CreateNode("Orbit");
    orbit.SetLocalPosition({2, 0, 0});
    orbit.RotateAround(Vector3::Zero(), Vector3::Up(), 90);
    ExpectNear(orbit.Position(), {0, 0, -2});

    Node& mover = scene().CreateNode("Mover");
    mover.SetLocalEulerAngles({0, 90, 0});
    // The step is taken along the node's own axes, so after a yaw of 90 its forward 3 becomes 3
    // along world x.
    mover.Translate({0, 0, 3});
    ExpectNear(mover.Position(), {3, 0, 0});
}

TEST_F(NodeTest, DetachChildrenKeepsThemInTheSceneWhereTheyWere) {
    Node& building = scene().CreateNode("Build");
    building.SetLocalPosition({0, 5, 0});
    Node& fx = scene().CreateNode("Explosion", &building);
    fx.SetLocalPosition({1, 0, 0});
    building.DetachChildren();
    EXPECT_EQ(building.ChildCount(), 0);
    EXPECT_EQ(fx.Parent(), nullptr);
    ExpectNear(fx.Position(), {1, 5, 0});
    // A detached child no longer depends on its former parent, so hiding that parent leaves it
    // shown.
    building.SetActive(false);
    EXPECT_TRUE(fx.ActiveInHierarchy());
}

TEST_F(NodeTest, LayersAreLimitedTo0Through31) {
    Node& n = scene().CreateNode("N");
    n.SetLayer(9);
    // Out of range, so the call is refused and the earlier layer 9 stays in place.
    n.SetLayer(32);
    EXPECT_EQ(n.Layer(), 9);
    EXPECT_TRUE(Logged("layer 32 is outside 0-31"));
}

TEST_F(NodeTest, RefBecomesEmptyWhenTheNodeIsDestroyed) {
    Node& n = scene().CreateNode("Gone");
    engine::NodeRef ref = n.Ref();
    scene().Destroy(n);
    EXPECT_EQ(ref.Get(), &n);  // destruction waits for the end of the frame
    Frame();
    // The reference empties itself once the node is gone, so a holder can test for null and is not
    // left with a dangling pointer.
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(scene().RootCount(), 0);
}
