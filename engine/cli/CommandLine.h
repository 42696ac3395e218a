#pragma once
// The command-line layer of every Starfold program (the game, its subcommands
// and the content tools), on CLI11. One house style for all of them:
//
// - every program and command has a one-line description, and `-h`/`--help`
//   prints it with the usage line and every flag, then exits 0;
// - a bad command line prints "PROGRAM COMMAND: WORD: problem" and the usage
//   line on standard error and exits 2; the message names the flag or word;
// - `--flag value` and `--flag=value` both work; a flag given twice keeps its
//   last value; a switch takes no value.
//
// A command file builds its part of the tree with Command, Switch, Value and
// Argument, then asks Selected() which command was chosen.

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// Exit statuses shared by every program.
inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

// A program: `name` as typed, `description` one line.
std::unique_ptr<CLI::App> Program(const std::string& name, const std::string& description);

// A command under `parent` ("starfold save", "tablepack pack").
CLI::App& Command(CLI::App& parent, const std::string& name, const std::string& description);

// A switch: sets `target` when given.
CLI::Option* Switch(CLI::App& app, const std::string& flag, bool& target, const std::string& description);

// A flag with a value. `parse` turns the text into the value, or nothing when
// the text is not one; the error then reads "FLAG: bad value 'TEXT' (expected
// EXPECTED)". `valueName` is the placeholder in the help ("S", "DIR"). Every
// value given is checked and stored in turn, so a store that assigns keeps the
// last and one that appends keeps them all.
template <class T>
CLI::Option* Value(CLI::App& app, const std::string& flag, const std::string& valueName,
                   std::function<std::optional<T>(const std::string&)> parse, std::function<void(T)> store,
                   const std::string& expected, const std::string& description);

// A text flag whose value may not be empty ("--data-dir DIR").
CLI::Option* Text(CLI::App& app, const std::string& flag, const std::string& valueName, std::string& target,
                  const std::string& description);

// A required word in place ("FILE"), and a required list of one or more ("CHAPTER...").
CLI::Option* Argument(CLI::App& app, const std::string& name, std::string& target,
                      const std::string& description);
CLI::Option* Arguments(CLI::App& app, const std::string& name, std::vector<std::string>& target,
                       const std::string& description);

// Parses the words after the program name. Nothing when the program should go
// on; otherwise the exit status, after printing the help asked for to `out`
// (kDone) or the usage error to `err` (kUsage).
std::optional<int> Parse(CLI::App& program, const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err);

// The same over main()'s arguments, on standard output and error.
std::optional<int> Parse(CLI::App& program, int argc, char** argv);

// The command chosen under `app`, or null when none was.
CLI::App* Selected(CLI::App& app);

// "starfold save show": the names from the program down to `app`.
std::string PathOf(const CLI::App& app);

// Writes "PATH: message" to `err` for a failure that is not about usage.
void Report(const CLI::App& app, std::ostream& err, const std::string& message);

template <class T>
CLI::Option* Value(CLI::App& app, const std::string& flag, const std::string& valueName,
                   std::function<std::optional<T>(const std::string&)> parse, std::function<void(T)> store,
                   const std::string& expected, const std::string& description) {
    auto apply = [flag, parse = std::move(parse), store = std::move(store),
                  expected](const CLI::results_t& r) {
        for (const std::string& text : r) {
            std::optional<T> value = parse(text);
            if (!value)
                throw CLI::ValidationError(flag, "bad value '" + text + "' (expected " + expected + ")");
            store(std::move(*value));
        }
        return true;
    };
    return app.add_option(flag, std::move(apply), description)
        ->type_name(valueName)
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

}  // namespace cli
