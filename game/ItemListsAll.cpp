/*
 * Drives the item lists as a group: start-up builds all of them from tables and save data, and
 * later calls reload them, refresh their texts or redraw their panel. Start-up has a fixed order,
 * because saved rates are copied over the table rates that the building pass puts in CurRatas. The
 * list code also gets two helpers here, one that maps a type name to ItemType and one that raises
 * a badge flag.
 */
#include <array>
#include <string_view>

#include "game/DataManager.h"
#include "game/ItemListSync.h"

namespace ItemLists {

// The index in kNames is the enum value, so the names must keep the order of ItemType:
// "Item_Project" sits at 2 and returns ItemType(2). A null or unknown name gives None.
ItemType TypeFromName(const std::optional<std::string>& name) {
    static constexpr std::array<std::string_view, 13> kNames = {"None",
                                                                "Item_Title",
                                                                "Item_Project",
                                                                "Item_LineFeed",
                                                                "Item_NewMassage",
                                                                "Item_SystemImport",
                                                                "Item_NpcImport",
                                                                "Item_TxtContent",
                                                                "Item_PlayerImport",
                                                                "Item_PlayerChoose",
                                                                "Item_Collect",
                                                                "Item_Logger",
                                                                "Item_StarMap"};
    if (!name)
        return ItemType::None;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == *name)
            return static_cast<ItemType>(i);
    }
    return ItemType::None;
}

// badge must be 0 to 6, the range of the seven entries asked for here.
void SetBadge(SharedList<bool>& listNews, std::size_t badge) {
    Extend(listNews, 7, false);
    (*listNews)[badge] = true;
}

}  // namespace ItemLists

void DataManager::InitGameState() {
    InitAllPlanItem(false);
    InitAllUpgradeItem(false);
    InitAllBuildItem(false);
    InitAllChatItem(false);
    InitAllCollectItem(false);
    InitAllLoggerItem(false);
    InitAllStarMap(false);
    // Has to follow InitAllBuildItem, which replaces CurRatas with fresh table values and would
    // wipe out rates applied earlier.
    ApplySavedRates();
    UpdataRate();
    OfflineEarnings();
    ScheduleRobotDismantling();
}

void DataManager::ApplySavedRates() {
    const auto& saved = CurData->CurRates;
    if (!saved)
        return;
    // Only the overlap is copied: with 10 saved rates and 12 buildings, the last two keep their
    // table output.
    for (std::size_t i = 0; i < CurRatas->size() && i < saved->size(); ++i) (*CurRatas)[i] = (*saved)[i];
}

void DataManager::ReloadLists() {
    SetPlan();
    SetUpgrade();
    SetBuild();
    SetChat();
    SetCollect();
    SetLogger();
    ResetStarMap();
}

void DataManager::ResetAllList() {
    ListPanel* panel = CurPanel();
    if (!panel)
        return;
    RefreshPlanItemTextInfo();
    RefreshUpgradeItemTextInfo();
    RefreshBuildItemTextInfo();
    RefreshChatItemTextInfo();
    RefreshCollectItemTextInfo();
    RefreshLoggerItemTextInfo();
    RefreshSideTexts();
    panel->RefreshPageList(CurData->PageCount, false);
}

void DataManager::RefreshAllList() {
    ListPanel* panel = CurPanel();
    if (!panel)
        return;
    panel->RefreshPlanList();
    panel->RefreshBuildList();
    panel->RefreshUpgradeList();
    panel->RefreshChatList();
    panel->RefreshCollectList();
    panel->RefreshLoggerList();
    panel->RefreshStarMap();
    panel->RefreshCulture();
}
