/*
 * Reads an analytics file back for the terminal, either as its last records or as a summary of its
 * events. The registrar at the end passes DefineAnalytics on for the "analytics" command; that
 * function builds two subcommands and returns an action, which asks which of them was parsed and
 * lets Show open the file and print.
 */
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/FlagValues.h"
#include "app/Subcommand.h"
#include "engine/analytics/Report.h"

namespace {

struct AnalyticsArgs {
    std::string file;
    uint64_t count = 20;
};

int Show(const CLI::App& command, const AnalyticsArgs& args, bool tail) {
    std::ifstream in(args.file, std::ios::binary);
    if (!in) {
        cli::Report(command, std::cerr, "cannot open " + args.file);
        return cli::kFailed;
    }
    // Only the tail form uses the count; the summary reads the same file without it.
    if (tail)
        engine::analytics::PrintTail(in, args.file, static_cast<size_t>(args.count), std::cout, std::cerr);
    else
        engine::analytics::PrintSummary(in, args.file, std::cout, std::cerr);
    return cli::kDone;
}

CommandAction DefineAnalytics(CLI::App& analytics) {
    analytics.require_subcommand(1);
    // Shared, because the count setter and the returned action still use the struct after this
    // function has returned.
    auto args = std::make_shared<AnalyticsArgs>();
    CLI::App& tail = cli::Command(analytics, "tail", "Print the last records of an analytics file as a table.");
    cli::Argument(tail, "FILE", args->file, "the analytics file (analytics.jsonl in the data folder)");
    cli::Value<uint64_t>(
        tail, "-n", "N", ParseSeed, [args](uint64_t n) { args->count = n; }, "a whole number",
        "how many records (default 20)");
    CLI::App& summary = cli::Command(analytics, "summary", "Count the events of an analytics file.");
    cli::Argument(summary, "FILE", args->file, "the analytics file (analytics.jsonl in the data folder)");
    return [&tail, &summary, args] {
        if (tail.parsed())
            return Show(tail, *args, true);
        return Show(summary, *args, false);
    };
}

const CommandRegistrar registrar("analytics", "Show the analytics events the game wrote: the last ones, or a count.",
                                 &DefineAnalytics);

}  // namespace
