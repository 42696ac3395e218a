#pragma once
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/ScriptHost.h"
#include "game/ScriptTypes.h"

// One content entry a step or an atom names.
struct StepRef {
    RefKind kind = RefKind::None;
    int id = 0;
    std::string_view name;  // asset key or text key, for kinds named by text
};

// The entries a step names (its own and those of its guard).
std::vector<StepRef> RefsOf(const ScriptStep& step);
std::vector<StepRef> RefsOf(const CondAtom& atom);

// Which script is running: the table and the key of its entry, and the text
// key of the item whose story line `post` sends.
struct ScriptContext {
    std::string_view where;
    int key = 0;
    std::string_view projectText;
};

// Runs scripts and evaluates conditions against a host. A step that names an
// entry the content lacks is skipped, with one log line per script entry and
// missing entry for the life of the interpreter.
class ScriptInterpreter {
public:
    explicit ScriptInterpreter(ScriptHost host) : host_(host) {}

    void Run(const Script& script, const ScriptContext& context);
    bool Eval(const Condition& condition) const;
    bool Eval(const CondAtom& atom) const;

    // Logs `text` once per (where, key, what).
    void ReportOnce(std::string_view where, int key, std::string_view what, const std::string& text);

private:
    bool RefsPresent(const ScriptStep& step, const ScriptContext& context);
    void Execute(const ScriptStep& step, const ScriptContext& context);
    void SetField(StateField field, double value);

    ScriptHost host_;
    std::set<std::tuple<std::string, int, std::string>> reported_;
};
