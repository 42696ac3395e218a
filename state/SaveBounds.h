#pragma once
#include <string>
#include <vector>

#include "state/PlayerData.h"

// Values of a decoded save that parse but make no sense to the game: counts,
// indices and star numbers outside what any content reaches, volumes and
// delays outside their settings, date-times that do not parse, per-row flag
// lists of the wrong length. BoundRecord brings each into range and returns
// one line per change, naming the member, the value found and the value used.
// The game applies it to every record it loads and `starfold save check`
// reports the same lines, so the two always agree.
std::vector<std::string> BoundRecord(PlayerData& data);
