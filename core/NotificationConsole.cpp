/*
 * Writes a notification to the info log as one line instead of showing it.
 */
#include "core/NotificationConsole.h"

#include "engine/base/Log.h"

void LoggingNotificationConsole::SendNotification(const LocalNotification& n) {
    engine::Log::Info("notification at " + n.fireTime.ToText() + " on " + n.channel + ": " + n.title + " / " +
                      n.body);
}
