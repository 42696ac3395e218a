/*
 * Runs the built binary's sim command as a child process and checks its exit status, its terminal
 * text and the JSON report it writes. Every test goes through RunSim, which quotes the arguments,
 * runs the command in the shell with its output sent to a TempDir, and returns the results as a
 * SimRun. The tests then read the report's fields directly, and ExpectConsistent checks that the
 * per-star list agrees with the run's totals. Several tests compare two runs that differ in a
 * single flag, so the seed must be the same in both for the difference to mean anything.
 */
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/engine/TempDir.h"

// The policy tests play up to the arrival at star 4, through the first three big
// choices; the content goes further (Completion.txt).
namespace {

constexpr int kFurthestStar = 4;

// A status of -1 means no normal exit was seen. The report stays a null JSON value when the run
// wrote none, which the bad-flag test checks for.
struct SimRun {
    int status = -1;
    std::string out;
    std::string err;
    nlohmann::json report;
};

// Inside single quotes the shell interprets nothing, so only a quote character needs care: it
// closes the string, adds an escaped quote and opens the string again. For example, it's becomes
// 'it'\''s'.
std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A file that cannot be opened reads as an empty string; RunSim relies on this when no report was
// written.
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

SimRun RunSim(std::vector<std::string> args) {
    TempDir dir;
    const std::string report = dir / "report.json";
    // These go in front because the subcommand has to come first; the test's own flags follow the
    // report path.
    args.insert(args.begin(), {"sim", "--quiet", "--report", report});
    std::string command = Quote(STARFOLD_BIN);
    for (const auto& a : args) command += " " + Quote(a);
    // The redirections stay outside the quotes so that the shell acts on them, while the paths are
    // quoted. Input from /dev/null means a read gets end of file instead of waiting on the
    // terminal.
    command += " </dev/null >" + Quote(dir / "out") + " 2>" + Quote(dir / "err");
    const int raw = std::system(command.c_str());
    SimRun run;
    // std::system returns a wait status, not an exit code, so the code has to be extracted before
    // a test can compare it with 0, 1 or 2.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Slurp(dir / "out");
    run.err = Slurp(dir / "err");
    const std::string text = Slurp(report);
    // Parsing an empty text would throw, so a run without a report skips it and can still be
    // judged by its status and stderr.
    if (!text.empty())
        run.report = nlohmann::json::parse(text);
    return run;
}

bool Contains(const nlohmann::json& list, int value) {
    for (const auto& v : list)
        if (v.get<int>() == value)
            return true;
    return false;
}

// The per-star figures add up to the run's, and every star is left with the balance the warp empties.
void ExpectConsistent(const nlohmann::json& r) {
    const char* counters[] = {"taps", "plans", "upgrades", "buildings", "answers", "strikes", "launches", "popups"};
    // Running sum of the play time of the stars already visited. If star 1 took 100 s and star 2
    // took 50 s, star 2 must start at 100 and star 3 at 150; after the loop the sum must match the
    // whole run.
    double play = 0.0;
    for (const char* name : counters) {
        int64_t sum = 0;
        for (const auto& star : r["stars"]) sum += star["counters"][name].get<int64_t>();
        EXPECT_EQ(sum, r["totals"][name].get<int64_t>()) << name;
    }
    int expectedStar = 1;
    for (const auto& star : r["stars"]) {
        EXPECT_EQ(star["star"].get<int>(), expectedStar);
        EXPECT_NEAR(star["start_seconds"].get<double>(), play, 1e-6);
        play += star["play_seconds"].get<double>();
        // The arrival and warp figures are checked only for a star marked as arrived, so the star
        // on which a run stops may lack them.
        if (star["arrived"].get<bool>()) {
            EXPECT_GT(star["power_at_arrival"].get<double>(), 0.0) << "star " << expectedStar;
            EXPECT_GE(star["power_before_warp"].get<double>(), 0.0);
            EXPECT_GT(star["counters"]["plans"].get<int>(), 0) << "a star is left only through its plans";
        }
        // Both kinds of waiting are parts of the star's play time, so together they cannot exceed
        // it; the small allowance absorbs floating-point rounding.
        EXPECT_LE(star["wait_power_seconds"].get<double>() + star["wait_story_seconds"].get<double>(),
                  star["play_seconds"].get<double>() + 1e-6);
        ++expectedStar;
    }
    EXPECT_NEAR(play, r["play_seconds"].get<double>(), 1e-6);
    // Play time advances by 45 frames a second: 300 s of play is 13500 frames.
    EXPECT_NEAR(r["frames"].get<double>() / 45.0, r["play_seconds"].get<double>(), 1e-6);
    EXPECT_GT(r["frames_per_second"].get<double>(), 0.0);
}

struct PolicyCase {
    const char* policy;
    int answerOfSecondGroup;  // the answer row the policy taps in the group 46-48
    int bigChoicePlan;        // the plan it buys at the first big choice (7 reaping, 8 symbiosis)
    // The alternative to bigChoicePlan, which must stay unowned: 8 where the policy buys 7, and
    // the reverse.
    int otherPlan;
};

class SimPolicy : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(SimPolicy, ReachesTheFurthestStarWithConsistentFigures) {
    const PolicyCase& c = GetParam();
    const SimRun run =
        RunSim({"--policy", c.policy, "--seed", "3", "--until", "star:" + std::to_string(kFurthestStar)});
    // A fatal check, because the lines below index into the report, which is null if the run
    // failed before writing it.
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const auto& r = run.report;
    EXPECT_TRUE(r["reached"].get<bool>());
    EXPECT_EQ(r["final"]["star"].get<int>(), kFurthestStar);
    ASSERT_EQ(r["stars"].size(), static_cast<size_t>(kFurthestStar));
    // The index counts from 0 and the stars from 1, so this covers indexes 0 to 2, stars 1 to 3.
    // Star 4 is where the run stops, and its arrived flag is left unchecked.
    for (int star = 0; star + 1 < kFurthestStar; ++star)
        EXPECT_TRUE(r["stars"][star]["arrived"].get<bool>()) << "star " << star + 1;
    ExpectConsistent(r);
    const auto& final = r["final"];
    EXPECT_TRUE(Contains(final["answered_rows"], c.answerOfSecondGroup)) << final.dump();
    EXPECT_TRUE(Contains(final["owned_plans"], c.bigChoicePlan)) << final.dump();
    EXPECT_FALSE(Contains(final["owned_plans"], c.otherPlan)) << final.dump();
    // The terminal table has a line per star and the speed line.
    EXPECT_NE(run.out.find("simulated frames per second"), std::string::npos) << run.out;
}

// The third case answers like "first" but buys like "second", so the answer row and the big choice
// are checked independently. The lambda puts the policy into the test name, so a policy string may
// hold only characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Policies, SimPolicy,
                         ::testing::Values(PolicyCase{"first", 46, 7, 8}, PolicyCase{"second", 47, 8, 7},
                                           PolicyCase{"symbiosis", 46, 8, 7}),
                         [](const auto& param) { return std::string(param.param.policy); });

TEST(Sim, TheSeedReproducesARun) {
    const SimRun a = RunSim({"--seed", "11", "--until", "star:2"});
    const SimRun b = RunSim({"--seed", "11", "--until", "star:2"});
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    // Selected parts are compared instead of whole reports, so fields outside them, such as
    // frames_per_second, may differ between the runs.
    EXPECT_EQ(a.report["stars"], b.report["stars"]);
    EXPECT_EQ(a.report["totals"], b.report["totals"]);
    EXPECT_EQ(a.report["final"], b.report["final"]);
    EXPECT_EQ(a.report["frames"], b.report["frames"]);
}

TEST(Sim, TakenAdsGrantThroughTheAdNetworkAndShortenThePlay) {
    // No --ads flag here: the checks below require that the default refuses ads, and that some
    // were offered, since otherwise the comparison would show nothing.
    const SimRun refused = RunSim({"--seed", "3", "--until", "star:3"});
    const SimRun taken = RunSim({"--seed", "3", "--until", "star:3", "--ads", "take"});
    ASSERT_EQ(refused.status, 0) << refused.err;
    ASSERT_EQ(taken.status, 0) << taken.err;
    EXPECT_EQ(refused.report["totals"]["ads_taken"].get<int>(), 0);
    EXPECT_GT(refused.report["totals"]["ads_refused"].get<int>(), 0);
    EXPECT_GT(taken.report["totals"]["ads_taken"].get<int>(), 0);
    EXPECT_EQ(taken.report["totals"]["ads_refused"].get<int>(), 0);
    EXPECT_EQ(taken.report["totals"]["ads_failed"].get<int>(), 0);
    EXPECT_LT(taken.report["play_seconds"].get<double>(), refused.report["play_seconds"].get<double>());
    ExpectConsistent(taken.report);
}

TEST(Sim, SaveAndReloadMidRunEndsInTheSameState) {
    const SimRun plain = RunSim({"--seed", "7", "--until", "star:3"});
    const SimRun reloaded = RunSim({"--seed", "7", "--until", "star:3", "--reload-at", "1500"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(reloaded.status, 0) << reloaded.err;
    EXPECT_EQ(reloaded.report["reloads"].get<int>(), 1);
    EXPECT_EQ(plain.report["reloads"].get<int>(), 0);
    // Only the final state has to match between the two runs; the reload count differs by design
    // of the test, 1 against 0.
    EXPECT_EQ(plain.report["final"], reloaded.report["final"]);
    ExpectConsistent(reloaded.report);
}

TEST(Sim, AwaySpellsPayOfflineEarningsUpToTheCap) {
    // Identical runs up to the pause at 600 s; the payout grows with the time away
    // until the offline cap, and not beyond it.
    auto paid = [](const std::string& seconds) {
        // The flag takes the length and the moment as SECONDS@TIME, so "60" becomes 60@600.
        // Stopping at 620 leaves 20 s of play after the pause. Fatal assertions cannot be used in
        // this lambda, because they return without a value and it returns a double.
        const SimRun run = RunSim({"--seed", "5", "--until", "seconds:620", "--away", seconds + "@600"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.report["away"].size(), 1u);
        EXPECT_EQ(run.report["away_seconds"].get<double>(), std::stod(seconds));
        return run.report["away"][0]["power_paid"].get<double>();
    };
    const double minute = paid("60");
    const double tenMinutes = paid("600");
    const double hour = paid("3600");
    const double twoHours = paid("7200");
    EXPECT_GT(minute, 0.0);
    // Below the cap the payout is proportional to the time away, so ten times the time pays ten
    // times as much.
    EXPECT_NEAR(tenMinutes / minute, 10.0, 0.01);
    // The slack of 1 lets the test pass even if the cap is already reached at ten minutes; the
    // equality below places it at one hour or earlier.
    EXPECT_GT(hour, tenMinutes - 1.0);
    EXPECT_DOUBLE_EQ(hour, twoHours);
}

TEST(Sim, AwayOverProcessesLeavesForTheWholeHarvest) {
    // The first policy harvests at Hearth: ten minutes the player spends away.
    const SimRun run = RunSim({"--seed", "5", "--until", "star:2", "--away", "process"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.report["away"].size(), 1u) << run.report["away"].dump();
    const auto& spell = run.report["away"][0];
    EXPECT_TRUE(spell["over_process"].get<bool>());
    EXPECT_GE(spell["seconds"].get<double>(), 600.0);
    EXPECT_GT(spell["power_paid"].get<double>(), 0.0);
    // The harvest ran out while the player was away: the play time holds none of it.
    const SimRun stayed = RunSim({"--seed", "5", "--until", "star:2"});
    ASSERT_EQ(stayed.status, 0) << stayed.err;
    // The margin is 500 s instead of the full 600 s of the harvest, which leaves room for up to
    // 100 s of other differences between the runs.
    EXPECT_LT(run.report["play_seconds"].get<double>(), stayed.report["play_seconds"].get<double>() - 500.0);
    ExpectConsistent(run.report);
}

TEST(Sim, RunThatCannotReachItsTargetStopsAtTheBound) {
    const SimRun run = RunSim({"--until", "star:4", "--limit", "300"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("did not reach star 4 within 00:05:00"), std::string::npos) << run.err;
    EXPECT_FALSE(run.report["reached"].get<bool>());
    // A run that hits the bound exits with 1 but still writes its report. The tolerance of 0.05 s
    // is a little over two frames of 1/45 s.
    EXPECT_NEAR(run.report["play_seconds"].get<double>(), 300.0, 0.05);
}

TEST(Sim, BadFlagsNameTheFlagAndExitWithUsageStatus) {
    // Each case starts with the flag at fault, since args[0] is what the first line of stderr must
    // name. The last two cover an unknown flag and a flag with its value missing.
    const std::vector<std::vector<std::string>> cases = {
        {"--policy", "greedy"},
        {"--until", "star:x"},
        {"--until", "star:1"},
        {"--until", "later"},
        {"--away", "600"},
        {"--away", "x@10"},
        {"--reload-at", "-5"},
        {"--seed", "12a"},
        {"--ads", "sometimes"},
        {"--pops", "never"},
        {"--limit", "0"},
        {"--taps", "100"},
        {"--frobnicate"},
        {"--seed"},
    };
    for (const auto& args : cases) {
        const SimRun run = RunSim(args);
        EXPECT_EQ(run.status, 2) << args[0];
        const std::string firstLine = run.err.substr(0, run.err.find('\n'));
        EXPECT_NE(firstLine.find(args[0]), std::string::npos) << run.err;
        // The leading newline pins the usage text to the start of a line. With the count of two
        // newlines below, stderr holds the message and one usage line, both ended.
        EXPECT_NE(run.err.find("\nusage: starfold sim [OPTIONS]"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
        EXPECT_TRUE(run.report.is_null()) << args[0];
    }
}

}  // namespace
