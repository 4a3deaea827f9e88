// Backdrop building blocks: sky gradients, soft glows and sunbursts, rolling hills and grass.
#pragma once

#include <utility>
#include <vector>

#include "draw/color.h"
#include "draw/shapes.h"
#include "framework/rng.h"

namespace artgen {

// Fills the whole canvas with a vertical gradient through (y, colour) stops, y in canvas pixels.
void verticalGradient(Canvas& c, const std::vector<std::pair<double, Colour>>& stops);

// A soft round glow: `inner` at the centre fading to transparent at `radius`.
void glow(Canvas& c, Vec centre, double radius, Colour inner);

// Broad rays from `centre` alternating with gaps, fading out toward `radius`.
void sunburst(Canvas& c, Vec centre, double radius, int rays, Colour colour, double turnDegrees = 0);

// The region under a smooth ridge through `crest` points (left to right), down to the canvas
// bottom and widened past both sides so the ridge runs off the edges.
Shape hill(const Canvas& c, std::vector<Vec> crest);

// Grass tufts (small clusters of rounded blades) scattered with `rng` over the part of `region`
// that lies between y0 and y1, smaller toward y1 for depth.
void grassTufts(Canvas& c, Rng& rng, const Shape& region, double y0, double y1, int count,
                Colour colour, double bladeLength);

}  // namespace artgen
