#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/cli/CommandLine.h"

// Subcommands of the starfold binary ("starfold save check FILE"). A subcommand is
// one file app/<Name>Command.cpp holding a registrar at namespace scope:
//
//     CommandAction DefineSave(CLI::App& save) {
//         auto args = std::make_shared<SaveArgs>();
//         cli::Argument(save, "FILE", args->file, "the save file");
//         return [args] { return RunSave(*args); };
//     }
//     const CommandRegistrar registrar("save", "Summarise or validate a save file.", &DefineSave);
//
// `define` adds the subcommand's flags and commands to `command` and returns
// what runs it once the whole command line has parsed; its result is the exit
// status (cli::kDone, cli::kFailed; usage errors never reach it). --help lists
// every registered subcommand with its one-line description.
using CommandAction = std::function<int()>;
using CommandDefine = CommandAction (*)(CLI::App& command);

struct Command {
    std::string name;
    std::string description;
    CommandDefine define;
};

class CommandRegistrar {
public:
    CommandRegistrar(const char* name, const char* description, CommandDefine define);
};

// Every registered subcommand, sorted by name.
std::vector<Command> Commands();
