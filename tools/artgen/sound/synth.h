// Sound sources and shapers for synthesised effects and music: phase-accumulating oscillators
// (so pitch can glide without clicks), deterministic noise, envelopes.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/rng.h"

namespace artgen {

// One oscillator voice. Each call advances one sample at the given frequency.
class Osc {
public:
    explicit Osc(double phase = 0) : phase_(phase) {}
    double sine(double hz);
    double triangle(double hz);
    double saw(double hz);       // band-limited (polyBLEP)
    double square(double hz);    // band-limited (polyBLEP)
    // A glottal-like pulse train: a rounded pulse per period with falling harmonics, the voiced
    // source for vowels and moos. `open` is the open fraction of each period (0.3..0.8).
    double glottal(double hz, double open = 0.6);
    double phase() const { return phase_; }

private:
    double advance(double hz);
    double phase_;
};

class Noise {
public:
    explicit Noise(std::uint64_t seed) : rng_(seed) {}
    double white() { return rng_.signedUnit(); }
    double pink();   // about -3 dB per octave

private:
    Rng rng_;
    double b_[7] = {};
};

// A piecewise-linear envelope through (time, value) points; holds the end values outside.
class Env {
public:
    Env(std::initializer_list<std::pair<double, double>> points) : points_(points) {}
    double operator()(double t) const;

private:
    std::vector<std::pair<double, double>> points_;
};

// Attack-decay-sustain-release: up in `a`, down to `s` in `d`, held until `hold`, released in `r`.
double adsr(double t, double a, double d, double s, double hold, double r);
// exp(-t / tau) for t >= 0, 0 before.
double expDecay(double t, double tau);
// A frequency gliding from f0 at t0 to f1 at t1 evenly in pitch (exponentially in Hz).
double glide(double t, double t0, double f0, double t1, double f1);
// Smooth 0..1 step between t0 and t1.
double smoothstep(double t, double t0, double t1);

}  // namespace artgen
