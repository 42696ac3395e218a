#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Subcommand.h"
#include "data/TablePaths.h"
#include "data/content/ContentCheck.h"
#include "game/GameFacts.h"

namespace {

constexpr const char* kUsage =
    "usage: starfold content check [--assets DIR] [--scope FILE] [--all]\n"
    "       starfold content refs\n"
    "check  proves that the packed tables in DIR (default: the streaming-assets folder)\n"
    "       fit the game's scripts and code; FILE names the content marked complete\n"
    "       (lines \"TABLE LAST_ID\" and \"languages CN EN ...\"; default: all of it).\n"
    "       Exit 0 when nothing is to be reported for the complete content.\n"
    "       --all also lists the problems of content not yet complete.\n"
    "refs   prints every content entry the scripts name, as a table.\n";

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
    } catch (const std::exception& e) {
        std::cerr << "content " << args[0] << ": " << e.what() << "\n";
        return 1;
    }
    std::cerr << kUsage;
    return 2;
}

const CommandRegistrar registrar("content",
                                 "check|refs  prove the packed content fits the game; list script references",
                                 &RunContent);

}  // namespace
