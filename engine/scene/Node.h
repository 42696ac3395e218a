#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/NodeRef.h"

namespace engine {

class Scene;

// A scene object: name, shown/hidden state, layer, transform, children and components.
// Nodes are owned by their parent (roots by their scene); a node outside any scene is a
// template that can be copied into a scene with Scene::Instantiate.
class Node {
public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    NodeRef Ref() const { return NodeRef(self_); }
    Scene* GetScene() const { return scene_; }

    // Own shown state, and shown in the hierarchy (own state and every ancestor's).
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return scene_ ? activeInHierarchy_ : false; }
    void SetActive(bool active);

    // Physics layer, 0 to 31; other values are refused with a log line.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // Hierarchy.
    Node* Parent() const { return parent_; }
    // Moves the node under `parent` (null: a root of its scene) as its last child. With
    // `worldPositionStays` the world position, rotation and (as far as possible) scale are kept.
    void SetParent(Node* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // The child at `index`, null when out of range.
    Node* Child(int index) const;
    int SiblingIndex() const;
    // The descendant at a '/'-separated path of child names, null when there is none.
    Node* Find(std::string_view path) const;
    // Makes every child a root of the scene, keeping its world transform.
    void DetachChildren();
    bool IsChildOf(const Node& ancestor) const;

    // Local transform, relative to the parent.
    const Vector3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
    const Quaternion& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) { localRotation_ = q.Normalized(); }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation_ = Quaternion::Euler(degrees); }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }

    // World transform.
    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Product of the scales up the hierarchy (exact without rotated non-uniform parents).
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }

    // Turns the node so that its forward axis points at `worldTarget`.
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::Up());
    // Rotates by Euler angles about the node's own axes.
    void Rotate(const Vector3& eulerDegrees);
    // Rotates about the node's own `axis` by `degrees`.
    void Rotate(const Vector3& axis, float degrees);
    // Revolves around a world point about a world axis, turning the node as well.
    void RotateAround(const Vector3& worldPoint, const Vector3& worldAxis, float degrees);
    // Moves along the node's own axes.
    void Translate(const Vector3& local);

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    // Takes ownership of a component (for loaders that build components by type name).
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
    }
    // The first T on this node or a descendant (depth first, in child order). Hidden
    // descendants are searched only with `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && scene_ && !activeInHierarchy_)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && scene_ && !activeInHierarchy_)
            return;
        GetComponents(out);
        for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    // The first T on this node or an ancestor.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_) {
            if (T* t = n->GetComponent<T>())
                return t;
        }
        return nullptr;
    }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component& ComponentAt(int index) const { return *components_[static_cast<size_t>(index)]; }

    // A copy of this node and its subtree, outside any scene (components cloned, names kept).
    std::unique_ptr<Node> CloneTree() const;
    // Adds an owned child (a template being built, or a subtree adopted by the scene).
    Node& AddChild(std::unique_ptr<Node> child);

private:
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    // Brings activeInHierarchy_ in line with `active` and calls the component hooks.
    void PropagateActive(bool active);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<Node> CloneInto(std::vector<std::pair<const Node*, Node*>>& pairs) const;
    std::unique_ptr<Node> ReleaseChild(Node* child);

    std::string name_;
    std::shared_ptr<Node*> self_;
    Scene* scene_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool destroyQueued_ = false;
};

}  // namespace engine
