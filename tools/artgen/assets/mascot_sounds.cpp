// The studio splash's sounds: the mascot's fall and landing, its mouth, its tail, its moo, and the
// studio's name spoken.
#include <cmath>

#include "framework/registry.h"
#include "scenes/layouts/SplashLayout.h"
#include "sound/filter.h"
#include "sound/loudness.h"
#include "sound/synth.h"
#include "sound/voice.h"

using namespace artgen;

namespace {

// The landing: it plays the moment the mascot touches down, so it starts on a soft padded thump,
// and the squash that follows gets a short springy "boing" rising out of it.
Sound fall() {
    Osc low;
    Noise noise(11);
    Biquad muffle;
    muffle.lowpass(500, 0.7);
    Sound s = render(0.2, [&](double t) {
        const double body = low.sine(glide(t, 0, 120, 0.12, 45)) * expDecay(t, 0.055);
        const double pad = muffle(noise.white()) * expDecay(t, 0.02);
        return float((body + 0.8 * pad) * smoothstep(t, 0, 0.004));
    });
    fadeOut(s, 0.06);
    const double springStart = 0.04, springLength = 0.36;
    Osc spring, wobble;
    Sound boing = render(springLength, [&](double t) {
        const double f = glide(t, 0, 260, 0.22, 620) * (1 + 0.05 * wobble.sine(14));
        const double env = smoothstep(t, 0, 0.02) * expDecay(t, 0.12);
        return float(0.5 * spring.sine(f) * env);
    });
    fadeOut(boing, 0.08);
    mixInto(s, boing, springStart, 1.0);
    return s;
}

// "Mwa": a hummed m opening into a short vowel, with the little lip pop where it opens.
Sound mouth() {
    Osc voice, popOsc;
    Formants tract;
    Biquad nasal;
    nasal.lowpass(700, 0.8);
    Sound s = render(0.15, [&](double t) {
        const double f0 = glide(t, 0, 280, 0.12, 360);
        const double open = smoothstep(t, 0.06, 0.1);
        tract.set({250 + 450 * open, 1100 + 200 * open, 2600, 0.2 + 0.4 * open, 0.15}, 6);
        const double src = voice.glottal(f0, 0.55);
        const double hum = nasal(src) * (1 - open);
        const double vowel = tract(src) * open;
        const double env = smoothstep(t, 0, 0.015) * (1 - smoothstep(t, 0.1, 0.15));
        const double pop = popOsc.sine(glide(t, 0.07, 500, 0.1, 1200)) *
                           (t > 0.07 ? expDecay(t - 0.07, 0.012) : 0);
        return float(env * (0.9 * hum + 1.4 * vowel) + 0.25 * pop);
    });
    return s;
}

// A soft swish: breathy noise through a band that sweeps up and back down.
Sound tail() {
    Noise noise(23);
    Biquad band, soften;
    soften.lowpass(6000, 0.7);
    return render(0.3, [&](double t) {
        const double centre = t < 0.13 ? glide(t, 0, 700, 0.13, 2600) : glide(t, 0.13, 2600, 0.3, 1100);
        band.bandpass(centre, 1.6);
        const double env = smoothstep(t, 0, 0.11) * (1 - smoothstep(t, 0.12, 0.3));
        return float(soften(band(noise.pink() * 3)) * env);
    });
}

// A friendly cartoon moo: a voiced source gliding up and then down in pitch, through a vocal
// tract that opens from a hummed m into a round "oo" and a slightly wider "ooh" at the end.
Sound moo() {
    const double len = 1.05;
    Osc source, wobble;
    Noise breath(31);
    Formants tract;
    Biquad nasal, warm;
    nasal.lowpass(450, 0.9);
    warm.lowpass(3200, 0.7);
    Sound s = render(len, [&](double t) {
        double f0 = t < 0.28 ? glide(t, 0, 150, 0.28, 178)
                   : t < 0.85 ? glide(t, 0.28, 178, 0.85, 128)
                              : glide(t, 0.85, 128, len, 100);
        f0 *= 1 + 0.012 * wobble.sine(4.6) * smoothstep(t, 0.2, 0.4);
        const double open = smoothstep(t, 0.08, 0.2);
        const double wide = smoothstep(t, 0.55, 0.9);
        tract.set({320 + 90 * wide, 780 + 120 * wide, 2300, 0.45 + 0.1 * wide, 0.12}, 7);
        const double src = source.glottal(f0, 0.62) + 0.04 * breath.white();
        const double hum = nasal(src) * (1 - open);
        const double vowel = tract(src) * open;
        const double env = smoothstep(t, 0, 0.06) * (0.55 + 0.45 * open) *
                           (1 - smoothstep(t, len - 0.3, len));
        return float(warm(env * (0.8 * hum + 2.2 * vowel)));
    });
    return s;
}

}  // namespace

ARTGEN_FAMILY(mascot_sounds) {
    r.sound(splash::kFallSound, Level::Effect, fall);
    r.sound(splash::kMouthSound, Level::Effect, mouth);
    r.sound(splash::kTailSound, Level::Effect, tail);
    r.sound(splash::kMooSound, Level::Effect, moo);
    VoiceStyle cheerful;
    cheerful.wordsPerMinute = 130;
    cheerful.pitch = 72;
    cheerful.range = 95;
    r.voice(splash::kNameSound, "Zarkel Mub!", cheerful);
}
