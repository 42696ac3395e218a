#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/NotificationConsole.h"
#include "core/SceneLoading.h"
#include "core/T_Timer.h"
#include "engine/scene/NodeRef.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
class PlayerData;

// The game's top-level object: runs the start-up sequence and the frame driver of
// the shell (resources, timers, the panel and audio managers, the flow, the word
// filter), with the steps of the
// layers above registered as Steps; reacts to the application being paused and
// resumed, schedules local notifications and loads scenes behind a minimum wait.
class GameManager {
public:
    // The platform pieces the manager talks to; null members get the headless defaults
    // (a logging notification console, scenes that are ready at once, and as scene object
    // the one the LoadScene step finds, or one of its own when there is none).
    struct Platform {
        // The manager's scene object; its children 1, 2 and 3 are the UI camera, the
        // pool root and the audio root.
        engine::Node* node = nullptr;
        NotificationConsole* notifications = nullptr;
        SceneLoader* scenes = nullptr;
        TimerTickMode timerTicks = TimerTickMode::Thread;
    };

    // What the layers above the shell do at start-up, per frame and at a pause. The
    // code that composes the game registers them (compose/Game); an unset step is skipped.
    struct Steps {
        // The manager's scene object found in (or loaded into) the active scene; none
        // makes one of its own.
        std::function<engine::Node*(engine::Scene&)> LoadScene;
        // After the timer service: the game state (tables, save, lists, scripts); gives
        // the live record, which the panel manager is started with.
        std::function<std::shared_ptr<PlayerData>()> InitData;
        // After the flow, when it opened no panel: the round's clock starts.
        std::function<void()> StartWithoutPanel;
        // After the flow: the camera and scene managers.
        std::function<void()> InitScene;
        // Every frame after the flow's update: the game state; then, after the panel
        // and audio managers, the camera and the scene.
        std::function<void()> FrameData;
        std::function<void()> FrameScene;
        // The application goes to the background (true) or comes back (false). On a
        // pause it gives the seconds after which the offline notification fires; none
        // schedules nothing.
        std::function<std::optional<float>(bool paused)> Pause;
    };

    GameManager();
    explicit GameManager(Platform platform);
    // The steps of the layers above; registered before Start.
    void SetSteps(Steps steps) { steps_ = std::move(steps); }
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
    // The console notifications go to from now on (not owned; it outlives the manager);
    // nullptr returns to the platform's.
    void SetNotifications(NotificationConsole* console) { notifications_ = console; }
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
    Steps steps_;
    engine::NodeRef ownNode_;
    std::unique_ptr<NotificationConsole> ownNotifications_;
    NotificationConsole* notifications_ = nullptr;
    std::unique_ptr<SceneLoader> ownScenes_;
    std::vector<SceneLoadRoutine> routines_;
    bool pluginsPending_ = false;
    int pluginFrames_ = 0;
};
