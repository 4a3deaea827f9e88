// FrameStats: how long frames took, in milliseconds of wall time. It keeps every duration (four bytes
// a frame, so a day of frames at 60 Hz stays near 21 MB) for exact percentiles, and only the few
// slowest frames in full, with the scene that ran and the frame's number. The headless runner fills
// one per run and writes its summary as the trace's "frames" event; benchmarks and tests read the
// same numbers through qa::Harness.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

struct FrameSample {
    double ms = 0;
    std::string scene;
    unsigned long long frame = 0;
};

class FrameStats {
public:
    static constexpr size_t kDefaultSlowest = 5;

    // Keeps the `keepSlowest` slowest frames in full (slowest() returns no more than that).
    explicit FrameStats(size_t keepSlowest = kDefaultSlowest) : keep_(keepSlowest) {}

    // A frame that took ms milliseconds. Negative or non-finite durations count as 0.
    void add(double ms, std::string scene, unsigned long long frame);
    void clear();

    size_t count() const { return ms_.size(); }
    // The nearest-rank percentile, p in [0, 100] (clamped): the smallest duration that at least p % of
    // the frames do not exceed; p = 0 gives the fastest frame. 0 when there are no frames.
    double percentile(double p) const;
    double max() const { return max_; }
    // The n slowest frames (at most the number kept), slowest first; of equal ones the earlier first.
    std::vector<FrameSample> slowest(size_t n) const;
    // {"count", "p50", "p99", "max", "slowest": [{"ms", "scene", "frame"}, ...]}, times rounded to
    // the microsecond.
    nlohmann::json summary() const;

private:
    size_t keep_;
    mutable std::vector<float> ms_;  // sorted lazily, when a percentile is asked
    mutable bool sorted_ = true;
    double max_ = 0;
    std::vector<FrameSample> slowest_;  // slowest first
};

}  // namespace eng
