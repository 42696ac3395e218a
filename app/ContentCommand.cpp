#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "app/Subcommand.h"
#include "data/TablePaths.h"
#include "data/content/ContentCheck.h"
#include "data/content/StoryScript.h"
#include "game/GameFacts.h"
#include "game/StoryNotes.h"

namespace {

constexpr const char* kUsage =
    "usage: starfold content check [--assets DIR] [--scope FILE] [--all]\n"
    "       starfold content refs\n"
    "       starfold content story [--lang en|cn] [--from ROW] [--to ROW] [--story-dir DIR]\n"
    "check  proves that the packed tables in DIR (default: the streaming-assets folder)\n"
    "       fit the game's scripts and code; FILE names the content marked complete\n"
    "       (lines \"TABLE LAST_ID\" and \"languages CN EN ...\"; default: all of it).\n"
    "       Exit 0 when nothing is to be reported for the complete content.\n"
    "       --all also lists the problems of content not yet complete.\n"
    "refs   prints every content entry the scripts name, as a table.\n"
    "story  prints the chapters in DIR (default: content/story) as a play script in\n"
    "       reading order: rows, speakers, answers and where they lead, jumps, waits,\n"
    "       and what the scripts do at each row; only rows ROW to ROW with --from/--to.\n";

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int Check(const std::vector<std::string>& args) {
    std::string assets = TablePaths::StreamingAssets();
    std::string scopeFile;
    bool all = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--assets" && i + 1 < args.size())
            assets = args[++i];
        else if (args[i] == "--scope" && i + 1 < args.size())
            scopeFile = args[++i];
        else if (args[i] == "--all")
            all = true;
        else {
            std::cerr << "content check: unexpected \"" << args[i] << "\"\n" << kUsage;
            return 2;
        }
    }
    const ContentScope scope =
        scopeFile.empty() ? ContentScope{} : ParseScope(ReadText(scopeFile), scopeFile);
    const CheckReport report = CheckContent(LoadContent(assets), GameFacts(), scope);
    std::cout << FormatReport(report, all);
    return report.Passed() ? 0 : 1;
}

int Refs() {
    std::cout << "KIND\tID\tNAME\tWHERE\n";
    for (const ContentRef& r : GameReferences())
        std::cout << r.kind << '\t' << r.id << '\t' << r.name << '\t' << r.where << '\n';
    return 0;
}

std::optional<int> RowNumber(const std::string& text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }) ||
        text.size() > 6)
        return std::nullopt;
    return std::stoi(text);
}

int Story(const std::vector<std::string>& args) {
    StoryScriptOptions options;
    std::string dir = "content/story";
    for (std::size_t i = 1; i < args.size(); ++i) {
        const bool valued = i + 1 < args.size();
        if (args[i] == "--lang" && valued && (args[i + 1] == "en" || args[i + 1] == "cn")) {
            options.english = args[++i] == "en";
        } else if ((args[i] == "--from" || args[i] == "--to") && valued && RowNumber(args[i + 1])) {
            (args[i] == "--from" ? options.from : options.to) = *RowNumber(args[i + 1]);
            ++i;
        } else if (args[i] == "--story-dir" && valued) {
            dir = args[++i];
        } else {
            std::cerr << "content story: unexpected \"" << args[i] << "\"" << (valued ? "" : " (or its value is missing)")
                      << "\n" << kUsage;
            return 2;
        }
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == ".story")
            files.push_back(entry.path().string());
    }
    if (files.empty())
        throw std::runtime_error(dir + ": no chapter files (*.story)");
    std::sort(files.begin(), files.end());
    std::vector<StorySource> sources;
    for (const std::string& file : files)
        sources.push_back({std::filesystem::path(file).filename().string(), ReadText(file)});
    std::cout << FormatStoryScript(sources, StoryRowNotes(), options);
    return 0;
}

int RunContent(std::vector<std::string> args) {
    if (args.empty() || args[0] == "--help") {
        (args.empty() ? std::cerr : std::cout) << kUsage;
        return args.empty() ? 2 : 0;
    }
    try {
        if (args[0] == "check")
            return Check(args);
        if (args[0] == "refs" && args.size() == 1)
            return Refs();
        if (args[0] == "story")
            return Story(args);
    } catch (const std::exception& e) {
        std::cerr << "content " << args[0] << ": " << e.what() << "\n";
        return 1;
    }
    std::cerr << kUsage;
    return 2;
}

const CommandRegistrar registrar("content",
                                 "check|refs|story  prove the packed content fits the game; list script references; "
                                 "print the story as a play script",
                                 &RunContent);

}  // namespace
