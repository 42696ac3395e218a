#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/DataManager.h"
#include "tests/unit/engine/TempDir.h"
#include "tests/window/PanelSave.h"
#include "tests/window/WindowRun.h"

namespace windowtest {
namespace {

// Window positions of the 540x960 window (the 1080x1920 design at half size).
// The mean of the largest channel over a region, 0..255.
double MeanLevel(const sdlbackend::RgbaImage& image, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            sum += std::max({p[0], p[1], p[2]});
        }
    return sum / ((x1 - x0) * (y1 - y0));
}

constexpr std::pair<int, int> kTap{270, 888}, kSetting{464, 32}, kGameSet{270, 262}, kTextSize{379, 852},
    kReset{379, 627}, kPrivacy{270, 334}, kAgeBadge{88, 942};

// A new game in Japanese: the tap step of the tutorial, then the settings page at the
// large text size, the restart question with the keyboard's focus ring on its first button, the
// privacy policy and the age notice.
// Each is kept as a screenshot in window-shots/ beside the test.
TEST(GuideShotsTest, TheTapStepLargeTextAndAFocusedDialogAreKeptAsScreenshots) {
    if (!HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb and xauth)";
    TempDir dir;
    namespace fs = std::filesystem;
    PlayerData saved = PanelSave(3);
    WriteSave(dir.path(), saved);

    std::vector<std::string> names;
    std::string script;
    double at = 6.0;  // the opening has asked for the first tap by then
    auto shot = [&](const std::string& name) {
        names.push_back(name);
        script += std::to_string(at) + " screenshot " + (dir / (name + ".png")) + "\n";
        at += 0.5;
    };
    auto click = [&](std::pair<int, int> p) {
        script += std::to_string(at) + " click " + std::to_string(p.first) + " " + std::to_string(p.second) + "\n";
        at += 1.0;
    };
    auto key = [&](const char* name) {
        script += std::to_string(at) + " key " + name + "\n";
        at += 0.5;
    };
    shot("guide-tap-step");
    click(kTap);
    shot("guide-after-tap");
    click(kSetting);
    click(kGameSet);
    click(kTextSize);
    shot("settings-large-text");
    click(kReset);
    key("Tab");
    shot("focused-dialog");
    key("Escape");
    shot("dialog-escaped");
    key("Escape");
    click(kPrivacy);
    shot("privacy-policy");
    key("Escape");
    key("Escape");
    at += 1.0;
    click(kAgeBadge);
    shot("age-notice");
    const WindowRun run = RunWindow(dir.path(), script, {"--fast", "--seconds", std::to_string(at + 1.0)});
    ASSERT_EQ(run.status, 0) << run.err << run.log;

    std::vector<sdlbackend::RgbaImage> images;
    for (const std::string& name : names) {
        images.push_back(KeepShot(dir / (name + ".png"), name));
        ASSERT_EQ(images.back().width, 540) << name;
    }
    for (std::size_t i = 1; i < images.size(); ++i)
        EXPECT_GT(DifferingFraction(images[i - 1], images[i], 24), 0.005) << names[i - 1] << " -> " << names[i];
    // The tap step dims the top bar far above the tap button; the tap lifts the dimming.
    EXPECT_LT(MeanLevel(images[0], 0, 0, 540, 110), 0.7 * MeanLevel(images[1], 0, 0, 540, 110));
    // Escape took the restart question away again.
    EXPECT_GT(DifferingFraction(images[3], images[4], 24, 60, 300, 480, 660), 0.02) << "the question went";
}

}  // namespace
}  // namespace windowtest
