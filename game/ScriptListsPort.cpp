/*
 * Carries out the list, tip, culture and message effects of scripts on the running game. Most
 * calls go straight to DataManager, which owns the item lists. Tips, cultures, attacks and pop-up
 * events go through optional callbacks in its Links, and an unset one is reported through Missing
 * instead of being called. The edits made directly here change the item record or saved data and
 * raise a NeedRefresh flag or notify a listener.
 */
#include "game/ScriptPorts.h"

#include "data/StoryTables.h"
#include "game/DataManager.h"

void GameScriptLists::ShowTip(int tip, bool show) {
    if (dm_.Links.ShowTip)
        dm_.Links.ShowTip(tip, show);
    else
        Missing("ShowTip");
}

void GameScriptLists::ShowPlanItem(int plan, bool show) {
    dm_.ShowPlanItem(plan, show);
}

void GameScriptLists::ShowUpgradeItem(int upgrade, bool show) {
    dm_.ShowUpgradeItem(upgrade, show);
}

void GameScriptLists::ShowBuildItem(int building, bool show) {
    dm_.ShowBuildItem(building, show);
}

void GameScriptLists::ShowChatItem(int row, bool show) {
    dm_.ShowChatItem(row, show);
}

// Flips a row's visibility from its present state, so two calls in a row cancel out. An index
// outside the list is ignored and raises no refresh.
void GameScriptLists::ToggleChatItem(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= dm_.AllChatItemInfo.size())
        return;
    ItemInfoBase* r = dm_.AllChatItemInfo[static_cast<std::size_t>(row)].get();
    r->IsShow = !r->IsShow;
    // The saved flags are optional and may be shorter than the row list. The new state is copied
    // only when the row has a slot there; otherwise just the live record changes.
    auto& saved = dm_.CurData->ItemChatInfos;
    if (saved && static_cast<std::size_t>(row) < saved->size())
        (*saved)[static_cast<std::size_t>(row)] = r->IsShow;
    dm_.NeedRefresh_Chat = true;
}

// This method and the next two fix the flag at true, so through this port such entries can be
// shown but not hidden.
void GameScriptLists::ShowCollectItem(int entry) {
    dm_.ShowCollectItem(entry, true);
}

void GameScriptLists::ShowloggerItem(int entry) {
    dm_.ShowloggerItem(entry, true);
}

void GameScriptLists::ShowStarMap(int entry) {
    dm_.ShowStarMap(entry, true);
}

void GameScriptLists::ShowCulture(int culture, bool show) {
    if (dm_.Links.ShowCulture)
        dm_.Links.ShowCulture(culture, show);
    else
        Missing("ShowCulture");
}

void GameScriptLists::HideAllCultures() {
    // The ids are collected first because ShowCulture runs a callback that might change
    // CurCulture, which would upset a loop still walking it.
    std::vector<int> ids;
    for (const auto& c : dm_.CurCulture) {
        if (c)
            ids.push_back(c->ID);
    }
    for (int id : ids) ShowCulture(id, false);
}

void GameScriptLists::AttackStart(int culture) {
    if (dm_.Links.AttackStart)
        dm_.Links.AttackStart(culture);
    else
        Missing("AttackStart");
}

void GameScriptLists::ShowPopEvent(int pop) {
    if (dm_.Links.ShowPopEvent)
        dm_.Links.ShowPopEvent(pop);
    else
        Missing("ShowPopEvent");
}

void GameScriptLists::ShowAchieve(int achievement) {
    dm_.TryShowAchieve(achievement);
}

void GameScriptLists::SetDirty(RefKind kind) {
    switch (kind) {
        case RefKind::Plan:
            dm_.NeedRefresh_Plan = true;
            break;
        case RefKind::Upgrade:
            dm_.NeedRefresh_Upgrade = true;
            break;
        case RefKind::Building:
            dm_.NeedRefresh_Build = true;
            break;
        case RefKind::ChatRow:
            dm_.NeedRefresh_Chat = true;
            break;
        case RefKind::Collect:
            dm_.NeedRefresh_Collect = true;
            break;
        case RefKind::Log:
            dm_.NeedRefresh_Logger = true;
            break;
        // Kinds without a refresh flag here, such as Tip or Culture, are ignored.
        default:
            break;
    }
}

void GameScriptLists::ShowStarInfo(int info) {
    // Stored before the listener test, so the choice is kept even when nobody is listening.
    dm_.CurData->CurStarInfoIndex = info;
    if (!dm_.OnStarInfoChange)
        return;
    const StarInfo* row = StarInfoDBModel::Instance().Get(info);
    // A missing row, a row without a string and a key without text all end as nullopt, and the
    // listener then receives an empty string.
    const auto text = row && row->StarInfoString ? Util::ToLanguageText(*row->StarInfoString) : std::nullopt;
    dm_.OnStarInfoChange(text.value_or(std::string()));
}

void GameScriptLists::AddSystemMessage(std::string_view textKey) {
    dm_.AddChatImport(std::string(textKey), ItemType::Item_SystemImport, 0);
}

void GameScriptLists::AddPlayerMessage(std::string_view textKey, int insertIndex) {
    dm_.AddChatImport(std::string(textKey), ItemType::Item_PlayerImport, insertIndex);
}

void GameScriptLists::SetDelayAction(int defaultChoice, int defaultAnswer, int delay) {
    dm_.SetDelayAction(defaultChoice, defaultAnswer, delay);
}

void GameScriptLists::ClearDelayAction() {
    dm_.ClearDelayAction();
}
