#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/DataManager.h"
#include "tests/unit/engine/TempDir.h"
#include "tests/window/WindowRun.h"

namespace windowtest {
namespace {

// Window positions (the 540x960 window shows the 1080x1920 design at half size).
constexpr int kTapX = 270, kTapY = 888;       // the tap button
constexpr int kLeftX = 42, kArrowY = 880;     // the page arrow to the left
constexpr int kBuyX = 456, kFirstBuyY = 308;  // the buy button of the first entry of a project list
// The page band between the top and bottom bars.
constexpr int kPageTop = 150, kPageBottom = 800;

// Share of the pixels of a region that are lit (their brightest channel above 60): the 3D
// scene fills the view page with them, the chat's dark bubbles have few.
double LitShare(const sdlbackend::RgbaImage& image, int x0, int y0, int x1, int y1) {
    int lit = 0, all = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            lit += std::max({p[0], p[1], p[2]}) > 60;
            ++all;
        }
    }
    return static_cast<double>(lit) / all;
}

// Share of the pixels of a region near a colour.
double ColourShare(const sdlbackend::RgbaImage& image, int x0, int y0, int x1, int y1, int r, int g, int b) {
    int near = 0, all = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            near += std::abs(p[0] - r) < 24 && std::abs(p[1] - g) < 24 && std::abs(p[2] - b) < 24;
            ++all;
        }
    }
    return static_cast<double>(near) / all;
}

class PanelWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveXvfb())
            GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb and xauth)";
    }
    std::string Shot(const std::string& name) const { return dir / (name + ".png"); }

    TempDir dir;
};

// The first half minute by real clicks: tapping through the opening while the story turns
// to the view page and then to the build page, buying the first solar array there, then
// a look at the view page and back to the chat, page by page.
TEST_F(PanelWindowTest, TheFirstMinutesPlayByClicksOnThePanel) {
    std::vector<std::pair<double, std::string>> events;
    auto click = [&](double at, int x, int y) {
        events.emplace_back(at, "click " + std::to_string(x) + " " + std::to_string(y));
    };
    auto shot = [&](double at, const std::string& name) {
        events.emplace_back(at, "screenshot " + Shot(name));
    };
    for (int i = 0; i < 104; ++i) click(2.0 + 0.25 * i, kTapX, kTapY);
    shot(28.5, "build-before");
    click(29.0, kBuyX, kFirstBuyY);
    shot(29.6, "build");
    click(30.0, kLeftX, kArrowY);
    shot(32.0, "view");
    // Meanwhile the story has opened the plans and turned to the build page again.
    for (double at : {32.2, 33.4, 34.6}) click(at, kLeftX, kArrowY);
    shot(36.0, "chat");
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string script;
    for (const auto& [at, what] : events) script += std::to_string(at) + " " + what + "\n";
    const WindowRun run = RunWindow(dir.path(), script, {"--fast", "--seconds", "37"});
    ASSERT_EQ(run.status, 0) << run.err << run.log;

    // What the clicks did, as the game saved it on its last new day.
    const auto saved = DataManager::ReadDataFromLocal(dir / "data/ReadMe.json");
    ASSERT_TRUE(saved);
    EXPECT_GT(saved->ClickNum, 5) << "the taps reached the game";
    ASSERT_GT(saved->CurBuildCounts->size(), 4u);
    EXPECT_EQ((*saved->CurBuildCounts)[4], 1) << "the click on the buy button bought the first solar array";
    EXPECT_GE(saved->PageCount, 3);

    const auto before = LoadImage(Shot("build-before"));
    const auto build = LoadImage(Shot("build"));
    const auto view = LoadImage(Shot("view"));
    const auto chat = LoadImage(Shot("chat"));
    ASSERT_EQ(chat.width, 540);
    ASSERT_EQ(chat.height, 960);
    // The chat page shows story text down its page; each page looks different from the others.
    EXPECT_GT(TextShare(chat, 40, kPageTop, 500, kPageBottom, 180), 0.004);
    EXPECT_GT(TextShare(chat, 40, (kPageTop + kPageBottom) / 2, 500, kPageBottom, 180), 0.002);
    EXPECT_GT(DifferingFraction(build, view, 24, 0, kPageTop, -1, kPageBottom), 0.03);
    EXPECT_GT(DifferingFraction(view, chat, 24, 0, kPageTop, -1, kPageBottom), 0.03);
    EXPECT_GT(DifferingFraction(build, chat, 24, 0, kPageTop, -1, kPageBottom), 0.03);
    // The buy button of the first entry is drawn in the affordable colour (0.2, 0.77, 0.74).
    EXPECT_GT(ColourShare(before, kBuyX - 40, kFirstBuyY - 30, kBuyX + 40, kFirstBuyY + 30, 51, 196, 189),
              0.3);
    // The purchase changed the entry (its count and price) and nothing in the chat's place.
    EXPECT_GT(DifferingFraction(before, build, 24, 0, kFirstBuyY - 60, -1, kFirstBuyY + 60), 0.002);
}

// The built-in player, pressing the panel's buttons, plays the first minutes and buys; the
// window ends resting on the view page, with the scene drawn behind the panel.
TEST_F(PanelWindowTest, TheBuiltInPlayerPlaysThroughThePanel) {
    const WindowRun run =
        RunWindow(dir.path(), "", {"--autoplay", "--fast", "--seconds", "180", "--screenshot", Shot("end")});
    ASSERT_EQ(run.status, 0) << run.err << run.log;
    EXPECT_NE(run.log.find("autoplay: playing through the main panel"), std::string::npos) << run.log;
    const auto saved = DataManager::ReadDataFromLocal(dir / "data/ReadMe.json");
    ASSERT_TRUE(saved);
    int buildings = 0;
    for (int count : *saved->CurBuildCounts) buildings += count;
    EXPECT_GT(buildings, 3) << "the player bought through the panel";
    EXPECT_GT(saved->ClickNum, 50);
    const auto end = LoadImage(Shot("end"));
    // The scene lights about 60 % of the page here; the chat's bubbles and text about 17 %.
    EXPECT_GT(LitShare(end, 40, kPageTop, 500, kPageBottom), 0.35) << "the scene on the view page";
}

}  // namespace
}  // namespace windowtest
