/*
 * Checks how ResolveCamera turns the cameras of a scene into one pose, and how the Mat4 functions
 * project points with such a pose. The fixture holds a main camera, a target and a track, and the
 * tests add virtual cameras to outrank the main one. The active virtual camera with the highest
 * priority rules, until a mixing camera has weights. Poses are worked out afresh on each call, so
 * a test can change a node and resolve again.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Mat4.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace render = engine::render;
using engine::Node;
using engine::Vector3;

namespace {

// Rotations and normalising leave small float errors, so each axis may differ by up to tol.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class CameraRigTest : public ::testing::Test {
protected:
    CameraRigTest() {
        Node& cam = scene.CreateNode("Main Camera");
        cam.SetLocalPosition({0, 0, -16});
        auto& c = cam.AddComponent<engine::Camera>();
        c.isMain = true;
        c.fieldOfView = 40;
        target = &scene.CreateNode("Planet");
        target->SetLocalPosition({0, 2, 0});
        Node& pathNode = scene.CreateNode("Path");
        pathNode.SetLocalPosition({0, 0, -10});
        // Waypoints are local to the path node at z -10, so in the world the track runs from z -10
        // to -30.
        pathNode.AddComponent<engine::DollyPath>().waypoints = {{0, 0, 0}, {0, 0, -20}};
        path = &pathNode;
    }

    // The new node is given no position, so a camera without a path or something to follow stands
    // at the origin. Each one looks at the planet.
    engine::VirtualCamera& Virtual(const char* name, int priority) {
        auto& v = scene.CreateNode(name).AddComponent<engine::VirtualCamera>();
        v.priority = priority;
        v.lookAt = target->Ref();
        return v;
    }

    engine::Scene scene;
    Node* target = nullptr;
    Node* path = nullptr;
};

TEST_F(CameraRigTest, WithoutVirtualCamerasTheMainCameraNodeIsUsed) {
    const render::CameraPose pose = render::ResolveCamera(scene);
    ExpectNear(pose.position, {0, 0, -16});
    EXPECT_FLOAT_EQ(pose.fieldOfView, 40);
}

TEST_F(CameraRigTest, TheLiveCameraRidesItsPathAndAimsAtItsTargetWithTheOffset) {
    // Loses to the other camera by priority, 5 against 10, and is there to take over once that one
    // is switched off.
    auto& low = Virtual("Low", 5);
    low.fieldOfView = 90;
    auto& live = Virtual("Live", 10);
    live.path = path->Ref();
    // Halfway along the track is local z -10, which is world z -20; the offset adds 1 in x, giving
    // (1, 0, -20).
    live.pathPosition = 0.5f;
    live.pathOffset = {1, 0, 0};
    // The planet at (0, 2, 0) plus this offset is the origin, so the view direction from (1, 0,
    // -20) is (-1, 0, 20) before normalising.
    live.aimOffset = {0, -2, 0};
    live.fieldOfView = 50;

    const render::CameraPose pose = render::ResolveCamera(scene);
    ExpectNear(pose.position, {1, 0, -20});
    EXPECT_FLOAT_EQ(pose.fieldOfView, 50);
    // Aimed at the target plus its offset: the origin.
    ExpectNear(pose.rotation * Vector3::Forward(), Vector3{-1, 0, 20}.Normalized());
    EXPECT_FLOAT_EQ(pose.nearClip, 0.3f);

    // Switching off the node, and not the component, must also take the camera out of the choice.
    live.GetNode().SetActive(false);
    EXPECT_FLOAT_EQ(render::ResolveCamera(scene).fieldOfView, 90);
}

TEST_F(CameraRigTest, AFollowingCameraKeepsItsOffsetFromWhatItFollows) {
    Node& ark = scene.CreateNode("Ark");
    ark.SetLocalPosition({0, 0, -8});
    auto& ship = Virtual("Ship", 10);
    ship.follow = ark.Ref();
    // Compares with the constant itself, so the test still holds if the offset is tuned.
    ExpectNear(render::ResolveCamera(scene).position, Vector3{0, 0, -8} + render::kFollowOffset);
}

TEST_F(CameraRigTest, ACameraOnATrackThatFollowsAnAnchorRidesToThePointNearestTheAnchor) {
    // The track runs in world z from -10 to -30 (the path node sits at z -10).
    Node& anchor = scene.CreateNode("Anchor");
    auto& planetView = Virtual("PlanetView", 10);
    planetView.path = path->Ref();
    planetView.follow = anchor.Ref();
    // Position 0 alone would keep the body at z -10; the cases show that the followed anchor
    // decides instead.
    planetView.pathPosition = 0;
    planetView.pathOffset = {0, 1, 0};
    struct Case {
        Vector3 anchor;
        Vector3 body;
    };
    // The track runs along z, so the anchor's x and y do not matter: (2, 3, -16) gives the track
    // point (0, 0, -16), and the path offset lifts it to (0, 1, -16). An anchor at z -52.5 is held
    // at the end, -30, and one at z 5 at the start, -10.
    const Case cases[] = {
        {{0, -0.5f, -23}, {0, 1, -23}},  // beside the track: its foot on the track
        {{2, 3, -16}, {0, 1, -16}},
        {{0, 0, -52.5f}, {0, 1, -30}},  // beyond an end: that end
        {{0, 0, 5}, {0, 1, -10}},
    };
    for (const Case& c : cases) {
        anchor.SetLocalPosition(c.anchor);
        ExpectNear(render::ResolveCamera(scene).position, c.body);
    }
}

TEST_F(CameraRigTest, AMixingCameraBlendsItsChildrenByWeight) {
    Virtual("Live", 10);
    Node& mixNode = scene.CreateNode("Mix");
    auto& mix = mixNode.AddComponent<engine::MixingCamera>();
    // The mixing node stands at the origin, so a child's local position is also its world
    // position.
    auto addChild = [&](const char* name, const Vector3& at, float fov) {
        Node& n = scene.CreateNode(name, &mixNode);
        n.SetLocalPosition(at);
        auto& v = n.AddComponent<engine::VirtualCamera>();
        v.fieldOfView = fov;
        v.priority = 0;
    };
    addChild("A", {0, 0, -10}, 30);
    addChild("B", {4, 0, -10}, 70);
    // No weight yet: the live camera rules.
    ExpectNear(render::ResolveCamera(scene).position, {0, 0, 0});
    mix.SetWeight(0, 1);
    // Weights go by the order of the children and are divided by their sum: x is (0 * 1 + 4 * 3) /
    // 4 = 3 and the field of view (30 * 1 + 70 * 3) / 4 = 60.
    mix.SetWeight(1, 3);
    const render::CameraPose pose = render::ResolveCamera(scene);
    ExpectNear(pose.position, {3, 0, -10});
    EXPECT_FLOAT_EQ(pose.fieldOfView, 60);
}

TEST(Mat4Test, APointAheadOfTheCameraLandsInTheMiddleOfTheScreenInsideTheDepthRange) {
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 90, 0);  // looking along +x
    const render::Mat4 vp = render::Mat4::Perspective(60, 1, 0.5f, 100) * render::Mat4::View({1, 2, 3}, turn);
    // Ten units straight ahead of the camera at (1, 2, 3). Dividing by w gives screen coordinates,
    // with 0 in the middle and depth between -1 and 1.
    const engine::Vector4 ahead = render::Project(vp, {11, 2, 3});
    EXPECT_NEAR(ahead.x / ahead.w, 0, 1e-4f);
    EXPECT_NEAR(ahead.y / ahead.w, 0, 1e-4f);
    EXPECT_GT(ahead.z / ahead.w, -1);
    EXPECT_LT(ahead.z / ahead.w, 1);
    // Up in the world is up on the screen, the camera's right is right on the screen.
    const engine::Vector4 up = render::Project(vp, {11, 3, 3});
    // One unit up at a distance of ten, with a 60 degree view, lands near 0.1 / tan(30°) = 0.17.
    // The low bound checks the direction and leaves the exact scale open.
    EXPECT_GT(up.y / up.w, 0.05f);
    const engine::Vector4 right = render::Project(vp, Vector3{11, 2, 3} + turn * Vector3::Right());
    EXPECT_GT(right.x / right.w, 0.05f);
    // Behind the camera: w negative.
    EXPECT_LT(render::Project(vp, {-9, 2, 3}).w, 0);
}

}  // namespace
