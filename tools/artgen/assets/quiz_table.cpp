// The table every quiz game is played on: a calm playroom in soft pastels. A striped wall along the
// top carries the titles and the home button, with a little window at the right; below the
// skirting board a honey wooden floor runs away from the viewer, and a big mint rug with a rosy
// border covers most of it, so the cards, the number cards and the puppets lie on one quiet colour
// in the middle. The hosts stand on the rug's lower corners; a ball and a stack of blocks wait on
// the floor at the sides, away from every card.
#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/orchard_kit.h"
#include "draw/paint.h"
#include "draw/quiz_kit.h"
#include "draw/scenery.h"
#include "draw/ui_kit.h"
#include "framework/registry.h"
#include "framework/rng.h"

using namespace artgen;
using namespace artgen::quizart;

namespace {

const Ink kInk{palette::ink, 7};

namespace room {
constexpr Colour wall = Colour::hex(0xfff1dc);
constexpr Colour wallStripe = Colour::hex(0xffe2e4);
constexpr Colour board = Colour::hex(0xfffaf2);
constexpr Colour floor = Colour::hex(0xf2cf9c);
constexpr Colour floorLine = Colour::hex(0xd9a86e);
constexpr Colour rug = Colour::hex(0xd3f2e2);
constexpr Colour rugDots = Colour::hex(0xe6faef);
constexpr Colour border = Colour::hex(0xffb8c8);
constexpr Colour trim = Colour::hex(0xfff6ea);
}  // namespace room

// The floor and the skirting board stand below the wall's foot.
constexpr double kFloorTop = kWallFoot - 28;

// The corners of the rug, counter-clockwise from the bottom left: wider toward the viewer. Its far
// end runs under the skirting board, so every row of cards the games lay out lies inside its field.
const std::vector<Vec> kRug = {{96, 40}, {1952, 40}, {1846, kFloorTop + 66}, {202, kFloorTop + 66}};

// The convex polygon `p` (counter-clockwise) with every edge moved `d` inward.
std::vector<Vec> inset(const std::vector<Vec>& p, double d) {
    const std::size_t n = p.size();
    struct Line {
        Vec a, dir;
    };
    std::vector<Line> lines;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec a = p[i], b = p[(i + 1) % n], e = b - a;
        const double l = std::hypot(e.x, e.y);
        const Vec normal{-e.y / l, e.x / l};  // inward for a counter-clockwise ring
        lines.push_back({a + normal * d, e * (1 / l)});
    }
    std::vector<Vec> out;
    for (std::size_t i = 0; i < n; ++i) {
        const Line& u = lines[(i + n - 1) % n];
        const Line& v = lines[i];
        // u.a + s u.dir = v.a + t v.dir
        const double den = u.dir.x * v.dir.y - u.dir.y * v.dir.x;
        const Vec w = v.a - u.a;
        const double s = (w.x * v.dir.y - w.y * v.dir.x) / den;
        out.push_back(u.a + u.dir * s);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The wall

void wall(Canvas& c) {
    const Shape area = roundRect(-20, kFloorTop, kScreenW + 40, kScreenH - kFloorTop + 20, 0);
    fill(c, area, room::wall);
    // Soft candy stripes, a little lighter toward the top.
    clipped(c, area, [&] {
        for (double x = -30; x < kScreenW; x += 120)
            fill(c, roundRect(x, kFloorTop, 60, kScreenH, 0), room::wallStripe);
        cairo_t* cr = c.cr();
        cairo_pattern_t* p = cairo_pattern_create_linear(0, kFloorTop, 0, kScreenH);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.96, 0.9, 0.0);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.45);
        withSaved(cr, [&] {
            cairo_set_source(cr, p);
            cairo_paint(cr);
        });
        cairo_pattern_destroy(p);
    });
}

// A small window high on the right, the sky and a cloud in it, between two curtains.
void window(Canvas& c) {
    const double x0 = 1800, x1 = 1984, y0 = kWallFoot + 34, y1 = 1514;
    // The cloud, the sun and the curtains are drawn for a window from 1350 to 1506 and follow it.
    auto wy = [&](double y) { return y0 + (y - 1350) * (y1 - y0) / (1506 - 1350); };
    const Shape frame = roundRect(x0, y0, x1 - x0, y1 - y0, 18);
    const Shape glass = roundRect(x0 + 16, y0 + 16, x1 - x0 - 32, y1 - y0 - 32, 8);
    toon(c, frame, Toon(palette::white).shadow(0.06).noGlint().outline(kInk));
    fillGradient(c, glass, {0, y0}, Colour::hex(0xe6f7ff), {0, y1}, Colour::hex(0x9ad8ff));
    clipped(c, glass, [&] {
        const Shape cloud = group({circle({1870, wy(1392)}, 26), circle({1902, wy(1408)}, 32), circle({1936, wy(1390)}, 24),
                                   roundRect(1846, wy(1366), 110, 30, 15)});
        fill(c, cloud, palette::white);
        fill(c, circle({1850, wy(1462)}, 20), Colour::hex(0xffe27a));
    });
    outline(c, glass, {palette::ink, 5});
    // The cross of the window bars.
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    toon(c, roundRect(mx - 6, y0 + 12, 12, y1 - y0 - 24, 4),
         Toon(palette::white).shadow(0).noGlint().outline({palette::ink, 4}));
    toon(c, roundRect(x0 + 12, my - 6, x1 - x0 - 24, 12, 4),
         Toon(palette::white).shadow(0).noGlint().outline({palette::ink, 4}));
    // The sill.
    toon(c, roundRect(x0 - 18, y0 - 22, x1 - x0 + 36, 28, 12), Toon(room::board).shadow(0.2).noGlint().outline(kInk));
    // Curtains hanging beside it, tied back in the middle, rosy like the rug's border.
    for (int side : {-1, 1}) {
        const double edge = side < 0 ? x0 : x1;  // the window's side the curtain hangs over
        auto at = [&](double out, double y) { return Vec{edge - side * out, y}; };
        const Shape curtain = blob({at(-34, kScreenH + 20), at(-6, wy(1440)), at(-22, wy(1372)), at(-8, wy(1334)), at(44, wy(1330)),
                                    at(28, wy(1420)), at(52, kScreenH + 20)},
                                   0.7);
        toon(c, curtain, Toon(room::border).shadow(0.2).noGlint().outline(kInk).with([&](Canvas& k) {
            for (double out : {8.0, 28.0})
                stroke(k, curve({at(out - 14, kScreenH), at(out - 4, wy(1440))}), shadowOf(room::border, 1.25), 4);
            for (double out : {0.0, 24.0})
                stroke(k, curve({at(out - 4, wy(1412)), at(out, wy(1340))}), shadowOf(room::border, 1.25), 4);
        }));
        toon(c, roundRect(edge - side * 8 - 26, wy(1414), 52, 18, 9),
             Toon(palette::yellow).shadow(0.15).noGlint().outline({palette::ink, 5}));
    }
}

// ---------------------------------------------------------------------------------------------
// The floor

// The floor's boards run away from the viewer toward a point far above the middle.
constexpr Vec kVanish{1024, 4600};

Vec towardVanish(double bottomX, double y) {
    const double t = y / kVanish.y;
    return {bottomX + (kVanish.x - bottomX) * t, y};
}

void floor(Canvas& c) {
    const Shape area = roundRect(-20, -20, kScreenW + 40, kFloorTop + 20, 0);
    fill(c, area, room::floor);
    Rng rng("quiz table floor");
    clipped(c, area, [&] {
        // A gentle darkening toward the back.
        fillGradient(c, area, {0, 0}, Colour::hex(0xffffff, 0.18), {0, kFloorTop}, Colour::hex(0xb87a45, 0.12));
        const double plank = 168;
        for (double x = -900; x < kScreenW + 900; x += plank) {
            stroke(c, curve({towardVanish(x, -10), towardVanish(x, kFloorTop + 10)}), room::floorLine, 4);
            // The board's end joints, staggered from board to board.
            for (double y = rng.uniform(60, 360); y < kFloorTop; y += rng.uniform(420, 620)) {
                const Vec a = towardVanish(x, y), b = towardVanish(x + plank, y);
                stroke(c, curve({a, b}), room::floorLine.withAlpha(0.8), 3);
            }
        }
    });
}

// The skirting board along the wall's foot, over the far end of the rug.
void skirting(Canvas& c) {
    toon(c, roundRect(-20, kFloorTop, kScreenW + 40, kWallFoot - kFloorTop, 0),
         Toon(room::board).shadow(0.25).noGlint().outline(kInk));
}

// ---------------------------------------------------------------------------------------------
// The rug

void rug(Canvas& c) {
    const Shape outer = roundedPolygon(kRug, 56);
    softShadow(c, outer, {0, -14}, Colour::hex(0x7a4a22, 0.16), 14);
    // Little tassels along the near and far ends.
    for (double x = kRug[0].x + 50; x < kRug[1].x - 40; x += 34) {
        stroke(c, curve({{x, 50}, {x - 2, 12}}), palette::ink, 15);
        stroke(c, curve({{x, 50}, {x - 2, 12}}), room::trim, 8);
    }
    toon(c, outer, Toon(room::border).shadow(0).noGlint().outline(kInk).with([&](Canvas& k) {
        // White dots running round the border.
        const std::vector<Vec> mid = inset(kRug, 30);
        for (std::size_t i = 0; i < mid.size(); ++i) {
            const Vec a = mid[i], b = mid[(i + 1) % mid.size()], e = b - a;
            const double l = std::hypot(e.x, e.y);
            const int n = int(l / 58);
            for (int j = 1; j < n; ++j) fill(k, circle(a + e * (double(j) / n), 9), room::trim);
        }
    }));
    // The field: one calm mint, a soft light in the middle and a faint dotted weave.
    const Shape field = roundedPolygon(inset(kRug, 62), 30);
    toon(c, field, Toon(room::rug).shadow(0).noGlint().outline({shadowOf(room::border, 1.3), 5}).with([&](Canvas& k) {
        glow(k, {1024, 640}, 900, Colour::hex(0xffffff, 0.35));
        for (double y = 90; y < kFloorTop; y += 64)
            for (double x = 140 + (int(y / 64) % 2) * 32; x < 1920; x += 64)
                fill(k, circle({x, y}, 4.5), room::rugDots);
    }));
    // A cream line just inside the border.
    stroke(c, roundedPolygon(inset(kRug, 48), 40), room::trim, 6);
}

// ---------------------------------------------------------------------------------------------
// Toys at the sides

// A beach ball on the floor at the left: six panels round a white cap.
void ball(Canvas& c, Vec at, double r) {
    fill(c, ellipse({at.x + 10, at.y - r + 4}, r * 0.9, r * 0.22), Colour::hex(0x7a4a22, 0.18));
    const Shape disc = circle(at, r);
    toon(c, disc, Toon(palette::white).shadow(0.16).outline(kInk).with([&](Canvas& k) {
        const Colour panels[] = {Colour::hex(0xff8a80), Colour::hex(0x7cc8f8), Colour::hex(0xffd86b)};
        for (int i = 0; i < 3; ++i) {
            const double a0 = (20 + i * 120) * M_PI / 180, a1 = a0 + M_PI / 3;
            const Shape panel = [=](cairo_t* cr) {
                cairo_move_to(cr, at.x, at.y);
                cairo_arc(cr, at.x, at.y, r + 10, a0, a1);
                cairo_close_path(cr);
            };
            fill(k, panel, panels[i]);
        }
        fill(k, circle(at, r * 0.2), palette::white);
        outline(k, circle(at, r * 0.2), {palette::ink, 4});
    }));
}

// A toy block seen from the front, with a shape on it.
void block(Canvas& c, Vec at, double s, Colour colour, int mark, double turn) {
    const Shape body = rotated(roundRect(at.x - s / 2, at.y - s / 2, s, s, 16), at, turn);
    toon(c, body, Toon(colour).shadow(0.14).noGlint().outline(kInk));
    const Shape face = rotated(roundRect(at.x - s * 0.36, at.y - s * 0.36, s * 0.72, s * 0.72, 10), at, turn);
    fill(c, face, highlightOf(colour, 0.6));
    const Shape sign = mark == 0   ? ui::star(at, s * 0.27, s * 0.12, 3)
                       : mark == 1 ? heart(at, s * 0.5)
                                   : circle(at, s * 0.2);
    toon(c, rotated(sign, at, turn), Toon(palette::white).shadow(0.1).noGlint().outline({palette::ink, 4}));
}

void toys(Canvas& c) {
    ball(c, {78, 780}, 54);
    fill(c, ellipse({1980, 606}, 74, 14), Colour::hex(0x7a4a22, 0.18));
    block(c, {1952, 648}, 78, Colour::hex(0x8fd3ff), 0, -3);
    block(c, {2016, 646}, 64, Colour::hex(0xffb3c6), 1, 3);
    block(c, {1984, 722}, 70, Colour::hex(0xffe08a), 2, 6);
}

void table(Canvas& c) {
    wall(c);
    window(c);
    floor(c);
    clipped(c, roundRect(-20, -20, kScreenW + 40, kFloorTop + 20, 0), [&] { rug(c); });  // its far end under the wall
    skirting(c);
    toys(c);
}

}  // namespace

ARTGEN_FAMILY(quiz_table) { picture(r, kTable, table); }
