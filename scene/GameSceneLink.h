#pragma once
#include <set>
#include <string>

#include "game/SceneLink.h"

// The scene link of the running game: the scene steps through ModelManager,
// CamManager and CombatCtrl (the scene objects that register themselves), the
// missiles through the resource pool. A script step whose scene object does
// not exist writes one debug-log line per object; a battle or reset without
// its object does nothing.
class GameSceneLink final : public SceneLink {
public:
    bool ProcessComplete() const override;
    void Reaping() override;
    void Symbiosis() override;
    void WarpJump() override;
    void SetD1Emi(bool on) override;
    void OpenDefenceFire() override;
    void ChangeCamState(int index, int level, float speed) override;
    void SetNum(int a0, int a1, int a2, int a3, float a3ExSpeed, bool openA3Ex) override;
    void ShowTarget(int child) override;
    void FireMissile(std::string_view assetKey, float x, float y, float z) override;

    void WarRingUnderAttack(Action onFall) override;
    void WarRingAttack(Action onEnd) override;
    void RestartScene() override;
    void RevertScene(int camLevel) override;

private:
    void Missing(const std::string& what);
    // Runs `step` on the scene's ModelManager, or notes that there is none.
    template <class Step>
    void OnModel(Step step);
    std::set<std::string> missing_;
};
