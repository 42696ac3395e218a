#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the built-in player answers the story's forks and which plan of each
// big choice (reaping or symbiosis) it buys.
//  - first, second, third: that answer of every group of three; at a big
//    choice the plan in the same position (the third falls back to the second
//    where a choice offers only two);
//  - reaping, symbiosis: the first answer, and the reaping or the symbiosis
//    plan at every big choice;
//  - keeper: the first answer (the second at Anvil's trust question, so that
//    Ash reads us before it merges), the gentlest plan of every big choice,
//    and no strike on the cultures the kindest ending needs.
// At the last choice each policy goes through the gate or holds the tear, so
// that the policies together reach every ending.
enum class AnswerPolicy { First, Second, Third, Reaping, Symbiosis, Keeper };

std::optional<AnswerPolicy> ParseAnswerPolicy(std::string_view name);
std::string_view AnswerPolicyName(AnswerPolicy policy);
// "first|second|third|reaping|symbiosis|keeper".
std::string AnswerPolicyChoices();

// Which button of a pop-up event the built-in player presses once it has read it:
//  - first: the first button (the offer taken, the chain followed);
//  - last: the last button the event shows (mostly the cautious one).
enum class PopPolicy { First, Last };

std::optional<PopPolicy> ParsePopPolicy(std::string_view name);
std::string_view PopPolicyName(PopPolicy policy);
// "first|last".
std::string PopPolicyChoices();

// The button (1-3) the policy presses among those an event shows; 0 when it shows none.
int PopButton(PopPolicy policy, const std::array<bool, 3>& shown);

// Position (0, 1, 2) of the answer the policy taps in the group of three
// whose first row is `groupRow`.
int AnswerSlot(AnswerPolicy policy, int groupRow);

// The plan the policy buys at the big choice that `planId` belongs to; none
// when the plan is not part of a big choice.
std::optional<int> PreferredChoicePlan(AnswerPolicy policy, int planId);

// The plans of the big choice that `planId` belongs to, best first for the
// policy: a plan is bought only while no plan before it is on offer. Empty
// when the plan is not part of a big choice.
std::vector<int> ChoicePreferences(AnswerPolicy policy, int planId);

// Whether the policy never strikes the culture.
bool SparesCulture(AnswerPolicy policy, int cultureId);

// Saving `missing` more power for a plan at `income` per second: whether a building
// of price `cost` adding `rate` per second brings the plan nearer. Without income
// any building helps.
bool BuildingBringsPlanNearer(double missing, double income, double cost, double rate);
