/*
 * Turns changes of a component's own flag and its node's activity into matching OnEnable and
 * OnDisable calls, with Awake run once before them.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (!node_ || !node_->GetScene() || !node_->ActiveInHierarchy())
        return;
    if (enabled) {
        Activate();
    } else {
        Deactivate();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && node_ && node_->ActiveInHierarchy();
}

void Component::Activate() {
    if (destroyed_)
        return;
    if (!awoken_) {
        awoken_ = true;
        Awake();
        // Awake may have switched the node off; OnEnable then waits for the next activation, which
        // skips Awake.
        if (!node_->ActiveInHierarchy())
            return;
    }
    if (!enabled_ || running_)
        return;
    // Set before OnEnable, so that a disable from inside that call still gets through to
    // OnDisable.
    running_ = true;
    OnEnable();
    if (!started_)
        node_->GetScene()->QueueStart(*this);
}

void Component::Deactivate() {
    if (!running_)
        return;
    running_ = false;
    OnDisable();
}

}  // namespace engine
