#include "engine/base/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/unit/engine/TempDir.h"

namespace {

int FilesIn(const std::string& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

}  // namespace

TEST(FileIO, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    TempDir dir;
    const std::string path = dir / "save.json";
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomic(path, "first", &error)) << error;
    ASSERT_TRUE(engine::WriteFileAtomic(path, std::string("second\0binary", 13), &error)) << error;
    EXPECT_EQ(engine::ReadFile(path), std::string("second\0binary", 13));
    EXPECT_EQ(FilesIn(dir.path()), 1);
    ASSERT_TRUE(engine::WriteFileAtomic(path, "", &error)) << error;
    EXPECT_EQ(engine::ReadFile(path), "");
}

TEST(FileIO, FailedWriteKeepsTheOldFileAndNamesThePath) {
    TempDir dir;
    const std::string path = dir / "save.json";
    ASSERT_TRUE(engine::WriteFileAtomic(path, "keep me"));
    // A folder in the way of the rename: the write must fail without touching anything.
    const std::string blocked = dir / "blocked";
    std::filesystem::create_directories(blocked + "/inside");
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomic(blocked, "new", &error));
    EXPECT_NE(error.find(blocked), std::string::npos) << error;
    EXPECT_FALSE(engine::WriteFileAtomic(dir / "missing/save.json", "new", &error));
    EXPECT_NE(error.find("missing/save.json"), std::string::npos) << error;
    EXPECT_EQ(engine::ReadFile(path), "keep me");
    EXPECT_EQ(FilesIn(dir.path()), 2);
}

TEST(FileIO, ReadFileOfMissingOrFolderIsNothing) {
    TempDir dir;
    EXPECT_FALSE(engine::ReadFile(dir / "none"));
    EXPECT_FALSE(engine::ReadFile(dir.path()));
}

TEST(FileIO, EnsureDirectoryCreatesParents) {
    TempDir dir;
    EXPECT_TRUE(engine::EnsureDirectory(dir / "a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));
    ASSERT_TRUE(engine::WriteFileAtomic(dir / "file", "x"));
    std::string error;
    EXPECT_FALSE(engine::EnsureDirectory(dir / "file/sub", &error));
    EXPECT_NE(error.find("file/sub"), std::string::npos) << error;
}
