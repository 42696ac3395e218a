// The only file that talks to libnotify.
#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

#include "engine/notify/Notifier.h"

namespace engine::notify {

namespace {

// A non-empty address variable counts as a bus without any attempt to connect; failing that, a
// file named bus in the runtime directory does. Passing an error_code makes exists return false on
// a failed lookup instead of throwing.
bool SessionBusPresent() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

class DesktopNotifier final : public Notifier {
public:
    // Balances the notify_init call in OpenDesktopNotifier, which creates this object only once
    // that call has succeeded.
    ~DesktopNotifier() override { notify_uninit(); }

    bool Show(const Message& message, std::string* error) override {
        NotifyNotification* n =
            notify_notification_new(message.title.c_str(), message.body.c_str(),
                                    message.icon.empty() ? nullptr : message.icon.c_str());
        notify_notification_set_category(n, message.channel.c_str());
        GError* failure = nullptr;
        const bool shown = notify_notification_show(n, &failure);
        // The text is copied before g_error_free releases it; the fallback covers a failure that
        // set no GError.
        if (!shown && error)
            *error = failure ? failure->message : "the notification service refused it";
        if (failure)
            g_error_free(failure);
        g_object_unref(G_OBJECT(n));
        return shown;
    }
};

}  // namespace

std::unique_ptr<Notifier> OpenDesktopNotifier(const std::string& appName, std::string* error) {
    // Without a session bus, libnotify would try to start one; there is nobody to show to.
    if (!SessionBusPresent()) {
        if (error)
            *error = "no desktop session bus";
        return nullptr;
    }
    if (!notify_init(appName.c_str())) {
        if (error)
            *error = "the notification library did not start";
        return nullptr;
    }
    char* name = nullptr;
    // Asking for the server's name needs an answer from the service, which a successful
    // notify_init does not prove. On failure no DesktopNotifier exists yet to call notify_uninit,
    // so it is called here.
    if (!notify_get_server_info(&name, nullptr, nullptr, nullptr)) {
        notify_uninit();
        if (error)
            *error = "no notification service is running";
        return nullptr;
    }
    g_free(name);
    return std::make_unique<DesktopNotifier>();
}

}  // namespace engine::notify
