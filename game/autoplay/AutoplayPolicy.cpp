/*
 * Holds the decisions of the built-in player: which pop-up button, answer and big-choice plan to
 * take, which cultures to spare, and whether a building pays off before a plan. The functions
 * depend only on their arguments and the constant tables, so they can be called in any order. The
 * name tables serve parsing, printing and listing alike. ChoicePreferences ranks the plans of a
 * choice, and PreferredChoicePlan takes the head of that ranking.
 */
#include "game/autoplay/AutoplayPolicy.h"

#include <algorithm>
#include <array>

namespace {

struct PolicyName {
    AnswerPolicy policy;
    std::string_view name;
};

// A new policy needs a row here, or it cannot be parsed and prints as "first". The row order is
// also the order of the listed choices.
constexpr std::array<PolicyName, 6> kNames{{
    {AnswerPolicy::First, "first"},
    {AnswerPolicy::Second, "second"},
    {AnswerPolicy::Third, "third"},
    {AnswerPolicy::Reaping, "reaping"},
    {AnswerPolicy::Symbiosis, "symbiosis"},
    {AnswerPolicy::Keeper, "keeper"},
}};

// The big choices of the stars: the reaping plan first, then the symbiosis
// plans; buying one withdraws the others. 0 ends a shorter choice.
constexpr std::array<std::array<int, 3>, 9> kBigChoices{{
    {7, 8, 0},
    {13, 14, 0},
    {19, 20, 0},
    {27, 28, 0},
    {36, 37, 38},
    {43, 44, 0},
    {51, 52, 0},
    {57, 58, 0},
    {62, 63, 0},
}};

// The last choice: through the gate, or hold the tear.
constexpr int kGatePlan = 65;
constexpr int kHoldPlan = 66;

// Anvil's trust question: its first answer takes the quick merge, which skips
// Ash reading the ark's memories.
constexpr int kAnvilTrustGroup = 836;

// The Rekindled, the Weavers and the Lamplighters: the kindest ending needs
// them alive.
constexpr std::array<int, 3> kKeptCultures{5, 6, 9};

// Gives a position within a row of kBigChoices, which is not the same as an answer slot: Keeper
// aims for position 2 here, while AnswerSlot normally gives it 0.
int ChoicePosition(AnswerPolicy policy) {
    switch (policy) {
        case AnswerPolicy::Second:
        case AnswerPolicy::Symbiosis:
            return 1;
        case AnswerPolicy::Third:
        case AnswerPolicy::Keeper:
            return 2;
        case AnswerPolicy::First:
        case AnswerPolicy::Reaping:
            break;
    }
    return 0;
}

struct PopName {
    PopPolicy policy;
    std::string_view name;
};

constexpr std::array<PopName, 2> kPopNames{{{PopPolicy::First, "first"}, {PopPolicy::Last, "last"}}};

}  // namespace

// The match is exact and case-sensitive; anything else gives nullopt, leaving the caller to decide
// what an unknown name means.
std::optional<PopPolicy> ParsePopPolicy(std::string_view name) {
    for (const auto& entry : kPopNames) {
        if (entry.name == name)
            return entry.policy;
    }
    return std::nullopt;
}

std::string_view PopPolicyName(PopPolicy policy) {
    for (const auto& entry : kPopNames) {
        if (entry.policy == policy)
            return entry.name;
    }
    return "first";
}

std::string PopPolicyChoices() {
    std::string text;
    for (const auto& entry : kPopNames) {
        // A separator goes before every name but the first, which yields "first|last".
        if (!text.empty())
            text += '|';
        text += entry.name;
    }
    return text;
}

// Buttons count from 1 and the array from 0, which leaves 0 free to mean that no button is shown.
// With the first two shown, Last gives 2 and First gives 1.
int PopButton(PopPolicy policy, const std::array<bool, 3>& shown) {
    if (policy == PopPolicy::Last) {
        for (int k = 3; k >= 1; --k) {
            if (shown[static_cast<std::size_t>(k - 1)])
                return k;
        }
        return 0;
    }
    for (int k = 1; k <= 3; ++k) {
        if (shown[static_cast<std::size_t>(k - 1)])
            return k;
    }
    return 0;
}

std::optional<AnswerPolicy> ParseAnswerPolicy(std::string_view name) {
    for (const auto& entry : kNames) {
        if (entry.name == name)
            return entry.policy;
    }
    return std::nullopt;
}

std::string_view AnswerPolicyName(AnswerPolicy policy) {
    for (const auto& entry : kNames) {
        if (entry.policy == policy)
            return entry.name;
    }
    return "first";
}

std::string AnswerPolicyChoices() {
    std::string text;
    for (const auto& entry : kNames) {
        if (!text.empty())
            text += '|';
        text += entry.name;
    }
    return text;
}

// Slots count from 0. The number of answers in the group is not considered, so the caller has to
// cope with slot 2 where only two exist.
int AnswerSlot(AnswerPolicy policy, int groupRow) {
    switch (policy) {
        case AnswerPolicy::Second:
            return 1;
        case AnswerPolicy::Third:
            return 2;
        case AnswerPolicy::Keeper:
            return groupRow == kAnvilTrustGroup ? 1 : 0;
        case AnswerPolicy::First:
        case AnswerPolicy::Reaping:
        // These two policies differ in the plans they buy; in conversations both take the first
        // answer.
        case AnswerPolicy::Symbiosis:
            break;
    }
    return 0;
}

std::vector<int> ChoicePreferences(AnswerPolicy policy, int planId) {
    // The final pair is not in kBigChoices and does not follow the positions: Third, Reaping and
    // Symbiosis rank the gate first, the others rank holding first.
    if (planId == kGatePlan || planId == kHoldPlan) {
        const bool gate = policy == AnswerPolicy::Third || policy == AnswerPolicy::Reaping ||
                          policy == AnswerPolicy::Symbiosis;
        return gate ? std::vector<int>{kGatePlan, kHoldPlan} : std::vector<int>{kHoldPlan, kGatePlan};
    }
    for (const auto& choice : kBigChoices) {
        // Plan 0 has to be refused explicitly, because the zeros that pad the shorter rows would
        // match it.
        if (std::find(choice.begin(), choice.end(), planId) == choice.end() || planId == 0)
            continue;
        // The policy's position first, then the positions below it, then those above.
        std::vector<int> order;
        const int position = ChoicePosition(policy);
        // Counting down first makes a short row fall back to its nearest lower plan: Third on {13,
        // 14, 0} skips the padding and gives 14, 13. Symbiosis on {36, 37, 38} gives 37, 36 and
        // then 38 from the second loop.
        for (int p = position; p >= 0; --p) {
            if (choice[static_cast<std::size_t>(p)] != 0)
                order.push_back(choice[static_cast<std::size_t>(p)]);
        }
        for (int p = position + 1; p < static_cast<int>(choice.size()); ++p) {
            if (choice[static_cast<std::size_t>(p)] != 0)
                order.push_back(choice[static_cast<std::size_t>(p)]);
        }
        return order;
    }
    // An empty result means that the plan belongs to no big choice.
    return {};
}

std::optional<int> PreferredChoicePlan(AnswerPolicy policy, int planId) {
    const std::vector<int> order = ChoicePreferences(policy, planId);
    if (order.empty())
        return std::nullopt;
    return order.front();
}

bool SparesCulture(AnswerPolicy policy, int cultureId) {
    return policy == AnswerPolicy::Keeper &&
           std::find(kKeptCultures.begin(), kKeptCultures.end(), cultureId) != kKeptCultures.end();
}

bool BuildingBringsPlanNearer(double missing, double income, double cost, double rate) {
    // Nothing is missing, so a purchase could only delay the plan.
    if (missing <= 0.0)
        return false;
    // Without income the plan is never reached, so any positive rate is a gain; this also keeps
    // the division below away from zero.
    if (income <= 0.0)
        return rate > 0.0;
    // Compares the time to the plan with and without the building, whose cost has to be earned
    // back as well. Missing 100 at income 10 takes 10; a building of cost 20 and rate 5 makes it
    // 120 / 15 = 8, so it helps. At cost 50 both sides are 10, and a tie counts as no gain.
    return (missing + cost) / (income + rate) < missing / income;
}
