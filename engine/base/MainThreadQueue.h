#pragma once
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// Work handed to the main thread by other threads (HTTP replies, ad callbacks).
// Post is safe from any thread; Drain runs on the main thread once per frame and
// invokes each task outside the queue's guard, so a task may post further work,
// which runs in the same drain.
class MainThreadQueue {
public:
    void Post(std::function<void()> task);
    // Runs every queued task, including ones posted while draining; returns how many ran.
    int Drain();
    bool Empty() const;
    // Drops every queued task without running it.
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

// The game's queue, drained by the frame loop.
MainThreadQueue& MainThread();

}  // namespace engine
