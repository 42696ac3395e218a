/*
 * Builds small scenes and checks the draw list made from them: what is left out, how solid and
 * blended items are sorted, and how lines, trails, materials, screen effects and animation time
 * are carried over. A list is a snapshot taken by Build, so tests change the scene and build again
 * to see the difference. The material test needs no scene and reads values straight from a
 * Material.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Clock.h"
#include "engine/camera/Camera.h"
#include "engine/render/SceneDrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace render = engine::render;
using engine::Color;
using engine::Material;
using engine::MeshKind;
using engine::MeshRenderer;
using engine::Node;
using engine::Vector3;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// A scene with a main camera at the origin looking along +z.
class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() {
        Node& cam = scene.CreateNode("Main Camera");
        camera = &cam.AddComponent<engine::Camera>();
        camera->isMain = true;
        camera->fieldOfView = 60;
    }

    // Gives each mesh a material of its own, so changing one leaves the others alone. The returned
    // renderer lets a test switch off the component or reach its node.
    MeshRenderer& Mesh(const std::string& name, const Vector3& at, const std::string& shader = "Standard",
                       Node* parent = nullptr) {
        Node& node = scene.CreateNode(name, parent);
        node.SetLocalPosition(at);
        auto& r = node.AddComponent<MeshRenderer>();
        r.mesh = MeshKind::Sphere;
        auto m = std::make_shared<Material>(name, shader);
        m->SetColor("_Color", {0.5f, 0.5f, 0.5f, 0.5f});
        r.SetSharedMaterial(m);
        return r;
    }

    render::SceneDrawList Build() {
        render::SceneDrawList list;
        render::BuildDrawList(scene, 1.0f, list);
        return list;
    }

    engine::Scene scene;
    engine::Camera* camera = nullptr;
};

TEST_F(DrawListTest, OnlyShownEnabledVisibleMeshesAreDrawnWithTheirWorldMatrices) {
    MeshRenderer& parentMesh = Mesh("Parent", {0, 0, 10});
    Node& parent = parentMesh.GetNode();
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Mesh("Child", {0, 0, 1}, "Standard", &parent);
    // Six ways to be left out follow or sit nearby in one scene with two drawn meshes: among them
    // an inactive node, a disabled renderer, a scale of zero, a place behind the camera and an
    // inactive parent.
    Mesh("Hidden", {0, 0, 5}).GetNode().SetActive(false);
    Mesh("Disabled", {0, 0, 6}).SetEnabled(false);
    Mesh("Flat", {0, 0, 7}).GetNode().SetLocalScale({0, 0, 0});
    Mesh("Behind", {0, 0, -20});
    Node& holder = scene.CreateNode("HiddenParent");
    holder.SetActive(false);
    Mesh("UnderHidden", {0, 0, 8}, "Standard", &holder);

    const render::SceneDrawList list = Build();
    ASSERT_EQ(list.opaque.size(), 2u);
    // The child sits one local unit along the parent's turned z axis, scaled by 2: world (2, 0, 10).
    ExpectNear(list.opaque[0].world.Translation(), {0, 0, 10});
    ExpectNear(list.opaque[1].world.Translation(), {2, 0, 10});
    // The matrix in the list and the node's own world position are computed separately and must
    // agree.
    ExpectNear(list.opaque[1].world.Translation(), parent.Find("Child")->Position());
}

TEST_F(DrawListTest, OpaqueGoesFrontToBackAndEverythingBlendedBackToFront) {
    // The far mesh is made first, so a list left in creation order would fail the check on the
    // solid ones.
    Mesh("FarSolid", {0, 0, 30});
    Mesh("NearSolid", {0, 0, 5});
    Mesh("NearGlass", {0, 0, 4}, "Transparent");
    Mesh("FarGlow", {0, 0, 40}, "Additive");
    Node& lineNode = scene.CreateNode("Beam");
    auto& line = lineNode.AddComponent<engine::LineRenderer>();
    line.useWorldSpace = true;
    line.SetPosition(0, {0, 0, 19});
    // The beam lies between z 19 and 21, so it sorts behind the sparks at 10 and in front of the
    // glow at 40 whichever of its points is measured.
    line.SetPosition(1, {0, 0, 21});
    auto& sparks = scene.CreateNode("Sparks").AddComponent<engine::ParticleSystem>();
    sparks.GetNode().SetLocalPosition({0, 0, 10});

    const render::SceneDrawList list = Build();
    ASSERT_EQ(list.opaque.size(), 2u);
    EXPECT_LT(list.opaque[0].distance, list.opaque[1].distance);
    ASSERT_EQ(list.blended.size(), 4u);
    using Kind = render::BlendedRef::Kind;
    EXPECT_EQ(list.blended[0].kind, Kind::Mesh);
    // A blended entry holds a kind and an index, and the index counts within the array of that
    // kind. This lets meshes, ribbons and particles share one order: 40, about 20, 10, 4.
    EXPECT_EQ(list.blendedMeshes[list.blended[0].index].material.blend, render::Blend::Additive);
    EXPECT_EQ(list.blended[1].kind, Kind::Ribbon);
    EXPECT_EQ(list.blended[2].kind, Kind::Particles);
    EXPECT_EQ(list.blended[3].kind, Kind::Mesh);
    EXPECT_EQ(list.blendedMeshes[list.blended[3].index].material.blend, render::Blend::Alpha);
}

TEST(MaterialValuesTest, ReadsTheColoursEmissionAndTextureTransformTheShadersUse) {
    Material glow("Glow", "Additive");
    glow.SetColor("_Color", {1, 0, 0, 1});
    // Both colours are set, and the green tint must win over the red _Color for this shader.
    glow.SetColor("_TintColor", {0, 1, 0, 1});
    EXPECT_EQ(render::ReadMaterial(glow).color, (Color{0, 1, 0, 1}));

    Material hull("Hull", "Standard");
    hull.SetColor("_Color", {0.2f, 0.3f, 0.4f, 1});
    hull.SetColor("_EmissiveColor", {0.5f, 0.5f, 0, 1});
    // The intensity multiplies the colour but not its alpha: (0.5, 0.5, 0) times 2 gives (1, 1,
    // 0), with alpha still 1.
    hull.SetFloat("_PBREmissiveIntensity", 2);
    hull.SetTextureOffset("_MainTex", {0.25f, 0});
    hull.SetTextureScale("_MainTex", {3, 1});
    const render::MaterialValues v = render::ReadMaterial(hull);
    EXPECT_EQ(v.blend, render::Blend::Opaque);
    EXPECT_EQ(v.color, (Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_EQ(v.emission, (Color{1, 1, 0, 1}));
    EXPECT_EQ(v.texOffset, (engine::Vector2{0.25f, 0}));
    EXPECT_EQ(v.texScale, (engine::Vector2{3, 1}));

    // Animated strengths: a reveal's progress and a glow's intensity scale the alpha.
    struct Strength {
        const char* shader;
        const char* property;
        float value;
        float alpha;
    };
    // The colour's alpha is 0.8. A reveal multiplies it by its progress, held at 1: 0.5 gives 0.4,
    // and 3 gives 0.8. For the additive shader an intensity of 3 changes nothing and 15 gives 0.8
    // * 15 / 3 = 4. The solid shader ignores the intensity.
    const Strength strengths[] = {
        {"Reveal", "_ShapeEnd", 0.0f, 0.0f},    {"Reveal", "_ShapeEnd", 0.5f, 0.4f},
        {"Reveal", "_ShapeEnd", 3.0f, 0.8f},    {"Additive", "_intensity", 3.0f, 0.8f},
        {"Additive", "_intensity", 15.0f, 4.0f}, {"Standard", "_intensity", 15.0f, 0.8f},
    };
    for (const Strength& s : strengths) {
        Material m("M", s.shader);
        m.SetColor("_Color", {1, 1, 1, 0.8f});
        m.SetFloat(s.property, s.value);
        EXPECT_NEAR(render::ReadMaterial(m).color.a, s.alpha, 1e-5f) << s.shader << " " << s.property << " " << s.value;
    }

    EXPECT_EQ(render::BlendOfShader("Transparent"), render::Blend::Alpha);
    EXPECT_EQ(render::BlendOfShader("Standard"), render::Blend::Opaque);
    EXPECT_EQ(render::BlendOfShader("Additive"), render::Blend::Additive);
}

TEST_F(DrawListTest, AnAnimatedInstanceMaterialIsWhatGetsDrawnAndAGlowSlotAddsEmission) {
    MeshRenderer& city = Mesh("City", {0, 0, 10});
    auto light = std::make_shared<Material>("Lights", "Additive");
    light->SetColor("_Color", {0.2f, 0.4f, 0.6f, 0.5f});
    // The second slot does not become a draw of its own: the list still has one solid mesh, and
    // the glow goes into its emission.
    city.SetSharedMaterials({city.SharedMaterial(), light});
    city.GetMaterial()->SetColor("_Color", {1, 0, 0, 1});

    const render::SceneDrawList list = Build();
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].material.color, (Color{1, 0, 0, 1}));
    // The glow's blue times its alpha, 0.6 * 0.5 = 0.3.
    EXPECT_NEAR(list.opaque[0].material.emission.b, 0.3f, 1e-5f);
}

TEST_F(DrawListTest, LinePointsFollowTheirSpaceAndATrailStartsAtItsHead) {
    Node& node = scene.CreateNode("Plasma");
    node.SetLocalPosition({1, 0, 10});
    node.SetLocalScale({2, 2, 2});
    auto& line = node.AddComponent<engine::LineRenderer>();
    line.SetPositionCount(3);
    line.SetPosition(0, {0, 0, 0});
    line.SetPosition(1, {0, 1, 0});
    line.SetPosition(2, {0, 2, 0});
    line.startWidth = 0.5f;
    line.widthMultiplier = 2;

    const render::SceneDrawList local = Build();
    ASSERT_EQ(local.ribbons.size(), 1u);
    ASSERT_EQ(local.ribbons[0].points.size(), 3u);
    // The local point (0, 2, 0) is doubled by the node's scale and moved by its position: (1, 4,
    // 10).
    ExpectNear(local.ribbons[0].points[2], {1, 4, 10});
    // Start width times multiplier, 0.5 * 2 = 1. The node's scale of 2 does not widen the line, or
    // this would be 2.
    EXPECT_FLOAT_EQ(local.ribbons[0].startWidth, 1.0f);
    // A line's material defaults to blended, never solid.
    EXPECT_NE(local.ribbons[0].material.blend, render::Blend::Opaque);
    EXPECT_TRUE(local.ribbons[0].beam);

    line.useWorldSpace = true;
    const render::SceneDrawList world = Build();
    // In world space the node's scale and position no longer apply, so the point comes out as it
    // was set.
    ExpectNear(world.ribbons[0].points[2], {0, 2, 0});

    Node& missile = scene.CreateNode("Missile");
    missile.SetLocalPosition({0, 0, 5});
    missile.AddComponent<engine::TrailRenderer>();
    // Only its head so far: nothing to draw beside the line.
    EXPECT_EQ(Build().ribbons.size(), 1u);
    // A tick records where the missile is, first z 5 and then z 6. The last move to 7 has no tick
    // after it, so that point can come just from the node's present position.
    scene.Tick(0.02f);
    missile.SetLocalPosition({0, 0, 6});
    scene.Tick(0.02f);
    missile.SetLocalPosition({0, 0, 7});
    const render::SceneDrawList trail = Build();
    ASSERT_EQ(trail.ribbons.size(), 2u);
    // Does not assume which ribbon comes first. The line also has three points, but its z is 0, so
    // the first point's z tells them apart.
    const render::RibbonDraw* ribbon = trail.ribbons[0].points.size() == 3 && trail.ribbons[0].points[0].z > 6
                                           ? &trail.ribbons[0]
                                           : &trail.ribbons[1];
    ASSERT_EQ(ribbon->points.size(), 3u);
    // A trail fades behind its mover; only lines are drawn as beams.
    EXPECT_FALSE(ribbon->beam);
    ExpectNear(ribbon->points[0], {0, 0, 7});
    ExpectNear(ribbon->points[1], {0, 0, 6});
    ExpectNear(ribbon->points[2], {0, 0, 5});
}

TEST_F(DrawListTest, ScreenEffectsThatAreOnAreReported) {
    auto& glow = camera->GetNode().AddComponent<engine::ScreenEffect>();
    glow.kind = "Glow";
    // An effect that is present but disabled must not be reported; switching it on below changes
    // the result with no other step.
    glow.SetEnabled(false);
    auto& grade = camera->GetNode().AddComponent<engine::ScreenEffect>();
    grade.kind = "ColorPost";
    EXPECT_FALSE(Build().glow);
    EXPECT_TRUE(Build().colorGrade);
    glow.SetEnabled(true);
    EXPECT_TRUE(Build().glow);
}

// The shaders animate by the game's clock (the simulated one in fast runs, so shots repeat),
// wrapped so that a float keeps fractions of a second after days of play.
TEST_F(DrawListTest, TheAnimationTimeFollowsTheGameClockAndWrapsWithoutLosingPrecision) {
    // The clock is local and the engine keeps a pointer to it, so the pointer is reset before the
    // test ends.
    engine::ManualClock clock;
    engine::SetTime(&clock);
    clock.Advance(2.5);
    EXPECT_FLOAT_EQ(Build().time, 2.5f);
    // Three days on: still a quarter second past a whole wrap.
    clock.Advance(3 * 86400.0 - 2.5 + 0.25);
    // The clock now stands at 259200.25 seconds. Near that size a float moves in steps of 1/64
    // second, so the wrap has to be applied before the time is narrowed to a float.
    EXPECT_NEAR(Build().time, 0.25f, 1e-4f);
    engine::SetTime(nullptr);
}

}  // namespace
