// Drawing helpers the animal pages share (pages_animals.cpp): symmetric bodies, tubes for arms,
// tails and trunks, legs with feet, cutting a shape along a curve and joining two, lines across and
// into shapes, and the puppets' faces and cues: eyes, lashes, mouths, whiskers, freckles, a bow tie,
// a flower, a hair bow and a pacifier. Coordinates are those of a page's outline picture, y up.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "scenes/layouts/coloring/PageArt.h"

namespace coloring::animals {

using eng::Vec2;

inline constexpr double kPi = 3.14159265358979323846;

inline Vec2 lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }

// ---------------------------------------------------------------------------------------------
// Shapes

// The smooth closed curve through the right half's points, from the top on the middle line x = mid
// down to the bottom on it, and their mirror images up the left side.
Path symmetric(double mid, const std::vector<Vec2>& half, double tension = 1);
// A pear-shaped body about `c`: `top` and `bottom` are its widths there, in radii.
Path pear(Vec2 c, double rx, double ry, double top = 0.78, double bottom = 1.0);
// A rounded tube along the smooth line through `spine`, `r0` thick at its start and `r1` at its end,
// with round ends: an arm, a tail, a trunk.
Path tube(const std::vector<Vec2>& spine, double r0, double r1);
// The two sides of that tube, from its start to its end.
std::pair<Path, Path> tubeSides(const std::vector<Vec2>& spine, double r0, double r1);
// A short sturdy leg from the hip down to a round foot on the ground, the toes turned outward by
// `side` (-1: to the left of the picture).
Path legWithFoot(Vec2 hip, double r, Vec2 foot, double frx, double fry, double side);
// The part of a round shape above (or below) the curve y = cut(x): its edge on that side and the
// curve between the two places the edge crosses it. The shape must cross the curve just twice.
Path cutBy(const Path& shape, const std::function<double(double)>& cut, bool above);
// A curve y = cut(x) sagging from `y` at the middle line: up by `rise` at `halfWidth` either side.
std::function<double(double)> sag(double mid, double y, double rise, double halfWidth);
// The outline of two overlapping round shapes together, where their edges cross just twice (a trunk
// hanging out of a face): each one's edge outside the other, joined where they cross.
Path unite(Path a, Path b);
// The points of an open line that lie inside a shape.
Path insidePart(const Path& line, const Path& shape);
// The edge of a pointed leaf from `a` on a stalk out to `tip` and back to `b`, `width` across.
std::vector<Vec2> leafEdge(Vec2 a, Vec2 tip, Vec2 b, double width);

// A point on the smooth line through `spine`, `t` of the way along it, and the line's normal there.
struct OnLine {
    Vec2 at, normal;
};
OnLine along(const std::vector<Vec2>& spine, double t);
// A line across a tube along `spine` at `t`, `r` either side of it (a ring round a tail, a stripe).
Path across(const std::vector<Vec2>& spine, double t, double r, double bow = 0.12);
// The line round the end of a tube along `spine`, `back` from its end: where a paw begins.
Path cuff(const std::vector<Vec2>& spine, double r, double back);
// A tapering stripe drawn in from a shape's edge at height y: `length` long, slanting by `drop`.
Path stripeIn(const Path& shape, double y, double side, double length, double drop = 0);
// A line across a round shape at height y, from edge to edge, sagging by `dip` in the middle.
Path acrossAt(const Path& shape, double y, double dip);

// ---------------------------------------------------------------------------------------------
// Faces

// The pupil of an eye `rx` x `ry` about `c`, looking a little toward `look`, with its shine.
Path pupil(Vec2 c, double rx, double ry, Vec2 look, double size = 0.6);
// A big round eye drawn on a region: its edge as a line and its pupil as a mark.
void eyeOn(Region& on, Vec2 c, double rx, double ry, Vec2 look = {0.08, -0.06}, double size = 0.6);
// A cat's eye: the big round eye, a ring of iris and a smaller pupil.
void catEyeOn(Region& on, Vec2 c, double rx, double ry);
// Three lashes fanning up and out from the eye's outer top edge (`side` -1: the eye on the left).
void lashesOn(Region& on, Vec2 c, double rx, double ry, double side);
// The animal mouth under a nose at `top`: a short line down, then a curl out to each side.
std::vector<Path> snoutMouth(Vec2 top, double w, double h);
// Three whiskers fanning out from `from` (`side` -1: toward the left).
void whiskersOn(Region& on, Vec2 from, double length, double side);
// Three small freckles round `at`.
void frecklesOn(Region& on, Vec2 at, double size);

// ---------------------------------------------------------------------------------------------
// Member cues

// One wing of a bow tie knotted at `knot`, `w` x `h` (side -1: the left wing).
Path bowTieWing(Vec2 knot, double w, double h, double side);
// A five-petalled flower `r` across: the outline of its five round petals together.
Path flowerPetals(Vec2 c, double r, double degrees = 0);
// A hair bow: two rounded loops either side of the knot, as one shape; its knot and folds as lines.
Region hairBow(Vec2 c, double w, double h, double degrees = 0);
// A baby's pacifier `w` x `h` about `c`: the shield with its knob and two little holes, and below
// it the part of the ring that hangs out from behind it.
Region pacifier(Vec2 c, double w, double h);

}  // namespace coloring::animals
