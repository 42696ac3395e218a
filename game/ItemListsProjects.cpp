/*
 * Builds and updates the three lists of things the player can buy: plans, upgrades and buildings.
 * Each init walks its table by position, takes over the flags held in CurData and creates or
 * reuses one record per row, so index, ID and saved slot are the same number. The Show calls set
 * the active flag and ask for a refresh; the Updata calls then derive from CurPower and that flag
 * what is shown and affordable. Flags go to the record and the save together, which keeps the two
 * in step.
 */
#include <string>

#include "data/ProjectTables.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"
#include "game/ItemListSync.h"

using ItemLists::At;
using ItemLists::Flags;
using ItemLists::Localise;
using ItemLists::Order;
using ItemLists::RowCount;
using ItemLists::Text;

namespace {

constexpr std::size_t kBadgeBuild = 1, kBadgePlan = 2, kBadgeUpgrade = 5;
constexpr int kAdPlan = 67;
// Milestone plans: showing one offers the ad plan at half its price.
constexpr int kMilestonePlans[] = {17, 25, 34, 42, 49, 56, 61};
// Counts from which a loaded building keeps the price it had.
constexpr int kPriceLookupCounts = 50;

bool IsMilestone(int id) {
    for (int m : kMilestonePlans) {
        if (m == id)
            return true;
    }
    return false;
}

// Row `id` of a table walked by position; a gap in the IDs is a content error.
template <class Model>
const auto* RowAt(std::size_t id) {
    const auto* row = Model::Instance().Get(static_cast<int>(id));
    // A null result is passed on: the callers keep the slot, so later rows stay at their ID, and
    // skip the fields that come from the table.
    if (!row)
        engine::Log::Error(std::string(Model::FileName) + ": no row with ID " + std::to_string(id) +
                           "; the IDs must run 0, 1, 2, ...");
    return row;
}

template <class T>
std::shared_ptr<T> Reuse(std::vector<std::shared_ptr<T>>& all, std::size_t i, bool isRst) {
    // A reset hands back the record already in slot i, so pointers held elsewhere still refer to
    // the live one. Otherwise a new record takes the slot; i may be at most all.size(), because
    // push_back puts it at the end.
    if (isRst && i < all.size() && all[i])
        return all[i];
    auto record = std::make_shared<T>();
    if (i < all.size())
        all[i] = record;
    else
        all.push_back(record);
    return record;
}

template <class Row>
void FillProject(Item_Project& p, const Row& row) {
    // Copies columns that plans, upgrades and buildings share. ProjectContent and Cost are left to
    // the callers, since upgrades format their content and plan 67 has its price in the save.
    p.ResUrl = Text(row.ResURL);
    p.IconURL = Text(row.IconURL);
    p.ProjectName = Localise(row.ProjectName);
    p.ClipName_PurchaseFailed = Text(row.ClipName_PurchaseFailed);
    p.ClipName_PurchaseSucceeded = Text(row.ClipName_PurchaseSucceeded);
    p.IsInCur = false;
    p.IsUnfold = false;
    p.IsAlpha = false;
}

std::string UpgradeContent(const UpgradeItemData& row) {
    // ProjectContent serves as the format string, and its two inserts are localised one by one
    // before Format joins them.
    return engine::Format(Localise(row.ProjectContent), Localise(row.Insert_0), Localise(row.Insert_1));
}

// Plans and upgrades: cannot buy := power < cost; shown := active and not owned.
void DeriveOneOff(std::vector<std::shared_ptr<Item_Project>>& all, SharedList<Boolen>& saved, double power) {
    for (std::size_t i = 0; i < all.size(); ++i) {
        Item_Project& p = *all[i];
        // The comparison is strict: with a cost of 100, power 99 cannot buy and power 100 can.
        p.IsCannotBuy = power < static_cast<double>(p.Cost);
        p.IsShow = p.IsActive && !p.IsOwn;
        // Saved slots here are 0 shown, 1 active, 2 owned, 3 cannot buy. Only the two derived ones
        // are written back; the Show calls write slot 1, and slot 2 is left untouched.
        std::vector<bool>& f = Flags(saved, i, 4);
        f[0] = p.IsShow;
        f[3] = p.IsCannotBuy;
    }
}

}  // namespace

// ---- Plans ----

void DataManager::InitAllPlanItem(bool isRst) {
    const std::size_t rows = RowCount<PlanItemDataDBModel>();
    ItemLists::Extend(CurData->ItemPlanInfos, rows, Boolen{});
    for (std::size_t i = 0; i < rows; ++i) {
        const auto* row = RowAt<PlanItemDataDBModel>(i);
        // An empty flag list means the save holds nothing for this row, so it starts from the
        // table's flags, not owned and not affordable. A filled list wins over the table.
        if ((*CurData->ItemPlanInfos)[i].BoolenValue.empty())
            (*CurData->ItemPlanInfos)[i].BoolenValue = {row && row->IsShow, row && row->IsActive, false,
                                                        true};
        auto p = Reuse(AllPlanItemInfo, i, isRst);
        p->ID = static_cast<int32_t>(i);
        if (row) {
            FillProject(*p, *row);
            p->ProjectContent = Localise(row->ProjectContent);
            p->ProjectText = Text(row->ProjectText);
            // The ad plan takes its price from the save, because ShowPlanItem may have set it to
            // half a milestone's cost; the table cost would undo that offer.
            p->Cost = static_cast<int>(i) == kAdPlan ? CurData->Plan67Add : row->Cost;
        }
        const std::vector<bool>& f = Flags(CurData->ItemPlanInfos, i, 4);
        p->IsShow = f[0];
        p->IsActive = f[1];
        p->IsOwn = f[2];
        p->IsCannotBuy = f[3];
        // Needed for a row absent from the table, for which FillProject did not run and a reused
        // record could still be marked as in the list.
        p->IsInCur = false;
    }
    RefreshCurPlanItem();
}

void DataManager::RefreshCurPlanItem() {
    PlanList.Refresh(CurPanel());
}

void DataManager::UpdataPlanItemInfo() {
    // The flags depend on CurPower, so they are derived on each call, while the visible list is
    // touched only on request.
    DeriveOneOff(AllPlanItemInfo, CurData->ItemPlanInfos, CurPower);
    if (NeedRefresh_Plan)
        RefreshCurPlanItem();
}

void DataManager::ShowPlanItem(int index, bool show) {
    Item_Project* p = At(AllPlanItemInfo, index, "ShowPlanItem");
    if (!p)
        return;
    // IsShow is not set here: DeriveOneOff works it out at the next update, so an owned plan stays
    // out of the list even when made active.
    p->IsActive = show;
    Flags(CurData->ItemPlanInfos, static_cast<std::size_t>(index), 4)[1] = show;
    if (show)
        ItemLists::SetBadge(CurData->ListNews, kBadgePlan);
    NeedRefresh_Plan = true;
    // A milestone also puts plan 67 on offer. If plan 17 costs 501, half is 250, stored in the
    // record for now and in Plan67Add for the next load. The inner call goes one level deep, since
    // 67 is not a milestone.
    if (show && IsMilestone(index) && static_cast<std::size_t>(kAdPlan) < AllPlanItemInfo.size()) {
        const int64_t half = p->Cost / 2;
        AllPlanItemInfo[kAdPlan]->Cost = half;
        CurData->Plan67Add = half;
        ShowPlanItem(kAdPlan, true);
    }
}

void DataManager::RefreshPlanItemTextInfo() {
    for (const auto& p : AllPlanItemInfo) {
        if (const auto* row = PlanItemDataDBModel::Instance().Get(p->ID)) {
            p->ProjectName = Localise(row->ProjectName);
            p->ProjectContent = Localise(row->ProjectContent);
        }
    }
}

void DataManager::ResetPlanList() {
    PlanList.Reset(CurPanel());
}

void DataManager::SetPlan() {
    PlanList.Reload();
}

// ---- Upgrades ----

void DataManager::InitAllUpgradeItem(bool isRst) {
    const std::size_t rows = RowCount<UpgradeItemDataDBModel>();
    ItemLists::Extend(CurData->ItemUpgradeInfos, rows, Boolen{});
    for (std::size_t i = 0; i < rows; ++i) {
        const auto* row = RowAt<UpgradeItemDataDBModel>(i);
        if ((*CurData->ItemUpgradeInfos)[i].BoolenValue.empty())
            (*CurData->ItemUpgradeInfos)[i].BoolenValue = {row && row->IsShow, row && row->IsActive, false,
                                                           true};
        auto p = Reuse(AllUpgradeItemInfo, i, isRst);
        p->ID = static_cast<int32_t>(i);
        if (row) {
            FillProject(*p, *row);
            p->ProjectContent = UpgradeContent(*row);
            p->ProjectText = Text(row->ProjectText);
            p->Cost = row->Cost;
        }
        const std::vector<bool>& f = Flags(CurData->ItemUpgradeInfos, i, 4);
        p->IsShow = f[0];
        p->IsActive = f[1];
        p->IsOwn = f[2];
        p->IsCannotBuy = f[3];
        p->IsInCur = false;
    }
    RefreshCurUpgradeItem();
}

void DataManager::RefreshCurUpgradeItem() {
    UpgradeList.Refresh(CurPanel());
}

void DataManager::UpdataUpgradeItemInfo() {
    DeriveOneOff(AllUpgradeItemInfo, CurData->ItemUpgradeInfos, CurPower);
    if (NeedRefresh_Upgrade)
        RefreshCurUpgradeItem();
}

void DataManager::ShowUpgradeItem(int index, bool show) {
    Item_Project* p = At(AllUpgradeItemInfo, index, "ShowUpgradeItem");
    if (!p)
        return;
    // As with plans, activity is stored now and IsShow follows in UpdataUpgradeItemInfo.
    p->IsActive = show;
    Flags(CurData->ItemUpgradeInfos, static_cast<std::size_t>(index), 4)[1] = show;
    if (show)
        ItemLists::SetBadge(CurData->ListNews, kBadgeUpgrade);
    NeedRefresh_Upgrade = true;
}

void DataManager::RefreshUpgradeItemTextInfo() {
    for (const auto& p : AllUpgradeItemInfo) {
        if (const auto* row = UpgradeItemDataDBModel::Instance().Get(p->ID)) {
            p->ProjectName = Localise(row->ProjectName);
            // Goes through UpgradeContent again, or the text would appear without its two inserts.
            p->ProjectContent = UpgradeContent(*row);
        }
    }
}

void DataManager::ResetUpgradeList() {
    UpgradeList.Reset(CurPanel());
}

void DataManager::SetUpgrade() {
    UpgradeList.Reload();
}

// ---- Buildings ----

Item_Project* DataManager::BuildProject(int index) const {
    // Gives null for an index out of range and for title rows, so a caller must check the result.
    // The static_cast relies on CurType naming the real type of the record.
    if (index < 0 || static_cast<std::size_t>(index) >= AllBuildItemInfo.size())
        return nullptr;
    ItemInfoBase* record = AllBuildItemInfo[static_cast<std::size_t>(index)].get();
    return record->CurType == ItemType::Item_Project ? static_cast<Item_Project*>(record) : nullptr;
}

void DataManager::InitAllBuildItem(bool isRst) {
    const std::size_t rows = RowCount<BuildItemDataDBModel>();
    ItemLists::Extend(CurData->ItemBuildInfos, rows, Boolen{});
    ItemLists::Extend(CurData->CurBuildCounts, rows, 0);
    // The rate lists are rebuilt from the table as new objects, so a record
    // that shares the previous ones keeps its values.
    CurRatas = NewList<float>();
    CurRatas->reserve(rows);
    FacilityRates.clear();
    FacilityRates.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        const auto* row = RowAt<BuildItemDataDBModel>(i);
        // Slots 2 and 3 differ from plans: here they are cannot buy and at maximum, and there is
        // no owned flag.
        if ((*CurData->ItemBuildInfos)[i].BoolenValue.empty())
            (*CurData->ItemBuildInfos)[i].BoolenValue = {row && row->IsShow, row && row->IsActive, true,
                                                         false};
        // A missing row adds 0, which keeps the index in both rate lists equal to the building ID.
        CurRatas->push_back(row ? row->OutPut : 0.0f);
        FacilityRates.push_back(CurRatas->back());
        const std::vector<bool>& f = Flags(CurData->ItemBuildInfos, i, 4);
        const bool title = row && ItemLists::TypeFromName(row->CurType) == ItemType::Item_Title;
        std::shared_ptr<ItemInfoBase> record;
        // A record is reused only if its kind still matches the row, because the casts further
        // down depend on it: a title turned into a project gets a new object in the same slot.
        if (isRst && i < AllBuildItemInfo.size() &&
            AllBuildItemInfo[i]->CurType == (title ? ItemType::Item_Title : ItemType::Item_Project)) {
            record = AllBuildItemInfo[i];
        } else {
            record = title ? std::shared_ptr<ItemInfoBase>(std::make_shared<Item_Title>())
                           : std::shared_ptr<ItemInfoBase>(std::make_shared<Item_Project>());
            if (i < AllBuildItemInfo.size())
                AllBuildItemInfo[i] = record;
            else
                AllBuildItemInfo.push_back(record);
        }
        record->ID = static_cast<int32_t>(i);
        record->IsShow = f[0];
        record->IsInCur = false;
        if (title) {
            auto& t = static_cast<Item_Title&>(*record);
            t.ResUrl = Text(row->ResURL);
            t.TitleText = Localise(row->ProjectName);
            t.IsActive = f[1];
            t.IsAlpha = false;
            continue;
        }
        auto& p = static_cast<Item_Project&>(*record);
        if (row) {
            FillProject(p, *row);
            p.ProjectContent = Localise(row->ProjectContent);
        }
        p.IsActive = f[1];
        p.IsCannotBuy = f[2];
        p.IsMax = f[3];
        p.CurCount = (*CurData->CurBuildCounts)[i];
        // A negative saved count is set to 0 in both places, so record and save agree again.
        if (p.CurCount < 0) {
            p.CurCount = 0;
            (*CurData->CurBuildCounts)[i] = 0;
        }
        // With a count of 49 cost and maximum are worked out again; from 50 on the record keeps
        // what it has.
        if (p.CurCount < kPriceLookupCounts)
            RefreshBuildItemCostAndMax(p, static_cast<int>(i));
    }
    RefreshCurBuildItem();
}

void DataManager::RefreshCurBuildItem() {
    BuildList.Refresh(CurPanel());
}

void DataManager::UpdataBuildItemInfo() {
    for (std::size_t i = 0; i < AllBuildItemInfo.size(); ++i) {
        ItemInfoBase& record = *AllBuildItemInfo[i];
        std::vector<bool>& f = Flags(CurData->ItemBuildInfos, i, 4);
        if (record.CurType == ItemType::Item_Project) {
            auto& p = static_cast<Item_Project&>(record);
            // The maximum comes first because it feeds the next line: 10 of 10 built blocks buying
            // however much power there is. No owned flag is involved, so an active building stays
            // in the list after a purchase.
            p.IsMax = p.CurCount >= p.CurMaxNum;
            p.IsCannotBuy = CurPower < static_cast<double>(p.Cost) || p.IsMax;
            p.IsShow = p.IsActive;
            f[2] = p.IsCannotBuy;
            f[3] = p.IsMax;
        } else if (record.CurType == ItemType::Item_Title) {
            record.IsShow = static_cast<Item_Title&>(record).IsActive;
        }
        f[0] = record.IsShow;
    }
    if (NeedRefresh_Build)
        RefreshCurBuildItem();
}

void DataManager::ShowBuildItem(int index, bool show) {
    ItemInfoBase* record = At(AllBuildItemInfo, index, "ShowBuildItem");
    if (!record)
        return;
    if (record->CurType == ItemType::Item_Title)
        static_cast<Item_Title*>(record)->IsActive = show;
    else if (record->CurType == ItemType::Item_Project)
        static_cast<Item_Project*>(record)->IsActive = show;
    // The new state reaches the list at the next UpdataBuildItemInfo, which copies IsActive to
    // IsShow.
    Flags(CurData->ItemBuildInfos, static_cast<std::size_t>(index), 4)[1] = show;
    if (show)
        ItemLists::SetBadge(CurData->ListNews, kBadgeBuild);
    NeedRefresh_Build = true;
}

void DataManager::RefreshBuildItemTextInfo() {
    for (const auto& record : AllBuildItemInfo) {
        const auto* row = BuildItemDataDBModel::Instance().Get(record->ID);
        if (!row)
            continue;
        // A title keeps its text in TitleText, filled from the same ProjectName column that names
        // a project.
        if (record->CurType == ItemType::Item_Title) {
            static_cast<Item_Title&>(*record).TitleText = Localise(row->ProjectName);
        } else if (record->CurType == ItemType::Item_Project) {
            auto& p = static_cast<Item_Project&>(*record);
            p.ProjectName = Localise(row->ProjectName);
            p.ProjectContent = Localise(row->ProjectContent);
        }
    }
}

void DataManager::ResetBuildItem() {
    BuildList.Reset(CurPanel());
}

void DataManager::SetBuild() {
    BuildList.Reload();
}
