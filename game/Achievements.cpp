/*
 * Builds the runtime achievement and unlock lists from the data tables and applies unlocks to
 * them. An achievement's state lives twice, as a flag in CurData->AchieveUnlockInfo and as
 * IsActive on its AllAchieve item, both indexed by table row. InitAchieve has to run before
 * UnlockAchieve, which checks the index against AllAchieve and so rejects every index while that
 * list is empty.
 */
#include <string>

#include "data/StoryTables.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"
#include "game/ItemListSync.h"

namespace {

constexpr float kUnlockAdPowerFactor = 1.15f;

}  // namespace

void DataManager::InitAchieve() {
    const auto& rows = AchievementDataDBModel::Instance().GetList();
    ItemLists::Extend(CurData->AchieveUnlockInfo, rows.size(), false);
    AllAchieve.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Only a warning: the row index becomes the ID whatever the table says, so row 3 with ID 7
        // is still unlocked as 3.
        if (rows[i].ID != static_cast<int>(i))
            engine::Log::Warning("AchievementData.data: row " + std::to_string(i) + " has ID " +
                                 std::to_string(rows[i].ID) + "; achievements are addressed by their row");
        auto a = std::make_shared<Item_Achievement>();
        a->ID = static_cast<int32_t>(i);
        a->ResURL = ItemLists::Text(rows[i].ResURL);
        a->IconURL = ItemLists::Text(rows[i].IconURL);
        a->Title = ItemLists::Text(rows[i].Title);
        a->Content = ItemLists::Text(rows[i].Content);
        a->IsTitle = rows[i].IsTitle;
        a->IsActive = (*CurData->AchieveUnlockInfo)[i];
        AllAchieve.push_back(std::move(a));
    }
}

void DataManager::UnlockAchieve(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= AllAchieve.size()) {
        engine::Log::Warning("ShowAchieve: achievement " + std::to_string(index) +
                             " is not in the achievement table (" + std::to_string(AllAchieve.size()) +
                             " rows)");
        return;
    }
    CurData->IsNewAchieve = true;
    // Makes room for the index before the write below. The flag and the item's IsActive are
    // separate copies, so both are set.
    ItemLists::Extend(CurData->AchieveUnlockInfo, AllAchieve.size(), false);
    (*CurData->AchieveUnlockInfo)[static_cast<std::size_t>(index)] = true;
    AllAchieve[static_cast<std::size_t>(index)]->IsActive = true;
    RefreshAchieve();
}

void DataManager::RefreshAchieve() {
    if (OnAchieveNew)
        OnAchieveNew();
}

void DataManager::InitUnlockInfo() {
    AllUnlockInfo.clear();
    for (const ChapUnlock& row : ChapUnlockDBModel::Instance().GetList())
        AllUnlockInfo.push_back(Info_Unlock{row.ID, ItemLists::Text(row.Title), row.UnlockValue});
}

void DataManager::AdvUnlockSuc() {
    PlayerData& d = *CurData;
    d.CurUnlockAdvNum -= 1;
    d.CurUnlockNum += 1;
    // The factor compounds: two calls multiply CurPower by 1.15 * 1.15 = 1.3225.
    CurPower *= kUnlockAdPowerFactor;
}

void DataManager::AdvPlayFai() {
    engine::Log::Debug("广告播放失败");
}
