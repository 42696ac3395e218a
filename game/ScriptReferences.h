#pragma once
#include <string>
#include <vector>

#include "game/ScriptTypes.h"

// One content entry named by a script, a condition or the chat engine.
struct ScriptReference {
    RefKind kind = RefKind::None;
    int id = 0;
    std::string name;   // asset or text key, for the kinds named by text
    std::string where;  // e.g. "plan action 7", "row effect 359", "row condition 40"
};

// Every reference of the script tables and of the fixed rows and plans of the
// chat engine, in table order.
std::vector<ScriptReference> ScriptReferences();

// The fixed chat rows and plans the chat engine itself names.
inline constexpr int kOpeningLastRow = 8;
inline constexpr int kStoryFirstRow = 9;
inline constexpr int kReapingPlans[] = {7, 13, 19, 27, 36, 43, 51, 57, 62};
