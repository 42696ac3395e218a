#include <gtest/gtest.h>

#include <string>

#include "tests/unit/engine/TempDir.h"
#include "tests/window/WindowRun.h"

namespace windowtest {
namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveXvfb())
            GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb and xauth)";
    }
    std::string Shot(const std::string& name) const { return dir / (name + ".png"); }

    TempDir dir;
};

TEST_F(WindowTest, F3ShowsTheDeveloperOverlayInTheTopLeftAndHidesItAgain) {
    const std::string script = "0.2 screenshot " + Shot("before") + "\n" +
                               "0.3 key F3\n"
                               "0.6 screenshot " +
                               Shot("overlay") + "\n" +
                               "0.7 key F3\n"
                               "1.0 screenshot " +
                               Shot("after") + "\n";
    const WindowRun run = RunWindow(dir.path(), script, {"--test-screen", "--fast", "--seconds", "1.2"});
    ASSERT_EQ(run.status, 0) << run.err << run.log;
    const auto before = LoadImage(Shot("before"));
    const auto overlay = LoadImage(Shot("overlay"));
    const auto after = LoadImage(Shot("after"));
    ASSERT_EQ(before.width, 540);
    ASSERT_EQ(before.height, 960);
    // The overlay's dark panel covers the top-left corner, and nothing far from it.
    EXPECT_GT(DifferingFraction(before, overlay, 8, 0, 0, 300, 180), 0.8);
    EXPECT_EQ(DifferingFraction(before, overlay, 8, 0, 400), 0.0);
    EXPECT_LT(DifferingFraction(before, after, 24), 0.001) << "F3 again hides it";
}

// The UI package's TestScreen in the 540x960 window (half its 1080x1920 design): the
// button "btn_Toggle", the state dot to its right, the list of rows below.
constexpr int kButtonLeft = 190, kButtonTop = 200, kButtonRight = 350, kButtonBottom = 248;
constexpr int kDotLeft = 360, kDotRight = 380;
constexpr int kListTop = 280;

TEST_F(WindowTest, ClickingTheTestScreensButtonChangesItsStateAndTitle) {
    const std::string script = "0.3 screenshot " + Shot("idle") + "\n" +
                               "0.5 click 270 224\n"
                               "1.2 screenshot " +
                               Shot("pressed") + "\n" +
                               "1.4 touch-down 1 300 230\n"
                               "1.5 touch-up 1 300 230\n"
                               "2.2 screenshot " +
                               Shot("tapped") + "\n" +
                               "2.3 click 100 160\n"
                               "2.6 screenshot " +
                               Shot("missed") + "\n";
    const WindowRun run = RunWindow(dir.path(), script, {"--test-screen", "--fast", "--seconds", "2.8"});
    ASSERT_EQ(run.status, 0) << run.err << run.log;
    EXPECT_EQ(CompareWithGolden(Shot("idle"), "testscreen-idle", 16, 0.002), "");
    EXPECT_EQ(CompareWithGolden(Shot("pressed"), "testscreen-pressed", 16, 0.002), "");

    const auto idle = LoadImage(Shot("idle"));
    const auto pressed = LoadImage(Shot("pressed"));
    ASSERT_EQ(idle.width, 540);
    // The button's title and the state dot changed, and nothing above or below them.
    EXPECT_GT(DifferingFraction(idle, pressed, 16, kButtonLeft, kButtonTop, kButtonRight, kButtonBottom),
              0.02);
    EXPECT_GT(DifferingFraction(idle, pressed, 16, kDotLeft, kButtonTop, kDotRight, kButtonBottom), 0.1);
    EXPECT_EQ(DifferingFraction(idle, pressed, 16, 0, 0, -1, kButtonTop), 0.0);
    EXPECT_EQ(DifferingFraction(idle, pressed, 16, 0, kButtonBottom), 0.0);
    // A tap on the button (touch) turns the title and the dot back. (The button's own
    // pressed colour is the toolkit's business and not looked at here.)
    const auto tapped = LoadImage(Shot("tapped"));
    EXPECT_GT(DifferingFraction(pressed, tapped, 16, kButtonLeft + 8, kButtonTop + 8, kButtonRight - 8,
                                kButtonBottom - 8),
              0.02);
    EXPECT_EQ(DifferingFraction(idle, tapped, 16, kButtonRight, 0), 0.0);
    EXPECT_EQ(DifferingFraction(idle, tapped, 16, 0, kButtonBottom), 0.0);
    // A click beside the button changes nothing.
    EXPECT_EQ(DifferingFraction(tapped, LoadImage(Shot("missed")), 16), 0.0);
}

TEST_F(WindowTest, TheWheelScrollsTheListUnderThePointerOnly) {
    const std::string script = "0.3 screenshot " + Shot("top") + "\n" +
                               "0.4 wheel 270 600 -3\n"
                               "1.4 screenshot " +
                               Shot("scrolled") + "\n" +
                               "1.5 wheel 270 100 -3\n"
                               "2.5 screenshot " +
                               Shot("header") + "\n";
    const WindowRun run = RunWindow(dir.path(), script, {"--test-screen", "--fast", "--seconds", "2.7"});
    ASSERT_EQ(run.status, 0) << run.err << run.log;
    EXPECT_EQ(CompareWithGolden(Shot("scrolled"), "testscreen-scrolled", 16, 0.002), "");
    const auto top = LoadImage(Shot("top"));
    const auto scrolled = LoadImage(Shot("scrolled"));
    EXPECT_GT(DifferingFraction(top, scrolled, 16, 0, kListTop), 0.02) << "the rows moved";
    EXPECT_EQ(DifferingFraction(top, scrolled, 16, 0, 0, -1, kListTop - 10), 0.0) << "the header did not";
    EXPECT_LT(DifferingFraction(scrolled, LoadImage(Shot("header")), 16), 0.0005)
        << "a wheel over the header scrolls nothing";
}

TEST_F(WindowTest, AfterAResizeTheScreenFillsTheWindowAndTheButtonIsWhereItIsDrawn) {
    // 720 wide: the 540-wide design sits in the middle, 90 units in from each side.
    const std::string script =
        "0.2 resize 720 960\n"
        "0.8 screenshot " +
        Shot("wide") + "\n" +
        "0.9 click 360 224\n"
        "1.6 screenshot " +
        Shot("wide-pressed") + "\n" + "1.7 quit\n";
    // The script waits for the window to take the size; the quit ends the run after it.
    const WindowRun run = RunWindow(dir.path(), script, {"--test-screen", "--seconds", "30"});
    ASSERT_EQ(run.status, 0) << run.err << run.log;
    const auto wide = LoadImage(Shot("wide"));
    const auto pressed = LoadImage(Shot("wide-pressed"));
    ASSERT_EQ(wide.width, 720);
    ASSERT_EQ(wide.height, 960);
    constexpr int shift = 90;
    EXPECT_GT(
        DifferingFraction(wide, pressed, 16, kDotLeft + shift, kButtonTop, kDotRight + shift, kButtonBottom),
        0.1)
        << "the click at the button's new place reached it";
    EXPECT_EQ(DifferingFraction(wide, pressed, 16, 0, kButtonBottom), 0.0);
}

TEST_F(WindowTest, F11AndAltEnterToggleFullscreen) {
    const std::string script =
        "0.1 key F11\n"
        "1.6 screenshot " +
        Shot("full") + "\n" +
        "1.7 key Alt+Return\n"
        "3.2 screenshot " +
        Shot("windowed") + "\n";
    // Real time: the X server gets the time to resize the window (a second and a half, for a
    // loaded machine and the sanitizer build).
    const WindowRun run = RunWindow(dir.path(), script, {"--test-screen", "--seconds", "3.4"});
    ASSERT_EQ(run.status, 0) << run.err << run.log;
    const auto full = LoadImage(Shot("full"));
    EXPECT_EQ(full.width, kScreenWidth);
    EXPECT_EQ(full.height, kScreenHeight);
    const auto windowed = LoadImage(Shot("windowed"));
    EXPECT_EQ(windowed.width, 540);
    EXPECT_EQ(windowed.height, 960);
}

TEST_F(WindowTest, LosingTheFocusPausesTheGameUntilItComesBack) {
    const std::string script =
        "0.5 focus-lost\n"
        "0.9 focus-gained\n";
    const WindowRun run = RunWindow(dir.path(), script, {"--test-screen", "--fast", "--seconds", "2"});
    ASSERT_EQ(run.status, 0) << run.err << run.log;
    // The pause handler schedules the offline notification; the stay away is no frame.
    EXPECT_NE(run.log.find("on offline_channel"), std::string::npos) << run.log;
    // Away for the script's 0.4 s, and a little longer when the machine is slow to wake it.
    const std::string back = "back from the background after ";
    const size_t at = run.log.find(back);
    ASSERT_NE(at, std::string::npos) << run.log;
    const double away = std::stod(run.log.substr(at + back.size()));
    EXPECT_GE(away, 0.4);
    EXPECT_LT(away, 2.0);
    EXPECT_NE(run.log.find("windowed run ended after 90 frames"), std::string::npos) << run.log;
}

TEST_F(WindowTest, ABadInputScriptIsNamedAndNothingRuns) {
    const WindowRun run = RunWindow(dir.path(), "0.5 click 10 10\n0.7 jump 1 2\n", {"--fast", "--seconds", "1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("script.txt, line 2: unknown event 'jump'"), std::string::npos) << run.err;
    EXPECT_EQ(run.log.find("run ended"), std::string::npos) << run.log;
}

TEST_F(WindowTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const WindowRun run =
        RunWindow(dir.path(), "", {"--fast", "--seconds", "0.2", "--screenshot", dir / "missing/shot.png"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.log.find("missing/shot.png"), std::string::npos) << run.log;
}

}  // namespace
}  // namespace windowtest
