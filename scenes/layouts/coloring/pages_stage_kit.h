// The drawing kit the stage's pages and the figure pages share: round shapes (puffs, bands,
// leaves), eyes with a sparkle, smiles and the baby's curl.
#pragma once

#include <vector>

#include "scenes/layouts/coloring/PageArt.h"

namespace coloring::stage_kit {

using V = eng::Vec2;

inline constexpr double kPi = 3.14159265358979323846;

double rad(double degrees);
V polar(V centre, double r, double degrees);
V lerp(V a, V b, double t);

// A region of the shape, its lines and marks still to come.
Region region(Path shape);

struct Puff {
    V centre;
    double r;
};
// The outline of overlapping circles joined into one shape, as seen from `from` (a point every
// circle can be seen from): puffy clouds, leafy crowns, fluffy fur, with a dip between puffs.
Path puffs(V from, const std::vector<Puff>& circles);
// A band along the smooth line through `through`, `w0` wide at its start and `w1` at its end,
// each end rounded or cut square: stems, trunks, branches, limbs.
Path band(const std::vector<V>& through, double w0, double w1, bool roundStart = true, bool roundEnd = true);
// A leaf from `stalk` to `tip`, `width` across at its widest, a little fuller toward the stalk, and
// the vein down its middle.
Path leaf(V stalk, V tip, double width);
Path vein(V stalk, V tip);

// A pupil with its round highlight left open, so the eye sparkles.
Path pupil(V centre, double r);
// A big round open eye: its edge as a line, its pupil looking a little `toward`.
void openEye(Region& on, V centre, double r, V toward = {0, -0.1});
// A smile `w` wide, its middle `depth` below its corners: an arc of a circle.
Path smile(V centre, double w, double depth);
// The baby's single curl of hair, rising from `base` and curling over to the right.
Path babyCurl(V base, double size);

}  // namespace coloring::stage_kit
