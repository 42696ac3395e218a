/*
 * Plays a whole game without a window and reports how it went, as a table and on request as JSON
 * and SVG files. AddSimOptions turns the flags into SimOptions plus a few settings of the command
 * itself. RunSim then prepares a data folder, log, preferences and analytics, runs the simulation,
 * writes the results and takes the shared services down again. The services are given pointers to
 * its local objects, so they must be detached before it returns.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/FlagValues.h"
#include "app/Subcommand.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "compose/GameAnalytics.h"
#include "services/Analytics.h"
#include "game/autoplay/AutoplayPolicy.h"
#include "game/autoplay/SimPlot.h"
#include "game/autoplay/SimReport.h"
#include "game/autoplay/Simulation.h"

namespace {

// Filled while parsing and still changed by RunSim, which completes the time limit, the data
// folder and the progress stream before the run.
struct SimArgs {
    SimOptions sim;
    std::string report;
    std::string plot;
    bool limitGiven = false;
    std::string dataDir;
    std::string assetsDir;
    bool quiet = false;
    bool noAnalytics = false;
};

// Reads the three forms of --until. "star:4" leaves "4" after the prefix and becomes a Star target
// of 4.0; "star:1" and "star:101" are out of range and give none. The ending needs no number and
// carries 0.
std::optional<SimTarget> Target(const std::string& text) {
    if (text == "ending")
        return SimTarget{SimTarget::Kind::Ending, 0.0};
    // rfind from position 0 can match only at the very start, which makes it a prefix test.
    if (text.rfind("star:", 0) == 0) {
        const auto star = ParseSeed(text.substr(5));
        if (!star || *star < 2 || *star > 100)
            return std::nullopt;
        return SimTarget{SimTarget::Kind::Star, static_cast<double>(*star)};
    }
    if (text.rfind("seconds:", 0) == 0) {
        const auto seconds = ParseSeconds(text.substr(8));
        if (!seconds)
            return std::nullopt;
        return SimTarget{SimTarget::Kind::Seconds, *seconds};
    }
    return std::nullopt;
}

// Splits "600@3600" at the first @ into 600 seconds away after 3600 seconds of play. AwaySpell
// takes the moment first, so the two swap places in the result.
std::optional<AwaySpell> Away(const std::string& text) {
    const auto at = text.find('@');
    if (at == std::string::npos)
        return std::nullopt;
    const auto seconds = ParseSeconds(text.substr(0, at));
    const auto when = ParseSeconds(text.substr(at + 1));
    if (!seconds || !when)
        return std::nullopt;
    return AwaySpell{*when, *seconds};
}

// --away: a spell, or none for "process" (away during every process).
std::optional<std::optional<AwaySpell>> AwayWord(const std::string& text) {
    // Two layers of optional keep three cases apart: a filled outer with an empty inner means
    // "process", a filled inner is a spell, and an empty outer is a text that fits neither.
    if (text == "process")
        return std::optional<AwaySpell>();
    const auto spell = Away(text);
    if (!spell)
        return std::nullopt;
    return std::optional<std::optional<AwaySpell>>(spell);
}

constexpr const char* kPolicies =
    "policies (--policy):\n"
    "  first, second, third  that answer of every group of three; at a big choice the\n"
    "                        plan in the same position (third falls back to second\n"
    "                        where a choice offers only two)\n"
    "  reaping, symbiosis    the first answer, and the reaping or the symbiosis plan at\n"
    "                        every big choice\n"
    "The run prints a table per star; it exits 1 when it stops before its target.";

// The setters write through references into the struct, which DefineSim keeps alive through the
// action's shared pointer.
void AddSimOptions(CLI::App& app, SimArgs& a) {
    SimOptions& sim = a.sim;
    cli::Value<AnswerPolicy>(
        app, "--policy", "P", [](const std::string& t) { return ParseAnswerPolicy(t); },
        [&sim](AnswerPolicy p) { sim.play.policy = p; }, AnswerPolicyChoices(),
        "how the player answers and which plan it buys at a big\nchoice (default first; the policies are "
        "below)");
    cli::Value<PopPolicy>(
        app, "--pops", "P", [](const std::string& t) { return ParsePopPolicy(t); },
        [&sim](PopPolicy p) { sim.play.pops = p; }, PopPolicyChoices(),
        "the button pressed on a pop-up event: first (default;\nthe offer taken) or last (mostly the "
        "cautious "
        "one)");
    cli::Value<uint64_t>(
        app, "--seed", "N", ParseSeed, [&sim](uint64_t n) { sim.seed = n; }, "a whole number",
        "seed of the random source (default 1)");
    cli::Value<SimTarget>(
        app, "--until", "T", Target, [&sim](SimTarget t) { sim.until = t; },
        "star:K with K from 2, ending or seconds:S",
        "stop at star:K (the arrival at star K; default star:4),\nat the ending, or after seconds:S of play");
    cli::Text(app, "--report", "FILE", a.report, "write the run's figures as JSON to FILE");
    cli::Text(app, "--plot", "FILE.svg", a.plot, "draw power, purchases and story progress against play\ntime as SVG");
    cli::Value<std::optional<AwaySpell>>(
        app, "--away", "S@WHEN", AwayWord,
        [&sim](std::optional<AwaySpell> s) {
            // Spells are added to a list, so repeated flags add up instead of replacing one
            // another; "process" sets a separate switch and leaves the list alone.
            if (s)
                sim.away.push_back(*s);
            else
                sim.awayDuringProcesses = true;
        },
        "SECONDS@WHEN, both in seconds, or process",
        "after WHEN seconds of play, leave the game for S\nseconds (repeatable); process: leave for the "
        "whole of\n"
        "every reaping or symbiosis process");
    cli::Value<double>(
        app, "--reload-at", "S", ParseSeconds, [&sim](double s) { sim.reloadAt = s; }, "seconds of play",
        "after S seconds of play, save, tear the game down and\nstart it again from its save");
    // As with any yes-or-no word here, "refuse" must give a present false, because an empty
    // optional would reject the word.
    cli::Value<bool>(
        app, "--ads", "A",
        [](const std::string& t) {
            return t == "take" || t == "refuse" ? std::optional(t == "take") : std::nullopt;
        },
        [&sim](bool take) { sim.play.takeAds = take; }, "take or refuse",
        "take or refuse the ad offers (default refuse)");
    cli::Value<double>(
        app, "--limit", "S",
        [](const std::string& t) {
            // ParseSeconds accepts 0, so a limit of nothing is refused by the extra test.
            const auto s = ParseSeconds(t);
            return s && *s > 0 ? s : std::nullopt;
        },
        [&a](double s) {
            a.sim.limitSeconds = s;
            // Remembers that the limit was typed, so RunSim does not replace it with the longer
            // one for an ending, even when it equals the default.
            a.limitGiven = true;
        },
        "seconds of play above 0", "give up after S seconds of play (default 43200; 172800\nfor --until ending)");
    cli::Value<double>(
        app, "--taps", "N",
        [](const std::string& t) {
            // Borrows the seconds parser for its rule of a finite number of 0 or more, so
            // fractions such as 2.5 are accepted.
            const auto n = ParseSeconds(t);
            return n && *n <= 45 ? n : std::nullopt;
        },
        [&sim](double n) { sim.play.tapsPerSecond = n; }, "taps per second from 0 to 45",
        "taps per second while tapping pays (default 5)");
    cli::Text(app, "--data-dir", "DIR", a.dataDir,
              "folder for the run's saves and log (default: a new\ntemporary one, removed afterwards)");
    cli::Text(app, "--assets-dir", "DIR", a.assetsDir,
              "folder of the packed tables and bundles (default as\nfor the game)");
    cli::Switch(app, "--quiet", a.quiet, "no progress lines while the run goes on");
    cli::Switch(app, "--no-analytics", a.noAnalytics,
                "write no analytics events (analytics.jsonl in the data folder)");
    app.footer(kPolicies);
}

// A data folder of its own for the run, removed afterwards.
class TempFolder {
public:
    // In memory when the machine has such a folder: the game saves every in-game day.
    TempFolder() {
        // The error code keeps the folder query from throwing; where /dev/shm is absent the answer
        // is false and the system's temporary folder is used.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path(ec);
        std::string pattern = (base / "starfold-sim-XXXXXX").string();
        // mkdtemp creates the folder and writes its real name over the six X's in the string
        // itself. If it fails, path_ stays empty, and that is how RunSim notices.
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempFolder() {
        // A destructor must not throw, so a failed removal is passed over by way of the error
        // code.
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// A run to an ending takes longer than the default bound of a run to a star.
constexpr double kEndingLimitSeconds = 48.0 * 3600.0;

int RunSim(SimArgs& args) {
    // An ending gets 48 * 3600 = 172800 seconds, the figure in the help of --limit, unless the
    // user gave a limit.
    if (!args.limitGiven && args.sim.until.kind == SimTarget::Kind::Ending)
        args.sim.limitSeconds = kEndingLimitSeconds;
    std::string error;
    // Declared before the folders, preferences and analytics, so it is destroyed after them and
    // the data folder outlasts what uses it.
    std::optional<TempFolder> temp;
    if (args.dataDir.empty()) {
        temp.emplace();
        if (temp->Path().empty()) {
            std::cerr << "starfold sim: cannot create a temporary data folder\n";
            return 1;
        }
        args.dataDir = temp->Path();
    }
    auto folders = engine::SystemFolders::Create({args.dataDir, args.assetsDir}, &error);
    if (!folders) {
        std::cerr << "starfold sim: " << error << '\n';
        return 1;
    }
    // Only errors reach the terminal from the log, so its lines do not break up the table and
    // progress output.
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::SetAppFolders(&*folders);
    engine::Log::OpenFile(folders->PersistentDataPath() + "/starfold.log");
    // A fresh preferences object for this run, which is gone when the function returns.
    engine::MemoryPrefs prefs;
    engine::SetPreferences(&prefs);
    std::optional<engine::analytics::JsonLinesSink> analytics;
    if (!args.noAnalytics)
        analytics.emplace(folders->PersistentDataPath() + "/analytics.jsonl");
    // With --no-analytics the sink stays empty and a null pointer is installed in its place.
    InstallAnalytics(analytics ? &*analytics : nullptr, &LinkGameAnalytics);
    if (!args.quiet)
        args.sim.progress = &std::cout;

    int status = 0;
    try {
        // The table, report and plot come from this one result, and they are written even when the
        // run stopped short of its target.
        const SimResult result = RunSimulation(args.sim);
        PrintSimTable(result, std::cout);
        if (!args.report.empty()) {
            std::ofstream file(args.report, std::ios::trunc);
            WriteSimJson(result, file);
            // Flushing before the test catches late write errors, and a file that never opened
            // fails here as well. Only the status changes, so the plot is still attempted.
            if (!file.flush()) {
                std::cerr << "starfold sim: cannot write the report " << args.report << '\n';
                status = 1;
            }
        }
        if (!args.plot.empty()) {
            std::ofstream file(args.plot, std::ios::trunc);
            WriteSimSvg(result, file);
            if (!file.flush()) {
                std::cerr << "starfold sim: cannot write the plot " << args.plot << '\n';
                status = 1;
            }
        }
        // Stopping early counts as failure although the figures were written: the reason goes to
        // the error stream and the status becomes 1.
        if (!result.reached) {
            std::cerr << "starfold sim: " << result.stopReason << '\n';
            status = 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "starfold sim: the run stopped: " << e.what() << '\n';
        status = 1;
    }
    // Also reached after a caught exception. The sink is uninstalled before it is destroyed, and
    // the preferences and folders are withdrawn while their objects still exist; the log closes
    // last, before the temporary folder goes.
    InstallAnalytics(nullptr);
    analytics.reset();
    engine::SetPreferences(nullptr);
    engine::SetAppFolders(nullptr);
    engine::Log::CloseFile();
    return status;
}

// Unlike commands with subcommands, this one has nothing to choose between, so the action holds
// only the arguments.
CommandAction DefineSim(CLI::App& sim) {
    auto args = std::make_shared<SimArgs>();
    AddSimOptions(sim, *args);
    return [args] { return RunSim(*args); };
}

const CommandRegistrar registrar("sim", "Play the game headless at accelerated time and report each star.",
                                 &DefineSim);

}  // namespace
