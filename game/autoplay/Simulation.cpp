/*
 * Runs the whole game without a display and measures its pacing. RunSimulation installs a manual
 * clock, resets global state, builds the game through SimGame, then loops: advance one frame, let
 * the autoplayer act, compare the state with what was read before the frame. Those differences
 * reveal warps and arrivals, and each closes or fills the StarRecord being built. The autoplayer's
 * counters run on through the whole run, so per-star figures are differences between two
 * snapshots. The game lives in DataManager and other singletons, which a reload replaces, so
 * pointers to them must be fetched again afterwards.
 */
#include "game/autoplay/Simulation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "engine/ads/AdNetwork.h"
#include "engine/base/Clock.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "game/DataManager.h"
#include "services/ADManager.h"

namespace {

// Play time is the frame count times this step, so 45 frames make one second and the default limit
// of 12 hours takes 1,944,000 frames.
constexpr double kFrameSeconds = 1.0 / 45.0;
using Steady = std::chrono::steady_clock;

// Subtracts field by field. A counter added to AutoplayCounters needs its own line here, or the
// star records will not carry its difference.
AutoplayCounters Minus(const AutoplayCounters& a, const AutoplayCounters& b) {
    AutoplayCounters d;
    d.taps = a.taps - b.taps;
    d.plans = a.plans - b.plans;
    d.upgrades = a.upgrades - b.upgrades;
    d.buildings = a.buildings - b.buildings;
    d.answers = a.answers - b.answers;
    d.adsTaken = a.adsTaken - b.adsTaken;
    d.adsRefused = a.adsRefused - b.adsRefused;
    d.adsFailed = a.adsFailed - b.adsFailed;
    d.strikes = a.strikes - b.strikes;
    d.launches = a.launches - b.launches;
    d.reverts = a.reverts - b.reverts;
    d.popups = a.popups - b.popups;
    return d;
}

// How many plans, upgrades and buildings on the lists the balance covers now.
int Affordable(const DataManager& dm) {
    // The longest-quiet figure relies on this count: a rise from one frame to the next means
    // something new to buy. Owned items and empty slots are skipped, and a cost equal to the
    // balance counts as covered.
    int count = 0;
    const auto covers = [&dm](int64_t cost) { return static_cast<double>(cost) <= dm.CurPower; };
    for (const auto& plan : dm.CurPlanItemInfo)
        count += plan && !plan->IsOwn && covers(plan->Cost) ? 1 : 0;
    for (const auto& upgrade : dm.CurUpgradeItemInfo)
        count += upgrade && !upgrade->IsOwn && covers(upgrade->Cost) ? 1 : 0;
    for (const auto& entry : dm.CurBuildItemInfo) {
        // CurType is what makes the static_cast below valid, so other kinds of entry must be
        // skipped first.
        if (!entry || entry->CurType != ItemType::Item_Project)
            continue;
        const auto* build = static_cast<const Item_Project*>(entry.get());
        // Buildings can be bought repeatedly, so the test is the current count against the
        // maximum, not ownership.
        count += build->CurCount < build->CurMaxNum && covers(build->Cost) ? 1 : 0;
    }
    return count;
}

// Rows at which the story waits for an outside event or a condition.
bool StoryWaits(const DataManager& dm) {
    // Decides by the row's NextID: -3, -4 and everything from -6 down wait, while -1, -2, -5 and
    // non-negative values do not. An index outside the table counts as not waiting.
    const int row = dm.CurData->CurChatIndex;
    if (row < 0 || static_cast<std::size_t>(row) >= dm.AllChatItemInfo.size())
        return false;
    const int next = dm.AllChatItemInfo[static_cast<std::size_t>(row)]->NextID;
    return next == -3 || next == -4 || next <= -6;
}

// Reads the live DataManager, so it has to run before the game is torn down. Both ID lists keep
// the order of their source containers, and SimFinalState's equality compares that order too.
SimFinalState CaptureState() {
    const DataManager& dm = DataManager::Instance();
    SimFinalState state;
    state.round = dm.CurData->CurRound;
    state.star = dm.CurStarIndex;
    state.chatIndex = dm.CurData->CurChatIndex;
    for (const auto& plan : dm.AllPlanItemInfo) {
        if (plan && plan->IsOwn)
            state.ownedPlans.push_back(plan->ID);
    }
    for (const auto& answer : *dm.CurData->AddPlayerItems) {
        if (answer)
            state.answeredRows.push_back(answer->ID);
    }
    return state;
}

// Drops the fraction of a second and lets hours grow past two digits: 3725.9 becomes 3725 and
// prints as 01:02:05, and 360000 prints as 100:00:00.
std::string Clock(double seconds) {
    const auto total = static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

// The game and what a run attaches to it; rebuilt by a reload.
class SimGame {
public:
    // Network and player are held by reference and used again on each start, so both must outlive
    // this object.
    SimGame(engine::FakeAdNetwork& network, Autoplayer& player) : network_(network), player_(player) {
        Start();
    }
    ~SimGame() { Stop(); }
    SimGame(const SimGame&) = delete;
    SimGame& operator=(const SimGame&) = delete;

    // The order matters: the clock moves first, so timer ticks, queued main-thread work and the
    // game update all see the new time. The scene ticks after the game's update, and both it and
    // EndOfFrame get the same delta.
    void Frame(engine::ManualClock& clock) {
        clock.Advance(kFrameSeconds);
        if (auto* ticks = TimerManager::Instance().ManualTicks())
            ticks->Pump(clock.UtcSeconds());
        engine::MainThread().Drain();
        game_->Update();
        const float dt = engine::Time().DeltaTime();
        engine::ActiveScene().Tick(dt);
        game_->EndOfFrame(dt);
    }

    // The balance gained on resuming.
    double Away(engine::ManualClock& clock, double seconds) {
        // The balance is read after the pause and before the jump, so changes made by pausing are
        // left out, while those made by the pumped ticks or by resuming are counted. No frame is
        // run, so play time stands still.
        game_->OnApplicationPause(true);
        const double before = DataManager::Instance().CurPower;
        clock.Jump(seconds);
        if (auto* ticks = TimerManager::Instance().ManualTicks())
            ticks->Pump(clock.UtcSeconds());
        game_->OnApplicationPause(false);
        return DataManager::Instance().CurPower - before;
    }

    // Saves, tears the whole game down and starts it again from the save.
    void Reload() {
        // The save must come before Stop, which resets the singletons holding the progress. The
        // Autoplayer object itself is kept, so it is only attached again.
        DataManager::Instance().RefreshData();
        Stop();
        Start();
    }

private:
    // Shared by the constructor and Reload. Manual timer ticks tie the timers to Frame and Away,
    // which pump them. The ad network and the player are connected after the game has started, and
    // again on each reload because Stop has reset the singletons.
    void Start() {
        GameManager::Platform platform;
        platform.timerTicks = TimerTickMode::Manual;
        game_ = std::make_unique<GameManager>(platform);
        game_->Start();
        ADManager::Instance().SetNetwork(&network_);
        player_.Attach();
    }
    void Stop() {
        // The game is destroyed first, while the singletons and the world it may use still exist.
        game_.reset();
        SingletonRegistry::ResetAll();
        engine::ResetWorld();
    }

    engine::FakeAdNetwork& network_;
    Autoplayer& player_;
    std::unique_ptr<GameManager> game_;
};

// Ties the engine's time source to a scope, so the pointer to the local clock is withdrawn on
// every way out. RunSimulation declares it before the game, which therefore is torn down while the
// manual clock is still installed.
class ClockScope {
public:
    explicit ClockScope(engine::ManualClock& clock) { engine::SetTime(&clock); }
    ~ClockScope() { engine::SetTime(nullptr); }
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;
};

// A star target looks only at the star index, not the round, and drops any fraction of its value,
// so 4.7 asks for star 4. An ending target accepts whichever ending was recorded.
bool Reached(const SimTarget& target, const DataManager& dm, const SimResult& result, double play) {
    switch (target.kind) {
        case SimTarget::Kind::Star:
            return dm.CurStarIndex >= static_cast<int>(target.value);
        case SimTarget::Kind::Ending:
            return !result.endings.empty();
        case SimTarget::Kind::Seconds:
            return play >= target.value;
    }
    return false;
}

// Worded to fit the stop reason: the default options give "did not reach star 4 within 12:00:00 of
// simulated play".
std::string TargetText(const SimTarget& target) {
    switch (target.kind) {
        case SimTarget::Kind::Star:
            return "star " + std::to_string(static_cast<int>(target.value));
        case SimTarget::Kind::Ending:
            return "an ending";
        case SimTarget::Kind::Seconds:
            return Clock(target.value) + " of play";
    }
    return {};
}

// Purchases come from the player's counters, not the save, so items already owned when the run
// began are not included.
SimSample Sample(const DataManager& dm, const Autoplayer& player, double play) {
    SimSample s;
    s.seconds = play;
    s.round = dm.CurData->CurRound;
    s.star = dm.CurStarIndex;
    s.chatIndex = dm.CurData->CurChatIndex;
    s.power = dm.CurPower;
    s.rate = static_cast<double>(dm.TotalRates);
    const AutoplayCounters& c = player.Counters();
    s.purchases = c.plans + c.upgrades + c.buildings;
    return s;
}

}  // namespace

SimResult RunSimulation(const SimOptions& options) {
    SimResult result;
    engine::ManualClock clock;
    ClockScope clockScope(clock);
    // Seeding and clearing leftover state come before the game is built, so its startup already
    // draws from the given seed and starts from fresh singletons.
    engine::Random::Seed(options.seed);
    SingletonRegistry::ResetAll();
    engine::ResetWorld();

    engine::FakeAdNetwork network;
    network.SetMode(engine::FakeAdNetwork::Mode::Grant);
    Autoplayer player(options.play);
    std::vector<AwaySpell> away = options.away;
    // Sorting lets one index walk the spells in a single pass. Spells with the same time run in no
    // guaranteed order.
    std::sort(away.begin(), away.end(), [](const auto& a, const auto& b) { return a.when < b.when; });
    std::size_t nextAway = 0;
    bool reloaded = false;
    bool endingRecorded = false;

    const auto wallStart = Steady::now();
    auto nextProgress = wallStart;
    const auto progress = [&](double play) {
        if (!options.progress)
            return;
        const DataManager& dm = DataManager::Instance();
        char power[32];
        std::snprintf(power, sizeof power, "%.4g", dm.CurPower);
        *options.progress << "[sim] " << Clock(play) << "  round " << dm.CurData->CurRound << "  star "
                          << dm.CurStarIndex << "  chat " << dm.CurData->CurChatIndex << "  power " << power
                          << std::endl;
    };

    {
        // The inner block ends the game before the wall time is taken, so the teardown is included
        // in it. Everything that reads DataManager must stay inside.
        SimGame game(network, player);
        StarRecord current;
        current.round = DataManager::Instance().CurData->CurRound;
        current.star = DataManager::Instance().CurStarIndex;
        AutoplayCounters atStarStart;
        double play = 0.0;
        double nextSample = 0.0;
        double powerAtWarp = 0.0;
        double lastNews = 0.0;  // play time of the last new chat row or purchase
        int lastChatRow = -1;
        int64_t lastPurchases = 0;
        int lastAffordable = 0;
        std::string processAway;  // start time of the process the player last left for
        while (true) {
            DataManager* dm = &DataManager::Instance();
            // Tested before the limit, so a run that meets both in the same frame counts as
            // reached, and a save already at the target ends with no frames played.
            if (Reached(options.until, *dm, result, play)) {
                result.reached = true;
                break;
            }
            if (play >= options.limitSeconds) {
                result.stopReason = "did not reach " + TargetText(options.until) + " within " +
                                    Clock(options.limitSeconds) + " of simulated play";
                break;
            }
            // Handles each spell that is due in one pass; a spell at 0 is spent before the first
            // frame.
            while (nextAway < away.size() && away[nextAway].when <= play) {
                const double paid = game.Away(clock, away[nextAway].seconds);
                result.awaySpells.push_back({play, away[nextAway].seconds, paid});
                result.awaySeconds += away[nextAway].seconds;
                ++nextAway;
            }
            if (options.reloadAt && !reloaded && play >= *options.reloadAt) {
                game.Reload();
                reloaded = true;
                ++result.reloads;
                dm = &DataManager::Instance();
            }
            // Read after the away spells and the reload, so the comparisons below see only what
            // the frame and the player's step changed.
            const int starBefore = dm->CurStarIndex;
            const int roundBefore = dm->CurData->CurRound;
            const double powerBefore = dm->CurPower;
            const bool warpOverBefore = dm->CurData->IsWarp;
            game.Frame(clock);
            ++result.frames;
            // Computed from the frame count instead of added up, so rounding errors do not pile up
            // over a long run.
            play = static_cast<double>(result.frames) * kFrameSeconds;
            player.Step(play);
            if (play >= nextSample) {
                // At least one frame apart, so a zero or negative interval samples each frame.
                nextSample = play + std::max(options.sampleSeconds, kFrameSeconds);
                result.samples.push_back(Sample(*dm, player, play));
            }
            // The warp empties the balance in the frame it starts.
            if (warpOverBefore && !dm->CurData->IsWarp)
                powerAtWarp = powerBefore;
            // CompletionTimes identifies the process. Remembering it keeps the player from leaving
            // again for the same one while FinishTime is still positive. Two seconds are added to
            // the remaining time, so 600 left means 602 away.
            if (options.awayDuringProcesses && dm->CurData->FinishTime > 0.0f &&
                dm->CurData->CompletionTimes != processAway) {
                processAway = dm->CurData->CompletionTimes;
                const double seconds = static_cast<double>(dm->CurData->FinishTime) + 2.0;
                const double paid = game.Away(clock, seconds);
                result.awaySpells.push_back({play, seconds, paid, true});
                result.awaySeconds += seconds;
            }

            // Something new to read or buy: a chat row, a purchase, or an item the balance now covers.
            const AutoplayCounters& done = player.Counters();
            const int64_t purchases = done.plans + done.upgrades + done.buildings;
            const int affordable = Affordable(*dm);
            if (dm->CurData->CurChatIndex != lastChatRow || purchases != lastPurchases ||
                affordable > lastAffordable) {
                lastChatRow = dm->CurData->CurChatIndex;
                lastPurchases = purchases;
                lastNews = play;
            }
            // Updated in each frame, also downwards: if buying cuts the count from 3 to 1, a later
            // rise to 2 is news again.
            lastAffordable = affordable;
            if (play - lastNews > current.longestQuietSeconds) {
                current.longestQuietSeconds = play - lastNews;
                current.longestQuietRow = lastChatRow;
            }
            // A frame is charged to one wait at most, and lack of power takes precedence over the
            // story.
            if (player.WaitingForPower())
                current.waitPowerSeconds += kFrameSeconds;
            else if (StoryWaits(*dm))
                current.waitStorySeconds += kFrameSeconds;

            // A star change that comes with a new round is not an arrival.
            const bool arrived = dm->CurStarIndex != starBefore && dm->CurData->CurRound == roundBefore;
            if (arrived) {
                current.arrived = true;
                current.playSeconds = play - current.startSeconds;
                current.powerBeforeWarp = powerBefore;
                current.powerAtArrival = powerAtWarp;
                current.counters = Minus(player.Counters(), atStarStart);
                result.stars.push_back(current);
                atStarStart = player.Counters();
                current = StarRecord{};
                current.round = dm->CurData->CurRound;
                current.star = dm->CurStarIndex;
                current.startSeconds = play;
                progress(play);
            }
            // The flag keeps an ending from being recorded again in later frames. With an ending
            // as the target, the star record is left open here, because the loop ends on the next
            // pass and the code after it pushes that record.
            if (const auto ending = player.Ending(); ending && !endingRecorded) {
                endingRecorded = true;
                result.endings.push_back(*ending);
                result.endingSeconds.push_back(play);
                if (options.until.kind != SimTarget::Kind::Ending) {
                    current.playSeconds = play - current.startSeconds;
                    current.counters = Minus(player.Counters(), atStarStart);
                    result.stars.push_back(current);
                    atStarStart = player.Counters();
                    player.StartNewRound();
                    endingRecorded = false;
                    current = StarRecord{};
                    current.round = dm->CurData->CurRound;
                    current.star = dm->CurStarIndex;
                    current.startSeconds = play;
                }
            }
            if (options.progress && Steady::now() >= nextProgress) {
                nextProgress = Steady::now() + std::chrono::seconds(1);
                progress(play);
            }
        }
        // Closes the star the run stopped at, with arrived still false, so the result holds at
        // least one star record.
        current.playSeconds = play - current.startSeconds;
        current.counters = Minus(player.Counters(), atStarStart);
        result.stars.push_back(current);
        result.playSeconds = play;
        result.totals = player.Counters();
        result.final = CaptureState();
        result.samples.push_back(Sample(DataManager::Instance(), player, play));
        progress(play);
    }
    result.wallSeconds = std::chrono::duration<double>(Steady::now() - wallStart).count();
    result.framesPerSecond =
        result.wallSeconds > 0 ? static_cast<double>(result.frames) / result.wallSeconds : 0.0;
    return result;
}
