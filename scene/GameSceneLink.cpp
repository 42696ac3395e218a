/*
 * Forwards the script's scene steps to whichever scene managers are registered at the moment of
 * the call. The Instance pointers are read anew each time and not stored, so a manager may appear
 * or vanish between steps. Script steps without their object go through Missing, while battle and
 * reset calls pass over it silently.
 */
#include "scene/GameSceneLink.h"

#include "combat/CombatCtrl.h"
#include "core/ResManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "scene/CamManager.h"
#include "scene/ModelManager.h"

void GameSceneLink::Missing(const std::string& what) {
    // insert reports true only for a name not yet in the set, so a step repeated every frame logs
    // once for the life of this link.
    if (missing_.insert(what).second)
        engine::Log::Debug("script step skipped: " + what + " is not available");
}

template <class Step>
void GameSceneLink::OnModel(Step step) {
    if (ModelManager::Instance)
        step(*ModelManager::Instance);
    else
        Missing("ModelManager");
}

bool GameSceneLink::ProcessComplete() const {
    // Without a manager the answer is false, so a caller that waits for completion keeps waiting.
    return ModelManager::Instance && ModelManager::Instance->IsComplete;
}

void GameSceneLink::Reaping() {
    // False starts the process as a live step; true is the form ModelManager::Init uses to restore
    // a saved one.
    OnModel([&](ModelManager& model) { model.Reaping(false); });
}

void GameSceneLink::Symbiosis() {
    OnModel([&](ModelManager& model) { model.Symbiosis(false); });
}

void GameSceneLink::WarpJump() {
    OnModel([&](ModelManager& model) { model.WarpJump(); });
}

void GameSceneLink::SetD1Emi(bool on) {
    OnModel([&](ModelManager& model) { model.SetD1Emi(on); });
}

void GameSceneLink::OpenDefenceFire() {
    OnModel([&](ModelManager& model) { model.OpenDefenceFire(); });
}

void GameSceneLink::ChangeCamState(int index, int level, float speed) {
    if (CamManager::Instance)
        CamManager::Instance->ChangeCamState(index, level, speed);
    else
        Missing("CamManager");
}

void GameSceneLink::SetNum(int a0, int a1, int a2, int a3, float a3ExSpeed, bool openA3Ex) {
    if (CombatCtrl::Instance)
        CombatCtrl::Instance->SetNum(a0, a1, a2, a3, a3ExSpeed, openA3Ex);
    else
        Missing("CombatCtrl");
}

void GameSceneLink::ShowTarget(int child) {
    // TargetRoot is null until ModelManager::Init has derived it, so a call before that ends in
    // Missing. The index is checked against the child count before Child is called; with three
    // children, 0 to 2 pass.
    engine::Node* root = ModelManager::Instance ? ModelManager::Instance->TargetRoot : nullptr;
    engine::Node* target = root && child >= 0 && child < root->ChildCount() ? root->Child(child) : nullptr;
    if (target)
        target->SetActive(true);
    else
        Missing("target building " + std::to_string(child));
}

void GameSceneLink::FireMissile(std::string_view assetKey, float x, float y, float z) {
    engine::Node* obj = ResManager::Instance().GetOBJFromPool(std::string(assetKey), {x, y, z}, true);
    if (obj)
        obj->SetActive(true);
    else
        Missing(std::string(assetKey));
}

void GameSceneLink::WarRingUnderAttack(Action onFall) {
    // With no manager the callback is dropped without being run, so the caller must not rely on it
    // to go on. The null argument means no callback for a hit that a cover absorbs.
    if (ModelManager::Instance)
        ModelManager::Instance->WarRingUnderAttack(std::move(onFall), nullptr, false);
}

void GameSceneLink::WarRingAttack(Action onEnd) {
    if (ModelManager::Instance)
        ModelManager::Instance->WarRingAttack(std::move(onEnd));
}

void GameSceneLink::RestartScene() {
    // The models go first because ModelManager::Rst ends by killing all tweens; a camera tween
    // started before it would be stopped as well.
    if (ModelManager::Instance)
        ModelManager::Instance->Rst(false);
    if (CamManager::Instance)
        CamManager::Instance->Rst();
}

void GameSceneLink::RevertScene(int camLevel) {
    if (ModelManager::Instance)
        ModelManager::Instance->Rst(true);
    // Camera state 2 is the planet view, moved to the given level over 3 seconds. It follows the
    // model reset for the same reason as in RestartScene.
    if (CamManager::Instance)
        CamManager::Instance->ChangeCamState(2, camLevel, 3.0f);
}
