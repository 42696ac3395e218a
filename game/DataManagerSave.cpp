/*
 * Loads the player's record at start-up, writes the main, backup and revert saves, and resets or
 * reverts a running game. Init reads the main save, or the backup when the main file gives no
 * record, builds the game state from it, and only then overwrites the backup with the main save's
 * text. CurData is the live record; LoadedMainSave carries that text from LoadRecord to
 * CommitBackup, and a non-empty MainSaveKept makes RefreshData refuse to write. The tables must be
 * loaded first, since a new record takes its row flags from them.
 */
#include <algorithm>
#include <vector>

#include "core/FlowPathManager.h"
#include "core/TimerManager.h"
#include "data/DataTables.h"
#include "data/MultiLanguageCtrl.h"
#include "data/ProjectTables.h"
#include "data/StoryTables.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"
#include "state/SaveLoad.h"
#include "state/SystemLanguage.h"

namespace {

// The rows of a table model in ID order.
template <class Model>
auto RowsById() {
    const auto& list = Model::Instance().GetList();
    std::vector<const typename std::decay_t<decltype(list)>::value_type*> rows;
    rows.reserve(list.size());
    for (const auto& row : list) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->ID < b->ID; });
    return rows;
}

// Flag 2 of a plan's array says it is owned; FillRowLists starts it as false. A missing row or an
// array shorter than 3 counts as not owned.
bool PlanOwned(const PlayerData& data, std::size_t plan) {
    const auto& plans = *data.ItemPlanInfos;
    return plan < plans.size() && plans[plan].BoolenValue.size() > 2 && plans[plan].BoolenValue[2];
}

// Older saves kept the unlocked planets as an index; 3 planets marks a save
// from before the count existed.
void ConvertUnlockState(PlayerData& d) {
    if (d.CurUnlockPlanetNum != 3)
        return;
    // Index -2 takes the count from the star index: star 5 gives 5 planets, while star 2 leaves
    // the 3, so such a save is looked at again on the next load.
    if (d.CurUnlockIndex == -2) {
        if (d.CurStarIndex >= 4)
            d.CurUnlockPlanetNum = d.CurStarIndex;
        return;
    }
    switch (d.CurUnlockIndex) {
        case 0:
            d.CurUnlockPlanetNum = 6;
            break;
        case 1:
            d.CurUnlockPlanetNum = 7;
            break;
        case 2:
            d.CurUnlockPlanetNum = 8;
            break;
        case 3:
            d.CurUnlockPlanetNum = 9;
            break;
        case -1:
            d.CurUnlockPlanetNum = 10;
            break;
        default:
            break;
    }
}

}  // namespace

void DataManager::Init() {
    PlayerFilePath = engine::AppFolders().PersistentDataPath();
    LoadAllTables();
    LoadRecord();
    LoadRevert();
    ChangeLanguage(CurData->Language, true);
    CopyFromRecord();
    LinkCalendar();
    LinkSideContent();
    InitAchieve();
    InitStarInfos(false);
    InitTipInfos(false);
    InitGameState();
    InitAllPopEvent();
    InitUnlockInfo();
    InitTag();
    InitCulture(false);
    InitActions();
    // Needs CopyFromRecord to have run, because it tests the CurStarIndex member and not the
    // record's.
    AdjustLoadedRecord();
    ReArmDelayAction();
    GetPlayerChoice();
    InitEndCredits();
    // Runs last so that, if an earlier step crashes on the loaded save, the backup on disk is
    // still the one from before this start.
    CommitBackup();
}

void DataManager::LinkCalendar() {
    FlowPathManager::Instance().Calendar = {
        [] {
            const DataManager& data = Instance();
            return FlowPathManager::CalendarDate{data.CurYear, data.CurMonth, data.CurDay};
        },
        [](int year, int month, int day) { Instance().RefreshTime(year, month, day); }};
}

void DataManager::LoadRecord() {
    const std::string mainPath = SavePath(kMainSave);
    const std::string backupPath = SavePath(kBackupSave);
    for (std::string_view file : {kMainSave, kBackupSave, kRevertSave}) {
        if (const int removed = SaveLoad::RemoveStaleTemporaries(SavePath(file)))
            engine::Log::Info("removed " + std::to_string(removed) +
                              " temporary files of interrupted writes of " + SavePath(file));
    }
    LoadedMainSave.reset();
    MainSaveKept.clear();
    // Without a main save file a new game starts at once; the backup is read only when the file
    // exists but yields no record.
    if (!SaveFiles::Exists(mainPath)) {
        SetInitDate();
        return;
    }
    SaveLoad::Read main = SaveLoad::ReadFile(mainPath);
    if (main.record) {
        CurData = std::move(main.record);
        LoadedMainSave = std::move(main.text);
        return;
    }
    if (main.failed) {
        engine::Log::Write(engine::LogLevel::Error, "读取存档失败,加载备用存档: " + main.error,
                           "the main save cannot be loaded, the backup is used instead: " + main.error);
        std::string error;
        if (const auto aside = SaveLoad::KeepAside(mainPath, main, error)) {
            engine::Log::Warning("the main save that failed to load was kept as " + *aside);
        } else {
            engine::Log::Error(
                "the main save that failed to load could not be kept aside, so this run does not "
                "write over it: " +
                error);
            // The unreadable save still sits at the main path, so from here on RefreshData throws
            // instead of replacing it.
            MainSaveKept = mainPath;
        }
    }
    SaveLoad::Read backup = SaveLoad::ReadFile(backupPath);
    if (backup.failed) {
        engine::Log::Write(engine::LogLevel::Error, "读取备用存档失败: " + backup.error,
                           "the backup save cannot be loaded either, a new game starts: " + backup.error);
    }
    CurData = std::move(backup.record);
    if (!CurData)
        SetInitDate();
}

void DataManager::CommitBackup() {
    // Empty on a new game or a start from the backup, so neither overwrites the backup file. What
    // gets written is the text as read, without the changes Init made to the record.
    if (!LoadedMainSave)
        return;
    try {
        SaveFiles::Write(SavePath(kBackupSave), *LoadedMainSave);
    } catch (const SaveFileError& e) {
        engine::Log::Error(std::string("cannot write the backup save: ") + e.what());
    }
    LoadedMainSave.reset();
}

void DataManager::LoadRevert() {
    SaveLoad::Read revert = SaveLoad::ReadFile(SavePath(kRevertSave));
    if (revert.failed)
        engine::Log::Warning("revert checkpoint ignored: " + revert.error);
    RevertData = std::move(revert.record);
}

void DataManager::CopyFromRecord() {
    CurStarIndex = CurData->CurStarIndex;
    CurShipName = CurData->CurShipName;
    CurYear = CurData->CurYear;
    CurMonth = CurData->CurMonth;
    CurDay = CurData->CurDay;
}

void DataManager::AdjustLoadedRecord() {
    PlayerData& d = *CurData;
    if (PlanOwned(d, 0))
        d.IsShowAdvMul = true;
    if (CurStarIndex > 1 && d.IsFirstClickAdvMult)
        d.IsFirstClickAdvMult = false;
    // Must precede the next test, which reads the converted count: an old save with 3 planets and
    // index -1 becomes 10 and fails that test, while the unconverted 3 would pass as 9 or less.
    ConvertUnlockState(d);
    if (!d.IsShowUnlock && d.CurUnlockPlanetNum <= 9 && d.CurChatIndex > 1008)
        d.IsShowUnlock = true;
    d.IsStart = false;
}

void DataManager::SetInitDate() {
    CurData = std::make_shared<PlayerData>();
    const StartLanguage start = StartLanguageFor(DeviceLocale());
    CurData->Language = start.Language;
    CurData->CurShipName = start.ShipName;
    FillRowLists(*CurData);
    CurData->CurCultureInfos = NewList<std::shared_ptr<Info_Culture>>();
    CurData->ListNews = NewList<bool>(7, false);
    CurData->DelayInfo = NewList<int32_t>(3, 0);
}

// In the lists built through RowsById, a row's flags sit at its position among the sorted IDs, not
// at the ID itself: IDs 1001, 1002 and 1005 take entries 0, 1 and 2. Reordering table rows changes
// nothing, but a new ID between old ones moves the later rows to other entries.
void DataManager::FillRowLists(PlayerData& d) const {
    d.ItemPlanInfos = NewList<Boolen>();
    for (const auto* row : RowsById<PlanItemDataDBModel>()) {
        d.ItemPlanInfos->push_back(Boolen{{row->IsShow, row->IsActive, false, true}});
    }
    d.ItemUpgradeInfos = NewList<Boolen>();
    for (const auto* row : RowsById<UpgradeItemDataDBModel>()) {
        d.ItemUpgradeInfos->push_back(Boolen{{row->IsShow, row->IsActive, false, true}});
    }
    d.ItemBuildInfos = NewList<Boolen>();
    d.CurBuildCounts = NewList<int32_t>();
    for (const auto* row : RowsById<BuildItemDataDBModel>()) {
        d.ItemBuildInfos->push_back(Boolen{{row->IsShow, row->IsActive, true, false}});
        d.CurBuildCounts->push_back(0);
    }
    d.ItemChatInfos = NewList<bool>();
    for (const auto* row : RowsById<ChatItemDataDBModel>()) d.ItemChatInfos->push_back(row->IsShow);
    d.ItemCollectInfos = NewList<Boolen>();
    for (const auto* row : RowsById<CollectItemDataDBModel>()) {
        d.ItemCollectInfos->push_back(Boolen{{row->IsShow, row->IsShow}});
    }
    d.ItemLoggerInfos = NewList<Boolen>();
    for (const auto* row : RowsById<LogItemDataDBModel>()) {
        d.ItemLoggerInfos->push_back(Boolen{{row->IsShow, row->IsShow}});
    }
    const std::size_t starMapRows = StarMapDBModel::Instance().GetList().size();
    d.ItemStarMapInfos = NewList<bool>(starMapRows, false);
    d.ItemStarMapUnlockedTime = NewList<std::string>(starMapRows);
    d.AddSystemItems = NewList<std::shared_ptr<Item_SystemImport>>();
}

void DataManager::RefreshTime(int year, int month, int day) {
    CurData->CurYear = year;
    CurData->CurMonth = month;
    CurData->CurDay = day;
    CurData->LastTime = engine::Time().LocalNow().ToText();
    // The record's date and LastTime are updated in any case, but the file is written only while
    // warp mode is on.
    if (!CurData->IsWarp)
        return;
    try {
        RefreshData();
    } catch (const SaveFileError& e) {
        engine::Log::Error(std::string("cannot write the save: ") + e.what());
    }
}

// A refused or failed write throws SaveFileError and skips the daily ad update; RefreshTime and
// RstData catch it and carry on with the record in memory.
void DataManager::RefreshData() {
    if (!MainSaveKept.empty())
        throw SaveFileError(MainSaveKept +
                            ": not written, it holds a save that failed to load and could not be kept aside");
    WriteDataToLocal(*CurData, SavePath(kMainSave));
    AdvDailyUpdate("00:00:00");
}

// The record object stays the same and only its contents are reset. Ship name and star index are
// then read back from it, and the row flags refilled from the tables, before the result is saved
// over the old game.
void DataManager::RstData() {
    TimerManager::Instance().ResetTimer();
    IsReg = false;
    ClearDelayAction();
    KillNum = 0;
    CurData->Reset();
    CurShipName = CurData->CurShipName;
    CurStarIndex = CurData->CurStarIndex;
    OrgOpenTime = 0.0f;
    FillRowLists(*CurData);
    SetStarInfo();
    InitTipShow(true);
    try {
        RefreshData();
    } catch (const SaveFileError& e) {
        engine::Log::Error(std::string("cannot write the save: ") + e.what());
    }
}

void DataManager::SaveRevertData() {
    const std::string path = SavePath(kRevertSave);
    if (!SaveFiles::Exists(path) || !RevertData)
        RevertData = std::make_shared<PlayerData>();
    RevertData->Cover(*CurData);
    try {
        WriteDataToLocal(*RevertData, path);
    } catch (const SaveFileError& e) {
        engine::Log::Error(std::string("cannot write the revert checkpoint: ") + e.what());
    }
}

void DataManager::ReadRevertData() {
    const std::string path = SavePath(kRevertSave);
    // An unreadable checkpoint ends the revert before the running game has changed. With no file
    // at all, the checkpoint in memory is used if there is one.
    if (SaveFiles::Exists(path)) {
        SaveLoad::Read read = SaveLoad::ReadFile(path);
        if (read.failed) {
            engine::Log::Warning("revert refused, the checkpoint cannot be read: " + read.error);
            return;
        }
        if (auto checkpoint = std::move(read.record)) {
            RevertData = std::move(checkpoint);
            // The unlock progress and the restart multiplier are taken from the running game,
            // because ReInit covers CurData with the checkpoint and they would otherwise fall back
            // to their old values.
            RevertData->CurUnlockAdvNum = CurData->CurUnlockAdvNum;
            RevertData->CurUnlockNum = CurData->CurUnlockNum;
            RevertData->CurUnlockIndex = CurData->CurUnlockIndex;
            RevertData->CurUnlockPlanetNum = CurData->CurUnlockPlanetNum;
            RevertData->ADVRestartMultiple = CurData->ADVRestartMultiple;
            RevertData->RestartMulRstIndex = CurData->RestartMulRstIndex;
            // Written back before the game is reverted, so the count on disk includes this revert:
            // 2 becomes 3. A failed write is logged and the revert still goes ahead.
            RevertData->RevertTime += 1;
            try {
                WriteDataToLocal(*RevertData, path);
            } catch (const SaveFileError& e) {
                engine::Log::Error(std::string("cannot write the revert checkpoint: ") + e.what());
            }
        }
    }
    if (!RevertData)
        return;
    ReInit(*RevertData);
    if (FlowPathManager::Exists() && FlowPathManager::Instance().CurFlow()) {
        FlowPathManager::Instance().CurFlow()->RstTime();
    }
    if (OnUIReGraph)
        OnUIReGraph();
    GetPlayerChoice();
    AfterRevert();
}

// CurData has to be covered first: BackUpData and the fields set by CopyFromRecord take their
// values from it, and the lists and displays are renewed after that.
void DataManager::ReInit(const PlayerData& data) {
    CurData->Cover(data);
    BackUpData->Cover(*CurData);
    CopyFromRecord();
    OrgOpenTime = 0.0f;
    ReloadLists();
    SetPop();
    SetStarInfo();
    SetTip();
    SetCulture();
}

void DataManager::ChangeLanguage(int index, bool isInit) {
    MultiLanguageCtrl::ChangeLanguagePack(static_cast<PlatLanguage>(index));
    // Init passes true to skip the reset, since it calls this before its other set-up steps;
    // otherwise the lists are reset once the new language pack is in.
    if (!isInit)
        ResetAllList();
}
