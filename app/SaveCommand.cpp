#include <iostream>

#include "app/Subcommand.h"
#include "state/SaveReport.h"

namespace {

// The save command parses its own words, help included.
CommandAction DefineSave(CLI::App& save) {
    save.prefix_command();
    save.set_help_flag();
    return [&save] { return RunSaveCommand(save.remaining(), std::cout, std::cerr); };
}

const CommandRegistrar registrar("save", kSaveCommandDescription, &DefineSave);

}  // namespace
