#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "app/FlagValues.h"
#include "app/Subcommand.h"

namespace {

std::optional<engine::LogLevel> ParseLevel(const std::string& text) {
    for (auto level : {engine::LogLevel::Debug, engine::LogLevel::Info, engine::LogLevel::Warning,
                       engine::LogLevel::Error}) {
        if (text == engine::LogLevelName(level))
            return level;
    }
    return std::nullopt;
}

}  // namespace

std::optional<GameOptions> ParseGameOptions(const std::vector<std::string>& args, std::string* error) {
    GameOptions options;
    auto fail = [&](const std::string& message) -> std::optional<GameOptions> {
        *error = message;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        if (const size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        const bool takesValue = flag == "--seconds" || flag == "--seed" || flag == "--data-dir" ||
                                flag == "--assets-dir" || flag == "--log-level" || flag == "--size" ||
                                flag == "--screenshot" || flag == "--script" || flag == "--frame-stats";
        if (!takesValue) {
            if (inlineValue)
                return fail("the option '" + flag + "' takes no value");
            if (flag == "--help" || flag == "-h") {
                options.help = true;
            } else if (flag == "--version") {
                options.version = true;
            } else if (flag == "--headless") {
                options.headless = true;
            } else if (flag == "--fast") {
                options.fast = true;
            } else if (flag == "--no-analytics") {
                options.analytics = false;
            } else {
                return fail("unknown option '" + flag + "'");
            }
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return fail("the option '" + flag + "' needs a value");
        }
        if (flag == "--seconds") {
            auto seconds = ParseSeconds(value);
            if (!seconds)
                return fail("--seconds needs a number of seconds (0 or more), not '" + value + "'");
            options.seconds = *seconds;
        } else if (flag == "--seed") {
            options.seed = ParseSeed(value);
            if (!options.seed)
                return fail("--seed needs a non-negative integer, not '" + value + "'");
        } else if (flag == "--log-level") {
            options.logLevel = ParseLevel(value);
            if (!options.logLevel)
                return fail("--log-level needs debug, info, warning or error, not '" + value + "'");
        } else if (flag == "--size") {
            const auto size = ParseWindowSize(value);
            if (!size)
                return fail("--size needs WIDTHxHEIGHT in pixels (64 to 16384 each), not '" + value + "'");
            options.windowWidth = size->first;
            options.windowHeight = size->second;
        } else if (value.empty()) {
            return fail("the option '" + flag + "' needs a " +
                        (flag == "--data-dir" || flag == "--assets-dir" ? "folder" : "file"));
        } else if (flag == "--screenshot") {
            options.screenshot = value;
        } else if (flag == "--script") {
            options.script = value;
        } else if (flag == "--frame-stats") {
            options.frameStats = value;
        } else if (flag == "--data-dir") {
            options.dataDir = value;
        } else {
            options.assetsDir = value;
        }
    }
    return options;
}

std::string UsageText() {
    std::string text =
        "usage: starfold [options]\n"
        "       starfold <command> [arguments]\n"
        "\n"
        "options:\n"
        "  --help             show this text and exit\n"
        "  --version          show the version and exit\n"
        "  --headless         run without a window (the default needs a display)\n"
        "  --fast             simulated time: 1/45 s per frame, frames as fast as possible\n"
        "                     (a window then draws at most 60 frames per second)\n"
        "  --no-analytics     write no analytics events (analytics.jsonl in the data folder)\n"
        "  --seconds S        run S seconds (simulated with --fast), then exit\n"
        "  --seed N           seed the random source\n"
        "  --data-dir D       folder for saves, preferences and the log\n"
        "                     (default $STARFOLD_DATA_DIR, else $XDG_DATA_HOME/starfold,\n"
        "                     else ~/.local/share/starfold)\n"
        "  --assets-dir D     folder of the packed tables and bundles (default\n"
        "                     $STARFOLD_ASSETS_DIR, else StreamingAssets beside the program,\n"
        "                     else ../share/starfold from the program's folder (installed),\n"
        "                     else /usr/share/starfold)\n"
        "  --size WxH         the window's size in pixels (default 540x960)\n"
        "  --screenshot F     write the window as a PNG file F at the end of the run\n"
        "  --script F         play the timed input events of file F into the window\n"
        "  --frame-stats F    write the frame times (median, 99th percentile) to F at the end\n"
        "  --log-level L      debug, info, warning or error: what the terminal shows\n"
        "                     (default warning; the log file gets every line)\n";
    const auto commands = Commands();
    if (!commands.empty()) {
        text += "\ncommands:\n";
        for (const Command& c : commands) {
            std::string name = "  " + c.name;
            name.resize(std::max<size_t>(name.size() + 1, 21), ' ');
            text += name + c.help + "\n";
        }
    }
    return text;
}
