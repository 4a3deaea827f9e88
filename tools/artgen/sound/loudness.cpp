// Gated, K-weighted loudness measurement and normalisation.
#include "sound/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>


namespace artgen {

namespace {

// The K-weighting pre-filter: a high shelf (+4 dB above about 1.7 kHz, the head's effect) and a
// high-pass (below about 38 Hz), with the reference's analogue prototypes mapped to the sample rate
// through the bilinear transform, so the 48 kHz reference coefficients come out exactly.
class KWeighting {
public:
    explicit KWeighting(double rate) {
        {
            const double f0 = 1681.974450955533, g = 3.999843853973347, q = 0.7071752369554196;
            const double k = std::tan(M_PI * f0 / rate), vh = std::pow(10, g / 20),
                         vb = std::pow(vh, 0.4996667741545416), a0 = 1 + k / q + k * k;
            // In the order of Section's fields: b0, b1, b2, a1, a2, already divided by a0. The
            // history keeps its zero defaults.
            shelf_ = {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                      (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
                      (1 - k / q + k * k) / a0};
        }
        {
            const double f0 = 38.13547087602444, q = 0.5003270373238773;
            const double k = std::tan(M_PI * f0 / rate), a0 = 1 + k / q + k * k;
            highpass_ = {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
        }
    }
    double operator()(double x) { return highpass_(shelf_(x)); }

private:
    struct Section {
        double b0, b1, b2, a1, a2;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double operator()(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            return y;
        }
    };
    Section shelf_{}, highpass_{};
};

}  // namespace

double targetLoudness(Level level) {
    switch (level) {
    case Level::Effect:
    case Level::Voice: return -16;
    case Level::Music: return -23;
    }
    return -16;
}

// Returns minus infinity for an empty or silent sound, which callers must test before doing
// arithmetic with it.
double loudness(const Sound& s) {
    if (s.rate != kRate) throw std::invalid_argument("loudness is measured at 44.1 kHz");
    const std::size_t frames = s.frames();
    if (frames == 0) return -std::numeric_limits<double>::infinity();
    // K-weighted squares, summed over channels (mono counts twice: it plays on both speakers).
    std::vector<double> power(frames, 0.0);
    for (int ch = 0; ch < s.channels; ++ch) {
        // A new filter for each channel, so one channel's history does not leak into the next.
        KWeighting k(s.rate);
        for (std::size_t f = 0; f < frames; ++f) {
            const double y = k(s.samples[f * s.channels + ch]);
            power[f] += y * y * (s.channels == 1 ? 2 : 1);
        }
    }
    // At 44.1 kHz a block is 17640 frames and the hop 4410, so neighbours overlap by three
    // quarters. A sound shorter than 0.4 s becomes a single block.
    const std::size_t block = std::min<std::size_t>(frames, std::size_t(0.4 * s.rate));
    const std::size_t hop = std::max<std::size_t>(1, block / 4);
    std::vector<double> blocks;
    // Running sums give each block's energy by one subtraction instead of adding up its frames
    // again for every overlap.
    std::vector<double> prefix(frames + 1, 0.0);
    for (std::size_t f = 0; f < frames; ++f) prefix[f + 1] = prefix[f] + power[f];
    for (std::size_t at = 0; at + block <= frames; at += hop)
        blocks.push_back((prefix[at + block] - prefix[at]) / block);
    auto lufs = [](double z) { return -0.691 + 10 * std::log10(z); };
    // Averages the power, not the decibels, of the blocks above the gate. Testing z > 0 first
    // keeps silence out of the logarithm; a result of 0 means that no block passed.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        std::size_t n = 0;
        for (double z : blocks)
            if (z > 0 && lufs(z) > gate) sum += z, ++n;
        return n ? sum / n : 0.0;
    };
    // The first pass drops near silence. The second gate lies 10 below the loudness of what
    // remained: if that is -20, blocks at or under -30 are left out, so pauses do not pull the
    // result down.
    const double absolute = gatedMean(-70);
    if (absolute <= 0) return -std::numeric_limits<double>::infinity();
    const double relative = gatedMean(lufs(absolute) - 10);
    return lufs(relative > 0 ? relative : absolute);
}

double normalise(Sound& s, Level level) {
    const double l = loudness(s), p = peak(s);
    // Silence has no finite loudness to correct, so the sound stays as it is.
    if (!std::isfinite(l) || p <= 0) return 1;
    // A voice measured at -20 needs 4 dB to reach -16, a factor of about 1.58.
    double gain = std::pow(10, (targetLoudness(level) - l) / 20);
    // The peak ceiling wins over the target, so a sound with sharp peaks may end up quieter than
    // its level asks.
    gain = std::min(gain, std::pow(10, kPeakCeilingDb / 20) / p);
    applyGain(s, gain);
    return gain;
}

}  // namespace artgen
