/*
 * Parses the command line, then either runs the chosen subcommand or starts the game. RunGame sets
 * up the process-wide pieces in order (signals, seed, folders, log, preferences, analytics,
 * plug-ins, online services), opens a window unless headless, and hands control to GameLoop.
 * Several globals point at RunGame's own locals, so its tail clears them before those locals go.
 * RunGame returns 0 for a normal end, 1 for a failure, and 2 when the display, window or input
 * script is not available.
 */
#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/AutoplayHost.h"
#include "app/CommandLine.h"
#include "app/Subcommand.h"
#include "backends/headless/GameLoop.h"
#include "backends/sdl/WindowHost.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/Random.h"
#include "compose/GameAnalytics.h"
#include "services/Analytics.h"
#include "services/ThirdPluginsInit.h"
#include "services/ServiceSettings.h"
#include "ui/ConsentWindows.h"
#include "ui/Panel_GameMain.h"

namespace {

constexpr const char* kHeadlessHint =
    "; run 'starfold --headless' to play without a window (add --fast for simulated time)";

// The window of a run that has one; nothing (after saying why) when it cannot open.
std::optional<std::unique_ptr<sdlbackend::WindowHost>> OpenWindow(const GameOptions& options) {
    // The result has three states: nullopt is a failure, a null pointer inside the optional is a
    // headless run, and a non-null pointer is an open window.
    if (options.headless)
        return std::unique_ptr<sdlbackend::WindowHost>();
    sdlbackend::WindowRunOptions run;
    run.window.width = options.windowWidth;
    run.window.height = options.windowHeight;
    run.fast = options.fast;
    run.screenshot = options.screenshot;
    run.frameStats = options.frameStats;
    run.sceneOnly = options.sceneOnly;
    std::string error;
    // The script loads before the window opens, so a bad script ends the run without a window
    // appearing.
    if (!options.script.empty()) {
        auto script = sdlbackend::LoadInputScript(options.script, &error);
        if (!script) {
            std::fprintf(stderr, "starfold: %s\n", error.c_str());
            return std::nullopt;
        }
        run.script = std::move(*script);
    }
    auto host = sdlbackend::WindowHost::Open(std::move(run), &error);
    if (!host) {
        std::fprintf(stderr, "starfold: %s%s\n", error.c_str(), kHeadlessHint);
        return std::nullopt;
    }
    return host;
}

// The ad network and the notifications the run's plug-in start-up connects.
PluginOptions PluginsFor(const GameOptions& options) {
    PluginOptions plugins;
    // With no choice given, a headless run gets "none" and a windowed one "house"; a string other
    // than "house" or "fake" ends up as None.
    const std::string ads = options.ads.empty() ? (options.headless ? "none" : "house") : options.ads;
    plugins.ads = ads == "house" ? AdNetworkChoice::House : ads == "fake" ? AdNetworkChoice::Fake : AdNetworkChoice::None;
    plugins.desktopNotifications = !options.headless;
    return plugins;
}

int RunGame(const GameOptions& options) {
    if (!options.headless) {
        // Checked first, so a run without a display returns 2 before the folders, log or
        // preferences are touched.
        if (auto missing = sdlbackend::MissingDisplay()) {
            std::fprintf(stderr, "starfold: %s%s\n", missing->c_str(), kHeadlessHint);
            return 2;
        }
    }
    GameLoop::InstallStopSignals();
    if (options.logLevel)
        engine::Log::SetStderrLevel(*options.logLevel);
    // Without --seed every run draws differently; the log keeps the seed to replay it.
    const uint64_t seed =
        options.seed ? *options.seed : (uint64_t{std::random_device{}()} << 32) | std::random_device{}();
    // Without a given seed, two random draws form the value, the first shifted into the high half:
    // draws of 1 and 2 give 4294967298.
    engine::Random::Seed(seed);

    std::string error;
    auto folders = engine::SystemFolders::Create({options.dataDir, options.assetsDir}, &error);
    if (!folders) {
        std::fprintf(stderr, "starfold: %s\n", error.c_str());
        return 1;
    }
    engine::SetAppFolders(&*folders);
    const std::string data = folders->PersistentDataPath();
    // A log file that cannot be opened is only reported; the game still runs.
    if (!engine::Log::OpenFile(data + "/starfold.log")) {
        std::fprintf(stderr, "starfold: cannot open the log file %s/starfold.log\n", data.c_str());
    }
    engine::Log::Info("starfold " STARFOLD_VERSION ": data in " + data + ", assets in " +
                      folders->StreamingAssetsPath() + ", random seed " + std::to_string(seed));
    engine::FilePrefs prefs(data + "/prefs.txt");
    engine::SetPreferences(&prefs);
    std::optional<engine::analytics::JsonLinesSink> analytics;
    if (!options.noAnalytics)
        analytics.emplace(data + "/analytics.jsonl");
    InstallAnalytics(analytics ? &*analytics : nullptr, &LinkGameAnalytics);
    ThirdPluginsInit::Configure(PluginsFor(options));
    // Held in an optional so the tail can destroy it at a chosen point, ahead of the analytics
    // sink, preferences and folders.
    std::optional<OnlineServices> online;
    // With a window, the consent screens are drawn over the main panel.
    const bool panel = !options.headless && !options.testScreen;
    online.emplace(data, options.servicesUrl, panel ? &MakeConsentWindows : nullptr);

    // A window shows the main panel (or the package's test screen); the headless game runs without one.
    if (!options.headless && !options.testScreen)
        Panel_GameMain::Register();
    int status = 0;
    try {
        // Declared first inside the try block, so the window outlives the player and loop that
        // hold raw pointers to it, yet is gone before the teardown below.
        auto window = OpenWindow(options);
        if (!window) {
            status = 2;
        } else {
            std::unique_ptr<AutoplayHost> player;
            FrameHost* host = window->get();
            // Autoplay wraps the window, or null when headless, and takes its place as the loop's
            // host. A negative duration, which means "until stopped" to the loop, reaches it as 0.
            if (options.autoplay) {
                player = std::make_unique<AutoplayHost>(host, AutoplayOptions{}, std::max(0.0, options.seconds));
                host = player.get();
            }
            GameLoop loop({options.fast, options.seconds, host, options.extraAds, options.testMode});
            status = loop.Run();
            // The loop returns 0 however it ends, so a failure recorded by the window has to be
            // turned into a status here.
            if (*window && !(*window)->Failure().empty())
                status = 1;
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("starfold stopped: ") + e.what());
        status = 1;
    }
    // Also reached after a caught exception or a window that did not open. The sink is uninstalled
    // before it is destroyed, and the preferences are saved while the folders and log are still in
    // place.
    online.reset();
    InstallAnalytics(nullptr);
    ThirdPluginsInit::Configure({});
    analytics.reset();
    prefs.Save();
    engine::SetPreferences(nullptr);
    engine::SetAppFolders(nullptr);
    engine::Log::CloseFile();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    const auto program = GameProgram(options);
    std::vector<std::pair<CLI::App*, CommandAction>> actions;
    for (const Command& c : Commands()) {
        CLI::App& command = cli::Command(*program, c.name, c.description);
        actions.emplace_back(&command, c.define(command));
    }
    // A status here ends the process before an action runs, since actions rely on a command line
    // that has fully parsed.
    if (const auto status = cli::Parse(*program, argc, argv))
        return *status;
    for (const auto& [command, action] : actions) {
        if (command->parsed())
            return action();
    }
    // Looked at after the subcommands, so a parsed subcommand wins over the version flag.
    if (options.version) {
        std::printf("starfold %s\n", STARFOLD_VERSION);
        return 0;
    }
    return RunGame(options);
}
