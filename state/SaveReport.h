#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "state/PlayerData.h"

// The name of a Language value of the record ("English"), "unknown" outside 0 to 4.
const char* LanguageName(int language);

// A readable summary of a record: star, chat index, power, round and the
// counts of owned items.
std::string SaveSummary(const PlayerData& data);

inline constexpr const char* kSaveCommandDescription = "Summarise or validate a save file.";

// "show FILE" and "check FILE" of the save command (`args` are the words after
// "save"; --help prints the usage). A file is judged as the
// game judges its main save at start-up (state/SaveLoad.h): what the game
// refuses is refused with the same message, and the values the game corrects
// when it loads the file are listed in the words of the game's log.
// Returns the exit status: 0 done (check: the game loads the file), 1 the
// file is missing, empty, unreadable or refused (the message names the file
// and, for a format error, the byte offset and member), 2 bad usage.
int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
