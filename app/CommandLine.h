#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"

// The game's options as given on the command line.
struct GameOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fast = false;
    bool analytics = true;  // events appended to analytics.jsonl in the data folder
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
};

// Parses the words after the program name ("--flag value" or "--flag=value").
// Nothing, with a one-line `error` naming the bad word, for an unknown or malformed flag.
std::optional<GameOptions> ParseGameOptions(const std::vector<std::string>& args, std::string* error);

// The usage text, listing the registered subcommands.
std::string UsageText();
