#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/FlagValues.h"
#include "app/Subcommand.h"
#include "engine/analytics/Report.h"

namespace {

constexpr const char* kUsage = "usage: starfold analytics tail FILE [-n N] | summary FILE\n";

int RunAnalytics(std::vector<std::string> args) {
    if (args.size() < 2 || (args[0] != "tail" && args[0] != "summary")) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string& path = args[1];
    size_t count = 20;
    if (args[0] == "tail" && args.size() == 4 && args[2] == "-n") {
        const auto n = ParseSeed(args[3]);
        if (!n) {
            std::fprintf(stderr, "starfold analytics: -n needs a number of lines, not '%s'\n", args[3].c_str());
            return 2;
        }
        count = static_cast<size_t>(*n);
    } else if (args.size() != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "starfold analytics: cannot open %s\n", path.c_str());
        return 1;
    }
    if (args[0] == "tail")
        engine::analytics::PrintTail(in, path, count, std::cout, std::cerr);
    else
        engine::analytics::PrintSummary(in, path, std::cout, std::cerr);
    return 0;
}

const CommandRegistrar registrar("analytics", "tail FILE [-n N] | summary FILE  show the analytics events of a file",
                                 &RunAnalytics);

}  // namespace
