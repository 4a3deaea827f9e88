// Shared interface buttons: the round home button every game shows.
#include "draw/paint.h"
#include "framework/registry.h"
#include "scenes/layouts/CommonLayout.h"

using namespace artgen;

namespace {

// A round sweet-orange button with a white house.
void home(Canvas& c) {
    const Vec m{c.width() / 2.0, c.height() / 2.0};
    const double r = c.width() / 2.0 - 8;
    const Shape disc = circle(m, r);
    toon(c, disc, Toon(palette::orange).shadow(0.12).noGlint().with([&](Canvas& k) {
        // A soft band of light over the top of the button.
        fill(k, ellipse({m.x, m.y + r * 0.55}, r * 0.7, r * 0.36), Colour{1, 1, 1, 0.28});
    }));
    const double s = r / 67;  // drawn for a 67 px radius
    auto at = [&](double x, double y) { return Vec{m.x + x * s, m.y + y * s}; };
    const Ink ink{palette::ink, 6 * s};
    toon(c, roundRect(at(14, 20).x, at(14, 20).y, 13 * s, 24 * s, 3 * s),
         Toon(palette::red).noGlint().shadow(0).outline(ink));
    const Shape house = roundedPolygon({at(-30, -32), at(30, -32), at(30, 6), at(40, 6), at(0, 40),
                                        at(-40, 6), at(-30, 6)},
                                       6 * s);
    toon(c, house, Toon(palette::white).noGlint().shadow(0.1).outline(ink));
    toon(c, roundRect(at(-10, -32).x, at(-10, -32).y, 20 * s, 30 * s, 8 * s),
         Toon(shadowOf(palette::orange)).noGlint().shadow(0).outline(ink));
}

}  // namespace

ARTGEN_FAMILY(ui_buttons) { r.picture(common::kHomePicture, 150, 150, home); }
