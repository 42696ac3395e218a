#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "game/ScriptTables.h"
#include "game/autoplay/AutoplayHands.h"
#include "game/autoplay/AutoplayPolicy.h"

// What the built-in player did, counted from the start of a run.
struct AutoplayCounters {
    int64_t taps = 0;
    int64_t plans = 0;
    int64_t upgrades = 0;
    int64_t buildings = 0;
    int64_t answers = 0;
    // Ads asked for, offers turned down, ads that did not grant.
    int64_t adsTaken = 0;
    int64_t adsRefused = 0;
    int64_t adsFailed = 0;
    int64_t strikes = 0;
    int64_t launches = 0;  // presses that fire a missile at the story's target
    int64_t reverts = 0;
    int64_t popups = 0;  // pop-up events answered
};

struct AutoplayOptions {
    AnswerPolicy policy = AnswerPolicy::First;
    PopPolicy pops = PopPolicy::First;
    // Ad offers are taken (through ADManager) or refused.
    bool takeAds = false;
    double tapsPerSecond = 5.0;
    // Seconds between two looks at the project lists and the cultures.
    double shoppingInterval = 0.5;
    // Seconds a new group of answers, or a pop-up event, is read before one is tapped.
    double readingSeconds = 2.0;
};

// A player that drives a running game through the operations the main panel
// uses: taps through DataManager::ClickAdd while taps are allowed, purchases
// through game/Purchase.h, answers through the chat engine's tap operation,
// ad offers through ADManager, strikes through UnderAttackStart, pop-up buttons
// through the event's button callbacks, a new round at an ending. It reads the game state and never writes it except where the
// panel itself does (the first free multiplier, the strike's price).
class Autoplayer {
public:
    explicit Autoplayer(AutoplayOptions options) : options_(options) {}
    // Presses through `hands` from now on (not owned; null goes back to pressing into the game).
    void SetHands(AutoplayHands* hands) { hands_ = hands ? hands : &directHands_; }

    // Registers the panel's hooks with the running DataManager; again after
    // every start-up of the game.
    void Attach();
    // One frame of play at simulated time `now` (seconds), after the game's frame.
    void Step(double now);

    // A new round at the ending reached: the end screen's button.
    void StartNewRound();

    const AutoplayCounters& Counters() const { return counters_; }
    // The credits index of the ending reached since the last new round.
    std::optional<int> Ending() const { return ending_; }
    // The cheapest plan on the list, or a building the story waits for, is not yet affordable.
    bool WaitingForPower() const { return waitingForPower_; }

    // The buildings the story's current row waits for that do not yet have the count it asks.
    std::vector<int> StoryBuildingNeeds() const;

private:
    void Tap(double now);
    void Shop();
    bool BuyPlan();
    bool BuyUpgrade();
    bool BuyBuilding();
    void Answer(double now);
    void AnswerPopEvent(double now);
    void Strike();
    void Launch();
    void TakeMultiplierAd();
    void OfferAd(int type);
    double IncomePerSecond() const;

    AutoplayOptions options_;
    AutoplayHands directHands_;
    AutoplayHands* hands_ = &directHands_;
    AutoplayCounters counters_;
    ConditionTable conditions_ = ChatConditions();
    double nextTap_ = 0.0;
    double nextShopping_ = 0.0;
    int answerGroup_ = -1;
    double answerGroupSeen_ = 0.0;
    int popSeen_ = -1;
    double popSeenAt_ = 0.0;
    double nextRtAd_ = 0.0;
    double nextAdPlan_ = 0.0;
    double nextLaunch_ = 0.0;
    double launchPause_ = 5.0;
    int lastHitNum_ = 0;
    std::optional<double> pendingPlanCost_;
    std::optional<double> revertAt_;
    std::optional<int> ending_;
    bool endingSeen_ = false;
    bool waitingForPower_ = false;
    double now_ = 0.0;
};
