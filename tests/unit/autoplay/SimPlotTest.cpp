/*
 * Feeds the plot writer a small hand-made run and reads the resulting SVG back as plain text,
 * without an XML parser. Two helpers do the reading: one counts a tag or attribute, the other cuts
 * out one curve's coordinates. The expectations therefore depend on the exact attribute order,
 * colours and one-decimal coordinates.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/autoplay/SimPlot.h"

namespace {

// Resumes the search behind each match, so overlapping matches count once. `what` must not be
// empty, or the position would not advance.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The points of the first polyline of the given colour.
std::string Points(const std::string& svg, const std::string& colour) {
    // The point list is searched for from the stroke attribute onward, so it must be written after
    // the stroke. The 8 skips `points="`.
    const std::size_t line = svg.find("stroke=\"" + colour + "\"");
    const std::size_t from = svg.find("points=\"", line) + 8;
    return svg.substr(from, svg.find('"', from) - from);
}

SimResult TwoStars() {
    SimResult r;
    r.samples = {
        {0.0, 0, 1, 9, 1.0, 0.0, 0},
        {600.0, 0, 1, 200, 1e3, 10.0, 12},
        {1200.0, 0, 2, 400, 1e6, 1e4, 30},
    };
    StarRecord first;
    first.star = 1;
    StarRecord second;
    second.star = 2;
    second.startSeconds = 900.0;
    r.stars = {first, second};
    r.endings = {3};
    r.endingSeconds = {1200.0};
    return r;
}

TEST(SimPlot, DrawsEverySampleInThreePanelsWithStarAndEndingMarkers) {
    std::ostringstream out;
    WriteSimSvg(TwoStars(), out);
    const std::string svg = out.str();
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_EQ(Count(svg, "<polyline"), 4) << "power, production, purchases, story";
    // Each point is written as "x,y", so three commas mean three points.
    EXPECT_EQ(Count(Points(svg, "#1f6fd1"), ","), 3) << "one point per sample";
    EXPECT_EQ(Count(svg, "class=\"marker\""), 2) << "the arrival at star 2 and the ending";
    EXPECT_NE(svg.find(">star 2<"), std::string::npos);
    EXPECT_NE(svg.find(">ending 3<"), std::string::npos);
}

TEST(SimPlot, PowerUsesALogScaleUpToTheNextPowerOfTen) {
    std::ostringstream out;
    WriteSimSvg(TwoStars(), out);
    const std::string points = Points(out.str(), "#1f6fd1");
    // 1, 1e3 and 1e6 on a scale up to 1e6: the bottom, the middle and the top of the panel.
    EXPECT_NE(points.find(",220.0 "), std::string::npos) << points;
    // The panel runs from y = 220 up to 40: log10(1e3) = 3 of 6 decades gives 220 - 180 * 3 / 6 =
    // 130.
    EXPECT_NE(points.find(",130.0 "), std::string::npos) << points;
    EXPECT_NE(points.find(",40.0 "), std::string::npos) << points;
}

TEST(SimPlot, ARunWithoutSamplesGivesAnEmptyFrame) {
    std::ostringstream out;
    WriteSimSvg(SimResult{}, out);
    EXPECT_EQ(Count(out.str(), "<polyline"), 0);
    EXPECT_EQ(Count(out.str(), "<rect"), 4) << "the background and three panels";
}

}  // namespace
