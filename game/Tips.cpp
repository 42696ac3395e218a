/*
 * Loads the localised star info and tip texts, keeps the flags of the tips on show, and hands the
 * resulting text to the view. ShowTip sets one flag, rebuilds TipNews from all of them and lets
 * SetTip send it. Its bounds come from AllTipInfos, so InitTipInfos must run first. Flags and the
 * last index live in CurData apart from the texts, which lets RefreshSideTexts reload the tables
 * and compose the same tips again.
 */
#include <string>

#include "data/StoryTables.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"
#include "game/ItemListSync.h"

using ItemLists::Localise;

void DataManager::InitStarInfos(bool isRst) {
    (void)isRst;
    AllStarInfos.clear();
    for (const StarInfo& row : StarInfoDBModel::Instance().GetList())
        AllStarInfos.push_back(Localise(row.StarInfoString));
}

void DataManager::SetStarInfo() {
    if (!OnStarInfoChange)
        return;
    const int index = CurData->CurStarInfoIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= AllStarInfos.size()) {
        engine::Log::Debug("SetStarInfo: no star info " + std::to_string(index));
        // An empty text clears the display, so the previous star's info does not linger.
        OnStarInfoChange(std::string());
        return;
    }
    OnStarInfoChange(AllStarInfos[static_cast<std::size_t>(index)]);
}

void DataManager::InitTipInfos(bool isRst) {
    (void)isRst;
    AllTipInfos.clear();
    for (const TipInfo& row : TipInfoDBModel::Instance().GetList()) {
        // Info is the template; both inserts are localised on their own before they fill its
        // placeholders.
        AllTipInfos.push_back(
            engine::Format(Localise(row.Info), Localise(row.Insert_0), Localise(row.Insert_1)));
    }
    // Saved flags that already exist are kept; rows beyond them start hidden.
    ItemLists::Extend(CurData->TipShow, AllTipInfos.size(), false);
}

void DataManager::InitTipShow(bool isRst) {
    // A reset clears the existing list in place. Otherwise a new one is sized from AllTipInfos,
    // which must be loaded by then.
    if (isRst && CurData->TipShow) {
        for (std::size_t i = 0; i < CurData->TipShow->size(); ++i) (*CurData->TipShow)[i] = false;
        return;
    }
    CurData->TipShow = NewList<bool>(AllTipInfos.size(), false);
}

void DataManager::ShowTip(int Index, bool isShow) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= AllTipInfos.size()) {
        engine::Log::Warning("ShowTip: tip " + std::to_string(Index) + " is not in the tip table (" +
                             std::to_string(AllTipInfos.size()) + " rows)");
        return;
    }
    auto& shown = CurData->TipShow;
    ItemLists::Extend(shown, AllTipInfos.size(), false);
    (*shown)[static_cast<std::size_t>(Index)] = isShow;
    std::string text;
    // Tracked separately from text.empty(), so a shown tip with an empty text still counts as a
    // line.
    bool first = true;
    // Goes in table order, whatever order the tips were shown in: tip 5 and then tip 2 reads 2, 5.
    // The second bound covers saved flags that outnumber the table's rows.
    for (std::size_t i = 0; i < shown->size() && i < AllTipInfos.size(); ++i) {
        if (!(*shown)[i])
            continue;
        if (!first)
            text += '\n';
        text += AllTipInfos[i];
        first = false;
    }
    CurData->TipNews = text;
    // Recorded for a hide too, so this is the last tip changed, not necessarily one on show.
    CurData->TipNewIndex = Index;
    SetTip();
}

void DataManager::SetTip() {
    if (OnTipInfoChange)
        OnTipInfoChange(CurData->TipNews);
}

void DataManager::RefreshSideTexts() {
    InitStarInfos(true);
    InitTipInfos(true);
    const int last = CurData->TipNewIndex;
    // Passing the tip's own flag back changes no state; the call serves only to rebuild TipNews
    // from the reloaded texts.
    if (last >= 0 && static_cast<std::size_t>(last) < CurData->TipShow->size())
        ShowTip(last, (*CurData->TipShow)[static_cast<std::size_t>(last)]);
    SetStarInfo();
}
