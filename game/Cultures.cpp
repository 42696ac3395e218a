/*
 * Keeps the cultures' records and runs their attacks, the strikes against them and their tag
 * timers. InitCulture fills AllCulture with the same shared records the save list holds, so a
 * change made through either is a change to both, and RefreshCulture brings CurCulture in line
 * with AllCulture. UpdataCultures then works through CurCulture: it compares stored start times
 * with the local clock, hands finished flights to AttackArrive or UnderAttackArrive, and calls
 * ShowTagEvent at intervals. InitCulture, reached through SetCulture or RstCulture, has to run
 * first.
 */
#include <algorithm>
#include <string>

#include "core/TimerManager.h"
#include "data/CultureTables.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/DataManager.h"
#include "game/ItemListSync.h"

namespace {

constexpr float kTagInterval = 120.0f;
// Tag counts 0 to 7 are still served, one for each of the eight slots in Sequences; from 8 on the
// timer is left alone.
constexpr int kMaxTagSteps = 7;
constexpr int kFirstCultureStar = 7;
constexpr double kDeterStateDelay = 0.5;
constexpr int kMinBuffer = 100, kMaxBuffer = 200;

std::string NowText() {
    return engine::Time().LocalNow().ToText();
}

// Seconds since the local date-time text `since`. A text that does not parse
// is logged and replaced by now, so the flight starts again rather than
// landing at once or never.
double SecondsSince(std::string& since, const Info_Culture& culture, const char* field) {
    const auto start = engine::DateTime::Parse(since);
    if (!start) {
        engine::Log::Warning("culture " + std::to_string(culture.ID) + ": " + field + " \"" + since +
                             "\" is no date-time; the flight starts again now");
        since = NowText();
        return 0.0;
    }
    return engine::Time().LocalNow().SecondsSince(*start);
}

std::shared_ptr<Info_Culture> NewCulture(const Culture& row) {
    auto c = std::make_shared<Info_Culture>();
    c->ID = row.ID;
    c->Name = ItemLists::Text(row.Name);
    c->IconURL = ItemLists::Text(row.IconURL);
    c->IsShow = row.IsShow;
    c->Time_Attack = row.Time_Attack;
    c->ETA_Attack = row.Time_Attack;
    c->Time_UnderAttack = row.Time_UnderAttack;
    c->Timer_Attack = NowText();
    c->Timer_UnderAttack = c->Timer_Attack;
    c->MaxUnderAttack = row.HitCount;
    c->AttackCost = row.HitCost_1;
    c->AttackCostArray = {row.HitCost_1, row.HitCost_2, row.HitCost_3, row.HitCost_4, row.HitCost_5};
    c->Obit = ItemLists::Text(row.Obit);
    return c;
}

}  // namespace

// StartIndex must not exceed the size of the saved list, since missing records are appended and
// would land at a lower index than their row. InitCulture passes the size itself, so existing
// records keep their progress.
void DataManager::SetCultureInfo(int StartIndex) {
    const auto& rows = CultureDBModel::Instance().GetList();
    auto& saved = CurData->CurCultureInfos;
    if (!saved)
        saved = NewList<std::shared_ptr<Info_Culture>>();
    for (std::size_t i = static_cast<std::size_t>(std::max(StartIndex, 0)); i < rows.size(); ++i) {
        if (i < saved->size())
            (*saved)[i] = NewCulture(rows[i]);
        else
            saved->push_back(NewCulture(rows[i]));
    }
}

void DataManager::InitCulture(bool isRst) {
    auto& saved = CurData->CurCultureInfos;
    if (!saved)
        saved = NewList<std::shared_ptr<Info_Culture>>();
    // Before star 7, saved cultures are thrown away and built again from the table.
    if (isRst || (CurData->CurStarIndex < kFirstCultureStar && !saved->empty()))
        saved->clear();
    const auto& rows = CultureDBModel::Instance().GetList();
    if (saved->size() < rows.size())
        SetCultureInfo(static_cast<int>(saved->size()));
    AllCulture.assign(rows.size(), nullptr);
    CurCulture.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].ID != static_cast<int>(i))
            engine::Log::Warning("Culture.data: row " + std::to_string(i) + " has ID " +
                                 std::to_string(rows[i].ID) + "; cultures are addressed by their row");
        // A reference, so a replacement record goes into the save list as well.
        auto& record = (*saved)[i];
        if (!record) {
            engine::Log::Warning("saved culture " + std::to_string(i) +
                                 " is empty; it starts over from its table row");
            record = NewCulture(rows[i]);
        }
        // CurCulture was just emptied, so a flag carried over in the saved record would be wrong.
        record->IsInCur = false;
        record->IconURL = ItemLists::Text(rows[i].IconURL);
        AllCulture[i] = record;
    }
    RefreshCulture();
    if (isRst)
        return;
    for (const auto& c : CurCulture) {
        if (!c->IsAttacking || c->IsBuffer)
            continue;
        // An attack whose time ran out before loading doesn't land here. It gets a fresh wait of
        // 100 to 200 seconds, and IsBuffer marks it so that the next load doesn't extend it again;
        // UpdataCultures lets it land.
        if (SecondsSince(c->Timer_Attack, *c, "Timer_Attack") < c->ETA_Attack)
            continue;
        c->Timer_Attack = NowText();
        c->ETA_Attack = engine::Random::Range(kMinBuffer, kMaxBuffer + 1);
        c->IsBuffer = true;
        AddChatImport("tx_SystemInput_8", ItemType::Item_SystemImport, 0, c->Name);
    }
}

void DataManager::RstCulture() {
    CurCulture.clear();
    CurData->CurCultureInfos = NewList<std::shared_ptr<Info_Culture>>();
    CultureTagTimers.fill(0.0f);
    InitCulture(true);
}

void DataManager::SetCulture() {
    CultureTagTimers.fill(0.0f);
    InitCulture(false);
}

void DataManager::RefreshCulture() {
    if (ItemLists::Sync(AllCulture, CurCulture, ItemLists::Order::Append) && CurPanel())
        CurPanel()->RefreshCulture();
    NeedRefresh_Culture = false;
}

void DataManager::ShowCulture(int Index, bool IsShow) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= AllCulture.size()) {
        engine::Log::Warning("ShowCulture: culture " + std::to_string(Index) +
                             " is not in the culture table");
        return;
    }
    Info_Culture& c = *AllCulture[static_cast<std::size_t>(Index)];
    c.IsShow = IsShow;
    // The visible list itself changes on the next UpdataCultures call.
    NeedRefresh_Culture = true;
    if (!IsShow)
        return;
    CurData->DeterMenuState = 0;
    CurData->ShowDeterTip = true;
    AddChatImport("tx_SystemInput_6", ItemType::Item_SystemImport, 0, c.Name);
}

void DataManager::UpdataCultures() {
    if (NeedRefresh_Culture)
        RefreshCulture();
    const float dt = engine::Time().DeltaTime();
    // A copy, so the loop doesn't depend on what the handlers below do to CurCulture; the copied
    // pointers also keep the records alive.
    const std::vector<std::shared_ptr<Info_Culture>> visible = CurCulture;
    for (std::size_t p = 0; p < visible.size(); ++p) {
        Info_Culture& c = *visible[p];
        const int n = static_cast<int>(c.CurTags.size());
        if (c.IsAttacking && SecondsSince(c.Timer_Attack, c, "Timer_Attack") >= c.ETA_Attack)
            AttackArrive(c);
        if (c.IsUnderAttack &&
            SecondsSince(c.Timer_UnderAttack, c, "Timer_UnderAttack") >= c.Time_UnderAttack)
            UnderAttackArrive(c);
        if (n > kMaxTagSteps || c.IsDead || p >= CultureTagTimers.size())
            continue;
        // The timer goes by position in the visible list, not by culture ID. It is reset even when
        // ShowTagEvent finds nothing to give, so the next try comes a full interval later.
        float& timer = CultureTagTimers[p];
        if (timer < kTagInterval) {
            timer += dt;
        } else {
            ShowTagEvent(c.ID, n);
            timer = 0.0f;
        }
    }
}

void DataManager::AttackStart(Info_Culture& info) {
    info.IsAttacking = true;
    info.Timer_Attack = NowText();
    // Ends the extension given at load, so a new flight runs for Time_Attack and can be extended
    // once again.
    info.IsBuffer = false;
    info.ETA_Attack = info.Time_Attack;
    // The delay lets ShowTag, which sets state 1 right after calling this, go first.
    TimerManager::Instance().RegistTimeTask(
        std::make_shared<TimeTask>(kDeterStateDelay, [this] { CurData->DeterMenuState = 2; }));
    CurData->ShowDeterTip = true;
    AddChatImport("tx_SystemInput_3", ItemType::Item_SystemImport, 0, info.Name);
}

void DataManager::AttackArrive(Info_Culture& info) {
    info.IsAttacking = false;
    CurData->UnderAttackNum += 1;
    Scene().WarRingUnderAttack([this] {
        if (OnRevert)
            OnRevert();
    });
    if (engine::Random::Range(0, 100) < info.CurAttackIndex)
        AttackStart(info);
    NeedRefresh_CulturePanel = true;
}

void DataManager::UnderAttackStart(Info_Culture& info) {
    Scene().WarRingAttack([this] {
        if (OnCloseDeterBtn)
            OnCloseDeterBtn(false);
    });
    info.IsUnderAttack = true;
    info.Timer_UnderAttack = NowText();
    // Culture 7 answers a strike as soon as it is launched, if no attack of its own is under way;
    // the others wait for the roll on arrival.
    if (info.ID == 7 && !info.IsAttacking)
        AttackStart(info);
    AddChatImport("tx_SystemInput_7", ItemType::Item_SystemImport, 0);
}

void DataManager::UnderAttackArrive(Info_Culture& info) {
    info.IsUnderAttack = false;
    // Raised first, so that it is the index of the next price: after the first strike it is 1 and
    // picks HitCost_2. After the fifth, index 5 is past the list and HitCost_5 stays.
    info.UnderAttackNum += 1;
    AddChatImport("tx_SystemInput_5", ItemType::Item_SystemImport, 0, info.Name);
    if (info.UnderAttackNum < info.MaxUnderAttack) {
        const auto& prices = info.AttackCostArray;
        if (!prices.empty()) {
            if (static_cast<std::size_t>(info.UnderAttackNum) >= prices.size())
                engine::Log::Warning("culture " + std::to_string(info.ID) + " has no price for strike " +
                                     std::to_string(info.UnderAttackNum + 1) + "; the last price stays");
            info.AttackCost =
                prices[std::min(static_cast<std::size_t>(info.UnderAttackNum), prices.size() - 1)];
        }
        int chance = info.CurAttackIndex;
        // With the index at 100, a culture that survives the strike is sure to hit back unless it
        // is attacking already. Culture 5 keeps its own index as the chance.
        if (info.ID != 5) {
            info.CurAttackIndex = 100;
            chance = 100;
        }
        if (engine::Random::Range(0, 100) < chance && !info.IsAttacking)
            AttackStart(info);
    } else {
        info.IsDead = true;
        if (info.ID == 7)
            TryShowAchieve(13);
        info.IsAttacking = false;
        AddChatImport("tx_SystemInput_4", ItemType::Item_SystemImport, 0, info.Name, {}, {}, info.Obit);
        if (CurPanel())
            CurPanel()->RefreshCulture();
    }
    NeedRefresh_CulturePanel = true;
}

void DataManager::DistoryACover() {
    constexpr int kCover = 23;
    Item_Project* cover = BuildProject(kCover);
    if (!cover)
        return;
    // A third of the maximum is lost, rounded down, and the count stops at 0: with a maximum of
    // 10, a count of 8 falls to 5 and a count of 2 to 0.
    cover->CurCount = std::max(0, cover->CurCount - cover->CurMaxNum / 3);
    // Index 23 needs 24 entries, so the list is extended before the write.
    ItemLists::Extend(CurData->CurBuildCounts, kCover + 1, 0);
    (*CurData->CurBuildCounts)[kCover] = cover->CurCount;
    if (CurPanel())
        CurPanel()->RefreshBuildList();
}
