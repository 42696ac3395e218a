/*
 * Pins down when components receive their life-cycle calls: on being attached, shown, hidden,
 * enabled, copied and destroyed, and in which order within a frame. The test components append to
 * one shared list, so the order across components and nodes can be compared as a whole. Tests
 * clear that list between steps, which makes each comparison cover only what happened since. Some
 * calls are made directly inside the scene or node operation and others wait for Frame, so the
 * place of each check relative to Frame matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHelpers.h"

using engine::Node;

namespace {

// Global, so it outlives a single test. The fixture empties it before each one.
std::vector<std::string> calls;

// Writes "<tag>.<call>" for every life-cycle call it receives.
class Recorder : public engine::ComponentOf<Recorder> {
public:
    // The tag tells several recorders apart in the shared list. Copies of a node keep it, so two
    // copies of one template write identical entries.
    explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
    std::string tag_;

protected:
    void Awake() override { calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { calls.push_back(tag_ + ".Start"); }
    void Update() override { calls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { calls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }
};

// Spawns a Recorder on a new node from its own Update, once.
class Spawner : public engine::ComponentOf<Spawner> {
protected:
    void Update() override {
        if (done_)
            return;
        // Set before spawning, so that later frames add no further nodes and the expected list
        // stays short.
        done_ = true;
        GetNode().GetScene()->CreateNode("Spawned").AddComponent<Recorder>("s");
    }

private:
    bool done_ = false;
};

// Notes its contacts and frame calls in the same list.
class ContactRecorder : public engine::ComponentOf<ContactRecorder> {
protected:
    void Start() override { calls.push_back("Start"); }
    void Update() override { calls.push_back("Update"); }
    void LateUpdate() override { calls.push_back("LateUpdate"); }
    void OnTriggerEnter(engine::Collider&) override { calls.push_back("TriggerEnter"); }
};

class Lifecycle : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Cleared after the base set-up, so entries from an earlier test or from the set-up itself
        // cannot leak into the comparisons.
        calls.clear();
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(Lifecycle, CallsRunInTheDocumentedOrder) {
    Node& n = scene().CreateNode("N");
    n.AddComponent<Recorder>("a");
    n.AddComponent<Recorder>("b");
    // Awake and OnEnable run inside AddComponent, so the first component has finished both before
    // the second exists.
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    calls.clear();

    Frame();
    // A frame goes phase by phase over the components, not component by component: every Start
    // comes before the first Update, and every Update before the first LateUpdate.
    EXPECT_EQ(calls, (Calls{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    calls.clear();

    Frame();
    EXPECT_EQ(calls, (Calls{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    calls.clear();

    // Destroy only marks the node, so nothing is called until the next Frame.
    scene().Destroy(n);
    EXPECT_TRUE(calls.empty());
    Frame();
    // The frame still runs for it; destruction comes at the end.
    EXPECT_EQ(calls, (Calls{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable",
                            "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
}

TEST_F(Lifecycle, HiddenNodesWaitForAwakeAndStopUpdating) {
    Node& parent = scene().CreateNode("Parent");
    parent.SetActive(false);
    Node& child = scene().CreateNode("Child", &parent);
    // The child's own flag is on, but its hidden parent is enough to hold back Awake.
    child.AddComponent<Recorder>("c");
    Frame();
    EXPECT_TRUE(calls.empty());

    // Showing the parent reaches the child's component within this call. Only Start is left for
    // the next frame.
    parent.SetActive(true);
    EXPECT_EQ(calls, (Calls{"c.Awake", "c.OnEnable"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (Calls{"c.Start", "c.Update", "c.LateUpdate"}));
    calls.clear();

    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(calls, (Calls{"c.OnDisable", "c.OnEnable"}));  // Awake and Start only once
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (Calls{"c.Update", "c.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoFrameCallsButAwakes) {
    Node& n = scene().CreateNode("N");
    auto& r = n.AddComponent<Recorder>("d");
    // Switched off before its first frame, so the component has had Awake and OnEnable but not yet
    // Start.
    r.SetEnabled(false);
    calls.clear();
    Node& m = scene().CreateNode("M");
    auto owned = std::make_unique<Recorder>("e");
    // Disabled before it is attached: the node is shown, so Awake still runs, but OnEnable is held
    // back.
    owned->SetEnabled(false);
    m.AddComponent(std::move(owned));
    EXPECT_EQ(calls, (Calls{"e.Awake"}));
    calls.clear();
    Frame();
    EXPECT_TRUE(calls.empty());
    // OnEnable comes from this call, and the Start that was still owed follows in the next frame.
    r.SetEnabled(true);
    Frame();
    EXPECT_EQ(calls, (Calls{"d.OnEnable", "d.Start", "d.Update", "d.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentsAddedDuringAFrameStartInTheNext) {
    scene().CreateNode("Spawner").AddComponent<Spawner>();
    Frame();
    // The new component wakes at once, inside the spawner's Update, but gets neither Update nor
    // LateUpdate in the frame that created it.
    EXPECT_EQ(calls, (Calls{"s.Awake", "s.OnEnable"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (Calls{"s.Start", "s.Update", "s.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyingAParentDestroysTheSubtreeAndNeverAwakenedComponentsGetNoOnDestroy) {
    Node& root = scene().CreateNode("Root");
    scene().CreateNode("Kid", &root).AddComponent<Recorder>("k");
    Node& hidden = scene().CreateNode("Hidden", &root);
    // Hidden before the recorder is added, so "h" never gets Awake and therefore owes no OnDisable
    // or OnDestroy.
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>("h");
    calls.clear();
    // Unlike Destroy, this finishes within the call and needs no Frame.
    scene().DestroyImmediate(root);
    EXPECT_EQ(calls, (Calls{"k.OnDisable", "k.OnDestroy"}));
    EXPECT_EQ(scene().RootCount(), 0);
}

TEST_F(Lifecycle, CopiesOfTemplatesAreNamedCloneAndIndependent) {
    // The template is a plain local node outside the scene, which is why adding a recorder to it
    // triggers no calls.
    Node tmpl("NuclearBomb");
    tmpl.SetLocalPosition({1, 2, 3});
    tmpl.AddComponent<Recorder>("t");
    tmpl.AddChild(std::make_unique<Node>("Trail"));
    EXPECT_TRUE(calls.empty());  // templates get no calls

    Node& a = scene().Instantiate(tmpl);
    Node& b = scene().Instantiate(tmpl);
    EXPECT_EQ(a.Name(), "NuclearBomb(Clone)");
    EXPECT_EQ(a.Child(0)->Name(), "Trail");  // only the copy's root is renamed
    EXPECT_EQ(calls, (Calls{"t.Awake", "t.OnEnable", "t.Awake", "t.OnEnable"}));
    ExpectNear(a.Position(), {1, 2, 3});
    // Moving one copy must leave the other where the template put it.
    a.SetLocalPosition({0, 0, 0});
    ExpectNear(b.Position(), {1, 2, 3});
    EXPECT_NE(a.GetComponent<Recorder>(), b.GetComponent<Recorder>());

    // A copy of a copy gets the suffix again; a hidden template gives hidden copies.
    EXPECT_EQ(scene().Instantiate(a).Name(), "NuclearBomb(Clone)(Clone)");
    tmpl.SetActive(false);
    calls.clear();
    Node& c = scene().Instantiate(tmpl);
    EXPECT_FALSE(c.ActiveSelf());
    EXPECT_TRUE(calls.empty());
}

TEST_F(Lifecycle, ComponentsAreFoundByTypeOnNodesAndChildren) {
    Node& root = scene().CreateNode("Root");
    Node& kid = scene().CreateNode("Kid", &root);
    Node& hidden = scene().CreateNode("Hidden", &root);
    auto& k = kid.AddComponent<Recorder>("k");
    auto& h = hidden.AddComponent<Recorder>("h");
    hidden.SetActive(false);
    // GetComponent looks at the node itself and does not search its children.
    EXPECT_EQ(root.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &k);
    // The search towards the parents begins at the node itself, and here it finds a component even
    // though its node is hidden.
    EXPECT_EQ(hidden.GetComponentInParent<Recorder>(), &h);

    std::vector<Recorder*> shown, all;
    // Without the second argument, components on hidden nodes are left out. Passing true includes
    // them.
    root.GetComponentsInChildren(shown);
    root.GetComponentsInChildren(all, true);
    EXPECT_EQ(shown, (std::vector<Recorder*>{&k}));
    EXPECT_EQ(all, (std::vector<Recorder*>{&k, &h}));
}

TEST_F(Lifecycle, UnloadingContentKeepsPersistentRoots) {
    Node& keep = scene().CreateNode("Keep");
    scene().DontDestroyOnLoad(keep);
    scene().CreateNode("Drop");
    scene().UnloadContent();
    ASSERT_EQ(scene().RootCount(), 1);
    // Comparing addresses shows that the very same node survived and not a copy of it.
    EXPECT_EQ(scene().Root(0), &keep);
}

TEST_F(Lifecycle, AFrameRunsStartsThenPhysicsThenUpdatesTweensAndLateUpdates) {
    Node& a = scene().CreateNode("A");
    a.AddComponent<engine::SphereCollider>().isTrigger = true;
    a.AddComponent<ContactRecorder>();
    // Both nodes sit at the origin, so their spheres overlap in the first frame, and one trigger
    // is enough for the contact to be reported.
    scene().CreateNode("B").AddComponent<engine::SphereCollider>();
    engine::TweenWait(1.0f).OnUpdate([] { calls.push_back("Tween"); });
    Frame();
    // Contacts arrive before Update, so Update can already act on them, and tween steps are done
    // by the time LateUpdate runs.
    EXPECT_EQ(calls, (Calls{"Start", "TriggerEnter", "Update", "Tween", "LateUpdate"}));
}
