/*
 * Builds typed rows for the plan, upgrade, building, price and maximum-count tables. Each
 * MakeEntity asks the parser for columns by name through the Column helpers and returns the filled
 * entity by value. The price and maximum tables have one column per building kind, so their names
 * are put together from kBuildingKinds and kept for later rows. A string literal here has to match
 * the table's header text, not the C++ field name.
 */
#include "data/ProjectTables.h"

#include <string>

using namespace Column;

namespace {

// "Cost_SolarArray" ... and "Max_SolarArray" ..., built once.
std::array<std::string, kBuildingKindCount> KindColumns(std::string_view prefix) {
    // names[k] belongs to kBuildingKinds[k]: with the prefix "Cost_", index 0 gives
    // "Cost_SolarArray" and index 20 "Cost_StarCtrlStruct". The spelling of a kind is thus part of
    // the column name, "CombinedNeclearBerg" included.
    std::array<std::string, kBuildingKindCount> names;
    for (std::size_t k = 0; k < kBuildingKindCount; ++k)
        names[k] = std::string(prefix) + std::string(kBuildingKinds[k]);
    return names;
}

const std::array<std::string, kBuildingKindCount>& CostColumns() {
    // The function-local static is filled on the first call and lives until the program ends, so
    // the returned reference stays valid and later rows reuse the 21 strings.
    static const auto names = KindColumns("Cost_");
    return names;
}

const std::array<std::string, kBuildingKindCount>& MaxColumns() {
    static const auto names = KindColumns("Max_");
    return names;
}

}  // namespace

PlanItemData PlanItemDataDBModel::MakeEntity(const GameDataTableParser& p) {
    PlanItemData r;
    r.ID = Int(p, "ID");
    r.CurType = Text(p, "CurType");
    r.ResURL = Text(p, "ResURL");
    r.IconURL = Text(p, "IconURL");
    r.ProjectName = Text(p, "ProjectName");
    r.ProjectContent = Text(p, "ProjectContent");
    r.ProjectText = Text(p, "ProjectText");
    r.Cost = Int(p, "Cost");
    r.ClipName_PurchaseSucceeded = Text(p, "ClipName_PurchaseSucceeded");
    r.ClipName_PurchaseFailed = Text(p, "ClipName_PurchaseFailed");
    r.IsShow = Bool(p, "IsShow");
    r.IsActive = Bool(p, "IsActive");
    return r;
}

UpgradeItemData UpgradeItemDataDBModel::MakeEntity(const GameDataTableParser& p) {
    UpgradeItemData r;
    r.ID = Int(p, "ID");
    r.CurType = Text(p, "CurType");
    r.ResURL = Text(p, "ResURL");
    r.IconURL = Text(p, "IconURL");
    r.ProjectName = Text(p, "ProjectName");
    r.ProjectContent = Text(p, "ProjectContent");
    // Apart from Insert_0 and Insert_1, an upgrade row reads the same columns as a plan row.
    r.Insert_0 = Text(p, "Insert_0");
    r.Insert_1 = Text(p, "Insert_1");
    r.ProjectText = Text(p, "ProjectText");
    r.Cost = Int(p, "Cost");
    r.ClipName_PurchaseSucceeded = Text(p, "ClipName_PurchaseSucceeded");
    r.ClipName_PurchaseFailed = Text(p, "ClipName_PurchaseFailed");
    r.IsShow = Bool(p, "IsShow");
    r.IsActive = Bool(p, "IsActive");
    return r;
}

BuildItemData BuildItemDataDBModel::MakeEntity(const GameDataTableParser& p) {
    BuildItemData r;
    r.ID = Int(p, "ID");
    r.CurType = Text(p, "CurType");
    r.ResURL = Text(p, "ResURL");
    r.IconURL = Text(p, "IconURL");
    r.ProjectName = Text(p, "ProjectName");
    r.ProjectContent = Text(p, "ProjectContent");
    // Stored as the table gives it; code that uses it as an index into kBuildingKinds relies on a
    // value from 0 to 20.
    r.CostType = Int(p, "CostType");
    r.CurCount = Int(p, "CurCount");
    r.OutPut = Float(p, "OutPut");
    r.ClipName_PurchaseSucceeded = Text(p, "ClipName_PurchaseSucceeded");
    r.ClipName_PurchaseFailed = Text(p, "ClipName_PurchaseFailed");
    r.IsShow = Bool(p, "IsShow");
    r.IsActive = Bool(p, "IsActive");
    return r;
}

BuildItemCostData BuildItemCostDataDBModel::MakeEntity(const GameDataTableParser& p) {
    BuildItemCostData r;
    r.ID = Int(p, "ID");
    for (std::size_t k = 0; k < kBuildingKindCount; ++k) {
        // Prices are read as 64-bit numbers, unlike the int Cost of plans and upgrades. The same k
        // selects the column and the slot, which keeps Cost[k] in step with kBuildingKinds[k].
        r.Cost[k] = Long(p, CostColumns()[k]);
    }
    return r;
}

BuildItemMaxNumData BuildItemMaxNumDataDBModel::MakeEntity(const GameDataTableParser& p) {
    BuildItemMaxNumData r;
    r.ID = Int(p, "ID");
    for (std::size_t k = 0; k < kBuildingKindCount; ++k) {
        r.Max[k] = Int(p, MaxColumns()[k]);
    }
    // These are read one by one because only eight exist, and RayPoint, Reactor and Frame are not
    // names in kBuildingKinds, so the loop's prefix scheme cannot produce them.
    r.NeedValue_RayPoint = Int(p, "NeedValue_RayPoint");
    r.NeedValue_Reactor = Int(p, "NeedValue_Reactor");
    r.NeedValue_Frame = Int(p, "NeedValue_Frame");
    r.NeedValue_Rampart = Int(p, "NeedValue_Rampart");
    r.NeedValue_AnnihilateCore = Int(p, "NeedValue_AnnihilateCore");
    r.NeedValue_StarCtrlFrame = Int(p, "NeedValue_StarCtrlFrame");
    r.NeedValue_FTLEjector = Int(p, "NeedValue_FTLEjector");
    r.NeedValue_StarCtrlStruct = Int(p, "NeedValue_StarCtrlStruct");
    return r;
}
