// The studio splash's backdrop and the two words of the studio name, "Zarkel" and "Mub".
//
// The scene centres the words where the splash's rows put them, under the landed mascot; the
// lettering size is chosen so the two pictures keep a clear gap between them even while they
// wobble.
#include <cmath>

#include "draw/paint.h"
#include "draw/scenery.h"
#include "draw/spot.h"
#include "draw/text.h"
#include "framework/registry.h"
#include "scenes/layouts/SplashLayout.h"

using namespace artgen;

namespace {

constexpr int kW = 2048, kH = 1536;

// A pastel morning: a warm glow behind the logo with soft rays, and a rounded green hill the cow
// stands on, running off both sides. The middle stays free of detail.
void backdrop(Canvas& c) {
    verticalGradient(c, {{0, Colour::hex(0xc9efb4)},
                         {700, Colour::hex(0xfff3d6)},
                         {1100, Colour::hex(0xffe7f0)},
                         {kH, Colour::hex(0xd9ecff)}});
    sunburst(c, {1024, 880}, 1500, 18, Colour{1, 1, 1, 0.35}, 5);
    glow(c, {1024, 880}, 760, Colour::hex(0xfffbe6, 0.95));

    const Shape far = hill(c, {{0, 610}, {420, 700}, {900, 660}, {1400, 720}, {2048, 640}});
    fill(c, far, Colour::hex(0xb8e79a));
    const Shape near = hill(c, {{0, 470}, {500, 612}, {1024, 672}, {1548, 612}, {2048, 470}});
    toon(c, near, Toon(Colour::hex(0x9bdc6e)).noGlint().shadow(0).noOutline());
    // A lighter rim along the crest, like sunlight on the grass.
    clipped(c, near, [&] {
        fill(c, translated(near, {0, -26}), Colour::hex(0x8fd35f));
    });
    Rng rng("splash grass");
    grassTufts(c, rng, near, 20, 560, 90, Colour::hex(0x79c24a), 34);
    // Small flowers toward the two sides, away from the words.
    const Colour petals[] = {palette::white, Colour::hex(0xffd6e4), Colour::hex(0xfff2a8)};
    for (int i = 0; i < 26; ++i) {
        const double side = i % 2 ? 1 : -1;
        const double x = 1024 + side * rng.uniform(560, 1000);
        const double y = rng.uniform(40, 480);
        const double r = rng.uniform(9, 14) * (1 - 0.3 * y / 480);
        const Colour p = petals[i % 3];
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5 + i;
            fill(c, circle({x + std::cos(a) * r, y + std::sin(a) * r}, r * 0.7), p);
        }
        fill(c, circle({x, y}, r * 0.55), palette::yellow);
    }
}

constexpr double kFirstX = splash::kWords[splash::FIRST_WORD].position.x;
constexpr double kSecondX = splash::kWords[splash::SECOND_WORD].position.x;
constexpr double kGap = 80;  // clear space between the two word pictures
constexpr double kPad = 6;   // margin inside each word picture

TextStyle wordStyle(Colour fill, double size) {
    TextStyle s;
    s.size = size;
    s.fill = fill;
    s.outline = {palette::ink, 14};
    s.rim = 6;
    s.tracking = 2;
    return s;
}

// The largest lettering for which the two pictures, centred where the scene puts them, keep
// kGap between them.
double wordSize() {
    return largestSize(400, [](double size) {
        const double a = measureText("Zarkel", wordStyle(palette::orange, size)).width + 2 * kPad;
        const double b = measureText("Mub", wordStyle(palette::magenta, size)).width + 2 * kPad;
        return kSecondX - kFirstX - (a + b) / 2 >= kGap;
    });
}

}  // namespace

ARTGEN_FAMILY(splash) {
    picture(r, spot(splash::kBackground, kW, kH), backdrop);
    const double size = wordSize();
    textPicture(r, splash::kWords[splash::FIRST_WORD].picture, "Zarkel", wordStyle(palette::orange, size), kPad);
    textPicture(r, splash::kWords[splash::SECOND_WORD].picture, "Mub", wordStyle(palette::magenta, size), kPad);
}
