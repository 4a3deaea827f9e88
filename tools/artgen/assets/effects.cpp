// Shared interface sounds: the soft click of every button press and the bubbly pop.
#include <cmath>

#include "framework/registry.h"
#include "scenes/layouts/CommonLayout.h"
#include "sound/filter.h"
#include "sound/loudness.h"
#include "sound/synth.h"

using namespace artgen;

namespace {

// A soft wooden "tock": two damped partials with a rounded attack, no hard transient.
Sound touch() {
    Osc a, b;
    Noise noise(7);
    Biquad soften;
    soften.lowpass(4500, 0.6);
    Sound s = render(0.075, [&](double t) {
        const double attack = 1 - std::exp(-t / 0.0012);
        const double drop = 1 - 0.18 * smoothstep(t, 0, 0.04);
        const double body = 0.75 * a.sine(1250 * drop) * expDecay(t, 0.014) +
                            0.25 * b.sine(2900 * drop) * expDecay(t, 0.006);
        const double tick = 0.12 * noise.white() * expDecay(t, 0.002);
        return float(soften(attack * body + tick));
    });
    fadeOut(s, 0.02);
    return s;
}

// A bubble: a sine whose pitch rises quickly as it bursts, and a smaller second bubble after it.
Sound bubble(double start, double end, double seconds, double tau) {
    Osc o;
    Sound s = render(seconds, [&](double t) {
        const double f = glide(t, 0, start, seconds * 0.45, end);
        const double env = (1 - std::exp(-t / 0.002)) * expDecay(t, tau);
        return float(o.sine(f) * env);
    });
    fadeOut(s, 0.02);
    return s;
}

Sound pop() {
    Sound s = bubble(320, 1150, 0.16, 0.035);
    mixInto(s, bubble(600, 1700, 0.1, 0.02), 0.06, 0.35);
    return s;
}

}  // namespace

ARTGEN_FAMILY(effects) {
    r.sound(common::kTouchSound, Level::Effect, touch);
    r.sound("snd/pop.mp3", Level::Effect, pop);
}
