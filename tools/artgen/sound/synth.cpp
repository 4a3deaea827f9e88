// Oscillators, noise and envelopes.
#include "sound/synth.h"

#include <algorithm>
#include <cmath>

#include "sound/sound.h"

namespace artgen {

namespace {

// Polynomial band-limited step correction around a discontinuity at phase 0.
double polyBlep(double t, double dt) {
    // `t` is a phase in [0, 1) and `dt` the phase step per sample. The correction falls to -1 just
    // after the wrap and rises to +1 just before it, so only samples within one step of the edge
    // change.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

double Osc::advance(double hz) {
    const double p = phase_;
    phase_ += hz / kRate;
    // Subtracting the floor keeps the phase in [0, 1) even when `hz` is negative or above the
    // sample rate.
    phase_ -= std::floor(phase_);
    return p;
}

double Osc::sine(double hz) { return std::sin(2 * M_PI * advance(hz)); }

double Osc::triangle(double hz) {
    const double p = advance(hz);
    return 1 - 4 * std::fabs(p - 0.5);
}

double Osc::saw(double hz) {
    const double dt = hz / kRate, p = advance(hz);
    // At p = 0 the naive ramp gives -1 and the correction -1, so the output is 0, the middle of
    // the jump.
    return 2 * p - 1 - polyBlep(p, dt);
}

double Osc::square(double hz) {
    const double dt = hz / kRate, p = advance(hz);
    double v = p < 0.5 ? 1 : -1;
    v += polyBlep(p, dt);
    // The falling edge sits at phase 0.5; shifting by half a period brings it to 0, and the sign
    // flips because this jump goes down.
    v -= polyBlep(std::fmod(p + 0.5, 1.0), dt);
    return v;
}

double Osc::glottal(double hz, double open) {
    const double p = advance(hz);
    if (p >= open) return -0.25;
    // Rosenberg-style pulse: a smooth rise and a quicker fall, mean roughly zero.
    const double x = p / open;
    const double rise = 0.7;
    const double v = x < rise ? 0.5 * (1 - std::cos(M_PI * x / rise))
                              : std::cos(0.5 * M_PI * (x - rise) / (1 - rise));
    return v * 1.25 - 0.25;
}

double Noise::pink() {
    // Paul Kellet's economy filter bank over white noise.
    const double w = white();
    b_[0] = 0.99886 * b_[0] + w * 0.0555179;
    b_[1] = 0.99332 * b_[1] + w * 0.0750759;
    b_[2] = 0.96900 * b_[2] + w * 0.1538520;
    b_[3] = 0.86650 * b_[3] + w * 0.3104856;
    b_[4] = 0.55000 * b_[4] + w * 0.5329522;
    b_[5] = -0.7616 * b_[5] - w * 0.0168980;
    const double out = b_[0] + b_[1] + b_[2] + b_[3] + b_[4] + b_[5] + b_[6] + w * 0.5362;
    // Stored after the sum, so this term adds the previous sample's white noise.
    b_[6] = w * 0.115926;
    return out * 0.11;
}

double Env::operator()(double t) const {
    if (points_.empty()) return 0;
    if (t <= points_.front().first) return points_.front().second;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto& [t1, v1] = points_[i];
        // Points must be in time order. Two at the same time make a jump: that exact time yields
        // the earlier value.
        if (t <= t1) {
            const auto& [t0, v0] = points_[i - 1];
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    }
    return points_.back().second;
}

double adsr(double t, double a, double d, double s, double hold, double r) {
    if (t < 0) return 0;
    double level;
    // With `a` or `d` at 0 its branch is never taken, so neither divides by zero.
    if (t < a) level = t / a;
    else if (t < a + d) level = 1 - (1 - s) * (t - a) / d;
    else level = s;
    if (t > hold) {
        // Release from wherever the envelope stood at `hold`.
        const double at = hold < a ? hold / a : hold < a + d ? 1 - (1 - s) * (hold - a) / d : s;
        level = std::max(0.0, at * (1 - (t - hold) / r));
    }
    return level;
}

double expDecay(double t, double tau) { return t < 0 ? 0 : std::exp(-t / tau); }

double glide(double t, double t0, double f0, double t1, double f1) {
    const double x = std::clamp((t - t0) / (t1 - t0), 0.0, 1.0);
    // Equal times give equal ratios: halfway from 220 to 880 is 440. Both frequencies must be
    // nonzero and share a sign.
    return f0 * std::pow(f1 / f0, x);
}

double smoothstep(double t, double t0, double t1) {
    const double x = std::clamp((t - t0) / (t1 - t0), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

}  // namespace artgen
