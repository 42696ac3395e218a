/*
 * Runs a fixed table of start-up steps once, each inside its own exception guard. The steps take
 * no arguments: they read the process-wide options and reach the services through their
 * singletons, so the options must be configured before Init.
 */
#include "services/ThirdPluginsInit.h"

#include <exception>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "data/ChannelConfig.h"
#include "engine/ads/AdNetwork.h"
#include "engine/base/Log.h"
#include "engine/notify/Notifier.h"
#include "services/ADManager.h"
#include "services/ConsentFlow.h"
#include "services/HouseAdNetwork.h"
#include "services/NotifyConsole.h"
#include "services/ServiceSettings.h"
#include "services/TACtrl.h"

namespace {

PluginOptions g_options;

engine::AdNetwork* ChosenNetwork(AdNetworkChoice choice) {
    // Lives until the process ends, so the pointer given to ADManager stays valid.
    static engine::FakeAdNetwork fake;
    switch (choice) {
        case AdNetworkChoice::Fake:
            return &fake;
        case AdNetworkChoice::House:
            return &HouseAdNetwork::Instance();
        // Both give null here; the caller tells them apart by not asking at all for Keep.
        case AdNetworkChoice::None:
        case AdNetworkChoice::Keep:
            break;
    }
    return nullptr;
}

void StartAnalytics() {
    TACtrl::Instance().Init();
}

void LoadChannelSettings() {
    ChannelConfig::Instance().Init();
}

void StartAds() {
    ADManager& ads = ADManager::Instance();
    ads.Init();
    // None passes null and so replaces a network connected earlier, while Keep leaves it in place.
    if (g_options.ads != AdNetworkChoice::Keep)
        ads.SetNetwork(ChosenNetwork(g_options.ads));
    if (!ads.HasNetwork())
        engine::Log::Info("rewarded ads are off: no ad network (every ad request fails)");
}

void StartNotifications() {
    std::unique_ptr<engine::notify::Notifier> notifier;
    if (g_options.desktopNotifications) {
        std::string why;
        notifier = engine::notify::OpenDesktopNotifier("Starfold", &why);
        if (!notifier)
            engine::Log::Info("desktop notifications are off (" + why + "); notifications go to the log");
    }
    DesktopNotificationConsole& console = DesktopNotificationConsole::Instance();
    // The notifier is still null when desktop notifications are off or could not be opened, and
    // the console is initialised with it all the same.
    console.Init(std::move(notifier));
    if (GameManager* game = GameManager::Instance())
        game->SetNotifications(&console);
}

// The consent flow, when the application installed its screens.
void StartConsent() {
    if (ConsentView* view = ConsentViewInUse()) {
        KoruManager& consent = KoruManager::Instance();
        // Assigned before Init so that the action is in place when the flow starts.
        consent.EnterGameAction = [] { engine::Log::Info("consent: the player may play"); };
        consent.Init(view);
    }
}

// The name serves only the warning logged when the step throws.
struct PluginStep {
    const char* name;
    void (*run)();
};

// The start-up order.
constexpr PluginStep kSteps[] = {
    {"analytics", StartAnalytics},
    {"channel settings", LoadChannelSettings},
    {"rewarded ads", StartAds},
    {"notifications", StartNotifications},
    {"consent", StartConsent},
};

}  // namespace

void ThirdPluginsInit::Configure(const PluginOptions& options) {
    g_options = options;
}

const PluginOptions& ThirdPluginsInit::Options() {
    return g_options;
}

void ThirdPluginsInit::Init() {
    if (isInit)
        return;
    for (const PluginStep& step : kSteps) {
        try {
            step.run();
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("start-up of ") + step.name + " failed: " + e.what());
        }
    }
    // Set even when steps failed, so a failed step is not tried again by a second call.
    isInit = true;
}
