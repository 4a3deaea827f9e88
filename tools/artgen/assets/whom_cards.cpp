// The whose-finger quiz's member cards: one card a family member, each a portrait of the member's
// head and shoulders as the family is drawn everywhere (draw/family_kit.h: daddy's short hair and
// moustache, mommy's long hair, brother's spiky fringe, sister's pigtails and bows, the baby's curl
// and pacifier), on a window of the member's own colour in a white-bordered card of the same colour.
// All the cards share one size; the members keep their sizes to each other, daddy's head the
// biggest, filling his card, and the baby's the smallest, so a child who cannot read tells them
// apart at a glance.
#include <algorithm>
#include <cmath>

#include "assets/puppets_costume.h"
#include "draw/paint.h"
#include "draw/quiz_kit.h"
#include "draw/scenery.h"
#include "draw/ui_kit.h"
#include "framework/registry.h"

using namespace artgen;
using namespace artgen::quizart;
using namespace artgen::family;

namespace {

constexpr double kInset = 6;    // the outline's middle runs this far inside the picture's edge
constexpr double kBorder = 14;  // the white border inside the outline
constexpr double kRadius = 36;
constexpr double kPortraitInk = 6;  // the portrait's outline on the card

// How tall each member's head (hair included) stands on its card, and the window's colour.
struct Sitter {
    int member;
    double headHeight;
    Colour window;
};
const Sitter kSitters[5] = {
    {DADDY, 174, Colour::hex(0x9fd4ff)},   {MOMMY, 162, Colour::hex(0xffc2dc)},
    {BROTHER, 148, Colour::hex(0xb8ecaa)}, {SISTER, 142, Colour::hex(0xe2c8ff)},
    {BABY, 116, Colour::hex(0xffe6a0)},
};

Shape body() { return roundRect(kInset, kInset, kMemberW - 2 * kInset, kMemberH - 2 * kInset, kRadius); }
Shape window() {
    const double in = kInset + kBorder;
    return roundRect(in, in, kMemberW - 2 * in, kMemberH - 2 * in, kRadius - kBorder + 4);
}

// The member drawn at `scale` with the chin (the face's bottom) at `chin`.
void bust(Canvas& c, const Figure& f, const Look& look, Vec chin, double scale) {
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        cairo_translate(cr, chin.x, chin.y);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -f.face.c().x, -f.face.y0);
        const Pen pen{kPortraitInk / scale};
        for (int side = 0; side < 2; ++side) drawArm(c, f, look, pen, Side(side), family::Arm::Whole);
        drawBody(c, f, look, pen);
        drawHead(c, f, look, pen);
        drawEyes(c, f, look, pen, EyeState::Open);
        drawMouth(c, f, look, pen, false);
    });
}

// How far the member's ink reaches above its chin, in the figure's own units.
double headReach(const Figure& f, const Look& look) {
    constexpr int side = 1400;
    Canvas scratch(side, side);
    bust(scratch, f, look, {side / 2.0, side / 2.0}, 1);
    for (int y = side - 1; y > side / 2; --y)
        for (int x = 0; x < side; ++x)
            if (scratch.alphaAt(x, y) > 16) return y + 1 - side / 2.0;
    return f.face.h();
}

// The member's head and shoulders, the chin a little above the window's bottom, the head (hair
// and all) as tall as its sitter's.
void portrait(Canvas& c, const Sitter& s) {
    const Figure f = costume::figureOf(0, s.member, rig::Fit::Own);
    Look look;
    costume::humanLook(0, s.member, look);
    bust(c, f, look, {kMemberW / 2.0, kInset + kBorder + 28}, s.headHeight / headReach(f, look));
}

void memberCard(Canvas& c, const Sitter& s) {
    const Colour frame = ui::costumeOf(themes::Member(s.member));
    fill(c, body(), frame);
    fill(c, body(), Colour{1, 1, 1, 0.55});
    clipped(c, window(), [&] {
        fillGradient(c, window(), {0, double(kMemberH)}, highlightOf(s.window, 0.5), {0, 0}, s.window);
        glow(c, {kMemberW / 2.0, kMemberH * 0.58}, 150, Colour{1, 1, 1, 0.55});
        portrait(c, s);
    });
    outline(c, window(), {palette::ink, 4});
    shadeCrescent(c, body(), 9, {-0.6, 0.8}, Colour{0.9, 0.88, 0.95, 1});
    outline(c, body(), {palette::ink, 7});
}

}  // namespace

ARTGEN_FAMILY(whom_cards) {
    for (const Sitter& s : kSitters)
        r.picture(whom::kMemberCards[s.member], kMemberW, kMemberH, [&s](Canvas& c) { memberCard(c, s); });
}
