#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Subcommand.h"
#include "backends/headless/GameLoop.h"
#include "backends/sdl/WindowHost.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/Random.h"
#include "services/Analytics.h"

namespace {

constexpr const char* kHeadlessHint =
    "; run 'starfold --headless' to play without a window (add --fast for simulated time)";

// The window of a run that has one; nothing (after saying why) when it cannot open.
std::optional<std::unique_ptr<sdlbackend::WindowHost>> OpenWindow(const GameOptions& options) {
    if (options.headless)
        return std::unique_ptr<sdlbackend::WindowHost>();
    sdlbackend::WindowRunOptions run;
    run.window.width = options.windowWidth;
    run.window.height = options.windowHeight;
    run.fast = options.fast;
    run.screenshot = options.screenshot;
    run.frameStats = options.frameStats;
    std::string error;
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

int RunGame(const GameOptions& options) {
    if (!options.headless) {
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
    engine::Random::Seed(seed);

    std::string error;
    auto folders = engine::SystemFolders::Create({options.dataDir, options.assetsDir}, &error);
    if (!folders) {
        std::fprintf(stderr, "starfold: %s\n", error.c_str());
        return 1;
    }
    engine::SetAppFolders(&*folders);
    const std::string data = folders->PersistentDataPath();
    if (!engine::Log::OpenFile(data + "/starfold.log")) {
        std::fprintf(stderr, "starfold: cannot open the log file %s/starfold.log\n", data.c_str());
    }
    engine::Log::Info("starfold " STARFOLD_VERSION ": data in " + data + ", assets in " +
                      folders->StreamingAssetsPath() + ", random seed " + std::to_string(seed));
    engine::FilePrefs prefs(data + "/prefs.txt");
    engine::SetPreferences(&prefs);
    std::optional<engine::analytics::JsonLinesSink> analytics;
    if (options.analytics)
        analytics.emplace(data + "/analytics.jsonl");
    InstallAnalytics(analytics ? &*analytics : nullptr);

    int status = 0;
    try {
        auto window = OpenWindow(options);
        if (!window) {
            status = 2;
        } else {
            GameLoop loop({options.fast, options.seconds, window->get()});
            status = loop.Run();
            if (*window && !(*window)->Failure().empty())
                status = 1;
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("starfold stopped: ") + e.what());
        status = 1;
    }
    InstallAnalytics(nullptr);
    analytics.reset();
    prefs.Save();
    engine::SetPreferences(nullptr);
    engine::SetAppFolders(nullptr);
    engine::Log::CloseFile();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && !args[0].empty() && args[0][0] != '-') {
        const Command* command = FindCommand(args[0]);
        if (!command) {
            std::fprintf(stderr, "starfold: unknown command '%s'\n%s", args[0].c_str(), UsageText().c_str());
            return 2;
        }
        return command->run(std::vector<std::string>(args.begin() + 1, args.end()));
    }
    std::string error;
    auto options = ParseGameOptions(args, &error);
    if (!options) {
        std::fprintf(stderr, "starfold: %s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("starfold %s\n", STARFOLD_VERSION);
        return 0;
    }
    return RunGame(*options);
}
