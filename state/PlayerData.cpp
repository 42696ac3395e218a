/*
 * Builds, restarts and takes over the state of one player. The constructor fills in what the
 * header's initialisers leave open: clock stamps and combat lists of fixed lengths. Reset assigns
 * starting values member by member and leaves the combat lists to ResetCombat, so restarting both
 * takes two calls. Cover copies shared handles rather than contents, which is why it matters in
 * the other two whether a list is replaced or changed in place.
 */
#include "state/PlayerData.h"

#include "engine/base/Clock.h"

namespace {

std::string NowText() {
    return engine::Time().LocalNow().ToText();
}

// Date is taken before the day is added, which drops the time of day: at 18:30 the result is the
// coming 00:00:00, not 18:30 of the next day.
std::string TomorrowMidnightText() {
    return engine::Time().LocalNow().Date().AddDays(1).ToText();
}

}  // namespace

CombatList NewCombatList(std::size_t count) {
    auto list = NewList<std::shared_ptr<CombatData>>();
    list->reserve(count);
    // Each slot gets its own object; filling the list with copies of one shared_ptr would make all
    // slots the same CombatData.
    for (std::size_t i = 0; i < count; ++i) list->push_back(std::make_shared<CombatData>());
    return list;
}

// Members are initialised in declaration order, and LastTime is declared before the three stamps
// copied from it. Moving it below them in the class would copy a string that is not constructed
// yet. The single clock read also makes the four stamps equal.
PlayerData::PlayerData()
    : LastTime(NowText()),
      CompletionTimes(LastTime),
      StartDelayTime(LastTime),
      RoundStartTime(LastTime),
      D0(NewCombatList(1)),
      D1(NewCombatList(4)),
      D2(NewCombatList(3)),
      D3(NewCombatList(6)),
      D4(NewCombatList(18)),
      A0(NewCombatList(2)),
      A1(NewCombatList(4)),
      A2(NewCombatList(7)),
      A3(NewCombatList(6)),
      AdvRefreshTime(TomorrowMidnightText()) {}

// Lists marked "emptied" get new empty objects rather than being cleared in
// place, so a record that shares them since a Cover keeps its own state.
void PlayerData::Reset() {
    // These values repeat the initialisers in the header, so a changed default has to be changed
    // in both places.
    CurStarIndex = 1;
    PreStarIndex = 0;
    CurFrameIndex = 0;
    PageCount = 1;
    SubPageCount = 3;
    CurHitNum = 0;
    CurStarMapProgress = 0;
    CurPopEventIdnex = -1;
    NextPopUnlocked = false;
    NeedDesRobotNum = 0;
    CurStarInfoIndex = 0;
    IsStart = false;
    IsWarp = true;
    IsChoiceModeOne = false;
    Is3rdChoice = false;
    IsShowTar = false;
    CurChatIndex = 0;
    CurPower = 0.0;
    AllPower = 0.0;
    ClickNum = 0;
    ClickAdd = 1;
    ClickMultiple = 1.0f;
    ExtraRate = 0.0f;
    Timer_ExtraRate = 0.0f;
    ExtraMultiple = 1.0f;
    Timer_ExtraMultiple = 0.0f;
    CurRates = NewList<float>();
    CurYear = 1;
    CurMonth = 1;
    CurDay = 1;
    OutTime = 600.0f;
    FinishTime = 0.0f;
    DelayTime = 0.0f;
    LastTime = NowText();
    CompletionTimes = LastTime;
    StartDelayTime = LastTime;
    RoundStartTime = LastTime;
    IsBuilded = false;
    // Unlike in a new player, where this list is null, it exists after a Reset and holds seven
    // false entries; DelayInfo likewise gets three zeros.
    ListNews = NewList<bool>(7, false);
    TipNewIndex = -1;
    TipNews.clear();
    ItemPlanInfos = NewList<Boolen>();
    ItemUpgradeInfos = NewList<Boolen>();
    ItemBuildInfos = NewList<Boolen>();
    CurBuildCounts = NewList<int32_t>();
    ItemChatInfos = NewList<bool>();
    ItemStarMapInfos = NewList<bool>();
    ItemStarMapUnlockedTime = NewList<std::string>();
    ItemCollectInfos = NewList<Boolen>();
    ItemLoggerInfos = NewList<Boolen>();
    OutLineEarningInfo.reset();
    AddSystemItems = NewList<std::shared_ptr<Item_SystemImport>>();
    AddPlayerItems = NewList<std::shared_ptr<Item_PlayerImport>>();
    DeterMenuState = -1;
    IsShowDeter = false;
    ShowDeterTip = false;
    DelayInfo = NewList<int32_t>(3, 0);
    MaxMultAdvNum = 24;
    CurMultAdvNum = 24;
    CurUnlockAdvNum = 12;
    ADVMultiple = 1.0f;
    Timer_ADV = 0.0f;
    AdvRefreshTime = TomorrowMidnightText();
    IsShowAdvMul = false;
    IsFirstClickAdvMult = true;
    CurCamIndex = 0;
    IsFirstUnderHit = true;
    RevertTime = 0;
    IsNeedRevert = false;
    UnderAttackNum = 0;
}

// Copies by explicit list: a member without a line here, such as Language or MusicVolume, keeps
// its own value, so a new progress member has to be added by hand.
void PlayerData::Cover(const PlayerData& s) {
    CurStarIndex = s.CurStarIndex;
    PreStarIndex = s.PreStarIndex;
    CurFrameIndex = s.CurFrameIndex;
    PageCount = s.PageCount;
    SubPageCount = s.SubPageCount;
    CurHitNum = s.CurHitNum;
    CurStarMapProgress = s.CurStarMapProgress;
    CurPopEventIdnex = s.CurPopEventIdnex;
    NextPopUnlocked = s.NextPopUnlocked;
    NeedDesRobotNum = s.NeedDesRobotNum;
    CurStarInfoIndex = s.CurStarInfoIndex;
    CurShipName = s.CurShipName;
    IsStart = s.IsStart;
    IsWarp = s.IsWarp;
    IsChoiceModeOne = s.IsChoiceModeOne;
    Is3rdChoice = s.Is3rdChoice;
    IsShowTar = s.IsShowTar;
    CurChatIndex = s.CurChatIndex;
    CurPower = s.CurPower;
    AllPower = s.AllPower;
    ClickNum = s.ClickNum;
    ClickAdd = s.ClickAdd;
    ClickMultiple = s.ClickMultiple;
    ExtraRate = s.ExtraRate;
    Timer_ExtraRate = s.Timer_ExtraRate;
    ExtraMultiple = s.ExtraMultiple;
    Timer_ExtraMultiple = s.Timer_ExtraMultiple;
    CurRates = s.CurRates;
    CurYear = s.CurYear;
    CurMonth = s.CurMonth;
    CurDay = s.CurDay;
    OutTime = s.OutTime;
    FinishTime = s.FinishTime;
    DelayTime = s.DelayTime;
    // Stamped afresh, so it marks the takeover; the three stamps below keep the times of the
    // source.
    LastTime = NowText();
    CompletionTimes = s.CompletionTimes;
    StartDelayTime = s.StartDelayTime;
    RoundStartTime = s.RoundStartTime;
    IsBuilded = s.IsBuilded;
    ListNews = s.ListNews;
    TipShow = s.TipShow;
    TipNewIndex = s.TipNewIndex;
    TipNews = s.TipNews;
    ItemPlanInfos = s.ItemPlanInfos;
    ItemUpgradeInfos = s.ItemUpgradeInfos;
    ItemBuildInfos = s.ItemBuildInfos;
    CurBuildCounts = s.CurBuildCounts;
    ItemChatInfos = s.ItemChatInfos;
    ItemStarMapInfos = s.ItemStarMapInfos;
    ItemStarMapUnlockedTime = s.ItemStarMapUnlockedTime;
    ItemCollectInfos = s.ItemCollectInfos;
    ItemLoggerInfos = s.ItemLoggerInfos;
    // Null is carried over too: if the source has no such record, this one ends up without it.
    OutLineEarningInfo = s.OutLineEarningInfo;
    AddSystemItems = s.AddSystemItems;
    AddPlayerItems = s.AddPlayerItems;
    CurCultureInfos = s.CurCultureInfos;
    DeterMenuState = s.DeterMenuState;
    IsShowDeter = s.IsShowDeter;
    ShowDeterTip = s.ShowDeterTip;
    DeterTipComplete = s.DeterTipComplete;
    DelayInfo = s.DelayInfo;
    MaxStarDefence = s.MaxStarDefence;
    StarDefence = s.StarDefence;
    StarEngaged = s.StarEngaged;
    D0 = s.D0;
    D1 = s.D1;
    D2 = s.D2;
    D3 = s.D3;
    D4 = s.D4;
    A0 = s.A0;
    A1 = s.A1;
    A2 = s.A2;
    A3 = s.A3;
    MaxMultAdvNum = s.MaxMultAdvNum;
    CurMultAdvNum = s.CurMultAdvNum;
    MaxUnlockAdvNum = s.MaxUnlockAdvNum;
    CurUnlockAdvNum = s.CurUnlockAdvNum;
    CurUnlockNum = s.CurUnlockNum;
    CurUnlockIndex = s.CurUnlockIndex;
    CurUnlockPlanetNum = s.CurUnlockPlanetNum;
    ADVMultiple = s.ADVMultiple;
    Timer_ADV = s.Timer_ADV;
    AdvRefreshTime = s.AdvRefreshTime;
    IsShowUnlock = s.IsShowUnlock;
    ADVRestartMultiple = s.ADVRestartMultiple;
    RestartMulRstIndex = s.RestartMulRstIndex;
    IsFirstClickAdvMult = s.IsFirstClickAdvMult;
    CurInfoAttacker = s.CurInfoAttacker;
    CurCamIndex = s.CurCamIndex;
    IsFirstUnderHit = s.IsFirstUnderHit;
    RevertTime = s.RevertTime;
    IsNeedRevert = s.IsNeedRevert;
    UnderAttackNum = s.UnderAttackNum;
    IsBinded = s.IsBinded;
    IsRealName = s.IsRealName;
    IsShare = s.IsShare;
    CurRound = s.CurRound;
}

void PlayerData::ResetCombat() {
    StarEngaged = false;
    MaxStarDefence = 0.0f;
    StarDefence = 0.0f;
    // A new list, so a record sharing the old D0 keeps its slot.
    D0 = NewCombatList(1);
    // These lists keep their length and slot objects and are emptied in place, so a record that
    // shares them since a Cover sees the cleared slots as well. The loop goes over pointers to the
    // members, hence the double dereference; the lists and their slots must not be null.
    for (const CombatList* list : {&D1, &D2, &D3, &D4, &A0, &A1, &A2, &A3}) {
        for (auto& slot : **list) slot->Clear();
    }
    CurInfoAttacker->RefreshAvanger();
}
