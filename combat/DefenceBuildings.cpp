/*
 * Keeps the number of units of a defence building and the price of its next unit in step, in the
 * building list and in the saved counts. Callers pick a DefenceKind by name or through
 * FortressKind and pass it to LoseDefenceBuilding or SetDefenceCount. Both change the count first
 * and reprice afterwards, because the price row is looked up by the new count.
 */
#include "combat/DefenceBuildings.h"

#include <string>

#include "data/ProjectTables.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"

namespace {

// Losses per destroyed model by star; cost columns Cost_AnnihilateCore (14), Cost_Rampart (13),
// Cost_Fortress (12), Cost_OrbitNode (11), Cost_XRayer (10).
constexpr std::array<DefenceKind, 5> kKinds = {{
    {"D0", 18, {1, 3, 6}, 14},
    {"D1", 17, {1, 1, 3}, 13},
    {"D2", 16, {3, 4, 5}, 12},
    {"D3", 15, {2, 3, 4}, 11},
    {"D4", 14, {1, 1, 2}, 10},
}};

void StoreSavedCount(int building, int count) {
    PlayerData* d = DataManager::Instance().CurData.get();
    if (!d || !d->CurBuildCounts || d->CurBuildCounts->size() <= static_cast<std::size_t>(building)) {
        engine::Log::Warning("defence building " + std::to_string(building) +
                             ": the saved building counts have no entry for it");
        return;
    }
    (*d->CurBuildCounts)[static_cast<std::size_t>(building)] = count;
}

Item_Project* Entry(const DefenceKind& kind) {
    Item_Project* entry = DataManager::Instance().BuildProject(kind.building);
    if (!entry)
        engine::Log::Warning("defence building " + std::to_string(kind.building) +
                             " is not a building of the building list");
    return entry;
}

}  // namespace

// The tag may stand anywhere in the name and the first match in table order wins, so a name
// holding both D1 and D3 gives D1.
const DefenceKind* DefenceKindOfName(std::string_view name) {
    for (const DefenceKind& kind : kKinds) {
        if (name.find(kind.tag) != std::string_view::npos)
            return &kind;
    }
    return nullptr;
}

// Tied to the position of the D2 row: reordering kKinds would change what this returns.
const DefenceKind& FortressKind() {
    return kKinds[2];
}

void RepriceDefence(Item_Project& entry, const DefenceKind& kind) {
    // The count is the row key: a D2 entry with 3 units takes its price from row 3, column 12.
    if (const auto* row = BuildItemCostDataDBModel::Instance().Get(entry.CurCount))
        entry.Cost = row->Cost[kind.column];
    else
        engine::Log::Warning("BuildItemCostData.data: no price row for " + std::to_string(entry.CurCount) +
                             " units of building " + std::to_string(kind.building));
}

void LoseDefenceBuilding(const DefenceKind& kind, bool isRst) {
    Item_Project* entry = Entry(kind);
    if (!entry)
        return;
    if (isRst) {
        entry->CurCount = 0;
    } else {
        const int star = DataManager::Instance().CurStarIndex;
        if (star >= 4 && star <= 6) {
            // Star 4 maps to index 0, so a lost D0 model at star 5 costs lostAtStar[1] = 3 units.
            // At other stars the count stays as it is.
            entry->CurCount -= kind.lostAtStar[static_cast<std::size_t>(star - 4)];
            StoreSavedCount(kind.building, entry->CurCount);
            if (entry->CurCount < 0)
                entry->CurCount = 0;
        }
    }
    RepriceDefence(*entry, kind);
}

void SetDefenceCount(const DefenceKind& kind, int count) {
    if (Item_Project* entry = Entry(kind)) {
        entry->CurCount = count;
        RepriceDefence(*entry, kind);
    }
    // Stored even when the building list has no entry for the kind.
    StoreSavedCount(kind.building, count);
}
