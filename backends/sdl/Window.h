#pragma once
// Window: the SDL2 window with its OpenGL 3.3 core context.
//
// Portrait by default (540×960), resizable, high-DPI aware (the drawable may have
// more pixels than the window has units), fullscreen on the desktop's resolution
// when toggled. The window is made no larger than the display's usable area, keeping
// its shape. GL functions are loaded through libepoxy. One window per process; the
// object owns SDL's video subsystem while it lives.
#include <memory>
#include <optional>
#include <string>

#include "backends/sdl/ViewMapping.h"

struct SDL_Window;

namespace sdlbackend {

struct WindowConfig {
    int width = 540;
    int height = 960;
    std::string title = "Starfold";
};

class Window {
public:
    // Nothing when there is no display or SDL or GL cannot start; `error` then says why.
    static std::unique_ptr<Window> Open(const WindowConfig& config, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    void* GlContext() const { return context_; }
    // Window and drawable sizes as they are now.
    ViewMapping Mapping() const;
    // The window's icon from a PNG file; false (nothing changes) when it cannot be read.
    bool SetIcon(const std::string& pngPath);
    void ToggleFullscreen();
    bool Fullscreen() const;
    void Swap();

private:
    Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
    SDL_Window* window_;
    void* context_;
    int windowedWidth_ = 0, windowedHeight_ = 0;
};

// Why no window can open here before SDL is asked: no DISPLAY nor WAYLAND_DISPLAY in
// the environment. Nothing when a display is named.
std::optional<std::string> MissingDisplay();

}  // namespace sdlbackend
