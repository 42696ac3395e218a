#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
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
                                   dir / "data/ReadMe.json");
    }
    WindowRun Run(const char* seconds) {
        return RunWindow(dir.path(), "",
                         {"--fast", "--seconds", seconds, "--scene-only", "--screenshot", Shot()});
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

}  // namespace
}  // namespace windowtest
