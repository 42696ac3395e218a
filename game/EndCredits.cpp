#include <array>
#include <string>

#include "data/StoryTables.h"
#include "game/DataManager.h"
#include "game/ItemListSync.h"
#include "game/SideCommon.h"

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
    static constexpr std::array<const char*, 5> kEndings = {"大撕裂", "大冻结", "大反冲", "门与桥", "桥与门"};
    const std::size_t index = static_cast<std::size_t>(CurEndCreditIndex);
    Side::Track(*this, "end", {{"curEnd", index < kEndings.size() ? kEndings[index] : "未知"}});
    return &AllEndCredits[index];
}
