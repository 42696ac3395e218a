/*
 * Offers three commands on the game's content: a check of the packed tables, a table of the
 * references the scripts make, and the story printed as a play script. DefineContent builds the
 * subcommands and returns an action that runs the one parsed. Check and Story read files and let
 * the helpers throw, then turn an exception into a message and an exit status; Refs prints a list
 * that needs no arguments.
 */
#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "app/Subcommand.h"
#include "data/content/ContentCheck.h"
#include "data/content/GameFacts.h"
#include "data/content/StoryNotes.h"
#include "data/content/StoryScript.h"
#include "engine/base/Folders.h"

namespace {

// Exit statuses of `content check` beyond cli::kDone and cli::kUsage.
constexpr int kFaults = 1;      // the content marked complete has faults
constexpr int kUnreadable = 3;  // a table or the scope file cannot be read: nothing was checked

constexpr const char* kCheckNotes =
    "Proves that the packed tables fit the game's scripts and code. The scope file\n"
    "names the content marked complete (lines \"TABLE LAST_ID\" and \"languages CN EN ...\");\n"
    "faults outside it are counted as not yet complete.\n"
    "exit status: 0 nothing to report in the complete content, 1 faults in the complete\n"
    "content, 2 bad command line, 3 a table or the scope file is missing or damaged.";

constexpr const char* kScopeName = "Completion.txt";

struct StoryArgs {
    StoryScriptOptions options;
    std::string dir = "content/story";
};

// Kept apart from StoryArgs because the two commands share no flag; each struct is filled by the
// parser and read once the action runs.
struct CheckArgs {
    std::string assetsDir;
    std::string scopeFile;
    bool all = false;
};

// Throws with the path in the message, which the catch blocks of Check and Story print as it
// stands.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The assets folder as the game resolves it: the flag, else the environment, else beside the program.
std::string AssetsFolder(const std::string& flag) {
    engine::FolderOverrides overrides;
    overrides.assetsDir = flag;
    std::string error;
    const auto folders = engine::ResolveFolders(overrides, engine::FolderEnvironment::System(), &error);
    // A folder that cannot be resolved becomes an exception here, so Check reports it in the same
    // way as an unreadable file.
    if (!folders)
        throw std::runtime_error(error);
    return folders->assetsPath;
}

// Separates two kinds of failure: faults found in the complete content give 1, while any exception
// on the way gives 3, since then no verdict was reached.
int Check(const CLI::App& command, const CheckArgs& args) {
    try {
        const std::string assets = AssetsFolder(args.assetsDir);
        // Without --scope the file is looked for in the resolved assets folder, so --assets-dir
        // moves both the tables and the scope.
        const std::string scopeFile = args.scopeFile.empty() ? assets + "/" + kScopeName : args.scopeFile;
        // The scope is parsed before the tables are loaded, so a bad scope file ends the command
        // first.
        const ContentScope scope = ParseScope(ReadText(scopeFile), scopeFile);
        const CheckReport report = CheckContent(LoadContent(assets), GameFacts(), scope);
        std::cout << FormatReport(report, args.all);
        return report.Passed() ? cli::kDone : kFaults;
    } catch (const std::exception& e) {
        cli::Report(command, std::cerr, e.what());
        return kUnreadable;
    }
}

int Refs() {
    std::cout << "KIND\tID\tNAME\tWHERE\n";
    for (const ContentRef& r : GameReferences())
        std::cout << r.kind << '\t' << r.id << '\t' << r.name << '\t' << r.where << '\n';
    return cli::kDone;
}

// Takes one to six digits and nothing else. The length limit keeps std::stoi in range, as the
// largest value is 999999; a sign, a space or a seventh digit gives none.
std::optional<int> RowNumber(const std::string& text) {
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoi(text);
}

int Story(const CLI::App& command, const StoryArgs& args) {
    try {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(args.dir)) {
            if (entry.path().extension() == ".story")
                files.push_back(entry.path().string());
        }
        // An existing folder without chapters is an error too, so a wrong --story-dir does not
        // print an empty script.
        if (files.empty())
            throw std::runtime_error(args.dir + ": no chapter files (*.story)");
        // The directory iterator promises no order, so the sorted paths set the order of the
        // chapters. The comparison goes by character: "10.story" would come before "2.story",
        // while "02.story" comes first.
        std::sort(files.begin(), files.end());
        std::vector<StorySource> sources;
        // Each source carries the bare file name and not the folder, so the chapter names do not
        // depend on --story-dir.
        for (const std::string& file : files)
            sources.push_back({std::filesystem::path(file).filename().string(), ReadText(file)});
        std::cout << FormatStoryScript(sources, StoryRowNotes(), args.options);
        return cli::kDone;
    } catch (const std::exception& e) {
        cli::Report(command, std::cerr, e.what());
        return cli::kFailed;
    }
}

void AddStoryOptions(CLI::App& story, StoryArgs& a) {
    // The optional tells a bad word from a choice: "cn" gives a present false, "en" a present
    // true, and anything else no value.
    cli::Value<bool>(
        story, "--lang", "L",
        [](const std::string& t) { return t == "en" || t == "cn" ? std::optional(t == "en") : std::nullopt; },
        [&a](bool english) { a.options.english = english; }, "en or cn",
        "the texts to print: en (default) or cn");
    cli::Value<int>(
        story, "--from", "ROW", RowNumber, [&a](int row) { a.options.from = row; }, "a row number",
        "leave out the rows before ROW");
    cli::Value<int>(
        story, "--to", "ROW", RowNumber, [&a](int row) { a.options.to = row; }, "a row number",
        "leave out the rows after ROW");
    cli::Text(story, "--story-dir", "DIR", a.dir, "folder of the chapters (default content/story)");
    story.footer(
        "Prints the chapters as a play script in reading order: rows, speakers, answers\n"
        "and where they lead, jumps, waits, and what the scripts do at each row.");
}

CommandAction DefineContent(CLI::App& content) {
    content.require_subcommand(1);
    auto args = std::make_shared<CheckArgs>();
    CLI::App& check =
        cli::Command(content, "check", "Prove the packed content fits the game's scripts and code.");
    cli::Text(check, "--assets-dir", "DIR", args->assetsDir,
              "folder of the packed tables (default as for the game:\n$STARFOLD_ASSETS_DIR, else "
              "StreamingAssets beside the\n"
              "program, else /usr/share/starfold)");
    cli::Text(
        check, "--scope", "FILE", args->scopeFile,
        "the content marked complete (default: Completion.txt\nin the assets folder, the build's copy of\n"
        "content/Completion.txt)");
    cli::Switch(check, "--all", args->all, "also list the problems of content not yet complete");
    check.footer(kCheckNotes);
    CLI::App& refs = cli::Command(content, "refs", "Print every content entry the scripts name, as a table.");
    auto storyArgs = std::make_shared<StoryArgs>();
    CLI::App& story = cli::Command(content, "story", "Print the story chapters as a play script.");
    AddStoryOptions(story, *storyArgs);
    // The subcommands are captured by reference, so the parser they were added to must outlive the
    // action. The argument structs are held by shared pointers and live as long as the action
    // does.
    return [&check, &refs, &story, args, storyArgs] {
        if (check.parsed())
            return Check(check, *args);
        if (refs.parsed())
            return Refs();
        if (story.parsed())
            return Story(story, *storyArgs);
        return cli::kUsage;  // not reached: the command line names one of them
    };
}

const CommandRegistrar registrar("content",
                                 "Check the packed content, list what the scripts name, print the story.",
                                 &DefineContent);

}  // namespace
