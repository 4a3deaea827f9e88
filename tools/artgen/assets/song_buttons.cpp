// The song show's buttons, in the style of the home button: the round grid button in the bottom-
// left corner that opens the theme grid (a 3 x 3 grid of little tiles), and the page arrows at the
// two sides of the grid, like the title screen's arrows.
#include "draw/paint.h"
#include "draw/stage_kit.h"
#include "draw/ui_kit.h"
#include "framework/registry.h"

using namespace artgen;
using namespace artgen::stage;
using namespace artgen::ui;

namespace {

constexpr Colour kGridColour = palette::blue;
constexpr Colour kArrowColour = palette::yellow;

void gridButton(Canvas& c) {
    const Vec m{c.width() / 2.0, c.height() / 2.0};
    const double r = c.width() / 2.0 - 8;
    buttonBody(c, circle(m, r), kGridColour);
    // Nine tiles, drawn for a 67 px radius like the home button's house. The middle one is
    // lit in yellow, a picked theme among the others.
    const double s = r / 67, tile = 24 * s, gap = 8 * s, step = tile + gap;
    for (int row = -1; row <= 1; ++row)
        for (int col = -1; col <= 1; ++col) {
            const Vec at{m.x + col * step, m.y + row * step};
            const Shape t = roundRect(at.x - tile / 2, at.y - tile / 2, tile, tile, 6 * s);
            symbol(c, t, 5 * s, row == 0 && col == 0 ? palette::yellow : palette::white);
        }
}

void arrow(Canvas& c, int direction) {
    const Vec m{c.width() / 2.0, c.height() / 2.0};
    buttonBody(c, fatArrow(m, c.width() - 14, c.height() - 14, direction, 18), kArrowColour);
}

}  // namespace

ARTGEN_FAMILY(song_buttons) {
    r.picture(kGridButton.path, kGridButton.w, kGridButton.h, gridButton);
    r.picture(kPreviousPage.path, kPreviousPage.w, kPreviousPage.h, [](Canvas& c) { arrow(c, -1); });
    r.picture(kNextPage.path, kNextPage.w, kNextPage.h, [](Canvas& c) { arrow(c, +1); });
}
