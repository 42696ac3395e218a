/*
 * Moves the game between stars and rounds: arrival at a star, a restart, the return after a
 * revert, and a new ship name. The star index and the ship name are held both in the save record
 * CurData and in the manager, so the two are written together. A restart resets the data before
 * the lists, the current flow and the scene.
 */
#include <string>

#include "core/FlowPathBase.h"
#include "core/FlowPathManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "game/DataManager.h"
#include "game/SideCommon.h"

namespace {

constexpr int kRevertAchieve = 7;

}  // namespace

void DataManager::RefreshCurStarIndex(int Index) {
    PlayerData& d = *CurData;
    d.IsWarp = false;
    d.CurStarIndex = Index;
    d.PreStarIndex = Index;
    CurStarIndex = Index;
    d.ExtraRate = 0.0f;
    d.Timer_ExtraRate = 0.0f;
    CurPower = 0.0;
    d.IsChoiceModeOne = false;
    d.Is3rdChoice = false;
    d.CurCamIndex = Index > 6 ? 1 : 0;
    ClearOutBuildCounts();
    RefreshAllList();
    // Indexes 0 and 1 end here: no event is sent and RoundStartTime keeps its earlier value.
    if (Index < 2)
        return;
    Side::Track(*this, "chapter", {{"curStar", engine::Format("到达{0}号星球", Index)}});
    Side::Track(*this, "lumaro_game_scenemap",
                {{"sceneid", Side::SceneId(d)}, {"sceneresult", "开始"}, {"score", "前进至该章节"}});
    d.RoundStartTime = engine::Time().LocalNow().ToText();
}

void DataManager::RestartGame(bool newRound) {
    StartRestartMultiple();
    if (newRound) {
        // Raised before the event is sent, so that the event carries the new round number.
        CurData->CurRound += 1;
        Side::Track(*this, "multi-period", {{"curRound", std::to_string(CurData->CurRound)}});
    }
    RstData();
    Side::Track(*this, "restart", {});
    ResetPlanList();
    ResetUpgradeList();
    ResetBuildItem();
    ResetChatItem();
    ResetCollectList();
    ResetLoggerList();
    ResetStarMap();
    RstCulture();
    // The flow part is skipped while there is no manager or no current flow.
    if (FlowPathManager::Exists() && FlowPathManager::Instance().CurFlow())
        FlowPathManager::Instance().CurFlow()->Restart();
    Scene().RestartScene();
}

void DataManager::AfterRevert() {
    Scene().RevertScene(CurData->CurCamIndex);
    Side::Track(*this, "revert", {});
    Side::Track(*this, "lumaro_game_scenemap",
                {{"sceneid", Side::SceneId(*CurData)}, {"sceneresult", "开始"}, {"score", "回档至该星球"}});
    TryShowAchieve(kRevertAchieve);
}

void DataManager::RefreshName(const std::string& name) {
    CurData->CurShipName = name;
    CurShipName = name;
}
