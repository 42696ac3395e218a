/*
 * Gathers the content entries that scripts, row conditions and the chat engine name into one flat
 * list, each with a label telling where it was named. Script steps and condition atoms are
 * expanded by RefsOf. Repeated references are kept, one per place.
 */
#include "game/ScriptReferences.h"

#include "game/ScriptInterpreter.h"
#include "game/ScriptTables.h"

namespace {

// The name is copied into an owned string, since StepRef holds only a view.
void AddRefs(std::vector<ScriptReference>& out, const std::vector<StepRef>& refs, const std::string& where) {
    for (const StepRef& r : refs) out.push_back({r.kind, r.id, std::string(r.name), where});
}

void AddTable(std::vector<ScriptReference>& out, const ScriptTable& table, const std::string& label) {
    for (const auto& [key, script] : table) {
        const std::string where = label + " " + std::to_string(key);
        for (const ScriptStep& step : script) AddRefs(out, RefsOf(step), where);
    }
}

}  // namespace

std::vector<ScriptReference> ScriptReferences() {
    std::vector<ScriptReference> out;
    AddTable(out, PlanScripts(), "plan action");
    AddTable(out, UpgradeScripts(), "upgrade action");
    AddTable(out, BuildingScripts(), "building action");
    AddTable(out, ChatRowEffects(), "row effect");
    AddTable(out, ChatAnswerScripts(), "chat action");
    for (const auto& [row, condition] : ChatConditions()) {
        const std::string where = "row condition " + std::to_string(row);
        // The row that carries the condition is itself a reference, even if its condition has no
        // atoms.
        out.push_back({RefKind::ChatRow, row, {}, where});
        for (const CondAtom& atom : condition) AddRefs(out, RefsOf(atom), where);
    }
    // The bound is inclusive: with kStoryFirstRow at 9, rows 0 to 9 give ten references.
    for (int row = 0; row <= kStoryFirstRow; ++row)
        out.push_back({RefKind::ChatRow, row, {}, "opening loop"});
    for (int plan : kReapingPlans) out.push_back({RefKind::Plan, plan, {}, "reaping count"});
    return out;
}
