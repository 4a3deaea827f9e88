// The sizes the studio mascot's four part pictures are drawn at. Their paths and their places in the
// mascot's 600 x 500 box are the splash's rows (scenes/layouts/SplashLayout.h); the sizes are chosen
// so the parts join into one cow in that box. The generator draws every part in the box's own
// coordinates (origin bottom-left, y up), so a part lands where the scene puts it.
#pragma once

#include "draw/spot.h"
#include "scenes/layouts/SplashLayout.h"

namespace artgen::mascot {

struct PictureSize {
    int w, h;
};
inline constexpr PictureSize kSizes[splash::PARTS] = {
    {160, 118},  // tail
    {88, 108},   // mouth
    {540, 402},  // body
    {340, 320},  // head
};

// Where a part's picture shows in the mascot's box, at the size it is drawn at.
constexpr Spot part(splash::Part p) { return spot(splash::kParts[p], kSizes[p].w, kSizes[p].h); }

// The bottom-left corner of a part's picture in the mascot's box, the picture at full size (the
// mouth as it shows open).
constexpr Vec corner(const Spot& s) { return {s.at.x - s.anchor.x * s.w, s.at.y - s.anchor.y * s.h}; }

}  // namespace artgen::mascot
