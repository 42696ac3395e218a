#pragma once
#include <functional>
// Window host: the window around the game's frames (see FrameHost in GameLoop.h).
//
// Before a frame it plays the due events of an input script, reads SDL's events and
// hands them to the UI surface in root pixels; after a frame it advances the surface
// by the frame's time and draws: clear, the 3D scene (where the scene view asks for it), the
// UI's draw list, the developer overlay, then the swap. In fast mode (simulated time)
// it draws and reads input at most once per 1/60 s of wall time, so a long simulated
// run stays quick while the window keeps showing it.
//
// The surface drawn is the UI's active one (the UI manager's root: the game's panel, or
// the UI package's "TestScreen" while there is no panel); without one only the clear
// colour shows.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/GameLoop.h"
#include "backends/sdl/FrameStats.h"
#include "backends/sdl/InputScript.h"
#include "backends/sdl/InputTranslator.h"
#include "backends/sdl/Window.h"

namespace engine::ui {
class Surface;
}
namespace sdlaudio {
class MixerSession;
}

namespace sdlbackend {

class GlRenderer;
class SceneRenderer;
class DevOverlay;

struct WindowRunOptions {
    WindowConfig window;
    bool fast = false;
    std::string screenshot;  // written after the last frame when not empty
    std::string frameStats;  // written after the last frame when not empty
    bool sceneOnly = false;  // the 3D scene without the UI over it
    std::vector<ScriptEvent> script;
};

class WindowHost final : public FrameHost {
public:
    // Nothing when no window can open; `error` then says why.
    static std::unique_ptr<WindowHost> Open(WindowRunOptions options, std::string* error);
    ~WindowHost() override;

    void PumpInput() override;
    bool QuitRequested() const override { return quit_; }
    bool InBackground() const override { return background_; }
    void WaitInBackground() override;
    void Present() override;
    void EndRun() override;
    int StepsPerFrame() const override;

    // Empty unless something the run was asked for failed (a screenshot, the statistics).
    const std::string& Failure() const { return failure_; }

private:
    using Steady = std::chrono::steady_clock;
    WindowHost(WindowRunOptions options, std::unique_ptr<Window> window);

    engine::ui::Surface* CurrentSurface();
    // Queues the script's events due at `now` (seconds of run time).
    void PlayScript(double now);
    // The script's clock: the game's run time, which stands still while the game is away,
    // so there the wall time since leaving is added; it also stands still while the script
    // waits for a resize it asked for.
    double ScriptTime() const;
    double RawScriptTime() const;
    // After a script resize: true while the window has not yet reported the asked size and
    // drawn frames at it (the X server resizes in its own time).
    bool HoldingForResize();
    void ReadEvents(bool throttle);
    void Handle(const SDL_Event& event);
    void Dispatch(const InputItem& item);
    // Draws the current state; with `capture` the frame is also written to that PNG file.
    void DrawFrame(const std::string& capture);
    // The 3D scene where the game's scene view says (engine/render/SceneViewport.h).
    void DrawScene();
    void Fail(const std::string& message);

    WindowRunOptions options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<DevOverlay> overlay_;
    bool overlayShown_ = false;
    double lastFrameSeconds_ = 0;
    InputTranslator translator_;
    ViewMapping view_;
    engine::ui::Surface* sizedSurface_ = nullptr;
    int sizedWidth_ = 0, sizedHeight_ = 0;
    std::vector<InputItem> items_;
    size_t nextScript_ = 0;
    struct ResizeHold {
        int width = 0, height = 0;
        double since = 0;        // raw script time of the request
        bool reported = false;   // the window has the size
        double reportedAt = 0;   // since the request, when it did
        int framesDrawn = 0;     // frames drawn since it did
    };
    std::optional<ResizeHold> resizeHold_;
    double heldSeconds_ = 0;  // script time spent waiting for resizes
    std::vector<std::string> pendingShots_;
    // Screenshots the game asked for (sharing), written with the next drawn frame.
    struct ShareShot {
        std::string path;
        std::function<void(bool, const std::string&)> done;
    };
    std::vector<ShareShot> shareShots_;
    FrameStats stats_;
    Steady::time_point frameStart_;
    Steady::time_point lastDraw_;
    Steady::time_point lastPoll_;
    bool quit_ = false;
    bool background_ = false;
    Steady::time_point backgroundSince_;
    double backgroundRunTime_ = 0;
    std::string failure_;
    // The game's sound output while the window is open (closed before the window).
    std::unique_ptr<sdlaudio::MixerSession> audio_;
};

}  // namespace sdlbackend
