/*
 * Runs the game's window: it plays scripted input, turns SDL events into UI input or window
 * actions, and draws the scene, the UI and the overlay. Script events are pushed into SDL's own
 * queue, so they take the same path as real ones through Handle, the translator and Dispatch.
 * PumpInput feeds and reads that queue, Present updates the active UI surface and draws, and
 * WaitInBackground sleeps on events instead. Screenshots are queued and taken inside DrawFrame,
 * and EndRun draws those still waiting and reports the frame times.
 */
#include "backends/sdl/WindowHost.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <type_traits>
#include <utility>

#include "backends/sdl/DevOverlay.h"
#include "backends/sdl/GlRenderer.h"
#include "backends/sdl/PackagePicture.h"
#include "backends/sdl/PngFile.h"
#include "backends/sdl/audio/MixerDevice.h"
#include "backends/sdl/scene/SceneRenderer.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/render/SceneViewport.h"
#include "engine/render/UiCover.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Surface.h"
#include "services/ShareCtrl.h"

namespace sdlbackend {

namespace ui = engine::ui;

namespace {

// Fast mode draws and reads input at most this often (wall time).
constexpr std::chrono::duration<double> kFastDrawInterval(1.0 / 60.0);
// A wait in the background wakes this often to look at stop requests.
constexpr int kBackgroundWaitMs = 100;
// A script resize waits this long (script seconds) for the window to take the size, and
// then for this many frames drawn at it and this long besides: SDL reports the asked size
// at once, while the X server resizes the window in its own time.
constexpr double kResizeWaitSeconds = 10.0;
constexpr int kFramesAfterResize = 2;
constexpr double kResizeSettleSeconds = 0.5;

// The back buffer as an RGBA image, top row first, fully opaque.
RgbaImage ReadBackBuffer(const ViewMapping& view) {
    RgbaImage image;
    image.width = view.DrawableWidth();
    image.height = view.DrawableHeight();
    image.pixels.resize(size_t(image.width) * size_t(image.height) * 4);
    // Rows are packed with no padding, matching the buffer's width * 4 bytes per row.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const size_t row = size_t(image.width) * 4;
    // GL returns the bottom row first, so rows are swapped from the outside in. With height 5,
    // rows 0 and 4 and rows 1 and 3 trade places, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(image.pixels.begin() + std::ptrdiff_t(y * row),
                         image.pixels.begin() + std::ptrdiff_t((y + 1) * row),
                         image.pixels.begin() + std::ptrdiff_t((image.height - 1 - y) * row));
    }
    // Alpha is each fourth byte from index 3; what drawing left there would otherwise make parts
    // of the PNG see-through.
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

}  // namespace

// Null when the window cannot open, with `error` filled in by Window::Open. The options are moved
// only after that call has used options.window.
std::unique_ptr<WindowHost> WindowHost::Open(WindowRunOptions options, std::string* error) {
    auto window = Window::Open(options.window, error);
    if (!window)
        return nullptr;
    return std::unique_ptr<WindowHost>(new WindowHost(std::move(options), std::move(window)));
}

// view_ is built from window_, so the class must declare window_ first: members are initialised in
// declaration order.
WindowHost::WindowHost(WindowRunOptions options, std::unique_ptr<Window> window)
    : options_(std::move(options)),
      window_(std::move(window)),
      renderer_(std::make_unique<GlRenderer>()),
      scene_(std::make_unique<SceneRenderer>()),
      view_(window_->Mapping()) {
    lastDraw_ = frameStart_ = Steady::now();
    lastPoll_ = Steady::time_point{};  // the first frame reads the window's events
    window_->SetIcon(engine::AppFolders().StreamingAssetsPath() + "/starfold.png");
    audio_ = std::make_unique<sdlaudio::MixerSession>();
    // The request is only queued here; DrawFrame writes the file and calls `done` once a frame has
    // been drawn.
    ShareCtrl::SetScreenCapture([this](const std::string& path, ShareCtrl::CaptureDone done) {
        shareShots_.push_back({path, std::move(done)});
    });
    ShareCtrl::SetPictureWriter(&WritePackagePicture);
}

// The capture callback holds `this`, so it is taken back before the members are destroyed.
WindowHost::~WindowHost() {
    ShareCtrl::SetScreenCapture(nullptr);
    ShareCtrl::SetPictureWriter(nullptr);
}

// Logs every failure but keeps the first one, since later ones are often its consequences.
void WindowHost::Fail(const std::string& message) {
    engine::Log::Error(message);
    if (failure_.empty())
        failure_ = message;
}

ui::Surface* WindowHost::CurrentSurface() {
    return ui::ActiveSurface();
}

// Run time in the foreground. In the background it is the run time noted on leaving plus the wall
// time since, so that script events still fall due: left at 12.0 s, it reads 15.0 three seconds
// later.
double WindowHost::RawScriptTime() const {
    if (!background_)
        return engine::Time().RunTime();
    return backgroundRunTime_ + std::chrono::duration<double>(Steady::now() - backgroundSince_).count();
}

// Raw time less the seconds spent in finished resize holds: raw 7.0 with 2.0 held gives 5.0.
double WindowHost::ScriptTime() const {
    return RawScriptTime() - heldSeconds_;
}

// True while the script must wait for a resize. The hold ends when the window has settled at the
// new size or when the time limit passes; the latter is recorded as a failure, but the script goes
// on.
bool WindowHost::HoldingForResize() {
    if (!resizeHold_)
        return false;
    const double waited = RawScriptTime() - resizeHold_->since;
    const ViewMapping now = window_->Mapping();
    // The moment of the first match is noted once, because the settling time runs from it and
    // DrawFrame counts frames only after it.
    if (!resizeHold_->reported && now.WindowWidth() == resizeHold_->width &&
        now.WindowHeight() == resizeHold_->height) {
        resizeHold_->reported = true;
        resizeHold_->reportedAt = waited;
    }
    // Both conditions must hold: with the size reported 0.2 s into the wait, the script goes on at
    // 0.7 s at the earliest, and only if two frames have been drawn by then.
    const bool settled = resizeHold_->reported && resizeHold_->framesDrawn >= kFramesAfterResize &&
                         waited - resizeHold_->reportedAt >= kResizeSettleSeconds;
    if (!settled && waited < kResizeWaitSeconds)
        return true;
    if (!settled)
        Fail("input script: the window did not take the size " + std::to_string(resizeHold_->width) + "x" +
             std::to_string(resizeHold_->height) + " within " + std::to_string(int(kResizeWaitSeconds)) + " s");
    // `waited` was measured in raw time, so ScriptTime can subtract it from here on.
    heldSeconds_ += waited;
    resizeHold_.reset();
    return false;
}

// Plays the events due at `now`. The loop stops at the first event that is not due, so the script
// must be in order of time; nextScript_ remembers the place between calls.
void WindowHost::PlayScript(double now) {
    if (HoldingForResize())
        return;
    const Uint32 windowId = SDL_GetWindowID(window_->Handle());
    for (; nextScript_ < options_.script.size() && options_.script[nextScript_].at <= now; ++nextScript_) {
        // A screenshot shows the state before the events after it: they wait until it is drawn
        // (in a slow frame both may fall due at once).
        if (!pendingShots_.empty() && !background_)
            return;
        const ScriptEvent& event = options_.script[nextScript_];
        if (event.kind == ScriptEvent::Kind::Screenshot) {
            pendingShots_.push_back(event.text);
            continue;
        }
        if (event.kind == ScriptEvent::Kind::Resize) {
            // What a player's drag of the window's border does; SDL reports the new size back.
            // Later events wait until the window has the size.
            SDL_SetWindowSize(window_->Handle(), static_cast<int>(event.x), static_cast<int>(event.y));
            // The hold starts from raw time because HoldingForResize measures it against raw time.
            resizeHold_ = ResizeHold{static_cast<int>(event.x), static_cast<int>(event.y), RawScriptTime()};
            // Returning skips the loop's own increment; without this step the same resize would be
            // played again after the hold.
            ++nextScript_;
            return;
        }
        for (SDL_Event e : ToSdlEvents(event, windowId, view_)) {
            if (SDL_PushEvent(&e) < 0)
                Fail(std::string("input script: an event was not queued: ") + SDL_GetError());
        }
    }
}

void WindowHost::PumpInput() {
    // Taken before any input is handled, so that outside fast mode the frame time covers
    // everything from here to the swap in Present.
    frameStart_ = Steady::now();
    const size_t before = nextScript_;
    PlayScript(ScriptTime());
    // Fast mode reads the window only now and then, unless the script just queued events.
    ReadEvents(options_.fast && nextScript_ == before);
}

void WindowHost::ReadEvents(bool throttle) {
    const auto now = Steady::now();
    if (throttle && now - lastPoll_ < kFastDrawInterval)
        return;
    lastPoll_ = now;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);

    // Text input mode follows the UI's focus.
    if (ui::Surface* surface = CurrentSurface()) {
        const bool wants = surface->WantsTextInput();
        if (wants != (SDL_IsTextInputActive() == SDL_TRUE))
            wants ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

// Depends on the overlay existing, not on its being shown, so a setting made there stays in force
// after it is hidden.
int WindowHost::StepsPerFrame() const {
    return overlay_ ? overlay_->StepsPerFrame() : 1;
}

// The visible overlay sees an event first and may keep it from the UI and the window actions.
// overlay_ is set whenever it is shown, because Dispatch creates it before flipping overlayShown_.
void WindowHost::Handle(const SDL_Event& event) {
    if (overlayShown_ && overlay_->ProcessEvent(event))
        return;
    items_.clear();
    translator_.Translate(event, view_, items_);
    for (const InputItem& item : items_) Dispatch(item);
}

// Window actions are carried out here even without a UI surface; UI input goes to the active
// surface and is dropped when there is none.
void WindowHost::Dispatch(const InputItem& item) {
    if (const auto* action = std::get_if<WindowAction>(&item)) {
        switch (*action) {
            case WindowAction::Quit:
                quit_ = true;
                break;
            case WindowAction::ToggleFullscreen:
                window_->ToggleFullscreen();
                break;
            case WindowAction::ToggleOverlay:
                if (!overlay_)
                    overlay_ = std::make_unique<DevOverlay>(window_->Handle(), window_->GlContext());
                overlayShown_ = !overlayShown_;
                break;
            case WindowAction::Background:
                // Losing focus and being minimised can each send this action. Only the first one
                // notes the times, as a second would start the count of wall time again from zero.
                if (!background_) {
                    backgroundRunTime_ = engine::Time().RunTime();
                    backgroundSince_ = Steady::now();
                }
                background_ = true;
                break;
            case WindowAction::Foreground:
                background_ = false;
                break;
            case WindowAction::Resized:
                // Refreshed at once, so that later events of the same batch are mapped with the
                // new size.
                view_ = window_->Mapping();
                break;
            case WindowAction::Exposed:
                // In the foreground Present does the drawing; in the background a redraw happens
                // when the window system asks for one.
                if (background_)
                    DrawFrame({});
                break;
        }
        return;
    }
    ui::Surface* surface = CurrentSurface();
    if (!surface)
        return;
    // WindowAction is also one of the variant's types and matches no branch here; it has returned
    // above.
    std::visit(
        [surface](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, ui::PointerEvent>) {
                surface->OnPointer(e);
            } else if constexpr (std::is_same_v<T, ui::WheelEvent>) {
                surface->OnWheel(e);
            } else if constexpr (std::is_same_v<T, ui::KeyEvent>) {
                surface->OnKey(e);
            } else if constexpr (std::is_same_v<T, ui::TextEvent>) {
                surface->OnText(e);
            }
        },
        item);
}

// Sleeps until an event comes or the timeout passes, then drains the queue without waiting,
// stopping at a quit. The script is played last, so events it pushes are handled on the next call,
// whose wait then ends at once.
void WindowHost::WaitInBackground() {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kBackgroundWaitMs)) {
        Handle(event);
        while (!quit_ && SDL_PollEvent(&event)) Handle(event);
    }
    PlayScript(ScriptTime());
}

// Updates the UI on each call, even when fast mode then skips the drawing, so UI time keeps pace
// with the game.
void WindowHost::Present() {
    if (ui::Surface* surface = CurrentSurface())
        surface->Update(engine::Time().DeltaTime());
    const auto now = Steady::now();
    // With a limit of 1/60 s, about 16.7 ms, a call 2 ms after the last drawing returns here,
    // unless a screenshot or share picture is waiting for a frame.
    if (options_.fast && pendingShots_.empty() && shareShots_.empty() && now - lastDraw_ < kFastDrawInterval)
        return;
    lastDraw_ = now;
    std::string shot;
    if (!pendingShots_.empty()) {
        // One script screenshot is taken per drawn frame; the others stay queued, and PlayScript
        // holds back later events in the foreground until the queue is empty.
        shot = pendingShots_.front();
        pendingShots_.erase(pendingShots_.begin());
    }
    // Fast mode draws one game frame in many, more often a long one: there only the
    // drawing counts.
    const auto start = options_.fast ? now : frameStart_;
    DrawFrame(shot);
    lastFrameSeconds_ = std::chrono::duration<double>(Steady::now() - start).count();
    stats_.Add(lastFrameSeconds_);
}

// Draws one frame and swaps it in; a non-empty `capture` is the path its screenshot is written to.
// The order matters: scene, then UI over it, then overlay, then the captures, then the swap.
void WindowHost::DrawFrame(const std::string& capture) {
    view_ = window_->Mapping();
    ui::Surface* surface = CurrentSurface();
    // The surface follows the drawable's size (a new surface, a resize, fullscreen).
    if (surface && (surface != sizedSurface_ || view_.DrawableWidth() != sizedWidth_ ||
                    view_.DrawableHeight() != sizedHeight_)) {
        sizedSurface_ = surface;
        sizedWidth_ = view_.DrawableWidth();
        sizedHeight_ = view_.DrawableHeight();
        surface->SetViewport(sizedWidth_, sizedHeight_);
    }
    // Built after SetViewport, so the list belongs to the current size. Without a surface it is
    // null, and the frame shows the default clear colour and whatever the scene draws.
    const ui::DrawList* list = surface ? &surface->BuildDrawList() : nullptr;
    renderer_->BeginFrame(view_, list ? list->clearRgba : ui::DrawList{}.clearRgba);
    // The scene shows where the UI lets it: not under a panel that covers the whole window.
    const bool covered =
        list && !options_.sceneOnly && engine::render::UiCoversScene(*list, float(sizedWidth_), float(sizedHeight_));
    if (!covered)
        DrawScene();
    if (list && !options_.sceneOnly)
        renderer_->DrawUi(*list, surface->Textures());
    if (overlayShown_)
        overlay_->Draw(lastFrameSeconds_, options_.fast);
    // The pixels must be read before the swap, after which the back buffer's content is undefined.
    // A visible overlay is part of the picture.
    if (!capture.empty()) {
        std::string error;
        if (WritePng(capture, ReadBackBuffer(view_), &error)) {
            engine::Log::Info("screenshot written to " + capture);
        } else {
            Fail("screenshot: " + error);
        }
    }
    if (!shareShots_.empty()) {
        const auto pixels = ReadBackBuffer(view_);
        // The queue is emptied before the callbacks run, so one that asks for another capture adds
        // to the new queue and not to the list being walked.
        for (ShareShot& shot : std::exchange(shareShots_, {})) {
            std::string error;
            const bool written = WritePng(shot.path, pixels, &error);
            if (shot.done)
                shot.done(written, error);
        }
    }
    window_->Swap();
    // Frames count towards a resize hold only once the new size has been reported.
    if (resizeHold_ && resizeHold_->reported)
        ++resizeHold_->framesDrawn;
}

void WindowHost::DrawScene() {
    const engine::render::SceneViewport& where = engine::render::SceneView();
    // In scene-only mode the scene is drawn even where the UI has it hidden.
    if (!where.visible && !options_.sceneOnly)
        return;
    const int w = view_.DrawableWidth(), h = view_.DrawableHeight();
    if (where.fullWindow) {
        scene_->Draw(engine::ActiveScene(), 0, 0, w, h, float(w) / float(view_.WindowWidth()));
    } else {
        // The viewport's y runs down from the top while GL's runs up from the bottom: with h 1920,
        // y 100 and height 400, the lower edge is at 1920 - 100 - 400 = 1420. The last argument is
        // the pixels per window unit, such as 1080 / 540 = 2.
        scene_->Draw(engine::ActiveScene(), where.x, h - where.y - where.height, where.width, where.height,
                     float(w) / float(view_.WindowWidth()));
    }
    // Puts the viewport back to the whole drawable for the UI and overlay that follow.
    glViewport(0, 0, w, h);
}

// Finishes the run's pictures and statistics. It draws through DrawFrame directly, so these extra
// frames are not in the frame times, which only Present adds to.
void WindowHost::EndRun() {
    // Shots the script asked for in the last frames, then the end-of-run screenshot.
    for (const std::string& shot : pendingShots_) DrawFrame(shot);
    pendingShots_.clear();
    if (!options_.screenshot.empty())
        DrawFrame(options_.screenshot);
    const FrameSummary summary = stats_.Summary();
    const std::string note = "drawn frames at " + std::to_string(view_.DrawableWidth()) + "x" +
                             std::to_string(view_.DrawableHeight()) +
                             (options_.fast ? ", fast mode: drawing only" : "");
    engine::Log::Info("frame times: " + Describe(summary) + " (" + note + ")");
    if (!options_.frameStats.empty()) {
        std::string error;
        if (!WriteFrameStats(options_.frameStats, summary, note, &error))
            Fail(error);
    }
}

}  // namespace sdlbackend
