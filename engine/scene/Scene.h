#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace engine {

// The live scene graph: root nodes, the components that receive frame calls, and the
// physics world of the scene's colliders.
//
// One frame (Tick), in this order:
//   1. Start of every component enabled since the last frame, in the order they were enabled;
//   2. the physics step: rigid bodies move, then trigger contacts are delivered (PhysicsWorld.h);
//   3. Update of every active, enabled, started component, in the order they were added;
//   4. the tween manager advances by the frame time (engine/tween);
//   5. LateUpdate, in the same order as Update;
//   6. nodes passed to Destroy during the frame are destroyed.
// Components added during a frame start in the next one.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new empty node, shown, under `parent` (null: a new root).
    Node& CreateNode(std::string name, Node* parent = nullptr);
    // Takes a node tree built outside the scene (a loaded description or a copy) and puts it
    // under `parent`; its components get Awake and OnEnable where they are shown.
    Node& Adopt(std::unique_ptr<Node> tree, Node* parent = nullptr);
    // A copy of `original` (a template or a scene node) under `parent`, keeping the original's
    // local transform and shown state; the copy's root is named "<name>(Clone)".
    Node& Instantiate(const Node& original, Node* parent = nullptr);
    // Destroys the node and its subtree at the end of the frame (OnDisable, then OnDestroy).
    void Destroy(Node& node);
    // Destroys it now. Not for a node whose own Awake, OnEnable or OnDisable is running (use Destroy).
    void DestroyImmediate(Node& node);
    // Keeps a root node (and its subtree) when the scene's content is unloaded.
    void DontDestroyOnLoad(Node& node);
    // Destroys every root except those kept with DontDestroyOnLoad (a scene change).
    void UnloadContent();
    // Destroys every node and resets the physics world's settings.
    void Clear();

    int RootCount() const { return static_cast<int>(roots_.size()); }
    Node* Root(int index) const;
    // The node at a '/'-separated path whose first part names a root.
    Node* Find(std::string_view path) const;
    // Every T on a node of the scene, in depth-first order of the roots.
    template <class T>
    void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& root : roots_) root->GetComponentsInChildren(out, includeInactive);
    }

    PhysicsWorld& Physics() { return physics_; }

    // Runs one frame of `dt` seconds (see above).
    void Tick(float dt);

private:
    friend class Node;
    friend class Component;

    void Register(Component& c);
    void Unregister(Component& c);
    void QueueStart(Component& c);
    std::unique_ptr<Node> ReleaseRoot(Node* node);
    void DestroyTree(Node& node);
    void Compact();

    PhysicsWorld physics_;
    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<Component*> components_;
    std::vector<Component*> pendingStart_;
    std::vector<NodeRef> pendingDestroy_;
    bool hasHoles_ = false;
};

// The scene the game runs in (created on first use).
Scene& ActiveScene();
// Destroys every node of the active scene and kills every tween: a fresh world for a test.
void ResetWorld();

}  // namespace engine
