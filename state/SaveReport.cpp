/*
 * Implements the `starfold save` command, which summarises or validates one save file without
 * writing to it. RunSaveCommand parses the arguments, reads the file and decodes it through
 * SaveLoad::Decode, the same path the game uses, so both accept and correct the same things.
 * Errors go to `err` with exit code 1, while corrections and results go to `out`. For `show`,
 * SaveSummary then formats the decoded record.
 */
#include "state/SaveReport.h"

#include <algorithm>
#include <numeric>
#include <sstream>

#include "engine/cli/CommandLine.h"
#include "state/JsonWriter.h"
#include "state/PlayerDataJson.h"
#include "state/SaveFiles.h"
#include "state/SaveLoad.h"

namespace {

// Counts the rows whose entry at index `flag` is set; a row too short to have that entry counts as
// not set. For the row {true, true, false, false}, flag 1 is counted and flag 2 is not.
std::size_t CountFlag(const std::vector<Boolen>& list, std::size_t flag) {
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [flag](const Boolen& b) {
        return flag < b.BoolenValue.size() && b.BoolenValue[flag];
    }));
}

std::size_t CountTrue(const std::vector<bool>& list) {
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), true));
}

std::string Number(double value) {
    std::string text;
    savejson::AppendDouble(text, value);
    return text;
}

}  // namespace

// The array index is the stored Language value, so the order of the names must not change. A value
// outside 0 to 4 gives "unknown" instead of reading past the array.
const char* LanguageName(int language) {
    static constexpr const char* kNames[] = {"simplified Chinese", "traditional Chinese", "English",
                                             "Japanese", "Korean"};
    return language >= 0 && language < 5 ? kNames[language] : "unknown";
}

// Dereferences its lists and each culture entry without a test, so it needs a fully decoded
// record. It does not touch ListNews, DelayInfo or OutLineEarningInfo, the members that may be
// null.
std::string SaveSummary(const PlayerData& d) {
    std::ostringstream s;
    const auto& builds = *d.CurBuildCounts;
    // The type of the start value is the type of the sum: 0LL keeps a total beyond the 32-bit
    // range from overflowing, which a plain 0 would not.
    const long long units = std::accumulate(builds.begin(), builds.end(), 0LL);
    const auto linesBuilt = std::count_if(builds.begin(), builds.end(), [](int32_t n) { return n > 0; });
    const auto met = std::count_if(d.CurCultureInfos->begin(), d.CurCultureInfos->end(),
                                   [](const std::shared_ptr<Info_Culture>& c) { return c->IsShow; });
    s << "ship: " << d.CurShipName << " (language: " << LanguageName(d.Language) << ")\n"
      << "star: " << d.CurStarIndex << "  round: " << d.CurRound << "  chat index: " << d.CurChatIndex << "\n"
      << "power: " << Number(d.CurPower) << "  earned this round: " << Number(d.AllPower) << "\n"
      << "date: year " << d.CurYear << ", month " << d.CurMonth << ", day " << d.CurDay
      << "  last played: " << d.LastTime << "\n"
      << "plans owned: " << CountFlag(*d.ItemPlanInfos, 2) << " of " << d.ItemPlanInfos->size() << "\n"
      << "upgrades owned: " << CountFlag(*d.ItemUpgradeInfos, 2) << " of " << d.ItemUpgradeInfos->size()
      << "\n"
      << "buildings: " << units << " units on " << linesBuilt << " of " << builds.size() << " lines\n"
      << "collections active: " << CountFlag(*d.ItemCollectInfos, 1) << " of " << d.ItemCollectInfos->size()
      << "\n"
      << "logs unlocked: " << CountTrue(*d.LoggerUnlockInfo) << " of " << d.LoggerUnlockInfo->size() << "\n"
      << "star map entries reached: " << CountTrue(*d.ItemStarMapInfos) << " of "
      << d.ItemStarMapInfos->size() << "\n"
      << "achievements: " << CountTrue(*d.AchieveUnlockInfo) << " of " << d.AchieveUnlockInfo->size() << "\n"
      << "cultures met: " << met << " of " << d.CurCultureInfos->size() << "\n"
      << "reverts used: " << d.RevertTime << "\n";
    return s.str();
}

int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto program = cli::Program("starfold save", kSaveCommandDescription);
    // Exactly one subcommand must be given, which is why a single `path` can serve both and why
    // "not show" can be taken as "check" further down.
    program->require_subcommand(1);
    std::string path;
    CLI::App& show =
        cli::Command(*program, "show", "Summarise a save: ship, star, power, date and owned items.");
    cli::Argument(show, "FILE", path, "the save file");
    CLI::App& check =
        cli::Command(*program, "check", "Validate a save; exit 0 only when the game can use it.");
    cli::Argument(check, "FILE", path, "the save file");
    if (const auto status = cli::Parse(*program, args, out, err))
        return *status;
    const bool showing = show.parsed();
    std::optional<std::string> text;
    try {
        text = SaveFiles::Read(path);
    } catch (const SaveFileError& e) {
        err << e.what() << "\n";
        return 1;
    }
    if (!text) {
        err << path << ": no such file\n";
        return 1;
    }
    // Start-up treats a blank file as holding no record and does not count it as failed; here it
    // is an error, since there is nothing to show or check.
    if (SaveFiles::IsBlank(*text)) {
        err << path << ": the file is empty and holds no record\n";
        return 1;
    }
    std::shared_ptr<PlayerData> data;
    std::vector<std::string> corrections;
    try {
        // The values are bounded in memory only, so a summary shows what the game would use, not
        // the raw numbers in the file.
        data = SaveLoad::Decode(*text, path, corrections);
    } catch (const SaveFileError& e) {
        err << e.what() << "\n";
        return 1;
    }
    // Printed for both subcommands. Corrections do not change the exit code: a save with two of
    // them still ends with "valid save; the game corrects 2 values when it loads it" and 0 under
    // `check`.
    for (const std::string& line : corrections) out << path << ": " << line << "\n";
    if (showing) {
        out << path << "\n" << SaveSummary(*data);
        return 0;
    }
    out << path << ": valid save";
    if (!corrections.empty())
        out << "; the game corrects " << corrections.size()
            << (corrections.size() == 1 ? " value" : " values") << " when it loads it";
    out << "\n";
    return 0;
}
