/*
 * A mutex-guarded first-in, first-out list of callbacks that Drain empties one at a time.
 */
#include "engine/base/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> task) {
    // Calling an empty function would throw in Drain, so it is dropped here.
    if (!task)
        return;
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

int MainThreadQueue::Drain() {
    int ran = 0;
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(mutex_);
            if (tasks_.empty())
                return ran;
            // Moved out and popped before the call, so a task can use the queue without
            // deadlocking.
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
        ++ran;
    }
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return tasks_.empty();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex_);
    tasks_.clear();
}

MainThreadQueue& MainThread() {
    static MainThreadQueue queue;
    return queue;
}

}  // namespace engine
