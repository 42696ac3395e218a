#pragma once
// Input events as the UI toolkit takes them, whichever backend produced them.
// Positions are pixels of the root container (origin top-left, y down): the
// backend converts window or touch coordinates before handing them over.
#include <cstdint>
#include <string>

namespace engine::ui {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    float x = 0, y = 0;
    // 0 for the mouse; touch fingers count from 1.
    int pointerId = 0;
};

struct WheelEvent {
    float x = 0, y = 0;
    // Positive scrolls the content towards its top (wheel away from the user), in wheel notches.
    float delta = 0;
};

enum class Key { Escape, Space, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, F1, F2, F3, F11, F12 };

struct KeyEvent {
    Key key = Key::Escape;
    bool down = true;
    bool shift = false;
    bool ctrl = false;
};

// Text typed into the focused input, UTF-8.
struct TextEvent {
    std::string utf8;
};

}  // namespace engine::ui
