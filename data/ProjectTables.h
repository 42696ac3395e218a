#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "data/AbstractDBModel.h"

// The project tables: plans, upgrades, buildings, and the buildings' prices
// and maximum counts.

// The building kinds, in the order of their cost and maximum columns; a
// building's CostType is its index here.
inline constexpr std::size_t kBuildingKindCount = 21;
inline constexpr std::array<std::string_view, kBuildingKindCount> kBuildingKinds = {"SolarArray",
                                                                                    "ColdFusionGenerator",
                                                                                    "Robotcluster",
                                                                                    "StarRingRelayPoint",
                                                                                    "StarRingReactor",
                                                                                    "StarRingFrame",
                                                                                    "CtrledNuclearBerg",
                                                                                    "CombinedNeclearBerg",
                                                                                    "MagneticSkin",
                                                                                    "ArkReactor",
                                                                                    "XRayer",
                                                                                    "OrbitNode",
                                                                                    "Fortress",
                                                                                    "Rampart",
                                                                                    "AnnihilateCore",
                                                                                    "MiniBlock",
                                                                                    "LatentSwarm",
                                                                                    "StarCtrlFrame",
                                                                                    "CoveringRing",
                                                                                    "FTLEjector",
                                                                                    "StarCtrlStruct"};

struct PlanItemData : AbstractEntity {
    TableText CurType;
    TableText ResURL;
    TableText IconURL;
    TableText ProjectName;     // language key
    TableText ProjectContent;  // language key
    TableText ProjectText;
    int Cost = 0;
    TableText ClipName_PurchaseSucceeded;
    TableText ClipName_PurchaseFailed;
    bool IsShow = false;
    bool IsActive = false;
};

struct UpgradeItemData : AbstractEntity {
    TableText CurType;
    TableText ResURL;
    TableText IconURL;
    TableText ProjectName;     // language key
    TableText ProjectContent;  // language key
    TableText Insert_0;        // language key
    TableText Insert_1;        // language key
    TableText ProjectText;
    int Cost = 0;
    TableText ClipName_PurchaseSucceeded;
    TableText ClipName_PurchaseFailed;
    bool IsShow = false;
    bool IsActive = false;
};

struct BuildItemData : AbstractEntity {
    TableText CurType;
    TableText ResURL;
    TableText IconURL;
    TableText ProjectName;     // language key
    TableText ProjectContent;  // language key
    int CostType = 0;          // index into kBuildingKinds
    int CurCount = 0;
    float OutPut = 0;
    TableText ClipName_PurchaseSucceeded;
    TableText ClipName_PurchaseFailed;
    bool IsShow = false;
    bool IsActive = false;
};

// Row ID = the number of units already built; Cost[kind] is the price of the
// next unit of that kind (column "Cost_" + kind name).
struct BuildItemCostData : AbstractEntity {
    std::array<int64_t, kBuildingKindCount> Cost{};
};

// Row ID = the star index; Max[kind] is the allowed count of each kind there
// (column "Max_" + kind name), and the NeedValue columns further requirements.
struct BuildItemMaxNumData : AbstractEntity {
    std::array<int, kBuildingKindCount> Max{};
    int NeedValue_RayPoint = 0;
    int NeedValue_Reactor = 0;
    int NeedValue_Frame = 0;
    int NeedValue_Rampart = 0;
    int NeedValue_AnnihilateCore = 0;
    int NeedValue_StarCtrlFrame = 0;
    int NeedValue_FTLEjector = 0;
    int NeedValue_StarCtrlStruct = 0;
};

STARFOLD_ROW_TABLE(PlanItemDataDBModel, PlanItemData, "PlanItemData.data");
STARFOLD_ROW_TABLE(UpgradeItemDataDBModel, UpgradeItemData, "UpgradeItemData.data");
STARFOLD_ROW_TABLE(BuildItemDataDBModel, BuildItemData, "BuildItemData.data");
STARFOLD_ROW_TABLE(BuildItemCostDataDBModel, BuildItemCostData, "BuildItemCostData.data");
STARFOLD_ROW_TABLE(BuildItemMaxNumDataDBModel, BuildItemMaxNumData, "BuildItemMaxNumData.data");
