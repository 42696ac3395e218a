#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/cli/CommandLine.h"

// The game's options as given on the command line.
struct GameOptions {
    bool version = false;
    bool headless = false;
    bool fast = false;
    bool noAnalytics = false;  // no events appended to analytics.jsonl in the data folder
    bool autoplay = false;    // the built-in player plays (through the panel's buttons in a window)
    bool testScreen = false;  // the UI package's test screen instead of the main panel
    double seconds = -1.0;  // below 0: run until stopped
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string assetsDir;
    std::optional<engine::LogLevel> logLevel;
    // The window (ignored with --headless).
    int windowWidth = 540;
    int windowHeight = 960;
    std::string screenshot;  // PNG of the window written at the end of the run
    std::string script;      // timed input events played into the window
    std::string frameStats;  // frame-time figures written at the end of the run
    bool sceneOnly = false;  // the window draws the 3D scene without the UI over it
    std::string ads;         // "house", "fake" or "none"; empty: house in a window, none headless
    std::string servicesUrl;  // base address of the online services (replaces services.json's)
    bool extraAds = false;    // the extra ad offers are shown too
    bool testMode = false;    // the panel's test mode
};

// The starfold program: the game's flags, stored in `options` when parsed.
// A new game flag is one line in AddGameOptions (app/CommandLine.cpp).
std::unique_ptr<CLI::App> GameProgram(GameOptions& options);
