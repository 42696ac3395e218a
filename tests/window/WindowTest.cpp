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
                               "0.6 screenshot " + Shot("overlay") + "\n" +
                               "0.7 key F3\n"
                               "1.0 screenshot " + Shot("after") + "\n";
    const WindowRun run = RunWindow(dir.path(), script, {"--fast", "--seconds", "1.2"});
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

TEST_F(WindowTest, F11AndAltEnterToggleFullscreen) {
    const std::string script = "0.1 key F11\n"
                               "0.6 screenshot " + Shot("full") + "\n" +
                               "0.7 key Alt+Return\n"
                               "1.2 screenshot " + Shot("windowed") + "\n";
    // Real time: the X server gets the time to resize the window.
    const WindowRun run = RunWindow(dir.path(), script, {"--seconds", "1.4"});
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
