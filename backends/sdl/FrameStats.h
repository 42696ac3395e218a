#pragma once
// Frame statistics: how long the drawn frames took, as median and 99th percentile.
//
// A frame's time is the work from taking its input to the end of its buffer swap;
// the loop's wait for the next frame is not part of it. (In fast mode the window
// counts only the drawing, see WindowHost.)
#include <string>
#include <vector>

namespace sdlbackend {

struct FrameSummary {
    size_t frames = 0;
    double medianMs = 0;
    double p99Ms = 0;
    double maxMs = 0;
    double meanMs = 0;
};

class FrameStats {
public:
    void Add(double seconds) { samples_.push_back(seconds); }
    size_t Count() const { return samples_.size(); }
    // Percentiles by nearest rank; all zero without samples.
    FrameSummary Summary() const;

private:
    std::vector<double> samples_;
};

// "frames 600, median 3.20 ms (312 fps), 99th percentile 5.10 ms, max 9.00 ms, mean 3.40 ms"
std::string Describe(const FrameSummary& summary);
// Writes the summary as "key value" lines (frames, median_ms, p99_ms, max_ms, mean_ms,
// median_fps); false with `error` naming the file on failure.
bool WriteFrameStats(const std::string& path, const FrameSummary& summary, const std::string& note,
                     std::string* error);

}  // namespace sdlbackend
