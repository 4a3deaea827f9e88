// The memory cards: the two backs a level's cards lie face down with (little stars on blue with a
// big yellow star; little hearts on pink with a big red heart, told apart by colour and by shape
// alike) and the face a turned card shows its puppet on (a warm, quiet backdrop over a little
// floor the puppet stands on). All three share the card's outline and its white border
// (draw/quiz_kit.h), so a face hides the back it lies on exactly.
#include <cmath>
#include <functional>

#include "draw/paint.h"
#include "draw/quiz_kit.h"
#include "draw/scenery.h"
#include "draw/ui_kit.h"
#include "framework/registry.h"

using namespace artgen;
using namespace artgen::quizart;

namespace {

const Ink kInk{palette::ink, kCardInk};
constexpr double kBorder = 16;  // the white border inside the outline
constexpr Vec kMiddle{kCardW / 2.0, kCardH / 2.0};

// A plump heart `size` wide about `centre`: two full lobes over a soft point.
Shape plumpHeart(Vec centre, double size) {
    return [=](cairo_t* cr) {
        auto at = [&](double x, double y) { return Vec{centre.x + x * size, centre.y + y * size}; };
        auto curveTo = [&](Vec a, Vec b, Vec d) { cairo_curve_to(cr, a.x, a.y, b.x, b.y, d.x, d.y); };
        const Vec tip = at(0, -0.44);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, tip.x, tip.y);
        curveTo(at(-0.26, -0.2), at(-0.5, -0.02), at(-0.5, 0.18));
        curveTo(at(-0.5, 0.38), at(-0.38, 0.48), at(-0.25, 0.48));
        curveTo(at(-0.12, 0.48), at(-0.03, 0.4), at(0, 0.3));
        curveTo(at(0.03, 0.4), at(0.12, 0.48), at(0.25, 0.48));
        curveTo(at(0.38, 0.48), at(0.5, 0.38), at(0.5, 0.18));
        curveTo(at(0.5, -0.02), at(0.26, -0.2), tip);
        cairo_close_path(cr);
    };
}

// The panel inside the white border.
Shape panel() {
    const double in = kCardInset + kBorder;
    return roundRect(in, in, kCardW - 2 * in, kCardH - 2 * in, kCardRadius - kBorder + 4);
}

// A card: white with its border, `inside` drawn clipped to the panel and `over` clipped to the whole
// card over the border, then shaded and outlined.
void card(Canvas& c, const std::function<void(Canvas&)>& inside, const std::function<void(Canvas&)>& over = {}) {
    const Shape outer = cardShape();
    fill(c, outer, palette::white);
    clipped(c, panel(), [&] { inside(c); });
    outline(c, panel(), {Colour::hex(0x4a2a22, 0.35), 3});
    if (over) clipped(c, outer, [&] { over(c); });
    shadeCrescent(c, outer, 10, {-0.6, 0.8}, Colour{0.9, 0.88, 0.95, 1});
    outline(c, outer, kInk);
}

// The small signs scattered over a back, in a diagonal lattice that leaves the middle to the big one.
void scatter(const std::function<void(Vec at, double turn)>& sign) {
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 5; ++col) {
            const Vec at{14 + col * 68.0 + (row % 2) * 34, 22 + row * 48.0};
            if (std::hypot(at.x - kMiddle.x, (at.y - kMiddle.y) * 0.8) < 108) continue;
            sign(at, (row * 5 + col) % 3 * 12 - 12);
        }
}

// A dashed ribbon inside the panel's edge, like stitching.
void stitching(Canvas& c, Colour colour) {
    const double in = kCardInset + kBorder + 12;
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        const double dash[] = {14, 12};
        cairo_set_dash(cr, dash, 2, 0);
        stroke(c, roundRect(in, in, kCardW - 2 * in, kCardH - 2 * in, 14), colour, 4);
    });
}

void starBack(Canvas& c) {
    const Colour blue = Colour::hex(0x4aa6f4);
    card(c, [&](Canvas& k) {
        fillGradient(k, panel(), {0, kCardH}, highlightOf(blue, 0.3), {0, 0}, blue);
        scatter([&](Vec at, double turn) {
            fill(k, rotated(ui::star(at, 15, 7, 2.5), at, turn), Colour::hex(0xffffff, 0.38));
        });
        stitching(k, Colour::hex(0xffffff, 0.7));
        fill(k, circle(kMiddle, 96), Colour::hex(0xffffff, 0.22));
    });
    const Shape big = ui::star({kMiddle.x, kMiddle.y - 4}, 84, 38, 9);
    toon(c, big, Toon(palette::yellow).shadow(0.12).outline({palette::ink, 6}));
}

void heartBack(Canvas& c) {
    const Colour pink = Colour::hex(0xff86ae);
    card(c, [&](Canvas& k) {
        fillGradient(k, panel(), {0, kCardH}, highlightOf(pink, 0.3), {0, 0}, pink);
        scatter(
            [&](Vec at, double turn) { fill(k, rotated(plumpHeart(at, 30), at, turn), Colour::hex(0xffffff, 0.4)); });
        stitching(k, Colour::hex(0xffffff, 0.75));
        fill(k, circle(kMiddle, 96), Colour::hex(0xffffff, 0.22));
    });
    toon(c, plumpHeart({kMiddle.x, kMiddle.y - 2}, 170), Toon(palette::red).shadow(0.12).outline({palette::ink, 6}));
}

// The face: a warm backdrop with a soft light behind the puppet and a floor under its feet. The
// floor runs under the white border to the outline, so the puppet, standing memory::kPuppetLift
// above the card's bottom edge, stands on it.
void face(Canvas& c) {
    const Colour floor = Colour::hex(0xc9efd6);
    const double floorTop = 74;
    card(
        c,
        [&](Canvas& k) {
            fillGradient(k, panel(), {0, kCardH}, Colour::hex(0xfff3cf), {0, 0}, Colour::hex(0xfffbef));
            glow(k, {kMiddle.x, kMiddle.y + 10}, 170, Colour::hex(0xffffff, 0.8));
        },
        [&](Canvas& k) {
            // The floor's far edge: a gentle rise toward the middle.
            constexpr double r = 900;
            const Shape ground = circle({kMiddle.x, floorTop - r}, r);
            fill(k, ground, floor);
            outline(k, ground, {Colour::hex(0x93d3ab), 4});
            fill(k, ellipse({kMiddle.x, 30}, 92, 15), Colour::hex(0x2f6b4a, 0.14));
        });
}

}  // namespace

ARTGEN_FAMILY(memory_cards) {
    r.picture(memory::kBacks[0], kCardW, kCardH, starBack);
    r.picture(memory::kBacks[1], kCardW, kCardH, heartBack);
    r.picture(memory::kFace, kCardW, kCardH, face);
}
