/*
 * Exercises the file helpers on real files, each test in a TempDir of its own. A failed call must
 * leave existing files as they were, and where a message is asked for it has to say what went
 * wrong, mostly with the path.
 */
#include "engine/base/FileIO.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "tests/unit/engine/TempDir.h"

namespace {

// Counts files and folders alike, directly in `dir` and not below it.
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
    // The explicit length (6 + 1 + 6 = 13) keeps the zero byte, at which a plain literal would
    // end.
    ASSERT_TRUE(engine::WriteFileAtomic(path, std::string("second\0binary", 13), &error)) << error;
    EXPECT_EQ(engine::ReadFile(path), std::string("second\0binary", 13));
    EXPECT_EQ(FilesIn(dir.path()), 1);
    ASSERT_TRUE(engine::WriteFileAtomic(path, "", &error)) << error;
    // An empty file reads as an empty string, which differs from the empty result for a missing
    // file.
    EXPECT_EQ(engine::ReadFile(path), "");
}

TEST(FileIO, FailedWriteKeepsTheOldFileAndNamesThePath) {
    TempDir dir;
    const std::string path = dir / "save.json";
    ASSERT_TRUE(engine::WriteFileAtomic(path, "keep me"));
    // A folder in the way of the rename: the write must fail without touching anything.
    const std::string blocked = dir / "blocked";
    // A file cannot be renamed over a folder, so the write fails at its last step, when the new
    // content has already been written elsewhere.
    std::filesystem::create_directories(blocked + "/inside");
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomic(blocked, "new", &error));
    EXPECT_NE(error.find(blocked), std::string::npos) << error;
    // WriteFileAtomic does not create the parent folder; that takes EnsureDirectory.
    EXPECT_FALSE(engine::WriteFileAtomic(dir / "missing/save.json", "new", &error));
    EXPECT_NE(error.find("missing/save.json"), std::string::npos) << error;
    EXPECT_EQ(engine::ReadFile(path), "keep me");
    // Just save.json and the blocked folder; a temporary left beside them would make three.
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
    // A regular file where a parent folder is needed, so the folder below it cannot be made.
    ASSERT_TRUE(engine::WriteFileAtomic(dir / "file", "x"));
    std::string error;
    EXPECT_FALSE(engine::EnsureDirectory(dir / "file/sub", &error));
    EXPECT_NE(error.find("file/sub"), std::string::npos) << error;
}

// Anything but a regular file where a file is read: refused at once (a FIFO
// without a writer must not block), with the kind of thing and the path.
TEST(FileIO, ReadRegularFileRefusesOtherKindsAndOversizeFiles) {
    TempDir dir;
    ASSERT_TRUE(engine::WriteFileAtomic(dir / "small", "12345"));
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    std::filesystem::create_directory(dir / "folder");
    struct Case {
        std::string path;
        engine::FileRead::Status status;
        // Searched for as a part of the message. An empty text is found in any string, so for Ok
        // and Missing the message goes unchecked.
        std::string error;
    };
    // Missing is kept for a name that does not exist. A path that runs through a regular file,
    // like small/inside, is Failed, so a caller can tell an absent file from a wrong path.
    const Case cases[] = {
        {dir / "small", engine::FileRead::Status::Ok, ""},
        {dir / "none", engine::FileRead::Status::Missing, ""},
        {dir / "folder", engine::FileRead::Status::Failed, dir / "folder: is a folder, not a regular file"},
        {dir / "fifo", engine::FileRead::Status::Failed, dir / "fifo: is a FIFO, not a regular file"},
        {"/dev/null", engine::FileRead::Status::Failed,
         "/dev/null: is a character device, not a regular file"},
        {dir / "small/inside", engine::FileRead::Status::Failed,
         dir / "small/inside: cannot be opened: Not a directory"},
        {dir / std::string(300, 'n'), engine::FileRead::Status::Failed,
         "cannot be opened: File name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The limit is inclusive: the 5 bytes of `small` pass with 5 and are refused with 4 below.
        const engine::FileRead read = engine::ReadRegularFile(c.path, 5);
        EXPECT_EQ(read.status, c.status);
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
        if (c.status == engine::FileRead::Status::Ok) {
            EXPECT_EQ(read.bytes, "12345");
        }
    }
    const engine::FileRead big = engine::ReadRegularFile(dir / "small", 4);
    EXPECT_EQ(big.error, dir / "small: is 5 bytes, more than the limit of 4");
    EXPECT_FALSE(engine::ReadFile(dir / "fifo"));
}

TEST(FileIO, AFolderNameLongerThanTheSystemAllowsIsAnErrorNotAnException) {
    TempDir dir;
    // Common Linux file systems allow 255 bytes in a name, so 300 is refused by the system. The
    // std::filesystem calls without an error_code would throw here, yet the caller must get false
    // and a message.
    const std::string tooLong = dir / std::string(300, 'a');
    std::string error;
    EXPECT_FALSE(engine::EnsureDirectory(tooLong + "/data", &error));
    EXPECT_NE(error.find(tooLong + "/data"), std::string::npos) << error;
    EXPECT_NE(error.find("too long"), std::string::npos) << error;
    EXPECT_FALSE(engine::WriteFileAtomic(tooLong, "x", &error));
    EXPECT_NE(error.find(tooLong), std::string::npos) << error;
}
