/*
 * Builds tables in memory and on disk for the tests of the table code. Grid and Table turn nested
 * vectors into a TableGrid, and the fixture class packs such grids, or parsed TSV fixtures, under
 * a folder of its own. SetUp has to run before the write helpers, since it creates the subfolders
 * they write to and points TablePaths at them.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "data/TableCodec.h"
#include "data/TableFiles.h"
#include "data/TableKey.h"
#include "data/TablePaths.h"
#include "data/TableTsv.h"

// A grid from rows of cells (all rows as long as the first).
inline TableGrid Grid(const std::vector<std::vector<std::string>>& rows) {
    TableGrid grid;
    grid.rows = static_cast<int>(rows.size());
    grid.columns = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    // Cells are laid end to end, so a row of another length would shift the cells after it: {{a,
    // b}, {c, d}} gives a, b, c, d with 2 columns.
    for (const auto& row : rows) grid.cells.insert(grid.cells.end(), row.begin(), row.end());
    return grid;
}

// A table with the given column names, empty type and comment rows, and data rows.
inline TableGrid Table(const std::vector<std::string>& names,
                       const std::vector<std::vector<std::string>>& data) {
    // Three header rows come first, so the first data row has index 3.
    std::vector<std::vector<std::string>> rows = {names, std::vector<std::string>(names.size()),
                                                  std::vector<std::string>(names.size())};
    rows.insert(rows.end(), data.begin(), data.end());
    return Grid(rows);
}

// Each test gets a fresh streaming-assets folder, fresh singletons and the
// default key.
class TableFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        TableKey::ResetToDefault();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id keep test processes that run side by side out of each
        // other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("starfold_data_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                   std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        for (const char* sub : {"AutoCreate", "AutoConfig", "AutoLanguage"}) {
            std::filesystem::create_directories(folder_ / sub);
        }
        TablePaths::SetStreamingAssets(folder_.string());
    }
    void TearDown() override {
        // This state is process-wide, so it is reset here too: a later test without this fixture
        // must not see the deleted folder or a changed key.
        SingletonRegistry::ResetAll();
        TablePaths::ResetStreamingAssets();
        TableKey::ResetToDefault();
        std::filesystem::remove_all(folder_);
    }

    // Packs `grid` as <folder>/<sub>/<file> with the key in force.
    void WriteTable(const std::string& sub, const std::string& file, const TableGrid& grid) {
        const std::string path = (folder_ / sub / file).string();
        // The key is read at this call, so a test that wants another key must set it before
        // writing.
        TableFiles::WriteAtomically(path, TableCodec::EncodeFile(grid, TableKey::Current(), path));
    }
    // Packs the fixture tests/data/tables/<fixture>.
    void WriteFixture(const std::string& sub, const std::string& file, const std::string& fixture) {
        const std::string source = std::string(STARFOLD_TEST_DATA) + "/tables/" + fixture;
        const auto bytes = TableFiles::ReadWhole(source);
        // The view borrows `bytes`, which stays alive until Parse returns; `source` lets a parse
        // error name the fixture.
        WriteTable(sub, file,
                   TableTsv::Parse(
                       std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), source));
    }
    std::string PathIn(const std::string& sub, const std::string& file) const {
        return (folder_ / sub / file).string();
    }

    std::filesystem::path folder_;
};
