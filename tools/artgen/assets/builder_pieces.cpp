// The family builder's smaller pictures: the hint (a soft pulsing ring and a friendly pointing hand
// that shows the first move), the arrows that page the strip of finger puppets, and the caption
// "Play!" over the play button that grows on the hand once the family is dressed.
//
// The pointing hand wears the big hand's skin, ink and cuff, and its index fingertip is exactly
// its row's anchor, so the hint points at the very spot it moves to. The strip's arrows sit beside
// the card window, clear of its first and last visible card. The caption hangs by its row's
// anchor above the play button's top edge.
#include <cmath>
#include <string>

#include "draw/hand_kit.h"
#include "draw/orchard_kit.h"
#include "draw/paint.h"
#include "draw/spot.h"
#include "draw/ui_kit.h"
#include "framework/registry.h"
#include "scenes/layouts/PlayLayout.h"

using namespace artgen;

namespace {

// Shown at 0.4 to 0.5 of these.
constexpr Spot kCircle = spot(play::kHintCircle, 360, 360);
// Shown at half size; its anchor is the index fingertip.
constexpr Spot kPointer = spot(play::kHintHand, 380, 380);
// Beside the card window (x 250 to 1798): the window's edge is 130 px from each arrow's centre.
constexpr Spot kBack = spot(play::kStripBack, 140, 170);
constexpr Spot kForward = spot(play::kStripForward, 140, 170);
constexpr Spot kCaption = spot(play::kCaption, 300, 150);

// ---------------------------------------------------------------------------------------------
// The hint's ring: a white band with a soft golden glow inside and out and a faint light in the
// middle, bright on the sky, the cards and the hand alike.

void hintCircle(Canvas& c) {
    const Vec m{c.width() / 2.0, c.height() / 2.0};
    const double outer = c.width() / 2.0 - 6;
    const double glow = 44, band = 30;
    const double r = outer - glow - band / 2;  // the band's middle
    const Colour gold = Colour::hex(0xffc21a);
    fill(c, circle(m, r), Colour{1, 1, 1, 0.16});
    const int rings = 8;
    for (int k = rings; k >= 1; --k) stroke(c, circle(m, r), gold.withAlpha(0.13), band + 2 * glow * k / rings);
    stroke(c, circle(m, r), Colour::hex(0xffd83a), band + 8);
    stroke(c, circle(m, r), palette::white, band);
    // A little light along the band's upper left, as on every shape of the house.
    stroke(c, curve({m + Vec{-r * 0.82, r * 0.57}, m + Vec{-r * 0.57, r * 0.82}, m + Vec{-r * 0.26, r * 0.96}}),
           Colour::hex(0xfffbe6), band * 0.35);
}

// ---------------------------------------------------------------------------------------------
// The pointing hand: a fist seen from the palm side with the index finger stretched out, turned to
// point up and to the left, its cuff at the lower right.

constexpr double kPointTurn = -35;  // degrees clockwise: up and to the left

void pointingHand(Canvas& c) {
    using namespace hand;
    cairo_t* cr = c.cr();
    const Vec tip{kPointer.anchor.x * kPointer.w, kPointer.anchor.y * kPointer.h};
    // Drawn with the index pointing straight up and its tip's end at the origin, then turned.
    cairo_translate(cr, tip.x, tip.y);
    cairo_rotate(cr, -kPointTurn * M_PI / 180);
    const Vec light = rotatedClockwise(kLight, {0, 0}, -kPointTurn);
    const Ink ink = kInk;

    const FingerShape indexShape{0, 0, 25, 26, 31};
    const Shape index = fingerOutline({0, -196}, {0, 0}, {0, -120}, indexShape);
    const Shape fist = blob({{-28, -150}, {-42, -214}, {-36, -282}, {6, -318}, {76, -316}, {116, -276},
                             {122, -206}, {104, -152}, {56, -134}, {14, -136}},
                            0.95);
    // The three curled fingers folded into the palm, each a rounded bar across the fist ending in
    // its knuckle at the fist's edge, and the thumb folded over them.
    const Shape curled[3] = {capsule({30, -164}, {100, -160}, 23), capsule({32, -210}, {106, -208}, 23),
                             capsule({30, -254}, {98, -256}, 22)};
    const Shape thumb = stage::taper({-24, -282}, {40, -226}, 30, 20);
    const Vec cuffAt{40, -330};
    const Shape cuffBody = rotated(roundRect(cuffAt.x - 82, cuffAt.y - 44, 164, 62, 24), cuffAt, -10);

    // The cuff behind the fist, like the big hand's.
    toon(c, cuffBody, Toon(kCuff).shadow(0.16).noGlint().lightFrom(light).outline(ink).with([&](Canvas& k) {
        fill(k, rotated(roundRect(cuffAt.x - 100, cuffAt.y - 24, 200, 22, 0), cuffAt, -10), kCuffBand);
        for (double x = -48; x <= 48; x += 32)
            fill(k, circle(rotatedClockwise(cuffAt + Vec{x, -13}, cuffAt, -10), 4.5), highlightOf(kCuff, 0.4));
    }));
    // Index and fist as one silhouette: ink round both, then the fills.
    stroke(c, index, ink.colour, 2 * ink.width);
    stroke(c, fist, ink.colour, 2 * ink.width);
    fill(c, index, kSkin);
    shadeCrescent(c, index, 10, light, kShade);
    fill(c, fist, kSkin);
    shadeCrescent(c, fist, 18, light, kShade);
    const Toon fold = Toon(kSkin).shadow(0.08).noGlint().lightFrom(light).outline({ink.colour, 5.5});
    for (const Shape& f : curled) toon(c, f, fold);
    toon(c, thumb, Toon(kSkin).shadow(0.1).noGlint().lightFrom(light).outline({ink.colour, 6}));
    // Creases where the index bends.
    for (double y : {-104.0, -140.0}) stroke(c, curve({{-13, y + 3}, {0, y - 3}, {13, y + 3}}), kCrease, 4.5);
    // A soft light on the fingertip.
    fill(c, ellipse({-8, -24}, 7, 12, -6), Colour{1, 1, 1, 0.45});
}

// ---------------------------------------------------------------------------------------------
// The strip's arrows, as the song's page arrows.

void arrow(Canvas& c, int direction) {
    const Vec m{c.width() / 2.0, c.height() / 2.0};
    ui::buttonBody(c, ui::fatArrow(m, c.width() - 14, c.height() - 14, direction, 18), palette::yellow);
}

// ---------------------------------------------------------------------------------------------
// The caption: bubbly letters, each its own bright colour, like the titles.

constexpr const char* kCaptionText = "Play!";

BubblyStyle captionStyle(double size) {
    BubblyStyle s;
    s.size = size;
    s.letters = {palette::red, palette::orange, palette::green, palette::blue, palette::magenta};
    s.fatten = 4;
    s.rim = 6;
    s.outline = {palette::ink, 7};
    s.bounce = 4;
    s.tilt = 5;
    s.tracking = 6;
    s.shadowOffset = {4, -7};
    s.shadowSoftness = 6;
    return s;
}

BubblyStyle fittedCaption() {
    constexpr double pad = 6;
    return fitted(kCaptionText, captionStyle(200), kCaption.w - 2 * pad, kCaption.h - 2 * pad);
}

}  // namespace

ARTGEN_FAMILY(builder_pieces) {
    picture(r, kCircle, hintCircle);
    picture(r, kPointer, pointingHand);
    picture(r, kBack, [](Canvas& c) { arrow(c, -1); });
    picture(r, kForward, [](Canvas& c) { arrow(c, +1); });
    const BubblyStyle caption = fittedCaption();
    picture(r, kCaption, [caption](Canvas& c) {
        drawBubbly(c, kCaptionText, {kCaption.w / 2.0, kCaption.h / 2.0}, caption);
    });
}
