// tablepack: packs source tables (TSV) into the game's packed table format
// and back, and shows or checks packed tables.

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableError.h"
#include "data/TableKey.h"
#include "data/TablePack.h"

namespace {

constexpr const char* kUsage =
    "usage: tablepack COMMAND [--key-hex HEX] ARGS...\n"
    "\n"
    "  pack IN.tsv OUT.data     pack a source table\n"
    "  unpack IN.data OUT.tsv   turn a packed table back into its source form\n"
    "  dump FILE.data           print every cell of a packed table\n"
    "  check FILE.data          parse a packed table and report its rows and columns\n"
    "\n"
    "  --key-hex HEX   the 22-byte XOR key as 44 hexadecimal digits (default: the game's key)\n"
    "  --help          this text; COMMAND --help for one command\n";

struct Command {
    std::string_view name;
    int argCount;
    const char* help;
};

constexpr Command kCommands[] = {
    {"pack", 2,
     "usage: tablepack pack [--key-hex HEX] IN.tsv OUT.data\n"
     "Packs a UTF-8 TSV source table (row 0 column names, row 1 types, row 2 comments,\n"
     "then data rows; inside a cell \\t \\n \\r \\\\ stand for tab, line feed, carriage\n"
     "return and backslash) into a packed table. OUT.data is replaced atomically.\n"},
    {"unpack", 2,
     "usage: tablepack unpack [--key-hex HEX] IN.data OUT.tsv\n"
     "Writes the source form of a packed table; packing it again gives the same cells.\n"},
    {"dump", 1,
     "usage: tablepack dump [--key-hex HEX] FILE.data\n"
     "Prints every cell of a packed table, header rows included, one per line.\n"},
    {"check", 1,
     "usage: tablepack check [--key-hex HEX] FILE.data\n"
     "Parses a packed table strictly and reports its row and column counts.\n"},
};

int UsageError(const std::string& message) {
    std::fprintf(stderr, "tablepack: %s\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return UsageError("no command given");
    if (args[0] == "--help" || args[0] == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const Command* command = nullptr;
    for (const Command& c : kCommands) {
        if (c.name == args[0])
            command = &c;
    }
    if (!command)
        return UsageError("unknown command '" + args[0] + "'");

    TableKey::Key key = TableKey::Default();
    std::vector<std::string> operands;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::fputs(command->help, stdout);
            return 0;
        }
        if (args[i] == "--key-hex") {
            if (i + 1 == args.size())
                return UsageError("--key-hex needs a value");
            const auto parsed = TableKey::FromHex(args[++i]);
            if (!parsed)
                return UsageError("--key-hex needs exactly 44 hexadecimal digits, got '" + args[i] + "'");
            key = *parsed;
        } else if (args[i].starts_with("--")) {
            return UsageError("unknown option '" + args[i] + "'");
        } else {
            operands.push_back(args[i]);
        }
    }
    if (static_cast<int>(operands.size()) != command->argCount) {
        std::fprintf(stderr, "tablepack %s: expected %d file argument(s), got %zu\n%s", args[0].c_str(),
                     command->argCount, operands.size(), command->help);
        return 2;
    }

    try {
        if (command->name == "pack") {
            TablePack::Pack(operands[0], operands[1], key);
        } else if (command->name == "unpack") {
            TablePack::Unpack(operands[0], operands[1], key);
        } else if (command->name == "dump") {
            std::fputs(TablePack::Dump(operands[0], key).c_str(), stdout);
        } else {
            std::printf("%s\n", TablePack::Check(operands[0], key).c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tablepack %s: %s\n", args[0].c_str(), error.what());
        return 1;
    }
    return 0;
}
