/*
 * Wires the managers of the data, camera and model layers into GameManager as a set of callbacks.
 * The lambdas capture nothing and look each manager up when they run, so none has to exist yet
 * when ComposeGame is called.
 */
#include "compose/Game.h"

#include <memory>

#include "core/GameManager.h"
#include "game/DataManager.h"
#include "scene/CamManager.h"
#include "scene/GameScene.h"
#include "scene/GameSceneLink.h"
#include "scene/ModelManager.h"

void ComposeGame(GameManager& game) {
    GameManager::Steps steps;
    steps.LoadScene = [](engine::Scene& scene) { return gamescene::LoadShipped(scene); };
    steps.InitData = [] {
        DataManager& data = DataManager::Instance();
        // The scene link is handed over before Init, so it is already in place while the data
        // manager initialises.
        data.SetSceneLink(std::make_unique<GameSceneLink>());
        data.Init();
        return data.CurData;
    };
    steps.StartWithoutPanel = [] { DataManager::Instance().StartPlayWithoutPanel(); };
    steps.InitScene = [] {
        // A scene manager whose Instance is null is skipped, here and in each frame.
        if (CamManager::Instance)
            CamManager::Instance->Init();
        if (ModelManager::Instance)
            ModelManager::Instance->Init();
    };
    steps.FrameData = [] { DataManager::Instance().OnUpdata(); };
    steps.FrameScene = [] {
        if (CamManager::Instance)
            CamManager::Instance->OnUpdata();
        if (ModelManager::Instance)
            ModelManager::Instance->OnUpdata();
    };
    // Leaving yields OutTime, read after ChoseOutLine; returning runs OfflineEarnings and yields
    // no time.
    steps.Pause = [](bool paused) -> std::optional<float> {
        if (!DataManager::Exists() || !DataManager::Instance().CurData)
            return std::nullopt;
        DataManager& data = DataManager::Instance();
        if (!paused) {
            data.OfflineEarnings();
            return std::nullopt;
        }
        data.ChoseOutLine();
        return data.CurData->OutTime;
    };
    game.SetSteps(std::move(steps));
}
