#pragma once
#include <string>
#include <vector>

// Subcommands of the starfold binary ("starfold save check FILE"). A subcommand is
// one file app/<Name>Command.cpp holding a registrar at namespace scope:
//
//     static int RunSave(std::vector<std::string> args) { ... return 0; }
//     static const CommandRegistrar registrar("save", "show|check FILE  read a save file", &RunSave);
//
// `args` holds the words after the subcommand's name; the return value is the exit status
// (0 done, 1 failed, 2 bad usage). --help lists every registered subcommand.
using CommandMain = int (*)(std::vector<std::string> args);

struct Command {
    std::string name;
    std::string help;
    CommandMain run;
};

class CommandRegistrar {
public:
    CommandRegistrar(const char* name, const char* help, CommandMain run);
};

// Every registered subcommand, sorted by name.
std::vector<Command> Commands();
const Command* FindCommand(const std::string& name);
