/*
 * Gathers frame times and reports percentiles, the maximum and the slowest frames as JSON. Each
 * time is appended to one list, which is sorted in place only when a percentile needs it. The
 * maximum and a bounded slowest-first list are kept current as times arrive.
 */
#include "engine/core/frame_stats.h"

#include <algorithm>
#include <cmath>

namespace eng {

void FrameStats::add(double ms, std::string scene, unsigned long long frame) {
    // Bad times still count, as 0; a NaN would break the ordering the sort relies on.
    if (!std::isfinite(ms) || ms < 0) ms = 0;
    if (!ms_.empty() && sorted_ && static_cast<float>(ms) < ms_.back()) sorted_ = false;
    ms_.push_back(static_cast<float>(ms));
    max_ = std::max(max_, ms);
    if (keep_ == 0) return;
    // keep_ is at least 1 here, so back() exists; a tie with the last kept frame is dropped.
    if (slowest_.size() == keep_ && ms <= slowest_.back().ms) return;
    // After the last one at least as slow, so that of equal frames the earlier stays ahead.
    auto at = std::upper_bound(slowest_.begin(), slowest_.end(), ms,
                               [](double v, const FrameSample& s) { return v > s.ms; });
    slowest_.insert(at, FrameSample{ms, std::move(scene), frame});
    if (slowest_.size() > keep_) slowest_.pop_back();
}

void FrameStats::clear() {
    ms_.clear();
    sorted_ = true;
    max_ = 0;
    slowest_.clear();
}

double FrameStats::percentile(double p) const {
    if (ms_.empty()) return 0;
    if (!sorted_) {
        std::sort(ms_.begin(), ms_.end());
        sorted_ = true;
    }
    if (!(p > 0)) return ms_.front();  // also NaN
    p = std::min(p, 100.0);
    const auto n = static_cast<double>(ms_.size());
    // Nearest rank: 200 frames at p = 99 give rank 198, index 197; the 1e-9 stops a product
    // rounded just above 198 from giving 199.
    auto rank = static_cast<size_t>(std::ceil(p / 100.0 * n - 1e-9));
    // A tiny p can give rank 0, which has no sample.
    rank = std::clamp<size_t>(rank, 1, ms_.size());
    return ms_[rank - 1];
}

std::vector<FrameSample> FrameStats::slowest(size_t n) const {
    return {slowest_.begin(), slowest_.begin() + static_cast<std::ptrdiff_t>(std::min(n, slowest_.size()))};
}

namespace {

// Microseconds are as fine as a frame time is worth reading.
double toMicros(double ms) { return std::round(ms * 1000) / 1000; }

}  // namespace

nlohmann::json FrameStats::summary() const {
    nlohmann::json slow = nlohmann::json::array();
    for (const auto& s : slowest(keep_))
        slow.push_back({{"ms", toMicros(s.ms)}, {"scene", s.scene}, {"frame", s.frame}});
    return {{"count", count()},
            {"p50", toMicros(percentile(50))},
            {"p99", toMicros(percentile(99))},
            {"max", toMicros(max())},
            {"slowest", slow}};
}

}  // namespace eng
