/*
 * Feeds hand-built SDL events to an InputTranslator and checks the items it puts out. Small
 * builders zero an event and fill in the fields a test needs; the fixture translates it with a
 * fixed view mapping into a fresh vector, so a result holds what that one event produced. The
 * translator lives as long as the test and remembers which pointers are down, so the order of
 * calls within a test matters.
 */
#include "backends/sdl/InputTranslator.h"

#include <gtest/gtest.h>

#include <cstring>

namespace sdlbackend {
namespace {

namespace ui = engine::ui;

SDL_Event Make(Uint32 type) {
    SDL_Event e;
    // Fields a builder leaves alone must have a known value, such as a key's repeat count of 0 or
    // a normal wheel direction.
    std::memset(&e, 0, sizeof e);
    e.type = type;
    return e;
}

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e = Make(type);
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, unlike the mouse's window units.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e = Make(type);
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e = Make(type);
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e = Make(SDL_WINDOWEVENT);
    e.window.event = what;
    return e;
}

class InputTranslatorTest : public ::testing::Test {
protected:
    std::vector<InputItem> Translate(const SDL_Event& e) {
        std::vector<InputItem> out;
        translator.Translate(e, view, out);
        return out;
    }
    // The expectations record a missing item or one of another type but do not stop the test, so
    // the index is checked again and a default event lets the caller go on.
    static ui::PointerEvent PointerOf(const std::vector<InputItem>& items, size_t i = 0) {
        EXPECT_GT(items.size(), i);
        const auto* p = i < items.size() ? std::get_if<ui::PointerEvent>(&items[i]) : nullptr;
        EXPECT_NE(p, nullptr);
        return p ? *p : ui::PointerEvent{};
    }

    // A high-DPI window: two drawable pixels per window unit.
    ViewMapping view{540, 960, 1080, 1920};
    InputTranslator translator;
};

TEST_F(InputTranslatorTest, TheLeftButtonIsPointerZeroInDrawablePixels) {
    // The drawable is 1080 / 540 = 2 times the window, so (100, 200) becomes (200, 400).
    const auto down = Translate(Button(SDL_MOUSEBUTTONDOWN, 100, 200));
    ui::PointerEvent p = PointerOf(down);
    EXPECT_EQ(p.phase, ui::PointerPhase::Down);
    EXPECT_FLOAT_EQ(p.x, 200);
    EXPECT_FLOAT_EQ(p.y, 400);
    EXPECT_EQ(p.pointerId, 0);
    EXPECT_EQ(translator.PointersDown(), 1);

    SDL_Event motion = Make(SDL_MOUSEMOTION);
    motion.motion.x = 110;
    motion.motion.y = 210;
    EXPECT_EQ(PointerOf(Translate(motion)).phase, ui::PointerPhase::Move);

    // The release carries its own position, 120 * 2 = 240, not the last motion's 220.
    p = PointerOf(Translate(Button(SDL_MOUSEBUTTONUP, 120, 220)));
    EXPECT_EQ(p.phase, ui::PointerPhase::Up);
    EXPECT_FLOAT_EQ(p.x, 240);
    EXPECT_EQ(translator.PointersDown(), 0);
}

TEST_F(InputTranslatorTest, OtherButtonsTouchCopiesAndUnmatchedReleasesAreDropped) {
    EXPECT_TRUE(Translate(Button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)).empty());
    // SDL can report a touch as a mouse event too, under this mouse id; taking it would make one
    // finger two pointers.
    EXPECT_TRUE(Translate(Button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)).empty());
    // Both presses above were dropped, so this release has nothing to end.
    EXPECT_TRUE(Translate(Button(SDL_MOUSEBUTTONUP, 1, 1)).empty());
    EXPECT_EQ(Translate(Button(SDL_MOUSEBUTTONDOWN, 1, 1)).size(), 1u);
    EXPECT_TRUE(Translate(Button(SDL_MOUSEBUTTONDOWN, 1, 1)).empty()) << "a second press without a release";
}

TEST_F(InputTranslatorTest, FingersGetTheSmallestFreeIdFromOneWhileDown) {
    // SDL's finger ids are arbitrary, so 900 and 77 are numbered 1 and 2 as they arrive; 0 belongs
    // to the mouse.
    EXPECT_EQ(PointerOf(Translate(Finger(SDL_FINGERDOWN, 900, 0.5f, 0.25f))).pointerId, 1);
    const ui::PointerEvent second = PointerOf(Translate(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f)));
    EXPECT_EQ(second.pointerId, 2);
    // A tenth of the 1080 x 1920 drawable.
    EXPECT_FLOAT_EQ(second.x, 108);
    EXPECT_FLOAT_EQ(second.y, 192);

    const ui::PointerEvent up = PointerOf(Translate(Finger(SDL_FINGERUP, 900, 0.5f, 0.5f)));
    EXPECT_EQ(up.pointerId, 1);
    EXPECT_EQ(up.phase, ui::PointerPhase::Up);
    EXPECT_FLOAT_EQ(up.y, 960);
    // Id 1 is free again; id 2 is still held by the second finger.
    EXPECT_EQ(PointerOf(Translate(Finger(SDL_FINGERDOWN, 5, 0, 0))).pointerId, 1);
    // Finger 77 keeps id 2 although a lower id was freed in between.
    EXPECT_EQ(PointerOf(Translate(Finger(SDL_FINGERMOTION, 77, 0.2f, 0.2f))).pointerId, 2);
    // A finger the window never saw going down is ignored.
    EXPECT_TRUE(Translate(Finger(SDL_FINGERMOTION, 1234, 0, 0)).empty());
    EXPECT_TRUE(Translate(Finger(SDL_FINGERUP, 1234, 0, 0)).empty());
}

TEST_F(InputTranslatorTest, LosingTheFocusCancelsEveryPointerThatIsDownThenGoesToTheBackground) {
    Translate(Button(SDL_MOUSEBUTTONDOWN, 10, 10));
    Translate(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    // The cancels come before the action, so whoever handles the items in order ends the presses
    // first.
    const auto items = Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(PointerOf(items, 0).phase, ui::PointerPhase::Cancel);
    EXPECT_EQ(PointerOf(items, 0).pointerId, 0);
    EXPECT_EQ(PointerOf(items, 1).phase, ui::PointerPhase::Cancel);
    EXPECT_EQ(PointerOf(items, 1).pointerId, 1);
    EXPECT_EQ(std::get<WindowAction>(items[2]), WindowAction::Background);
    EXPECT_EQ(translator.PointersDown(), 0);
    EXPECT_TRUE(Translate(Button(SDL_MOUSEBUTTONUP, 10, 10)).empty()) << "the cancelled press has no release";
}

TEST_F(InputTranslatorTest, WindowEventsBecomeActions) {
    const struct {
        Uint8 event;
        WindowAction action;
    } cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, WindowAction::Background},
        {SDL_WINDOWEVENT_MINIMIZED, WindowAction::Background},
        {SDL_WINDOWEVENT_FOCUS_GAINED, WindowAction::Foreground},
        {SDL_WINDOWEVENT_RESTORED, WindowAction::Foreground},
        {SDL_WINDOWEVENT_SIZE_CHANGED, WindowAction::Resized},
        {SDL_WINDOWEVENT_EXPOSED, WindowAction::Exposed},
        {SDL_WINDOWEVENT_CLOSE, WindowAction::Quit},
    };
    for (const auto& c : cases) {
        // No pointer is down in this test, so losing the focus gives the action alone, without
        // cancels.
        const auto items = Translate(WindowEvent(c.event));
        ASSERT_EQ(items.size(), 1u) << int(c.event);
        EXPECT_EQ(std::get<WindowAction>(items[0]), c.action) << int(c.event);
    }
    EXPECT_EQ(std::get<WindowAction>(Translate(Make(SDL_QUIT)).at(0)), WindowAction::Quit);
}

TEST_F(InputTranslatorTest, FullscreenAndOverlayKeysStayWithTheWindow) {
    const struct {
        SDL_Keycode key;
        Uint16 mod;
        WindowAction action;
    } cases[] = {
        {SDLK_F11, KMOD_NONE, WindowAction::ToggleFullscreen},
        {SDLK_RETURN, KMOD_LALT, WindowAction::ToggleFullscreen},
        {SDLK_KP_ENTER, KMOD_RALT, WindowAction::ToggleFullscreen},
        {SDLK_F3, KMOD_NONE, WindowAction::ToggleOverlay},
    };
    // An action on the release or on a repeat would switch fullscreen straight back.
    for (const auto& c : cases) {
        const auto items = Translate(Key(SDL_KEYDOWN, c.key, c.mod));
        ASSERT_EQ(items.size(), 1u) << c.key;
        EXPECT_EQ(std::get<WindowAction>(items[0]), c.action) << c.key;
        EXPECT_TRUE(Translate(Key(SDL_KEYUP, c.key, c.mod)).empty()) << c.key;
        SDL_Event repeat = Key(SDL_KEYDOWN, c.key, c.mod);
        repeat.key.repeat = 1;
        EXPECT_TRUE(Translate(repeat).empty()) << "a held key toggles once: " << c.key;
    }
}

TEST_F(InputTranslatorTest, UiKeysCarryTheirModifiersAndOthersAreDropped) {
    // With Shift, Enter goes to the UI; with Alt it is the fullscreen key of the test above.
    auto items = Translate(Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LSHIFT));
    ASSERT_EQ(items.size(), 1u);
    ui::KeyEvent k = std::get<ui::KeyEvent>(items[0]);
    EXPECT_EQ(k.key, ui::Key::Enter);
    EXPECT_TRUE(k.down);
    EXPECT_TRUE(k.shift);
    EXPECT_FALSE(k.ctrl);

    // The right Ctrl has a modifier bit of its own, apart from the left one's, and must count as
    // Ctrl as well.
    items = Translate(Key(SDL_KEYUP, SDLK_BACKSPACE, KMOD_RCTRL));
    k = std::get<ui::KeyEvent>(items.at(0));
    EXPECT_EQ(k.key, ui::Key::Backspace);
    EXPECT_FALSE(k.down);
    EXPECT_TRUE(k.ctrl);

    EXPECT_TRUE(Translate(Key(SDL_KEYDOWN, SDLK_a)).empty()) << "letters arrive as text";
    EXPECT_EQ(UiKey(SDLK_ESCAPE), ui::Key::Escape);
    EXPECT_EQ(UiKey(SDLK_F12), ui::Key::F12);
    EXPECT_EQ(UiKey(SDLK_PAGEUP), std::nullopt);
}

TEST_F(InputTranslatorTest, WheelAndTextEvents) {
    SDL_Event wheel = Make(SDL_MOUSEWHEEL);
    // The whole-number y stays 0, so the delta can come from nothing but this field.
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.mouseX = 10;
    wheel.wheel.mouseY = 20;
    ui::WheelEvent w = std::get<ui::WheelEvent>(Translate(wheel).at(0));
    EXPECT_FLOAT_EQ(w.delta, 1.5f);
    EXPECT_FLOAT_EQ(w.x, 20);
    EXPECT_FLOAT_EQ(w.y, 40);
    // SDL reverses the sign for a flipped wheel, so the translator turns it back.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_FLOAT_EQ(std::get<ui::WheelEvent>(Translate(wheel).at(0)).delta, -1.5f);
    wheel.wheel.preciseY = 0;
    EXPECT_TRUE(Translate(wheel).empty()) << "a sideways scroll";

    SDL_Event text = Make(SDL_TEXTINPUT);
    std::strcpy(text.text.text, "星fold");
    EXPECT_EQ(std::get<ui::TextEvent>(Translate(text).at(0)).utf8, "星fold");
}

}  // namespace
}  // namespace sdlbackend
