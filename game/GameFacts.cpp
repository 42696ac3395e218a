/*
 * Gathers what the script tables and code refer to, for the content checker: references, answer
 * groups, expandable rows, condition rows and text keys. GameFacts calls GameReferences for the
 * first of these.
 */
#include "game/GameFacts.h"

#include "data/content/CodeTextKeys.h"
#include "game/ScriptReferences.h"
#include "game/ScriptTables.h"

std::vector<ContentRef> GameReferences() {
    std::vector<ContentRef> refs;
    for (const ScriptReference& r : ScriptReferences())
        refs.push_back({std::string(RefKindName(r.kind)), r.id, r.name, r.where});
    for (const auto& [row, script] : ChatRowEffects())
        refs.push_back({"row", row, {}, "row effect " + std::to_string(row)});
    for (const auto& [row, script] : ChatAnswerScripts())
        refs.push_back({"row", row, {}, "chat action " + std::to_string(row)});
    return refs;
}

ScriptFacts GameFacts() {
    ScriptFacts facts;
    facts.referencesKnown = true;
    facts.references = GameReferences();
    for (const auto& [row, script] : ChatAnswerScripts()) {
        for (const ScriptStep& step : script) {
            // In an answer step, b is the group's base row and c the value stored for this answer:
            // row 1205 with b 1203 fills slot 2. A row that toggles the one right after it counts
            // as expandable.
            if (step.op == ScriptOp::Answer)
                facts.answerGroups[step.b][static_cast<std::size_t>(row - step.b)] = step.c;
            else if (step.op == ScriptOp::ChatToggle && step.a == row + 1)
                facts.expandables.insert(row);
        }
    }
    for (const auto& [row, condition] : ChatConditions()) facts.conditionRows.insert(row);
    for (std::string_view key : CodeTextKeys()) facts.codeKeys.emplace_back(key);
    return facts;
}
