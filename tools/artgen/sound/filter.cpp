// Biquad designs (Robert Bristow-Johnson's audio EQ cookbook), one-pole smoothing, formants.
#include "sound/filter.h"

#include <cmath>

#include "sound/sound.h"

namespace artgen {

// Derives biquad coefficients from a frequency, a sharpness and a gain, and runs samples through
// them. Each design passes six raw coefficients to `set`, which divides by a0 so that the
// per-sample step needs only five. Retuning leaves the sample history alone, so a filter can be
// swept while it runs. Formants feeds one input to three band-passes side by side and adds their
// weighted outputs.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

void Biquad::lowpass(double hz, double q) {
    const double w = 2 * M_PI * hz / rate_, c = std::cos(w), al = std::sin(w) / (2 * q);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al);
}

void Biquad::highpass(double hz, double q) {
    const double w = 2 * M_PI * hz / rate_, c = std::cos(w), al = std::sin(w) / (2 * q);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al);
}

void Biquad::bandpass(double hz, double q) {
    const double w = 2 * M_PI * hz / rate_, c = std::cos(w), al = std::sin(w) / (2 * q);
    set(al, 0, -al, 1 + al, -2 * c, 1 - al);
}

// A is the square root of the wanted gain, since the response at `hz` is A / (1 / A). For 6 dB, A
// is about 1.41 and the peak about 2.
void Biquad::peaking(double hz, double q, double gainDb) {
    const double A = std::pow(10, gainDb / 40), w = 2 * M_PI * hz / rate_, c = std::cos(w),
                 al = std::sin(w) / (2 * q);
    set(1 + al * A, -2 * c, 1 - al * A, 1 + al / A, -2 * c, 1 - al / A);
}

void Biquad::highShelf(double hz, double q, double gainDb) {
    const double A = std::pow(10, gainDb / 40), w = 2 * M_PI * hz / rate_, c = std::cos(w),
                 al = std::sin(w) / (2 * q), sq = 2 * std::sqrt(A) * al;
    set(A * ((A + 1) + (A - 1) * c + sq), -2 * A * ((A - 1) + (A + 1) * c),
        A * ((A + 1) + (A - 1) * c - sq), (A + 1) - (A - 1) * c + sq, 2 * ((A - 1) - (A + 1) * c),
        (A + 1) - (A - 1) * c - sq);
}

// The older values must shift before the newest are stored, or both history slots would hold the
// same sample.
double Biquad::operator()(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
}

void OnePole::lowpass(double hz) { a_ = 1 - std::exp(-2 * M_PI * hz / kRate); }

void Formants::set(const Vowel& v, double q) {
    band_[0].bandpass(v.f1, q);
    band_[1].bandpass(v.f2, q * 1.4);
    band_[2].bandpass(v.f3, q * 1.8);
    g_[0] = 1, g_[1] = v.g2, g_[2] = v.g3;
}

double Formants::operator()(double x) {
    return g_[0] * band_[0](x) + g_[1] * band_[1](x) + g_[2] * band_[2](x);
}

}  // namespace artgen
