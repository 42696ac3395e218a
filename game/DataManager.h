#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TimeTask.h"
#include "engine/base/Singleton.h"
#include "game/DataManagerHooks.h"
#include "game/Economy.h"
#include "game/ItemList.h"
#include "game/ListPanel.h"
#include "game/Power.h"
#include "game/SceneLink.h"
#include "game/SideRecords.h"
#include "game/StoryLinks.h"
#include "state/PlayerData.h"
#include "state/PlayerDataJson.h"
#include "state/SaveFiles.h"

class DataManagerScriptHost;
class ScriptInterpreter;

class DataManager : public T_SingleTonBase<DataManager>, public DataManagerHooks {
public:
    // Save files inside PlayerFilePath.
    static constexpr std::string_view kMainSave = "/ReadMe.json";
    static constexpr std::string_view kBackupSave = "/Corvane.json";
    static constexpr std::string_view kRevertSave = "/Revert.json";

    std::string PlayerFilePath;
    std::shared_ptr<PlayerData> CurData;
    std::shared_ptr<PlayerData> RevertData;
    std::shared_ptr<PlayerData> BackUpData = std::make_shared<PlayerData>();

    int CurStarIndex = 1;
    std::string CurShipName;
    // The balance: the live record's CurPower, read and written through here.
    PowerValue CurPower{CurData};
    int CurYear = 0;
    int CurMonth = 0;
    int CurDay = 0;

    std::string NewInfo;
    // The system message NewInfo names, when it came from one: its text may take the culture
    // or tag the message is about, which the key alone does not carry.
    std::weak_ptr<const Item_SystemImport> NewInfoSystem;
    int CurEndCreditIndex = -1;
    float Timer = 5.0f;
    std::array<int, 3> PageDurations{};
    std::array<float, 5> CultureTagTimers{};

    // The list kinds; the names below are their parts (the full list, the
    // visible list and the refresh flag of each kind).
    ItemList<Item_Project> PlanList{ItemLists::Order::ById, &ListPanel::RefreshPlanList,
                                    [this](bool isRst) { InitAllPlanItem(isRst); }};
    ItemList<Item_Project> UpgradeList{ItemLists::Order::ById, &ListPanel::RefreshUpgradeList,
                                       [this](bool isRst) { InitAllUpgradeItem(isRst); }};
    ItemList<ItemInfoBase> BuildList{ItemLists::Order::ByIdOrEqual, &ListPanel::RefreshBuildList,
                                     [this](bool isRst) { InitAllBuildItem(isRst); }};
    ItemList<ItemInfoBase> ChatList{ItemLists::Order::Append, &ListPanel::RefreshChatList,
                                    [this](bool isRst) { InitAllChatItem(isRst); }};
    ItemList<Item_Collect> CollectList{ItemLists::Order::Append, &ListPanel::RefreshCollectList,
                                       [this](bool isRst) { InitAllCollectItem(isRst); }};
    ItemList<Item_Logger> LoggerList{ItemLists::Order::Append, &ListPanel::RefreshLoggerList,
                                     [this](bool isRst) { InitAllLoggerItem(isRst); }};
    bool& NeedRefresh_Plan = PlanList.NeedRefresh;
    bool& NeedRefresh_Upgrade = UpgradeList.NeedRefresh;
    bool& NeedRefresh_Build = BuildList.NeedRefresh;
    bool& NeedRefresh_Chat = ChatList.NeedRefresh;
    bool& NeedRefresh_Collect = CollectList.NeedRefresh;
    bool& NeedRefresh_Logger = LoggerList.NeedRefresh;

    std::function<void()> OnUIReGraph;
    void SetUIReGraph(std::function<void()> callback) { OnUIReGraph = std::move(callback); }

    // Start-up: the tables, the save record (main save, else backup, else a
    // new game), the revert checkpoint, the language and the state built
    // from the record. PlayerFilePath is the persistent-data folder.
    void Init();
    // A new game in the device's language.
    void SetInitDate();
    // Connects the flow's calendar to the saved date (start-up): it starts from
    // CurYear/CurMonth/CurDay and reports every new day to RefreshTime.
    void LinkCalendar();
    void OnUpdata();
    // The calendar's new day: stored in CurData; written while warp mode is on.
    void RefreshTime(int year, int month, int day);
    void OfflineEarnings();
    void ChoseOutLine();
    // Writes CurData to the main save. Throws SaveFileError when the write fails
    // or when this start could not keep aside a main save that failed to load.
    void RefreshData();
    // A new round.
    void RstData();
    // Goes back to the revert checkpoint.
    void ReadRevertData();
    void ChangeLanguage(int index, bool isInit);
    // A copy of the current progress in the file `name` (letters, digits, '-' and '_') of the
    // export folder; false with the reason in `error` when the name or the file is refused.
    bool ExportSave(const std::string& name, std::string& error);
    // Takes over the progress in the export file `name`, read with the save reader and its
    // checks; the current progress is kept aside first (kImportBackup). A damaged file is
    // refused with the reader's message and changes nothing.
    bool ImportSave(const std::string& name, std::string& error);
    static constexpr std::string_view kExportFolder = "/exports/";
    static constexpr std::string_view kImportBackup = "/ReadMe.before-import.json";

    // Replaces `path` with the record's JSON form, atomically.
    template <class T>
    static void WriteDataToLocal(const T& data, const std::string& path) {
        std::string text;
        EncodeRecord(data, text);
        SaveFiles::Write(path, text);
    }
    // The record in `path`; none when the file does not exist or is blank.
    // Throws SaveFileError when it cannot be read or parsed.
    template <class T = PlayerData>
    static std::shared_ptr<T> ReadDataFromLocal(const std::string& path) {
        const auto text = SaveFiles::Read(path);
        if (!text || SaveFiles::IsBlank(*text))
            return nullptr;
        return SaveFiles::Decode<T>(*text, path);
    }
    // Parses a JSON text into a record; throws SaveFileError when it does not fit.
    template <class T = PlayerData>
    static std::shared_ptr<T> ReadDataFromStr(std::string_view text) {
        return SaveFiles::Decode<T>(text, "text");
    }
    // Like ReadDataFromLocal, with the file's text read as the member
    // "package" of an object, so a bare JSON array fills a record's list.
    template <class T>
    static std::shared_ptr<T> ReadTest(const std::string& path) {
        const auto text = SaveFiles::Read(path);
        if (!text || SaveFiles::IsBlank(*text))
            return nullptr;
        std::string_view body = *text;
        if (body.substr(0, 3) == "\xEF\xBB\xBF")
            body.remove_prefix(3);
        return SaveFiles::Decode<T>("{\"package\":" + std::string(body) + "}", path);
    }

    // ---- Economy, item lists, plans, upgrades and buildings ----
    // game/Economy.* (the economy part), game/DataManagerEconomy.cpp, game/ItemList.h,
    // game/ItemLists*.cpp, game/Projects*.cpp, game/Purchase.cpp

    // The live economy (game/Economy.h); its state under its names below.
    Economy Econ;
    SharedList<float>& CurRatas = Econ.CurRatas;
    std::vector<float>& FacilityRates = Econ.FacilityRates;
    float& BuildRates = Econ.BuildRates;
    float& TotalRates = Econ.TotalRates;
    float& ClickMultiple = Econ.ClickMultiple;
    bool IsAllowClick = false;
    int64_t& CurOffEaring = Econ.CurOffEaring;
    float OrgOpenTime = 0.0f;
    float Value_Power = 0.0f;

    void UpdataRate();
    void ClickAdd();
    void Pay(int64_t cost);
    void AddExOfflineEarn();
    void AddExRTEarn(int seconds);
    void AdvPlaySuc();
    void ShowAdvMul();
    void AdvDailyUpdate(const std::string& SetTime);
    // A restart or a new round: triple rate until the chat reaches the index
    // the player had reached before.
    void StartRestartMultiple();
    // Ends the restart multiplier once chat row `index` is shown or hidden.
    void CheckRestartMultiple(int index);
    // Starts the round's clock where the main panel's opening animation
    // would end; the headless game has no panel.
    void StartPlayWithoutPanel();
    // The chat pacing (second part of the per-frame story step).
    void UpdataActions();
    // The per-frame upgrade unlocks (first part of the per-frame story step).
    void UpdataUpgradeUnlocks();

    // The panel on screen, which redraws lists (UIManager::CurPanel); null when none is shown.
    ListPanel* CurPanel() const;
    // Makes `panel` the panel on screen without showing it (headless stand-ins and tests).
    void SetListPanel(ListPanel* panel);

    std::vector<std::shared_ptr<Item_Project>>& AllPlanItemInfo = PlanList.All;
    std::vector<std::shared_ptr<Item_Project>>& CurPlanItemInfo = PlanList.Cur;
    std::vector<std::shared_ptr<Item_Project>>& AllUpgradeItemInfo = UpgradeList.All;
    std::vector<std::shared_ptr<Item_Project>>& CurUpgradeItemInfo = UpgradeList.Cur;
    std::vector<std::shared_ptr<ItemInfoBase>>& AllBuildItemInfo = BuildList.All;
    std::vector<std::shared_ptr<ItemInfoBase>>& CurBuildItemInfo = BuildList.Cur;
    std::vector<std::shared_ptr<ItemInfoBase>>& AllChatItemInfo = ChatList.All;
    std::vector<std::shared_ptr<ItemInfoBase>>& CurChatItemInfo = ChatList.Cur;
    std::vector<std::shared_ptr<Item_Collect>>& AllCollectItemInfo = CollectList.All;
    std::vector<std::shared_ptr<Item_Collect>>& CurCollectItemInfo = CollectList.Cur;
    std::vector<std::shared_ptr<Item_Logger>>& AllLoggerItemInfo = LoggerList.All;
    std::vector<std::shared_ptr<Item_Logger>>& CurLoggerItemInfo = LoggerList.Cur;
    std::vector<std::shared_ptr<Item_StarMap>> AllStarMapItemInfo;
    bool NeedRefresh_CulturePanel = true;
    bool IsReceiveNews = false;
    int CurPageIndex = 0;
    int TotalCheckLog = 0;
    int KillNum = 0;

    // One family per list kind: build (isRst reuses the records), sync the
    // visible list, per-frame update, show or hide a row, re-localise, reset
    // (after the record was reset) and reload (after a revert).
    void InitAllPlanItem(bool isRst);
    void RefreshCurPlanItem();
    void UpdataPlanItemInfo();
    void ShowPlanItem(int index, bool show);
    void RefreshPlanItemTextInfo();
    void ResetPlanList();
    void SetPlan();

    void InitAllUpgradeItem(bool isRst);
    void RefreshCurUpgradeItem();
    void UpdataUpgradeItemInfo();
    void ShowUpgradeItem(int index, bool show);
    void RefreshUpgradeItemTextInfo();
    void ResetUpgradeList();
    void SetUpgrade();

    void InitAllBuildItem(bool isRst);
    void RefreshCurBuildItem();
    void UpdataBuildItemInfo();
    void ShowBuildItem(int index, bool show);
    void RefreshBuildItemTextInfo();
    void ResetBuildItem();
    void SetBuild();

    void InitAllChatItem(bool isRst);
    void RefreshCurChatItem();
    void UpdataChatItemInfo();
    void ShowChatItem(int index, bool Show);
    void RefreshChatItemTextInfo();
    void ResetChatItem();
    void SetChat();

    void InitAllCollectItem(bool isRst);
    void RefreshCurCollectItem();
    void UpdataCollectItemInfo();
    void ShowCollectItem(int index, bool show);
    void RefreshCollectItemTextInfo();
    void ResetCollectList();
    void SetCollect();

    void InitAllLoggerItem(bool isRst);
    void RefreshCurLoggerItem();
    void UpdataCLoggerItemInfo();
    void ShowloggerItem(int index, bool show);
    void RefreshLoggerItemTextInfo();
    void ResetLoggerList();
    void SetLogger();

    void InitAllStarMap(bool isRst);
    void ShowStarMap(int index, bool show);
    void ResetStarMap();
    void SetStarMap();

    // Start-up, after the record is loaded: the item lists, the saved building
    // rates, the rate, offline earnings and the robots still due.
    void InitGameState();
    // A reverted record was taken over: every list is rebuilt from it.
    void ReloadLists();

    // After a language change: every list's texts again.
    void ResetAllList();
    // Asks the open panel to redraw every list (a star arrival).
    void RefreshAllList();

    // Building price, cap and need value for the record's count and the star.
    void RefreshBuildItemCostAndMax(Item_Project& obj, int Index);
    bool GetCurAndMaxCount(int Index, int& CurCount, int& MaxValue) const;
    bool GetCurAndNeedCount(int Index, int& CurCount, int& NeedValue) const;
    // The building part of a star arrival at CurStarIndex.
    void ClearOutBuildCounts();
    // One robot bought without protection: it dismantles itself 40 s later.
    void RobotSelfDestruct();
    // One robot dismantling step of building 6.
    void DesRobot();
    // Start-up: the robots still due are dismantled 15 s apart.
    void ScheduleRobotDismantling();
    // ShowAchieve(index) unless the achievement is already unlocked.
    void TryShowAchieve(int index);
    bool IsAchieveUnlocked(int index) const;
    // A building record by row, or none for a title row or a row out of range.
    Item_Project* BuildProject(int index) const;

    // ---- Story engine and scripts ----
    // game/ChatEngine.cpp, game/ChatPacing.cpp, game/ScriptActions.cpp, the script ports
    // (game/ScriptHost.h, game/ScriptPorts.h, game/Script*Port.cpp, game/DataManagerScriptHost.*)

    // A paced reveal is scheduled (CurTask).
    bool IsReg = false;
    TimeTaskPtr CurTask;
    // The pending automatic answer; none when nothing is pending.
    std::function<void()> CurChooiceFunc;

    // A run-time chat message: the player's answer (Item_PlayerImport, placed
    // at row InsertIndex) or a system message (Item_SystemImport).
    void AddChatImport(const std::string& info, ItemType type, int InsertIndex,
                       const std::string& Culture = {}, const std::string& Tag = {},
                       const std::string& tagInfo = {}, const std::string& obit = {});
    // Arms the automatic answer DefaultChoice (leading to DefaultAnswer) after Delay seconds.
    void SetDelayAction(int DefaultChoice, int DefaultAnswer, int Delay);
    void ClearDelayAction();
    // Start-up: re-arms the automatic answer the save keeps pending.
    void ReArmDelayAction();
    // Recounts KillNum from the owned reaping plans.
    void GetPlayerChoice();
    void UpLoadChoiceEvent(bool IsReaping);
    // Builds the script tables; after all lists exist.
    void InitActions();
    // The tap on chat row `row` (an answer or an expandable message); false when it has no action.
    bool InvokeChatItemAction(int row);
    // Whether the story may go on from the waiting row `row`; false without a condition.
    bool ChatItemCondition(int row);
    // Runs and evaluates the scripts; exists after InitActions.
    ScriptInterpreter* Scripts() const { return scripts_.get(); }
    // Operations of other subsystems that the scripts call.
    StoryLinks Links;
    // The scene, camera and siege as the rules see them; a NoSceneLink until the
    // scene registers its link, before Init.
    SceneLink& Scene() { return sceneLink_ ? *sceneLink_ : noScene_; }
    void SetSceneLink(std::unique_ptr<SceneLink> link) { sceneLink_ = std::move(link); }

    // ---- Side content, pop-up events, cultures, achievements and rounds ----
    // game/SideContent.cpp, game/Tips.cpp, game/PopEvents*.cpp, game/Culture*.cpp,
    // game/Achievements.cpp, game/Rounds.cpp, game/EndCredits.cpp, game/Bulletin.cpp

    // Connects the operations of these parts to the hooks and links that the
    // economy and the scripts call (ShowAchieve, UpdataCulture, Links).
    void LinkSideContent();

    // Star infos and tips.
    std::vector<std::string> AllStarInfos;
    std::vector<std::string> AllTipInfos;
    void InitStarInfos(bool isRst);
    void InitTipInfos(bool isRst);
    void InitTipShow(bool isRst);
    void ShowTip(int Index, bool isShow);
    // Raise the star-info hook with the current text, and the tip hook with TipNews.
    // SetStarInfo(hook) stays the registrar.
    using DataManagerHooks::SetStarInfo;
    void SetStarInfo();
    void SetTip();
    // After a language change: star-info and tip texts again, the last tip
    // shown again, the star info raised again.
    void RefreshSideTexts();
    // What a collection entry, a log entry, a star map entry and the visible collection
    // list add to the list mechanics.
    void CollectShown(int index);
    void LoggerShown(int index);
    void StarMapShown(int index, bool show);
    void BeforeCollectAppend();
    void AfterCollectAppend();

    // Pop-up events.
    std::vector<std::shared_ptr<Item_PopEvent>> AllPopEventInfo;
    std::map<int, Action> AllPopBtnClick_1, AllPopBtnClick_2, AllPopBtnClick_3;
    void InitAllPopEvent();
    void InitAllPopBtnEvent();
    void ShowPopEvent(int index);
    void SetPop();

    // Cultures and tags. AllCulture holds the very records of CurData->CurCultureInfos.
    std::map<int, Info_Tag> AllTags;
    std::vector<std::shared_ptr<Info_Culture>> AllCulture, CurCulture;
    void InitTag();
    void InitCulture(bool isRst);
    void SetCultureInfo(int StartIndex);
    void RstCulture();
    void SetCulture();
    void ShowCulture(int Index, bool IsShow);
    void ShowTagEvent(int CultureID, int CurTagCount);
    void ShowTag(int CultureIndex, int TagIndex);
    void AttackStart(Info_Culture& info);
    void AttackArrive(Info_Culture& info);
    void UnderAttackStart(Info_Culture& info);
    void UnderAttackArrive(Info_Culture& info);
    void DistoryACover();
    void RefreshCulture();
    // The per-frame culture step; installed as UpdataCulture.
    void UpdataCultures();

    // Achievements, planet unlocks, endings.
    std::vector<std::shared_ptr<Item_Achievement>> AllAchieve;
    std::vector<Info_Unlock> AllUnlockInfo;
    std::vector<Info_EndCredits> AllEndCredits;
    void InitAchieve();
    // Unlocks achievement `index`; installed as ShowAchieve.
    void UnlockAchieve(int index);
    void RefreshAchieve();
    void InitUnlockInfo();
    void AdvUnlockSuc();
    void AdvPlayFai();
    void InitEndCredits();
    // The credits of the ending reached, or none.
    const Info_EndCredits* GetCurEndCreditsInfo();

    // Star arrival, restarts, revert, name.
    void RefreshCurStarIndex(int Index);
    // The settings page's restart (newRound false) and the end screen's new round.
    void RestartGame(bool newRound);
    // What a revert adds once the checkpoint is taken over.
    void AfterRevert();
    void RefreshName(const std::string& name);

    // Bulletins.
    std::vector<BulletinData> AllBulletinData;
    std::vector<BulletinInfo> AllBulletinInfo;
    void GetBulletinSuc(const std::string& mailsJson);
    void GetBulletinFail(int code, const std::string& msg);
    void GetBulletinData();
    void TestData();

private:
    friend class T_SingleTonBase<DataManager>;
    friend struct DataManagerTestAccess;
    DataManager() = default;

    std::string SavePath(std::string_view file) const { return PlayerFilePath + std::string(file); }
    void LoadRecord();
    // Writes the main save as it was loaded to the backup, once start-up has
    // gone through with it.
    void CommitBackup();
    void LoadRevert();
    void AdjustLoadedRecord();
    void FillRowLists(PlayerData& data) const;
    void CopyFromRecord();
    // Makes the current progress the revert checkpoint.
    void SaveRevertData();
    // Takes over the progress of `data`.
    void ReInit(const PlayerData& data);

    bool NeedRefresh_Culture = true;
    // The bytes of the main save this start loaded, until CommitBackup.
    std::optional<std::string> LoadedMainSave;
    // Set when a main save that failed to load could not be kept aside: it is
    // then not written over for the rest of the run.
    std::string MainSaveKept;

    // ---- Economy and item lists (private) ----
    void ApplySavedRates();

    // ---- Story engine and scripts (private) ----
    friend class GameScriptEconomy;
    void ScheduleReveal(int row);
    void OpeningLoop(int row);
    bool ChatRowShown(int row) const;
    // Row `row` exists in the chat table and is a chat row.
    bool IsChatRow(int row) const;
    void ReportStoryError(int row, std::string_view what, const std::string& text);
    std::shared_ptr<DataManagerScriptHost> scriptHost_;
    std::shared_ptr<ScriptInterpreter> scripts_;
    int delayGeneration_ = 0;
    std::unique_ptr<SceneLink> sceneLink_;
    NoSceneLink noScene_;
};
