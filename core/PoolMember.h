#pragma once
#include <string>

#include "engine/scene/Component.h"

// Book-keeping the pool keeps on the objects it handles: which pool the object's name was
// matched to, whether it waits in a free list, and how often it was handed out (so that a
// delayed return scheduled before the latest hand-out does not take the object from its user).
class PoolMember : public engine::ComponentOf<PoolMember> {
public:
    PoolMember() = default;
    // A copy of a pooled object is not in any pool.
    PoolMember(const PoolMember& other) : engine::ComponentOf<PoolMember>(other) {}

    int pool = -1;
    unsigned poolEpoch = 0;
    std::string matchedName;
    bool inFreeList = false;
    unsigned handOuts = 0;
};
