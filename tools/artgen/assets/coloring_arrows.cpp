// The coloring book's page arrows in the bottom corners, fat yellow arrows in the style of the home
// button like the title screen's, that turn to the previous and the next page.
#include "draw/coloring_kit.h"
#include "draw/paint.h"
#include "draw/ui_kit.h"
#include "framework/registry.h"

using namespace artgen;
using namespace artgen::book;
using namespace artgen::ui;

namespace {

void arrow(Canvas& c, int direction) {
    const Vec m{c.width() / 2.0, c.height() / 2.0};
    buttonBody(c, fatArrow(m, c.width() - 14, c.height() - 14, direction, 18), palette::yellow);
}

}  // namespace

ARTGEN_FAMILY(coloring_arrows) {
    picture(r, kPreviousArrow, [](Canvas& c) { arrow(c, -1); });
    picture(r, kNextArrow, [](Canvas& c) { arrow(c, +1); });
}
