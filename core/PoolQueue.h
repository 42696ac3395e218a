#pragma once
#include <cstddef>
#include <vector>

#include "engine/scene/NodeRef.h"

// A first-in first-out list of pooled objects on a ring buffer: taking from the front and
// appending at the back allocate nothing once the buffer has grown to the pool's size.
class PoolQueue {
public:
    bool Empty() const { return count_ == 0; }
    size_t Size() const { return count_; }
    const engine::NodeRef& Front() const { return ring_[head_]; }
    const engine::NodeRef& At(size_t i) const { return ring_[(head_ + i) % ring_.size()]; }
    void PopFront() {
        ring_[head_] = engine::NodeRef();
        head_ = (head_ + 1) % ring_.size();
        --count_;
    }
    void PushBack(engine::NodeRef ref) {
        if (count_ == ring_.size())
            Grow();
        ring_[(head_ + count_) % ring_.size()] = std::move(ref);
        ++count_;
    }

private:
    void Grow() {
        std::vector<engine::NodeRef> bigger(ring_.empty() ? 8 : ring_.size() * 2);
        for (size_t i = 0; i < count_; ++i) bigger[i] = std::move(ring_[(head_ + i) % ring_.size()]);
        ring_.swap(bigger);
        head_ = 0;
    }

    std::vector<engine::NodeRef> ring_;
    size_t head_ = 0;
    size_t count_ = 0;
};
