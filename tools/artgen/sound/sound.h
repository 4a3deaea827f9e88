// A sound being made: 44.1 kHz float samples, mono or interleaved stereo, and the editing
// operations generators need (mixing, fades, trimming, resampling, panning).
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace artgen {

constexpr int kRate = 44100;

struct Sound {
    int rate = kRate;
    int channels = 1;
    std::vector<float> samples;  // interleaved when stereo

    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
    double seconds() const { return double(frames()) / rate; }
};

Sound silence(double seconds, int channels = 1);

// A mono sound `seconds` long whose sample i is `f(t)`, t = i / rate in seconds. `f` is called in
// order of increasing t, so it may keep state (oscillator phase, filter memory).
Sound render(double seconds, const std::function<float(double t)>& f);

// Adds `src` into `dst` starting at `at` seconds, scaled by `gain`, growing `dst` if needed.
// Mono into stereo is added to both channels.
void mixInto(Sound& dst, const Sound& src, double at = 0, double gain = 1);
// `a` followed by `b`.
Sound concat(const Sound& a, const Sound& b);

void applyGain(Sound& s, double gain);
// Linear fade in over the first and out over the last `seconds`.
void fadeIn(Sound& s, double seconds);
void fadeOut(Sound& s, double seconds);

// Largest absolute sample.
double peak(const Sound& s);

// Cuts leading and trailing audio quieter than `thresholdDb` (relative to full scale), keeping
// `padSeconds` of lead-in and tail, with short fades so the cut edges do not click.
void trimSilence(Sound& s, double thresholdDb = -45, double padSeconds = 0.015);

// Band-limited resampling (windowed sinc) to `rate`.
Sound resample(const Sound& s, int rate);

// Mono to stereo with constant-power panning, pan -1 (left) .. 1 (right).
Sound toStereo(const Sound& mono, double pan = 0);

}  // namespace artgen
