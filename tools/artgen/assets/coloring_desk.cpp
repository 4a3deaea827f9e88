// The coloring book's desk: a soft periwinkle art desk sprinkled with faint dots, the big white
// sheet taped up in the middle that every page is drawn on, a felt mat down the left for the
// tools, a low tray along the bottom for the crayons, and a few quiet art things round the edges
// (a paint palette, a brush, paint dabs and little stars) where nothing of the game stands; and the
// book's bubbly rainbow title over the sheet.
//
// The desk is drawn in screen coordinates: the places come from the coloring book's description through
// draw/coloring_kit.h.
#include <cmath>
#include <string>
#include <vector>

#include "draw/coloring_kit.h"
#include "draw/orchard_kit.h"
#include "draw/paint.h"
#include "draw/scenery.h"
#include "draw/shapes.h"
#include "draw/spot.h"
#include "draw/text.h"
#include "framework/registry.h"
#include "framework/rng.h"

using namespace artgen;
using namespace artgen::book;

namespace {

namespace desk {
constexpr Colour top = Colour::hex(0xdde9fd);
constexpr Colour low = Colour::hex(0xc9dbf6);
constexpr Colour dot = Colour::hex(0xffffff, 0.42);
// The sheet's edge: a soft blue line that does not compete with a page's dark lines.
constexpr Colour sheetEdge = Colour::hex(0xa8bde3);
constexpr Colour shadow = Colour::hex(0x26305e, 0.2);
// The felt of the mat and the tray.
constexpr Colour felt = Colour::hex(0xfff1cf);
constexpr Colour feltEdge = Colour::hex(0xe6c98a);
constexpr Colour stitch = Colour::hex(0xe9cf98);
// Things on the desk are drawn with a softened outline and a little paler than the game's own
// pictures, so they stay behind.
constexpr Colour softInk = Colour::hex(0x7d6a8a);
}  // namespace desk

Shape rect(const Box& b, double radius) { return roundRect(b.x0, b.y0, b.width(), b.height(), radius); }

bool inside(const Box& b, Vec p) { return p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1; }

// A thing on the desk in its own colour, paled toward the desk and outlined softly.
void deskThing(Canvas& c, const Shape& s, Colour colour, double ink = 5) {
    toon(c, s, Toon(mix(colour, desk::top, 0.22)).shadow(0.1).noGlint().outline({desk::softInk, ink}));
}

// The calm grounds: where the dots and the desk's things keep away from.
const std::vector<Box>& calm() {
    static const std::vector<Box> boxes = {
        grown(kSheet, 30),
        grown(kToolPanel, 26),
        grown(kCrayonBand, 20),
        // The title over the sheet, and the corner buttons.
        {kTitle.at.x - kTitleMaxW / 2 - 30, kSheet.y1, kTitle.at.x + kTitleMaxW / 2 + 30, kScreenH},
        grown({kHomeAt.x, kHomeAt.y, kHomeAt.x, kHomeAt.y}, kCornerButtonSize / 2 + 20),
        grown({kPreviousAt.x, kPreviousAt.y, kPreviousAt.x, kPreviousAt.y}, kCornerButtonSize / 2 + 20),
        grown({kNextAt.x, kNextAt.y, kNextAt.x, kNextAt.y}, kCornerButtonSize / 2 + 20),
    };
    return boxes;
}

bool inCalm(Vec p, double r) {
    for (const Box& b : calm())
        if (inside(grown(b, r), p)) return true;
    return false;
}

void dots(Canvas& c) {
    const double step = 84, r = 9;
    for (int row = 0; row * step * 0.5 < kScreenH + step; ++row)
        for (int col = 0; col * step < kScreenW + step; ++col) {
            const Vec p{col * step + (row % 2) * step / 2, row * step * 0.5};
            if (!inCalm(p, r)) fill(c, circle(p, r), desk::dot);
        }
}

// A strip of washi tape across a corner: a translucent pastel band with white stripes and nicked
// ends.
void tape(Canvas& c, Vec centre, double degrees, Colour colour) {
    const double w = 128, h = 36;
    std::vector<Vec> band;
    // Zigzag cut ends, the long sides straight.
    for (int k = 0; k <= 4; ++k) band.push_back({w / 2 + (k % 2 ? -5 : 0), -h / 2 + h * k / 4});
    for (int k = 0; k <= 4; ++k) band.push_back({-w / 2 + (k % 2 ? 5 : 0), h / 2 - h * k / 4});
    for (Vec& p : band) p = rotatedClockwise(p, {0, 0}, degrees) + centre;
    const Shape s = roundedPolygon(band, 2);
    fill(c, s, colour.withAlpha(0.82));
    clipped(c, s, [&] {
        for (double x = -w / 2 - h; x < w / 2 + h; x += 26) {
            const Vec a = rotatedClockwise({x, -h}, {0, 0}, degrees) + centre;
            const Vec b = rotatedClockwise({x + h, h}, {0, 0}, degrees) + centre;
            stroke(c, curve({a, b}), Colour{1, 1, 1, 0.45}, 8);
        }
    });
    outline(c, s, {shadowOf(colour, 1.2).withAlpha(0.7), 2.5});
}

void sheet(Canvas& c) {
    const Shape paper = rect(kSheet, 6);
    softShadow(c, paper, {10, -14}, desk::shadow, 14);
    fill(c, paper, palette::white);
    outline(c, paper, {desk::sheetEdge, 4});
    // Taped up by its top corners, each strip square across the corner and centred on it: the
    // paper's margin is wider than half a strip along the diagonal, so the tape keeps off the page.
    tape(c, {kSheet.x0, kSheet.y1}, -45, Colour::hex(0xffb3c9));
    tape(c, {kSheet.x1, kSheet.y1}, 45, Colour::hex(0xa8e6c6));
}

// A felt mat: a soft cream ground with a stitched seam round it.
void mat(Canvas& c, const Box& b, double radius) {
    const Shape s = rect(b, radius);
    softShadow(c, s, {6, -9}, desk::shadow.withAlpha(0.14), 10);
    fill(c, s, desk::felt);
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        const double dash[] = {16, 12};
        cairo_set_dash(cr, dash, 2, 0);
        const Box seam = grown(b, -13);
        stroke(c, rect(seam, radius - 13), desk::stitch, 4);
    });
    outline(c, s, {desk::feltEdge, 5});
}

void toolMat(Canvas& c) { mat(c, kToolPanel, 46); }

// The crayons' tray: a low felt-lined box whose back runs along the bottom of the screen, with a
// lip along its top edge.
void crayonTray(Canvas& c) {
    const Box back{kCrayonBand.x0, -40, kCrayonBand.x1, kTrayTop};
    mat(c, back, 40);
    const Shape lip = roundRect(back.x0 + 6, kTrayTop - 22, back.width() - 12, 16, 8);
    fill(c, lip, shadowOf(desk::felt, 0.5));
}

// A painter's palette: a kidney of pale wood with a thumb hole and dabs of paint.
void paintPalette(Canvas& c, Vec at, double degrees) {
    auto p = [&](double x, double y) { return rotatedClockwise(at + Vec{x, y}, at, degrees); };
    const Shape board = blob({p(-92, 10), p(-70, 58), p(-10, 74), p(60, 62), p(96, 20), p(88, -36),
                              p(40, -66), p(-20, -62), p(-30, -30), p(-62, -34), p(-90, -20)},
                             0.95);
    const Shape hole = ellipse(p(-58, -4), 13, 10, degrees);
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        // The thumb hole shows the desk through it.
        cairo_new_path(cr);
        board(cr);
        hole(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        deskThing(c, board, Colour::hex(0xf3d3a2), 5);
    });
    outline(c, hole, {desk::softInk, 4});
    const Vec dabs[] = {{-22, 42}, {22, 46}, {58, 20}, {52, -26}, {10, -36}};
    const Colour paints[] = {palette::red, palette::yellow, palette::green, palette::blue, palette::magenta};
    for (int i = 0; i < 5; ++i) {
        const Vec d = p(dabs[i].x, dabs[i].y);
        deskThing(c, blob({d + Vec{-15, 0}, d + Vec{-6, 12}, d + Vec{10, 11}, d + Vec{16, -2}, d + Vec{4, -13},
                           d + Vec{-10, -10}},
                          0.9),
                  paints[i], 3.5);
    }
}

// A paint brush lying on the desk from `handle` (its end) to `tip`.
void brush(Canvas& c, Vec handle, Vec tip) {
    const Vec d = tip - handle;
    auto along = [&](double t) { return handle + d * t; };
    deskThing(c, capsule(along(0), along(0.62), 12), Colour::hex(0x6fb3f2));
    deskThing(c, roundedPolygon({along(0.6) + Vec{-14, 8}, along(0.6) + Vec{12, -12}, along(0.74) + Vec{10, -9},
                                 along(0.74) + Vec{-9, 8}},
                                4),
              Colour::hex(0xd9dde6));
    const Vec side{-d.y / std::hypot(d.x, d.y), d.x / std::hypot(d.x, d.y)};
    deskThing(c, blob({along(0.74) + side * 11, along(0.86) + side * 12, tip, along(0.86) - side * 12,
                       along(0.74) - side * 11},
                      0.9),
              palette::magenta);
}

// A dab of paint: a round blot with a wobbly edge and a few drops round it.
void splat(Canvas& c, Vec at, double r, Colour colour, const char* seed) {
    Rng rng(seed);
    std::vector<Vec> ring;
    for (int k = 0; k < 8; ++k) {
        const double a = k * 2 * M_PI / 8, rr = r * rng.uniform(0.82, 1.06);
        ring.push_back({at.x + rr * std::cos(a), at.y + rr * std::sin(a)});
    }
    deskThing(c, blob(ring, 1), colour, 4);
    for (int k = 0; k < 3; ++k) {
        const double a = (k + rng.uniform(0, 0.6)) * 2 * M_PI / 3, rr = r * rng.uniform(1.35, 1.6);
        deskThing(c, circle({at.x + rr * std::cos(a), at.y + rr * std::sin(a)}, r * rng.uniform(0.14, 0.2)), colour,
                  3);
    }
}

void star(Canvas& c, Vec at, double r, Colour colour) {
    std::vector<Vec> corners;
    for (int k = 0; k < 10; ++k) {
        const double a = M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.48 : r;
        corners.push_back({at.x + rr * std::cos(a), at.y + rr * std::sin(a)});
    }
    deskThing(c, roundedPolygon(corners, r * 0.12), colour, 4);
}

void deskPicture(Canvas& c) {
    verticalGradient(c, {{0, desk::low}, {double(kScreenH), desk::top}});
    dots(c);
    // The art things round the edges, in the desk's free corners.
    paintPalette(c, {1922, 1130}, -18);
    brush(c, {1850, 420}, {1990, 780});
    splat(c, {1940, 1430}, 34, palette::orange, "desk splat top right");
    splat(c, {395, 1455}, 28, palette::teal, "desk splat top left");
    splat(c, {330, 380}, 30, palette::purple, "desk splat left");
    star(c, {1690, 1490}, 26, palette::yellow);
    star(c, {1968, 930}, 20, palette::pink);
    star(c, {440, 250}, 22, palette::yellow);
    star(c, {1830, 290}, 22, palette::teal);
    sheet(c);
    toolMat(c);
    crayonTray(c);
}

// ---------------------------------------------------------------------------------------------
// The title

void titlePicture(Registry& r) {
    const std::string text = "Let's color!";
    constexpr double pad = 4;
    const BubblyStyle style = fitted(text, rainbowTitle(200, 8), kTitleMaxW - 2 * pad, kTitleMaxH - 2 * pad);
    const TextSize size = measureBubbly(text, style);
    const int w = int(std::ceil(size.width + 2 * pad)), h = int(std::ceil(size.height + 2 * pad));
    r.picture(kTitle.path, w, h, [=](Canvas& c) { drawBubbly(c, text, {w / 2.0, h / 2.0}, style); });
}

}  // namespace

ARTGEN_FAMILY(coloring_desk) {
    picture(r, kDesk, deskPicture);
    titlePicture(r);
}
