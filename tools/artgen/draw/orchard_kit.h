// Outdoor picture-book pieces: lumpy foliage and cloud outlines (a ring of outward bulges, the way
// a child draws a tree top or a cloud) and soft drop shadows.
#pragma once

#include <vector>

#include "draw/color.h"
#include "draw/paint.h"
#include "framework/rng.h"

namespace artgen {

// Points spaced evenly (by arc length) along the smooth closed curve through `controls` (the curve
// blob() draws), about `spacing` apart, each spacing varied by up to `jitter` (0..1) of itself.
// The ring runs counter-clockwise on screen (y up), whatever the order of `controls`.
std::vector<Vec> ringAlong(const std::vector<Vec>& controls, double spacing, Rng& rng,
                           double jitter = 0.35);

// A closed outline made of one outward bulge per edge of `ring` (counter-clockwise), each bulging
// `bulge` times its edge length (0.5: half circles). The bulges meet in small inward cusps: a
// foliage, bush or cloud edge.
Shape scallop(std::vector<Vec> ring, double bulge = 0.32);

// A lumpy foliage (or cloud) outline around the smooth shape through `controls`, with lobes about
// `lobe` wide.
Shape foliage(const std::vector<Vec>& controls, double lobe, Rng& rng, double bulge = 0.32);

// Short curved strokes inside `region` suggesting leaf clusters: small arcs opening downward,
// scattered with `rng`, `count` of them about `size` wide.
void leafMarks(Canvas& c, const Shape& region, Rng& rng, int count, double size, Colour colour,
               double width);

// Paints the part of `s` that a copy of it moved by `shift` no longer covers: a band along the
// edges facing away from the shift that follows every lobe of the outline (sunlit tops with a
// shift down and right, shaded undersides with a shift up).
void edgeBand(Canvas& c, const Shape& s, Vec shift, Colour colour);

// A soft shadow of `s` moved by `offset`: the shape spread in a few translucent rings that fade
// outward over `softness` pixels, so it reads as a blurred shadow.
void softShadow(Canvas& c, const Shape& s, Vec offset, Colour colour, double softness);

// Moves the origin so that drawing happens in screen coordinates for a picture of the canvas's
// size placed with its centre at `centre` (anchor 0.5, 0.5).
void enterScreen(Canvas& c, Vec centre);
// The same for a picture placed by its anchor point `anchor` (fractions of its size) at `at`.
void enterScreen(Canvas& c, Vec at, Vec anchor);

}  // namespace artgen
