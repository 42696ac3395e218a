#pragma once
#include <map>

#include "game/ScriptTypes.h"

// The declarative script tables, keyed by item or chat row ID.
using ScriptTable = std::map<int, Script>;
using ConditionTable = std::map<int, Condition>;

// Purchase actions: plans 0–67, upgrades 0–52, and the buildings that have one.
ScriptTable PlanScripts();
ScriptTable UpgradeScripts();
ScriptTable BuildingScripts();

// What showing a chat row does.
ScriptTable ChatRowEffects();
// What tapping an answer row or an expandable message does.
ScriptTable ChatAnswerScripts();
// When the story may go on from a waiting row.
ConditionTable ChatConditions();
