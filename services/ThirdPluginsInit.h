#pragma once
#include "core/Singleton.h"

// Which ad network the start-up connects to ADManager.
enum class AdNetworkChoice {
    Keep,   // none of its own: whatever was connected stays (tests, the simulator)
    None,   // no network: every ad request fails
    Fake,   // the fake network, which grants every ad at once
    House,  // the game's own sponsor cards, shown in the panel
};

// What the start-up connects; set once by the program before the game starts.
struct PluginOptions {
    AdNetworkChoice ads = AdNetworkChoice::Keep;
    // Notifications go to the desktop's notification service (else to the log).
    bool desktopNotifications = false;
};

// Starts the outside components once, a frame after the game's own start-up, in the
// order of its step table: analytics, the channel settings, the rewarded ads, the
// notifications and the consent flow (when the application installed its screens).
// A step that fails logs one line; the later steps still run.
class ThirdPluginsInit : public T_SingleTonBase<ThirdPluginsInit> {
public:
    static void Configure(const PluginOptions& options);
    static const PluginOptions& Options();

    void Init();

    bool isInit = false;

private:
    friend class T_SingleTonBase<ThirdPluginsInit>;
    ThirdPluginsInit() = default;
};
