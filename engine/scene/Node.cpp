/*
 * Implements the scene tree: ownership of children and components, activity, transforms and
 * copying. Each node stores its transform relative to its parent, and world values are computed by
 * walking up the parents on demand. Activity is the node's own flag combined with its parent's
 * state; PropagateActive pushes changes down and starts or stops components on the way. Copies are
 * built outside any scene, so their components get no life-cycle calls until the tree is put into
 * one.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)), self_(std::make_shared<Node*>(this)) {}

// The shared slot is cleared first, so whoever holds it already sees the node as gone while its
// children and then its components are destroyed.
Node::~Node() {
    *self_ = nullptr;
    children_.clear();
    components_.clear();
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    // Outside a scene only the flag is stored, since components there must get no calls.
    if (!scene_)
        return;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    PropagateActive(parentActive && active);
}

// Expects the new combined state, not just the node's own flag. Components are handled before
// children, and an unchanged state ends the descent because the subtree already matches.
void Node::PropagateActive(bool active) {
    if (activeInHierarchy_ == active)
        return;
    // Set before the calls below, so that components asking for the node's activity see the new
    // state and a nested change can be detected.
    activeInHierarchy_ = active;
    // Loops by index and rereads the size, because the calls may add components and reallocate the
    // vector, which would invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy_ != active)
            return;  // a call changed the state again
        if (active) {
            components_[i]->Activate();
        } else {
            components_[i]->Deactivate();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        if (activeInHierarchy_ != active)
            return;
        Node& child = *children_[i];
        // A child switched off by its own flag stays inactive when its parent comes on.
        child.PropagateActive(active && child.activeSelf_);
    }
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("Node '" + name_ + "': layer " + std::to_string(layer) + " is outside 0-31; kept " +
                     std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

Node* Node::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

// Searches the parent's children, or the scene's roots for a node without a parent. A root outside
// any scene gives 0.
int Node::SiblingIndex() const {
    if (parent_) {
        for (int i = 0; i < parent_->ChildCount(); ++i) {
            if (parent_->children_[static_cast<size_t>(i)].get() == this)
                return i;
        }
    } else if (scene_) {
        for (int i = 0; i < scene_->RootCount(); ++i) {
            if (scene_->Root(i) == this)
                return i;
        }
    }
    return 0;
}

// Walks down one name per segment: "a/b" finds a child "a" of this node and then its child "b".
// The first match among siblings wins without backtracking, and an empty path returns this node.
Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& c : cur->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        if (!next)
            return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(cur);
}

// A node counts as a child of itself, which SetParent relies on to refuse a node as its own
// parent.
bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n == &ancestor)
            return true;
    }
    return false;
}

// Hands ownership to the caller, so dropping the result destroys the subtree. The scene pointer
// and activity are left as they were. Searching from the back makes removing the last child cheap.
std::unique_ptr<Node> Node::ReleaseChild(Node* child) {
    for (size_t i = children_.size(); i-- > 0;) {
        if (children_[i].get() == child) {
            std::unique_ptr<Node> owned = std::move(children_[i]);
            children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
            owned->parent_ = nullptr;
            return owned;
        }
    }
    return nullptr;
}

// Only links the child; scene membership and activity are up to the caller.
Node& Node::AddChild(std::unique_ptr<Node> child) {
    Node& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    return ref;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    // Such a move would make the subtree own itself and cut it off from the scene.
    if (parent && parent->IsChildOf(*this)) {
        Log::Warning("Node '" + name_ + "' cannot be put under its own descendant '" + parent->name_ + "'");
        return;
    }
    if (parent && parent->scene_ != scene_) {
        Log::Warning("Node '" + name_ + "' cannot be put under '" + parent->name_ + "' of another scene");
        return;
    }
    // The world values must be read while the old parent is still linked, as they are computed
    // through it.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    // Holds the node between the two owners; without it, removal from the old list would destroy
    // this object in the middle of the call.
    std::unique_ptr<Node> owned;
    if (parent_) {
        owned = parent_->ReleaseChild(this);
    } else if (scene_) {
        owned = scene_->ReleaseRoot(this);
    }
    if (!owned)
        return;  // a template root has no owner to move from
    if (parent) {
        parent->AddChild(std::move(owned));
    } else {
        scene_->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        // The setters now convert through the new parent. Without worldPositionStays the local
        // values are kept, so the node moves along with its new parent's frame.
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3. A parent scale of
        // 0 cannot be undone, so the world value is used as it is.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // Runs last, so components that start or stop because of the move see the final parent and
    // transform.
    if (scene_)
        PropagateActive(activeSelf_ && (parent ? parent->activeInHierarchy_ : true));
}

void Node::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

Vector3 Node::TransformPoint(const Vector3& local) const {
    // Applies scale, then rotation, then translation: with scale 2, no rotation and position (5,
    // 0, 0), the point (1, 0, 0) becomes (7, 0, 0) in the parent's space.
    Vector3 p = localPosition_ + localRotation_ * Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Node::InverseTransformPoint(const Vector3& world) const {
    // Undoes the steps of TransformPoint in reverse, outermost parent first. An axis with zero
    // scale has no inverse and yields 0.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 r = localRotation_.Inverse() * (p - localPosition_);
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(r.z, localScale_.z)};
}

Vector3 Node::Position() const {
    // The local position is already in the parent's space, so this node's own rotation and scale
    // play no part.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Node::SetPosition(const Vector3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Node::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Node::SetRotation(const Quaternion& world) {
    // Inverse() only negates x, y and z, which is a true inverse for unit quaternions only;
    // normalising here keeps rounding errors from building up.
    localRotation_ = (parent_ ? parent_->Rotation().Inverse() * world : world).Normalized();
}

Vector3 Node::LossyScale() const {
    // Multiplies the scales axis by axis and ignores rotations, so it is only approximate when a
    // rotated node sits under an unevenly scaled parent.
    return parent_ ? Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void Node::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 dir = worldTarget - Position();
    // A target at the node's own position gives no direction, so the rotation is kept.
    if (dir.SqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Node::Rotate(const Vector3& eulerDegrees) {
    // Multiplying on the right turns about the node's own axes; on the left it would turn about
    // the parent's.
    localRotation_ = (localRotation_ * Quaternion::Euler(eulerDegrees)).Normalized();
}

void Node::Rotate(const Vector3& axis, float degrees) {
    localRotation_ = (localRotation_ * Quaternion::AngleAxis(degrees, axis)).Normalized();
}

void Node::RotateAround(const Vector3& worldPoint, const Vector3& worldAxis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, worldAxis);
    // Turns the offset from the point: around the origin, 90 degrees about up takes (0, 0, 1) to
    // (1, 0, 0). The rotation below turns the node by the same amount.
    SetPosition(worldPoint + q * (Position() - worldPoint));
    SetRotation(q * Rotation());
}

void Node::Translate(const Vector3& local) {
    // The offset follows the node's axes but is measured in world units, as no scale is applied.
    SetPosition(Position() + Rotation() * local);
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    Attach(std::move(component));
    return ref;
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before registration and activation, because Awake and OnEnable may already use
    // GetNode(). The reference stays valid after the move, since the object itself does not move.
    c.node_ = this;
    components_.push_back(std::move(component));
    if (scene_) {
        scene_->Register(c);
        if (activeInHierarchy_)
            c.Activate();
    }
}

// Copies this subtree and records each original with its copy in pairs, parents before children.
// References inside components still point into the original tree until CloneTree remaps them.
std::unique_ptr<Node> Node::CloneInto(std::vector<std::pair<const Node*, Node*>>& pairs) const {
    auto copy = std::make_unique<Node>(name_);
    pairs.emplace_back(this, copy.get());
    copy->localPosition_ = localPosition_;
    copy->localRotation_ = localRotation_;
    copy->localScale_ = localScale_;
    copy->layer_ = layer_;
    copy->activeSelf_ = activeSelf_;
    for (const auto& c : components_) {
        std::unique_ptr<Component> clone = c->Clone();
        if (!clone) {
            Log::Warning("Node '" + name_ + "': a component cannot be copied and was left out of the copy");
            continue;
        }
        clone->node_ = copy.get();
        copy->components_.push_back(std::move(clone));
    }
    for (const auto& child : children_) copy->AddChild(child->CloneInto(pairs));
    return copy;
}

namespace {

class PairRemap final : public NodeRemap {
public:
    explicit PairRemap(const std::vector<std::pair<const Node*, Node*>>& pairs) {
        for (const auto& [from, to] : pairs) map_.emplace(from, to);
    }
    NodeRef operator()(const NodeRef& ref) const override {
        // A reference whose node is not among the copied ones is returned unchanged.
        auto it = map_.find(ref.Get());
        return it == map_.end() ? ref : it->second->Ref();
    }

private:
    std::unordered_map<const Node*, Node*> map_;
};

}  // namespace

std::unique_ptr<Node> Node::CloneTree() const {
    std::vector<std::pair<const Node*, Node*>> pairs;
    std::unique_ptr<Node> copy = CloneInto(pairs);
    PairRemap remap(pairs);
    // Needs a second pass over the finished tree, because a component may refer to a node that is
    // copied after its own, such as a later sibling.
    for (const auto& [from, to] : pairs) {
        for (auto& c : to->components_) c->RemapNodes(remap);
    }
    return copy;
}

// Registers the components of the whole subtree, parents first, but activates none of them. A null
// scene only clears the pointers and unregisters nothing.
void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : components_) {
        if (scene)
            scene->Register(*c);
    }
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

}  // namespace engine
