#include "state/SaveReport.h"

#include <algorithm>
#include <numeric>
#include <sstream>

#include "engine/base/DateTime.h"
#include "engine/cli/CommandLine.h"
#include "state/JsonWriter.h"
#include "state/PlayerDataJson.h"
#include "state/SaveFiles.h"

namespace {

bool IsDateTimeText(const std::string& text) {
    const auto parsed = engine::DateTime::Parse(text);
    return parsed && parsed->ToText() == text;
}

void CheckDateTime(std::vector<std::string>& problems, const std::string& member, const std::string& text) {
    if (!IsDateTimeText(text)) {
        problems.push_back("member \"" + member + "\": \"" + text +
                           "\" is not a date-time yyyy/MM/dd HH:mm:ss");
    }
}

void CheckFlags(std::vector<std::string>& problems, const char* member, const std::vector<Boolen>& list,
                std::size_t length) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].BoolenValue.size() != length) {
            problems.push_back("member \"" + std::string(member) + "[" + std::to_string(i) +
                               "].BoolenValue\": " + std::to_string(list[i].BoolenValue.size()) +
                               " entries, " + std::to_string(length) + " expected");
        }
    }
}

void CheckLength(std::vector<std::string>& problems, const char* member, std::size_t size,
                 std::size_t length) {
    if (size != length) {
        problems.push_back("member \"" + std::string(member) + "\": " + std::to_string(size) + " entries, " +
                           std::to_string(length) + " expected");
    }
}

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

std::vector<std::string> SaveRecordProblems(const PlayerData& d) {
    std::vector<std::string> problems;
    CheckDateTime(problems, "LastTime", d.LastTime);
    CheckDateTime(problems, "CompletionTimes", d.CompletionTimes);
    CheckDateTime(problems, "StartDelayTime", d.StartDelayTime);
    CheckDateTime(problems, "RoundStartTime", d.RoundStartTime);
    CheckDateTime(problems, "AdvRefreshTime", d.AdvRefreshTime);
    for (std::size_t i = 0; i < d.ItemStarMapUnlockedTime->size(); ++i) {
        const std::string& text = (*d.ItemStarMapUnlockedTime)[i];
        if (!text.empty())
            CheckDateTime(problems, "ItemStarMapUnlockedTime[" + std::to_string(i) + "]", text);
    }
    CheckFlags(problems, "ItemPlanInfos", *d.ItemPlanInfos, 4);
    CheckFlags(problems, "ItemUpgradeInfos", *d.ItemUpgradeInfos, 4);
    CheckFlags(problems, "ItemBuildInfos", *d.ItemBuildInfos, 4);
    CheckFlags(problems, "ItemCollectInfos", *d.ItemCollectInfos, 2);
    CheckFlags(problems, "ItemLoggerInfos", *d.ItemLoggerInfos, 2);
    if (d.ListNews)
        CheckLength(problems, "ListNews", d.ListNews->size(), 7);
    if (d.DelayInfo)
        CheckLength(problems, "DelayInfo", d.DelayInfo->size(), 3);
    CheckLength(problems, "CurBuildCounts", d.CurBuildCounts->size(), d.ItemBuildInfos->size());
    return problems;
}

std::string SaveSummary(const PlayerData& d) {
    std::ostringstream s;
    const auto& builds = *d.CurBuildCounts;
    const long long units = std::accumulate(builds.begin(), builds.end(), 0LL);
    const auto linesBuilt = std::count_if(builds.begin(), builds.end(), [](int32_t n) { return n > 0; });
    s << "ship: " << d.CurShipName << " (language " << d.Language << ")\n"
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
      << "cultures met: " << d.CurCultureInfos->size() << "\n"
      << "reverts used: " << d.RevertTime << "\n";
    return s.str();
}

int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto program = cli::Program("starfold save", kSaveCommandDescription);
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
    if (SaveFiles::IsBlank(*text)) {
        err << path << ": the file is empty and holds no record\n";
        return 1;
    }
    PlayerData data;
    try {
        DecodePlayerData(*text, data);
    } catch (const savejson::FormatError& e) {
        err << path << ": " << e.what() << "\n";
        return 1;
    }
    const std::vector<std::string> problems = SaveRecordProblems(data);
    for (const std::string& problem : problems) err << path << ": " << problem << "\n";
    if (showing) {
        out << path << "\n" << SaveSummary(data);
        return problems.empty() ? 0 : 1;
    }
    if (!problems.empty())
        return 1;
    out << path << ": valid save\n";
    return 0;
}
