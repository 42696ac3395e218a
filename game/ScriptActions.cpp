/*
 * Turns the script tables into the callable actions that DataManager keeps per plan, upgrade,
 * building and chat row. Each action holds its own script and hands it to the one interpreter made
 * here, together with the table name and key that log messages show. Chat conditions become
 * functions that return a bool instead. The effects of third answers already on show are run at
 * the end, once all the maps are filled.
 */
#include <memory>

#include "game/DataManager.h"
#include "game/DataManagerScriptHost.h"
#include "game/ScriptInterpreter.h"
#include "game/ScriptTables.h"

namespace {

// An action that runs `script` as the entry `key` of table `where`.
DataManagerHooks::Action Bind(ScriptInterpreter& scripts, Script script, const char* where, int key,
                              std::string projectText = {}) {
    // Copies of the action share this one script. The interpreter is held by plain reference, so
    // scripts_ must keep it alive while an action can still run.
    auto shared = std::make_shared<const Script>(std::move(script));
    return [&scripts, shared, where, key, text = std::move(projectText)] {
        scripts.Run(*shared, {where, key, text});
    };
}

template <class List>
std::string ProjectTextOf(const List& list, int id) {
    // An id outside the list or an empty slot gives an empty text.
    if (id < 0 || static_cast<std::size_t>(id) >= list.size() || !list[static_cast<std::size_t>(id)])
        return {};
    return list[static_cast<std::size_t>(id)]->ProjectText;
}

}  // namespace

void DataManager::InitActions() {
    // The host comes first, because the interpreter is built on its ports.
    scriptHost_ = std::make_shared<DataManagerScriptHost>(*this);
    scripts_ = std::make_shared<ScriptInterpreter>(scriptHost_->Ports());
    ScriptInterpreter& scripts = *scripts_;

    PlanItemActions.clear();
    for (auto& [id, script] : PlanScripts())
        PlanItemActions[id] =
            Bind(scripts, std::move(script), "plan", id, ProjectTextOf(AllPlanItemInfo, id));
    UpgradeItemActions.clear();
    for (auto& [id, script] : UpgradeScripts())
        UpgradeItemActions[id] =
            Bind(scripts, std::move(script), "upgrade", id, ProjectTextOf(AllUpgradeItemInfo, id));
    BuildItemActions.clear();
    const Action nothing = [] {};
    // Buildings without a script still get an entry; the loop below replaces those that have one.
    for (std::size_t i = 0; i < AllBuildItemInfo.size(); ++i) BuildItemActions[static_cast<int>(i)] = nothing;
    for (auto& [id, script] : BuildingScripts())
        BuildItemActions[id] = Bind(scripts, std::move(script), "building", id);

    ChatItemEffects.clear();
    for (auto& [row, script] : ChatRowEffects())
        ChatItemEffects[row] = Bind(scripts, std::move(script), "row", row);
    ChatItemActions.clear();
    for (auto& [row, script] : ChatAnswerScripts())
        ChatItemActions[row] = Bind(scripts, std::move(script), "answer", row);
    ChatItemStateBack.clear();
    for (auto& [row, condition] : ChatConditions()) {
        auto shared = std::make_shared<const Condition>(std::move(condition));
        ChatItemStateBack[row] = [&scripts, shared] { return scripts.Eval(*shared); };
    }

    // The chat list was built before the effects existed: the pending third
    // answers it showed again get their effect (the automatic answer) now.
    for (std::size_t i = 0; i < AllChatItemInfo.size(); ++i) {
        // The cast gives null for rows of another type, which are then passed over.
        const auto* choose = dynamic_cast<const Item_PlayerChoose*>(AllChatItemInfo[i].get());
        if (!choose || !choose->IsShow || choose->CurChatInfo.find("3.") == std::string::npos)
            continue;
        if (const auto effect = ChatItemEffects.find(static_cast<int>(i)); effect != ChatItemEffects.end())
            effect->second();
    }
}
