// tablepack: packs source tables (TSV) into the game's packed table format
// and back, and shows or checks packed tables.

#include <cstdio>
#include <exception>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "data/TableKey.h"
#include "data/TablePack.h"
#include "engine/cli/CommandLine.h"

namespace {

// What the parsed command line leaves for a command's `run`. All commands share the one instance,
// which works because a single command runs per call.
struct Args {
    // Stays at the default unless --key-hex is given.
    TableKey::Key key = TableKey::Default();
    std::vector<std::string> files;
};

struct FileArgument {
    const char* name;
    const char* description;
};

// One command: its files in order, and what it does with them.
struct Verb {
    const char* name;
    const char* description;
    const char* notes;
    // The position here is the index `run` uses in `Args::files`, so reordering the entries means
    // changing the lambda too.
    std::vector<FileArgument> files;
    std::function<void(const Args&)> run;
};

// The largest number of files a verb takes; pack and unpack take two. `Args::files` is sized to
// it, so a verb with a third file must raise it or main would index past the end.
constexpr std::size_t kMostFiles = 2;

// The table is static because main keeps pointers to its entries until the chosen command has run.
const std::vector<Verb>& Verbs() {
    static const std::vector<Verb> verbs = {
        {"pack",
         "Pack a source table.",
         "IN.tsv is UTF-8 text: a line of column names, a line of types (int, long, float,\n"
         "bool, string), a line of comments, then the data rows, cells separated by tabs;\n"
         "\\t \\n \\r \\\\ inside a cell stand for tab, line feed, carriage return and\n"
         "backslash. Every cell must fit its column's type. OUT.data is replaced atomically.",
         {{"IN.tsv", "the source table"}, {"OUT.data", "the packed table to write"}},
         [](const Args& a) { TablePack::Pack(a.files[0], a.files[1], a.key); }},
        {"unpack",
         "Write the source form of a packed table.",
         "Packing the result again gives the same cells.",
         {{"IN.data", "the packed table"}, {"OUT.tsv", "the source table to write"}},
         [](const Args& a) { TablePack::Unpack(a.files[0], a.files[1], a.key); }},
        {"dump",
         "Print every cell of a packed table, one per line.",
         "The header rows are included.",
         {{"FILE.data", "the packed table"}},
         [](const Args& a) { std::fputs(TablePack::Dump(a.files[0], a.key).c_str(), stdout); }},
        {"check",
         "Parse a packed table strictly and report its size.",
         "Prints the row and column counts.",
         {{"FILE.data", "the packed table"}},
         [](const Args& a) { std::printf("%s\n", TablePack::Check(a.files[0], a.key).c_str()); }},
    };
    return verbs;
}

}  // namespace

int main(int argc, char** argv) {
    const auto program =
        cli::Program("tablepack", "Convert tables between their source form (TSV) and the packed form.");
    // Exactly one command must be given; none at all is a usage error.
    program->require_subcommand(1);
    Args args;
    // Sized before the arguments are bound, because parsing fills the elements in place; a later
    // resize could move them.
    args.files.resize(kMostFiles);
    std::vector<std::pair<CLI::App*, const Verb*>> commands;
    for (const Verb& verb : Verbs()) {
        CLI::App& command = cli::Command(*program, verb.name, verb.description);
        command.footer(verb.notes);
        // The text is converted first and the setter then stores the key in `args`. Two digits
        // make a byte, so 22 bytes need 44 digits.
        cli::Value<TableKey::Key>(
            command, "--key-hex", "HEX", [](const std::string& t) { return TableKey::FromHex(t); },
            [&args](TableKey::Key k) { args.key = k; }, "44 hexadecimal digits",
            "the 22-byte XOR key as 44 hexadecimal digits (default: the game's key)");
        // Each command binds its first file to `files[0]` and its second, if it has one, to
        // `files[1]`. They do not clash, as only the chosen command's arguments are filled.
        for (std::size_t i = 0; i < verb.files.size(); ++i)
            cli::Argument(command, verb.files[i].name, args.files[i], verb.files[i].description);
        commands.emplace_back(&command, &verb);
    }
    if (const auto status = cli::Parse(*program, argc, argv))
        return *status;
    // Finds the command that was given, pairing the parser's object with its table entry.
    for (const auto& [command, verb] : commands) {
        if (!command->parsed())
            continue;
        try {
            verb->run(args);
        } catch (const std::exception& error) {
            // Reported against the command rather than the program, so the message belongs to the
            // verb that failed.
            cli::Report(*command, std::cerr, error.what());
            return cli::kFailed;
        }
    }
    return cli::kDone;
}
