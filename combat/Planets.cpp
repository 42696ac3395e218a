/*
 * Wears down the planet's defence pool in the save and handles its fall. UnderAttack fetches the
 * current record, subtracts the damage and calls Fall once nothing is left. Fall works on the
 * record that UnderAttack stored in Info, so it must not be called without one.
 */
#include "combat/Planets.h"

#include <string>

#include "combat/DefenceBuildings.h"
#include "data/ProjectTables.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"
#include "game/SideCommon.h"

namespace {

constexpr int kFallPopEvent = 17;
constexpr int kFallAchievement = 5;

}  // namespace

Planets* Planets::Instance = nullptr;

Planets::~Planets() {
    // The test keeps a planet that goes away late from clearing the pointer of one that has since
    // taken its place.
    if (Instance == this)
        Instance = nullptr;
}

void Planets::OnEnable() {
    Instance = this;
    Info = DataManager::Instance().CurData;
}

void Planets::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void Planets::UnderAttack(float value) {
    Info = DataManager::Instance().CurData;
    if (!Info || !Info->StarEngaged || Info->StarDefence <= 0.0f)
        return;
    // A pool of 10 hit for 15 drops to -5; Fall sets it to 0 before anything else reads it.
    Info->StarDefence -= value;
    if (Info->StarDefence > 0.0f)
        return;
    Fall();
}

void Planets::Fall() {
    DataManager& dm = DataManager::Instance();
    PlayerData& d = *Info;
    d.StarDefence = 0.0f;
    if (dm.Links.ShowPopEvent)
        dm.Links.ShowPopEvent(kFallPopEvent);
    else
        engine::Log::Debug("Planets: no pop-up event link for event 17");
    d.IsChoiceModeOne = true;
    // Refilled only after the pop-up link has run, so that link still sees a pool of 0.
    d.StarDefence = d.MaxStarDefence;
    const int star = dm.CurStarIndex;
    if (const auto* max = BuildItemMaxNumDataDBModel::Instance().Get(star)) {
        SetDefenceCount(FortressKind(), max->Max[FortressKind().column]);
    } else {
        engine::Log::Warning("BuildItemMaxNumData.data: no row for star " + std::to_string(star) +
                             "; the fortress count stays as it is after the planet fell");
    }
    if (ListPanel* panel = dm.CurPanel())
        panel->RefreshBuildList();
    if (star >= 4 && star <= 6) {
        dm.TryShowAchieve(kFallAchievement);
        if (dm.Links.TrackEvent)
            dm.Links.TrackEvent("missionFailed", {{"curMission", engine::Format("{0}号星球", star)}});
    }
    Side::TrackSceneEnd(dm, "失败");
}
