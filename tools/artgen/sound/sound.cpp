// Sound buffers: rendering, mixing, fades, trimming, resampling and panning.
#include "sound/sound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace artgen {

// Rounds the length to whole frames before multiplying by the channel count, so a stereo buffer
// never ends on half a frame.
Sound silence(double seconds, int channels) {
    Sound s;
    s.channels = channels;
    s.samples.assign(std::size_t(std::lround(seconds * kRate)) * channels, 0.0f);
    return s;
}

// The buffer is mono, so a sample index is also a frame index and gives the time directly.
Sound render(double seconds, const std::function<float(double)>& f) {
    Sound s = silence(seconds);
    for (std::size_t i = 0; i < s.samples.size(); ++i) s.samples[i] = f(double(i) / kRate);
    return s;
}

// Both sounds must share a rate, and stereo cannot go into mono; either mismatch throws before
// `dst` is touched. Sums are not clipped, so they can pass 1.0.
void mixInto(Sound& dst, const Sound& src, double at, double gain) {
    if (src.rate != dst.rate) throw std::invalid_argument("mixing sounds of different rates");
    if (src.channels > dst.channels) throw std::invalid_argument("mixing stereo into mono");
    // A negative `at` is clamped to 0: the source then starts late with its head intact, rather
    // than being cropped.
    const std::size_t start = std::size_t(std::max(0L, std::lround(at * dst.rate)));
    const std::size_t need = (start + src.frames()) * dst.channels;
    if (dst.samples.size() < need) dst.samples.resize(need, 0.0f);
    for (std::size_t f = 0; f < src.frames(); ++f)
        for (int ch = 0; ch < dst.channels; ++ch)
            dst.samples[(start + f) * dst.channels + ch] +=
                float(gain) * src.samples[f * src.channels + (src.channels == 1 ? 0 : ch)];
}

// Takes its rate and channel count from `a`, so `mixInto` throws if `b` has another rate or is
// stereo after a mono `a`.
Sound concat(const Sound& a, const Sound& b) {
    Sound out = a;
    mixInto(out, b, a.seconds());
    return out;
}

void applyGain(Sound& s, double gain) {
    for (auto& x : s.samples) x = float(x * gain);
}

// The gain runs from 0 on the first frame to (n-1)/n. A sound shorter than the fade is ramped over
// its whole length.
void fadeIn(Sound& s, double seconds) {
    const std::size_t n = std::min(s.frames(), std::size_t(seconds * s.rate));
    for (std::size_t f = 0; f < n; ++f)
        for (int ch = 0; ch < s.channels; ++ch) s.samples[f * s.channels + ch] *= float(f) / n;
}

// Counts back from the end, so the last frame gets gain 0.
void fadeOut(Sound& s, double seconds) {
    const std::size_t total = s.frames(), n = std::min(total, std::size_t(seconds * s.rate));
    for (std::size_t k = 0; k < n; ++k)
        for (int ch = 0; ch < s.channels; ++ch)
            s.samples[(total - 1 - k) * s.channels + ch] *= float(k) / n;
}

double peak(const Sound& s) {
    double p = 0;
    for (float x : s.samples) p = std::max(p, double(std::fabs(x)));
    return p;
}

void trimSilence(Sound& s, double thresholdDb, double pad) {
    // The threshold is scaled by the sound's own peak: at -45 dB, a peak of 0.5 gives a level of
    // about 0.0028.
    const double level = std::pow(10.0, thresholdDb / 20) * std::max(peak(s), 1e-9);
    const std::size_t frames = s.frames();
    // One loud channel is enough to keep a frame, so stereo sides are cut together.
    auto loud = [&](std::size_t f) {
        for (int ch = 0; ch < s.channels; ++ch)
            if (std::fabs(s.samples[f * s.channels + ch]) > level) return true;
        return false;
    };
    // `last` is one past the final loud frame.
    std::size_t first = 0, last = frames;
    while (first < frames && !loud(first)) ++first;
    // Nothing is above the level, or the sound is empty: the result has no frames.
    if (first == frames) {
        s.samples.clear();
        return;
    }
    while (last > first && !loud(last - 1)) --last;
    const std::size_t padFrames = std::size_t(pad * s.rate);
    // Compared before subtracting because the indices are unsigned. With the default pad of 661
    // frames, a first loud frame at 1000 moves to 339, and one at 300 moves to 0.
    first = first > padFrames ? first - padFrames : 0;
    last = std::min(frames, last + padFrames);
    s.samples = std::vector<float>(s.samples.begin() + first * s.channels,
                                   s.samples.begin() + last * s.channels);
    // With a full pad available, this fade ends inside the lead-in, before the first loud frame.
    fadeIn(s, pad * 0.5);
    fadeOut(s, pad);
}

Sound resample(const Sound& s, int rate) {
    if (s.rate == rate) return s;
    const double ratio = double(rate) / s.rate;
    const double cutoff = std::min(1.0, ratio) * 0.95;  // of the lower Nyquist frequency
    const int half = 24;                                  // taps each side, in input samples
    // Downsampling lowers the cutoff, which stretches the sinc, so the kernel must cover more
    // input. Going from 44100 to 22050 gives ratio 0.5, widen 2 and 48 taps a side.
    const double widen = 1.0 / std::min(1.0, ratio);
    const int taps = int(std::ceil(half * widen));
    Sound out;
    out.rate = rate;
    out.channels = s.channels;
    const std::size_t inFrames = s.frames();
    const std::size_t outFrames = std::size_t(std::floor(inFrames * ratio));
    out.samples.assign(outFrames * s.channels, 0.0f);
    for (std::size_t o = 0; o < outFrames; ++o) {
        // The output frame's position in input frames, usually fractional.
        const double centre = o / ratio;
        const long c0 = long(std::floor(centre));
        for (int ch = 0; ch < s.channels; ++ch) {
            double acc = 0, norm = 0;
            for (long i = c0 - taps + 1; i <= c0 + taps; ++i) {
                const double x = (centre - i) * cutoff;
                const double w = std::abs(centre - i) / (taps + 1);
                if (w >= 1) continue;
                // The limit at zero is taken by hand to avoid 0/0.
                const double sinc = x == 0 ? 1 : std::sin(M_PI * x) / (M_PI * x);
                // A Blackman window, which falls to 0 at w = 1 and so tapers the cut-off sinc.
                const double win = 0.42 + 0.5 * std::cos(M_PI * w) + 0.08 * std::cos(2 * M_PI * w);
                const double k = sinc * win;
                // Taps beyond the input still count here, so missing samples act as silence at the
                // edges. Dividing by the sum keeps a constant signal at its level.
                norm += k;
                if (i >= 0 && std::size_t(i) < inFrames) acc += k * s.samples[i * s.channels + ch];
            }
            out.samples[o * s.channels + ch] = float(norm != 0 ? acc / norm : 0);
        }
    }
    return out;
}

Sound toStereo(const Sound& mono, double pan) {
    if (mono.channels != 1) throw std::invalid_argument("toStereo needs a mono sound");
    // Maps pan -1..1 to an angle of 0..pi/2. The centre gives about 0.707 on both sides, and the
    // squared gains sum to 1 at every position.
    const double a = (std::clamp(pan, -1.0, 1.0) + 1) * M_PI / 4;
    const float l = float(std::cos(a)), r = float(std::sin(a));
    Sound out;
    out.rate = mono.rate;
    out.channels = 2;
    out.samples.resize(mono.samples.size() * 2);
    for (std::size_t i = 0; i < mono.samples.size(); ++i) {
        out.samples[2 * i] = mono.samples[i] * l;
        out.samples[2 * i + 1] = mono.samples[i] * r;
    }
    return out;
}

}  // namespace artgen
