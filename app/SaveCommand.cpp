#include <iostream>

#include "app/Subcommand.h"
#include "state/SaveReport.h"

namespace {

int RunSave(std::vector<std::string> args) {
    return RunSaveCommand(args, std::cout, std::cerr);
}

const CommandRegistrar registrar("save", "show|check FILE  summarise or validate a save file", &RunSave);

}  // namespace
