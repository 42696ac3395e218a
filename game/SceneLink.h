#pragma once
#include <functional>
#include <set>
#include <string>

#include "game/ScriptHost.h"

// What the game rules ask of the 3D scene, the camera and the siege: the
// scripts' scene steps, the war-ring battles of the cultures and the scene part
// of a restart and a revert. The scene layer registers its implementation with
// DataManager::SetSceneLink at start-up.
class SceneLink : public ScriptScene {
public:
    using Action = std::function<void()>;

    // A culture's fleet reaches the war ring; `onFall` runs when the ring falls.
    virtual void WarRingUnderAttack(Action onFall) = 0;
    // The war ring strikes a culture; `onEnd` runs when the battle is over.
    virtual void WarRingAttack(Action onEnd) = 0;
    // The scene and camera of a restart or a new round.
    virtual void RestartScene() = 0;
    // The scene and camera after a revert; `camLevel` is the saved camera state.
    virtual void RevertScene(int camLevel) = 0;
};

// The scene link while none is registered (a game without a scene): the
// scripts' scene steps do nothing and write one debug-log line each; the
// battles and resets do nothing.
class NoSceneLink final : public SceneLink {
public:
    bool ProcessComplete() const override { return false; }
    void Reaping() override { Missing("Reaping"); }
    void Symbiosis() override { Missing("Symbiosis"); }
    void WarpJump() override { Missing("WarpJump"); }
    void SetD1Emi(bool) override { Missing("SetD1Emi"); }
    void OpenDefenceFire() override { Missing("OpenDefenceFire"); }
    void ChangeCamState(int, int, float) override { Missing("ChangeCamState"); }
    void SetNum(int, int, int, int, float, bool) override { Missing("SetNum"); }
    void ShowTarget(int) override { Missing("ShowTarget"); }
    void FireMissile(std::string_view, float, float, float) override { Missing("FireMissile"); }
    void WarRingUnderAttack(Action) override {}
    void WarRingAttack(Action) override {}
    void RestartScene() override {}
    void RevertScene(int) override {}

private:
    void Missing(const char* step);
    std::set<std::string> missing_;
};
