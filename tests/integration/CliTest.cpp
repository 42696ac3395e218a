#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/engine/TempDir.h"

namespace {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the starfold binary with `args` (and `env` assignments before it).
RunResult RunStarfold(const std::vector<std::string>& args, const std::string& env = "") {
    TempDir capture;
    std::string command = env + " " + Quote(STARFOLD_BIN);
    for (const auto& a : args) command += " " + Quote(a);
    command += " </dev/null >" + Quote(capture / "out") + " 2>" + Quote(capture / "err");
    const int raw = std::system(command.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Slurp(capture / "out");
    r.err = Slurp(capture / "err");
    return r;
}

TEST(Cli, VersionAndHelp) {
    const RunResult version = RunStarfold({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(std::regex_search(version.out, std::regex(R"(^starfold \d+\.\d+\.\d+\n$)"))) << version.out;

    const RunResult help = RunStarfold({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* flag : {"--headless", "--fast", "--seconds", "--seed", "--data-dir", "--assets-dir",
                             "--log-level", "--size", "--screenshot", "--script", "--frame-stats"}) {
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    }
}

TEST(Cli, FastHeadlessRunForThirtySimulatedSeconds) {
    TempDir dir;
    const std::string data = dir / "nested/data";
    const RunResult r =
        RunStarfold({"--headless", "--fast", "--seconds", "30", "--seed", "42", "--data-dir", data});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string log = Slurp(data + "/starfold.log");
    // 30 s at 45 frames per simulated second.
    EXPECT_NE(log.find("headless run ended after 1350 frames"), std::string::npos) << log;
    EXPECT_NE(log.find("random seed 42"), std::string::npos) << log;
    EXPECT_EQ(r.out.find("window"), std::string::npos);
}

TEST(Cli, WithoutADisplayItSaysHowToRunHeadlessAndExitsTwo) {
    TempDir dir;
    const RunResult r =
        RunStarfold({"--fast", "--seconds=1"},
                    "env -u DISPLAY -u WAYLAND_DISPLAY STARFOLD_DATA_DIR=" + Quote(dir / "env-data"));
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("starfold --headless"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "env-data/starfold.log"));

    // A display named but not there: SDL cannot start; the game says so and does not run.
    const RunResult gone = RunStarfold({"--fast", "--seconds=1"},
                                       "env -u WAYLAND_DISPLAY DISPLAY=:3917 "
                                       "STARFOLD_DATA_DIR=" +
                                           Quote(dir / "gone-data"));
    EXPECT_EQ(gone.status, 2) << gone.err;
    EXPECT_NE(gone.err.find("starfold --headless"), std::string::npos) << gone.err;
    EXPECT_EQ(Slurp(dir / "gone-data/starfold.log").find("run ended"), std::string::npos);
}

TEST(Cli, RealTimeRunStopsAfterItsSeconds) {
    TempDir dir;
    const RunResult r = RunStarfold({"--headless", "--seconds", "0.3", "--data-dir", dir.path()});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(Cli, BadFlagsExitWithStatusTwoNamingTheWord) {
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--headless", "-x"}, "-x"},
        {{"--seconds", "abc"}, "abc"},
        {{"--seconds", "-3"}, "-3"},
        {{"--seconds"}, "--seconds"},
        {{"--seed", "12a"}, "12a"},
        {{"--log-level", "loud"}, "loud"},
        {{"--fast=yes"}, "--fast"},
        {{"--data-dir="}, "--data-dir"},
        {{"frobnicate"}, "frobnicate"},
        {{"--size", "540"}, "540"},
        {{"--size", "540x10"}, "540x10"},
        {{"--size", "x960"}, "x960"},
        {{"--size=5e2x960"}, "5e2x960"},
        {{"--screenshot="}, "--screenshot"},
        {{"--script"}, "--script"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunStarfold(c.args);
        EXPECT_EQ(r.status, 2) << c.named;
        const std::string firstLine = r.err.substr(0, r.err.find('\n'));
        EXPECT_NE(firstLine.find(c.named), std::string::npos) << firstLine;
        EXPECT_NE(r.err.find("usage: starfold"), std::string::npos) << c.named;
    }
}

}  // namespace

namespace {

TEST(Cli, ADataFolderThatCannotBeMadeIsNamedAndNothingRuns) {
    TempDir dir;
    const std::string file = dir / "plain-file";
    std::ofstream(file) << "x";
    const RunResult r = RunStarfold({"--headless", "--fast", "--seconds", "1", "--data-dir", file + "/data"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(file + "/data"), std::string::npos) << r.err;
}

}  // namespace

namespace {

TEST(Cli, AnInterruptStopsARealTimeRunCleanly) {
    TempDir dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string data = dir.path();
        ::execl(STARFOLD_BIN, STARFOLD_BIN, "--headless", "--data-dir", data.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Wait until the game has started (its log names the data folder), then interrupt it.
    const std::string logPath = dir / "starfold.log";
    for (int i = 0; i < 500 && Slurp(logPath).find("data in") == std::string::npos; ++i) ::usleep(10000);
    ::usleep(100000);
    ASSERT_EQ(::kill(child, SIGINT), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal instead of stopping";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(Slurp(logPath).find("headless run ended"), std::string::npos);
}

}  // namespace
