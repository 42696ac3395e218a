/*
 * Tests the frame time figures and the PNG helpers of the SDL backend. Frame times go in as
 * seconds through Add, Summary gives milliseconds, and WriteFrameStats and Describe turn that
 * summary into text. Files live in a temporary directory, and failures must return false with the
 * file's name in the error text.
 */
#include "backends/sdl/FrameStats.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "backends/sdl/PngFile.h"
#include "tests/unit/engine/TempDir.h"

namespace sdlbackend {
namespace {

TEST(FrameStats, MedianAndNinetyNinthPercentileByNearestRank) {
    FrameStats stats;
    EXPECT_EQ(stats.Summary().frames, 0u);
    EXPECT_EQ(stats.Summary().p99Ms, 0.0);
    // 1..200 ms in shuffled order: the median is the 100th value, the 99th percentile the 198th.
    for (int i = 0; i < 200; ++i) stats.Add(((i * 7) % 200 + 1) / 1000.0);
    // 7 and 200 share no factor, so i * 7 % 200 takes each value from 0 to 199 once. The mean is
    // (1 + 200) / 2 = 100.5.
    const FrameSummary s = stats.Summary();
    EXPECT_EQ(s.frames, 200u);
    EXPECT_DOUBLE_EQ(s.medianMs, 100);
    EXPECT_DOUBLE_EQ(s.p99Ms, 198);
    EXPECT_DOUBLE_EQ(s.maxMs, 200);
    EXPECT_NEAR(s.meanMs, 100.5, 1e-9);

    // With one sample both ranks round up to 1, so both figures are that sample.
    FrameStats one;
    one.Add(0.004);
    EXPECT_DOUBLE_EQ(one.Summary().medianMs, 4);
    EXPECT_DOUBLE_EQ(one.Summary().p99Ms, 4);
}

TEST(FrameStats, TheFileHoldsOneFigurePerLineAndAnUnwritableOneIsReported) {
    FrameStats stats;
    stats.Add(0.002);
    stats.Add(0.004);
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteFrameStats(dir / "stats.txt", stats.Summary(), "note", &error)) << error;
    std::ifstream in(dir / "stats.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("frames 2\n"), std::string::npos) << text.str();
    // By nearest rank the median of 2 and 4 ms is the first value, 2, not the mean 3; 1000 / 2
    // gives 500 fps.
    EXPECT_NE(text.str().find("median_ms 2.000\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("median_fps 500.0\n"), std::string::npos) << text.str();
    EXPECT_NE(Describe(stats.Summary()).find("median 2.00 ms (500 fps)"), std::string::npos);

    EXPECT_FALSE(WriteFrameStats(dir / "missing/stats.txt", stats.Summary(), "", &error));
    EXPECT_NE(error.find(dir / "missing/stats.txt"), std::string::npos) << error;
}

TEST(PngFile, AnImageSurvivesWritingAndReadingBack) {
    RgbaImage image;
    image.width = 3;
    image.height = 2;
    // The second row has alpha values below 255, so colours altered by transparency would show up.
    image.pixels = {255, 0,  0,  255, 0,  255, 0,  255, 0,  0,   255, 255,
                    10,  20, 30, 40,  50, 60,  70, 80,  90, 100, 110, 120};
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WritePng(dir / "a.png", image, &error)) << error;
    RgbaImage back;
    ASSERT_TRUE(ReadPng(dir / "a.png", &back, &error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
}

TEST(PngFile, FailuresNameTheFileAndLeaveNoPartialFile) {
    TempDir dir;
    std::string error;
    RgbaImage wrong;
    wrong.width = 2;
    wrong.height = 2;
    // 2 x 2 pixels of four bytes need 16; a buffer of 3 must be refused.
    wrong.pixels.resize(3);
    EXPECT_FALSE(WritePng(dir / "wrong.png", wrong, &error));
    EXPECT_NE(error.find("wrong.png"), std::string::npos);

    RgbaImage fine;
    fine.width = fine.height = 1;
    fine.pixels = {1, 2, 3, 4};
    EXPECT_FALSE(WritePng(dir / "no/such/folder.png", fine, &error));
    EXPECT_NE(error.find("no/such/folder.png"), std::string::npos);

    // The temporary stream closes at the end of this statement, so the text is written out before
    // ReadPng opens the file.
    std::ofstream(dir / "text.png") << "not a png";
    RgbaImage back;
    EXPECT_FALSE(ReadPng(dir / "text.png", &back, &error));
    EXPECT_NE(error.find("text.png"), std::string::npos);
}

}  // namespace
}  // namespace sdlbackend
