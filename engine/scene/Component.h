#pragma once
#include <memory>

#include "engine/scene/NodeRef.h"

namespace engine {

class Node;
class Scene;
class Collider;

// Maps a reference into a tree that is being copied to the same place in the copy; references
// to nodes outside the copied tree stay as they are.
class NodeRemap {
public:
    virtual ~NodeRemap() = default;
    virtual NodeRef operator()(const NodeRef& ref) const = 0;
};

// Behaviour attached to a node. The scene calls the life-cycle operations in
// this order (see Scene.h for the frame):
//   Awake      once, when the component is first on a node that is active in the hierarchy;
//   OnEnable   each time it becomes enabled on an active node (right after Awake the first time);
//   Start      once, before its first Update, at the start of the next frame;
//   Update, LateUpdate   every frame while enabled on an active node;
//   OnTriggerEnter/Stay/Exit   from the physics step, while enabled on an active node;
//   OnDisable  each time it stops being enabled on an active node;
//   OnDestroy  once, when its node is destroyed (only if Awake ran).
// A component on a template (a node outside any scene) gets no calls.
class Component {
public:
    Component() = default;
    // Copies the data of a component for a new node; the copy starts its own life cycle.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // A copy of this component with the same settings, for the copy of a template.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Called on a fresh copy: points node references of the original tree at the copy.
    virtual void RemapNodes(const NodeRemap&) {}

    Node& GetNode() const { return *node_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on a node in a scene that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

private:
    friend class Node;
    friend class Scene;
    friend class PhysicsWorld;

    // Called by the node when the component starts or stops being active and enabled.
    void Activate();
    void Deactivate();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool running_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    int sceneSlot_ = -1;
};

// Implements Clone by the copy constructor of Derived.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
