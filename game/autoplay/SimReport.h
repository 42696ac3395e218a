#pragma once
#include <iosfwd>

#include "game/autoplay/Simulation.h"

// The name the analytics give ending `index` (credits index 0-4), "未知" otherwise.
const char* EndingName(int index);

// The per-star table, the endings and the run's totals, for the terminal.
void PrintSimTable(const SimResult& result, std::ostream& out);
// The same figures as one JSON object.
void WriteSimJson(const SimResult& result, std::ostream& out);
