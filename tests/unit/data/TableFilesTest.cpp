#include "data/TableFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/TableError.h"

namespace {

namespace fs = std::filesystem;

TEST(TableFiles, WriteAtomicallyReplacesTheFileAndLeavesNoTemporaryBehind) {
    const fs::path dir = fs::temp_directory_path() / ("starfold_tablefiles_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "T.data").string();
    const std::vector<uint8_t> first = {1, 2, 3}, second = {9};
    TableFiles::WriteAtomically(path, first);
    TableFiles::WriteAtomically(path, second);
    EXPECT_EQ(TableFiles::ReadWhole(path), second);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_EQ(
        fs::status(path).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    fs::remove_all(dir);
}

TEST(TableFiles, AFolderThatDoesNotExistIsAnErrorNamingThePath) {
    try {
        TableFiles::WriteAtomically("/nonexistent-folder/T.data", std::vector<uint8_t>{1});
        FAIL() << "no error";
    } catch (const TableError& e) {
        EXPECT_EQ(e.File(), "/nonexistent-folder/T.data");
        EXPECT_NE(std::string(e.what()).find("cannot create a temporary file in /nonexistent-folder"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
