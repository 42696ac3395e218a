#pragma once
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeRef.h"

namespace engine {
class Scene;
}

// Small null-safe helpers over node references for the scene managers.
namespace scenenodes {

// Child `index` of the node behind `parent`; empty when either is missing.
engine::NodeRef ChildRef(const engine::NodeRef& parent, int index);
// The children of `parent` from index `from` on.
std::vector<engine::NodeRef> ChildRefs(const engine::NodeRef& parent, int from = 0);
// The first node named `name` in the scene, depth first in root order.
engine::Node* FindByName(const engine::Scene& scene, const std::string& name);
void SetActive(const engine::NodeRef& ref, bool active);
bool IsShown(const engine::NodeRef& ref);
// The local scale is within 1e-5 of `s` on every axis (squared distance below 1e-10).
bool AtScale(const engine::NodeRef& ref, float s);
// Enables or disables component T on the node.
template <class T>
void Enable(const engine::NodeRef& ref, bool on) {
    if (engine::Node* n = ref.Get())
        if (T* c = n->GetComponent<T>())
            c->SetEnabled(on);
}
template <class T>
T* Get(const engine::NodeRef& ref) {
    engine::Node* n = ref.Get();
    return n ? n->GetComponent<T>() : nullptr;
}

}  // namespace scenenodes
