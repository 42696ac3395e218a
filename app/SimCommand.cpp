#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/FlagValues.h"
#include "app/Subcommand.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "services/Analytics.h"
#include "game/autoplay/SimReport.h"
#include "game/autoplay/Simulation.h"

namespace {

struct SimArgs {
    SimOptions sim;
    std::string report;
    std::string dataDir;
    std::string assetsDir;
    bool quiet = false;
    bool analytics = true;
};

std::optional<SimTarget> Target(const std::string& text) {
    if (text == "ending")
        return SimTarget{SimTarget::Kind::Ending, 0.0};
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

// Fills `args`; false with a one-line `error` naming the flag.
bool Parse(const std::vector<std::string>& words, SimArgs& args, std::string& error) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string flag = words[i];
        std::optional<std::string> value;
        if (const auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        if (flag == "--quiet" || flag == "--no-analytics") {
            if (value) {
                error = "the option '" + flag + "' takes no value";
                return false;
            }
            if (flag == "--quiet")
                args.quiet = true;
            else
                args.analytics = false;
            continue;
        }
        static const char* const kValued[] = {"--policy", "--seed",      "--until",    "--report",
                                              "--away",   "--reload-at", "--data-dir", "--assets-dir",
                                              "--ads",    "--limit",     "--taps",     "--pops"};
        if (std::find(std::begin(kValued), std::end(kValued), flag) == std::end(kValued)) {
            error = "unknown option '" + flag + "'";
            return false;
        }
        if (!value) {
            if (i + 1 >= words.size()) {
                error = "the option '" + flag + "' needs a value";
                return false;
            }
            value = words[++i];
        }
        const auto bad = [&](const std::string& expected) {
            error = "bad value '" + *value + "' for " + flag + " (expected " + expected + ")";
            return false;
        };
        if (flag == "--policy") {
            const auto policy = ParseAnswerPolicy(*value);
            if (!policy)
                return bad(AnswerPolicyChoices());
            args.sim.play.policy = *policy;
        } else if (flag == "--seed") {
            const auto seed = ParseSeed(*value);
            if (!seed)
                return bad("a whole number");
            args.sim.seed = *seed;
        } else if (flag == "--until") {
            const auto target = Target(*value);
            if (!target)
                return bad("star:K with K from 2, ending or seconds:S");
            args.sim.until = *target;
        } else if (flag == "--report") {
            if (value->empty())
                return bad("a file name");
            args.report = *value;
        } else if (flag == "--away" && *value == "process") {
            args.sim.awayDuringProcesses = true;
        } else if (flag == "--away") {
            const auto away = Away(*value);
            if (!away)
                return bad("SECONDS@WHEN, both in seconds, or process");
            args.sim.away.push_back(*away);
        } else if (flag == "--reload-at") {
            const auto seconds = ParseSeconds(*value);
            if (!seconds)
                return bad("seconds of play");
            args.sim.reloadAt = *seconds;
        } else if (flag == "--data-dir") {
            args.dataDir = *value;
        } else if (flag == "--assets-dir") {
            args.assetsDir = *value;
        } else if (flag == "--pops") {
            const auto pops = ParsePopPolicy(*value);
            if (!pops)
                return bad(PopPolicyChoices());
            args.sim.play.pops = *pops;
        } else if (flag == "--ads") {
            if (*value != "take" && *value != "refuse")
                return bad("take or refuse");
            args.sim.play.takeAds = *value == "take";
        } else if (flag == "--limit") {
            const auto seconds = ParseSeconds(*value);
            if (!seconds || *seconds <= 0)
                return bad("seconds of play above 0");
            args.sim.limitSeconds = *seconds;
        } else if (flag == "--taps") {
            const auto taps = ParseSeconds(*value);
            if (!taps || *taps > 45)
                return bad("taps per second from 0 to 45");
            args.sim.play.tapsPerSecond = *taps;
        }
    }
    return true;
}

// A data folder of its own for the run, removed afterwards.
class TempFolder {
public:
    // In memory when the machine has such a folder: the game saves every in-game day.
    TempFolder() {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path(ec);
        std::string pattern = (base / "starfold-sim-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

int RunSim(std::vector<std::string> words) {
    SimArgs args;
    std::string error;
    if (!Parse(words, args, error)) {
        std::cerr << "starfold sim: " << error << '\n';
        return 2;
    }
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
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::SetAppFolders(&*folders);
    engine::Log::OpenFile(folders->PersistentDataPath() + "/starfold.log");
    engine::MemoryPrefs prefs;
    engine::SetPreferences(&prefs);
    std::optional<engine::analytics::JsonLinesSink> analytics;
    if (args.analytics)
        analytics.emplace(folders->PersistentDataPath() + "/analytics.jsonl");
    InstallAnalytics(analytics ? &*analytics : nullptr);
    if (!args.quiet)
        args.sim.progress = &std::cout;

    int status = 0;
    try {
        const SimResult result = RunSimulation(args.sim);
        PrintSimTable(result, std::cout);
        if (!args.report.empty()) {
            std::ofstream file(args.report, std::ios::trunc);
            WriteSimJson(result, file);
            if (!file.flush()) {
                std::cerr << "starfold sim: cannot write the report " << args.report << '\n';
                status = 1;
            }
        }
        if (!result.reached) {
            std::cerr << "starfold sim: " << result.stopReason << '\n';
            status = 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "starfold sim: the run stopped: " << e.what() << '\n';
        status = 1;
    }
    InstallAnalytics(nullptr);
    analytics.reset();
    engine::SetPreferences(nullptr);
    engine::SetAppFolders(nullptr);
    engine::Log::CloseFile();
    return status;
}

const CommandRegistrar registrar(
    "sim",
    "[--policy first|second|third|reaping|symbiosis] [--pops first|last] [--seed N] "
    "[--until star:K|ending|seconds:S] [--report FILE] [--away S@WHEN|process]... [--reload-at S] "
    "[--ads take|refuse] [--limit S] [--taps N] [--data-dir DIR] [--no-analytics] [--quiet]  play the game headless at "
    "accelerated time",
    &RunSim);

}  // namespace
