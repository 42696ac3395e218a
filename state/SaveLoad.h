#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/PlayerData.h"

// Loading the player's saves at start-up, with everything that keeps a
// damaged or odd file from costing the player progress.
namespace SaveLoad {

// Decodes a save text as the game takes it. Throws SaveFileError naming
// `source` when the JSON does not fit the record, or when the text holds a
// member the reader does not know while a member of the record is missing
// (a changed member name would otherwise silently reset that member).
// Values out of range are bounded (state/SaveBounds.h); `corrections` gets
// one line per change.
std::shared_ptr<PlayerData> Decode(std::string_view text, const std::string& source,
                                   std::vector<std::string>& corrections);

// A save file as read for start-up.
struct Read {
    std::shared_ptr<PlayerData> record;  // none: missing, blank, or failed
    std::string text;                    // the bytes read, when any
    bool failed = false;                 // present but not loadable
    bool unreadable = false;             // failed before its bytes could be read
    std::string error;                   // why it failed, naming the file
};
// Reads and decodes `path`; logs a warning for every bounded value.
Read ReadFile(const std::string& path);

// Keeps a main save that failed to load out of the way of later writes, as
// "<path>.damaged-<yyyyMMdd-HHmmss>" beside it: a copy of `read.text`, or
// the file itself moved when its bytes could not be read. Returns the new
// path, or none with `error` set.
std::optional<std::string> KeepAside(const std::string& path, const Read& read, std::string& error);

// Removes the temporary files that interrupted writes of `path` left behind
// ("<path>.tmp.*") and that are more than a minute old. Returns how many.
int RemoveStaleTemporaries(const std::string& path);

}  // namespace SaveLoad
