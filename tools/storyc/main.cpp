// storyc: compiles the story chapters into the chat table and the language
// sheet with the story's texts, both as source tables for the packer.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/TableError.h"
#include "data/TableTsv.h"
#include "game/GameFacts.h"
#include "data/content/StoryCompiler.h"

namespace {

constexpr const char* kUsage =
    "usage: storyc BASE_LANGUAGES.tsv OUT_CHAT.tsv OUT_LANGUAGES.tsv CHAPTER.story...\n"
    "Lays the chapters out as the chat table (ChatItemData) and writes the language\n"
    "sheet BASE_LANGUAGES.tsv with the story's texts appended. Chapters share one row\n"
    "space and are read in the order given. Every answer group must lead where the\n"
    "game's answer table says. Outputs are replaced atomically.\n";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw StoryError(path + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out)
            throw StoryError(path + ": cannot be written");
    }
    std::filesystem::rename(tmp, path);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.size() < 4) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        std::vector<StorySource> sources;
        for (std::size_t i = 3; i < args.size(); ++i) {
            sources.push_back({std::filesystem::path(args[i]).filename().string(), ReadFile(args[i])});
        }
        const StoryBuild build = CompileStory(sources);
        const std::vector<std::string> faults = CompareAnswers(build, GameFacts().answerGroups);
        for (const std::string& f : faults) std::fprintf(stderr, "storyc: %s\n", f.c_str());
        if (!faults.empty())
            return 1;
        const TableGrid base = TableTsv::Parse(ReadFile(args[0]), args[0]);
        const TableGrid languages = MergeLanguages(base, build, args[0]);
        WriteFile(args[1], TableTsv::Write(ChatTable(build)));
        WriteFile(args[2], TableTsv::Write(languages));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "storyc: %s\n", e.what());
        return 1;
    }
    return 0;
}
