// The coloring book's effects: the crayon's soft scribble when a region is filled, the gentle
// whoosh of erasing a region or clearing the page, and the small wooden tick of picking a crayon
// or a tool.
#include <cmath>

#include "framework/registry.h"
#include "scenes/layouts/ColoringLayout.h"
#include "sound/filter.h"
#include "sound/loudness.h"
#include "sound/synth.h"

using namespace artgen;

namespace {

// A crayon scribbled to and fro over paper: four strokes, each a rush of grainy, waxy noise that
// swells with the stroke's speed and brightens as it goes faster, over a soft papery body.
Sound crayonScribble() {
    const double len = 0.52;
    const double strokes[] = {0.0, 0.125, 0.245, 0.37};  // starts; each lasts until the next
    const double strokeLen = 0.125;
    Noise grain(31), paper(37), crackle(41);
    Rng when("crayon grain");
    Biquad wax, body, grit, soften;
    body.bandpass(900, 0.9);
    grit.bandpass(3200, 2.5);
    soften.lowpass(7000, 0.7);
    double crackleLeft = 0;
    Sound s = render(len, [&](double t) {
        double speed = 0;
        for (double from : strokes)
            if (t >= from && t < from + strokeLen) speed = std::pow(std::sin(M_PI * (t - from) / strokeLen), 1.5);
        // The last stroke trails off more lightly.
        if (t >= strokes[3]) speed *= 0.7;
        wax.bandpass(1800 + 1900 * speed, 1.1);
        // The paper's tooth: tiny irregular catches, more of them the faster the crayon moves.
        crackleLeft -= 1.0 / kRate;
        double catchAt = 0;
        if (crackleLeft <= 0) crackleLeft = when.uniform(0.001, 0.006) / (0.25 + speed);
        if (crackleLeft > 0 && crackleLeft < 0.0008) catchAt = crackle.white();
        const double rush = wax(grain.white()) + 0.5 * body(paper.pink());
        const double overall = smoothstep(t, 0, 0.012) * (1 - smoothstep(t, len - 0.08, len));
        return float(overall * speed * (soften(rush) + 0.9 * grit(catchAt)));
    });
    fadeOut(s, 0.02);
    return s;
}

// Air swept past: soft pink noise through a band that rises and falls again, swelling and fading
// smoothly, with a faint airy top.
Sound whoosh() {
    const double len = 0.5;
    Noise air(43), hiss(47);
    Biquad sweep, top, soften;
    top.highpass(4500, 0.7);
    soften.lowpass(6000, 0.7);
    Sound s = render(len, [&](double t) {
        const double centre = t < 0.22 ? glide(t, 0, 420, 0.22, 2000) : glide(t, 0.22, 2000, len, 700);
        sweep.bandpass(centre, 1.4);
        const double swell = smoothstep(t, 0, 0.2) * (1 - smoothstep(t, 0.24, len));
        return float(swell * (soften(sweep(air.pink())) + 0.08 * top(hiss.white())));
    });
    fadeOut(s, 0.03);
    return s;
}

// A small wooden tick: two damped partials of a hard little wood with a rounded attack, higher and
// shorter than the button's tock.
Sound woodTick() {
    Osc a, b;
    Noise noise(53);
    Biquad soften;
    soften.lowpass(6500, 0.6);
    Sound s = render(0.07, [&](double t) {
        const double attack = 1 - std::exp(-t / 0.0008);
        const double body = 0.7 * a.sine(1900) * expDecay(t, 0.009) + 0.3 * b.sine(4850) * expDecay(t, 0.004);
        const double tick = 0.1 * noise.white() * expDecay(t, 0.0015);
        return float(soften(attack * body + tick));
    });
    fadeOut(s, 0.02);
    return s;
}

}  // namespace

ARTGEN_FAMILY(coloring_sounds) {
    r.sound(coloring::kColoringSound, Level::Effect, crayonScribble);
    r.sound(coloring::kSwapSound, Level::Effect, whoosh);
    r.sound(coloring::kTickSound, Level::Effect, woodTick);
}
