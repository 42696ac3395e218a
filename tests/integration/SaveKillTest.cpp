/*
 * Checks that the main save survives its process being killed in the middle of saving. A child
 * saves without pause and reports each finished index through a pipe; the parent kills it at a
 * random moment, then loads the file and compares its index with the last report. Each round goes
 * on from the index just loaded, and at the end the game's real start-up must accept the same save
 * and copy it to the backup. The last test runs the binary's save commands on a whole file and on
 * one cut in half.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/base/Singleton.h"
#include "data/TablePaths.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"

namespace {

// A save of late-game size, so that a kill often lands inside a write.
PlayerData LateGameRecord(int chatIndex) {
    PlayerData d;
    d.CurChatIndex = chatIndex;
    d.ItemChatInfos = NewList<bool>(4600, true);
    d.ItemPlanInfos = NewList<Boolen>(68, Boolen{{true, true, true, false}});
    d.ListNews = NewList<bool>(7, false);
    d.DelayInfo = NewList<int32_t>(3, 0);
    return d;
}

// Saves over and over, each save one chat index further, and reports every
// completed save on `report`, until killed.
[[noreturn]] void SaveForever(const std::string& path, int firstIndex, int report) {
    PlayerData record = LateGameRecord(firstIndex);
    for (int index = firstIndex;; ++index) {
        record.CurChatIndex = index;
        try {
            DataManager::WriteDataToLocal(record, path);
        } catch (const SaveFileError&) {
            ::_exit(2);
        }
        // Reported only after the write has returned, so an index in the pipe stands for a
        // finished save. A write this small to a pipe is atomic, so the parent cannot receive half
        // an index.
        if (::write(report, &index, sizeof index) != sizeof index)
            ::_exit(3);
    }
}

class SaveKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        // A memory file system where there is one: a kill tests the replace, not the disk's flush time.
        std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/starfold-kill-XXXXXX"
                                                                        : "/tmp/starfold-kill-XXXXXX";
        // mkdtemp replaces the X's inside the string itself, so pattern holds the real folder name
        // afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The folders object that the kill test registers is local to its body and gone by now, so
        // the pointer to it must not stay.
        engine::SetAppFolders(nullptr);
        TablePaths::ResetStreamingAssets();
        SingletonRegistry::ResetAll();
        std::filesystem::remove_all(dir_);
    }
    std::string dir_;
};

TEST_F(SaveKillTest, MainSaveAlwaysLoadsAfterAKillDuringRepeatedSaves) {
    const std::string path = dir_ + std::string(DataManager::kMainSave);
    // A save exists before the first child starts, so even the first kill hits a replacement and
    // not the creation of the file.
    DataManager::WriteDataToLocal(LateGameRecord(0), path);
    // The fixed seed repeats the same pauses of 0 to 4000 microseconds; where a kill lands still
    // depends on scheduling.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> pause(0, 4000);
    int lastIndex = 0;
    constexpr int kKills = 300;
    for (int kill = 0; kill < kKills; ++kill) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            SaveForever(path, lastIndex + 1, report[1]);
        }
        ::close(report[1]);
        // Once the first save is complete, kill at a random moment of the following ones.
        int completed = 0;
        // Blocks until the child's first save is done. If the child ends without reporting, the
        // read returns 0 and the test stops here.
        ASSERT_EQ(::read(report[0], &completed, sizeof completed), static_cast<ssize_t>(sizeof completed));
        ::usleep(static_cast<useconds_t>(pause(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that failed by itself leaves through _exit with 2 or 3. The raw wait status is
        // printed, so 2 shows as 512 and 3 as 768.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own, status " << status;
        int index = 0;
        // Collects the reports still in the pipe. The loop meets end of file because the parent
        // has closed its own write end and the child is dead.
        while (::read(report[0], &index, sizeof index) == static_cast<ssize_t>(sizeof index))
            completed = index;
        ::close(report[0]);

        std::shared_ptr<PlayerData> loaded;
        ASSERT_NO_THROW(loaded = DataManager::ReadDataFromLocal(path)) << "after kill " << kill;
        ASSERT_NE(loaded, nullptr) << "after kill " << kill;
        ASSERT_EQ(loaded->ItemChatInfos->size(), 4600u);
        // The last completed save, or the one the kill interrupted if its rename was done.
        ASSERT_GE(loaded->CurChatIndex, completed) << "after kill " << kill;
        // With 57 as the last report the file may hold 57 or 58, the latter when the kill fell
        // between the replacement and its report.
        ASSERT_LE(loaded->CurChatIndex, completed + 1) << "after kill " << kill;
        // Taken from the file and not from the reports, so the next child starts above what is
        // really stored.
        lastIndex = loaded->CurChatIndex;
    }

    // The game's own start-up takes the last save, not the backup, and reports no save error.
    std::vector<std::string> errors;
    // 存档 means a saved game. Start-up errors about other things are left out of the list.
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Error && line.find("存档") != std::string_view::npos)
            errors.emplace_back(line);
    });
    engine::FixedFolders folders(dir_, STARFOLD_BUILD_DIR "/StreamingAssets");
    engine::SetAppFolders(&folders);
    TablePaths::SetStreamingAssets(STARFOLD_BUILD_DIR "/StreamingAssets");
    DataManager::Instance().Init();
    // The sink writes to a local list, so it is removed before that list goes away.
    engine::Log::RemoveSink(sink);
    // Start-up copies the save it loaded to the backup before the game moves on from it.
    const auto backup = DataManager::ReadDataFromLocal(dir_ + std::string(DataManager::kBackupSave));
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(backup->CurChatIndex, lastIndex);
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace

namespace {

struct Output {
    int status;
    std::string text;
};

// The arguments reach the shell as they stand, so paths in them must hold no spaces.
Output RunBinary(const std::string& args) {
    const std::string command = std::string(STARFOLD_BIN) + " " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    Output result{-1, {}};
    if (!pipe)
        return result;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.text.append(buffer, n);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST_F(SaveKillTest, SaveCommandOfTheBinaryShowsAndChecksAFile) {
    const std::string good = dir_ + "/good.json";
    const std::string bad = dir_ + "/bad.json";
    DataManager::WriteDataToLocal(LateGameRecord(812), good);
    std::string text = EncodePlayerData(LateGameRecord(812));
    std::FILE* file = std::fopen(bad.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // Writes the first half only. The 4600 chat flags take up most of the record, so the cut falls
    // among them and the error has to name an element of ItemChatInfos.
    std::fwrite(text.data(), 1, text.size() / 2, file);
    std::fclose(file);

    const Output shown = RunBinary("save show " + good);
    EXPECT_EQ(shown.status, 0) << shown.text;
    EXPECT_NE(shown.text.find("chat index: 812"), std::string::npos) << shown.text;
    const Output checked = RunBinary("save check " + good);
    EXPECT_EQ(checked.status, 0) << checked.text;
    const Output damaged = RunBinary("save check " + bad);
    EXPECT_EQ(damaged.status, 1) << damaged.text;
    EXPECT_NE(damaged.text.find(bad + ": byte "), std::string::npos) << damaged.text;
    EXPECT_NE(damaged.text.find("member \"ItemChatInfos["), std::string::npos) << damaged.text;
    // Without a subcommand the fault lies in the command line, hence 2 and not the 1 of a damaged
    // file.
    EXPECT_EQ(RunBinary("save").status, 2);
}

}  // namespace
