// The finger math's counting hand: the song's big friendly hand (its skin, creases, ink and striped
// cuff, draw/hand_kit.h), palm toward the child, showing one to five fingers the way a child counts
// them: the index finger first, then the middle, the ring and the little finger, the thumb last.
// The raised fingers fan out with clear gaps between them; the others curl down over the palm, their
// nails showing, and a folded thumb lies across them. The wrist stands at the middle of the bottom
// edge, the sprite's anchor.
#include <cmath>
#include <vector>

#include "draw/hand_kit.h"
#include "draw/paint.h"
#include "draw/quiz_kit.h"
#include "framework/registry.h"

using namespace artgen;
using namespace artgen::quizart;

namespace {

using hand::kCrease;
using hand::kCuff;
using hand::kCuffBand;
using hand::kInk;
using hand::kLight;
using hand::kShade;
using hand::kSkin;

constexpr double kMidX = kHandW / 2.0;

// A finger of the counting hand: where it leaves the palm, its lean from straight up (clockwise, in
// degrees), how far it reaches, and its half widths at the tip and the root.
struct Bone {
    Vec root;
    double degrees, length, tipHalf, rootHalf;
};

// Thumb, index, middle, ring, little.
constexpr Bone kBones[5] = {
    {{kMidX - 115, 200}, -52, 215, 37, 50},
    {{kMidX - 105, 370}, -14, 265, 34, 42},
    {{kMidX - 20, 385}, -3, 285, 35, 43},
    {{kMidX + 65, 378}, 8, 262, 34, 42},
    {{kMidX + 142, 352}, 20, 212, 31, 38},
};
// The order a child raises them in: index, middle, ring, little, thumb.
constexpr int kCountOrder[5] = {1, 2, 3, 4, 0};

Vec direction(double degrees) {
    const double a = degrees * M_PI / 180;
    return {std::sin(a), std::cos(a)};
}

Shape raisedFinger(const Bone& b) {
    const Vec dir = direction(b.degrees);
    const Vec end = b.root + dir * b.length;
    const Vec sleeve = b.root + dir * (b.length * 0.55);
    return hand::fingerOutline(b.root, end, sleeve, {0, b.length, b.tipHalf, b.tipHalf + 1, b.rootHalf});
}

Shape palm() {
    return blob({{kMidX - 78, 70},  {kMidX - 98, 150}, {kMidX - 160, 250}, {kMidX - 170, 330},
                 {kMidX - 150, 400}, {kMidX - 60, 428}, {kMidX + 40, 428},  {kMidX + 140, 408},
                 {kMidX + 182, 360}, {kMidX + 186, 270}, {kMidX + 160, 170}, {kMidX + 100, 110},
                 {kMidX + 78, 70}},
                0.95);
}

Shape cuff() { return roundRect(kMidX - 125, 6, 250, 96, 30); }

// A finger curled down over the palm: its back from the bent knuckle, just above the palm's top
// edge, down to its nail.
void foldedFinger(Canvas& c, const Bone& b) {
    const double half = b.tipHalf;
    // Curled toward the middle of the palm, so the little finger stays inside its edge.
    const double x = b.root.x + (kMidX + 20 - b.root.x) * 0.22;
    const Vec top{x, b.root.y + 40};
    const Vec bottom{x + (kMidX + 20 - x) * 0.12, top.y - 150};
    const Shape back = capsule(bottom, top, half);
    fill(c, back, kSkin);
    shadeCrescent(c, back, 12, kLight, kShade);
    outline(c, back, kInk);
    // The bent knuckle's crease and the nail at the tucked-in tip.
    const Vec k = top - Vec{0, half * 0.9};
    stroke(c, curve({k + Vec{-half * 0.5, 4}, k, k + Vec{half * 0.5, 4}}), kCrease, 5);
    const Vec nail = bottom + Vec{0, half * 0.72};
    toon(c, ellipse(nail, half * 0.56, half * 0.62), Toon(ui::skin::nail).noGlint().shadow(0).outline({palette::ink, 4}));
}

// The thumb folded across the palm, over the curled fingers, its nail toward the little finger.
void foldedThumb(Canvas& c) {
    const Bone& b = kBones[0];
    const Vec from = b.root + Vec{10, 0};
    const Vec to{kMidX + 48, 272};
    const Shape thumb = stage::taper(from, to, b.rootHalf, b.tipHalf);
    fill(c, thumb, kSkin);
    shadeCrescent(c, thumb, 12, kLight, kShade);
    outline(c, thumb, kInk);
    const Vec u = (to - from) * (1 / std::hypot(to.x - from.x, to.y - from.y));
    const Vec nail = to - u * (b.tipHalf * 0.75);
    toon(c, ellipse(nail, b.tipHalf * 0.62, b.tipHalf * 0.5, -std::atan2(u.y, u.x) * 180 / M_PI),
         Toon(ui::skin::nail).noGlint().shadow(0).outline({palette::ink, 4}));
    stroke(c, curve({from + u * 70 + Vec{-8, 26}, from + u * 66, from + u * 70 + Vec{8, -26}}), kCrease, 5);
}

}  // namespace

void artgen::quizart::countingHand(Canvas& c, int count) {
    bool raised[5] = {};
    for (int k = 0; k < count; ++k) raised[kCountOrder[k]] = true;
    std::vector<Shape> fingers;
    for (int i = 0; i < 5; ++i)
        if (raised[i]) fingers.push_back(raisedFinger(kBones[i]));
    const Shape hand = palm();

    // One silhouette for the palm and the raised fingers: the ink round every part first (twice as
    // wide, so only its outer half shows), then the fills, so no line crosses a finger's root.
    for (const Shape& f : fingers) stroke(c, f, kInk.colour, 2 * kInk.width);
    stroke(c, hand, kInk.colour, 2 * kInk.width);
    for (const Shape& f : fingers) {
        fill(c, f, kSkin);
        shadeCrescent(c, f, 12, kLight, kShade);
    }
    fill(c, hand, kSkin);
    shadeCrescent(c, hand, 22, kLight, kShade);
    clipped(c, hand, [&] { fill(c, ellipse({kMidX + 10, 250}, 120, 95, -10), Colour{1, 1, 1, 0.22}); });

    // Creases across each raised finger where it bends.
    for (int i = 0; i < 5; ++i) {
        if (!raised[i]) continue;
        const Bone& b = kBones[i];
        const Vec dir = direction(b.degrees), side{dir.y, -dir.x};
        for (double along : {0.42, 0.68}) {
            if (i == 0 && along > 0.5) continue;
            const Vec m = b.root + dir * (b.length * along);
            const double half = b.tipHalf * 0.5;
            stroke(c, curve({m + side * half, m - dir * 5, m - side * half}), kCrease, 5);
        }
    }
    // The palm's lines.
    stroke(c, curve({{kMidX - 100, 330}, {kMidX - 72, 260}, {kMidX - 60, 190}, {kMidX - 40, 130}}), kCrease, 6);
    stroke(c, curve({{kMidX - 110, 345}, {kMidX - 20, 340}, {kMidX + 70, 322}, {kMidX + 150, 300}}), kCrease, 6);

    // The curled fingers, then the thumb over them.
    for (int i = 1; i < 5; ++i)
        if (!raised[i]) foldedFinger(c, kBones[i]);
    if (!raised[0]) foldedThumb(c);

    // The cuff round the wrist, striped like the song's.
    const double x0 = kMidX - 125;
    toon(c, cuff(), Toon(kCuff).shadow(0.16).noGlint().outline(kInk).with([&](Canvas& k) {
        fill(k, roundRect(x0 - 10, 40, 270, 26, 0), kCuffBand);
        fill(k, roundRect(x0 - 10, 78, 270, 9, 0), Colour{1, 1, 1, 0.35});
        for (double x = x0 + 25; x < x0 + 250; x += 40) fill(k, circle({x, 53}, 6), highlightOf(kCuff, 0.4));
    }));
}

ARTGEN_FAMILY(math_hands) {
    for (int i = 0; i < math::kCounts; ++i)
        r.picture(math::kHands[i], kHandW, kHandH, [i](Canvas& c) { countingHand(c, i + 1); });
}
