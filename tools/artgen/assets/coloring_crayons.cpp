// The coloring book's twelve crayons: crayon i is wax of exactly the palette's colour i (so the child
// sees the colour it paints with) under a paper wrapper of the same colour with zigzag bands, a
// pointed tip, a highlight down its left and a shade down its right, in the house outline. Each
// stands on the middle of its bottom edge, where the coloring book's description places it.
#include <algorithm>
#include <vector>

#include "draw/coloring_kit.h"
#include "draw/paint.h"
#include "draw/shapes.h"
#include "framework/registry.h"

using namespace artgen;
using namespace artgen::book;

namespace {

constexpr double kMid = kCrayonW / 2.0;
constexpr double kWaxHalf = 31, kWrapperHalf = 34;
constexpr double kFoot = 4, kShoulder = 190, kTipTop = kCrayonH - 8, kTipHalf = 11;
constexpr double kWrapperFrom = 26, kWrapperTo = 176;
const Ink kInk{palette::ink, 6};

Colour colourOf(eng::Color3B c) { return {c.r / 255.0, c.g / 255.0, c.b / 255.0, 1}; }

// Half the wax's width at height y: the body's, narrowing up the tip.
double halfWidth(double y) {
    if (y <= kShoulder) return kWaxHalf;
    const double t = std::min(1.0, (y - kShoulder) / (kTipTop - kShoulder));
    return kWaxHalf + (kTipHalf - kWaxHalf) * t;
}

// The lane of the crayon between two fractions of its half width (negative: left of the middle),
// following the tip's taper.
Shape lane(double from, double to) {
    std::vector<Vec> left, right;
    for (double y : {-10.0, kShoulder, kTipTop + 10}) {
        const double h = halfWidth(std::min(y, kTipTop));
        left.push_back({kMid + from * h, y});
        right.push_back({kMid + to * h, y});
    }
    std::vector<Vec> ring(left.begin(), left.end());
    ring.insert(ring.end(), right.rbegin(), right.rend());
    return roundedPolygon(ring, 0);
}

// A zigzag across the wrapper at height y.
Shape zigzag(double y, double amplitude) {
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        const int teeth = 8;
        for (int k = 0; k <= teeth; ++k) {
            const double x = kMid - kWrapperHalf + 2 * kWrapperHalf * k / teeth;
            const double yy = y + (k % 2 ? amplitude : -amplitude);
            if (k == 0) cairo_move_to(cr, x, yy);
            else cairo_line_to(cr, x, yy);
        }
    };
}

void crayonPicture(Canvas& c, Colour wax) {
    // The wax, body and tip in one piece: outline round the union, then the fill over both.
    const Shape body = roundRect(kMid - kWaxHalf, kFoot, 2 * kWaxHalf, kShoulder + 10 - kFoot, 9);
    const Shape tip = roundedPolygon({{kMid - kWaxHalf, kShoulder - 4}, {kMid + kWaxHalf, kShoulder - 4},
                                      {kMid + kTipHalf, kTipTop}, {kMid - kTipHalf, kTipTop}},
                                     9);
    const Shape waxShape = group({body, tip});
    stroke(c, body, kInk.colour, 2 * kInk.width);
    stroke(c, tip, kInk.colour, 2 * kInk.width);
    fill(c, waxShape, wax);
    const Colour shade = shadowOf(wax, 1.1), light{1, 1, 1, 0.4};
    clipped(c, waxShape, [&] {
        fill(c, lane(0.58, 1.5), shade);
        fill(c, lane(-0.76, -0.5), light);
    });
    // Where the tip was sharpened: a soft ring round the top of the body.
    clipped(c, tip, [&] { stroke(c, curve({{kMid - kWaxHalf, kShoulder + 4}, {kMid, kShoulder - 3},
                                            {kMid + kWaxHalf, kShoulder + 4}}),
                                 shade, 3); });

    // The paper wrapper, a little wider than the wax, in the wax's own colour.
    const bool lightColour = 0.3 * wax.r + 0.59 * wax.g + 0.11 * wax.b > 0.55;
    const Colour band = lightColour ? palette::ink.withAlpha(0.5) : Colour{1, 1, 1, 0.75};
    const Shape wrapper = roundRect(kMid - kWrapperHalf, kWrapperFrom, 2 * kWrapperHalf, kWrapperTo - kWrapperFrom, 5);
    fill(c, wrapper, wax);
    clipped(c, wrapper, [&] {
        for (double y : {kWrapperFrom + 16, kWrapperTo - 16}) stroke(c, zigzag(y, 5), band, 4);
        for (double y : {kWrapperFrom + 5, kWrapperTo - 5})
            stroke(c, curve({{kMid - kWrapperHalf, y}, {kMid + kWrapperHalf, y}}), band, 3);
        fill(c, roundRect(kMid + 0.6 * kWaxHalf, 0, 40, kCrayonH, 0), shade);
        fill(c, roundRect(kMid - 0.76 * kWaxHalf, 0, 0.26 * kWaxHalf, kCrayonH, 0), light);
    });
    outline(c, wrapper, kInk);
}

}  // namespace

ARTGEN_FAMILY(coloring_crayons) {
    for (int i = 0; i < coloring::kCrayons; ++i) {
        const Colour wax = colourOf(coloring::kPalette[i]);
        picture(r, crayon(i), [wax](Canvas& c) { crayonPicture(c, wax); });
    }
}
