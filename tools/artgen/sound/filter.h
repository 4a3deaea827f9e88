// Filters for shaping synthesised sound: biquads (the usual cookbook designs) that can be retuned
// every sample for sweeps, a one-pole smoother, and a formant bank for vowel colour.
#pragma once

#include <array>

namespace artgen {

class Biquad {
public:
    void lowpass(double hz, double q = 0.7071);
    void highpass(double hz, double q = 0.7071);
    void bandpass(double hz, double q);         // peak gain 1 at `hz`
    void peaking(double hz, double q, double gainDb);
    void highShelf(double hz, double q, double gainDb);
    double operator()(double x);
    void reset() { x1_ = x2_ = y1_ = y2_ = 0; }

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
    int rate_ = 44100;
};

// y += a (x - y): a gentle low-pass; `hz` sets the corner.
class OnePole {
public:
    void lowpass(double hz);
    double operator()(double x) { return y_ += a_ * (x - y_); }

private:
    double a_ = 1, y_ = 0;
};

// Three resonances in parallel that give a voiced source the colour of a vowel.
class Formants {
public:
    struct Vowel {
        double f1, f2, f3;
        double g2 = 0.5, g3 = 0.25;   // gains of the upper formants relative to the first
    };
    // Retunes the bank (call per sample while the vowel glides); q is each resonance's sharpness.
    void set(const Vowel& v, double q = 8);
    double operator()(double x);

private:
    std::array<Biquad, 3> band_;
    double g_[3] = {1, 0.5, 0.25};
};

}  // namespace artgen
