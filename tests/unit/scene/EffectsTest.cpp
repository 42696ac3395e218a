/*
 * Checks the scene's moving effects: rotators, the aura projector that follows its node, and the
 * evacuation and hedge sequences. Each test loads the scene, triggers an effect and runs time
 * forward to the points where a step should have finished. The sequences report their end through
 * a callback, which the tests count.
 */
#include "SceneFixture.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderers.h"
#include "scene/AuraController.h"
#include "scene/FX_Evacuate.h"
#include "scene/FX_Hedge.h"
#include "scene/Rota.h"

class EffectsTest : public SceneTest {};

TEST_F(EffectsTest, ARotatorWithoutCenterSpinsInPlaceAndOneWithCenterRevolves) {
    Start();
    engine::Scene& scene = engine::ActiveScene();
    engine::Node& center = scene.CreateNode("Center");
    center.SetPosition({0, 0, 0});
    engine::Node& spinner = scene.CreateNode("Spinner");
    spinner.SetPosition({5, 0, 0});
    Rota& spin = spinner.AddComponent<Rota>();
    // Speeds stay at zero through the frame that starts the components, so that the one second
    // measured below contains all of the turning.
    spin.RoteSpeed = 0;
    spin.Rot = {0, 1, 0};
    engine::Node& orbiter = scene.CreateNode("Orbiter");
    orbiter.SetPosition({5, 0, 0});
    Rota& orbit = orbiter.AddComponent<Rota>();
    orbit.RoteSpeed = 0;
    orbit.RoteAroundSpeed = 0;
    orbit.Center = center.Ref();
    Frame();  // starts the components
    spin.RoteSpeed = 90;
    orbit.RoteAroundSpeed = 90;
    // 90 degrees a second for one second: the spinner turns 90 degrees on the spot, while the
    // orbiter goes a quarter circle from x = 5 to x = 0 at distance 5. The absolute value leaves
    // the direction of travel open.
    Run(1.0);
    EXPECT_NEAR(spinner.Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(spinner.EulerAngles().y, 90.0f, 0.5f);
    EXPECT_NEAR(orbiter.Position().x, 0.0f, 0.05f);
    EXPECT_NEAR(std::abs(orbiter.Position().z), 5.0f, 0.05f);
    spin.RoteSpeed = 0;
    const float before = spinner.EulerAngles().y;
    Run(0.5);
    EXPECT_NEAR(spinner.EulerAngles().y, before, 1e-4f);
}

TEST_F(EffectsTest, TheAuraFollowsItsSphere) {
    Start();
    engine::Node* aura = Find("Home/Aura_I");
    auto* controller = aura->GetComponent<AuraController>();
    auto* projector = aura->GetComponent<engine::Projector>();
    Frame();
    Frame();
    const float scale = aura->LossyScale().x;
    // The radius is the node's world scale plus a margin of 0.75. The clip planes sit at plus and
    // minus that radius, so the projection reaches equally far to both sides of the node, while
    // the mask uses the scale without the margin.
    EXPECT_NEAR(controller->resultRadius, scale + 0.75f, 1e-4f);
    EXPECT_NEAR(projector->farClipPlane, controller->resultRadius, 1e-4f);
    EXPECT_NEAR(projector->nearClipPlane, -controller->resultRadius, 1e-4f);
    EXPECT_NEAR(projector->material->GetFloat("_MaskDistance"), scale, 1e-4f);
    EXPECT_NE(projector->material, controller->sourceMaterial);  // its own copy
    const engine::Vector4 p = projector->material->GetVector("_AuraSourcePosition");
    EXPECT_NEAR(p.z, aura->Position().z, 1e-4f);
    EXPECT_EQ(p.w, 0.0f);
}

TEST_F(EffectsTest, EvacuationRunsItsStepsAndCallsBackWhenStretched) {
    Start();
    engine::Node* node = Find("Home/Genesis");
    node->SetActive(true);
    auto* fx = node->GetComponent<FX_Evacuate>();
    int done = 0;
    fx->ShowEffect(true, [&] { ++done; });
    // The steps follow each other: the shape is complete by 2.1 seconds, the node has grown to 1.5
    // by 4.1, and by 16.2 it is stretched to 2000 along z and the callback has come once.
    Run(2.1);
    EXPECT_NEAR(fx->Mat->GetFloat("_ShapeEnd"), 1.0f, 1e-5f);
    Run(2.0);
    EXPECT_NEAR(node->LocalScale().x, 1.5f, 0.01f);
    Run(12.1);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(node->LocalScale().z, 2000.0f, 0.01f);
    EXPECT_NEAR(node->Position().z, 500.0f, 0.01f);
}

TEST_F(EffectsTest, HidingWhilePlayingStopsOnlyTheFirstStep) {
    Start();
    engine::Node* node = Find("Home/Hedging");
    node->SetActive(true);
    auto* fx = node->GetComponent<FX_Hedge>();
    int done = 0;
    fx->ShowEffect(true, [&] { ++done; });
    Run(0.5);
    // Half a second in, the first step is still running, so hiding resets the shape at once and
    // the later steps never begin.
    fx->ShowEffect(false, nullptr);
    EXPECT_EQ(fx->Mat_1->GetFloat("_ShapeEnd"), 0.0f);
    Run(10);
    EXPECT_EQ(Find("Home/Hedging/Plates")->LocalScale().x, 100.0f);  // the chain never went on
    EXPECT_EQ(done, 0);

    fx->ShowEffect(true, [&] { ++done; });
    Run(1.1);  // the plates have started to unfold
    // By now a later step is under way: recycling hides the node, but the sequence still runs
    // through and calls back.
    fx->recycle();
    EXPECT_FALSE(node->ActiveSelf());
    node->SetActive(true);
    Run(15);
    // Both runs count into the same variable, so 1 also shows that the callback of the first,
    // hidden run never came late.
    EXPECT_EQ(done, 1);  // steps already started run to their end
    EXPECT_EQ(Find("Home/Hedging/Line")->LocalScale(), (engine::Vector3{2, 500, 2}));
}
