#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "state/ItemInfoBase.h"
#include "state/SaveRecords.h"
#include "state/SharedList.h"

using CombatList = SharedList<std::shared_ptr<CombatData>>;

// The whole persisted state of one player. The members below are the save
// format: the JSON document holds them in this order under these names
// (see state/PlayerDataJson.h). Date-time members hold engine::DateTime's text
// form "yyyy/MM/dd HH:mm:ss" of the local clock.
//
// Lists and nested records are shared objects: Cover makes two records hold
// the same ones. ListNews, DelayInfo and OutLineEarningInfo start absent
// (null) and are created by the new-game set-up.
class PlayerData {
public:
    // Defaults of a new player; time stamps from the local clock.
    PlayerData();

    // A new round: progress, economy, date and item lists start over;
    // settings, achievements, name and round number stay.
    void Reset();
    // Takes over the progress of `source`; lists and nested records are then
    // the very objects of `source`. Settings stay; LastTime becomes now.
    void Cover(const PlayerData& source);
    // Clears the saved combat: the home star is no longer engaged, platform
    // slots are emptied and the attacker counts start over.
    void ResetCombat();

    int32_t CurStarIndex = 1;
    int32_t PreStarIndex = 0;
    int32_t CurFrameIndex = 0;
    int32_t PageCount = 1;
    int32_t SubPageCount = 3;
    int32_t CurHitNum = 0;
    int32_t CurStarMapProgress = 0;
    int32_t CurPopEventIdnex = -1;
    bool NextPopUnlocked = false;
    int32_t NeedDesRobotNum = 0;
    int32_t CurStarInfoIndex = 0;
    std::string CurShipName = "空想级MKIII";
    bool IsStart = false;
    bool IsWarp = true;
    float ChatPageDelay = 0.8f;
    bool IsChoiceModeOne = false;
    bool Is3rdChoice = false;
    bool IsShowTar = false;
    int32_t Language = 0;
    int32_t PostLevel = 0;
    int32_t CurChatIndex = 0;
    double CurPower = 0.0;
    double AllPower = 0.0;
    int32_t ClickNum = 0;
    int32_t ClickAdd = 1;
    float ClickMultiple = 1.0f;
    float ExtraRate = 0.0f;
    float Timer_ExtraRate = 0.0f;
    float ExtraMultiple = 1.0f;
    float Timer_ExtraMultiple = 0.0f;
    SharedList<float> CurRates = NewList<float>();
    int32_t CurYear = 1;
    int32_t CurMonth = 1;
    int32_t CurDay = 1;
    float OutTime = 600.0f;
    float FinishTime = 0.0f;
    float DelayTime = 0.0f;
    std::string LastTime;
    std::string CompletionTimes;
    std::string StartDelayTime;
    std::string RoundStartTime;
    bool IsBuilded = false;
    bool IsAutoReply = true;
    float MusicVolume = 0.2f;
    float AudioVolume = 0.6f;
    SharedList<bool> ListNews;
    SharedList<bool> TipShow = NewList<bool>();
    int32_t TipNewIndex = -1;
    std::string TipNews;
    int64_t Plan67Add = 0;
    SharedList<Boolen> ItemPlanInfos = NewList<Boolen>();
    SharedList<Boolen> ItemUpgradeInfos = NewList<Boolen>();
    SharedList<Boolen> ItemBuildInfos = NewList<Boolen>();
    SharedList<int32_t> CurBuildCounts = NewList<int32_t>();
    SharedList<bool> ItemChatInfos = NewList<bool>();
    SharedList<bool> ItemStarMapInfos = NewList<bool>();
    SharedList<std::string> ItemStarMapUnlockedTime = NewList<std::string>();
    SharedList<Boolen> ItemCollectInfos = NewList<Boolen>();
    bool IsNewYearChildCollected = false;
    bool IsTipNewYear = false;
    SharedList<Boolen> ItemLoggerInfos = NewList<Boolen>();
    SharedList<bool> LoggerUnlockInfo = NewList<bool>();
    SharedList<bool> AchieveUnlockInfo = NewList<bool>();
    SharedList<int32_t> ReadedBulletinID = NewList<int32_t>();
    std::shared_ptr<Item_SystemImport> OutLineEarningInfo;
    SharedList<std::shared_ptr<Item_SystemImport>> AddSystemItems =
        NewList<std::shared_ptr<Item_SystemImport>>();
    SharedList<std::shared_ptr<Item_PlayerImport>> AddPlayerItems =
        NewList<std::shared_ptr<Item_PlayerImport>>();
    SharedList<std::shared_ptr<Info_Culture>> CurCultureInfos = NewList<std::shared_ptr<Info_Culture>>();
    bool IsNewAchieve = false;
    int32_t DeterMenuState = -1;
    bool IsShowDeter = false;
    bool ShowDeterTip = false;
    bool DeterTipComplete = false;
    SharedList<int32_t> DelayInfo;
    float MaxStarDefence = 0.0f;
    float StarDefence = 0.0f;
    bool StarEngaged = false;
    CombatList D0;
    CombatList D1;
    CombatList D2;
    CombatList D3;
    CombatList D4;
    CombatList A0;
    CombatList A1;
    CombatList A2;
    CombatList A3;
    int32_t MaxMultAdvNum = 24;
    int32_t CurMultAdvNum = 24;
    int32_t MaxUnlockAdvNum = 12;
    int32_t CurUnlockAdvNum = 12;
    int32_t CurUnlockNum = 2;
    int32_t CurUnlockIndex = -2;
    int32_t CurUnlockPlanetNum = 10;
    float ADVMultiple = 1.0f;
    float Timer_ADV = 0.0f;
    std::string AdvRefreshTime;
    bool IsShowAdvMul = false;
    bool IsShowUnlock = false;
    float ADVRestartMultiple = 1.0f;
    int32_t RestartMulRstIndex = 0;
    bool IsFirstClickAdvMult = true;
    std::shared_ptr<AvangerNum> CurInfoAttacker = std::make_shared<AvangerNum>();
    int32_t CurCamIndex = 0;
    bool IsFirstUnderHit = true;
    int32_t RevertTime = 0;
    bool IsNeedRevert = false;
    int32_t UnderAttackNum = 0;
    bool IsBinded = false;
    bool IsRealName = false;
    bool IsShare = false;
    int32_t CurRound = 1;
};

// A list of `count` fresh platform slots.
CombatList NewCombatList(std::size_t count);
