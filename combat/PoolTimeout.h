#pragma once
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {
class Node;
}

// Returns a pooled object to its pool after a number of seconds of frame time. The component is
// added to an object on its first hand-out and reused after that, so a delayed return costs no
// allocation. Hiding the object (an earlier return by someone else) cancels the wait.
class PoolTimeout : public engine::ComponentOf<PoolTimeout> {
public:
    // An object of the pool `key`, shown (templates may be stored hidden), its sound source
    // (if any) at the effects volume; at world position `pos` when `setPos`. Null when the pool
    // cannot make one.
    static engine::Node* TakeShown(std::string_view key, const engine::Vector3& pos, bool setPos);
    // Schedules the return of `obj` after `seconds` (at once when seconds <= 0).
    static void ReturnAfter(engine::Node& obj, float seconds);
    // An object of the pool `key` at world position `pos`, returned after `seconds`; null when the
    // pool cannot make one.
    static engine::Node* TakeFor(std::string_view key, const engine::Vector3& pos, float seconds);

    float Remaining = 0.0f;
    bool Armed = false;

protected:
    void Update() override;
    void OnDisable() override { Armed = false; }
};
