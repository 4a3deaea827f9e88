// Colours and the house palette. Colours are straight (not premultiplied) RGBA in 0..1.
#pragma once

#include <algorithm>
#include <cstdint>

namespace artgen {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Colour hex(std::uint32_t rgb, double alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }
    constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

constexpr Colour mix(Colour x, Colour y, double t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

// The house two tones: a shadow is the colour deepened toward a cool violet, so shaded white stays
// pleasant instead of turning grey; a highlight is the colour mixed toward white.
constexpr Colour shadowOf(Colour c, double amount = 1) {
    const Colour deep{c.r * 0.78, c.g * 0.74, c.b * 0.86, c.a};
    return mix(c, deep, amount);
}
constexpr Colour highlightOf(Colour c, double amount = 1) {
    return mix(c, Colour{1, 1, 1, c.a}, 0.45 * amount);
}

namespace palette {
// Outlines: a warm dark brown (the default) or a navy, never pure black.
constexpr Colour ink = Colour::hex(0x4a2a22);
constexpr Colour navy = Colour::hex(0x26305e);
constexpr Colour white = Colour::hex(0xffffff);
constexpr Colour cream = Colour::hex(0xfff8ec);
// Faces.
constexpr Colour eyeDark = Colour::hex(0x3a2320);
constexpr Colour cheek = Colour::hex(0xff8fa8);
constexpr Colour mouthInside = Colour::hex(0xa3303f);
constexpr Colour tongue = Colour::hex(0xff8197);
constexpr Colour pink = Colour::hex(0xffb3c6);
// Brights.
constexpr Colour red = Colour::hex(0xf0504a);
constexpr Colour orange = Colour::hex(0xff9a2e);
constexpr Colour yellow = Colour::hex(0xffd23f);
constexpr Colour green = Colour::hex(0x6cc644);
constexpr Colour teal = Colour::hex(0x2ec4b6);
constexpr Colour blue = Colour::hex(0x3d9df2);
constexpr Colour purple = Colour::hex(0x9b6bdf);
constexpr Colour magenta = Colour::hex(0xf2508c);
constexpr Colour brown = Colour::hex(0x8a5a3c);
// Pastel backgrounds.
constexpr Colour skyTop = Colour::hex(0x8fd3ff);
constexpr Colour skyLow = Colour::hex(0xe6f7ff);
constexpr Colour mint = Colour::hex(0xcff5e1);
constexpr Colour peach = Colour::hex(0xffe3cc);
constexpr Colour lemon = Colour::hex(0xfff6c9);
constexpr Colour lavender = Colour::hex(0xe9defc);
constexpr Colour meadow = Colour::hex(0x8fd85a);
constexpr Colour meadowDeep = Colour::hex(0x6cc03f);
}  // namespace palette

}  // namespace artgen
