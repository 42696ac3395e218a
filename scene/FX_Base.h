#pragma once
#include <functional>

#include "engine/scene/Component.h"

// An ending effect that the end credits show and start.
class FX_Base : public engine::Component {
public:
    using Action = std::function<void()>;

    // Set in the scene.
    bool IsStart = false;

    // Plays the effect (isShow true, Callback when it has run) or puts it back at rest.
    virtual void ShowEffect(bool isShow, Action Callback);
    // Puts the effect at rest and hides its node.
    virtual void recycle();
};
