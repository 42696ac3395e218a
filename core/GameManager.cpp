/*
 * Brings the game up in a fixed order and then drives it one frame at a time. Start finds or makes
 * a scene object, then starts resources, timers, game data, panels, the flow and sound, and sets
 * InitEnd, without which Update returns at once. Update runs the timers, then the flow and game
 * data unless a plug-in holds them, then panels, sound and scene. Scene loads wait in routines_
 * and are moved on by EndOfFrame. A pause can schedule the offline notification through PushInfo,
 * which takes its texts from a table of language keys.
 */
#include "core/GameManager.h"

#include <climits>
#include <cmath>
#include <exception>
#include <string>

#include "core/AudioManager.h"
#include "core/FlowPathManager.h"
#include "core/PluginHooks.h"
#include "core/ResManager.h"
#include "core/TimerManager.h"
#include "core/UIManager.h"
#include "data/MultiLanguageCtrl.h"
#include "data/SensitiveWordDBModel.h"
#include "data/TablePaths.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace {

// Set by Start, not by the constructor, so a manager that was built but not started cannot be
// reached through Instance().
GameManager* g_instance = nullptr;

struct PushRow {
    const char* titleKey;
    const char* bodyKey;
    const char* channel;
};

// PushInfo uses its `type` as the index into this table, so the order of the rows is part of its
// interface.
constexpr PushRow kPushRows[] = {
    {"tx_Push_Offline_Title", "tx_Push_Offline_Content", "offline_channel"},
    {"tx_Push_Reaping_Title", "tx_Push_Reaping_Content", "waiting_channel"},
    {"tx_Push_Symbiosis_Title", "tx_Push_Symbiosis_Content", "waiting_channel"},
};

// The text of a language key; the key itself when the language table cannot give it.
std::string Translate(const char* key) {
    try {
        if (auto text = Util::ToLanguageText(std::string_view(key)))
            return *text;
    } catch (const std::exception& e) {
        // Only an exception is logged; a text that is merely absent falls through to the key
        // without a log line. Either way the notification still goes out.
        engine::Log::Warning(std::string("notification text ") + key + ": " + e.what());
    }
    return key;
}

// Drops the fraction toward zero (2.9 gives 2, -2.9 gives -2) and clamps to the range of int,
// because converting a float outside that range is undefined behaviour. NaN gives 0.
int TruncateSeconds(float seconds) {
    if (std::isnan(seconds))
        return 0;
    const float whole = std::trunc(seconds);
    // INT_MAX has no exact float and rounds up to 2147483648, one more than an int can hold, so
    // the test must be >= and not >.
    if (whole >= static_cast<float>(INT_MAX))
        return INT_MAX;
    if (whole <= static_cast<float>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(whole);
}

// Tells the plug-ins which step of the start-up the game has reached.
void ReportStartStep(int step) {
    if (Plugins().StartStep)
        Plugins().StartStep(step);
}

}  // namespace

GameManager::GameManager() : GameManager(Platform{}) {}

// Defaults are owned by the manager and platform_ only points at them; pieces passed in by the
// caller are not owned.
GameManager::GameManager(Platform platform) : platform_(platform) {
    if (platform_.node)
        Cam_UI = platform_.node->Child(1);
    if (!platform_.notifications) {
        ownNotifications_ = std::make_unique<LoggingNotificationConsole>();
        platform_.notifications = ownNotifications_.get();
    }
    if (!platform_.scenes) {
        ownScenes_ = std::make_unique<ReadySceneLoader>();
        platform_.scenes = ownScenes_.get();
    }
}

GameManager::~GameManager() {
    // A second manager may have taken the place since; only the current one clears the pointer.
    if (g_instance == this)
        g_instance = nullptr;
}

GameManager* GameManager::Instance() {
    return g_instance;
}

void GameManager::Start() {
    if (Plugins().Attach)
        Plugins().Attach();
    // Without a scene object of its own, the manager lives in the game scene the application
    // ships; the scene's objects (camera and scene managers, the siege) exist before step 1.
    if (!platform_.node && steps_.LoadScene)
        platform_.node = steps_.LoadScene(engine::ActiveScene());
    // The last resort when neither the platform nor the LoadScene step gave a node. The order of
    // the children matters because they are fetched by index: 0 is a filler, 1 the UI camera, 2
    // the pool root, 3 the audio root.
    if (!platform_.node) {
        engine::Scene& scene = engine::ActiveScene();
        engine::Node& node = scene.CreateNode("GameManager");
        for (const char* child : {"Unused", "Cam_UI", "Pool", "Audio"}) scene.CreateNode(child, &node);
        ownNode_ = node.Ref();
        platform_.node = &node;
    }
    // Read again here because the node may have been found or created only a moment ago, after the
    // constructor had looked.
    Cam_UI = platform_.node->Child(1);
    // Set before the registered steps below run, so that they can reach the manager through
    // Instance().
    g_instance = this;
    if (!steps_.InitData)
        engine::Log::Error("GameManager: no game steps are registered (ComposeGame); only the shell starts");
    engine::Application::SetScreenNeverSleep(true);
    ReportStartStep(1);
    ResManager::Instance().Init();
    ReportStartStep(2);
    engine::Application::SetTargetFrameRate(45);
    // The tables are read from the game's streaming-assets folder.
    TablePaths::SetStreamingAssets(engine::AppFolders().StreamingAssetsPath());
    TimerManager& timers = TimerManager::Instance();
    timers.SetTickMode(platform_.timerTicks);
    timers.Init(20);
    // Runs after the table folder is set and the timers are up, since the step reads the tables.
    // With no step registered the record is null and the panel manager is started with that.
    std::shared_ptr<PlayerData> record = steps_.InitData ? steps_.InitData() : nullptr;
    ReportStartStep(3);
    UIManager::Instance().Init(record);
    FlowPathManager::Instance().RunFlowPath(FlowPathName::FlowPath_GameMain);
    // This test must follow RunFlowPath, since the main view is looked for only once the flow has
    // had its chance to open a panel.
    if (!FlowPathManager::Instance().MainView && steps_.StartWithoutPanel)
        steps_.StartWithoutPanel();
    AudioManager::Instance().Init(platform_.node->Child(3));
    if (steps_.InitScene)
        steps_.InitScene();
    SensitiveWordDBModel::Instance().Init();
    Pool = platform_.node->Child(2);
    ResManager::Instance().SetPool(Pool);
    InitEnd = true;
    engine::Log::Info("=== 开始异步初始化第三方插件 ===");
    pluginsPending_ = true;
    ReportStartStep(4);
}

void GameManager::Update() {
    if (!InitEnd)
        return;
    // The plug-ins start one frame after the game's own start-up.
    if (pluginsPending_ && ++pluginFrames_ > 1) {
        // The counter is 1 in the first Update and 2 in the second, so this block runs in the
        // second. Clearing the flag makes it run once per Start.
        pluginsPending_ = false;
        if (Plugins().Init)
            Plugins().Init();
        engine::Log::Info("=== 第三方插件异步初始化完成 ===");
    }
    TimerManager::Instance().TimerUpdata();
    // Asked anew in each frame, after the timers have already run. An unset hook means the game is
    // not held.
    const bool held = Plugins().HoldsGame && Plugins().HoldsGame();
    if (!held) {
        FlowPathManager::Instance().Updata();
        if (steps_.FrameData)
            steps_.FrameData();
    }
    UIManager::Instance().OnUpdata();
    AudioManager::Instance().OnUpdata();
    if (steps_.FrameScene)
        steps_.FrameScene();
}

// Gives each waiting scene load one step. Resume answers true while the routine still has work to
// do; a finished one is removed and the index stays put, because the next routine has moved into
// its place.
void GameManager::EndOfFrame(float deltaTime) {
    for (size_t i = 0; i < routines_.size();) {
        if (routines_[i].Resume(deltaTime)) {
            ++i;
        } else {
            routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void GameManager::OnApplicationPause(bool paused) {
    if (Plugins().OnApplicationPause)
        Plugins().OnApplicationPause(paused);
    // Exists() is asked first so that a pause does not reach for a panel manager that is not
    // there.
    if (paused && UIManager::Exists())
        UIManager::Instance().OnAppPause();
    if (!steps_.Pause)
        return;
    // The step decides whether anything is scheduled: an empty result sends nothing, while 90.7
    // seconds becomes an offline notification 90 seconds from now.
    if (const std::optional<float> outTime = steps_.Pause(paused))
        PushInfo(0, TruncateSeconds(*outTime));
}

void GameManager::PushInfo(int type, int time) {
    // Must come before the table is indexed; an unknown type is only logged and nothing is sent.
    if (type < 0 || type >= static_cast<int>(std::size(kPushRows))) {
        engine::Log::Debug("PushInfo: no notification of type " + std::to_string(type));
        return;
    }
    const PushRow& row = kPushRows[type];
    LocalNotification n;
    n.title = Translate(row.titleKey);
    n.body = Translate(row.bodyKey);
    n.channel = row.channel;
    n.fireTime = engine::Time().LocalNow().AddSeconds(time);
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    (notifications_ ? notifications_ : platform_.notifications)->SendNotification(n);
}

// Returns without waiting for the scene; the routine holds the callback and needs EndOfFrame to be
// called to make progress.
void GameManager::SwitchSceneAsync(int sceneIndex, std::function<void()> onLoadComplete) {
    routines_.emplace_back(platform_.scenes->LoadSceneAsync(sceneIndex), std::move(onLoadComplete));
}

void GameManager::EditorLog(std::string_view info) {
    engine::Log::Debug(info);
}

// Runs the action directly, without using the label or measuring anything; an empty action is
// skipped.
void GameManager::ProfileTest(std::string_view, const std::function<void()>& action) {
    if (action)
        action();
}
