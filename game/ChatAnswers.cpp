/*
 * Builds the table of scripts, keyed by chat row, for rows that give an answer or toggle another
 * row. Each group yields three scripts, and two side lists add a state change before or after the
 * answer step. Row 2580 picks the row it toggles by how often the player has reverted.
 */
#include <array>

#include "game/ScriptBuilders.h"
#include "game/ScriptTables.h"

using namespace sb;

namespace {

// answers[i] belongs to row first + i, so {46, {50, 54, 59}} pairs 46 with 50, 47 with 54 and 48
// with 59. Answers may repeat: in group 13 all three are 17.
struct AnswerGroup {
    int first;
    std::array<int, 3> answers;
};

constexpr AnswerGroup kGroups[] = {
    {13, {17, 17, 17}},         {46, {50, 54, 59}},         {87, {91, 95, 97}},
    {148, {152, 154, 156}},     {180, {184, 186, 189}},     {202, {206, 207, 208}},
    {276, {280, 287, 294}},     {592, {596, 599, 602}},     {667, {671, 676, 681}},
    {747, {751, 761, 765}},     {794, {798, 800, 802}},     {836, {840, 845, 849}},
    {1016, {1020, 1022, 1023}}, {1044, {1048, 1049, 1051}}, {1085, {1089, 1091, 1092}},
    {1394, {1398, 1402, 1407}}, {1455, {1459, 1466, 1469}}, {1637, {1641, 1642, 1643}},
    {1738, {1742, 1745, 1746}}, {2021, {2025, 2027, 2029}}, {2210, {2214, 2217, 2220}},
    {2742, {2746, 2748, 2751}}, {2802, {2806, 2807, 2809}}, {2933, {2937, 2951, 2961}},
    {3135, {3139, 3140, 3141}}, {3285, {3289, 3290, 3292}}, {3644, {3648, 3650, 3652}},
    {3923, {3927, 3930, 3933}}, {3963, {3967, 3970, 3972}}, {4346, {4350, 4352, 4359}},
    {4389, {4393, 4395, 4400}},
};

// Answers that set IsChoiceModeOne after their other steps, and Is3rdChoice before them.
constexpr int kModeOneAnswers[] = {276, 747, 836, 2933, 2935};
// These are rows, not groups: each is the first row of its group, so the other two options leave
// Is3rdChoice alone.
constexpr int kThirdChoiceAnswers[] = {1738, 2021, 2210};

constexpr int kExpandable[] = {140,  237,  321,  494,  696,  730,  871,  1074, 1079,
                               1139, 1477, 1656, 1941, 2106, 2685, 3420, 3682};

template <std::size_t N>
bool In(const int (&rows)[N], int row) {
    for (int r : rows) {
        if (r == row)
            return true;
    }
    return false;
}

}  // namespace

ScriptTable ChatAnswerScripts() {
    ScriptTable t;
    for (const AnswerGroup& g : kGroups) {
        for (int i = 0; i < 3; ++i) {
            const int row = g.first + i;
            Script& s = t[row];
            if (In(kThirdChoiceAnswers, row))
                s.push_back(Set(StateField::Is3rdChoice, 1));
            s.push_back(Answer(row, g.first, g.answers[i]));
            if (In(kModeOneAnswers, row))
                s.push_back(Set(StateField::IsChoiceModeOne, 1));
        }
    }
    // Row 140 toggles 141, and so on. The assignment replaces a whole script, so a row listed here
    // must not also belong to a group.
    for (int row : kExpandable) t[row] = {ChatToggle(row + 1)};
    // The message that tells how often the player has gone back.
    t[2580] = {If(Is(CondOp::RevertTimeIs, 0), ChatToggle(2581)),
               If(Is(CondOp::RevertTimeIs, 1), ChatToggle(2582)),
               If(Is(CondOp::RevertTimeAtLeast, 2), ChatToggle(2583)), Then(Achieve(25))};
    return t;
}
