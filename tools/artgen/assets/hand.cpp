// The big hand of the song show and the family builder: a friendly cartoon hand, palm toward the
// child, fingers spread, its wrist in a striped cuff at the bottom centre of the picture (the
// sprite's anchor). Its fingers, palm and cuff are the hand kit's (draw/hand_kit.h).
//
// Both scenes cap the fingertips with finger puppets, and the song shows only one of them in each
// verse and the builder none until it is put on, so the bare fingers must look whole too: every
// finger points along its puppets' angle and ends, round, just inside their sleeves, and is
// narrower than the sleeves all the way up under them.
#include "draw/hand_kit.h"
#include "draw/paint.h"
#include "draw/stage_kit.h"
#include "framework/registry.h"

using namespace artgen;
using namespace artgen::hand;

namespace {

void handPicture(Canvas& c) {
    Finger fingers[5];
    for (int i = 0; i < 5; ++i) fingers[i] = finger(i);
    const Shape hand = palm();

    // One silhouette: the ink round every part first (twice as wide, so only its outer half
    // shows), then the fills, so the fingers grow out of the palm with no line at their roots.
    for (const Finger& f : fingers) stroke(c, f.outline, kInk.colour, 2 * kInk.width);
    stroke(c, hand, kInk.colour, 2 * kInk.width);
    for (const Finger& f : fingers) {
        fill(c, f.outline, kSkin);
        shadeCrescent(c, f.outline, 14, kLight, kShade);
    }
    fill(c, hand, kSkin);
    shadeCrescent(c, hand, 26, kLight, kShade);
    clipped(c, hand, [&] {
        // A soft glow in the middle of the palm.
        fill(c, ellipse({450, 300}, 140, 110, -10), Colour{1, 1, 1, 0.22});
    });

    // Creases across each finger, where it bends, below the puppets' sleeves.
    for (int i = 0; i < 5; ++i) {
        const Finger& f = fingers[i];
        const Vec side{f.dir.y, -f.dir.x};
        const double half = f.shape.sleeveHalf + 6;
        for (double back : {18.0, 62.0}) {
            const Vec m = f.sleeve - f.dir * back;
            if (i == 4 && back > 40) continue;  // the little finger is short
            stroke(c, curve({m + side * (half * 0.5), m - f.dir * 5, m - side * (half * 0.5)}), kCrease, 5);
        }
    }
    // The palm's lines: the life line round the thumb's root and two across the palm.
    stroke(c, curve({{282, 392}, {312, 320}, {332, 250}, {356, 190}, {392, 146}}), kCrease, 6);
    stroke(c, curve({{290, 404}, {380, 392}, {470, 378}, {560, 360}}), kCrease, 6);
    stroke(c, curve({{390, 320}, {470, 312}, {550, 300}, {630, 296}}), kCrease, 6);

    // The cuff round the wrist: a rounded sleeve end with a white band.
    const double cuffX = kW / 2.0 - 145;
    toon(c, cuff(), Toon(kCuff).shadow(0.16).noGlint().outline(kInk).with([&](Canvas& k) {
        fill(k, roundRect(cuffX - 10, 46, 310, 28, 0), kCuffBand);
        fill(k, roundRect(cuffX - 10, 86, 310, 10, 0), Colour{1, 1, 1, 0.35});
        for (double x = cuffX + 27; x < cuffX + 290; x += 44) fill(k, circle({x, 60}, 6), highlightOf(kCuff, 0.4));
    }));
}

}  // namespace

ARTGEN_FAMILY(hand) { r.picture(stage::kHand.path, kW, kH, handPicture); }
