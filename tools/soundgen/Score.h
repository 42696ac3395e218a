#pragma once
// Music from note sequences: instruments made of voice templates, tracks of notes.
#include <string>

#include <nlohmann/json.hpp>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// The frequency of a note name such as "A4", "C#3" or "Eb2"; throws naming `where` when
// the name is not a note.
double NoteFrequency(const std::string& name, const std::string& where);

// Renders the piece `doc` ({"bpm", "loop", "instruments", "tracks", "reverb"}). A looping
// piece is exactly as long as its longest track, with every tail folded onto its start.
Buffer RenderMusic(const nlohmann::json& doc, const std::string& where);

}  // namespace soundgen
