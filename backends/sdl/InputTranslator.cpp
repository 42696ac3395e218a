/*
 * Translates SDL events into pointer, wheel, key and text events for the UI and into actions for
 * the window, appended to the caller's list in the order they arise. Between calls it remembers
 * whether the left button is down, where the mouse last was and which fingers are touching.
 * Presses, releases and cancels all update that state, so a release without a known press produces
 * nothing. Positions pass through the ViewMapping given with each call, so it must describe the
 * window as it is at that moment.
 */
#include "backends/sdl/InputTranslator.h"

#include <algorithm>
#include <set>

namespace sdlbackend {

namespace ui = engine::ui;

namespace {

struct KeyRow {
    SDL_Keycode sdl;
    ui::Key key;
};

// Several SDL keys may share one UI key, as Return and keypad Enter do. F3 and F11 are listed for
// callers of UiKey, but Translate handles both before its lookup and never passes them on as key
// events.
constexpr KeyRow kKeys[] = {
    {SDLK_ESCAPE, ui::Key::Escape},  {SDLK_SPACE, ui::Key::Space}, {SDLK_RETURN, ui::Key::Enter},
    {SDLK_KP_ENTER, ui::Key::Enter}, {SDLK_TAB, ui::Key::Tab},     {SDLK_BACKSPACE, ui::Key::Backspace},
    {SDLK_DELETE, ui::Key::Delete},  {SDLK_LEFT, ui::Key::Left},   {SDLK_RIGHT, ui::Key::Right},
    {SDLK_UP, ui::Key::Up},          {SDLK_DOWN, ui::Key::Down},   {SDLK_HOME, ui::Key::Home},
    {SDLK_END, ui::Key::End},        {SDLK_F1, ui::Key::F1},       {SDLK_F2, ui::Key::F2},
    {SDLK_F3, ui::Key::F3},          {SDLK_F11, ui::Key::F11},     {SDLK_F12, ui::Key::F12},
};

bool IsEnter(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER;
}

// Pointer id 0 is the mouse; fingers have ids from 1 upwards.
ui::PointerEvent Pointer(ui::PointerPhase phase, RootPoint at, int id) {
    ui::PointerEvent p;
    p.phase = phase;
    p.x = at.x;
    p.y = at.y;
    p.pointerId = id;
    return p;
}

}  // namespace

// Keys outside the table give nothing, and Translate then drops them; typed characters reach the
// UI through SDL_TEXTINPUT instead.
std::optional<ui::Key> UiKey(SDL_Keycode key) {
    for (const KeyRow& row : kKeys) {
        if (row.sdl == key)
            return row.key;
    }
    return std::nullopt;
}

// Maps SDL's finger id to a small pointer id, the lowest one free. With fingers 1 and 2 down,
// lifting the first makes 1 available again for the next touch. Returns -1 for an unknown finger
// unless `create` is set.
int InputTranslator::FingerId(SDL_FingerID finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end())
        return it->second.pointerId;
    if (!create)
        return -1;
    std::set<int> used;
    for (const auto& [sdlId, f] : fingers_) used.insert(f.pointerId);
    int id = 1;
    while (used.count(id)) ++id;
    fingers_[finger] = Finger{id, {}};
    return id;
}

// Ends each press in progress at its last known position. The state is cleared as well, so the
// real release, if it arrives later, is ignored and the UI gets no Up after its Cancel.
void InputTranslator::CancelAll(std::vector<InputItem>& out) {
    if (mouseDown_)
        out.emplace_back(Pointer(ui::PointerPhase::Cancel, mouseAt_, 0));
    mouseDown_ = false;
    for (const auto& [sdlId, f] : fingers_)
        out.emplace_back(Pointer(ui::PointerPhase::Cancel, f.at, f.pointerId));
    fingers_.clear();
}

void InputTranslator::Translate(const SDL_Event& event, const ViewMapping& view,
                                std::vector<InputItem>& out) {
    switch (event.type) {
        case SDL_QUIT:
            out.emplace_back(WindowAction::Quit);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The cancels go out before the Background action, so the UI's presses are
                    // over by the time the window is treated as inactive. If both events arrive,
                    // the second finds nothing left to cancel.
                    CancelAll(out);
                    out.emplace_back(WindowAction::Background);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    out.emplace_back(WindowAction::Foreground);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                // SDL can send both events for one resize, so Resized may come twice and handling
                // it must bear repetition.
                case SDL_WINDOWEVENT_RESIZED:
                    out.emplace_back(WindowAction::Resized);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    out.emplace_back(WindowAction::Exposed);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    out.emplace_back(WindowAction::Quit);
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's copies of them as mouse events are dropped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            mouseAt_ = view.FromWindow(float(event.button.x), float(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                // A second press without a release between them is dropped, which keeps each Down
                // paired with one Up or Cancel.
                if (mouseDown_)
                    break;
                mouseDown_ = true;
                out.emplace_back(Pointer(ui::PointerPhase::Down, mouseAt_, 0));
            } else if (mouseDown_) {
                mouseDown_ = false;
                out.emplace_back(Pointer(ui::PointerPhase::Up, mouseAt_, 0));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                break;
            // Moves are passed on with or without a button held, and the position is kept for a
            // later Cancel.
            mouseAt_ = view.FromWindow(float(event.motion.x), float(event.motion.y));
            out.emplace_back(Pointer(ui::PointerPhase::Move, mouseAt_, 0));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID)
                break;
            ui::WheelEvent w;
            const RootPoint at = view.FromWindow(float(event.wheel.mouseX), float(event.wheel.mouseY));
            w.x = at.x;
            w.y = at.y;
            // A flipped wheel reports its values with the opposite sign; negating them gives
            // `delta` one meaning under both settings. A purely horizontal scroll has 0 here and
            // is dropped below.
            w.delta = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                      : event.wheel.preciseY;
            if (w.delta != 0)
                out.emplace_back(w);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            // Only a touch going down may create an entry. Motions and lifts of an unknown finger,
            // such as one cancelled by a focus loss, get -1 and are ignored.
            const int id = FingerId(event.tfinger.fingerId, down);
            if (id < 0)
                break;  // a finger that went down before the window saw it
            const RootPoint at = view.FromTouch(event.tfinger.x, event.tfinger.y);
            // The entry exists by now, so this only updates the position CancelAll would use.
            fingers_[event.tfinger.fingerId].at = at;
            const auto phase = down                         ? ui::PointerPhase::Down
                               : event.type == SDL_FINGERUP ? ui::PointerPhase::Up
                                                            : ui::PointerPhase::Move;
            out.emplace_back(Pointer(phase, at, id));
            // Erased after the Up is queued, which frees the pointer id for the next touch.
            if (event.type == SDL_FINGERUP)
                fingers_.erase(event.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keysym& sym = event.key.keysym;
            const bool down = event.type == SDL_KEYDOWN;
            const bool alt = (sym.mod & KMOD_ALT) != 0;
            // The release is swallowed along with the press, so the UI never sees half of the
            // shortcut. Ignoring repeats makes a held key toggle once.
            if (sym.sym == SDLK_F11 || (alt && IsEnter(sym.sym))) {
                if (down && !event.key.repeat)
                    out.emplace_back(WindowAction::ToggleFullscreen);
                break;
            }
            if (sym.sym == SDLK_F3) {
                if (down && !event.key.repeat)
                    out.emplace_back(WindowAction::ToggleOverlay);
                break;
            }
            // Repeats are not filtered here: a held arrow key gives a row of events with `down`
            // set and a single one without it at the end.
            if (auto key = UiKey(sym.sym)) {
                ui::KeyEvent k;
                k.key = *key;
                k.down = down;
                k.shift = (sym.mod & KMOD_SHIFT) != 0;
                k.ctrl = (sym.mod & KMOD_CTRL) != 0;
                out.emplace_back(k);
            }
            break;
        }
        case SDL_TEXTINPUT:
            // Events with an empty string are dropped, so a TextEvent carries at least one byte.
            if (event.text.text[0] != '\0')
                out.emplace_back(ui::TextEvent{event.text.text});
            break;
        default:
            break;
    }
}

}  // namespace sdlbackend
