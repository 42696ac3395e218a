/*
 * Checks writing and reading whole table files on the real file system. A write replaces the
 * target in one step, and a read accepts regular files up to a size limit. Failures arrive as a
 * TableError that carries the path, so the tests compare both File() and the message.
 */
#include "data/TableFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/TableError.h"

namespace {

namespace fs = std::filesystem;

TEST(TableFiles, WriteAtomicallyReplacesTheFileAndLeavesNoTemporaryBehind) {
    // The process ID keeps test runs going on at the same time out of each other's folder;
    // remove_all clears what an earlier run may have left under the same ID.
    const fs::path dir = fs::temp_directory_path() / ("starfold_tablefiles_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "T.data").string();
    const std::vector<uint8_t> first = {1, 2, 3}, second = {9};
    TableFiles::WriteAtomically(path, first);
    TableFiles::WriteAtomically(path, second);
    EXPECT_EQ(TableFiles::ReadWhole(path), second);
    // One directory entry means that just T.data remains after two writes.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    // The finished file must have mode 0644: a file that its owner alone could read would fail
    // here.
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
        // File() names the table that was to be written, while the message names the folder where
        // creation failed.
        EXPECT_EQ(e.File(), "/nonexistent-folder/T.data");
        EXPECT_NE(std::string(e.what()).find("cannot create a temporary file in /nonexistent-folder"),
                  std::string::npos)
            << e.what();
    }
}

// A packed table is read whole into memory: only a regular file of bounded
// size is, and a FIFO in its place must not hang the start.
TEST(TableFiles, OnlyRegularFilesAreRead) {
    const fs::path dir = fs::temp_directory_path() / ("starfold_tablekinds_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Folder.data");
    // Nobody opens this FIFO for writing, so an ordinary blocking open for reading would wait
    // forever.
    ASSERT_EQ(::mkfifo((dir / "Fifo.data").c_str(), 0644), 0);
    const std::string big = (dir / "Big.data").string();
    TableFiles::WriteAtomically(big, std::vector<uint8_t>{1});
    // Growing the file by resizing puts it one byte over the limit without writing out all that
    // data.
    fs::resize_file(big, TableFiles::kMaxFileBytes + 1);
    const std::pair<std::string, std::string> cases[] = {
        {(dir / "Folder.data").string(), "is a folder, not a regular file"},
        {(dir / "Fifo.data").string(), "is a FIFO, not a regular file"},
        {big, "is " + std::to_string(TableFiles::kMaxFileBytes + 1) + " bytes, more than the limit of"},
    };
    for (const auto& [path, problem] : cases) {
        try {
            TableFiles::ReadWhole(path);
            // ADD_FAILURE records the problem and lets the remaining kinds run, where FAIL would
            // leave the test.
            ADD_FAILURE() << path << ": no error";
        } catch (const TableError& e) {
            EXPECT_EQ(e.File(), path);
            EXPECT_NE(std::string(e.what()).find(path + ": " + problem), std::string::npos) << e.what();
        }
    }
    fs::remove_all(dir);
}

}  // namespace
