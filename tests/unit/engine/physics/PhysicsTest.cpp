/*
 * Exercises ray casts, trigger contacts, velocity-driven bodies and the bare overlap functions.
 * Most tests build a small scene through the fixture's helpers, advance it with Frame and compare
 * the recorded contact calls as text, so both the order and the number of calls matter. Movement
 * and contacts are checked after a Frame, while ray casts are asked directly and need none. The
 * shape tests at the end use no scene at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/engine/scene/SceneTestSupport.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

using engine::BoxCollider;
using engine::Collider;
using engine::Node;
using engine::SphereCollider;
using engine::Vector3;

namespace {

// Keeps the contact calls its node receives.
class ContactLog : public engine::ComponentOf<ContactLog> {
public:
    std::vector<std::string> events;

protected:
    // Each entry names the other side, so one contact between Bolt and Target reads "enter Target"
    // in Bolt's log and "enter Bolt" in Target's.
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.GetNode().Name()); }
    void OnTriggerStay(Collider& other) override { events.push_back("stay " + other.GetNode().Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.GetNode().Name()); }
};

class PhysicsTest : public SceneTest {
protected:
    // The returned reference is to a node the scene holds. Radius and trigger flag are set after
    // the collider is attached, which is early enough because contacts are only looked for in a
    // later Frame.
    Node& Sphere(const std::string& name, Vector3 pos, float radius, bool trigger, int layer = 0) {
        Node& n = scene().CreateNode(name);
        n.SetLocalPosition(pos);
        n.SetLayer(layer);
        auto& c = n.AddComponent<SphereCollider>();
        c.radius = radius;
        c.isTrigger = trigger;
        return n;
    }
    // The size is the full edge length, so size 2 at z = 10 spans 9 to 11. The trigger flag keeps
    // its default, which leaves the box solid.
    Node& Box(const std::string& name, Vector3 pos, Vector3 size, int layer = 0) {
        Node& n = scene().CreateNode(name);
        n.SetLocalPosition(pos);
        n.SetLayer(layer);
        n.AddComponent<BoxCollider>().size = size;
        return n;
    }
    using Events = std::vector<std::string>;
};

}  // namespace

TEST_F(PhysicsTest, RayCastReturnsTheNearestHitOnTheMaskedLayers) {
    Box("Near", {0, 0, 10}, {2, 2, 2}, 0);
    Box("Platform", {0, 0, 20}, {2, 2, 2}, 9);
    Sphere("Far", {0, 0, 30}, 1, false, 9);
    engine::RaycastHit hit;
    ASSERT_TRUE(scene().Physics().Raycast({0, 0, 0}, {0, 0, 1}, 60, 1u << 9, hit));
    EXPECT_EQ(hit.collider->GetNode().Name(), "Platform");  // the nearer box is on layer 0
    // Platform is centred at 20 with half size 1, so its front face lies at 19.
    EXPECT_NEAR(hit.distance, 19.0f, 1e-4f);
    ExpectNear(hit.point, {0, 0, 19});
    ExpectNear(hit.normal, {0, 0, -1});

    EXPECT_FALSE(scene().Physics().Raycast({0, 0, 0}, {0, 0, 1}, 18.5f, 1u << 9, hit));  // beyond range
    EXPECT_FALSE(scene().Physics().Raycast({0, 0, 0}, {0, 1, 0}, 60, 0xFFFFFFFFu, hit));
    // Starting behind Platform leaves only the sphere ahead: its front is at 30 - 1 = 29, which is
    // 4 from z = 25.
    ASSERT_TRUE(scene().Physics().Raycast({0, 0, 25}, {0, 0, 1}, 60, 1u << 9, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
}

TEST_F(PhysicsTest, RayCastHonoursRotationAndScaleOfBoxes) {
    Node& wall = Box("Wall", {0, 0, 10}, {10, 10, 1}, 9);
    wall.SetLocalEulerAngles({0, 45, 0});
    wall.SetLocalScale({1, 1, 2});
    engine::RaycastHit hit;
    ASSERT_TRUE(scene().Physics().Raycast({0, 0, 0}, {0, 0, 1}, 60, 1u << 9, hit));
    // The slab is 2 thick; along z through its centre a 45° slab is sqrt(2) × 1 from the middle.
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-3f);
    // Hiding the node takes its collider out of ray casts at once, with no Frame in between.
    wall.SetActive(false);
    EXPECT_FALSE(scene().Physics().Raycast({0, 0, 0}, {0, 0, 1}, 60, 1u << 9, hit));
}

TEST_F(PhysicsTest, TriggerContactsEnterStayAndExit) {
    Node& bolt = Sphere("Bolt", {-5, 0, 0}, 0.5f, true);
    Node& target = Box("Target", {0, 0, 0}, {2, 2, 2});
    auto& boltLog = bolt.AddComponent<ContactLog>();
    auto& targetLog = target.AddComponent<ContactLog>();
    auto& body = bolt.AddComponent<engine::Rigidbody>();
    body.velocity = {40, 0, 0};

    Frame(0.1f);  // x = -1: touching the box face at -1 within the radius
    // 40 × 0.025 moves the bolt 1 further, to x = 0, still inside the box. A lasting contact gives
    // one stay per frame.
    Frame(0.025f);
    bolt.GetComponent<engine::Rigidbody>()->velocity = {0, 0, 0};
    // The bolt is at rest now, and the contact must still be reported as a stay.
    Frame(0.1f);
    body.velocity = {100, 0, 0};
    // The exit arrives in the same frame as the jump, so bodies have to move before contacts are
    // tested. With the opposite order the enter would come a frame late and the exit would be
    // missing here.
    Frame(0.1f);  // x = 10: gone
    // Only Bolt is a trigger, yet both nodes receive the full set of calls.
    EXPECT_EQ(boltLog.events, (Events{"enter Target", "stay Target", "stay Target", "exit Target"}));
    EXPECT_EQ(targetLog.events, (Events{"enter Bolt", "stay Bolt", "stay Bolt", "exit Bolt"}));
}

TEST_F(PhysicsTest, OnlyPairsWithATriggerOnCollidingLayersAreReported) {
    Node& a = Sphere("A", {0, 0, 0}, 1, false);
    Sphere("B", {0.5f, 0, 0}, 1, false);
    auto& log = a.AddComponent<ContactLog>();
    Frame();
    EXPECT_TRUE(log.events.empty());  // two solid colliders

    Node& shot = Sphere("Shot", {0, 0.5f, 0}, 1, true, 10);
    Sphere("OtherShot", {0, 0.6f, 0}, 1, true, 10);
    auto& shotLog = shot.AddComponent<ContactLog>();
    // Shot and OtherShot are triggers only 0.1 apart, so without this setting they would report
    // each other. It has to be made before the Frame that first tests the pair.
    scene().Physics().SetLayerCollision(10, 10, false);
    Frame();
    EXPECT_EQ(shotLog.events, (Events{"enter A", "enter B"}));
    EXPECT_EQ(log.events, (Events{"enter Shot", "enter OtherShot"}));
}

TEST_F(PhysicsTest, HiddenOrRecycledCollidersLeaveWithoutExitAndEnterAgain) {
    Node& shot = Sphere("Shot", {0, 0, 0}, 1, true);
    Node& target = Sphere("Target", {0, 0, 1}, 1, false);
    auto& log = target.AddComponent<ContactLog>();
    Frame();
    // Hiding ends the contact silently. Showing the node again counts as a new contact, hence the
    // second enter and no exit in the log.
    shot.SetActive(false);
    Frame();
    shot.SetActive(true);
    Frame();
    shot.GetComponent<SphereCollider>()->SetEnabled(false);
    Frame();
    EXPECT_EQ(log.events, (Events{"enter Shot", "enter Shot"}));
    // Only Target's collider is counted, since a disabled one drops out just as a hidden one does.
    EXPECT_EQ(scene().Physics().ColliderCount(), 1);
}

TEST_F(PhysicsTest, ContactHandlersMayRecycleEitherSide) {
    // A projectile that hides itself on contact: the target still hears of it once, and no
    // call reaches the hidden projectile afterwards.
    class HideOnHit : public engine::ComponentOf<HideOnHit> {
    protected:
        // Changes the scene in the middle of contact delivery, so the engine must cope with
        // colliders vanishing while it is still handing out calls.
        void OnTriggerEnter(Collider&) override { GetNode().SetActive(false); }
    };
    Node& target = Box("Target", {0, 0, 0}, {4, 4, 4});
    auto& log = target.AddComponent<ContactLog>();
    for (int i = 0; i < 3; ++i)
        Sphere("Bolt" + std::to_string(i), {0, 0, 0}, 0.5f, true).AddComponent<HideOnHit>();
    Frame();
    // A second frame would reveal a late stay or exit for the bolts hidden in the first.
    Frame();
    EXPECT_EQ(log.events, (Events{"enter Bolt0", "enter Bolt1", "enter Bolt2"}));
    EXPECT_EQ(scene().Physics().ContactCount(), 0);
}

TEST_F(PhysicsTest, BodiesMoveByVelocityUnlessKinematic) {
    Node& free = scene().CreateNode("Free");
    free.AddComponent<engine::Rigidbody>().velocity = {0, 0, 3};
    Node& pinned = scene().CreateNode("Pinned");
    auto& body = pinned.AddComponent<engine::Rigidbody>();
    body.velocity = {0, 0, 3};
    body.isKinematic = true;
    Node& falling = scene().CreateNode("Falling");
    falling.AddComponent<engine::Rigidbody>().useGravity = true;
    // Free travels 3 × 0.5 = 1.5. None of these nodes has a collider, so movement depends on the
    // body alone. For the falling node only the sign is checked, which keeps the test independent
    // of gravity's strength.
    Frame(0.5f);
    ExpectNear(free.Position(), {0, 0, 1.5f});
    ExpectNear(pinned.Position(), {0, 0, 0});
    EXPECT_LT(falling.Position().y, 0.0f);
}

TEST(ShapeTests, OverlapTestsAgreeWithGeometry) {
    using engine::Quaternion;
    // Centres 2 apart with radii 1 + 1 just touch, and touching counts as overlap.
    EXPECT_TRUE(engine::SphereSphereOverlap({0, 0, 0}, 1, {2, 0, 0}, 1));
    EXPECT_FALSE(engine::SphereSphereOverlap({0, 0, 0}, 1, {2.01f, 0, 0}, 1));
    // A sphere near a box corner: outside the corner, inside along a face.
    EXPECT_FALSE(
        engine::SphereBoxOverlap({1.6f, 1.6f, 0}, 0.8f, {0, 0, 0}, Quaternion::Identity(), {1, 1, 1}));
    // The last argument holds half sizes, so the face is at x = 1 and the gap of 0.6 is below 0.8.
    // At the corner the gap is sqrt(0.6² + 0.6²), about 0.85, and the sphere misses.
    EXPECT_TRUE(engine::SphereBoxOverlap({1.6f, 0, 0}, 0.8f, {0, 0, 0}, Quaternion::Identity(), {1, 1, 1}));
    // The same corner gap is closed by turning the box 45°.
    EXPECT_TRUE(
        engine::SphereBoxOverlap({1.6f, 0, 0}, 0.3f, {0, 0, 0}, Quaternion::Euler(0, 0, 45), {1, 1, 1}));
    // Boxes: separated along a cross axis only when turned.
    EXPECT_TRUE(engine::BoxBoxOverlap({0, 0, 0}, Quaternion::Identity(), {1, 1, 1}, {1.9f, 1.9f, 0},
                                      Quaternion::Identity(), {1, 1, 1}));
    // Unturned, the offset of 1.9 on x and y is under 1 + 1. Turned, the diagonal becomes a face
    // normal of both boxes, and along it the centres are about 2.69 apart, more than 2.
    EXPECT_FALSE(engine::BoxBoxOverlap({0, 0, 0}, Quaternion::Euler(0, 0, 45), {1, 1, 1}, {1.9f, 1.9f, 0},
                                       Quaternion::Euler(0, 0, 45), {1, 1, 1}));
}
