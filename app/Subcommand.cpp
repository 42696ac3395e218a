/*
 * Gathers the subcommands that registrars add while static objects are built, and hands out a
 * name-sorted copy.
 */
#include "app/Subcommand.h"

#include <algorithm>

namespace {

// The function-local static is built on first use, whichever file's registrar runs first.
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}

}  // namespace

CommandRegistrar::CommandRegistrar(const char* name, const char* description, CommandDefine define) {
    Registry().push_back({name, description, define});
}

std::vector<Command> Commands() {
    std::vector<Command> sorted = Registry();
    std::sort(sorted.begin(), sorted.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    return sorted;
}
