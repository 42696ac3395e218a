/*
 * Builds command-line programs on CLI11 with one style of help and error text. Programs and
 * commands are declared first, with options bound to the caller's variables; Parse then fills
 * these and returns an exit code when the process should stop, or nullopt when it should go on.
 * Words that no command took are gathered instead of rejected by the library, so that this code
 * can name the word and the command it was given to.
 */
#include "engine/cli/CommandLine.h"

#include <iostream>
#include <ostream>
#include <regex>

namespace cli {
namespace {

void Style(CLI::App& app) {
    // These defaults apply to options added later, so Style has to run before the caller declares
    // any.
    app.option_defaults()->group("options");
    app.set_help_flag("-h,--help", "show this text and exit");
    // Without this CLI11 would throw on unknown words itself; LeftOver finds them instead.
    app.allow_extras();
    auto format = std::make_shared<CLI::Formatter>();
    format->label("Usage", "usage");
    format->label("SUBCOMMAND", "COMMAND");
    format->label("Positionals", "arguments");
    format->label("REQUIRED", "");
    format->column_width(24);
    app.formatter(format);
}

// The deepest command chosen on the command line.
CLI::App* Deepest(CLI::App& program) {
    CLI::App* app = &program;
    while (CLI::App* next = Selected(*app)) app = next;
    return app;
}

// Works with PathOf, each calling the other up to the program, whose parent path is empty. A
// nested command reads "tool bundle pack".
std::string ParentPath(const CLI::App& app) {
    const CLI::App* parent = app.get_parent();
    return parent ? PathOf(*parent) : std::string();
}

std::string UsageLine(CLI::App& app) {
    // The cast relies on Style having given the app a CLI::Formatter.
    const auto format = std::dynamic_pointer_cast<CLI::Formatter>(app.get_formatter());
    std::string usage = format->make_usage(&app, PathOf(app));
    while (!usage.empty() && usage.back() == '\n') usage.pop_back();
    return usage + "  (--help lists every flag)\n";
}

std::vector<CLI::App*> CommandsOf(CLI::App& app) {
    // With a filter, get_subcommands lists the declared commands; without one, as in Selected,
    // those found on the command line.
    return app.get_subcommands([](const CLI::App*) { return true; });
}

// The first word `app` did not take, or its missing command, as an error
// message. A prefix command leaves its words to the command it hands them to.
std::optional<std::string> LeftOver(CLI::App& app) {
    if (app.get_prefix_command())
        return std::nullopt;
    const std::vector<std::string> words = app.remaining();
    if (words.empty()) {
        // No words are left over, so the only possible complaint is a required command that was
        // not given.
        if (app.get_require_subcommand_min() == 0 || Selected(app))
            return std::nullopt;
        std::string names;
        for (const CLI::App* command : CommandsOf(app))
            names += (names.empty() ? "" : ", ") + command->get_name();
        return "a command is needed (" + names + ")";
    }
    const std::string& word = words.front();
    // A lone "-" is not taken for an option. Cutting at the equals sign makes "--sed=4" read
    // "--sed: unknown option".
    if (word.size() > 1 && word[0] == '-')
        return word.substr(0, word.find('=')) + ": unknown option";
    // Where commands are declared, a stray word is most likely a mistyped one; elsewhere it is a
    // surplus argument.
    if (!CommandsOf(app).empty())
        return word + ": unknown command";
    return word + ": unexpected argument";
}

struct Problem {
    CLI::App* app;
    std::string message;
};

// The first left-over word from the program down to the command chosen.
std::optional<Problem> FirstLeftOver(CLI::App& program) {
    // Starts at the program, so a bad word before a command is reported ahead of one after it.
    for (CLI::App* app = &program; app; app = Selected(*app)) {
        if (auto message = LeftOver(*app))
            return Problem{app, std::move(*message)};
    }
    return std::nullopt;
}

// CLI11's "--seed: 1 required N missing" reads "--seed: needs a value".
std::string Reworded(const CLI::ParseError& e) {
    const std::string what = e.what();
    // Matches the whole message and captures the option's name. Any other text passes through
    // unchanged.
    static const std::regex missing(R"(^(\S+): \d+ required .* missing$)");
    std::smatch m;
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) && std::regex_match(what, m, missing))
        return m[1].str() + ": needs a value";
    return what;
}

int UsageError(CLI::App& app, const std::string& message, std::ostream& err) {
    err << PathOf(app) << ": " << message << "\n" << UsageLine(app);
    return kUsage;
}

}  // namespace

std::unique_ptr<CLI::App> Program(const std::string& name, const std::string& description) {
    auto app = std::make_unique<CLI::App>(description, name);
    Style(*app);
    return app;
}

CLI::App& Command(CLI::App& parent, const std::string& name, const std::string& description) {
    CLI::App* app = parent.add_subcommand(name, description);
    app->group("commands");
    Style(*app);
    return *app;
}

CLI::Option* Switch(CLI::App& app, const std::string& flag, bool& target, const std::string& description) {
    // A switch given a value ("--fast=yes") is refused rather than read as true or false.
    return app.add_flag(flag, target, description)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
        ->check(CLI::Validator(
            [](std::string& value) {
                // For a validator an empty string means the value is accepted. A switch given
                // without a value arrives here as "true".
                return value == "true" ? std::string() : std::string("takes no value");
            },
            "", ""));
}

CLI::Option* Text(CLI::App& app, const std::string& flag, const std::string& valueName, std::string& target,
                  const std::string& description) {
    return Value<std::string>(
        app, flag, valueName,
        [](const std::string& text) {
            // Empty text converts to nullopt, so the assignment below is meant only for a real
            // name.
            return text.empty() ? std::nullopt : std::optional<std::string>(text);
        },
        [&target](std::string value) { target = std::move(value); }, "a name that is not empty", description);
}

CLI::Option* Argument(CLI::App& app, const std::string& name, std::string& target,
                      const std::string& description) {
    return app.add_option(name, target, description)->required()->type_name("");
}

CLI::Option* Arguments(CLI::App& app, const std::string& name, std::vector<std::string>& target,
                       const std::string& description) {
    // The -1 sets no upper limit: one word or more is taken.
    return app.add_option(name, target, description)->required()->expected(1, -1)->type_name("");
}

std::optional<int> Parse(CLI::App& program, const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err) {
    // CLI11 takes the words of a vector from its back, so they are passed last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        program.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError and must be caught before it. The help shown is that
        // of the deepest command named.
        CLI::App& app = *Deepest(program);
        out << app.help(ParentPath(app));
        return kDone;
    } catch (const CLI::ParseError& e) {
        // A left-over word takes precedence over the library's error, since a mistyped option is
        // often the cause of a missing one.
        const Problem problem = FirstLeftOver(program).value_or(Problem{Deepest(program), Reworded(e)});
        return UsageError(*problem.app, problem.message, err);
    }
    // Extras do not make the parse throw, so they are checked after success too. The bound
    // variables may already be written by then.
    if (const auto problem = FirstLeftOver(program))
        return UsageError(*problem->app, problem->message, err);
    return std::nullopt;
}

std::optional<int> Parse(CLI::App& program, int argc, char** argv) {
    // Skips the program's own name in argv[0]; argc must be at least 1.
    return Parse(program, std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}

CLI::App* Selected(CLI::App& app) {
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    // Takes the first command if several were given, and null if there was none, which ends the
    // walks down the command chain.
    return chosen.empty() ? nullptr : chosen.front();
}

std::string PathOf(const CLI::App& app) {
    const std::string parent = ParentPath(app);
    return parent.empty() ? app.get_name() : parent + " " + app.get_name();
}

void Report(const CLI::App& app, std::ostream& err, const std::string& message) {
    err << PathOf(app) << ": " << message << "\n";
}

}  // namespace cli
