/*
 * Turns the samples of a run into SVG text, written straight to the stream in drawing order. One
 * Frame maps play time to x for all panels, while each Scale maps the values of its own panel to
 * y. WriteSimSvg first finds the time span and the largest values, builds the frame and scales
 * from them, and then draws the boxes, the curves, the markers across all panels and the time
 * axis.
 */
#include "game/autoplay/SimPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr double kWidth = 1200.0;
constexpr double kLeft = 80.0;
constexpr double kRight = 20.0;
constexpr double kTop = 40.0;
constexpr double kPanelHeight = 180.0;
constexpr double kPanelGap = 40.0;
constexpr int kPanels = 3;

// Coordinates are rounded to a tenth of a unit, which keeps the long point lists short.
std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// Three significant digits for axis labels: 250 stays 250, while 1234 becomes 1.23e+03.
std::string Short(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", v);
    return text;
}

// Rounded to whole minutes, so 100 seconds reads as 2 min.
std::string Minutes(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f min", seconds / 60.0);
    return text;
}

// t1 must be greater than t0, because X divides by their difference. With a span of 0 to 600
// seconds, t = 300 lands at 80 + 0.5 * 1100 = 630.
struct Frame {
    double t0 = 0.0;
    double t1 = 1.0;
    double X(double t) const { return kLeft + (t - t0) / (t1 - t0) * (kWidth - kLeft - kRight); }
};

// The panels start at 40, 260 and 480. Passing kPanels gives 700, the end of the last gap, from
// which the picture's height is taken.
double PanelTop(int panel) { return kTop + panel * (kPanelHeight + kPanelGap); }

// Maps a value of one panel to its height; `log` panels use powers of ten.
struct Scale {
    // On a log panel lo and hi are exponents, not values: hi = 4 stands for 10000.
    double lo = 0.0;
    double hi = 1.0;
    bool log = false;
    int panel = 0;
    // SVG y grows downwards, hence 1 - f. With log set, panel 0 and hi = 4, the value 100 gives a
    // = 2 and f = 0.5, so y = 40 + 90 = 130. Values under 1 are drawn as 1 on a log panel, a range
    // without extent puts everything on the bottom edge, and the clamp keeps curves inside their
    // box.
    double Y(double v) const {
        double a = v;
        if (log)
            a = std::log10(std::max(v, 1.0));
        const double f = hi > lo ? (a - lo) / (hi - lo) : 0.0;
        return PanelTop(panel) + kPanelHeight * (1.0 - std::clamp(f, 0.0, 1.0));
    }
};

// Adds one point per sample in the order given, so the samples must already be sorted by time. The
// value function picks which field is drawn.
void Polyline(std::ostream& out, const std::vector<SimSample>& samples, const Frame& f, const Scale& s,
              const std::function<double(const SimSample&)>& value, const char* colour) {
    out << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"1.5\" points=\"";
    for (const SimSample& p : samples) out << Num(f.X(p.seconds)) << ',' << Num(s.Y(value(p))) << ' ';
    out << "\"/>\n";
}

void PanelBox(std::ostream& out, int panel, const char* title, const std::string& low, const std::string& high) {
    const double top = PanelTop(panel);
    out << "<rect x=\"" << kLeft << "\" y=\"" << top << "\" width=\"" << kWidth - kLeft - kRight << "\" height=\""
        << kPanelHeight << "\" fill=\"#fafafa\" stroke=\"#999\"/>\n";
    out << "<text x=\"" << kLeft << "\" y=\"" << top - 8 << "\" font-size=\"14\">" << title << "</text>\n";
    out << "<text x=\"" << kLeft - 6 << "\" y=\"" << top + 12 << "\" font-size=\"11\" text-anchor=\"end\">" << high
        << "</text>\n";
    out << "<text x=\"" << kLeft - 6 << "\" y=\"" << top + kPanelHeight
        << "\" font-size=\"11\" text-anchor=\"end\">" << low << "</text>\n";
}

// Labels of `row` 1 sit below those of row 0, so that an ending right after a star stays readable.
void Marker(std::ostream& out, double x, const std::string& label, const char* colour, int row) {
    // The line runs through all panels, from the top of the first to the bottom of the last at
    // 660.
    const double bottom = PanelTop(kPanels - 1) + kPanelHeight;
    out << "<line class=\"marker\" x1=\"" << Num(x) << "\" y1=\"" << kTop << "\" x2=\"" << Num(x) << "\" y2=\""
        << bottom << "\" stroke=\"" << colour << "\" stroke-dasharray=\"4 3\"/>\n";
    // Near the right edge the label goes to the left of its line.
    const bool left = x > kWidth - kRight - 80.0;
    // Row 0 puts the label at y = 52 and row 1 at 66, both inside the first panel.
    out << "<text x=\"" << Num(left ? x - 3 : x + 3) << "\" y=\"" << kTop + 12 + 14 * row << "\" font-size=\"11\" fill=\"" << colour
        << "\"" << (left ? " text-anchor=\"end\"" : "") << ">" << label << "</text>\n";
}

}  // namespace

void WriteSimSvg(const SimResult& result, std::ostream& out) {
    const double height = PanelTop(kPanels) + 10.0;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << height
        << "\" font-family=\"sans-serif\">\n";
    out << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    const std::vector<SimSample>& samples = result.samples;
    Frame f;
    // Without samples the frame keeps its span of 0 to 1, so the axis labels and any markers still
    // have a valid x. A run shorter than a second is widened to one second for the same reason.
    if (!samples.empty()) {
        f.t0 = samples.front().seconds;
        f.t1 = std::max(samples.back().seconds, f.t0 + 1.0);
    }
    // Starting at 1 keeps the logarithm from going below 0 and gives the linear panels a range
    // above zero even when nothing happened.
    double powerHi = 1.0;
    double purchasesHi = 1.0;
    double chatHi = 1.0;
    for (const SimSample& s : samples) {
        powerHi = std::max({powerHi, s.power, s.rate});
        purchasesHi = std::max(purchasesHi, static_cast<double>(s.purchases));
        chatHi = std::max(chatHi, static_cast<double>(s.chatIndex));
    }
    // Rounded up to a full power of ten so that the top label is exact: a peak of 25000 has a
    // logarithm of about 4.4, which gives hi = 5 and the label 1e5.
    const Scale power{0.0, std::ceil(std::log10(powerHi)), true, 0};
    const Scale purchases{0.0, purchasesHi, false, 1};
    const Scale chat{0.0, chatHi, false, 2};

    PanelBox(out, 0, "power (blue) and production per second (orange), log scale", "1",
             "1e" + std::to_string(static_cast<int>(power.hi)));
    PanelBox(out, 1, "purchases made (plans, upgrades, buildings)", "0", Short(purchasesHi));
    PanelBox(out, 2, "story progress (chat row)", "0", Short(chatHi));
    if (!samples.empty()) {
        Polyline(out, samples, f, power, [](const SimSample& s) { return s.power; }, "#1f6fd1");
        Polyline(out, samples, f, power, [](const SimSample& s) { return s.rate; }, "#e07b00");
        Polyline(out, samples, f, purchases, [](const SimSample& s) { return static_cast<double>(s.purchases); },
                 "#2a9d3a");
        Polyline(out, samples, f, chat, [](const SimSample& s) { return static_cast<double>(s.chatIndex); },
                 "#7a3fc0");
    }
    // A line where each star begins, after the first one of the run.
    for (std::size_t i = 1; i < result.stars.size(); ++i) {
        const StarRecord& s = result.stars[i];
        Marker(out, f.X(s.startSeconds), "star " + std::to_string(s.star), "#666", 0);
    }
    // Times and endings are paired by position, stopping at the shorter list.
    for (std::size_t i = 0; i < result.endingSeconds.size() && i < result.endings.size(); ++i)
        Marker(out, f.X(result.endingSeconds[i]), "ending " + std::to_string(result.endings[i]), "#c0392b", 1);
    // At 676 the labels sit between the last panel, which ends at 660, and the picture's edge at
    // 710.
    const double axis = PanelTop(kPanels - 1) + kPanelHeight + 16.0;
    out << "<text x=\"" << kLeft << "\" y=\"" << axis << "\" font-size=\"11\">" << Minutes(f.t0) << "</text>\n";
    out << "<text x=\"" << kWidth - kRight << "\" y=\"" << axis << "\" font-size=\"11\" text-anchor=\"end\">"
        << Minutes(f.t1) << " of play</text>\n";
    out << "</svg>\n";
}
