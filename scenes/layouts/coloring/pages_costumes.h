// Drawing pieces the costume pages share: limbs, eyes, smiles, bows and a few shape tools.
#pragma once

#include <vector>

#include "scenes/layouts/coloring/PageArt.h"

namespace coloring::costume {

using V = eng::Vec2;

inline constexpr double kPi = 3.14159265358979323846;

// The unit vector `degrees` anticlockwise from +x; a vector made one long; the one at right angles to
// it, to its left.
V dir(double degrees);
V unit(V v);
V normal(V v);

// A limb along the joints, `r0` thick at the first and `r1` at the last, round at its ends and at
// the outside of every bend.
Path limb(const std::vector<V>& joints, double r0, double r1);
// A pupil with its highlight left open: the disc, a cut in to the highlight and round it the other way.
Path pupil(V centre, double r, V shine, double shineR);
// A round eye looking a little toward `look` (a unit direction), its pupil and highlight marked.
Region eye(V c, double rx, double ry, V look = {0, 0});
// A smiling mouth `w` wide whose middle dips `depth` below its corners' height.
Path smile(V centre, double w, double depth);
// The region mirrored about x = `aboutX`, its lines and marks too.
Region mirroredRegion(const Region& r, double aboutX);
// A bow tied at `c`: two rounded wings and the knot between them, turned by `degrees`.
Region bow(V c, double w, double h, double degrees);
// The points of the ellipse (centre, rx, ry) from `from` to `to` degrees, anticlockwise from +x.
std::vector<V> ellipseArc(V c, double rx, double ry, double from, double to, int steps = 48);
// The paths one after another, as one outline.
Path joined(std::vector<Path> parts);
// The whole drawing grown by `k` about `about` (the line width stays).
void grow(PageArt& art, double k, V about);

}  // namespace coloring::costume
