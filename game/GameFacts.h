#pragma once
#include <vector>

#include "data/content/ContentCheck.h"

// What the game's scripts and code name, taken from the script tables of
// game/ (ScriptReferences, the answer and condition tables) and the list of
// text keys the code looks up. The checker itself stays free of game code;
// this is the one place that joins the two.
ScriptFacts GameFacts();

// Every reference of the scripts, plus the chat rows that carry a row effect or
// a tap action: those rows must exist too, or their scripts never run.
std::vector<ContentRef> GameReferences();
