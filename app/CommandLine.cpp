/*
 * Declares the flags of the main program and ties each to a field of the caller's GameOptions.
 * GameProgram creates the parser and AddGameOptions fills it; values that need checking go through
 * a parse function, which gives nothing for a bad text, and then a setter. Fields whose flag is
 * absent keep the defaults of the struct.
 */
#include "app/CommandLine.h"

#include "app/FlagValues.h"

namespace {

// Compares with the names LogLevelName gives, so the flag follows the log's own spelling, exactly
// and case included. A new level has to join this list to be accepted.
std::optional<engine::LogLevel> ParseLevel(const std::string& text) {
    for (auto level : {engine::LogLevel::Debug, engine::LogLevel::Info, engine::LogLevel::Warning,
                       engine::LogLevel::Error}) {
        if (text == engine::LogLevelName(level))
            return level;
    }
    return std::nullopt;
}

// The three words are matched exactly, and an empty text is refused, so an empty GameOptions::ads
// still means that no choice was made.
std::optional<std::string> ParseAds(const std::string& text) {
    if (text == "house" || text == "fake" || text == "none")
        return text;
    return std::nullopt;
}

// The setters keep a reference to the options, so the caller's struct must live at least until the
// command line has been parsed.
void AddGameOptions(CLI::App& app, GameOptions& o) {
    cli::Switch(app, "--version", o.version, "show the version and exit");
    cli::Switch(app, "--headless", o.headless, "run without a window (the default needs a display)");
    cli::Switch(app, "--no-analytics", o.noAnalytics,
                "write no analytics events (analytics.jsonl in the data folder)");
    cli::Switch(app, "--autoplay", o.autoplay, "the built-in player plays through the panel");
    cli::Switch(app, "--test-screen", o.testScreen, "show the UI toolkit's test screen instead of the panel");
    cli::Switch(app, "--scene-only", o.sceneOnly, "the window shows the 3D scene without the UI over it");
    cli::Switch(
        app, "--fast", o.fast,
        "simulated time: 1/45 s per frame, frames as fast as\npossible (a window then draws at most 60 "
        "frames per\nsecond)");
    // ParseSeconds refuses negative numbers, so the default of -1 can only mean that no length was
    // given, and 0 stays a real length.
    cli::Value<double>(
        app, "--seconds", "S", ParseSeconds, [&o](double s) { o.seconds = s; },
        "a number of seconds, 0 or more", "run S seconds (simulated with --fast), then exit");
    // The field is optional, so a seed of 0 given by the player differs from no seed at all.
    cli::Value<uint64_t>(
        app, "--seed", "N", ParseSeed, [&o](uint64_t n) { o.seed = n; }, "a whole number",
        "seed the random source (default: a new seed, written\nto the log)");
    cli::Text(app, "--data-dir", "DIR", o.dataDir,
              "folder for saves, preferences and the log (default\n$STARFOLD_DATA_DIR, else "
              "$XDG_DATA_HOME/starfold, else\n"
              "~/.local/share/starfold)");
    cli::Text(
        app, "--assets-dir", "DIR", o.assetsDir,
        "folder of the packed tables and bundles (default\n$STARFOLD_ASSETS_DIR, else StreamingAssets beside "
        "the\n"
        "program, else ../share/starfold from the program's\nfolder (installed), else /usr/share/starfold)");
    // Both sides arrive as one pair: "800x600" sets 800 and 600, while "800x10" yields no pair
    // because 10 is below 64, so a size is never half taken.
    cli::Value<std::pair<int, int>>(
        app, "--size", "WxH", ParseWindowSize,
        [&o](std::pair<int, int> size) {
            o.windowWidth = size.first;
            o.windowHeight = size.second;
        },
        "WIDTHxHEIGHT in pixels (64 to 16384 each)", "the window's size in pixels (default 540x960)");
    cli::Text(app, "--screenshot", "FILE", o.screenshot,
              "write the window as a PNG file at the end of the run");
    cli::Text(app, "--script", "FILE", o.script, "play the timed input events of FILE into the window");
    cli::Text(app, "--frame-stats", "FILE", o.frameStats,
              "write the frame times (median, 99th percentile) to\nFILE at the end");
    cli::Value<std::string>(
        app, "--ads", "NET", ParseAds, [&o](std::string net) { o.ads = std::move(net); }, "house, fake or none",
        "the rewarded ads: house (the game's sponsor cards; the\ndefault in a window), fake (every ad granted at "
        "once)\nor none (every ad fails; the default headless)");
    cli::Switch(app, "--extra-ads", o.extraAds,
                "also offer the extra ads: the multiplier offer, the\ntimed instant-earnings button and the "
                "offer after a\nlong time away");
    cli::Switch(app, "--test-mode", o.testMode,
                "the panel's test mode: its test buttons and the\nseasonal greeting whatever the date");
    cli::Text(app, "--services", "URL", o.servicesUrl,
              "base address of the anti-addiction and content-review\nservices (default: services.json in the data "
              "folder)");
    cli::Value<engine::LogLevel>(
        app, "--log-level", "L", ParseLevel, [&o](engine::LogLevel l) { o.logLevel = l; },
        "debug, info, warning or error",
        "debug, info, warning or error: what the terminal shows\n(default warning; the log file gets every "
        "line)");
}

}  // namespace

std::unique_ptr<CLI::App> GameProgram(GameOptions& options) {
    auto program = cli::Program("starfold", "Play Starfold, or run one of its commands.");
    AddGameOptions(*program, options);
    return program;
}
