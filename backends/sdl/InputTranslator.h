#pragma once
// Input translator: SDL events to the UI toolkit's input events and the window's own
// actions (fullscreen, the developer overlay, focus, quit).
//
// Positions become root pixels through the current ViewMapping. The mouse is pointer
// 0; each touch finger gets the smallest free pointer id from 1 while it is down.
// F11 and Alt+Enter toggle fullscreen and F3 the developer overlay; those keys do not
// reach the UI. Losing the focus cancels every pointer that is down.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "backends/sdl/ViewMapping.h"
#include "engine/ui/InputEvent.h"

namespace sdlbackend {

enum class WindowAction {
    Quit,
    ToggleFullscreen,
    ToggleOverlay,
    Background,  // focus lost or minimised
    Foreground,  // focus gained or restored
    Resized,     // the drawable size may have changed
    Exposed,     // the window needs drawing again
};

using InputItem = std::variant<engine::ui::PointerEvent, engine::ui::WheelEvent, engine::ui::KeyEvent,
                               engine::ui::TextEvent, WindowAction>;

// The UI key of an SDL key; none for keys the UI does not take.
std::optional<engine::ui::Key> UiKey(SDL_Keycode key);

class InputTranslator {
public:
    // Appends what `event` means to `out` (nothing for events of no interest).
    void Translate(const SDL_Event& event, const ViewMapping& view, std::vector<InputItem>& out);

    int PointersDown() const { return static_cast<int>(fingers_.size()) + (mouseDown_ ? 1 : 0); }

private:
    void CancelAll(std::vector<InputItem>& out);
    int FingerId(SDL_FingerID finger, bool create);

    bool mouseDown_ = false;
    RootPoint mouseAt_;
    // SDL finger id -> pointer id and last position.
    struct Finger {
        int pointerId;
        RootPoint at;
    };
    std::map<SDL_FingerID, Finger> fingers_;
};

}  // namespace sdlbackend
