// storyc: compiles the story chapters into the chat table and the language
// sheet with the story's texts, both as source tables for the packer.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "data/TableError.h"
#include "data/TableTsv.h"
#include "data/content/GameFacts.h"
#include "data/content/StoryCompiler.h"
#include "engine/cli/CommandLine.h"

namespace {

constexpr const char* kNotes =
    "Chapters share one row space and are read in the order given. Every answer group\n"
    "must lead where the game's answer table says. Outputs are replaced atomically.";

// Opens in binary so the parsers get the bytes unchanged, line endings included. An empty file
// gives an empty string: the insertion then only sets the fail bit of `s`, which is not tested.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw StoryError(path + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes a sibling temporary file and renames it over `path`, so a reader finds either the old
// content or the complete new one. Keeping both in one directory keeps the rename within one file
// system.
void WriteFile(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes the buffered text out while the stream can still be tested; an error met first in
        // the destructor would go unnoticed and the rename would go ahead.
        out.flush();
        if (!out)
            throw StoryError(path + ": cannot be written");
    }
    // Runs after the block above has closed the stream, since some platforms refuse to rename an
    // open file.
    std::filesystem::rename(tmp, path);
}

}  // namespace

int main(int argc, char** argv) {
    const auto program = cli::Program(
        "storyc", "Compile the story chapters into the chat table and the language sheet for the packer.");
    std::string baseLanguages, outChat, outLanguages;
    std::vector<std::string> chapters;
    cli::Argument(*program, "BASE_LANGUAGES.tsv", baseLanguages,
                  "the language sheet the story's texts are added to");
    cli::Argument(*program, "OUT_CHAT.tsv", outChat, "the chat table (ChatItemData) to write");
    cli::Argument(*program, "OUT_LANGUAGES.tsv", outLanguages,
                  "the language sheet with the story's texts, to write");
    cli::Arguments(*program, "CHAPTER.story", chapters, "the chapters, one or more");
    program->footer(kNotes);
    if (const auto status = cli::Parse(*program, argc, argv))
        return *status;
    try {
        std::vector<StorySource> sources;
        // A source is named by its file name alone: `story/ch1.story` becomes `ch1.story`. The
        // order of the command line is kept.
        for (const std::string& chapter : chapters)
            sources.push_back({std::filesystem::path(chapter).filename().string(), ReadFile(chapter)});
        const StoryBuild build = CompileStory(sources);
        // Every mismatch is reported before the program gives up, and at this point no output has
        // been written.
        const std::vector<std::string> faults = CompareAnswers(build, GameFacts().answerGroups);
        for (const std::string& f : faults) cli::Report(*program, std::cerr, f);
        if (!faults.empty())
            return cli::kFailed;
        const TableGrid base = TableTsv::Parse(ReadFile(baseLanguages), baseLanguages);
        // Parsing and merging come before the first write, so a bad base sheet leaves both outputs
        // as they were. The base is also fully read by then, so it may be the same path as
        // OUT_LANGUAGES.
        const TableGrid languages = MergeLanguages(base, build, baseLanguages);
        WriteFile(outChat, TableTsv::Write(ChatTable(build)));
        WriteFile(outLanguages, TableTsv::Write(languages));
    } catch (const std::exception& e) {
        cli::Report(*program, std::cerr, e.what());
        return cli::kFailed;
    }
    return cli::kDone;
}
