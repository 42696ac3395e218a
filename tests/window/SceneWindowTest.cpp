#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/unit/engine/TempDir.h"
#include "tests/window/WindowRun.h"

namespace windowtest {
namespace {

// The 3D scene alone (--scene-only) in the 540x960 window, at states reached by playing.
class SceneWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveXvfb())
            GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb and xauth)";
    }
    std::string Shot() const { return dir / "scene.png"; }
    void UseSave(const std::string& name) {
        std::filesystem::create_directories(dir / "data");
        std::filesystem::copy_file(std::string(STARFOLD_TEST_DATA) + "/saves/" + name,
                                   dir / "data/ReadMe.json", std::filesystem::copy_options::overwrite_existing);
    }
    // The save with its screen-effect quality level (0 in every prepared save) set to `level`.
    void UseSaveAtQuality(const std::string& name, int level) {
        UseSave(name);
        std::ifstream in(dir / "data/ReadMe.json", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::string off = "\"PostLevel\":0,";
        const size_t at = text.find(off);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, off.size(), "\"PostLevel\":" + std::to_string(level) + ",");
        std::ofstream(dir / "data/ReadMe.json", std::ios::binary) << text;
    }
    WindowRun Run(const char* seconds) {
        return RunWindow(dir.path(), "",
                         {"--fast", "--seconds", seconds, "--scene-only", "--screenshot", Shot()});
    }
    // The shot of a save after `seconds` of simulated play, checked for its size.
    sdlbackend::RgbaImage ShotOf(const std::string& save, const char* seconds) {
        UseSave(save);
        const WindowRun run = Run(seconds);
        EXPECT_EQ(run.status, 0) << run.err << run.log;
        auto shot = LoadImage(Shot());
        EXPECT_EQ(shot.width, 540);
        EXPECT_EQ(shot.height, 960);
        return shot;
    }

    TempDir dir;
};

// Share of the pixels in the rectangle whose brightest channel is above `level`.
double BrightFraction(const sdlbackend::RgbaImage& image, int level, int x0, int y0, int x1, int y1) {
    size_t bright = 0, total = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
            bright += std::max({p[0], p[1], p[2]}) > level;
            ++total;
        }
    }
    return double(bright) / double(total);
}

// Share of the pixels in the rectangle for which `test(r, g, b)` holds.
template <class Test>
double ShareWhere(const sdlbackend::RgbaImage& image, int x0, int y0, int x1, int y1, Test test) {
    size_t hits = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
            hits += test(int(p[0]), int(p[1]), int(p[2]));
        }
    }
    return double(hits) / double((x1 - x0) * (y1 - y0));
}

// Mean of the colour channels over the rectangle.
double Mean(const sdlbackend::RgbaImage& image, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
            sum += p[0] + p[1] + p[2];
        }
    }
    return sum / (3.0 * (x1 - x0) * (y1 - y0));
}

TEST_F(SceneWindowTest, AtTheFirstStarTheArkStandsBeforeItsLitPlanet) {
    const WindowRun run = Run("3");
    ASSERT_EQ(run.status, 0) << run.err << run.log;
    const auto shot = LoadImage(Shot());
    ASSERT_EQ(shot.width, 540);
    // The planet fills the view; the ark's hull in the middle is brighter than the planet around it.
    EXPECT_GT(BrightFraction(shot, 40, 0, 0, 540, 960), 0.8);
    EXPECT_GT(Mean(shot, 200, 330, 340, 420) - Mean(shot, 20, 330, 160, 420), 8.0);
    EXPECT_EQ(CompareWithGolden(Shot(), "scene-star1", 24, 0.02), "");
}

TEST_F(SceneWindowTest, AtTheFourthStarThePlanetHangsInAStarField) {
    UseSave("Star4Round1.json");
    const WindowRun run = Run("3");
    ASSERT_EQ(run.status, 0) << run.err << run.log;
    const auto shot = LoadImage(Shot());
    ASSERT_EQ(shot.width, 540);
    // Lit planet on the left, dark space with stars to the right of it and below.
    EXPECT_GT(BrightFraction(shot, 40, 40, 300, 300, 600), 0.9);
    const double space = BrightFraction(shot, 40, 0, 880, 540, 960);
    EXPECT_LT(space, 0.05);
    EXPECT_EQ(CompareWithGolden(Shot(), "scene-star4", 24, 0.02), "");
}

// Warm light of fire: missile exhausts, their trails and explosions (red well above blue).
bool Fiery(int r, int g, int b) {
    return r > 120 && r > b + 70 && g > b;
}

TEST_F(SceneWindowTest, AtTheSecondStarACityRingGirdlesThePlanet) {
    // Played to the reaping of the second star: the outer ring with its city, the inner ring.
    const auto shot = ShotOf("Star2Rings.json", "8");
    ASSERT_EQ(shot.width, 540);
    // The city's towers rise above and hang below its deck across the whole width.
    auto metal = [](int r, int g, int b) { return b > 90 && std::abs(r - g) < 25 && b >= r; };
    EXPECT_GT(ShareWhere(shot, 0, 380, 540, 460, metal), 0.3);
    EXPECT_GT(ShareWhere(shot, 0, 500, 540, 570, metal), 0.2);
    // Above and below the city, space stays mostly dark.
    EXPECT_LT(ShareWhere(shot, 0, 0, 540, 120, metal), 0.1);
    EXPECT_EQ(CompareWithGolden(Shot(), "scene-star2-rings", 24, 0.03), "");
}

TEST_F(SceneWindowTest, AfterTheSymbiosisTheSpaceElevatorRisesFromThePlanetsPole) {
    // The rings' save with the symbiosis chosen instead of the reaping: the elevator stands risen
    // on the pole, above the turned rings.
    const auto shot = ShotOf("scene-star2-symbiosis.json", "8");
    ASSERT_EQ(shot.width, 540);
    // Its tower of climbers is a narrow column of lit metal above the planet, in dark space.
    auto metal = [](int r, int g, int b) { return b > 70 && b >= r && std::abs(r - g) < 25; };
    auto dark = [](int r, int g, int b) { return std::max({r, g, b}) < 25; };
    EXPECT_GT(ShareWhere(shot, 195, 50, 225, 190, metal), 0.3);
    EXPECT_GT(ShareWhere(shot, 60, 40, 160, 150, dark), 0.9);
    EXPECT_GT(ShareWhere(shot, 260, 40, 400, 150, dark), 0.9);
    EXPECT_EQ(CompareWithGolden(Shot(), "scene-star2-symbiosis", 24, 0.03), "");
}

TEST_F(SceneWindowTest, AtTheFifthStarTheSiegeIsFoughtWithMissilesInFlight) {
    const auto shot = ShotOf("Star5Siege.json", "12");
    ASSERT_EQ(shot.width, 540);
    // Seen from far out: the planet in the middle, lit, with dark space round the defence ring.
    EXPECT_GT(BrightFraction(shot, 60, 180, 420, 260, 500), 0.9);
    EXPECT_LT(BrightFraction(shot, 40, 0, 860, 540, 960), 0.05);
    // The defence ring's metal stands all round the planet, above and below it.
    auto metal = [](int r, int g, int b) { return b > 110 && std::abs(r - g) < 30 && b >= r; };
    EXPECT_GT(ShareWhere(shot, 0, 120, 540, 330, metal), 0.01);
    EXPECT_GT(ShareWhere(shot, 0, 600, 540, 800, metal), 0.01);
    // Fire: missile trails and explosions away from the planet's disc.
    EXPECT_GT(ShareWhere(shot, 0, 0, 540, 380, Fiery) + ShareWhere(shot, 0, 580, 540, 960, Fiery), 0.0008);
    EXPECT_EQ(CompareWithGolden(Shot(), "scene-star5-siege", 24, 0.03), "");
}

TEST_F(SceneWindowTest, AtTheSeventhStarTheWarRingCirclesThePlanet) {
    const auto shot = ShotOf("Star7WarRing.json", "6");
    ASSERT_EQ(shot.width, 540);
    // The frame's rings cross the view above and below the planet, lit metal against space.
    auto metal = [](int r, int g, int b) { return b > 70 && b >= r && std::abs(r - g) < 25; };
    EXPECT_GT(ShareWhere(shot, 0, 0, 540, 200, metal), 0.2);
    EXPECT_GT(ShareWhere(shot, 0, 760, 540, 960, metal), 0.2);
    // Between the rings space is still dark.
    EXPECT_GT(ShareWhere(shot, 0, 0, 540, 960, [](int r, int g, int b) { return std::max({r, g, b}) < 25; }), 0.05);
    // The built covers, at rest, stand outside the clouds: their cyan band crosses the planet.
    auto cyan = [](int r, int g, int b) { return b > 140 && b - r > 60 && g > r + 30; };
    EXPECT_GT(ShareWhere(shot, 0, 465, 460, 495, cyan), 0.3);
    EXPECT_EQ(CompareWithGolden(Shot(), "scene-star7-war-ring", 24, 0.03), "");
}

TEST_F(SceneWindowTest, AfterTheReapingTheSeventhStarsCoversRingItsShrunkenPlanetInTheirOwnColour) {
    // The war-ring save with its reaping finished: the planet shrunk inside the three covers,
    // which stand a third of a turn apart round it and are seen edge-on.
    const auto shot = ShotOf("scene-star7-reaped.json", "6");
    ASSERT_EQ(shot.width, 540);
    // The covers' band crosses the view in their cyan; put over one another they would burn white.
    auto cyan = [](int r, int g, int b) { return b > 140 && b - r > 60 && g > r + 30; };
    auto white = [](int r, int g, int b) { return std::min({r, g, b}) > 215; };
    EXPECT_GT(ShareWhere(shot, 90, 472, 490, 487, cyan), 0.15);
    EXPECT_LT(ShareWhere(shot, 90, 472, 490, 487, white), 0.02);
    // Behind the small planet the ejector's glowing ends show above and below it.
    auto warm = [](int r, int, int b) { return r > 150 && r > b + 40; };
    EXPECT_GT(ShareWhere(shot, 190, 405, 235, 430, warm), 0.2);
    EXPECT_GT(ShareWhere(shot, 190, 530, 235, 565, warm), 0.2);
    EXPECT_EQ(CompareWithGolden(Shot(), "scene-star7-reaped", 24, 0.03), "");
}

TEST_F(SceneWindowTest, TheFinishedArkWarpsAwayInStreaksOfLight) {
    // The save was left just short of a finished ark; the earnings of the time away finish it.
    const auto shot = ShotOf("Star1Warp.json", "8");
    ASSERT_EQ(shot.width, 540);
    // Thin pale-blue streaks over the sky around the ark, which none of the still scene has.
    auto streak = [](int r, int g, int b) { return b > 200 && g > 170 && r > 130; };
    EXPECT_GT(ShareWhere(shot, 0, 0, 540, 380, streak), 0.0015);
    EXPECT_GT(ShareWhere(shot, 0, 380, 540, 960, streak), 0.004);
    EXPECT_EQ(CompareWithGolden(Shot(), "scene-star1-warp", 24, 0.03), "");
}

TEST_F(SceneWindowTest, AtTheGlowingQualityLevelsLightBleedsIntoTheDarkAroundIt) {
    // The warping ark glows brightest; with the glow on, its light spreads over the sky beside
    // the hull while the far corner of the sky keeps its colour.
    const auto plain = ShotOf("Star1Warp.json", "8");
    UseSaveAtQuality("Star1Warp.json", 2);
    ASSERT_EQ(Run("8").status, 0);
    const auto glowing = LoadImage(Shot());
    ASSERT_EQ(glowing.width, plain.width);
    EXPECT_GT(Mean(glowing, 60, 600, 110, 700) - Mean(plain, 60, 600, 110, 700), 15.0);
    EXPECT_GT(Mean(glowing, 200, 420, 340, 520) - Mean(plain, 200, 420, 340, 520), 20.0);
    EXPECT_NEAR(Mean(glowing, 0, 0, 100, 100), Mean(plain, 0, 0, 100, 100), 8.0);
}

}  // namespace
}  // namespace windowtest
