/*
 * Runs the per-frame game step and the money side of the saved record: income, taps, payments,
 * offline pay and ad bonuses. OnUpdata brings the item lists up to date, then the rate, then
 * accrues power, so a frame's income follows that frame's buildings. The core sums are left to
 * Economy, which works on CurData; the code here supplies building counts and elapsed time and
 * turns results into achievements, a chat message and hook calls. OnUpdata and OfflineEarnings do
 * nothing until IsStart is set.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/TimerManager.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"

namespace {

constexpr const char* kOfflineEarningKey = "tx_DataMana_OfflineEaring";
constexpr const char* kSystemImportRes = "ui://ths6oaoog2ck2z";
constexpr float kAdvSeconds = 120.0f;
constexpr float kMaxAdvSeconds = 1440.0f;
constexpr double kAdvOfferThrottle = 300.0;

bool ExtraAdsOpen() {
    const GameManager* game = GameManager::Instance();
    return game && game->IsOpenExAdv;
}

// A row beyond the end counts as hidden, so a short or empty list needs no check by the caller.
bool RowShown(const std::vector<std::shared_ptr<ItemInfoBase>>& rows, std::size_t index) {
    return index < rows.size() && rows[index]->IsShow;
}

}  // namespace

void DataManager::OnUpdata() {
    if (!CurData || !CurData->IsStart)
        return;
    PlayerData& d = *CurData;
    UpdataPlanItemInfo();
    UpdataUpgradeItemInfo();
    UpdataBuildItemInfo();
    UpdataChatItemInfo();
    UpdataCollectItemInfo();
    UpdataCLoggerItemInfo();
    if (CurStarIndex > 6 && UpdataCulture)
        UpdataCulture();
    // Works as a latch: tapping opens while row 3 is shown and row 8 is not, and this step does
    // not close it again.
    if (!IsAllowClick)
        IsAllowClick = RowShown(AllChatItemInfo, 3) && !RowShown(AllChatItemInfo, 8);
    UpdataRate();
    UpdataUpgradeUnlocks();
    UpdataActions();

    const float dt = engine::Time().DeltaTime();
    // The power thresholds are tested only when Accrue returns true. They are cumulative: 2e9
    // tries achievements 30 and 31, but not 32.
    if (Econ.Accrue(d, dt)) {
        if (CurPower > 1e8)
            TryShowAchieve(30);
        if (CurPower > 1e9)
            TryShowAchieve(31);
        if (CurPower > 1e10)
            TryShowAchieve(32);
    }
    // Bonus time is taken off after Accrue, so this frame's income is booked first.
    if (Economy::CountDownBonuses(d, dt) && OnAdvMulEnd)
        OnAdvMulEnd(true);
}

void DataManager::UpdataRate() {
    Econ.UpdateRate(
        *CurData,
        [this](int line) {
            // -1 marks a line without a building, such as a title row, and keeps it distinct from
            // a building with a count of 0.
            const Item_Project* build = BuildProject(line);
            return build ? build->CurCount : -1;
        },
        engine::Time().DeltaTime());
    if (TotalRates > 99999.0f)
        TryShowAchieve(27);
    if (TotalRates > 499999.0f)
        TryShowAchieve(28);
    if (TotalRates > 999999.0f)
        TryShowAchieve(35);
}

void DataManager::ClickAdd() {
    Econ.Tap(*CurData);
}

void DataManager::Pay(int64_t cost) {
    if (CurData)
        Economy::Pay(*CurData, cost);
}

void DataManager::OfflineEarnings() {
    PlayerData& d = *CurData;
    if (!d.IsStart)
        return;
    const auto last = engine::DateTime::Parse(d.LastTime);
    if (!last) {
        engine::Log::Error("OfflineEarnings: PlayerData.LastTime \"" + d.LastTime +
                           "\" is not a date-time; no offline earnings paid");
        return;
    }
    // A clock set back gives no time away rather than a loss.
    const double away = std::min(std::max(0.0, engine::Time().LocalNow().SecondsSince(*last)),
                                 static_cast<double>(d.OutTime));
    // With an OutTime of 7200, 10000 seconds away count as 7200. PayOffline runs for short
    // absences too; the next check only skips the message and the ad offer.
    const double earned = Econ.PayOffline(d, away);
    if (away < 120.0 || earned < 1.0)
        return;

    if (!d.OutLineEarningInfo)
        d.OutLineEarningInfo = std::make_shared<Item_SystemImport>();
    Item_SystemImport& info = *d.OutLineEarningInfo;
    info.CurChatInfo = kOfflineEarningKey;
    info.Earing = CurOffEaring;
    // Borrows the ID of the last visible chat row, so the chat list must be filled before this
    // runs; an empty list gives 0.
    info.ID = CurChatItemInfo.empty() ? 0 : CurChatItemInfo.back()->ID;
    info.CurType = ItemType::Item_SystemImport;
    info.ResUrl = kSystemImportRes;
    info.IsShow = true;
    NeedRefresh_Chat = true;

    if (away >= 600.0 && ExtraAdsOpen() && d.IsWarp) {
        // The hook and the amount are read when the task fires, so a hook connected within that
        // half second is still called.
        TimerManager::Instance().RegistTimeTask(std::make_shared<TimeTask>(0.5, [this] {
            if (OnAdvOffLineOpen)
                OnAdvOffLineOpen(true, CurOffEaring);
        }));
    }
}

void DataManager::ChoseOutLine() {
    const auto& info = CurData->OutLineEarningInfo;
    if (info && !info->IsShow) {
        // Matches by shared pointer, not by content. IsInCur is cleared along with the erase to
        // keep the flag in step with the visible list.
        const auto it = std::find(CurChatItemInfo.begin(), CurChatItemInfo.end(), info);
        if (it != CurChatItemInfo.end()) {
            CurChatItemInfo.erase(it);
            info->IsInCur = false;
        }
    }
    if (ListPanel* panel = CurPanel()) {
        panel->RefreshChatList();
        panel->SetListBottom(false);
        if (OnAdvOffLineOpen)
            OnAdvOffLineOpen(false, CurOffEaring);
    }
}

void DataManager::AddExOfflineEarn() {
    // Adds half of the offline earnings on top: 1000 gives 500 more.
    CurPower += static_cast<float>(CurOffEaring) * 0.5f;
}

void DataManager::AddExRTEarn(int seconds) {
    CurPower += BuildRates * static_cast<float>(seconds);
}

void DataManager::AdvPlaySuc() {
    PlayerData& d = *CurData;
    if (!d.IsFirstClickAdvMult)
        d.CurMultAdvNum -= 1;
    // Ads stack up to the cap: 100 seconds left become 220, while 1400 become 1440.
    d.Timer_ADV = std::clamp(d.Timer_ADV + kAdvSeconds, 0.0f, kMaxAdvSeconds);
    d.ADVMultiple = 2.0f;
}

void DataManager::ShowAdvMul() {
    if (!ExtraAdsOpen() || CurData->CurMultAdvNum <= 0)
        return;
    const double now = engine::Time().RunTime();
    // An OrgOpenTime of 0 means nothing was offered yet, so the first offer skips the 300-second
    // wait.
    if (OrgOpenTime != 0.0f && now - OrgOpenTime < kAdvOfferThrottle)
        return;
    OrgOpenTime = static_cast<float>(now);
    if (OnAdvMulOpen)
        OnAdvMulOpen(true);
}

void DataManager::AdvDailyUpdate(const std::string& SetTime) {
    PlayerData& d = *CurData;
    const engine::DateTime now = engine::Time().LocalNow();
    const auto refresh = engine::DateTime::Parse(d.AdvRefreshTime);
    if (!refresh) {
        engine::Log::Error("AdvDailyUpdate: PlayerData.AdvRefreshTime \"" + d.AdvRefreshTime +
                           "\" is not a date-time; the allowances refill now");
    } else if (now < *refresh) {
        return;
    }
    const std::string tomorrow = now.Date().AddDays(1).ToText();
    // Keeps the part before the first space, the date, and appends SetTime as the next refill
    // moment.
    d.AdvRefreshTime = tomorrow.substr(0, tomorrow.find(' ')) + " " + SetTime;
    if (d.CurMultAdvNum < d.MaxMultAdvNum) {
        d.CurMultAdvNum = d.MaxMultAdvNum;
        if (OnAdvUpdate)
            OnAdvUpdate();
    }
    if (d.CurUnlockAdvNum < d.MaxUnlockAdvNum) {
        d.CurUnlockAdvNum = d.MaxUnlockAdvNum;
        if (OnUnlockAdvUpdate)
            OnUnlockAdvUpdate();
    }
}

void DataManager::StartRestartMultiple() {
    CurData->ADVRestartMultiple = 3.0f;
    // Takes the current chat index as the target, so this must run before a restart resets that
    // index.
    CurData->RestartMulRstIndex = CurData->CurChatIndex;
}

void DataManager::CheckRestartMultiple(int index) {
    PlayerData& d = *CurData;
    // With a target of 40, row 39 keeps the triple rate and row 40 or later ends it.
    if (d.ADVRestartMultiple > 1.0f && index >= d.RestartMulRstIndex) {
        d.ADVRestartMultiple = 1.0f;
        d.RestartMulRstIndex = 0;
    }
}

void DataManager::StartPlayWithoutPanel() {
    CurData->IsStart = true;
}

bool DataManager::IsAchieveUnlocked(int index) const {
    const auto& unlocked = *CurData->AchieveUnlockInfo;
    // An index outside the list reads as locked, so TryShowAchieve still passes it to the hook.
    return index >= 0 && static_cast<std::size_t>(index) < unlocked.size() && unlocked[index];
}

void DataManager::TryShowAchieve(int index) {
    // The rate and power checks call this repeatedly while a threshold is exceeded; the unlocked
    // flag stops further hook calls.
    if (ShowAchieve && !IsAchieveUnlocked(index))
        ShowAchieve(index);
}
