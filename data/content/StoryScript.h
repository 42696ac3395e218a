#pragma once
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "data/content/StoryCompiler.h"

// The story as a play script for writers and reviewers: every line in the
// order the chapters are written, with its row, its speaker, the answers of a
// group and the rows they lead to, jumps, waits, stops, and what the game's
// scripts do at the row (the notes the caller supplies).
struct StoryScriptOptions {
    bool english = true;  // false: the simplified Chinese texts
    int from = 0;         // rows outside [from, to] are left out
    int to = INT_MAX;
};

// What happens at a row besides its text, e.g. "effect: plan 22" or "waits for: plan 22".
using RowNotes = std::map<int, std::vector<std::string>>;

// Throws StoryError naming the file and line of a broken chapter.
std::string FormatStoryScript(const std::vector<StorySource>& sources, const RowNotes& notes,
                              const StoryScriptOptions& options);
