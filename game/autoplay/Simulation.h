#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "game/autoplay/Autoplayer.h"

// When a simulated run has reached what it was asked for.
struct SimTarget {
    enum class Kind { Star, Ending, Seconds };
    Kind kind = Kind::Star;
    double value = 4.0;  // the star index, or simulated seconds
};

// At simulated play time `when` the game is paused, the wall clock jumps
// `seconds`, and the game resumes.
struct AwaySpell {
    double when = 0.0;
    double seconds = 0.0;
};

// What one away spell paid when the game came back.
struct AwayRecord {
    double when = 0.0;
    double seconds = 0.0;
    double powerPaid = 0.0;  // the balance gained by the resume (the offline payout)
    bool overProcess = false;  // the player left for a reaping or symbiosis process
};

// The state of a run at one moment, for pacing plots.
struct SimSample {
    double seconds = 0.0;  // simulated play time
    int round = 0;
    int star = 1;
    int chatIndex = 0;  // story progress: the row most recently shown
    double power = 0.0;
    double rate = 0.0;       // total production per second
    int64_t purchases = 0;   // plans, upgrades and buildings bought since the start
};

struct SimOptions {
    AutoplayOptions play;
    uint64_t seed = 1;
    SimTarget until;
    // Simulated play seconds after which a run that has not reached `until` gives up.
    double limitSeconds = 12.0 * 3600.0;
    std::vector<AwaySpell> away;
    // The player leaves the game for the whole of every reaping or symbiosis process
    // once it has started, and comes back when it is complete.
    bool awayDuringProcesses = false;
    // Simulated play time at which the game saves, is torn down and starts again from its save.
    std::optional<double> reloadAt;
    // Simulated play seconds between two samples of the run's state.
    double sampleSeconds = 30.0;
    // Progress lines, at most one per wall-clock second and one per star; none when null.
    std::ostream* progress = nullptr;
};

// One star of one round, from its first frame to the arrival at the next star.
struct StarRecord {
    int round = 1;
    int star = 1;
    double startSeconds = 0.0;
    double playSeconds = 0.0;
    AutoplayCounters counters;  // what the player did at this star
    double powerBeforeWarp = 0.0;  // the balance in the last frame before the arrival
    double powerAtArrival = 0.0;   // the balance the star was left with, just before the warp emptied it
    double waitPowerSeconds = 0.0;  // the cheapest plan was not affordable
    double waitStorySeconds = 0.0;  // the story waited for an event, with nothing to buy
    // The longest stretch of play with nothing new to read or buy: no new chat row, no
    // purchase, and no plan, upgrade or building that the balance newly covers.
    double longestQuietSeconds = 0.0;
    int longestQuietRow = 0;  // the chat row the story stood at during that stretch
    bool arrived = false;           // false for the star the run ended at
};

// The progress a run ends with; equal for runs that made the same choices.
struct SimFinalState {
    int round = 1;
    int star = 1;
    int chatIndex = 0;
    std::vector<int> ownedPlans;
    std::vector<int> answeredRows;

    bool operator==(const SimFinalState&) const = default;
};

struct SimResult {
    bool reached = false;
    std::string stopReason;
    std::vector<StarRecord> stars;
    std::vector<int> endings;  // credits index of each ending reached, in order
    std::vector<double> endingSeconds;  // play time at which each ending was reached
    std::vector<SimSample> samples;     // every sampleSeconds of play, and at the end
    std::vector<AwayRecord> awaySpells;
    AutoplayCounters totals;
    SimFinalState final;
    double playSeconds = 0.0;
    double awaySeconds = 0.0;
    int64_t frames = 0;
    double wallSeconds = 0.0;
    double framesPerSecond = 0.0;
    int reloads = 0;
};

// Plays the game headless on a manual clock (1/45 s per frame) in the
// application folders already installed (engine::SetAppFolders), from
// whatever save they hold. Builds a fresh game and leaves none behind.
SimResult RunSimulation(const SimOptions& options);
