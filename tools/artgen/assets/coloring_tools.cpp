// The coloring book's tools down the left, round buttons in the style of the home button: the trash
// can that clears the page (blue), the eraser that makes a region white again (teal) and the random
// colour (a wheel of the rainbow's colours under a white question mark).
#include <cmath>
#include <vector>

#include "draw/coloring_kit.h"
#include "draw/paint.h"
#include "draw/ui_kit.h"
#include "framework/registry.h"

using namespace artgen;
using namespace artgen::book;
using namespace artgen::ui;

namespace {

constexpr Colour kTrashColour = palette::blue;
constexpr Colour kEraserColour = palette::teal;
constexpr Colour kRubber = Colour::hex(0xff8fb3);

// A tool's button: its disc like the home button's, and the scale its symbol is drawn at (1 for the
// home button's 67 px radius).
struct Button {
    Vec m;
    double r, s;
    Vec at(double x, double y) const { return {m.x + x * s, m.y + y * s}; }
};

Button button(const Canvas& c) {
    const Vec m{c.width() / 2.0, c.height() / 2.0};
    const double r = c.width() / 2.0 - 8;
    return {m, r, r / 67};
}

void trash(Canvas& c) {
    const Button b = button(c);
    buttonBody(c, circle(b.m, b.r), kTrashColour);
    const double s = b.s;
    // The can, a little narrower at its foot, with three grooves down it.
    const Shape can = roundedPolygon({b.at(-26, 16), b.at(26, 16), b.at(20, -42), b.at(-20, -42)}, 7 * s);
    symbol(c, can, 6 * s);
    for (double x : {-11.0, 0.0, 11.0})
        stroke(c, curve({b.at(x, 6), b.at(x * 0.82, -32)}), palette::ink, 4.5 * s);
    // The handle on the lid, then the lid over its foot.
    symbol(c, roundRect(b.at(-11, 22).x, b.at(-11, 22).y, 22 * s, 20 * s, 6 * s), 6 * s);
    symbol(c, roundRect(b.at(-35, 17).x, b.at(-35, 17).y, 70 * s, 14 * s, 6 * s), 6 * s);
}

void eraser(Canvas& c) {
    const Button b = button(c);
    buttonBody(c, circle(b.m, b.r), kEraserColour);
    const double s = b.s, tilt = -28;
    auto turned = [&](double x, double y) { return rotatedClockwise(b.at(x, y), b.m, tilt); };
    // A rubber block leaning up to the right, its right part in a paper sleeve.
    const Shape block = roundedPolygon({turned(-46, -18), turned(44, -18), turned(44, 24), turned(-46, 24)}, 11 * s);
    const Shape sleeve = roundedPolygon({turned(2, -26), turned(44, -26), turned(44, 32), turned(2, 32)}, 0);
    toon(c, block, Toon(kRubber).noGlint().shadow(0.12).outline({palette::ink, 6 * s}).with([&](Canvas& k) {
        fill(k, sleeve, palette::white);
        stroke(k, curve({turned(20, -26), turned(20, 32)}), palette::blue, 9 * s);
        // The rubber's worn, lighter edge.
        fill(k, roundedPolygon({turned(-46, 14), turned(2, 14), turned(2, 24), turned(-46, 24)}, 0),
             highlightOf(kRubber, 0.8));
    }));
    stroke(c, curve({turned(2, -18), turned(2, 24)}), palette::ink, 5 * s);
    outline(c, block, {palette::ink, 6 * s});
    // Crumbs rubbed off under its end, and a sparkle where it cleaned.
    for (Vec crumb : {Vec{-40, -36}, Vec{-24, -44}, Vec{-52, -22}})
        symbol(c, circle(b.at(crumb.x, crumb.y), 5 * s), 3.5 * s, kRubber);
    symbol(c, star(b.at(-34, 34), 15 * s, 6 * s, 2 * s, 4), 4 * s);
}

void randomColour(Canvas& c) {
    const Button b = button(c);
    const Shape disc = circle(b.m, b.r);
    const Colour wheel[] = {palette::red,  palette::orange, palette::yellow, palette::green,
                            palette::blue, palette::purple, palette::magenta};
    const int n = int(std::size(wheel));
    // The disc as a colour wheel, lit and shaded like every button body.
    toon(c, disc, Toon(palette::white).shadow(0.12).noGlint().outline({palette::ink, 7}).with([&](Canvas& k) {
        cairo_t* cr = k.cr();
        for (int i = 0; i < n; ++i) {
            const double a0 = M_PI / 2 - (i + 0.5) * 2 * M_PI / n - 2 * M_PI / n, a1 = a0 + 2 * M_PI / n;
            cairo_new_path(cr);
            cairo_move_to(cr, b.m.x, b.m.y);
            cairo_arc(cr, b.m.x, b.m.y, b.r + 10, a0, a1);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, wheel[i].r, wheel[i].g, wheel[i].b, 1);
            cairo_fill(cr);
        }
        fill(k, ellipse({b.m.x, b.m.y + b.r * 0.55}, b.r * 0.7, b.r * 0.36), Colour{1, 1, 1, 0.28});
    }));
    drawQuestionMark(c, b.at(0, 0), 104 * b.s, palette::white, 7 * b.s);
}

}  // namespace

ARTGEN_FAMILY(coloring_tools) {
    picture(r, kTrash, trash);
    picture(r, kEraser, eraser);
    picture(r, kRandom, randomColour);
}
