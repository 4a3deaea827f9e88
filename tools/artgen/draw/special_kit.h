// Drawing pieces for the puppets with rigs of their own (penguins, robots, dinosaurs, monsters) and
// their finger pictures: eyes that close by degrees and may wear lashes, bows, bow ties, flowers,
// pacifiers, the baby's curl, freckles, little caps, egg-shaped bodies and fuzzy fur edges. Sizes
// are in pixels of the space being drawn in; every piece takes its outline width, so the same piece
// reads the same on a 1000-point puppet and on a 250-pixel finger picture.
#pragma once

#include <functional>
#include <vector>

#include "draw/color.h"
#include "draw/paint.h"
#include "framework/rng.h"

namespace artgen::special {

inline Ink inkOf(double width) { return {palette::ink, width}; }

// The box of the pixels `draw` paints, in its own coordinates, looked for within `area` (drawn at
// one pixel per unit); empty (x0 > x1) when it paints nothing there. For fitting a drawing into a
// smaller picture.
Box paintedBounds(const Box& area, const std::function<void(Canvas&)>& draw);

// ---------------------------------------------------------------------------------------------
// Eyes

struct EyeLook {
    Colour lid = palette::cream;      // skin of the lid that comes down over the eye
    Colour iris = palette::eyeDark;
    bool sclera = true;               // a white round the iris
    double ink = 7;
    int lashes = 0;                   // lashes on the outer corner (mommy, sister)
    Vec look{0, 0};                   // -1..1: where the iris sits off centre
    bool shutter = false;             // shut, the lid covers the whole eye (a robot's shutter)
};

// An eye of radius `r` centred at `at`: `open` 1 is wide open, 0 a happy closed arch, in between
// a lid covering the upper (1 - open) of the eye. `outer` is +1 when the eye's outer corner (where
// the lashes grow) is to the right, -1 to the left.
void puppetEye(Canvas& c, Vec at, double r, double open, const EyeLook& look, double outer);

// ---------------------------------------------------------------------------------------------
// Bodies

// A smooth egg standing on `bottom`: `halfWidth` at its widest (`widest` of the height up), the
// upper part narrowing by `narrow` (0..0.5) toward the top.
Shape egg(Vec bottom, double halfWidth, double height, double widest = 0.4, double narrow = 0.1);
// The points egg() draws its curve through, counter-clockwise from the bottom.
std::vector<Vec> eggPoints(Vec bottom, double halfWidth, double height, double widest = 0.4, double narrow = 0.1);

// A furry outline round the smooth shape through `controls`: small tufts about `tuft` wide.
Shape fur(const std::vector<Vec>& controls, double tuft, Rng& rng);

// A thick bent limb: a smooth tube through `points` (shoulder first), `radius` thick, as a
// closed shape with round ends.
Shape limb(const std::vector<Vec>& points, double radius);

// ---------------------------------------------------------------------------------------------
// Costume cues

// A ribbon bow `size` wide, turned clockwise by `degrees`.
void bow(Canvas& c, Vec centre, double size, double degrees, Colour colour, double ink);
// A bow tie `width` wide.
void bowTie(Canvas& c, Vec centre, double width, Colour colour, double ink);
// A flower of `petals` round petals, `r` to the petal tips.
void flower(Canvas& c, Vec centre, double r, Colour petals, Colour heart, double ink, int petalCount = 5,
            double degrees = 0);
// A pacifier hanging from `top` (the middle of the shield's upper edge, where it meets the lips):
// a shield `size` wide, its button and the ring below.
void pacifier(Canvas& c, Vec top, double size, Colour shield, Colour ring, double ink);
// The baby's single curl, growing up from `base` and curling toward `direction` (+1 right).
void babyCurl(Canvas& c, Vec base, double size, Colour colour, double ink, double direction = 1);
// A few freckles scattered about `centre` within `spread`.
void freckles(Canvas& c, Vec centre, double spread, double dot, Colour colour);
// A little peaked cap sitting on a head whose top is at `top`: crown `width` wide, the peak
// pointing toward `peak` (+1 right, -1 left), tilted clockwise by `degrees` about `top`.
void peakedCap(Canvas& c, Vec top, double width, double degrees, double peak, Colour crown,
               Colour brim, double ink);
// A small moustache of two rounded curls under `centre`, `width` wide.
void moustache(Canvas& c, Vec centre, double width, Colour colour, double ink);
// A string of beads along the smooth curve through `points`.
void necklace(Canvas& c, const std::vector<Vec>& points, double bead, Colour colour, double ink);

}  // namespace artgen::special
