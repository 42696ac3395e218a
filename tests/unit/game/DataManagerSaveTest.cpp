/*
 * Checks how the player record travels between disk and memory: the exact bytes written, the
 * conversion of older saves, the fallback from main save to backup to new game, the return to a
 * checkpoint, a new round and a failing write. A test usually places files in the data directory,
 * calls Data().Init() and compares both the live record and the files. Loading by itself leaves
 * the main save as it was; the write comes with a later RefreshTime, RefreshData or RstData.
 * Loading a second file within one test needs SingletonRegistry::ResetAll() first.
 */
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/TimerManager.h"
#include "data/MultiLanguageCtrl.h"
#include "state/SystemLanguage.h"
#include "tests/unit/state/SaveFixture.h"

namespace {

using Json = nlohmann::ordered_json;
// The three bytes of the UTF-8 byte-order mark. Written saves begin with it, while loading also
// accepts text without it, as the tests that write a bare dump() show.
const std::string kBom = "\xEF\xBB\xBF";

// Names the three files the tests work on. The main save is read first, the backup is refreshed
// from a main save that loaded, and the revert file holds the checkpoint that ReadRevertData
// returns to.
class DataManagerSaveTest : public SaveFixture {
protected:
    std::string MainPath() const { return SaveFile(DataManager::kMainSave); }
    std::string BackupPath() const { return SaveFile(DataManager::kBackupSave); }
    std::string RevertPath() const { return SaveFile(DataManager::kRevertSave); }

    static std::string Encoded(const PlayerData& d) { return EncodePlayerData(d); }
    // Leaves the other members at their defaults, so the chat index serves as a mark that tells
    // which file a loaded record came from.
    static PlayerData WithChatIndex(int index) {
        PlayerData d;
        d.CurChatIndex = index;
        return d;
    }
};

// A save as another program writes it: every member spelled out by hand, in
// the file's order, compact, with the byte-order mark.
Json HandBuiltSave() {
    Json slot = {{"IsDefault", true},
                 {"CurScale", {{"x", 0}, {"y", 0}, {"z", 0}}},
                 {"CurPos", {{"x", 0}, {"y", 0}, {"z", 0}}},
                 {"CurActive", false},
                 {"WeaponState", Json::array()},
                 {"WeaponBlood", Json::array()}};
    // Repeats the same slot n times; the lengths asked for below are part of the text that has to
    // come back unchanged.
    auto slots = [&](int n) { return Json(std::vector<Json>(static_cast<std::size_t>(n), slot)); };
    auto flags = [](std::initializer_list<bool> v) { return Json{{"BoolenValue", std::vector<bool>(v)}}; };
    // ordered_json keeps members in the order they are first assigned, so the sequence of these
    // lines is the order in the file. Moving one changes the dump and breaks the byte comparison,
    // even though the JSON would mean the same.
    Json j;
    j["CurStarIndex"] = 1;
    j["PreStarIndex"] = 0;
    j["CurFrameIndex"] = 2;
    j["PageCount"] = 2;
    j["SubPageCount"] = 3;
    j["CurHitNum"] = 0;
    j["CurStarMapProgress"] = 1;
    j["CurPopEventIdnex"] = -1;
    j["NextPopUnlocked"] = false;
    j["NeedDesRobotNum"] = 0;
    j["CurStarInfoIndex"] = 0;
    j["CurShipName"] = "空想级MKIII";
    j["IsStart"] = true;
    j["IsWarp"] = true;
    j["ChatPageDelay"] = 1.4;
    j["IsChoiceModeOne"] = false;
    j["Is3rdChoice"] = false;
    j["IsShowTar"] = false;
    j["Language"] = 0;
    j["PostLevel"] = 1;
    j["CurChatIndex"] = 812;
    j["CurPower"] = 123456.75;
    j["AllPower"] = 987654.125;
    j["ClickNum"] = 40;
    j["ClickAdd"] = 3;
    j["ClickMultiple"] = 1.6;
    j["ExtraRate"] = 0;
    j["Timer_ExtraRate"] = 0;
    j["ExtraMultiple"] = 1;
    j["Timer_ExtraMultiple"] = 0;
    j["CurRates"] = {0.1, 2.5};
    j["CurYear"] = 3;
    j["CurMonth"] = 2;
    j["CurDay"] = 27;
    j["OutTime"] = 600;
    j["FinishTime"] = 0;
    j["DelayTime"] = 0;
    j["LastTime"] = "2026/01/01 08:00:00";
    j["CompletionTimes"] = "2025/12/30 10:00:00";
    j["StartDelayTime"] = "2025/12/30 10:00:00";
    j["RoundStartTime"] = "2025/12/01 09:30:00";
    j["IsBuilded"] = true;
    j["IsAutoReply"] = true;
    // Has to come back as 0.2: a float printed with the digits of a double would read
    // 0.20000000298023224.
    j["MusicVolume"] = 0.2;
    j["AudioVolume"] = 0.6;
    j["ListNews"] = {false, true, false, false, false, false, false};
    j["TipShow"] = {true, false};
    j["TipNewIndex"] = 1;
    j["TipNews"] = "tx_Tip_1";
    j["Plan67Add"] = 0;
    j["ItemPlanInfos"] = {flags({true, true, false, true}), flags({true, false, false, true}),
                          flags({false, false, false, true})};
    j["ItemUpgradeInfos"] = {flags({true, true, false, true}), flags({false, false, false, true})};
    j["ItemBuildInfos"] = {flags({true, true, true, false}), flags({false, false, true, false})};
    j["CurBuildCounts"] = {4, 0};
    j["ItemChatInfos"] = {true, true, false, false};
    j["ItemStarMapInfos"] = {true, false, false};
    j["ItemStarMapUnlockedTime"] = {"2025/12/01 09:30:00", "", ""};
    j["ItemCollectInfos"] = {flags({true, true}), flags({false, false})};
    j["IsNewYearChildCollected"] = false;
    j["IsTipNewYear"] = false;
    j["ItemLoggerInfos"] = {flags({true, false})};
    j["LoggerUnlockInfo"] = {true};
    j["AchieveUnlockInfo"] = {true, false, false};
    j["ReadedBulletinID"] = {3};
    // Null has to survive as null here, unlike ListNews, which loading replaces with a full list.
    j["OutLineEarningInfo"] = nullptr;
    // The outermost braces make a list holding one object. Earing is above 2147483647, so a 32-bit
    // whole number could not carry it through the round trip.
    j["AddSystemItems"] = {{{"ID", 900},
                            {"NextID", 0},
                            {"CurType", 5},
                            {"ResUrl", "ui://MainPackage/Item_SystemImport"},
                            {"IsShow", true},
                            {"IsInCur", true},
                            {"CurChatInfo", "tx_Offline"},
                            {"Earing", 5000000000},
                            {"Culture", ""},
                            {"Tag", ""},
                            {"TagInfo", ""},
                            {"Obit", ""}}};
    // Empty braces do not give an array in nlohmann::json, so an empty list has to be asked for by
    // name.
    j["AddPlayerItems"] = Json::array();
    j["CurCultureInfos"] = Json::array();
    j["IsNewAchieve"] = true;
    j["DeterMenuState"] = -1;
    j["IsShowDeter"] = false;
    j["ShowDeterTip"] = false;
    j["DeterTipComplete"] = false;
    j["DelayInfo"] = {0, 0, 0};
    j["MaxStarDefence"] = 0;
    j["StarDefence"] = 0;
    j["StarEngaged"] = false;
    j["D0"] = slots(1);
    j["D1"] = slots(4);
    j["D2"] = slots(3);
    j["D3"] = slots(6);
    j["D4"] = slots(18);
    j["A0"] = slots(2);
    j["A1"] = slots(4);
    j["A2"] = slots(7);
    j["A3"] = slots(6);
    j["MaxMultAdvNum"] = 24;
    j["CurMultAdvNum"] = 20;
    j["MaxUnlockAdvNum"] = 12;
    j["CurUnlockAdvNum"] = 12;
    j["CurUnlockNum"] = 2;
    j["CurUnlockIndex"] = 1;
    // Together with CurUnlockIndex 1 this is the older form of the unlock state, which loading
    // turns into 7.
    j["CurUnlockPlanetNum"] = 3;
    j["ADVMultiple"] = 1;
    j["Timer_ADV"] = 0;
    j["AdvRefreshTime"] = "2026/01/01 00:00:00";
    j["IsShowAdvMul"] = true;
    j["IsShowUnlock"] = false;
    j["ADVRestartMultiple"] = 1;
    j["RestartMulRstIndex"] = 0;
    j["IsFirstClickAdvMult"] = true;
    j["CurInfoAttacker"] = {{"OpenNum_A0", 0}, {"OpenNum_A1", 0},     {"OpenNum_A2", 0},
                            {"OpenNum_A3", 0}, {"DelayTimeA3Ex", 20}, {"CreateA3Ex", false}};
    j["CurCamIndex"] = 0;
    j["IsFirstUnderHit"] = true;
    j["RevertTime"] = 0;
    j["IsNeedRevert"] = false;
    j["UnderAttackNum"] = 0;
    j["IsBinded"] = false;
    j["IsRealName"] = false;
    j["IsShare"] = false;
    j["CurRound"] = 1;
    return j;
}

TEST_F(DataManagerSaveTest, OlderSaveIsConvertedAndWrittenBackInTheExactForm) {
    const Json original = HandBuiltSave();
    const std::string text = kBom + original.dump();
    WriteBytes(MainPath(), text);
    Data().Init();
    EXPECT_EQ(Data().CurData->CurUnlockPlanetNum, 7);
    EXPECT_FALSE(Data().CurData->IsStart);
    EXPECT_EQ(Data().CurYear, 3);
    // The backup is the loaded save, in the same form as the other writer's.
    EXPECT_EQ(ReadBytes(BackupPath()), text);
    // The conversion has happened in memory alone: both files still hold IsStart true and 3
    // planets until the next save.
    EXPECT_EQ(ReadBytes(MainPath()), text);

    clock_.Advance(1.0);
    // Writes the save because IsWarp is true in this record. The clock moved one second
    // beforehand, so LastTime must end in 08:00:01.
    Data().RefreshTime(3, 3, 1);
    Json expected = original;
    expected["IsStart"] = false;
    expected["CurMonth"] = 3;
    expected["CurDay"] = 1;
    expected["LastTime"] = "2026/01/01 08:00:01";
    expected["CurUnlockPlanetNum"] = 7;
    const std::string written = ReadBytes(MainPath());
    EXPECT_EQ(written, kBom + expected.dump());
    const Json back = Json::parse(written.substr(3));
    // The text comparison already covers every member; this loop names the one that differs when
    // it fails.
    for (const auto& [name, value] : expected.items()) EXPECT_EQ(back[name], value) << name;
}

TEST_F(DataManagerSaveTest, UnlockStateOfOlderSavesConvertsByTheOldIndex) {
    struct Case {
        int planets, index, star, expected;
    };
    // A count of 3 is reinterpreted: index 0 to 3 gives 6 to 9, -1 gives 10, and -2 gives the star
    // index for stars 3 to 5. Index 5 leaves the 3 alone. Counts of 5 and 10 stay as they are,
    // even with index 1, which would turn a 3 into 7.
    const Case cases[] = {{3, 1, 1, 7},   {3, 0, 1, 6}, {3, 2, 1, 8},   {3, 3, 1, 9},
                          {3, -1, 1, 10}, {3, 5, 1, 3}, {3, -2, 5, 5},  {3, -2, 4, 4},
                          {3, -2, 3, 3},  {5, 1, 1, 5}, {10, -2, 6, 10}};
    for (const Case& c : cases) {
        Json save = HandBuiltSave();
        save["CurUnlockPlanetNum"] = c.planets;
        save["CurUnlockIndex"] = c.index;
        save["CurStarIndex"] = c.star;
        WriteBytes(MainPath(), save.dump());
        // Drops the manager of the previous row, so that Init starts afresh and reads the file
        // just written.
        SingletonRegistry::ResetAll();
        Data().Init();
        EXPECT_EQ(Data().CurData->CurUnlockPlanetNum, c.expected)
            << c.planets << " planets, index " << c.index << ", star " << c.star;
    }
}

TEST_F(DataManagerSaveTest, LoadAdjustsOfferFlags) {
    Json save = HandBuiltSave();
    save["IsShowAdvMul"] = false;
    // Sets the third flag of the first plan, which the hand-built save leaves false.
    save["ItemPlanInfos"][0]["BoolenValue"][2] = true;
    save["CurStarIndex"] = 2;
    save["CurUnlockPlanetNum"] = 9;
    save["CurChatIndex"] = 1009;
    // One list is null and the other is absent altogether; loading has to give both their full
    // length, 7 and 3, because later code indexes them.
    save["ListNews"] = nullptr;
    save.erase("DelayInfo");
    WriteBytes(MainPath(), save.dump());
    Data().Init();
    const PlayerData& d = *Data().CurData;
    EXPECT_TRUE(d.IsShowAdvMul);
    // The hand-built save has this flag true and IsShowUnlock false, so both results come from the
    // adjustments made on loading.
    EXPECT_FALSE(d.IsFirstClickAdvMult);
    EXPECT_TRUE(d.IsShowUnlock);
    ASSERT_NE(d.ListNews, nullptr);
    EXPECT_EQ(d.ListNews->size(), 7u);
    ASSERT_NE(d.DelayInfo, nullptr);
    EXPECT_EQ(*d.DelayInfo, (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(DataManagerSaveTest, FirstStartIsANewGameAndWritesNothingUntilAWarpDay) {
    ::setenv("LC_ALL", "zh_TW.UTF-8", 1);
    // The device language is taken from the environment during this call. The variable belongs to
    // the whole process, so it is removed right afterwards to keep it out of the other tests.
    Data().Init();
    ::unsetenv("LC_ALL");
    const PlayerData& d = *Data().CurData;
    EXPECT_EQ(d.Language, 1);
    EXPECT_EQ(d.CurShipName, "空想級MKIII");
    EXPECT_EQ(Data().CurShipName, "空想級MKIII");
    // Tables: row i shown when i is even, active when i is 0.
    ASSERT_EQ(d.ItemPlanInfos->size(), std::size_t{kPlans});
    // Row 0 is both shown and active, so its first two flags are true, while row 1 is neither. The
    // last two flags do not depend on the row: false and true for both plans.
    EXPECT_EQ((*d.ItemPlanInfos)[0].BoolenValue, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ((*d.ItemPlanInfos)[1].BoolenValue, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(d.ItemUpgradeInfos->size(), std::size_t{kUpgrades});
    ASSERT_EQ(d.ItemBuildInfos->size(), std::size_t{kBuilds});
    EXPECT_EQ((*d.ItemBuildInfos)[1].BoolenValue, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(*d.CurBuildCounts, std::vector<int32_t>(kBuilds, 0));
    EXPECT_EQ(*d.ItemChatInfos, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ((*d.ItemCollectInfos)[0].BoolenValue, (std::vector<bool>{true, true}));
    EXPECT_EQ(d.ItemLoggerInfos->size(), std::size_t{kLogs});
    EXPECT_EQ(*d.ItemStarMapInfos, std::vector<bool>(kStarMaps, false));
    EXPECT_EQ(*d.ItemStarMapUnlockedTime, std::vector<std::string>(kStarMaps));
    EXPECT_EQ(*d.ListNews, std::vector<bool>(7, false));
    EXPECT_EQ(*d.DelayInfo, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_TRUE(std::filesystem::is_empty(dataDir_));

    Data().CurData->IsWarp = false;
    // Without IsWarp the date moves on in the record, but no file appears.
    Data().RefreshTime(1, 1, 2);
    EXPECT_TRUE(std::filesystem::is_empty(dataDir_));
    EXPECT_EQ(Data().CurData->CurDay, 2);

    Data().CurData->IsWarp = true;
    clock_.Advance(1.0);
    Data().RefreshTime(1, 1, 3);
    // Comparing with the live record also shows that LastTime is set before the record is encoded,
    // not after.
    EXPECT_EQ(ReadBytes(MainPath()), Encoded(*Data().CurData));
    EXPECT_EQ(Data().CurData->LastTime, "2026/01/01 08:00:01");
}

TEST_F(DataManagerSaveTest, StartLanguageFollowsTheDeviceLanguage) {
    // Chinese locales split by region or script, with underscore or hyphen and with or without an
    // encoding. Other languages, "C" and an empty name all give 2.
    const std::pair<const char*, int> cases[] = {
        {"zh_CN.UTF-8", 0}, {"zh", 0}, {"zh-Hans-CN", 0}, {"zh_TW.UTF-8", 1}, {"zh_HK", 1}, {"zh-Hant", 1},
        {"en_US.UTF-8", 2}, {"C", 2},  {"", 2},           {"ja_JP", 2}};
    // Indexed by the language number, so the order has to match 0, 1 and 2 in the cases above.
    const char* ships[] = {"空想级MKIII", "空想級MKIII", "ARK_MKIII"};
    for (const auto& [locale, language] : cases) {
        const StartLanguage start = StartLanguageFor(locale);
        EXPECT_EQ(start.Language, language) << locale;
        EXPECT_EQ(start.ShipName, ships[language]) << locale;
    }
}

TEST_F(DataManagerSaveTest, GoodMainSaveLoadsAndBecomesTheBackup) {
    WriteBytes(MainPath(), Encoded(WithChatIndex(55)));
    WriteBytes(BackupPath(), Encoded(WithChatIndex(12)));
    Data().Init();
    EXPECT_EQ(Data().CurData->CurChatIndex, 55);
    EXPECT_EQ(ReadBytes(BackupPath()), Encoded(WithChatIndex(55)));
    // Both fallback messages contain this word for a save, so its absence shows that neither was
    // logged.
    for (const std::string& line : log_) EXPECT_EQ(line.find("存档"), std::string::npos) << line;
}

// The main save cannot be used: the fallbacks, their log lines, and no file touched.
TEST_F(DataManagerSaveTest, DamagedSavesFallBackWithoutTouchingTheFiles) {
    const std::string good = Encoded(WithChatIndex(12));
    // Cutting at 700 bytes ends the text in the middle of the JSON, as an interrupted write would.
    const std::string truncated = Encoded(WithChatIndex(55)).substr(0, 700);
    struct Case {
        const char* name;
        // An absent value means there is no such file, and an empty string means a file of zero
        // bytes. The main save is present in every case, which is why it is dereferenced without a
        // check below.
        std::optional<std::string> main, backup;
        int expectedChatIndex;  // -1: a new game
        bool mainLogged, backupLogged;
    };
    // Damage is logged but emptiness is not: a file of zero bytes, or with just the mark, counts
    // as no save. The backup's own failure is logged only where its text is damaged, not where it
    // is missing or empty.
    const Case cases[] = {
        {"cut short, good backup", truncated, good, 12, true, false},
        {"zero bytes, good backup", "", good, 12, false, false},
        {"only a mark, good backup", kBom, good, 12, false, false},
        {"not JSON, damaged backup", "garbage", truncated, -1, true, true},
        {"wrong member type, no backup", "{\"CurChatIndex\":\"x\"}", std::nullopt, -1, true, false},
        {"zero bytes, no backup", "", std::nullopt, -1, false, false},
        {"cut short, empty backup", truncated, "", -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SingletonRegistry::ResetAll();
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        // A line left over from the previous case would satisfy Logged and hide a missing message.
        log_.clear();
        WriteBytes(MainPath(), *c.main);
        if (c.backup)
            WriteBytes(BackupPath(), *c.backup);
        Data().Init();
        ASSERT_NE(Data().CurData, nullptr);
        if (c.expectedChatIndex >= 0) {
            EXPECT_EQ(Data().CurData->CurChatIndex, c.expectedChatIndex);
        } else {
            // A new game has no chat index to tell it by, so the full plan table identifies it.
            EXPECT_EQ(Data().CurData->ItemPlanInfos->size(), std::size_t{kPlans}) << "a new game";
        }
        EXPECT_EQ(Logged("读取存档失败,加载备用存档: " + MainPath() + ": byte "), c.mainLogged);
        EXPECT_EQ(Logged("读取备用存档失败: " + BackupPath()), c.backupLogged);
        // Even when a new game begins, the unusable text stays on disk and no backup is created in
        // place of a missing one.
        EXPECT_EQ(ReadBytes(MainPath()), *c.main);
        EXPECT_EQ(SaveFiles::Exists(BackupPath()), c.backup.has_value());
        if (c.backup) {
            EXPECT_EQ(ReadBytes(BackupPath()), *c.backup);
        }
    }
}

TEST_F(DataManagerSaveTest, DamagedRevertFileCountsAsAbsentAndStaysOnDisk) {
    WriteBytes(MainPath(), Encoded(WithChatIndex(3000)));
    const std::string damaged = Encoded(WithChatIndex(2575)).substr(0, 400);
    WriteBytes(RevertPath(), damaged);
    Data().Init();
    EXPECT_EQ(Data().RevertData, nullptr);
    // With no checkpoint loaded this must leave the live record alone, so the chat index stays at
    // 3000.
    Data().ReadRevertData();
    EXPECT_EQ(Data().CurData->CurChatIndex, 3000);
    EXPECT_EQ(ReadBytes(RevertPath()), damaged);
    EXPECT_TRUE(Logged(RevertPath()));
}

TEST_F(DataManagerSaveTest, RevertReturnsToTheCheckpointAndKeepsAdProgress) {
    PlayerData start = WithChatIndex(2575);
    start.CurYear = 4;
    start.CurMonth = 5;
    start.CurDay = 6;
    start.CurPower = 1000;
    start.ListNews = NewList<bool>(7, false);
    start.DelayInfo = NewList<int32_t>(3, 0);
    WriteBytes(MainPath(), Encoded(start));
    Data().Init();
    // Writes the live record out as the checkpoint; the values set on d further down are what the
    // return has to undo or keep.
    DataManagerTestAccess::SaveRevertData(Data());
    ASSERT_TRUE(SaveFiles::Exists(RevertPath()));

    // This reference is used again after the return to the checkpoint, which works because the
    // record is changed in place rather than replaced.
    PlayerData& d = *Data().CurData;
    d.CurChatIndex = 2900;
    d.CurYear = 9;
    d.CurPower = 5;
    // These three members must outlive the return, while the chat index, year and power set above
    // go back to 2575, 4 and 1000.
    d.CurUnlockAdvNum = 3;
    d.ADVRestartMultiple = 3;
    d.RestartMulRstIndex = 2950;
    int redraws = 0;
    Data().SetUIReGraph([&] { ++redraws; });

    Data().ReadRevertData();
    EXPECT_EQ(&d, Data().CurData.get()) << "the live record is changed in place";
    EXPECT_EQ(d.CurChatIndex, 2575);
    EXPECT_EQ(d.CurPower, 1000);
    // The manager keeps power and date of its own beside the record, so both copies have to go
    // back together.
    EXPECT_EQ(Data().CurPower, 1000);
    EXPECT_EQ(Data().CurYear, 4);
    EXPECT_EQ(Data().CurMonth, 5);
    EXPECT_EQ(Data().CurDay, 6);
    EXPECT_EQ(d.CurUnlockAdvNum, 3);
    EXPECT_EQ(d.ADVRestartMultiple, 3);
    EXPECT_EQ(d.RestartMulRstIndex, 2950);
    EXPECT_EQ(d.RevertTime, 1);
    EXPECT_EQ(redraws, 1);
    // The count is written into the checkpoint file too. Otherwise the next return would load the
    // old 0 and arrive at 1 again instead of 2.
    EXPECT_EQ(DataManager::ReadDataFromLocal(RevertPath())->RevertTime, 1);
    EXPECT_EQ(Data().BackUpData->CurChatIndex, 2575);

    Data().ReadRevertData();
    EXPECT_EQ(DataManager::ReadDataFromLocal(RevertPath())->RevertTime, 2);
}

TEST_F(DataManagerSaveTest, NewRoundKeepsSettingsAndSavesAtOnce) {
    PlayerData played = WithChatIndex(4000);
    played.CurShipName = "Wanderer";
    played.Language = 2;
    played.MusicVolume = 0.9f;
    played.CurRound = 2;
    played.CurPower = 1e12;
    played.AchieveUnlockInfo = NewList<bool>(3, true);
    // 40 rows with every flag differing from a fresh one, so leftovers from the played round would
    // show in the table's size.
    played.ItemPlanInfos = NewList<Boolen>(40, Boolen{{true, true, true, false}});
    WriteBytes(MainPath(), Encoded(played));
    Data().Init();
    EXPECT_EQ(MultiLanguageCtrl::Sys_Language(), PlatLanguage::en)
        << "the saved language is applied at start";
    // In manual mode ticks come from Pump, so the test decides when the timer sees time pass.
    TimerManager::Instance().SetTickMode(TimerTickMode::Manual);
    TimerManager::Instance().Init(20);
    int fired = 0;
    TimerManager::Instance().RegistTimeTask(std::make_shared<TimeTask>(1.0, [&] { ++fired; }));
    Data().RstData();
    // The task was due after 1.0 and the clock moves by 2.0, so it would fire in the update below
    // had RstData not dropped it.
    clock_.Advance(2.0);
    TimerManager::Instance().ManualTicks()->Pump(clock_.UtcSeconds());
    TimerManager::Instance().TimerUpdata();
    EXPECT_EQ(fired, 0) << "pending timer tasks are dropped by a new round";
    const PlayerData& d = *Data().CurData;
    EXPECT_EQ(d.CurShipName, "Wanderer");
    EXPECT_EQ(d.Language, 2);
    EXPECT_EQ(d.MusicVolume, 0.9f);
    // RstData does not raise the round itself; the 2 from the save is kept.
    EXPECT_EQ(d.CurRound, 2);
    EXPECT_EQ(*d.AchieveUnlockInfo, std::vector<bool>(3, true));
    EXPECT_EQ(d.CurChatIndex, 0);
    EXPECT_EQ(d.CurPower, 0.0);
    EXPECT_EQ(Data().CurPower, 0.0);
    EXPECT_EQ(d.ItemPlanInfos->size(), std::size_t{kPlans});
    // No RefreshTime or RefreshData has been called since, so the file can only come from RstData.
    EXPECT_EQ(ReadBytes(MainPath()), Encoded(d));
}

TEST_F(DataManagerSaveTest, FailedWriteKeepsThePreviousSaveAndTheGameGoesOn) {
    Data().Init();
    Data().RefreshData();
    const std::string saved = ReadBytes(MainPath());
    std::filesystem::remove(MainPath());
    // A file cannot be renamed over a directory, which makes the last step of the write fail on
    // any account, whatever its permissions.
    std::filesystem::create_directory(MainPath());  // a folder in the way: the rename fails
    Data().CurData->CurChatIndex = 77;
    EXPECT_THROW(Data().RefreshData(), SaveFileError);
    // The same failure that RefreshData passes on is caught and logged here, so the passing of
    // days does not stop the game.
    EXPECT_NO_THROW(Data().RefreshTime(1, 1, 2));
    EXPECT_TRUE(Logged("cannot write the save"));
    EXPECT_EQ(Data().CurData->CurChatIndex, 77);
    std::size_t leftovers = 0;
    // Adds 1 for each regular file; the folder standing at the main path is not counted.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir_))
        leftovers += entry.is_regular_file();
    EXPECT_EQ(leftovers, 0u) << "no temporary file is left behind";
    // Confirms that the first RefreshData did write a save, so the later failure is due to the
    // folder.
    EXPECT_FALSE(saved.empty());
}

// A record type whose one member is a list, as a bare JSON array reads into.
struct PackageRecord {
    std::vector<int32_t> package;
};
// Expects an object such as {"package":[4,8,15]}, so a bare array has to be wrapped before it gets
// here. Elements are appended, so the record should start out empty.
void DecodeRecord(std::string_view text, PackageRecord& record) {
    savejson::Reader r(text);
    r.BeginObject();
    std::string_view name;
    while (r.NextMember(name)) {
        if (name != "package") {
            // The value of an unknown member has to be consumed, or the reader would still stand
            // before it when asked for the next name.
            r.Skip();
            continue;
        }
        r.BeginArray();
        while (r.NextElement()) record.package.push_back(r.Int());
    }
    r.End();
}

TEST_F(DataManagerSaveTest, ReadTestWrapsABareArrayAsItsPackage) {
    WriteBytes(SaveFile("/Bulletin.json"), kBom + "[4,8,15]");
    const auto record = DataManager::ReadTest<PackageRecord>(SaveFile("/Bulletin.json"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->package, (std::vector<int32_t>{4, 8, 15}));
    // A missing file gives null, while a file that exists but cannot be parsed throws, so callers
    // can tell the two apart.
    EXPECT_EQ(DataManager::ReadTest<PackageRecord>(SaveFile("/Missing.json")), nullptr);
    WriteBytes(SaveFile("/Bad.json"), "[4,");
    EXPECT_THROW(DataManager::ReadTest<PackageRecord>(SaveFile("/Bad.json")), SaveFileError);

    EXPECT_EQ(DataManager::ReadDataFromStr("{\"CurRound\":6}")->CurRound, 6);
    EXPECT_THROW(DataManager::ReadDataFromStr("{\"CurRound\":}"), SaveFileError);
}

}  // namespace
