/*
 * Turns a text script into timed events, and each of those into the SDL events that play it.
 * LoadInputScript reads the file and passes its text to ParseInputScript, which goes line by line
 * and gives up at the first malformed one, so a caller gets either the whole script or an error.
 * ToSdlEvents is a separate later step because it needs the window id and its current size. It
 * builds events from zeroed memory and only returns them; pushing them to SDL and keeping to the
 * times is the caller's work.
 */
#include "backends/sdl/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "engine/base/FileIO.h"

namespace sdlbackend {

namespace {

using Kind = ScriptEvent::Kind;

// One row of the script's vocabulary. `numbers` selects how the parser reads the arguments and is
// quoted in its error message.
struct KindName {
    const char* name;
    Kind kind;
    int numbers;  // numbers after the name
};

// Key, text and screenshot have 0 here although they take an argument: theirs is the rest of the
// line, not a number. A new kind with numbers in another order needs its own branch in
// ParseInputScript.
constexpr KindName kKinds[] = {
    {"click", Kind::Click, 2},
    {"down", Kind::Down, 2},
    {"up", Kind::Up, 2},
    {"move", Kind::Move, 2},
    {"wheel", Kind::Wheel, 3},
    {"touch-down", Kind::TouchDown, 3},
    {"touch-move", Kind::TouchMove, 3},
    {"touch-up", Kind::TouchUp, 3},
    {"key", Kind::Key, 0},
    {"text", Kind::Text, 0},
    {"focus-lost", Kind::FocusLost, 0},
    {"focus-gained", Kind::FocusGained, 0},
    {"resize", Kind::Resize, 2},
    {"screenshot", Kind::Screenshot, 0},
    {"quit", Kind::Quit, 0},
};

struct ModName {
    const char* name;
    Uint16 mod;
};

// Names are matched exactly, including case, and each stands for the left-hand key of its pair.
constexpr ModName kMods[] = {{"Alt", KMOD_LALT}, {"Ctrl", KMOD_LCTRL}, {"Shift", KMOD_LSHIFT}};

// "Alt+Return" -> key and modifiers; false for an unknown name.
bool ParseKey(const std::string& text, ScriptEvent* event) {
    std::string rest = text;
    // Takes one modifier per round: "Alt+Return" adds Alt and leaves "Return". A '+' at the very
    // end is not a separator, so "Ctrl++" leaves "+" as the key.
    for (size_t plus; (plus = rest.find('+')) != std::string::npos && plus + 1 < rest.size();) {
        const std::string mod = rest.substr(0, plus);
        bool known = false;
        for (const ModName& m : kMods) {
            if (mod == m.name) {
                event->mod = Uint16(event->mod | m.mod);
                known = true;
            }
        }
        if (!known)
            return false;
        rest = rest.substr(plus + 1);
    }
    event->key = SDL_GetKeyFromName(rest.c_str());
    return event->key != SDLK_UNKNOWN;
}

// Removing '\r' lets scripts with Windows line ends parse, since getline strips only the '\n'.
std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Zeroing leaves `which` at 0, which is not SDL_TOUCH_MOUSEID, so InputTranslator accepts the
// event as a real mouse. Coordinates lose their fraction: 12.7 becomes 12.
SDL_Event MouseButton(Uint32 type, Uint32 windowId, float x, float y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.button.windowID = windowId;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(x);
    e.button.y = static_cast<Sint32>(y);
    return e;
}

// The relative motion and the held-button mask stay zero, even between a scripted down and up.
SDL_Event MouseMotion(Uint32 windowId, float x, float y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId;
    e.motion.x = static_cast<Sint32>(x);
    e.motion.y = static_cast<Sint32>(y);
    return e;
}

// `repeat` stays 0, so each scripted key counts as a fresh press, which the fullscreen and overlay
// keys in InputTranslator require.
SDL_Event KeyEvent(Uint32 type, Uint32 windowId, SDL_Keycode key, Uint16 mod) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.key.windowID = windowId;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event WindowEvent(Uint32 windowId, Uint8 what) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId;
    e.window.event = what;
    return e;
}

}  // namespace

std::optional<std::vector<ScriptEvent>> ParseInputScript(const std::string& source, std::string* error) {
    std::vector<ScriptEvent> events;
    std::istringstream lines(source);
    std::string line;
    // Blank lines and comments are counted too, so the number in an error matches what an editor
    // shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string where = "line " + std::to_string(number) + ": ";
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#')
            continue;
        std::istringstream words(trimmed);
        ScriptEvent event;
        std::string name;
        if (!(words >> event.at >> name)) {
            *error = where + "expected '<seconds> <event> ...', not '" + trimmed + "'";
            return std::nullopt;
        }
        const KindName* kind = nullptr;
        for (const KindName& k : kKinds) {
            if (name == k.name)
                kind = &k;
        }
        if (!kind) {
            *error = where + "unknown event '" + name + "'";
            return std::nullopt;
        }
        // The finite test is needed because comparisons with NaN are false and would let it
        // through. Equal times are allowed, and such events keep their order in the script.
        if (!std::isfinite(event.at) || event.at < 0 || (!events.empty() && event.at < events.back().at)) {
            *error = where + "the time must be a number of seconds, 0 or more, not before the line above";
            return std::nullopt;
        }
        event.kind = kind->kind;
        bool ok = true;
        if (kind->kind == Kind::Resize) {
            ok = static_cast<bool>(words >> event.x >> event.y) && event.x >= 1 && event.y >= 1;
        } else if (kind->numbers == 2) {
            // Covers the two-number kinds other than resize, whose sides must also be at least 1.
            ok = static_cast<bool>(words >> event.x >> event.y);
        } else if (kind->kind == Kind::Wheel) {
            ok = static_cast<bool>(words >> event.x >> event.y >> event.notches);
        } else if (kind->numbers == 3) {
            // Touch lines start with the finger, while wheel lines end with the notches, so the
            // two three-number kinds are read separately.
            ok = static_cast<bool>(words >> event.finger >> event.x >> event.y) && event.finger >= 0;
        }
        std::string rest;
        std::getline(words, rest);
        // Only the one separator after "text" is dropped, so further leading spaces are typed: "1
        // text", three spaces and "hi" types two spaces and "hi". Spaces at the end are already
        // gone, as the whole line was trimmed.
        rest = kind->kind == Kind::Text ? (rest.empty() ? rest : rest.substr(1)) : Trim(rest);
        if (!ok) {
            *error = where + "'" + name + "' needs " + std::to_string(kind->numbers) + " numbers";
            return std::nullopt;
        }
        if (kind->kind == Kind::Key) {
            if (!ParseKey(rest, &event)) {
                *error = where + "unknown key '" + rest + "'";
                return std::nullopt;
            }
        } else if (kind->kind == Kind::Text || kind->kind == Kind::Screenshot) {
            if (rest.empty()) {
                *error = where + "'" + name + "' needs " + (kind->kind == Kind::Text ? "a text" : "a file");
                return std::nullopt;
            }
            event.text = rest;
        } else if (!rest.empty()) {
            *error = where + "unexpected '" + rest + "' after '" + name + "'";
            return std::nullopt;
        }
        events.push_back(event);
    }
    return events;
}

std::optional<std::vector<ScriptEvent>> LoadInputScript(const std::string& path, std::string* error) {
    const auto source = engine::ReadFile(path);
    if (!source) {
        *error = "cannot read the input script " + path;
        return std::nullopt;
    }
    auto events = ParseInputScript(*source, error);
    if (!events)
        *error = path + ", " + *error;
    return events;
}

std::vector<SDL_Event> ToSdlEvents(const ScriptEvent& event, Uint32 windowId, const ViewMapping& view) {
    std::vector<SDL_Event> out;
    switch (event.kind) {
        case Kind::Click:
            // The motion comes first so the pointer is already at the target when the button goes
            // down, as with a real mouse.
            out.push_back(MouseMotion(windowId, event.x, event.y));
            out.push_back(MouseButton(SDL_MOUSEBUTTONDOWN, windowId, event.x, event.y));
            out.push_back(MouseButton(SDL_MOUSEBUTTONUP, windowId, event.x, event.y));
            break;
        case Kind::Down:
            out.push_back(MouseButton(SDL_MOUSEBUTTONDOWN, windowId, event.x, event.y));
            break;
        case Kind::Up:
            out.push_back(MouseButton(SDL_MOUSEBUTTONUP, windowId, event.x, event.y));
            break;
        case Kind::Move:
            out.push_back(MouseMotion(windowId, event.x, event.y));
            break;
        case Kind::Wheel: {
            SDL_Event e;
            std::memset(&e, 0, sizeof e);
            e.type = SDL_MOUSEWHEEL;
            e.wheel.windowID = windowId;
            // The whole-number field cuts 0.5 notches to 0; `preciseY` keeps the fraction, and
            // that is the field InputTranslator reads.
            e.wheel.y = static_cast<Sint32>(event.notches);
            e.wheel.preciseY = event.notches;
            e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            e.wheel.mouseX = static_cast<Sint32>(event.x);
            e.wheel.mouseY = static_cast<Sint32>(event.y);
            out.push_back(e);
            break;
        }
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp: {
            SDL_Event e;
            std::memset(&e, 0, sizeof e);
            e.type = event.kind == Kind::TouchDown ? SDL_FINGERDOWN
                     : event.kind == Kind::TouchUp ? SDL_FINGERUP
                                                   : SDL_FINGERMOTION;
            e.tfinger.touchId = 1;
            e.tfinger.fingerId = event.finger;
            // SDL gives finger positions as fractions of the window, so x 400 in a window 800 wide
            // becomes 0.5. Mouse positions stay in window units.
            e.tfinger.x = event.x / static_cast<float>(view.WindowWidth());
            e.tfinger.y = event.y / static_cast<float>(view.WindowHeight());
            e.tfinger.pressure = 1;
            e.tfinger.windowID = windowId;
            out.push_back(e);
            break;
        }
        case Kind::Key:
            out.push_back(KeyEvent(SDL_KEYDOWN, windowId, event.key, event.mod));
            out.push_back(KeyEvent(SDL_KEYUP, windowId, event.key, event.mod));
            break;
        case Kind::Text:
            // An SDL text event holds 31 bytes: longer texts go in pieces, split between characters.
            for (size_t begin = 0; begin < event.text.size();) {
                // One byte is kept for the terminating zero. If the cut lands on a UTF-8
                // continuation byte (10xxxxxx), it moves back to the character's start: after 30
                // ASCII letters a two-byte character would be cut at 31, so the first piece ends
                // at 30 and the character opens the next.
                size_t end = std::min(event.text.size(), begin + sizeof(SDL_TextInputEvent::text) - 1);
                while (end < event.text.size() && end > begin && (uint8_t(event.text[end]) & 0xC0) == 0x80)
                    --end;
                SDL_Event e;
                std::memset(&e, 0, sizeof e);
                e.type = SDL_TEXTINPUT;
                e.text.windowID = windowId;
                std::memcpy(e.text.text, event.text.data() + begin, end - begin);
                out.push_back(e);
                begin = end;
            }
            break;
        case Kind::FocusLost:
            out.push_back(WindowEvent(windowId, SDL_WINDOWEVENT_FOCUS_LOST));
            break;
        case Kind::FocusGained:
            out.push_back(WindowEvent(windowId, SDL_WINDOWEVENT_FOCUS_GAINED));
            break;
        case Kind::Quit: {
            SDL_Event e;
            std::memset(&e, 0, sizeof e);
            e.type = SDL_QUIT;
            out.push_back(e);
            break;
        }
        case Kind::Screenshot:
        case Kind::Resize:
            break;
    }
    return out;
}

}  // namespace sdlbackend
