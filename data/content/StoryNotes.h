#pragma once

#include "data/content/StoryScript.h"

// What the game's scripts do at each chat row (scene and story events, in the
// order they run) and what a waiting row waits for, as short notes for the play
// script. Like GameFacts, the one place besides it that reads game/'s tables.
RowNotes StoryRowNotes();
