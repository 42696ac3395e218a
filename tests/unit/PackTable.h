#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/TableKey.h"
#include "data/TablePack.h"

// Packs table `folder`/`name` under `assets` from `lines`: the column names first
// (tab-separated), then the rows; the two header rows between them are filled in
// (every column a string, so that a test may hand the game any cell).
inline void PackTable(const std::string& assets, const std::string& folder, const std::string& name,
                      const std::vector<std::string>& lines) {
    const std::string dir = assets + "/" + folder;
    std::filesystem::create_directories(dir);
    std::string tsv = lines[0] + "\n";
    const std::size_t columns = std::count(lines[0].begin(), lines[0].end(), '\t') + 1;
    for (const char* header : {"string", "x"}) {
        for (std::size_t c = 0; c < columns; ++c) tsv += (c ? "\t" : "") + std::string(header);
        tsv += "\n";
    }
    for (std::size_t i = 1; i < lines.size(); ++i) tsv += lines[i] + "\n";
    const std::string source = dir + "/" + name + ".tsv";
    std::ofstream(source, std::ios::binary) << tsv;
    TablePack::Pack(source, dir + "/" + name + ".data", TableKey::Current());
}
