#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::notify {

// One notification as the desktop shows it.
struct Message {
    std::string channel;
    std::string title;
    std::string body;
    std::string icon;
};

// Shows notifications now. Show may be called from any thread, one call at a time.
class Notifier {
public:
    virtual ~Notifier() = default;
    // False (with `error`) when it could not be shown.
    virtual bool Show(const Message& message, std::string* error) = 0;
};

// Keeps what it was asked to show; tests read it, or wait for it from another thread.
class RecordingNotifier final : public Notifier {
public:
    bool Show(const Message& message, std::string* error) override;
    // The next shows fail with this error (empty: they succeed again).
    void FailWith(std::string error);
    std::vector<Message> Shown() const;
    // Waits until at least `count` messages were shown or `seconds` passed; true when shown.
    bool WaitFor(std::size_t count, double seconds) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Message> shown_;
    std::string error_;
};

// The desktop's notification service (freedesktop notifications through libnotify);
// nullptr with `error` when no such service is running (no session bus, nothing
// answering on it).
std::unique_ptr<Notifier> OpenDesktopNotifier(const std::string& appName, std::string* error);

}  // namespace engine::notify
