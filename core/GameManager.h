#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/NotificationConsole.h"
#include "core/SceneLoading.h"
#include "core/T_Timer.h"
#include "engine/scene/NodeRef.h"

namespace engine {
class Node;
}

// The game's top-level object: runs the start-up sequence, drives every manager
// once per frame, reacts to the application being paused and resumed, schedules
// local notifications and loads scenes behind a minimum wait.
class GameManager {
public:
    // The platform pieces the manager talks to; null members get the headless defaults
    // (a logging notification console, scenes that are ready at once, and as scene object
    // the GameManager node of the shipped game scene, or one of its own when none loads).
    struct Platform {
        // The manager's scene object; its children 1, 2 and 3 are the UI camera, the
        // pool root and the audio root.
        engine::Node* node = nullptr;
        NotificationConsole* notifications = nullptr;
        SceneLoader* scenes = nullptr;
        TimerTickMode timerTicks = TimerTickMode::Thread;
    };

    GameManager();
    explicit GameManager(Platform platform);
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // The running game's manager; nullptr before Start.
    static GameManager* Instance();

    // The start-up sequence; InitEnd is true afterwards.
    void Start();
    // The frame driver: nothing until InitEnd.
    void Update();
    // End of the frame: resumes the routines that wait for it (scene loads).
    void EndOfFrame(float deltaTime);
    // The application goes to the background (true) or comes back (false).
    void OnApplicationPause(bool paused);

    // Schedules local notification `type` (0 offline, 1 reaping, 2 symbiosis) `time` seconds from now.
    void PushInfo(int type, int time);
    void SwitchSceneAsync(int sceneIndex, std::function<void()> onLoadComplete);
    // Debug texts of the scripted actions; they go to the debug log.
    void EditorLog(std::string_view info);
    void ProfileTest(std::string_view label, const std::function<void()>& action);

    engine::Node* Cam_UI = nullptr;
    // Parent of pooled scene objects; set at start-up.
    engine::Node* Pool = nullptr;

    bool IsOpenAdv = true;
    bool IsOpenExAdv = false;
    bool IsGM = false;
    bool InitEnd = false;

private:
    Platform platform_;
    engine::NodeRef ownNode_;
    std::unique_ptr<NotificationConsole> ownNotifications_;
    std::unique_ptr<SceneLoader> ownScenes_;
    std::vector<SceneLoadRoutine> routines_;
    bool pluginsPending_ = false;
    int pluginFrames_ = 0;
};
