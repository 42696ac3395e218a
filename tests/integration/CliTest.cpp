/*
 * Drives the built programs from outside, as a user at a shell would, and checks exit codes,
 * output streams and the files left behind. Most tests go through RunProgram, which quotes the
 * words, runs the command and captures both streams in a temporary folder; RunStarfold fixes the
 * program to the game. The interrupt test forks instead, because it needs the game's own process
 * id to signal it. Tests that damage tables or import texts work on copies, so the build and the
 * source tree stay as they were.
 */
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
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `program` with `args` (and `env` assignments before it).
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& env = "") {
    TempDir capture;
    // The env text goes in unquoted, so the shell can read it as assignments or as a whole "env -u
    // NAME" prefix. Callers must quote the values inside it themselves.
    std::string command = env + " " + Quote(program);
    for (const auto& a : args) command += " " + Quote(a);
    // Standard input is empty, so a program that tries to read from it meets end of file instead
    // of holding up the test.
    command += " </dev/null >" + Quote(capture / "out") + " 2>" + Quote(capture / "err");
    const int raw = std::system(command.c_str());
    RunResult r;
    // system() returns a wait status that has to be unpacked. If the shell could not be started or
    // was ended by a signal, the result is -1, which no exit code can equal.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Slurp(capture / "out");
    r.err = Slurp(capture / "err");
    return r;
}

RunResult RunStarfold(const std::vector<std::string>& args, const std::string& env = "") {
    return RunProgram(STARFOLD_BIN, args, env);
}

TEST(Cli, Version) {
    const RunResult version = RunStarfold({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(std::regex_search(version.out, std::regex(R"(^starfold \d+\.\d+\.\d+\n$)"))) << version.out;
}

// Every command and subcommand of every program answers --help on standard
// output with exit 0: a one-line description, the usage line and every flag.
TEST(Cli, EveryCommandAnswersHelpWithItsUsageAndFlags) {
    const std::string tools = std::string(STARFOLD_BUILD_DIR) + "/";
    // One row per command: the words to run, the usage text that must begin a line, and pieces
    // that must appear somewhere in the help. An empty list, as for "content refs", leaves just
    // the checks common to all rows.
    const struct {
        std::string program;
        std::vector<std::string> args;
        const char* usage;
        std::vector<const char*> listed;
    } cases[] = {
        {STARFOLD_BIN,
         {"--help"},
         "usage: starfold [OPTIONS] [COMMAND]",
         {"--version", "--headless", "--fast", "--seconds S", "--seed N", "--data-dir DIR",
          "--assets-dir DIR", "--log-level L", "--size WxH", "--screenshot FILE", "--script FILE",
          "--frame-stats FILE", "--ads NET", "--services URL", "--no-analytics", "content", "save", "sim"}},
        {STARFOLD_BIN, {"-h"}, "usage: starfold [OPTIONS] [COMMAND]", {"--headless"}},
        {STARFOLD_BIN,
         {"sim", "--help"},
         "usage: starfold sim [OPTIONS]",
         {"--policy P", "--seed N", "--until T", "--report FILE", "--away S@WHEN", "--reload-at S", "--ads A",
          "--limit S", "--taps N", "--pops P", "--data-dir DIR", "--assets-dir DIR", "--quiet",
          "first, second, third", "reaping, symbiosis"}},
        {STARFOLD_BIN, {"save", "--help"}, "usage: starfold save [OPTIONS] COMMAND", {"show", "check"}},
        {STARFOLD_BIN, {"save", "check", "--help"}, "usage: starfold save check [OPTIONS] FILE", {"FILE"}},
        {STARFOLD_BIN, {"save", "show", "-h"}, "usage: starfold save show [OPTIONS] FILE", {"FILE"}},
        {STARFOLD_BIN,
         {"content", "--help"},
         "usage: starfold content [OPTIONS] COMMAND",
         {"check", "refs", "story"}},
        {STARFOLD_BIN,
         {"content", "story", "--help"},
         "usage: starfold content story [OPTIONS]",
         {"--lang L", "--from ROW", "--to ROW", "--story-dir DIR"}},
        {STARFOLD_BIN,
         {"content", "check", "--help"},
         "usage: starfold content check [OPTIONS]",
         {"--assets-dir DIR", "--scope FILE", "--all", "exit status: 0"}},
        {STARFOLD_BIN, {"content", "refs", "--help"}, "usage: starfold content refs [OPTIONS]", {}},
        {tools + "tablepack",
         {"--help"},
         "usage: tablepack [OPTIONS] COMMAND",
         {"pack", "unpack", "dump", "check"}},
        {tools + "tablepack",
         {"pack", "--help"},
         "usage: tablepack pack [OPTIONS] IN.tsv OUT.data",
         {"--key-hex HEX"}},
        {tools + "tablepack",
         {"dump", "--help"},
         "usage: tablepack dump [OPTIONS] FILE.data",
         {"--key-hex HEX"}},
        {tools + "storyc",
         {"--help"},
         "usage: storyc [OPTIONS] BASE_LANGUAGES.tsv OUT_CHAT.tsv",
         {"CHAPTER.story"}},
        {tools + "bundlepack",
         {"--help"},
         "usage: bundlepack [OPTIONS] ASSETS_DIR OUT_DIR",
         {"bundles.json"}},
    };
    for (const auto& c : cases) {
        std::string shown = c.program;
        for (const auto& a : c.args) shown += " " + a;
        const RunResult r = RunProgram(c.program, c.args);
        EXPECT_EQ(r.status, 0) << shown << "\n" << r.err;
        // Help that was asked for is a result, not an error, so nothing may go to standard error.
        EXPECT_EQ(r.err, "") << shown;
        // If there is no newline, find gives npos and substr takes the whole output. The emptiness
        // test must come before back(), which is undefined on an empty string.
        const std::string description = r.out.substr(0, r.out.find('\n'));
        EXPECT_TRUE(!description.empty() && description.back() == '.') << shown << ": " << description;
        // The newline in front ties the usage to the start of a line after the description. The
        // text itself may be just the beginning of that line.
        EXPECT_NE(r.out.find("\n" + std::string(c.usage)), std::string::npos) << shown << "\n" << r.out;
        EXPECT_NE(r.out.find("-h,--help"), std::string::npos) << shown;
        for (const char* item : c.listed)
            EXPECT_NE(r.out.find(item), std::string::npos) << shown << ": " << item;
    }
}

// Each command listed in a program's help describes itself in one line.
TEST(Cli, CommandListsGiveOneLineEach) {
    const RunResult r = RunStarfold({"--help"});
    const std::size_t at = r.out.find("\ncommands:\n");
    ASSERT_NE(at, std::string::npos) << r.out;
    // 11 is the length of "\ncommands:\n", so reading starts at the first command row.
    std::istringstream lines(r.out.substr(at + 11));
    std::vector<std::string> names;
    // An empty line ends the list, which keeps any later section of the help away from the pattern
    // below.
    for (std::string line; std::getline(lines, line) && !line.empty();) {
        std::smatch m;
        // A row is two spaces, a lower-case name, spaces, then a description that starts with a
        // capital and ends with a full stop. A row that does not match fails the test but does not
        // stop the loop; it adds an empty name.
        EXPECT_TRUE(std::regex_match(line, m, std::regex(R"(  ([a-z]+) +[A-Z].*\.)"))) << line;
        names.push_back(m[1]);
    }
    // A minimum, not the full list: further commands may appear without breaking the test.
    for (const char* name : {"content", "save", "sim"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " in\n" << r.out;
}

TEST(Cli, FastHeadlessRunForThirtySimulatedSeconds) {
    TempDir dir;
    // Neither of the two levels exists yet, so the game has to create the whole path.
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
    // Assignments alone cannot remove a variable, so the env slot carries an "env -u" command
    // here. Both display variables go, whichever one the desktop running the tests has set.
    const RunResult r =
        RunStarfold({"--fast", "--seconds=1"},
                    "env -u DISPLAY -u WAYLAND_DISPLAY STARFOLD_DATA_DIR=" + Quote(dir / "env-data"));
    EXPECT_EQ(r.status, 2) << r.err;
    // One newline means one line: the message stands alone, without the usage text that a bad flag
    // brings.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("starfold --headless"), std::string::npos) << r.err;
    // The refusal has to come before the log is opened in the data folder.
    EXPECT_FALSE(std::filesystem::exists(dir / "env-data/starfold.log"));

    // A display named but not there: SDL cannot start; the game says so and does not run.
    const RunResult gone = RunStarfold({"--fast", "--seconds=1"},
                                       "env -u WAYLAND_DISPLAY DISPLAY=:3917 "
                                       "STARFOLD_DATA_DIR=" +
                                           Quote(dir / "gone-data"));
    EXPECT_EQ(gone.status, 2) << gone.err;
    EXPECT_NE(gone.err.find("starfold --headless"), std::string::npos) << gone.err;
    // Slurp gives an empty string for a file that does not exist, so this holds whether or not the
    // game got as far as making a log.
    EXPECT_EQ(Slurp(dir / "gone-data/starfold.log").find("run ended"), std::string::npos);
}

TEST(Cli, RealTimeRunStopsAfterItsSeconds) {
    TempDir dir;
    // Without --fast the run follows the real clock, so the time is kept short. It also shows that
    // --seconds takes a fraction.
    const RunResult r = RunStarfold({"--headless", "--seconds", "0.3", "--data-dir", dir.path()});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(Cli, BadFlagsExitWithStatusTwoNamingTheWord) {
    const struct {
        std::vector<std::string> args;
        // Sought in the first line of the error output. A word that could match by chance carries
        // its quotes: 'x' rather than a bare x.
        const char* named;
        // The usage belongs to the command that was being read when the fault appeared. In "--fast
        // content --all check" the bad flag follows content, so the usage is that of content; in
        // "--bogus sim --limit 1" it comes before sim, so it is the game's own.
        const char* usage;
    } cases[] = {
        {{"--bogus"}, "--bogus", "usage: starfold [OPTIONS]"},
        {{"--headless", "-x"}, "-x", "usage: starfold [OPTIONS]"},
        {{"--seconds", "abc"}, "abc", "usage: starfold [OPTIONS]"},
        {{"--seconds", "-3"}, "-3", "usage: starfold [OPTIONS]"},
        {{"--seconds"}, "--seconds", "usage: starfold [OPTIONS]"},
        {{"--seed", "12a"}, "12a", "usage: starfold [OPTIONS]"},
        {{"--seed", "1", "--seed", "x"}, "'x'", "usage: starfold [OPTIONS]"},
        {{"--log-level", "loud"}, "loud", "usage: starfold [OPTIONS]"},
        {{"--fast=yes"}, "--fast", "usage: starfold [OPTIONS]"},
        {{"--data-dir="}, "--data-dir", "usage: starfold [OPTIONS]"},
        {{"frobnicate"}, "frobnicate: unknown command", "usage: starfold [OPTIONS]"},
        {{"--size", "540"}, "540", "usage: starfold [OPTIONS]"},
        {{"--size", "540x10"}, "540x10", "usage: starfold [OPTIONS]"},
        {{"--size", "x960"}, "x960", "usage: starfold [OPTIONS]"},
        {{"--size=5e2x960"}, "5e2x960", "usage: starfold [OPTIONS]"},
        {{"--screenshot="}, "--screenshot", "usage: starfold [OPTIONS]"},
        {{"--script"}, "--script", "usage: starfold [OPTIONS]"},
        {{"--bogus", "sim", "--limit", "1"}, "--bogus: unknown option", "usage: starfold [OPTIONS]"},
        {{"--fast", "content", "--all", "check"}, "--all: unknown option", "usage: starfold content"},
        {{"save"}, "a command is needed (show, check)", "usage: starfold save [OPTIONS] COMMAND"},
        {{"save", "erase", "f.json"}, "erase: unknown command", "usage: starfold save"},
        {{"save", "check"}, "FILE", "usage: starfold save check [OPTIONS] FILE"},
        {{"save", "check", "a.json", "b.json"}, "b.json", "usage: starfold save check"},
        {{"content"}, "a command is needed (check, refs, story, export, import)", "usage: starfold content"},
        {{"content", "story", "--lang", "fr"}, "--lang: bad value 'fr'", "usage: starfold content story"},
        {{"content", "story", "--from", "-1"}, "--from: bad value '-1'", "usage: starfold content story"},
        {{"content", "check", "--assets", "x"}, "--assets: unknown option", "usage: starfold content check"},
        {{"content", "check", "--scope"}, "--scope: needs a value", "usage: starfold content check"},
        {{"content", "refs", "extra"}, "extra: unexpected argument", "usage: starfold content refs"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunStarfold(c.args);
        EXPECT_EQ(r.status, 2) << c.named;
        const std::string firstLine = r.err.substr(0, r.err.find('\n'));
        EXPECT_NE(firstLine.find(c.named), std::string::npos) << firstLine;
        EXPECT_NE(r.err.find("\n" + std::string(c.usage)), std::string::npos) << r.err;
        // Exactly two lines: the message, then the usage.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
        // Error text must stay off standard output, where a script would take it for a result.
        EXPECT_EQ(r.out, "") << c.named;
    }
}

}  // namespace

namespace {

TEST(Cli, ADataFolderThatCannotBeMadeIsNamedAndNothingRuns) {
    TempDir dir;
    // A plain file stands where a parent folder is needed, so making "data" below it fails for
    // every user, root included.
    const std::string file = dir / "plain-file";
    std::ofstream(file) << "x";
    const RunResult r = RunStarfold({"--headless", "--fast", "--seconds", "1", "--data-dir", file + "/data"});
    // 1 and not 2, because the command line itself is well formed and the failure comes from
    // carrying it out.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(file + "/data"), std::string::npos) << r.err;
}

}  // namespace

namespace {

TEST(Cli, AnInterruptStopsARealTimeRunCleanly) {
    TempDir dir;
    // The game is started without a shell between, so the process id returned here is the game's
    // own and the signal reaches it directly.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // If execl fails the child must leave through _exit. Returning would let it carry on with the
    // remaining tests as a second copy of the test program. 127 is the code shells use for a
    // command that was not found.
    if (child == 0) {
        const std::string data = dir.path();
        ::execl(STARFOLD_BIN, STARFOLD_BIN, "--headless", "--data-dir", data.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Wait until the game has started (its log names the data folder), then interrupt it.
    const std::string logPath = dir / "starfold.log";
    // Looks at most 500 times, 10 ms apart, so about 5 seconds. If the text never shows up, the
    // test goes on and the later checks fail. The extra 100 ms gives the game time to get past its
    // first log lines; a SIGINT that still had its default action would end the process and fail
    // the WIFEXITED check.
    for (int i = 0; i < 500 && Slurp(logPath).find("data in") == std::string::npos; ++i) ::usleep(10000);
    ::usleep(100000);
    ASSERT_EQ(::kill(child, SIGINT), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal instead of stopping";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The closing line in the log shows that the run came to its ordinary end and did not merely
    // exit with 0.
    EXPECT_NE(Slurp(logPath).find("headless run ended"), std::string::npos);
}

}  // namespace

namespace {

// The content checker's exit status tells a damaged or missing table (3) from
// faults in the content marked complete (1); by default it checks the scope
// the build copies beside the packed tables.
TEST(Cli, ContentCheckStatusTellsDamagedTablesFromFaults) {
    namespace fs = std::filesystem;
    // The finished tables of this build. Each faulty variant below starts as a full copy of them,
    // so a message can be traced to the one table that was altered.
    const std::string built = std::string(STARFOLD_BUILD_DIR) + "/StreamingAssets";
    TempDir dir;
    const std::string damaged = dir / "damaged";
    fs::copy(built, damaged, fs::copy_options::recursive);
    // Truncating keeps the file in place but swaps its content for plain text, which must fail at
    // decompression and not count as a missing file.
    std::ofstream(damaged + "/AutoCreate/PlanItemData.data", std::ios::trunc) << "not a table";
    const std::string missing = dir / "missing";
    fs::copy(built, missing, fs::copy_options::recursive);
    fs::remove(missing + "/AutoCreate/TipInfo.data");
    // A whole, readable table in the wrong place: the collections hold the logs, so what the scripts
    // name as collections are log items.
    const std::string swapped = dir / "swapped";
    fs::copy(built, swapped, fs::copy_options::recursive);
    // The target exists already, and copy_file reports an error for that unless told to overwrite.
    fs::copy_file(swapped + "/AutoCreate/LogItemData.data", swapped + "/AutoCreate/CollectItemData.data",
                  fs::copy_options::overwrite_existing);
    const struct {
        const char* what;
        std::vector<std::string> args;
        int status;
        const char* output;  // on standard output, or else on standard error
    } cases[] = {
        {"shipped content, its own scope",
         {"--assets-dir", built},
         0,
         "No problems in the content marked complete."},
        {"shipped content, environment", {}, 0, "No problems in the content marked complete."},
        {"faults in complete content", {"--assets-dir", swapped}, 1, "collect 0 is Item_Logger, not Item_Collect"},
        {"damaged table", {"--assets-dir", damaged}, 3, "PlanItemData.data: not a valid zlib stream"},
        {"missing table", {"--assets-dir", missing}, 3, "TipInfo.data: cannot be read"},
        {"missing scope",
         {"--assets-dir", built, "--scope", dir / "none.txt"},
         3,
         "none.txt: cannot be read"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"content", "check"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The variable points at the sound tables in every case. The case without flags depends on
        // it; in the swapped, damaged and missing cases --assets-dir must win over it, or they
        // would find no fault.
        const RunResult r = RunStarfold(args, "STARFOLD_ASSETS_DIR=" + Quote(built));
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.out << r.err;
        // Faults in the content are the checker's report and go to standard output. Status 3 means
        // that it could not read what it needed, which is an error and goes to standard error.
        const std::string& text = c.status == 3 ? r.err : r.out;
        EXPECT_NE(text.find(c.output), std::string::npos) << c.what << "\n" << r.out << r.err;
        if (c.status == 3) {
            // rfind with position 0 matches nowhere but at the very start, so this checks a
            // prefix.
            EXPECT_EQ(r.err.rfind("starfold content check: ", 0), 0u) << r.err;
        }
    }
}

}  // namespace

// The translator's round trip on the shipped content: exporting a language and importing
// the same file back leaves every source file as it was, byte for byte (so the packed
// tables built from them are the same too).
TEST(Cli, ContentExportThenImportOfEachLanguageChangesNoSourceByte) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string content = dir / "content";
    fs::copy(std::string(STARFOLD_SOURCE_DIR) + "/content", content, fs::copy_options::recursive);
    // Pairs each file's path with its full text. Directory iteration has no fixed order, so the
    // sorting further down is what allows two snapshots to be compared index by index.
    auto snapshot = [&] {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& entry : fs::recursive_directory_iterator(content)) {
            if (entry.is_regular_file())
                files.emplace_back(entry.path().string(), Slurp(entry.path().string()));
        }
        std::sort(files.begin(), files.end());
        return files;
    };
    // Taken once, ahead of all languages, so every round trip is measured against the untouched
    // content and a change made by an earlier language cannot become the new norm.
    const auto before = snapshot();
    for (const char* lang : {"TW", "JA", "KO"}) {
        const std::string po = dir / (std::string(lang) + ".po");
        const RunResult out = RunStarfold({"content", "export", "--lang", lang, "--content", content, "--out", po});
        ASSERT_EQ(out.status, 0) << lang << "\n" << out.out << out.err;
        const std::string exported = Slurp(po);
        size_t entries = 0;
        // The leading newline counts entries at the start of a line and skips the word inside a
        // text. Going on from at + 1 steps past the match just found.
        for (size_t at = exported.find("\nmsgctxt "); at != std::string::npos; at = exported.find("\nmsgctxt ", at + 1))
            ++entries;
        // Guards against a hollow success: an almost empty export would also change nothing when
        // imported.
        EXPECT_GT(entries, 3000u) << lang << ": the export holds every text of the game";
        const RunResult in = RunStarfold({"content", "import", "--lang", lang, "--content", content, po});
        ASSERT_EQ(in.status, 0) << lang << "\n" << in.out << in.err;
        const auto after = snapshot();
        // Has to stop the test, since the loop below uses the same index for both lists.
        ASSERT_EQ(after.size(), before.size()) << lang;
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i].first, before[i].first) << lang;
            // Compared inside EXPECT_TRUE so that a difference prints the file's name and not the
            // whole text of both versions.
            EXPECT_TRUE(after[i].second == before[i].second) << lang << ": " << after[i].first << " changed";
        }
    }
}
