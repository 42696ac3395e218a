/*
 * Runs the built game binary through the shell and checks the analytics events it leaves on disk,
 * reading them back with the binary's own analytics commands. Starfold hands back the exit code
 * and both output streams of a run, and SummaryCount picks one event's count out of the summary
 * table. The two game starts of the first test share a data folder and must come before the
 * summary, since the counts add up over starts.
 */
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/engine/TempDir.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Outcome Starfold(const std::vector<std::string>& args) {
    TempDir capture;
    std::string command = "'" STARFOLD_BIN "'";
    // Each argument goes between plain single quotes, so none may contain one itself.
    for (const auto& a : args) command += " '" + a + "'";
    command += " </dev/null >'" + (capture / "out") + "' 2>'" + (capture / "err") + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(capture / "out"), Slurp(capture / "err")};
}

// The count the summary table gives `event`, or -1 when it has no row for it.
int SummaryCount(const std::string& summary, const std::string& event) {
    std::istringstream lines(summary);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream row(line);
        std::string name;
        int count = -1;
        // A line without a number as its second word is passed over, and the name must match
        // whole: "login" does not count a row named "first_login".
        if (row >> name >> count && name == event)
            return count;
    }
    return -1;
}

TEST(AnalyticsCli, TheHeadlessGameWritesItsEventsUnlessTurnedOff) {
    TempDir dir;
    const std::string data = dir / "data";
    const Outcome first = Starfold({"--headless", "--fast", "--seconds", "2", "--data-dir", data});
    ASSERT_EQ(first.status, 0) << first.err;
    // A second start in the same folder raises login to 2 but leaves register at 1.
    const Outcome second = Starfold({"--headless", "--fast", "--seconds", "2", "--data-dir", data});
    ASSERT_EQ(second.status, 0) << second.err;
    const Outcome summary = Starfold({"analytics", "summary", data + "/analytics.jsonl"});
    EXPECT_EQ(summary.status, 0) << summary.err;
    EXPECT_EQ(SummaryCount(summary.out, "login"), 2) << summary.out;
    EXPECT_EQ(SummaryCount(summary.out, "register"), 1) << summary.out;
    EXPECT_EQ(SummaryCount(summary.out, "lumaro_game_init"), 8) << "four start-up steps per start\n" << summary.out;
    const Outcome tail = Starfold({"analytics", "tail", data + "/analytics.jsonl", "-n", "1"});
    EXPECT_NE(tail.out.find("first_login=false"), std::string::npos) << tail.out;

    // A fresh folder, so an events file found here could come only from this run.
    const std::string quiet = dir / "quiet";
    const Outcome off = Starfold({"--headless", "--fast", "--seconds", "2", "--no-analytics", "--data-dir", quiet});
    ASSERT_EQ(off.status, 0) << off.err;
    EXPECT_FALSE(std::filesystem::exists(quiet + "/analytics.jsonl"));
}

TEST(AnalyticsCli, BadUsageAndAMissingFileAreNamed) {
    // Status 2 marks a malformed command line, 1 a well-formed one whose file cannot be read.
    EXPECT_EQ(Starfold({"analytics"}).status, 2);
    EXPECT_EQ(Starfold({"analytics", "tail", "x", "-n", "many"}).status, 2);
    const Outcome missing = Starfold({"analytics", "tail", "/nonexistent/analytics.jsonl"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("/nonexistent/analytics.jsonl"), std::string::npos);
}

}  // namespace
