// The song show's hand: a big friendly cartoon hand, palm toward the child, fingers spread, its
// wrist in a striped cuff at the bottom centre of the picture (the sprite's anchor).
//
// The game caps each fingertip with a finger puppet (kFingerW x kFingerH, centred on a point of
// this picture and turned by that finger's angle, stage_kit.h), and in each verse shows only one
// of them, so the bare fingers must look whole too: every finger points along its puppet's angle
// and ends, round, just inside the puppet's sleeve, and is narrower than the sleeve all the way
// up under it.
#include <cmath>
#include <vector>

#include "draw/paint.h"
#include "draw/stage_kit.h"
#include "draw/ui_kit.h"
#include "framework/registry.h"

using namespace artgen;
using namespace artgen::stage;

namespace {

const Ink kInk{palette::ink, 7};
constexpr Colour kSkin = ui::skin::tone;
constexpr Colour kCrease = Colour::hex(0xe9a987);
constexpr Colour kCuff = Colour::hex(0x3fb7e8);
constexpr Colour kCuffBand = Colour::hex(0xffffff);

// One finger: how far its fingertip stops short of the puppet's centre, how long it runs back
// from there into the palm, and its half widths at the tip, where the puppet's sleeve opens and
// at the root. Under the sleeve a finger is slim enough for the narrowest sleeve of every
// theme; below it, it widens into the palm.
struct FingerShape {
    double inset, length, tipHalf, sleeveHalf, rootHalf;
};
// Thumb, index, middle, ring, little.
constexpr FingerShape kShapes[5] = {{6, 300, 38, 39, 58},
                                    {6, 298, 37, 39, 52},
                                    {6, 327, 38, 39, 54},
                                    {6, 363, 37, 39, 52},
                                    {6, 226, 35, 37, 46}};

struct Finger {
    Vec tip, root, dir;
    Shape shape;
};

// The outline of a finger along its axis from `root` to the end of its round tip, its half
// width easing from the root's to the sleeve's and staying slim from there to the tip.
Shape fingerOutline(Vec root, Vec tip, const FingerShape& s) {
    return [=](cairo_t* cr) {
        const Vec d = tip - root;
        const double len = std::hypot(d.x, d.y);
        const Vec u = d * (1 / len), n{-u.y, u.x};
        const Vec end = tip - u * s.tipHalf;  // the tip circle's centre
        const double axis = len - s.tipHalf;
        const double sleeveAt = 1 - (kSleeveDepth - s.inset - s.tipHalf) / axis;  // where the sleeve opens
        auto half = [&](double t) {
            if (t >= sleeveAt) return s.sleeveHalf + (s.tipHalf - s.sleeveHalf) * (t - sleeveAt) / (1 - sleeveAt);
            const double k = t / sleeveAt, ease = k * k * (3 - 2 * k);
            return s.rootHalf + (s.sleeveHalf - s.rootHalf) * ease;
        };
        const int steps = 48;
        const double heading = std::atan2(u.y, u.x);
        cairo_new_sub_path(cr);
        for (int i = 0; i <= steps; ++i) {  // up the left side
            const double t = double(i) / steps;
            const Vec p = root + u * (axis * t) + n * half(t);
            cairo_line_to(cr, p.x, p.y);
        }
        cairo_arc_negative(cr, end.x, end.y, s.tipHalf, heading + M_PI / 2, heading - M_PI / 2);
        for (int i = steps; i >= 0; --i) {  // down the right side
            const double t = double(i) / steps;
            const Vec p = root + u * (axis * t) - n * half(t);
            cairo_line_to(cr, p.x, p.y);
        }
        cairo_arc_negative(cr, root.x, root.y, s.rootHalf, heading - M_PI / 2, heading + M_PI / 2);
        cairo_close_path(cr);
    };
}

Finger finger(int i) {
    const Fingertip& f = kFingertips[i];
    const FingerShape& s = kShapes[i];
    const Vec dir = direction(f.degrees);
    const Vec tip = f.at - dir * s.inset;
    const Vec root = f.at - dir * s.length;
    return {tip, root, dir, fingerOutline(root, tip, s)};
}

// The palm round the fingers' roots, narrowing to the wrist at the bottom centre.
Shape palm() {
    return blob({{330, 60}, {300, 132}, {250, 220}, {210, 330}, {206, 420}, {262, 456}, {372, 472},
                 {500, 448}, {612, 392}, {690, 320}, {702, 246}, {656, 170}, {566, 118}, {506, 60}},
                0.95);
}

void handPicture(Canvas& c) {
    Finger fingers[5];
    for (int i = 0; i < 5; ++i) fingers[i] = finger(i);
    const Shape hand = palm();
    const Vec light{-0.6, 0.8};
    const Colour tint{0.86, 0.8, 0.9, 1};  // the house shadow, a little softer on skin

    // One silhouette: the ink round every part first (twice as wide, so only its outer half
    // shows), then the fills, so the fingers grow out of the palm with no line at their roots.
    for (const Finger& f : fingers) stroke(c, f.shape, kInk.colour, 2 * kInk.width);
    stroke(c, hand, kInk.colour, 2 * kInk.width);
    for (const Finger& f : fingers) {
        fill(c, f.shape, kSkin);
        shadeCrescent(c, f.shape, 14, light, tint);
    }
    fill(c, hand, kSkin);
    shadeCrescent(c, hand, 26, light, tint);
    clipped(c, hand, [&] {
        // A soft glow in the middle of the palm.
        fill(c, ellipse({450, 300}, 140, 110, -10), Colour{1, 1, 1, 0.22});
    });

    // Creases across each finger, where it bends, below the puppet's sleeve.
    for (int i = 0; i < 5; ++i) {
        const Finger& f = fingers[i];
        const Vec side{f.dir.y, -f.dir.x};
        const double half = kShapes[i].sleeveHalf + 6;
        for (double back : {kSleeveDepth + 18.0, kSleeveDepth + 62.0}) {
            const Vec m = kFingertips[i].at - f.dir * back;
            if (i == 4 && back > kSleeveDepth + 40) continue;  // the little finger is short
            stroke(c, curve({m + side * (half * 0.5), m - f.dir * 5, m - side * (half * 0.5)}), kCrease, 5);
        }
    }
    // The palm's lines: the life line round the thumb's root and two across the palm.
    stroke(c, curve({{282, 392}, {312, 320}, {332, 250}, {356, 190}, {392, 146}}), kCrease, 6);
    stroke(c, curve({{290, 404}, {380, 392}, {470, 378}, {560, 360}}), kCrease, 6);
    stroke(c, curve({{390, 320}, {470, 312}, {550, 300}, {630, 296}}), kCrease, 6);

    // The cuff round the wrist: a rounded sleeve end with a white band.
    const Shape cuff = roundRect(270, 8, 290, 106, 34);
    toon(c, cuff, Toon(kCuff).shadow(0.16).noGlint().outline(kInk).with([&](Canvas& k) {
        fill(k, roundRect(260, 46, 310, 28, 0), kCuffBand);
        fill(k, roundRect(260, 86, 310, 10, 0), Colour{1, 1, 1, 0.35});
        for (double x = 297; x < 560; x += 44) fill(k, circle({x, 60}, 6), highlightOf(kCuff, 0.4));
    }));
}

}  // namespace

ARTGEN_FAMILY(hand) { r.picture(kHand.path, kHand.w, kHand.h, handPicture); }
