#include "backends/sdl/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>

#include "backends/sdl/PngFile.h"
#include "engine/base/Log.h"

namespace sdlbackend {

namespace {

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The requested size scaled down, keeping its shape, to fit the usable display area.
void FitToDisplay(int* width, int* height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return;
    const double scale = std::min({1.0, double(usable.w) / *width, double(usable.h) / *height});
    *width = std::max(1, int(*width * scale));
    *height = std::max(1, int(*height * scale));
}

// Waits a moment for the window manager to give the new window the focus, leaving the
// events queued: the game's first frame then starts from the window's real state, and
// input played by a script comes after it.
void AwaitFocus() {
    for (int i = 0; i < 25; ++i) {
        SDL_PumpEvents();
        SDL_Event events[32];
        const int n = SDL_PeepEvents(events, 32, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
        for (int k = 0; k < n; ++k) {
            if (events[k].window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                return;
        }
        SDL_Delay(10);
    }
}

}  // namespace

std::optional<std::string> MissingDisplay() {
    if (Named("DISPLAY") || Named("WAYLAND_DISPLAY"))
        return std::nullopt;
    return std::string("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

std::unique_ptr<Window> Window::Open(const WindowConfig& config, std::string* error) {
    if (auto missing = MissingDisplay()) {
        *error = *missing;
        return nullptr;
    }
    // The game keeps its own SIGINT/SIGTERM handling; a touch is not also a mouse click.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A desktop's display only; without one SDL would go on to drivers that draw to no
    // screen (SDL_VIDEODRIVER in the environment still chooses any).
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = std::string("SDL video did not start: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The UI needs no depth or stencil buffer, and without them a software renderer fills
    // the screen about twice as fast; a 3D pass brings its own framebuffer with depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    int width = config.width;
    int height = config.height;
    FitToDisplay(&width, &height);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        *error = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        *error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    // The game loop paces the frames itself (45 per second), so swaps do not wait for vblank.
    SDL_GL_SetSwapInterval(0);
    SDL_StopTextInput();
    AwaitFocus();
    engine::Log::Info(std::string("window: ") + std::to_string(width) + "x" + std::to_string(height) + " on " +
                      SDL_GetCurrentVideoDriver() + ", OpenGL " + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                      reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return std::unique_ptr<Window>(new Window(window, context));
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // With no other part of SDL in use, SDL's own helpers (its D-Bus connection) go too.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

ViewMapping Window::Mapping() const {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return ViewMapping(w, h, dw, dh);
}

bool Window::SetIcon(const std::string& pngPath) {
    RgbaImage image;
    std::string error;
    if (!ReadPng(pngPath, &image, &error)) {
        engine::Log::Debug("window icon: " + error);
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
    return true;
}

void Window::ToggleFullscreen() {
    if (!Fullscreen()) {
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    // Without a window manager X11 leaves the window at the screen's size; the size it had
    // before is set again (a no-op where the window manager restored it).
    if (windowedWidth_ > 0 && windowedHeight_ > 0)
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

bool Window::Fullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace sdlbackend
