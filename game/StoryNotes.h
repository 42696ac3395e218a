#pragma once

#include "data/content/StoryScript.h"

// What the game's scripts do at each chat row (scene and story events, in the
// order they run) and what a waiting row waits for, as short notes for the play
// script. Like GameFacts, it joins the content tools to the script tables of game/.
RowNotes StoryRowNotes();
