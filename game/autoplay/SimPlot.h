#pragma once
#include <iosfwd>

#include "game/autoplay/Simulation.h"

// Draws the pacing of a run as an SVG picture: three panels over the play
// time (power and production per second on a logarithmic scale, purchases
// made, the story row reached), with a line at every star arrival and at
// every ending. A run without samples gives an empty frame.
void WriteSimSvg(const SimResult& result, std::ostream& out);
