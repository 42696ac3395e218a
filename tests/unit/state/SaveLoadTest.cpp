#include <sys/stat.h>

#include <filesystem>

#include "core/TimerManager.h"
#include "state/SaveFiles.h"
#include "state/SaveLoad.h"
#include "tests/unit/state/SaveFixture.h"

namespace {

namespace fs = std::filesystem;

class SaveLoadTest : public SaveFixture {
protected:
    std::string MainPath() const { return SaveFile(DataManager::kMainSave); }
    std::string BackupPath() const { return SaveFile(DataManager::kBackupSave); }
    std::string RevertPath() const { return SaveFile(DataManager::kRevertSave); }

    static std::string WithChatIndex(int index) {
        PlayerData d;
        d.CurChatIndex = index;
        return EncodePlayerData(d);
    }
    // Files in the data folder whose name starts with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dataDir_)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0)
                found.push_back(entry.path().string());
        }
        return found;
    }
};

TEST_F(SaveLoadTest, NonsenseCountsAreBoundedBeforeStartUpUsesThem) {
    PlayerData d;
    d.CurChatIndex = 300;
    d.NeedDesRobotNum = 2147483647;
    d.CurStarIndex = -7;
    d.Language = 9;
    const std::string text = EncodePlayerData(d);
    WriteBytes(MainPath(), text);
    WriteBytes(BackupPath(), WithChatIndex(12));
    TimerManager::Instance().SetTickMode(TimerTickMode::Manual);
    TimerManager::Instance().Init(20);
    Data().Init();
    const PlayerData& loaded = *Data().CurData;
    EXPECT_EQ(loaded.CurChatIndex, 300);
    EXPECT_EQ(loaded.NeedDesRobotNum, 1000);
    EXPECT_EQ(loaded.CurStarIndex, 1);
    EXPECT_EQ(loaded.Language, 4);
    for (const char* member : {"\"NeedDesRobotNum\": 2147483647 is out of range (0 to 1000); 1000 used",
                               "\"CurStarIndex\": -7 is out of range (1 to 11); 1 used",
                               "\"Language\": 9 is out of range (0 to 4); 4 used"}) {
        EXPECT_TRUE(Logged(MainPath() + ": member " + member)) << member;
    }
    EXPECT_EQ(ReadBytes(BackupPath()), text) << "the loaded main save is the backup once start-up is done";
}

// Start-up that stops after the main save was read (here: the language table is
// gone) must leave the backup as it was, or the next start has nothing to fall back on.
TEST_F(SaveLoadTest, BackupIsReplacedOnlyAfterAStartUpThatWentThrough) {
    WriteBytes(MainPath(), WithChatIndex(55));
    WriteBytes(BackupPath(), WithChatIndex(12));
    fs::remove(root_ + "/StreamingAssets/AutoLanguage/LanguageTextDic.data");
    EXPECT_ANY_THROW(Data().Init());
    EXPECT_EQ(ReadBytes(BackupPath()), WithChatIndex(12));
    EXPECT_EQ(ReadBytes(MainPath()), WithChatIndex(55));
}

// Each case puts something odd where a save file belongs. Start-up must go on
// with the next file in line, say what the path is, and keep the odd thing.
TEST_F(SaveLoadTest, NonRegularSaveFilesAreRefusedByKindAndKeptAside) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
        std::string kind;
    };
    const Case cases[] = {
        {"folder", [](const std::string& p) { fs::create_directory(p); }, "is a folder, not a regular file"},
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "is a FIFO, not a regular file"},
        {"too large",
         [](const std::string& p) {
             WriteBytes(p, "{");
             fs::resize_file(p, SaveFiles::kMaxSaveBytes + 1);
         },
         "is " + std::to_string(SaveFiles::kMaxSaveBytes + 1) + " bytes, more than the limit of " +
             std::to_string(SaveFiles::kMaxSaveBytes)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SingletonRegistry::ResetAll();
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
        log_.clear();
        c.make(MainPath());
        WriteBytes(BackupPath(), WithChatIndex(12));
        c.make(RevertPath());
        Data().Init();
        EXPECT_EQ(Data().CurData->CurChatIndex, 12);
        EXPECT_TRUE(Logged("读取存档失败,加载备用存档: " + MainPath() + ": " + c.kind));
        EXPECT_TRUE(Logged("revert checkpoint ignored: " + RevertPath() + ": " + c.kind));
        EXPECT_EQ(Data().RevertData, nullptr);
        const auto aside = FilesStartingWith("ReadMe.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(Logged("the main save that failed to load was kept as " + aside[0]));
        EXPECT_EQ(ReadBytes(BackupPath()), WithChatIndex(12)) << "the backup is not replaced";
        Data().RefreshData();
        EXPECT_EQ(ReadBytes(MainPath()), EncodePlayerData(*Data().CurData));
        EXPECT_TRUE(fs::exists(aside[0])) << "a new main save leaves the kept one alone";
    }

    // The backup itself odd: a new game, and the reason in the log.
    SingletonRegistry::ResetAll();
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    WriteBytes(MainPath(), "{");
    fs::create_directory(BackupPath());
    Data().Init();
    EXPECT_EQ(Data().CurData->ItemPlanInfos->size(), std::size_t{kPlans}) << "a new game";
    EXPECT_TRUE(Logged("读取备用存档失败: " + BackupPath() + ": is a folder, not a regular file"));
}

// A main save that parses but whose member name was changed (one flipped byte)
// would silently lose that member's value; it is refused like a damaged file.
TEST_F(SaveLoadTest, AMainSaveWithAChangedMemberNameIsRefusedAndKeptAside) {
    std::string flipped = WithChatIndex(2600);
    flipped[flipped.find("\"CurChatIndex\"") + 4] ^= 0x01;
    WriteBytes(MainPath(), flipped);
    WriteBytes(BackupPath(), WithChatIndex(2400));
    Data().Init();
    EXPECT_EQ(Data().CurData->CurChatIndex, 2400);
    EXPECT_TRUE(Logged("读取存档失败,加载备用存档: " + MainPath() + ": member \"CurBhatIndex\""));
    EXPECT_TRUE(Logged("\"CurChatIndex\" is missing"));
    const auto aside = FilesStartingWith("ReadMe.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0], MainPath() + ".damaged-20260101-080000");
    EXPECT_EQ(ReadBytes(aside[0]), flipped);
    EXPECT_EQ(ReadBytes(BackupPath()), WithChatIndex(2400));

    // Older files lack members and newer ones may add some: both still load.
    for (const std::string& text :
         {std::string("{\"CurChatIndex\":7}"), WithChatIndex(8).insert(4, "\"FromANewerVersion\":[1,2],")}) {
        SCOPED_TRACE(text.substr(0, 40));
        SingletonRegistry::ResetAll();
        WriteBytes(MainPath(), text);
        Data().Init();
        EXPECT_EQ(ReadBytes(BackupPath()), text);
    }
}

// When the failed main save cannot be kept aside (here its aside name would
// pass the system's path limit), nothing of this run may write over it.
TEST_F(SaveLoadTest, AFailedMainSaveThatCannotBeKeptAsideIsNotWrittenOver) {
    std::string deep = dataDir_;
    const std::size_t target = 4096 - 1 - std::string(DataManager::kMainSave).size() - 12;
    while (deep.size() + 201 <= target) deep += "/" + std::string(200, 'd');
    deep += "/" + std::string(target - deep.size() - 1, 'e');
    ASSERT_TRUE(fs::create_directories(deep));
    auto folders = std::make_unique<engine::FixedFolders>(deep, root_ + "/StreamingAssets");
    engine::SetAppFolders(folders.get());
    const std::string main = deep + std::string(DataManager::kMainSave);
    WriteBytes(main, "{\"CurChatIndex\":");
    WriteBytes(deep + std::string(DataManager::kBackupSave), WithChatIndex(12));
    Data().Init();
    EXPECT_EQ(Data().CurData->CurChatIndex, 12);
    EXPECT_TRUE(Logged("could not be kept aside, so this run does not write over it: "));
    EXPECT_THROW(Data().RefreshData(), SaveFileError);
    Data().RefreshTime(1, 1, 2);
    EXPECT_TRUE(Logged("cannot write the save: " + main + ": not written"));
    EXPECT_EQ(ReadBytes(main), "{\"CurChatIndex\":");
    engine::SetAppFolders(nullptr);
}

TEST_F(SaveLoadTest, StaleTemporaryFilesOfInterruptedWritesAreRemovedAtStart) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const std::vector<std::string> stale = {MainPath() + ".tmp.a1B2c3", BackupPath() + ".tmp.x",
                                            RevertPath() + ".tmp.Zz9"};
    for (const std::string& path : stale) {
        WriteBytes(path, "half a save");
        fs::last_write_time(path, old);
    }
    const std::string fresh = MainPath() + ".tmp.now123";  // a write of this very moment
    WriteBytes(fresh, "being written");
    const std::string other = SaveFile("/Notes.json.tmp.keep");
    WriteBytes(other, "not ours");
    fs::last_write_time(other, old);
    Data().Init();
    for (const std::string& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(other));
}

}  // namespace
