#pragma once
#include <array>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/NotificationConsole.h"
#include "core/Singleton.h"
#include "engine/notify/Notifier.h"

// A notification channel of the game.
struct NotifyChannel {
    const char* id;
    const char* name;
    const char* description;
};

// The game's local notifications on the desktop. Notifications are kept in the process
// and shown when due by a thread of their own, so that they appear while the game is
// minimised and runs no frames; what is still pending when the process ends is dropped
// (with one log line). A new offline notification replaces the pending one, and the
// player's return cancels it. Without a
// notifier (no notification service, the headless game) each notification is logged
// instead.
class DesktopNotificationConsole final : public NotificationConsole,
                                         public T_SingleTonBase<DesktopNotificationConsole> {
public:
    static constexpr std::array<NotifyChannel, 2> kChannels = {{
        {"offline_channel", "offline_channel", "离线收益"},
        {"waiting_channel", "waiting_channel", "等待时间结束"},
    }};

    ~DesktopNotificationConsole() override;

    // Once: creates the channels; notifications go to `notifier` (nullptr: to the log).
    void Init(std::unique_ptr<engine::notify::Notifier> notifier);
    // Schedules the notification at its fire time (local time of the game's clock); a
    // fire time already past shows it at once. Refuses a channel it does not have.
    void SendNotification(const LocalNotification& notification) override;

    // The player is back: the pending offline notification (if any) is dropped, so that
    // it never appears during play. The next pause schedules a new one.
    void CancelOffline();

    // Notifications waiting to be shown.
    std::size_t Pending() const;

    std::string OfflineChannelId = kChannels[0].id;
    std::string WaitingChannelId = kChannels[1].id;
    // The last notification scheduled on the offline channel.
    std::optional<LocalNotification> OfflineNotification;
    bool updatePendingNotifications = false;
    bool isInit = false;

private:
    friend class T_SingleTonBase<DesktopNotificationConsole>;
    DesktopNotificationConsole() = default;

    using Steady = std::chrono::steady_clock;
    struct Entry {
        int id;
        Steady::time_point due;
        engine::notify::Message message;
    };

    void Run();

    std::unique_ptr<engine::notify::Notifier> notifier_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Entry> pending_;
    std::thread worker_;
    bool stop_ = false;
    int nextId_ = 1;
    int offlineId_ = 0;
};
