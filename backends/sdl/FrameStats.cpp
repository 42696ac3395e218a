/*
 * Turns recorded frame times, in seconds, into a summary in milliseconds, and that summary into a
 * one-line description or a small text file. The statistics are taken from a sorted copy of the
 * samples, so percentiles and maximum are read by position. Both output functions work from the
 * summary alone and derive the frame rate from its median.
 */
#include "backends/sdl/FrameStats.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numeric>

namespace sdlbackend {

namespace {

// The value at nearest rank `fraction` (0 < fraction <= 1) of sorted `values`.
double Rank(const std::vector<double>& sorted, double fraction) {
    // Ranks count from 1: five samples at 0.5 give ceil(2.5) = 3, so index 2. `sorted` must not be
    // empty, since the clamp's upper bound would then lie below its lower one.
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

FrameSummary FrameStats::Summary() const {
    FrameSummary s;
    s.frames = samples_.size();
    // Rank, back() and the mean's division all need at least one sample.
    if (samples_.empty())
        return s;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    s.medianMs = Rank(sorted, 0.5) * 1000.0;
    s.p99Ms = Rank(sorted, 0.99) * 1000.0;
    s.maxMs = sorted.back() * 1000.0;
    s.meanMs =
        std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size()) * 1000.0;
    return s;
}

std::string Describe(const FrameSummary& s) {
    // A median of zero has no frame rate, so the part in brackets is left out.
    const std::string fps = s.medianMs > 0 ? " (" + Fixed(1000.0 / s.medianMs, 0) + " fps)" : "";
    return "frames " + std::to_string(s.frames) + ", median " + Fixed(s.medianMs, 2) + " ms" + fps +
           ", 99th percentile " + Fixed(s.p99Ms, 2) + " ms, max " + Fixed(s.maxMs, 2) + " ms, mean " +
           Fixed(s.meanMs, 2) + " ms";
}

bool WriteFrameStats(const std::string& path, const FrameSummary& s, const std::string& note,
                     std::string* error) {
    std::ofstream out(path, std::ios::trunc);
    out << "# " << note << "\n"
        << "frames " << s.frames << "\n"
        << "median_ms " << Fixed(s.medianMs, 3) << "\n"
        << "p99_ms " << Fixed(s.p99Ms, 3) << "\n"
        << "max_ms " << Fixed(s.maxMs, 3) << "\n"
        << "mean_ms " << Fixed(s.meanMs, 3) << "\n"
        << "median_fps " << Fixed(s.medianMs > 0 ? 1000.0 / s.medianMs : 0.0, 1) << "\n";
    // Closing flushes the buffered text, so a write that fails only then still shows in the stream
    // state tested next.
    out.close();
    if (!out) {
        *error = "cannot write the frame statistics to " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace sdlbackend
