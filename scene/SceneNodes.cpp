/*
 * Looks up, shows and measures nodes through references that may be empty. A reference is resolved
 * anew on each call, and an empty one gives an empty result, false or no action, so callers need
 * no test of their own.
 */
#include "scene/SceneNodes.h"

#include "engine/scene/Scene.h"

namespace scenenodes {

engine::NodeRef ChildRef(const engine::NodeRef& parent, int index) {
    engine::Node* p = parent.Get();
    engine::Node* c = p ? p->Child(index) : nullptr;
    return c ? c->Ref() : engine::NodeRef();
}

std::vector<engine::NodeRef> ChildRefs(const engine::NodeRef& parent, int from) {
    std::vector<engine::NodeRef> out;
    if (engine::Node* p = parent.Get()) {
        for (int i = from; i < p->ChildCount(); ++i) out.push_back(p->Child(i)->Ref());
    }
    return out;
}

namespace {

// Tests the node before its children, so a parent wins over a descendant of the same name.
engine::Node* FindIn(engine::Node& node, const std::string& name) {
    if (node.Name() == name)
        return &node;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (engine::Node* found = FindIn(*node.Child(i), name))
            return found;
    }
    return nullptr;
}

}  // namespace

engine::Node* FindByName(const engine::Scene& scene, const std::string& name) {
    for (int i = 0; i < scene.RootCount(); ++i) {
        if (engine::Node* found = FindIn(*scene.Root(i), name))
            return found;
    }
    return nullptr;
}

void SetActive(const engine::NodeRef& ref, bool active) {
    if (engine::Node* n = ref.Get())
        n->SetActive(active);
}

bool IsShown(const engine::NodeRef& ref) {
    engine::Node* n = ref.Get();
    return n && n->ActiveSelf();
}

bool AtScale(const engine::NodeRef& ref, float s) {
    engine::Node* n = ref.Get();
    // For s = 0.4, a scale of 0.40002 on one axis gives 4e-10 and fails.
    return n && (n->LocalScale() - engine::Vector3{s, s, s}).SqrMagnitude() < 1e-10f;
}

}  // namespace scenenodes
