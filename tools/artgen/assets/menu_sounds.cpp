// The title screen's effects: an apple's wobbly "boink" as it lets go of the tree, its soft
// bouncy landing, the rustle of a shaken tree and the snail's tiny squelchy slide.
#include <cmath>

#include "framework/registry.h"
#include "scenes/layouts/MenuLayout.h"
#include "sound/filter.h"
#include "sound/loudness.h"
#include "sound/synth.h"

using namespace artgen;

namespace {

// The apple lets go: a round tone that springs up in pitch and wobbles as it settles, like a
// stalk twanging, with a soft pluck at its start.
Sound appleBoink() {
    const double len = 0.42;
    Osc tone, overtone;
    Noise noise(5);
    Biquad pluck;
    pluck.bandpass(1800, 1.5);
    Sound s = render(len, [&](double t) {
        const double rise = glide(t, 0, 290, 0.07, 520);
        const double wobble = 1 + 0.07 * std::sin(2 * M_PI * 17 * t) * std::exp(-t / 0.16);
        const double f = rise * wobble;
        const double env = smoothstep(t, 0, 0.006) * std::exp(-t / 0.11);
        const double body = tone.sine(f) + 0.18 * overtone.sine(2 * f) * std::exp(-t / 0.05);
        const double click = 0.3 * pluck(noise.white()) * std::exp(-t / 0.004);
        return float(env * body + click);
    });
    fadeOut(s, 0.08);
    return s;
}

// One soft padded landing: a low thump that drops in pitch, and the muffled knock of the skin.
Sound thud(double seconds, double pitch, double tau) {
    Osc body;
    Noise noise{std::uint64_t(pitch)};
    Biquad muffle;
    muffle.lowpass(450, 0.7);
    Sound s = render(seconds, [&](double t) {
        const double thump = body.sine(glide(t, 0, pitch, 0.09, pitch * 0.4)) * std::exp(-t / tau);
        const double knock = muffle(noise.white()) * std::exp(-t / 0.014);
        return float((thump + 0.9 * knock) * smoothstep(t, 0, 0.003));
    });
    fadeOut(s, 0.04);
    return s;
}

// The apple lands and bounces once: the thud, a springy "bup" as it leaves the ground again, and
// a small tap as it comes down.
Sound appleLanding() {
    Sound s = thud(0.2, 170, 0.055);
    Osc spring;
    Sound bup = render(0.16, [&](double t) {
        const double env = smoothstep(t, 0, 0.012) * std::exp(-t / 0.04);
        return float(0.35 * spring.sine(glide(t, 0, 210, 0.1, 360)) * env);
    });
    fadeOut(bup, 0.05);
    mixInto(s, bup, 0.035);
    mixInto(s, thud(0.1, 200, 0.03), 0.3, 0.35);
    return s;
}

// A shaken tree: leaves rustling in six swells (the tree shakes there and back three times, a
// fifth of a second each way), with small crisp leaf ticks and the soft whoosh of the branches.
Sound treeRustle() {
    const double len = 1.25, swing = 0.2;
    Noise leaves(13), air(17), ticks(19);
    Rng when("menu tree ticks");
    Biquad band, soften, whoosh, tickBand;
    band.bandpass(3800, 0.8);
    soften.lowpass(7500, 0.7);
    whoosh.lowpass(700, 0.7);
    tickBand.bandpass(5200, 3);
    double tickLeft = 0;
    Sound s = render(len, [&](double t) {
        const double phase = std::fmod(t, swing) / swing;
        const double swell = std::pow(std::sin(M_PI * phase), 1.4);
        const double overall = smoothstep(t, 0, 0.05) * (1 - smoothstep(t, 1.0, len));
        const double rustle = soften(band(leaves.white())) * (0.25 + 0.75 * swell);
        const double branch = whoosh(air.white()) * swell;
        // Leaf ticks come more often while the branch moves fastest.
        tickLeft -= 1.0 / kRate;
        double tick = 0;
        if (tickLeft <= 0) tickLeft = when.uniform(0.004, 0.03) / (0.3 + swell);
        if (tickLeft > 0 && tickLeft < 0.0015) tick = ticks.white() * (tickLeft / 0.0015);
        return float(overall * (rustle + 0.5 * branch + 0.6 * tickBand(tick)));
    });
    return s;
}

// The snail slides a little way: a wet, gurgly squish through a narrow band that rises and falls,
// and a tiny bubble popping near its end.
Sound snailSlide() {
    const double len = 0.6;
    Noise wet(29);
    Biquad squish, soften;
    soften.lowpass(3500, 0.7);
    Osc bubble, gurgle;
    Sound s = render(len, [&](double t) {
        const double centre = t < 0.3 ? glide(t, 0, 600, 0.3, 1500) : glide(t, 0.3, 1500, len, 800);
        squish.bandpass(centre * (1 + 0.18 * gurgle.sine(23)), 7);
        const double env = smoothstep(t, 0, 0.08) * (1 - smoothstep(t, 0.38, len));
        const double body = soften(squish(wet.white())) * env;
        const double pop = t > 0.4 ? bubble.sine(glide(t, 0.4, 420, 0.47, 1100)) *
                                         smoothstep(t, 0.4, 0.41) * std::exp(-(t - 0.4) / 0.03)
                                   : 0;
        return float(2.2 * body + 0.22 * pop);
    });
    fadeOut(s, 0.05);
    return s;
}

}  // namespace

ARTGEN_FAMILY(menu_sounds) {
    r.sound(menu::kAppleSound, Level::Effect, appleBoink);
    r.sound(menu::kApple2Sound, Level::Effect, appleLanding);
    r.sound(menu::kTreeSound, Level::Effect, treeRustle);
    r.sound(menu::kSnailSound, Level::Effect, snailSlide);
}
