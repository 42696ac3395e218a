#pragma once
#include <array>
#include <cstddef>
#include <string_view>

class Item_Project;

// The five defence building kinds: where each sits in the building list, how many units a
// destroyed model costs at stars 4, 5 and 6, and its column in the price and maximum tables.
struct DefenceKind {
    std::string_view tag;  // found in the names of the kind's models, tested in table order
    int building;
    std::array<int, 3> lostAtStar;  // stars 4, 5, 6
    std::size_t column;             // index into kBuildingKinds
};

// Found by the system's name ("D0" to "D4", in that order); null for other names.
const DefenceKind* DefenceKindOfName(std::string_view name);
const DefenceKind& FortressKind();

// A destroyed model of `kind` (or a reset) adjusts the building's count and its next price.
void LoseDefenceBuilding(const DefenceKind& kind, bool isRst);
// Sets the building's count in the list entry and in the saved counts, and reprices it.
void SetDefenceCount(const DefenceKind& kind, int count);
// The price of the next unit for the entry's count.
void RepriceDefence(Item_Project& entry, const DefenceKind& kind);
