/*
 * Loads scenes and templates from JSON text and checks what comes out: nodes, components, shared
 * materials, references between nodes and the messages for bad input. Paths in the text are turned
 * into node references, which the tests compare by address with what Find returns. A failed load
 * must report its reason and leave the present scene as it was. The remaining tests create
 * components directly and check the rules for materials, animator parameters, cameras, paths and
 * target groups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/SceneLoader.h"

using engine::Node;

using LoaderTest = SceneTest;

namespace {

// Shared by two tests. Materials can be named from the table at the top, as "Ring" is, or written
// in place, as "Own" is. References such as "Rig/Path" are paths that start at a root node's name.
const char* kScene = R"({
  "materials": {"Ring": {"floats": {"_Stealth": 1}, "colors": {"_EmissionColor": [0, 0.05, 0.1]}}},
  "nodes": [
    {"name": "Planet", "layer": 9, "position": [0, 1, 2], "rotation": [0, 90, 0], "scale": [2, 2, 2],
     "components": [{"type": "SphereCollider", "radius": 0.5, "isTrigger": true},
                    {"type": "MeshRenderer", "mesh": "sphere", "materials": ["Ring", {"name": "Own"}]}],
     "children": [{"name": "Clouds", "active": false,
                   "components": [{"type": "MeshRenderer", "materials": ["Ring"]}]}]},
    {"name": "Rig", "children": [
      {"name": "Path", "components": [{"type": "DollyPath", "waypoints": [[0, 0, 0], [0, 0, 10]]}]},
      {"name": "Cam", "components": [{"type": "VirtualCamera", "priority": 12, "path": "Rig/Path", "lookAt": "Planet",
                                      "aimOffset": [1.65, 0, 0]}]},
      {"name": "Ship", "components": [{"type": "Animator", "enabled": false,
                                       "parameters": {"Ani_Builded": "bool", "Speed": "float"}}]}]}
  ]})";

}  // namespace

TEST_F(LoaderTest, SceneDescriptionBuildsNodesComponentsAndSharedMaterials) {
    std::string error;
    // An ASSERT, because the checks below dereference what the load should have created. The error
    // text is printed if it fails.
    ASSERT_TRUE(engine::LoadScene(scene(), kScene, "GameScene.json", &error)) << error;
    Node* planet = scene().Find("Planet");
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(planet->Layer(), 9);
    ExpectNear(planet->Position(), {0, 1, 2});
    ExpectNear(planet->EulerAngles(), {0, 90, 0}, 1e-2f);
    // The radius of 0.5 is multiplied by the node's scale of 2.
    EXPECT_NEAR(planet->GetComponent<engine::SphereCollider>()->WorldRadius(), 1.0f, 1e-6f);
    // Find also reaches nodes that are switched off, and Clouds is hidden by its own flag.
    EXPECT_FALSE(scene().Find("Planet/Clouds")->ActiveSelf());

    auto* r = planet->GetComponent<engine::MeshRenderer>();
    ASSERT_EQ(r->MaterialCount(), 2);
    EXPECT_EQ(r->mesh, engine::MeshKind::Sphere);
    auto* clouds = scene().Find("Planet/Clouds")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(r->SharedMaterial(), clouds->SharedMaterial());  // named materials are shared
    // The text gives only three numbers for the colour, and the missing alpha becomes 1.
    EXPECT_EQ(r->SharedMaterial()->GetColor("_EmissionColor"), (engine::Color{0, 0.05f, 0.1f, 1}));

    auto* cam = scene().Find("Rig/Cam")->GetComponent<engine::VirtualCamera>();
    EXPECT_EQ(cam->path.Get(), scene().Find("Rig/Path"));
    EXPECT_EQ(cam->lookAt.Get(), planet);
    // It is the only virtual camera in the scene, so its priority of 12 has no rival.
    EXPECT_EQ(engine::VirtualCamera::Live(scene()), cam);

    auto* ani = scene().Find("Rig/Ship")->GetComponent<engine::Animator>();
    EXPECT_FALSE(ani->Enabled());
    EXPECT_TRUE(ani->Has("Speed"));
}

TEST_F(LoaderTest, LoadingReplacesContentButKeepsPersistentNodes) {
    Node& keep = scene().CreateNode("NetWorkHttp");
    scene().DontDestroyOnLoad(keep);
    scene().CreateNode("Old");
    // The error pointer may be null when the caller has no use for the message.
    ASSERT_TRUE(engine::LoadScene(scene(), kScene, "GameScene.json", nullptr));
    // The old content is gone as soon as LoadScene returns, without a Frame.
    EXPECT_EQ(scene().Find("Old"), nullptr);
    EXPECT_EQ(scene().Find("NetWorkHttp"), &keep);
    EXPECT_NE(scene().Find("Rig/Cam"), nullptr);
}

TEST_F(LoaderTest, BadDescriptionsNameWhatAndWhereAndLeaveTheSceneAlone) {
    // Each message is a fragment that must occur in the reported error. Errors inside nodes give
    // the full path, such as 'A/B' for a child, and errors in components add the index, counted
    // from 0, and the type.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"nodes": [{"name": "A"}, )", "GameScene.json: not valid JSON at byte"},
        {R"({"node": {}})", "a scene needs an array 'nodes'"},
        {R"({"nodes": [{"layer": 1}]})", "a node needs a text 'name'"},
        {R"({"nodes": [{"name": "A", "layer": 40}]})", "node 'A': 'layer' must be 0 to 31"},
        {R"({"nodes": [{"name": "A", "children": [{"name": "B", "position": [1, 2]}]}]})",
         "node 'A/B': 'position' must be an array of 3 numbers"},
        {R"({"nodes": [{"name": "A", "components": [{"type": "Ammo"}]}]})",
         "node 'A', component 0 (Ammo): unknown component type 'Ammo'"},
        {R"({"nodes": [{"name": "A", "components": [{"type": "BoxCollider", "isTrigger": 1}]}]})",
         "component 0 (BoxCollider): 'isTrigger' must be true or false"},
        {R"({"nodes": [{"name": "A", "components": [{"type": "MeshRenderer", "materials": ["Nope"]}]}]})",
         "unknown material 'Nope'"},
        {R"({"nodes": [{"name": "A", "components": [{"type": "VirtualCamera", "lookAt": "A/Missing"}]}]})",
         "component 0 (VirtualCamera), 'lookAt': no node at path 'A/Missing'"},
        {R"({"nodes": [{"name": "A", "components": [{"type": "Animator", "parameters": {"x": "vector"}}]}]})",
         "parameter 'x' must be"},
    };
    // Stands for content that was there before. It must still be found after every failed load, so
    // no description may clear the scene before it has proved valid.
    scene().CreateNode("Existing");
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::LoadScene(scene(), c.text, "GameScene.json", &error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
        // Searching backwards from position 0 can only match at the very start, so this checks
        // that the error begins with the file name.
        EXPECT_EQ(error.rfind("GameScene.json", 0), 0u) << error;
    }
    EXPECT_NE(scene().Find("Existing"), nullptr);
}

TEST_F(LoaderTest, TemplateCopiesPointTheirInnerReferencesAtTheCopy) {
    std::string error;
    // Paths inside a template start at the template's own root, here "Rig".
    auto tmpl = engine::ParseTemplate(R"({"node": {"name": "Rig", "children": [
        {"name": "Path"},
        {"name": "Cam", "components": [{"type": "VirtualCamera", "path": "Rig/Path", "follow": "Rig"}]}]}})",
                                      "Rig.prefab", &error);
    ASSERT_NE(tmpl, nullptr) << error;
    Node& copy = scene().Instantiate(*tmpl);
    auto* cam = copy.Find("Cam")->GetComponent<engine::VirtualCamera>();
    // The copy's root gets a new name on instantiation, so the references must follow the copied
    // nodes themselves. If they still pointed into the template, both comparisons would fail.
    EXPECT_EQ(cam->path.Get(), copy.Find("Path"));
    EXPECT_EQ(cam->follow.Get(), &copy);
}

TEST_F(LoaderTest, SharedAndInstancedMaterials) {
    auto shared = std::make_shared<engine::Material>("Mat_Cover");
    shared->SetFloat("_intensity", 3);
    Node& a = scene().CreateNode("A");
    Node& b = scene().CreateNode("B");
    a.AddComponent<engine::MeshRenderer>().SetSharedMaterial(shared);
    b.AddComponent<engine::MeshRenderer>().SetSharedMaterial(shared);

    // The first GetMaterial gives this renderer a copy of its own, and later calls return that
    // same copy. Writing 15 to it therefore leaves the shared value at 3.
    auto own = a.GetComponent<engine::MeshRenderer>()->GetMaterial();
    EXPECT_EQ(own->Name(), "Mat_Cover (Instance)");
    EXPECT_EQ(a.GetComponent<engine::MeshRenderer>()->GetMaterial(), own);  // made once
    own->SetFloat("_intensity", 15);
    EXPECT_EQ(shared->GetFloat("_intensity"), 3.0f);
    // Renderer B never asked for its own material, so it still sees changes made to the shared
    // one.
    shared->SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_EQ(b.GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetTextureOffset("_MainTex").x, 0.5f);
    // The scale was never set and reads as 1 on both axes.
    EXPECT_EQ(shared->GetTextureScale("_MainTex"), (engine::Vector2{1, 1}));
}

TEST_F(LoaderTest, AnimatorParametersAreTypedAndDeclared) {
    Node& ship = scene().CreateNode("Ship");
    auto& ani = ship.AddComponent<engine::Animator>();
    ani.Declare("Ani_Step1", engine::Animator::ParamType::Bool);
    ani.Declare("Fire", engine::Animator::ParamType::Trigger);
    ani.SetBool("Ani_Step1", true);
    EXPECT_TRUE(ani.GetBool("Ani_Step1"));
    ani.SetFloat("Ani_Step1", 2.0f);  // wrong kind: refused
    EXPECT_TRUE(Logged("SetFloat of parameter 'Ani_Step1', which is of another kind"));
    // An undeclared name is reported in the log and does not get declared by being set.
    ani.SetBool("Ani_Step5", true);
    EXPECT_TRUE(Logged("parameter 'Ani_Step5', which is not declared"));
    ani.SetTrigger("Fire");
    // Reading a trigger this way also resets it, so the second attempt finds nothing.
    EXPECT_TRUE(ani.ConsumeTrigger("Fire"));
    EXPECT_FALSE(ani.ConsumeTrigger("Fire"));
}

TEST_F(LoaderTest, CameraRigData) {
    Node& rig = scene().CreateNode("Rig");
    auto& low = scene().CreateNode("Low", &rig).AddComponent<engine::VirtualCamera>();
    auto& high = scene().CreateNode("High", &rig).AddComponent<engine::VirtualCamera>();
    low.priority = 10;
    high.priority = 10;
    EXPECT_EQ(engine::VirtualCamera::Live(scene()), &high);  // shown last wins a tie
    // Hiding and showing the node makes it the latest one shown, which moves it ahead at equal
    // priority.
    low.GetNode().SetActive(false);
    low.GetNode().SetActive(true);
    EXPECT_EQ(engine::VirtualCamera::Live(scene()), &low);
    // A higher priority outranks the order of showing.
    high.priority = 11;
    EXPECT_EQ(engine::VirtualCamera::Live(scene()), &high);

    auto& path = rig.AddComponent<engine::DollyPath>();
    path.waypoints = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    // The whole part picks the waypoint and the fraction blends towards the next: 1.5 lies halfway
    // between (0, 0, 10) and (10, 0, 10).
    ExpectNear(path.EvaluateLocal(1.5f), {5, 0, 10});
    // Values past the last waypoint, index 2 here, stop at the end of the path and do not wrap
    // round.
    ExpectNear(path.EvaluateLocal(7.0f), {10, 0, 10});

    auto& mix = rig.AddComponent<engine::MixingCamera>();
    mix.SetWeight(7, 0.5f);
    // Valid indices are 0 to 7, so this one is refused with a log entry.
    mix.SetWeight(8, 1.0f);
    EXPECT_EQ(mix.GetWeight(7), 0.5f);
    EXPECT_TRUE(Logged("weight index 8 outside 0-7"));

    Node& cam = scene().CreateNode("Main Camera");
    cam.AddComponent<engine::Camera>().isMain = true;
    cam.AddComponent<engine::ScreenEffect>().kind = "Glow";
    EXPECT_EQ(engine::Camera::Main(scene()), cam.GetComponent<engine::Camera>());
    EXPECT_NE(engine::Camera::Main(scene())->FindEffect("Glow"), nullptr);
    EXPECT_EQ(engine::Camera::Main(scene())->FindEffect("PostStack"), nullptr);

    auto& group = rig.AddComponent<engine::TargetGroup>();
    Node& p1 = scene().CreateNode("P1");
    Node& p2 = scene().CreateNode("P2");
    p2.SetLocalPosition({4, 0, 0});
    group.members = {{p1.Ref(), 1.0f, 1.0f}, {p2.Ref(), 3.0f, 1.0f}};
    // The first number of each member is its weight: (0 × 1 + 4 × 3) / (1 + 3) = 3.
    ExpectNear(group.Center(), {3, 0, 0});
}
