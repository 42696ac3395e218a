/*
 * Checks how scene nodes are turned into drawing choices: a mesh gets its model from node name,
 * material name and mesh kind, and a particle system gets its style from the node name. The first
 * two tests call those lookups directly from tables. The last two build a small scene with a main
 * camera, run BuildDrawList on it and read the resulting lists. Each test makes its own table or
 * scene, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/render/SceneDrawList.h"
#include "engine/render/SceneModels.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace render = engine::render;
using engine::MeshKind;
using render::Model;
using render::ParticleStyle;

namespace {

// Rows that differ in one input show which input decides. ARK with the ARK material is Ark as a
// capsule but Basic as a cube, and a Core sphere is Nova with ShapeRevealCore but Basic with Core.
// Basic is the expected answer wherever no special model applies, as for the plain Keel.
TEST(SceneModelsTest, NodesGetTheirModelByNameAndMaterialAndOnlyForTheMeshKindTheModelFills) {
    struct Case {
        const char* node;
        const char* material;
        MeshKind mesh;
        Model model;
    };
    // The three Elevator rows share both material and mesh kind, so the node name alone has to
    // separate Anchor, Climber and Tether. Numbered names such as Robot_14 or Segment_3, and
    // ARK_LOD beside ARK, get the model of their family.
    const Case cases[] = {
        {"ARK", "ARK", MeshKind::Capsule, Model::Ark},
        {"ARK_LOD", "ARK", MeshKind::Capsule, Model::Ark},
        {"ARK", "ARK", MeshKind::Cube, Model::Basic},  // not the shape the ark model stands in for
        {"MainCabin", "ARK", MeshKind::Capsule, Model::ArkCabin},
        {"Engine_II", "Hull", MeshKind::Cylinder, Model::ArkEngine},
        // A ship's weapon is a gun whatever its hull's material, before the hull rules.
        {"A2_1_W1", "Enemy", MeshKind::Cube, Model::Gun},
        {"D0_1_W2", "Hull", MeshKind::Cube, Model::Gun},
        {"A2_1", "Enemy", MeshKind::Cube, Model::Fighter},
        // A renderer's own copy of the shared material still names it.
        {"A3-1Ex", "Enemy (Instance)", MeshKind::Cube, Model::Fighter},
        {"A0_A", "Enemy", MeshKind::Capsule, Model::Cruiser},
        {"D1_3", "Hull", MeshKind::Cube, Model::Station},
        {"D2_1", "Stealth", MeshKind::Cylinder, Model::Basic},
        {"Missle", "Hull", MeshKind::Capsule, Model::Missile},
        {"UniteNuclear_Missile", "Hull", MeshKind::Capsule, Model::Missile},
        {"PlasmaGun_projectile_Red", "Bolt", MeshKind::Capsule, Model::Bolt},
        {"Robot_14", "Robot", MeshKind::Capsule, Model::Robot},
        {"City_3", "CityAlbedo_1", MeshKind::Cube, Model::City},
        {"Target_2", "Target", MeshKind::Cube, Model::Tower},
        {"StructModel_1", "StarCtrlStruct", MeshKind::Cube, Model::Truss},
        {"OuterRing_4", "OutSideRing_1", MeshKind::Ring, Model::RingArc},
        {"InnerRing_6", "InSideRing_2", MeshKind::Ring, Model::RingArc},
        {"FrameModel_2", "StarCtrlFrame", MeshKind::Ring, Model::Gimbal},
        {"CoverModel_1", "Cover", MeshKind::Ring, Model::Shield},
        {"FTLEjecto", "FTLEjector", MeshKind::Cylinder, Model::Ejector},
        {"Base", "Elevator", MeshKind::Cylinder, Model::Anchor},
        {"Segment_3", "Elevator", MeshKind::Cylinder, Model::Climber},
        {"Cable", "Elevator", MeshKind::Cylinder, Model::Tether},
        {"AuraSphere", "AuraSphere", MeshKind::Sphere, Model::Shell},
        {"AuraSphere", "AuraSphere", MeshKind::Cube, Model::Basic},
        {"Plates", "ShapeReveal", MeshKind::Ring, Model::Swarm},
        {"Shape", "ShapeReveal", MeshKind::Capsule, Model::Seed},
        {"Line", "ShapeReveal", MeshKind::Cylinder, Model::Lance},
        {"Core", "ShapeRevealCore", MeshKind::Sphere, Model::Nova},
        // The planet's own core and the dressing's cores are no hedge.
        {"Core", "Core", MeshKind::Sphere, Model::Basic},
        {"Core_1", "Core", MeshKind::Sphere, Model::Basic},
        {"Overlay_Reaping", "Overlay", MeshKind::Sphere, Model::Shell},
        {"Planet_3", "Planet_3", MeshKind::Sphere, Model::Basic},
        {"Keel", "Hull", MeshKind::Cube, Model::Basic},
    };
    // The message names node and material but not the mesh kind, so for the two AuraSphere rows it
    // is the expected model, Shell or Basic, that tells which one failed.
    for (const Case& c : cases)
        EXPECT_EQ(render::ModelFor(c.node, c.material, c.mesh), c.model) << c.node << " / " << c.material;
}

// The prefix alone does not settle the style: Effect_Warp is Warp while Effect_Explosion is Burst.
// Explosions and impacts share Burst wherever the word stands in the name.
TEST(SceneModelsTest, ParticleSystemsLookLikeWhatTheirNodeIs) {
    struct Case {
        const char* node;
        ParticleStyle style;
    };
    const Case cases[] = {
        {"Effect_Warp", ParticleStyle::Warp},         {"Explosion_Big", ParticleStyle::Burst},
        {"Effect_Explosion", ParticleStyle::Burst},   {"PlasmaGun_Impact_Red", ParticleStyle::Burst},
        {"Missle_Impact", ParticleStyle::Burst},      {"Flare", ParticleStyle::Sparkle},
    };
    for (const Case& c : cases) EXPECT_EQ(render::ParticleStyleFor(c.node), c.style) << c.node;
}

// One solid mesh and one particle system go into the same scene and must come out in separate
// lists, each with the choice that its node name led to.
TEST(SceneModelsTest, TheDrawListCarriesTheModelAndTheParticleStyle) {
    engine::Scene scene;
    auto& cam = scene.CreateNode("Main Camera").AddComponent<engine::Camera>();
    // BuildDrawList is handed the scene but no camera, so the scene itself has to hold one that is
    // marked as main.
    cam.isMain = true;
    engine::Node& missile = scene.CreateNode("Missle");
    missile.SetLocalPosition({0, 0, 10});
    auto& r = missile.AddComponent<engine::MeshRenderer>();
    r.mesh = MeshKind::Capsule;
    r.SetSharedMaterial(std::make_shared<engine::Material>("Hull", "Standard"));
    engine::Node& warp = scene.CreateNode("Effect_Warp");
    warp.SetLocalPosition({0, 0, 12});
    warp.SetLocalEulerAngles({90, 0, 0});
    // The system is started but no frame is run, so its entry must already be in the list at the
    // very start of its life.
    warp.AddComponent<engine::ParticleSystem>().Play();

    render::SceneDrawList list;
    render::BuildDrawList(scene, 1.0f, list);
    // An ASSERT, because the next line indexes the list and must not run if it is empty.
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].model, Model::Missile);
    ASSERT_EQ(list.particles.size(), 1u);
    EXPECT_EQ(list.particles[0].style, ParticleStyle::Warp);
    // Turned 90 degrees about x, the node's y axis points along z.
    EXPECT_NEAR(list.particles[0].up.z, 1.0f, 1e-4f);
}

// Both spheres have scale 2 and equal materials; they differ in name, side and whether a particle
// system plays on the node. The blast is expected at 2 * 0.55 = 1.1 and the other at its full 2.
TEST(SceneModelsTest, AnExplosionsFlashStartsSmallWhileOtherLightsKeepTheirSize) {
    engine::Scene scene;
    auto& cam = scene.CreateNode("Main Camera").AddComponent<engine::Camera>();
    cam.isMain = true;
    // The sign of x doubles as a label: the blast goes to the negative side, so that the check
    // below can recognise its draw by position.
    auto glowing = [&](const char* name, float x, bool burst) {
        engine::Node& node = scene.CreateNode(name);
        node.SetLocalPosition({x, 0, 10});
        node.SetLocalScale({2, 2, 2});
        auto& r = node.AddComponent<engine::MeshRenderer>();
        r.mesh = MeshKind::Sphere;
        // The Additive material is what sends these meshes to blendedMeshes, where the Standard
        // one of the test above went to opaque.
        auto m = std::make_shared<engine::Material>("Flash", "Additive");
        m->SetColor("_TintColor", {1, 0.6f, 0.2f, 1});
        r.SetSharedMaterial(m);
        if (burst)
            node.AddComponent<engine::ParticleSystem>().Play();
    };
    glowing("Explosion_Big", -1, true);
    glowing("Core_0", 1, false);
    render::SceneDrawList list;
    render::BuildDrawList(scene, 1.0f, list);
    ASSERT_EQ(list.blendedMeshes.size(), 2u);
    for (const render::MeshDraw& m : list.blendedMeshes) {
        // The nodes are scaled but not rotated, so the length of the transformed unit x vector is
        // the drawn size along x.
        const float size = m.world.TransformDirection({1, 0, 0}).Magnitude();
        // Going by position keeps the check independent of the order in which the blended meshes
        // are listed.
        const bool blast = m.world.Translation().x < 0;
        // At the blast itself the flash is a little over half its size, at full strength.
        EXPECT_NEAR(size, blast ? 2 * 0.55f : 2.0f, 1e-4f);
        EXPECT_NEAR(m.material.color.a, 1.0f, 1e-4f);
    }
}

}  // namespace
