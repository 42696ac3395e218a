/*
 * Owns the live node trees and drives their components through each frame. Nodes enter through
 * Adopt, which attaches the tree first and activates it last, and leave through DestroyImmediate,
 * which runs those steps the other way round. Components are held in a flat list in which removal
 * leaves a null hole, so the frame loops can go on by index while hooks add or destroy things;
 * Compact closes the holes once the loops are done.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace engine {

Scene::Scene() = default;

Scene::~Scene() {
    // Clearing here, while the members still exist, lets OnDisable and OnDestroy hooks use the
    // scene.
    Clear();
}

Node& Scene::CreateNode(std::string name, Node* parent) {
    return Adopt(std::make_unique<Node>(std::move(name)), parent);
}

Node& Scene::Adopt(std::unique_ptr<Node> tree, Node* parent) {
    Node& node = *tree;
    // Starting from inactive makes the activation below a real change. It comes last, so hooks
    // find the tree already linked to its scene and parent.
    node.activeInHierarchy_ = false;
    node.SetSceneRecursive(this);
    if (parent && parent->scene_ == this) {
        parent->AddChild(std::move(tree));
    } else {
        roots_.push_back(std::move(tree));
    }
    node.PropagateActive(node.activeSelf_ && (node.parent_ ? node.parent_->activeInHierarchy_ : true));
    return node;
}

Node& Scene::Instantiate(const Node& original, Node* parent) {
    std::unique_ptr<Node> copy = original.CloneTree();
    copy->name_ = original.name_ + "(Clone)";
    return Adopt(std::move(copy), parent);
}

void Scene::Destroy(Node& node) {
    // The flag keeps a node from being queued twice in one frame.
    if (node.scene_ != this || node.destroyQueued_)
        return;
    node.destroyQueued_ = true;
    pendingDestroy_.push_back(node.Ref());
}

void Scene::DestroyImmediate(Node& node) {
    if (node.scene_ != this)
        return;
    // Deactivation comes first so that OnDisable runs before OnDestroy, and the node leaves its
    // owner only after both, so hooks still see it in the hierarchy.
    if (node.activeInHierarchy_)
        node.PropagateActive(false);
    DestroyTree(node);
    std::unique_ptr<Node> owned = node.parent_ ? node.parent_->ReleaseChild(&node) : ReleaseRoot(&node);
    owned.reset();
}

void Scene::DestroyTree(Node& node) {
    // Children go before their parent's components. The `destroyed_` flag is set before OnDestroy,
    // so a nested pass over the same component skips it.
    for (size_t i = 0; i < node.children_.size(); ++i) DestroyTree(*node.children_[i]);
    for (auto& c : node.components_) {
        if (c->destroyed_)
            continue;
        c->destroyed_ = true;
        if (c->awoken_)
            c->OnDestroy();
        Unregister(*c);
    }
}

void Scene::DontDestroyOnLoad(Node& node) {
    // The mark goes on the root because UnloadContent looks at roots only; marking a child
    // therefore keeps its whole tree.
    Node* root = &node;
    while (root->parent_) root = root->parent_;
    root->persistent_ = true;
}

void Scene::UnloadContent() {
    for (size_t i = roots_.size(); i-- > 0;) {
        // Destroying one root can run hooks that remove others, so the index is checked against
        // the current size again.
        if (i < roots_.size() && !roots_[i]->persistent_)
            DestroyImmediate(*roots_[i]);
    }
    Compact();
}

void Scene::Clear() {
    while (!roots_.empty()) DestroyImmediate(*roots_.back());
    pendingStart_.clear();
    pendingDestroy_.clear();
    Compact();
    physics_.Reset();
}

Node* Scene::Root(int index) const {
    if (index < 0 || index >= RootCount())
        return nullptr;
    return roots_[static_cast<size_t>(index)].get();
}

Node* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        // Roots may share a name: for "A/B/C" each root "A" is asked for "B/C" until one has it.
        if (root->name_ != first)
            continue;
        if (slash == std::string_view::npos)
            return root.get();
        if (Node* n = root->Find(path.substr(slash + 1)))
            return n;
    }
    return nullptr;
}

std::unique_ptr<Node> Scene::ReleaseRoot(Node* node) {
    for (size_t i = roots_.size(); i-- > 0;) {
        if (roots_[i].get() == node) {
            std::unique_ptr<Node> owned = std::move(roots_[i]);
            roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(i));
            return owned;
        }
    }
    return nullptr;
}

void Scene::Register(Component& c) {
    if (c.sceneSlot_ >= 0)
        return;
    c.sceneSlot_ = static_cast<int>(components_.size());
    components_.push_back(&c);
}

void Scene::Unregister(Component& c) {
    if (c.sceneSlot_ >= 0) {
        // Erasing would shift the slots that other components store and the indexes of a running
        // Tick loop.
        components_[static_cast<size_t>(c.sceneSlot_)] = nullptr;
        c.sceneSlot_ = -1;
        hasHoles_ = true;
    }
    if (!c.started_)
        std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
}

void Scene::QueueStart(Component& c) {
    pendingStart_.push_back(&c);
}

void Scene::Compact() {
    if (!hasHoles_)
        return;
    // Slides live entries down in order and renumbers them: A, null, C becomes A in slot 0 and C
    // in slot 1.
    size_t out = 0;
    for (Component* c : components_) {
        if (!c)
            continue;
        c->sceneSlot_ = static_cast<int>(out);
        components_[out++] = c;
    }
    components_.resize(out);
    hasHoles_ = false;
}

void Scene::Tick(float dt) {
    // The size is read on each pass, so a component queued by another's Start is handled in this
    // same loop.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c || c->started_ || !c->IsActiveAndEnabled())
            continue;
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();

    physics_.Step(dt);

    // The count is fixed beforehand, so components registered during Update wait. Access is by
    // index because registering may reallocate the list.
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->IsActiveAndEnabled())
            c->Update();
    }

    Tweens().Tick(dt);

    count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->IsActiveAndEnabled())
            c->LateUpdate();
    }

    for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
        // Get() gives null for a node that already went, for example along with its parent.
        if (Node* n = pendingDestroy_[i].Get())
            DestroyImmediate(*n);
    }
    pendingDestroy_.clear();
    Compact();
}

Scene& ActiveScene() {
    static Scene scene;
    return scene;
}

void ResetWorld() {
    Tweens().KillAll(false);
    ActiveScene().Clear();
    // Hooks run by Clear may have started tweens, so they are killed once more.
    Tweens().KillAll(false);
}

}  // namespace engine
