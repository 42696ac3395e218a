#pragma once
// Input script: timed input played into the window as real SDL events, for tests and
// demonstrations. One event per line; a line starting with `#` is a comment:
//
//   <seconds> click <x> <y>          left button down and up at a window position
//   <seconds> down|up|move <x> <y>   the left button or the mouse alone
//   <seconds> wheel <x> <y> <notches> positive scrolls towards the top
//   <seconds> touch-down|touch-move|touch-up <finger> <x> <y>
//   <seconds> key <name>             press and release; "Alt+Return", "F11", "Escape"
//   <seconds> text <utf-8 text>      the rest of the line
//   <seconds> focus-lost | focus-gained
//   <seconds> resize <width> <height> the window's new size in window units
//   <seconds> screenshot <file.png>  the next drawn frame, written as PNG
//   <seconds> quit
//
// Seconds count the game's run time (simulated with --fast), so a script replays
// alike on every machine. Positions are window units. Lines must be in time order.
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/ViewMapping.h"

namespace sdlbackend {

struct ScriptEvent {
    enum class Kind {
        Click,
        Down,
        Up,
        Move,
        Wheel,
        TouchDown,
        TouchMove,
        TouchUp,
        Key,
        Text,
        FocusLost,
        FocusGained,
        Resize,
        Screenshot,
        Quit
    };
    double at = 0;
    Kind kind = Kind::Click;
    float x = 0, y = 0;
    float notches = 0;
    int finger = 0;
    SDL_Keycode key = SDLK_UNKNOWN;
    Uint16 mod = KMOD_NONE;
    // The text to type, or the screenshot's file.
    std::string text;
};

// Parses a script; nothing, with `error` naming the line, when one is malformed.
std::optional<std::vector<ScriptEvent>> ParseInputScript(const std::string& source, std::string* error);
std::optional<std::vector<ScriptEvent>> LoadInputScript(const std::string& path, std::string* error);

// The SDL events that play `event` in the window `windowId` (none for a screenshot or a
// resize: the window host does those itself).
std::vector<SDL_Event> ToSdlEvents(const ScriptEvent& event, Uint32 windowId, const ViewMapping& view);

}  // namespace sdlbackend
