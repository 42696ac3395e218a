#include <gtest/gtest.h>

#include "game/autoplay/AutoplayPolicy.h"

namespace {

TEST(AutoplayPolicy, NamesRoundTripAndUnknownNamesAreRefused) {
    for (auto policy : {AnswerPolicy::First, AnswerPolicy::Second, AnswerPolicy::Third, AnswerPolicy::Reaping,
                        AnswerPolicy::Symbiosis, AnswerPolicy::Keeper}) {
        const auto name = AnswerPolicyName(policy);
        EXPECT_EQ(ParseAnswerPolicy(name), policy) << name;
        EXPECT_NE(AnswerPolicyChoices().find(name), std::string::npos) << name;
    }
    EXPECT_FALSE(ParseAnswerPolicy("First"));
    EXPECT_FALSE(ParseAnswerPolicy(""));
}

TEST(AutoplayPolicy, BigChoicePlansFollowThePolicy) {
    struct Case {
        AnswerPolicy policy;
        int plan;
        std::optional<int> preferred;
    };
    const Case cases[] = {
        {AnswerPolicy::First, 8, 7},
        {AnswerPolicy::Reaping, 8, 7},
        {AnswerPolicy::Second, 7, 8},
        {AnswerPolicy::Symbiosis, 62, 63},
        {AnswerPolicy::Third, 37, 38},
        {AnswerPolicy::Symbiosis, 38, 37},
        // Choices of two: the third answer falls back to the second plan.
        {AnswerPolicy::Third, 13, 14},
        {AnswerPolicy::Third, 63, 63},
        {AnswerPolicy::Keeper, 36, 38},
        {AnswerPolicy::Keeper, 51, 52},
        // The last choice: each policy either goes through the gate or holds the tear.
        {AnswerPolicy::First, 65, 66},
        {AnswerPolicy::Second, 65, 66},
        {AnswerPolicy::Keeper, 65, 66},
        {AnswerPolicy::Third, 66, 65},
        {AnswerPolicy::Reaping, 66, 65},
        {AnswerPolicy::Symbiosis, 66, 65},
        // Plans outside the big choices, and the 0 that ends a short choice.
        {AnswerPolicy::First, 9, std::nullopt},
        {AnswerPolicy::First, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PreferredChoicePlan(c.policy, c.plan), c.preferred)
            << AnswerPolicyName(c.policy) << " plan " << c.plan;
    }
}

TEST(AutoplayPolicy, PopPoliciesPressTheFirstOrLastButtonShown) {
    for (auto policy : {PopPolicy::First, PopPolicy::Last}) {
        const auto name = PopPolicyName(policy);
        EXPECT_EQ(ParsePopPolicy(name), policy) << name;
        EXPECT_NE(PopPolicyChoices().find(name), std::string::npos) << name;
    }
    EXPECT_FALSE(ParsePopPolicy("second"));
    struct Case {
        std::array<bool, 3> shown;
        int first, last;
    };
    const Case cases[] = {
        {{true, true, true}, 1, 3},
        {{true, true, false}, 1, 2},
        // A lone button is both the first and the last.
        {{false, true, false}, 2, 2},
        {{true, false, true}, 1, 3},
        // An event without buttons is closed without pressing one.
        {{false, false, false}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PopButton(PopPolicy::First, c.shown), c.first);
        EXPECT_EQ(PopButton(PopPolicy::Last, c.shown), c.last);
    }
}

TEST(AutoplayPolicy, AnswerSlots) {
    struct Case {
        AnswerPolicy policy;
        int group;
        int slot;
    };
    const Case cases[] = {
        {AnswerPolicy::First, 46, 0},     {AnswerPolicy::Second, 46, 1},    {AnswerPolicy::Third, 46, 2},
        {AnswerPolicy::Reaping, 836, 0},  {AnswerPolicy::Symbiosis, 836, 0},
        // The keeper answers first, except at Anvil's trust question.
        {AnswerPolicy::Keeper, 1738, 0},  {AnswerPolicy::Keeper, 836, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnswerSlot(c.policy, c.group), c.slot) << AnswerPolicyName(c.policy) << " group " << c.group;
}

TEST(AutoplayPolicy, AChoiceFallsBackToTheNextBestPlanOnOffer) {
    // Transmutation is offered only on some paths: without it the third
    // policy and the keeper take the symbiosis, not the reaping.
    EXPECT_EQ(ChoicePreferences(AnswerPolicy::Keeper, 37), (std::vector<int>{38, 37, 36}));
    EXPECT_EQ(ChoicePreferences(AnswerPolicy::Second, 36), (std::vector<int>{37, 36, 38}));
    EXPECT_EQ(ChoicePreferences(AnswerPolicy::First, 14), (std::vector<int>{13, 14}));
    EXPECT_TRUE(ChoicePreferences(AnswerPolicy::First, 9).empty());
}

TEST(AutoplayPolicy, OnlyTheKeeperSparesTheCulturesTheKindestEndingNeeds) {
    for (int culture : {5, 6, 9}) {
        EXPECT_TRUE(SparesCulture(AnswerPolicy::Keeper, culture)) << culture;
        EXPECT_FALSE(SparesCulture(AnswerPolicy::Symbiosis, culture)) << culture;
    }
    for (int culture : {0, 4, 7})
        EXPECT_FALSE(SparesCulture(AnswerPolicy::Keeper, culture)) << culture;
}

TEST(AutoplayPolicy, ABuildingIsBoughtWhileSavingOnlyWhenItBringsThePlanNearer) {
    struct Case {
        double missing, income, cost, rate;
        bool buy;
    };
    const Case cases[] = {
        // 1000 missing at 10/s: 100 s. A building of 100 adding 10/s: 1100 / 20 = 55 s.
        {1000, 10, 100, 10, true},
        // The same building when only 50 are missing: 150 / 20 = 7.5 s against 5 s.
        {50, 10, 100, 10, false},
        // Break-even is not worth it: 1100 / 11 = 100 s.
        {1000, 10, 100, 1, false},
        // No income yet: anything that produces helps, a building that produces nothing does not.
        {1000, 0, 100, 1, true},
        {1000, 0, 100, 0, false},
        // Nothing missing: the plan is affordable and comes first.
        {0, 10, 1, 100, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildingBringsPlanNearer(c.missing, c.income, c.cost, c.rate), c.buy)
            << c.missing << " missing, " << c.income << "/s, building " << c.cost << " for " << c.rate
            << "/s";
    }
}

}  // namespace
