/*
 * Checks the camera manager: which camera a state shows, how far the planet anchor travels for a
 * distance level, which screen effects a quality level turns on, and what the two resets restore.
 * The tests call the manager directly after Start and use Run where a move needs time. The
 * anchor's local z is the measure of distance throughout.
 */
#include "SceneFixture.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Animator.h"
#include "scene/LookAtCtrl.h"

class CameraTest : public SceneTest {
protected:
    engine::Vector3 Anchor() { return Find("CamRig/PlanetsCamPos")->LocalPosition(); }
    // Lists the active flag of each child in child order; the tests rely on that index being the
    // state number.
    std::vector<bool> CamsShown() {
        std::vector<bool> out;
        engine::Node* root = Find("CamManager");
        for (int i = 0; i < root->ChildCount(); ++i) out.push_back(root->Child(i)->ActiveSelf());
        return out;
    }
};

TEST_F(CameraTest, StatesShowOneCameraAndMoveThePlanetAnchor) {
    // The anchor moves in a straight line from -30 in state 2 for levels 1 to 3: level 1 ends at
    // -23 and is at (-30 - 23) / 2 = -26.5 halfway. Level 0 jumps to -16 at once. Level 7 and the
    // other two states leave the anchor where it was.
    struct Case {
        int state, level;
        float speed;
        float zHalfway;  // anchor z after half the move
        float zEnd;
    } cases[] = {
        {2, 0, 3, -16, -16}, {2, 1, 3, -26.5f, -23}, {2, 3, 10, -41.25f, -52.5f},
        {1, 3, 3, -30, -30}, {2, 7, 3, -30, -30},    {0, 2, 3, -30, -30},
    };
    Start();
    for (const Case& c : cases) {
        // A move left over from Start or the previous row would keep pulling the anchor, so it is
        // stopped before the anchor is put back to -30.
        engine::Tweens().KillAll();
        Find("CamRig/PlanetsCamPos")->SetLocalPosition({0, -0.5f, -30});
        Cam().ChangeCamState(c.state, c.level, c.speed);
        std::vector<bool> expected(4, false);
        expected[static_cast<size_t>(c.state)] = true;
        EXPECT_EQ(CamsShown(), expected) << c.state;
        EXPECT_EQ(Cam().CurState, c.state);
        Run(c.speed / 2);
        EXPECT_NEAR(Anchor().z, c.level == 0 || c.state != 2 || c.level > 3 ? c.zEnd : c.zHalfway, 0.05f)
            << c.state << " " << c.level;
        // The extra tenth of a second carries the run past the end of the move, which allows the
        // much tighter tolerance.
        Run(c.speed / 2 + 0.1f);
        EXPECT_NEAR(Anchor().z, c.zEnd, 1e-4f) << c.state << " " << c.level;
    }
}

// Level 2 adds glow to the colour effect of level 1, whereas level 3 and above replace both with
// the stack. Zero and negative levels turn all three off.
TEST_F(CameraTest, QualityLevelsSwitchTheScreenEffects) {
    struct Case {
        int level;
        bool colour, glow, stack;
    } cases[] = {{1, true, false, false}, {2, true, true, false},   {3, false, false, true},
                 {9, false, false, true}, {0, false, false, false}, {-1, false, false, false}};
    Start();
    for (const Case& c : cases) {
        D().PostLevel = c.level;
        Cam().SwitchPost();
        EXPECT_EQ(Cam().Post_1->Enabled(), c.colour) << c.level;
        EXPECT_EQ(Cam().Post_2->Enabled(), c.glow) << c.level;
        EXPECT_EQ(Cam().Post_3->Enabled(), c.stack) << c.level;
    }
}

// The saved index serves as the distance level, so 3 has to lead to the same -52.5 as in the table
// above.
TEST_F(CameraTest, LoadRestoresTheSavedDistance) {
    D().CurCamIndex = 3;
    Start();
    Cam().ChangeCamState(CamManager::kStatePlanet, D().CurCamIndex, 3);
    Run(3.1);
    EXPECT_NEAR(Anchor().z, -52.5f, 1e-4f);
}

TEST_F(CameraTest, ResetsClearShipFlagsWeightsAndFraming) {
    Start();
    auto* ship = Find("CamManager/VCam_1")->GetComponent<engine::Animator>();
    Cam().ChangeCamState(CamManager::kStateShip, 0, 3);
    // Of these three flags the ship reset clears the first and last but leaves Ani_Step5 set.
    for (const char* f : {"Ani_Builded", "Ani_Step5", "Ani_Step9"}) Cam().ChangeShipCam(f, true);
    Cam().RstShipCam();
    EXPECT_FALSE(ship->GetBool("Ani_Builded"));
    EXPECT_FALSE(ship->GetBool("Ani_Step9"));
    EXPECT_TRUE(ship->GetBool("Ani_Step5"));
    EXPECT_EQ(Cam().CurState, CamManager::kStateDefault);
    // This is the level 0 distance, reached without running a frame.
    EXPECT_EQ(Anchor().z, -16.0f);

    auto* lookAt = Find("CamRig/TargetCtrl")->GetComponent<LookAtCtrl>();
    auto* group = Find("CamRig/TargetGroup")->GetComponent<engine::TargetGroup>();
    auto* mix = Find("CamRig/VCam_Mix")->GetComponent<engine::MixingCamera>();
    auto* cam2 = Find("CamManager/VCam_2")->GetComponent<engine::VirtualCamera>();
    // The controller's value reaches member 2 of the target group only when a frame runs.
    lookAt->Value_03 = 0.7f;
    Frame();
    EXPECT_FLOAT_EQ(group->members[2].weight, 0.7f);
    mix->SetWeight(5, 1.0f);
    cam2->fieldOfView = 20;
    cam2->pathPosition = 0.6f;
    cam2->aimOffset = {9, 9, 9};
    // No frame follows, so Rst itself has to clear the group weight and not just the value it is
    // copied from.
    Cam().Rst();
    EXPECT_EQ(lookAt->Value_03, 0.0f);
    EXPECT_EQ(group->members[2].weight, 0.0f);
    EXPECT_EQ(mix->GetWeight(5), 0.0f);
    EXPECT_EQ(cam2->fieldOfView, 60.0f);
    EXPECT_EQ(cam2->pathPosition, 0.0f);
    EXPECT_EQ(cam2->aimOffset, (engine::Vector3{1.65f, 0, 0}));
}
