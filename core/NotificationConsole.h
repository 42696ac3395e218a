#pragma once
#include <string>

#include "engine/base/DateTime.h"

// A local notification as the game asks for it.
struct LocalNotification {
    std::string title;
    std::string body;
    std::string channel;
    engine::DateTime fireTime;  // local date-time
    std::string smallIcon;
    std::string largeIcon;
    int badgeNumber = -1;  // -1: no badge
    bool reschedule = false;
};

// Delivers local notifications. The desktop console comes later; until then the
// logging console records what would be shown.
class NotificationConsole {
public:
    virtual ~NotificationConsole() = default;
    virtual void SendNotification(const LocalNotification& notification) = 0;
};

class LoggingNotificationConsole final : public NotificationConsole {
public:
    void SendNotification(const LocalNotification& notification) override;
};
