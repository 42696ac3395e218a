/*
 * Copies the end credits table into AllEndCredits, with missing texts as empty strings, and looks
 * up the entry at CurEndCreditIndex.
 */
#include <string>

#include "data/StoryTables.h"
#include "game/DataManager.h"
#include "game/ItemListSync.h"

void DataManager::InitEndCredits() {
    AllEndCredits.clear();
    for (const EndCredits& row : EndCreditsDBModel::Instance().GetList()) {
        Info_EndCredits credits{row.ID, ItemLists::Text(row.Title), {}};
        for (const TableText& line : row.Content) credits.Content.push_back(ItemLists::Text(line));
        AllEndCredits.push_back(std::move(credits));
    }
}

const Info_EndCredits* DataManager::GetCurEndCreditsInfo() {
    if (CurEndCreditIndex < 0 || static_cast<std::size_t>(CurEndCreditIndex) >= AllEndCredits.size())
        return nullptr;
    // Points into AllEndCredits, so it must not be kept across another InitEndCredits, which
    // rebuilds the list.
    return &AllEndCredits[static_cast<std::size_t>(CurEndCreditIndex)];
}
