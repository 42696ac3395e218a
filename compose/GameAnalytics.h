#pragma once

// Gives the game its analytics: the rules' event link, the scene id of the publisher
// sink and the counts a logout report clears. Passed to InstallAnalytics, which runs it
// at each start of the game.
void LinkGameAnalytics();
