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
    // The test package's still screen: only the overlay changes what the window shows.
    MakeTestAssets(dir / "assets");
    const std::string script = "0.2 screenshot " + Shot("before") + "\n" +
                               "0.3 key F3\n"
                               "0.6 screenshot " + Shot("overlay") + "\n" +
                               "0.7 key F3\n"
                               "1.0 screenshot " + Shot("after") + "\n";
    const WindowRun run = RunWindow(dir.path(), script, {"--fast", "--seconds", "1.2", "--assets-dir", dir / "assets"});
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

// The test package's button: 600x140 design units at (240, 900); the window shows the
// 1080x1920 design at half size.
constexpr int kButtonLeft = 120, kButtonTop = 450, kButtonRight = 420, kButtonBottom = 520;

TEST_F(WindowTest, ClickingTheTestScreensButtonChangesItsStateAndTitle) {
    MakeTestAssets(dir / "assets");
    const std::string script = "0.3 screenshot " + Shot("up") + "\n" +
                               "0.5 click 270 485\n"
                               "0.8 screenshot " + Shot("selected") + "\n" +
                               "1.0 touch-down 1 300 500\n"
                               "1.1 touch-up 1 300 500\n"
                               "1.4 screenshot " + Shot("touched") + "\n" +
                               "1.5 click 270 700\n"
                               "1.8 screenshot " + Shot("missed") + "\n";
    const WindowRun run = RunWindow(dir.path(), script, {"--fast", "--seconds", "2", "--assets-dir", dir / "assets"});
    ASSERT_EQ(run.status, 0) << run.err << run.log;
    EXPECT_EQ(CompareWithGolden(Shot("up"), "testscreen-up", 16, 0.002), "");
    EXPECT_EQ(CompareWithGolden(Shot("selected"), "testscreen-selected", 16, 0.002), "");

    const auto up = LoadImage(Shot("up"));
    const auto selected = LoadImage(Shot("selected"));
    // Only the button's title changed: inside the button, nowhere else.
    EXPECT_GT(DifferingFraction(up, selected, 16, kButtonLeft, kButtonTop, kButtonRight, kButtonBottom), 0.01);
    EXPECT_EQ(DifferingFraction(up, selected, 16, 0, 0, -1, kButtonTop), 0.0);
    EXPECT_EQ(DifferingFraction(up, selected, 16, 0, kButtonBottom), 0.0);
    // A tap on the button (touch) unchecks it again; a click beside it changes nothing.
    EXPECT_LT(DifferingFraction(up, LoadImage(Shot("touched")), 16), 0.0005);
    EXPECT_LT(DifferingFraction(up, LoadImage(Shot("missed")), 16), 0.0005);
}

TEST_F(WindowTest, F11AndAltEnterToggleFullscreen) {
    MakeTestAssets(dir / "assets");
    const std::string script = "0.1 key F11\n"
                               "0.6 screenshot " + Shot("full") + "\n" +
                               "0.7 key Alt+Return\n"
                               "1.2 screenshot " + Shot("windowed") + "\n";
    // Real time: the X server gets the time to resize the window.
    const WindowRun run = RunWindow(dir.path(), script, {"--seconds", "1.4", "--assets-dir", dir / "assets"});
    ASSERT_EQ(run.status, 0) << run.err << run.log;
    const auto full = LoadImage(Shot("full"));
    EXPECT_EQ(full.width, kScreenWidth);
    EXPECT_EQ(full.height, kScreenHeight);
    const auto windowed = LoadImage(Shot("windowed"));
    EXPECT_EQ(windowed.width, 540);
    EXPECT_EQ(windowed.height, 960);
}

TEST_F(WindowTest, LosingTheFocusPausesTheGameUntilItComesBack) {
    const std::string script = "0.5 focus-lost\n"
                               "0.9 focus-gained\n";
    const WindowRun run = RunWindow(dir.path(), script, {"--fast", "--seconds", "2"});
    ASSERT_EQ(run.status, 0) << run.err << run.log;
    // The pause handler schedules the offline notification; the stay away is no frame.
    EXPECT_NE(run.log.find("on offline_channel"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("back from the background after 0.4"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("windowed run ended after 90 frames"), std::string::npos) << run.log;
}

TEST_F(WindowTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const WindowRun run =
        RunWindow(dir.path(), "", {"--fast", "--seconds", "0.2", "--screenshot", dir / "missing/shot.png"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.log.find("missing/shot.png"), std::string::npos) << run.log;
}

}  // namespace
}  // namespace windowtest
