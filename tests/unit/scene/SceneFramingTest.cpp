// Where the shipped scene places what the game shows: each model must stand where the camera
// that watches it can see it, and the rules that read positions must still meet it there.
#include <cmath>

#include "SceneFixture.h"
#include "combat/System_Attack.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Renderers.h"

namespace {

constexpr int kPosCovers = 23;

// The unit meshes the scene's nodes scale: a sphere and a ring have radius 0.5, a cylinder
// runs from y -1 to y 1.
constexpr float kUnitRadius = 0.5f;
constexpr float kCylinderHalfHeight = 1.0f;

// The window is a phone held upright.
constexpr float kAspect = 1080.0f / 1920.0f;

using engine::Cross;
using engine::Dot;

// A camera at `eye` looking at `target` with a vertical field of view of `fovDegrees`.
struct View {
    engine::Vector3 eye, forward, right, up;
    float tanHalfV, tanHalfH;

    View(engine::Vector3 from, engine::Vector3 target, float fovDegrees) : eye(from) {
        forward = (target - from).Normalized();
        right = Cross(engine::Vector3::Up(), forward).Normalized();
        up = Cross(forward, right);
        tanHalfV = std::tan(fovDegrees * 0.5f * 3.14159265f / 180.0f);
        tanHalfH = tanHalfV * kAspect;
    }
    // Whether `p` lies in front of the camera and inside its frame.
    bool Sees(const engine::Vector3& p) const {
        const engine::Vector3 d = p - eye;
        const float depth = Dot(d, forward);
        return depth > 0.0f && std::abs(Dot(d, right)) < depth * tanHalfH &&
               std::abs(Dot(d, up)) < depth * tanHalfV;
    }
};

}  // namespace

class SceneFramingTest : public SceneTest {
protected:
    float PlanetRadius() {
        return Find("Home/Planet/PlanetCore/PlanetsRoot/Planet_1")->LossyScale().x * kUnitRadius;
    }
    float CloudsRadius() {
        return Find("Home/Planet/PlanetCore/CloudsRoot/Clouds_1")->LossyScale().x * kUnitRadius;
    }
    // The planet view, whose lens the scene gives, at its distance `level`.
    View PlanetView(int level) {
        const auto* lens = Find("CamManager/VCam_2")->GetComponent<engine::VirtualCamera>();
        return View(CamManager::kAnchor[static_cast<size_t>(level)],
                    Find("Home/Planet")->Position() + lens->aimOffset, lens->fieldOfView);
    }
};

TEST_F(SceneFramingTest, TheAttackFleetDrawsUpInsideThePlanetViewInFrontOfThePlanet) {
    D().CurStarIndex = 5;
    D().PreStarIndex = 4;
    Start(true);
    // The siege is watched from the farthest level; every ship with all its weapons stops in
    // that frame and between the camera and the planet.
    const View view = PlanetView(CamManager::kLevels - 1);
    engine::Node* fleet = Find("ATTACK_SYSTEM");
    ASSERT_NE(fleet, nullptr);
    int ships = 0;
    for (int c = 0; c < fleet->ChildCount(); ++c) {
        engine::Node* group = fleet->Child(c);
        for (int s = 0; s < group->ChildCount(); ++s) {
            engine::Node* ship = group->Child(s);
            const auto* attack = ship->GetComponent<System_Attack>();
            ASSERT_NE(attack, nullptr) << ship->Name();
            ++ships;
            const engine::Vector3 arrive = group->TransformPoint(attack->ArrivePos);
            EXPECT_TRUE(view.Sees(arrive)) << ship->Name();
            EXPECT_LT(arrive.z, -PlanetRadius()) << ship->Name();
            for (int w = 0; w < ship->ChildCount(); ++w) {
                const engine::Vector3 offset = ship->LocalRotation() * ship->Child(w)->LocalPosition();
                EXPECT_TRUE(view.Sees(group->TransformPoint(attack->ArrivePos + offset)))
                    << ship->Child(w)->Name();
            }
        }
    }
    EXPECT_GE(ships, 4);
}

TEST_F(SceneFramingTest, TheRisenElevatorStandsOnThePlanetsPoleAndRisesAboveTheClouds) {
    D().CurStarIndex = 2;
    D().PreStarIndex = 1;
    D().CurFrameIndex = 2;
    Start();
    ASSERT_TRUE(Shown("Home/Space_Elevator"));
    engine::Node* base = Find("Home/Space_Elevator/Base");
    const engine::Vector3 foot =
        base->Position() - engine::Vector3{0.0f, base->LossyScale().y * kCylinderHalfHeight, 0.0f};
    EXPECT_NEAR(foot.x, 0.0f, 1e-4f);
    EXPECT_NEAR(foot.z, 0.0f, 1e-4f);
    EXPECT_NEAR(foot.y, PlanetRadius(), 0.5f);
    engine::Node* elevator = Find("Home/Space_Elevator");
    for (int i = 2; i < elevator->ChildCount(); ++i)
        EXPECT_GT(elevator->Child(i)->Position().y, CloudsRadius()) << elevator->Child(i)->Name();
    // The planet view frames the whole tower from the first level the rings' growth moves it to.
    const engine::Node* top = elevator->Child(elevator->ChildCount() - 1);
    const float topY = top->Position().y + top->LossyScale().y * kCylinderHalfHeight;
    for (int level = 1; level < CamManager::kLevels; ++level)
        EXPECT_TRUE(PlanetView(level).Sees({0.0f, topY, 0.0f})) << "level " << level;
}

TEST_F(SceneFramingTest, CoversAtRestRingTheCloudsAndTheirHitPointsFireFromOutside) {
    D().CurStarIndex = 7;
    D().PreStarIndex = 6;
    Start();
    SetBuild(kPosCovers, 3, 0, 3);
    Frame();
    Run(3.1);
    for (size_t c = 0; c < MM().Ring_CoverModel.size(); ++c) {
        engine::Node* cover = MM().Ring_CoverModel[c].Get();
        engine::Node* hit = MM().HitPoints[c].Get();
        ASSERT_TRUE(cover && hit);
        ASSERT_TRUE(cover->ActiveSelf());
        const float coverRadius = cover->LossyScale().x * kUnitRadius;
        EXPECT_GT(coverRadius, CloudsRadius()) << cover->Name();
        // Enemy fire comes from well outside the band, and a plasma shot (one unit a frame for
        // three seconds) still crosses it.
        const float reach = (hit->Position() - cover->Position()).Magnitude();
        EXPECT_GT(reach, 2.0f * coverRadius) << hit->Name();
        EXPECT_LT(reach, 60.0f * 3.0f) << hit->Name();
    }
}

TEST_F(SceneFramingTest, TheBeamLeavesAlongTheFramesAimedAxisOutInFrontOfThePlanet) {
    D().CurStarIndex = 7;
    D().PreStarIndex = 6;
    Start();
    MM().WarRingAttack(nullptr);
    Run(3.5);
    engine::Node* beam = Find("Home/Plasma_WarRing");
    ASSERT_TRUE(beam->ActiveSelf());
    const engine::Node* frame = Find("Home/StarCtrlFrame");
    EXPECT_GT(Dot(beam->Forward(), frame->Forward()), 0.9999f);
    // At full length it runs out on the camera's side of the planet, and where it leaves the
    // clouds it is in the war ring's planet view.
    const auto* line = beam->GetComponent<engine::LineRenderer>();
    const float length = line->GetPosition(line->PositionCount() - 1).z;
    EXPECT_LT((beam->Position() + beam->Forward() * length).z, -PlanetRadius());
    EXPECT_TRUE(PlanetView(1).Sees(beam->Position() + beam->Forward() * (1.5f * PlanetRadius())));
}

TEST_F(SceneFramingTest, TheDyingPlanetsAuraSwellsOutOfItPastTheClouds) {
    D().CurStarIndex = 7;
    D().PreStarIndex = 6;
    Start();
    const float clouds = CloudsRadius();  // before the fall blows them away
    D().UnderAttackNum = 1;
    MM().WarRingUnderAttack(nullptr, nullptr, false);
    engine::Node* sphere = MM().AuraSphere.Get();
    ASSERT_NE(sphere, nullptr);
    // It is shown once the projected aura has closed in, at its rest size inside the planet...
    Run(10.1);
    ASSERT_TRUE(sphere->ActiveInHierarchy());
    EXPECT_LT(sphere->LossyScale().x * kUnitRadius, PlanetRadius());
    // ...and grows until it wraps the planet and its clouds.
    Run(8.2);
    EXPECT_GT(sphere->LossyScale().x * kUnitRadius, clouds);
    EXPECT_LT((sphere->Position() - Find("Home/Planet")->Position()).Magnitude(), 1e-4f);
}

TEST_F(SceneFramingTest, TheElevatorRisesFromThePlanetsSurfaceAsItGrows) {
    D().CurStarIndex = 2;
    D().PreStarIndex = 1;
    Start();
    D().FinishTime = 40;
    MM().Symbiosis(false);
    engine::Node* elevator = Find("Home/Space_Elevator");
    engine::Node* base = Find("Home/Space_Elevator/Base");
    Run(15.0);  // the rings turn first
    int growing = 0;
    for (int step = 0; step < 12; ++step) {
        Run(0.5);
        const float height = elevator->LocalScale().y;
        if (height <= 0.0f || height >= 1.0f)
            continue;
        ++growing;
        const float foot = base->Position().y - base->LossyScale().y * kCylinderHalfHeight;
        EXPECT_NEAR(foot, PlanetRadius(), 0.05f) << "at height " << height;
    }
    EXPECT_GE(growing, 4);
}
