#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/ProjectTables.h"
#include "data/TableKey.h"
#include "data/TablePack.h"
#include "tests/unit/PackTable.h"

// The two building tables combat reads, packed into `folder`/AutoCreate: the price of the next
// unit of kind k with n built is 1000 k + n (n = 0 to 80), the maximum of every kind at star s is
// 10 s (s = 0 to 10).
inline void WriteCombatTables(const std::filesystem::path& folder) {
    auto pack = [&](const std::string& name, const std::vector<std::string>& lines) {
        PackTable(folder.string(), "AutoCreate", name, lines);
    };
    std::string costHeader = "ID", maxHeader = "ID";
    for (std::string_view kind : kBuildingKinds) {
        costHeader += "\tCost_" + std::string(kind);
        maxHeader += "\tMax_" + std::string(kind);
    }
    std::vector<std::string> costs = {costHeader}, maxima = {maxHeader};
    for (int n = 0; n <= 80; ++n) {
        std::string line = std::to_string(n);
        for (int k = 0; k < 21; ++k) line += "\t" + std::to_string(1000 * k + n);
        costs.push_back(line);
    }
    for (int s = 0; s <= 10; ++s) {
        std::string line = std::to_string(s);
        for (int k = 0; k < 21; ++k) line += "\t" + std::to_string(10 * s);
        maxima.push_back(line);
    }
    pack("BuildItemCostData", costs);
    pack("BuildItemMaxNumData", maxima);
}
