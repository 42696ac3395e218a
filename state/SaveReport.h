#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "state/PlayerData.h"

// Problems that make a decoded record unusable by the game although its JSON
// fits: date-time texts that do not parse, per-row flag lists of the wrong
// length. Each line names the member.
std::vector<std::string> SaveRecordProblems(const PlayerData& data);

// A readable summary of a record: star, chat index, power, round and the
// counts of owned items.
std::string SaveSummary(const PlayerData& data);

inline constexpr const char* kSaveCommandDescription = "Summarise or validate a save file.";

// "show FILE" and "check FILE" of the save command (`args` are the words after
// "save"; --help prints the usage). Returns the exit status:
// 0 done (check: the file is valid), 1 the file is unreadable or invalid (the
// message names the file, byte offset and member), 2 bad usage.
int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
