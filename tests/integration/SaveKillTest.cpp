#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "core/Singleton.h"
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

// Saves over and over, each save one chat index further, until killed.
[[noreturn]] void SaveForever(const std::string& path, int firstIndex) {
    for (int index = firstIndex;; ++index) {
        try {
            DataManager::WriteDataToLocal(LateGameRecord(index), path);
        } catch (const SaveFileError&) {
            ::_exit(2);
        }
    }
}

class SaveKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        char pattern[] = "/tmp/starfold-kill-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        engine::SetAppFolders(nullptr);
        TablePaths::ResetStreamingAssets();
        SingletonRegistry::ResetAll();
        std::filesystem::remove_all(dir_);
    }
    std::string dir_;
};

TEST_F(SaveKillTest, MainSaveAlwaysLoadsAfterAKillDuringRepeatedSaves) {
    const std::string path = dir_ + std::string(DataManager::kMainSave);
    DataManager::WriteDataToLocal(LateGameRecord(0), path);
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> pause(0, 6000);
    int lastIndex = 0;
    int progressed = 0;
    constexpr int kKills = 150;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveForever(path, lastIndex + 1);
        ::usleep(static_cast<useconds_t>(pause(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own, status " << status;

        std::shared_ptr<PlayerData> loaded;
        ASSERT_NO_THROW(loaded = DataManager::ReadDataFromLocal(path)) << "after kill " << kill;
        ASSERT_NE(loaded, nullptr) << "after kill " << kill;
        ASSERT_GE(loaded->CurChatIndex, lastIndex) << "an older state came back after kill " << kill;
        ASSERT_EQ(loaded->ItemChatInfos->size(), 4600u);
        progressed += loaded->CurChatIndex > lastIndex;
        lastIndex = loaded->CurChatIndex;
    }
    EXPECT_GT(progressed, kKills / 4) << "the children should have completed saves between kills";

    // The game's own start-up takes the last save, not the backup.
    std::vector<std::string> errors;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Error)
            errors.emplace_back(line);
    });
    engine::FixedFolders folders(dir_, STARFOLD_BUILD_DIR "/StreamingAssets");
    engine::SetAppFolders(&folders);
    TablePaths::SetStreamingAssets(STARFOLD_BUILD_DIR "/StreamingAssets");
    DataManager::Instance().Init();
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(DataManager::Instance().CurData->CurChatIndex, lastIndex);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
