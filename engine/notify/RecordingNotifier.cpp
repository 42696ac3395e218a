/*
 * Stores messages under one mutex and wakes waiting threads after each one is stored; while an
 * error is set, Show stores nothing and wakes nobody.
 */
#include <chrono>

#include "engine/notify/Notifier.h"

namespace engine::notify {

bool RecordingNotifier::Show(const Message& message, std::string* error) {
    std::lock_guard lock(mutex_);
    if (!error_.empty()) {
        if (error)
            *error = error_;
        return false;
    }
    shown_.push_back(message);
    changed_.notify_all();
    return true;
}

void RecordingNotifier::FailWith(std::string error) {
    std::lock_guard lock(mutex_);
    error_ = std::move(error);
}

std::vector<Message> RecordingNotifier::Shown() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

bool RecordingNotifier::WaitFor(std::size_t count, double seconds) const {
    std::unique_lock lock(mutex_);
    // Returns at once if enough messages are already there; the wait releases the mutex so that
    // Show can add more.
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return shown_.size() >= count; });
}

}  // namespace engine::notify
