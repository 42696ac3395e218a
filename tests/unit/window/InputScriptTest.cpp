/*
 * Tests the text script that replays player input. ParseInputScript turns lines of time, event
 * name and arguments into ScriptEvent values, and ToSdlEvents turns one of those into zero or more
 * SDL events for a given window. A bad line makes the whole parse fail with a message that starts
 * with its line number. Screenshots and resizes are left to the host and give no SDL events.
 */
#include "backends/sdl/InputScript.h"

#include <gtest/gtest.h>

#include <string>

namespace sdlbackend {
namespace {

using Kind = ScriptEvent::Kind;

TEST(InputScript, ParsesEveryKindOfLine) {
    std::string error;
    // Leading blanks are allowed, and two events may share a time, as the two at 0.6 do.
    const auto events = ParseInputScript(
        "# a comment line\n"
        "\n"
        "0.5 click 270 480\n"
        "  0.6 down 1 2\n"
        "0.6 move 3 4\n"
        "0.7 up 5 6\n"
        "1 wheel 10 20 -2.5\n"
        "1.1 touch-down 2 30 40\n"
        "1.2 key Alt+Return\n"
        "1.3 key F11\n"
        "1.4 text  two words # kept\n"
        "1.5 focus-lost\n"
        "1.6 focus-gained\n"
        "1.7 resize 720 1280\n"
        "2 screenshot out/shot.png\n"
        "3 quit\n",
        &error);
    ASSERT_TRUE(events) << error;
    // Sixteen lines less the comment and the empty one.
    ASSERT_EQ(events->size(), 14u);
    const ScriptEvent& click = (*events)[0];
    EXPECT_EQ(click.kind, Kind::Click);
    EXPECT_DOUBLE_EQ(click.at, 0.5);
    EXPECT_FLOAT_EQ(click.x, 270);
    EXPECT_FLOAT_EQ(click.y, 480);
    EXPECT_EQ((*events)[4].kind, Kind::Wheel);
    EXPECT_FLOAT_EQ((*events)[4].notches, -2.5f);
    // A touch line gives the finger first, then x and y: 2, 30, 40.
    EXPECT_EQ((*events)[5].finger, 2);
    EXPECT_FLOAT_EQ((*events)[5].y, 40);
    EXPECT_EQ((*events)[6].key, SDLK_RETURN);
    // KMOD_ALT covers the left and the right key, so this looks for a shared bit, not for
    // equality.
    EXPECT_TRUE((*events)[6].mod & KMOD_ALT);
    EXPECT_EQ((*events)[7].key, SDLK_F11);
    EXPECT_EQ((*events)[7].mod, KMOD_NONE);
    EXPECT_EQ((*events)[8].text, " two words # kept") << "the rest of the line after one space";
    EXPECT_EQ((*events)[11].kind, Kind::Resize);
    // A resize reuses x and y for width and height.
    EXPECT_FLOAT_EQ((*events)[11].x, 720);
    EXPECT_FLOAT_EQ((*events)[11].y, 1280);
    EXPECT_EQ((*events)[12].kind, Kind::Screenshot);
    EXPECT_EQ((*events)[12].text, "out/shot.png");
    EXPECT_EQ((*events)[13].kind, Kind::Quit);
}

TEST(InputScript, BadLinesAreNamedByNumber) {
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"0.5 click 270\n", "line 1: 'click' needs 2 numbers"},
        {"x click 1 2\n", "line 1: expected"},
        {"0.5\n", "line 1: expected"},
        {"1 click 1 2\n0.5 click 1 2\n", "line 2: the time"},
        {"-1 quit\n", "line 1: the time"},
        {"1 jump 1 2\n", "line 1: unknown event 'jump'"},
        {"1 key Hyper+A\n", "line 1: unknown key 'Hyper+A'"},
        {"1 key NoSuchKey\n", "line 1: unknown key"},
        {"1 text\n", "line 1: 'text' needs a text"},
        {"# c\n1 screenshot\n", "line 2: 'screenshot' needs a file"},
        {"1 quit now\n", "line 1: unexpected 'now'"},
        {"1 touch-down -1 2 3\n", "line 1: 'touch-down' needs 3 numbers"},
        {"1 resize 0 100\n", "line 1: 'resize' needs 2 numbers"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.source, &error)) << c.source;
        // rfind with position 0 can match at the start alone, so this is a prefix check; the
        // message may go on after it.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.source << " -> " << error;
    }
}

TEST(InputScript, EventsBecomeTheSdlEventsAPlayerWouldCause) {
    std::string error;
    const auto events = ParseInputScript(
        "0 click 270 480\n0 touch-up 4 135 240\n0 key Alt+Return\n0 focus-lost\n0 screenshot a.png\n"
        "0 resize 100 100\n",
        &error);
    ASSERT_TRUE(events) << error;
    const ViewMapping view(540, 960, 1080, 1920);

    const auto click = ToSdlEvents((*events)[0], 7, view);
    ASSERT_EQ(click.size(), 3u);
    EXPECT_EQ(click[0].type, SDL_MOUSEMOTION);
    EXPECT_EQ(click[1].type, SDL_MOUSEBUTTONDOWN);
    EXPECT_EQ(click[2].type, SDL_MOUSEBUTTONUP);
    EXPECT_EQ(click[1].button.button, SDL_BUTTON_LEFT);
    EXPECT_EQ(click[1].button.windowID, 7u);
    // The mouse keeps window coordinates; the 1080 x 1920 of the view isn't applied.
    EXPECT_EQ(click[2].button.x, 270);
    EXPECT_EQ(click[2].button.y, 480);

    const auto touch = ToSdlEvents((*events)[1], 7, view);
    ASSERT_EQ(touch.size(), 1u);
    EXPECT_EQ(touch[0].type, SDL_FINGERUP);
    EXPECT_EQ(touch[0].tfinger.fingerId, 4);
    // 135 / 540 and 240 / 960 are both 0.25.
    EXPECT_FLOAT_EQ(touch[0].tfinger.x, 0.25f) << "fractions of the window";
    EXPECT_FLOAT_EQ(touch[0].tfinger.y, 0.25f);

    const auto key = ToSdlEvents((*events)[2], 7, view);
    // One key line stands for a press and a release, and the modifier travels in the event itself.
    ASSERT_EQ(key.size(), 2u);
    EXPECT_EQ(key[0].type, SDL_KEYDOWN);
    EXPECT_EQ(key[1].type, SDL_KEYUP);
    EXPECT_EQ(key[0].key.keysym.sym, SDLK_RETURN);
    EXPECT_TRUE(key[0].key.keysym.mod & KMOD_ALT);

    const auto focus = ToSdlEvents((*events)[3], 7, view);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].window.event, SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(ToSdlEvents((*events)[4], 7, view).empty()) << "screenshots are the host's";
    EXPECT_TRUE(ToSdlEvents((*events)[5], 7, view).empty()) << "and so are resizes";
}

TEST(InputScript, LongTextIsSplitBetweenCharacters) {
    ScriptEvent text;
    text.kind = Kind::Text;
    // 12 three-byte characters: 36 bytes, more than one SDL text event holds (31).
    for (int i = 0; i < 12; ++i) text.text += "星";
    const auto events = ToSdlEvents(text, 1, ViewMapping(10, 10, 10, 10));
    ASSERT_EQ(events.size(), 2u);
    const std::string first = events[0].text.text;
    const std::string second = events[1].text.text;
    // Byte 31 would be the first third of the eleventh character, so the split falls at 30 and the
    // second event gets the other 6 bytes.
    EXPECT_EQ(first.size(), 30u) << "ten whole characters";
    EXPECT_EQ(first + second, text.text);
}

}  // namespace
}  // namespace sdlbackend
