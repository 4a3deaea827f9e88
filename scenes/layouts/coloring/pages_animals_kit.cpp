/*
 * Builds the animal drawings' outlines and face details from points, circles and smooth curves,
 * and keeps no state between calls. Shape helpers return a new path: some lay points out directly,
 * others cut, join or filter outlines already made. Lines that follow a limb all start from the
 * curve through its spine, measured by length, so a ring or cuff lands on the tube drawn from the
 * same spine. The face helpers instead append to the region passed in, strokes to its lines and
 * filled spots to its marks. Angles are in degrees, counterclockwise from the right.
 */
#include "scenes/layouts/coloring/pages_animals_kit.h"

#include <algorithm>
#include <cmath>

namespace coloring::animals {

namespace {

// A zero vector gives straight up, which avoids dividing by zero and still hands callers a
// direction of length 1.
Vec2 unit(Vec2 v) {
    const double l = v.length();
    return l > 0 ? v * (1 / l) : Vec2{0, 1};
}
// A quarter turn counterclockwise with y up: right (1, 0) becomes up (0, 1). Adding this normal
// therefore moves to the left of the direction of travel, which tube and leafEdge rely on.
Vec2 perp(Vec2 v) { return {-v.y, v.x}; }

Vec2 polar(Vec2 c, double r, double degrees) {
    return {c.x + r * std::cos(degrees * kPi / 180), c.y + r * std::sin(degrees * kPi / 180)};
}

// Where the segment a-b crosses the curve y = cut(x) (a and b lie on its two sides).
Vec2 crossing(Vec2 a, Vec2 b, const std::function<double(double)>& cut) {
    // Bisection: `lo` stays on a's side of the curve and `hi` on b's, so the crossing is between
    // them. Forty halvings leave an error far below anything visible, and `cut` needs no formula
    // for its inverse.
    auto side = [&](Vec2 p) { return p.y - cut(p.x); };
    double lo = 0, hi = 1;
    const bool aAbove = side(a) >= 0;
    for (int i = 0; i < 40; ++i) {
        const double t = (lo + hi) / 2;
        ((side(lerp(a, b, t)) >= 0) == aAbove ? lo : hi) = t;
    }
    return lerp(a, b, (lo + hi) / 2);
}

// The x where a round shape's edge crosses the height y, on its left (side -1) or right side.
double edgeX(const Path& shape, double y, double side) {
    // If no edge reaches the height y, this starting value of 1e9 or -1e9 comes back, so y must
    // lie within the shape's height.
    double best = side < 0 ? 1e9 : -1e9;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 a = shape[i], b = shape[(i + 1) % shape.size()];
        // Skips edges wholly above or below y, and level ones, which would divide by zero. A
        // corner exactly at y counts for both its edges, harmless when taking a minimum or
        // maximum.
        if ((a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
        const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        best = side < 0 ? std::min(best, x) : std::max(best, x);
    }
    return best;
}

// Whether p lies inside the closed outline `shape`.
bool inside(const Path& shape, Vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = shape.size() - 1; i < shape.size(); j = i++) {
        const Vec2 a = shape[i], b = shape[j];
        // Counts the edges crossed by a ray going right from p; an odd count means inside. The
        // strict test on one end and not the other makes a corner at p's height count once rather
        // than twice.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) in = !in;
    }
    return in;
}

// The shoelace sum: positive when the points run counterclockwise with y up, negative when
// clockwise. unite uses the sign to give both outlines the same direction.
double signedArea(const Path& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

// Where the segments a-b and c-d cross: the fraction along a-b, or a negative number.
double crossAt(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 r = b - a, q = d - c;
    const double den = r.x * q.y - r.y * q.x;
    if (std::abs(den) < 1e-12) return -1;
    const Vec2 ac = c - a;
    const double t = (ac.x * q.y - ac.y * q.x) / den, u = (ac.x * r.y - ac.y * r.x) / den;
    // Each segment owns its start but not its end, so a crossing at a shared corner isn't reported
    // by both neighbours, which would upset the count of hits in unite.
    return t >= 0 && t < 1 && u >= 0 && u < 1 ? t : -1;
}

// A round dark dot with a small round shine cut out of it (one outline, so it fills as a mark).
Path shinyDot(Vec2 c, double r, Vec2 shine, double shineR) {
    // Both circles start on the ray from the dot's centre through the shine, so the path steps
    // across to the shine and back along one line, leaving no visible slit.
    const double a0 = std::atan2(shine.y - c.y, shine.x - c.x);
    Path out;
    const int steps = 72;
    for (int i = 0; i <= steps; ++i) {
        const double a = a0 + 2 * kPi * i / steps;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    // The shine runs the opposite way round from the dot, so it stays a hole under the nonzero
    // fill rule as well as the even-odd one.
    for (int i = 0; i <= steps; ++i) {
        const double a = a0 - 2 * kPi * i / steps;
        out.push_back({shine.x + shineR * std::cos(a), shine.y + shineR * std::sin(a)});
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shapes

Path symmetric(double mid, const std::vector<Vec2>& half, double tension) {
    std::vector<Vec2> pts = half;
    // The first and last points sit on the middle line and are not mirrored, or they would be
    // doubled. Six points in `half` make ten in all. `half` needs at least two points, since the
    // unsigned index would wrap below zero.
    for (std::size_t i = half.size() - 2; i >= 1; --i) pts.push_back({2 * mid - half[i].x, half[i].y});
    return blob(pts, tension);
}

// Works in radii from the centre. The shoulder uses at least 0.9 for `top`, so a narrow top tapers
// the head end without pinching the body: with 0.78 the upper point is 0.48 rx out, the shoulder
// still 0.84 rx.
Path pear(Vec2 c, double rx, double ry, double top, double bottom) {
    auto at = [&](double u, double v) { return Vec2{c.x + u * rx, c.y + v * ry}; };
    return symmetric(c.x, {at(0, 1), at(0.62 * top, 0.9), at(0.93 * std::max(top, 0.9), 0.35), at(0.97 * bottom, -0.4),
                           at(0.74 * bottom, -0.88), at(0, -0.99)},
                     0.95);
}

Path tube(const std::vector<Vec2>& spine, double r0, double r1) {
    const auto [left, right] = tubeSides(spine, r0, r1);
    const Vec2 start = (left.front() + right.front()) * 0.5, end = (left.back() + right.back()) * 0.5;
    // Round ends: from one side round the end to the other.
    const double endAngle = std::atan2(left.back().y - end.y, left.back().x - end.x) * 180 / kPi;
    // For a spine running right, the left side is at 90 degrees. The end cap goes 90 to -90
    // through 0, ahead of the tube; the start cap goes -90 to -270 through -180, behind it.
    // Turning the other way would fold the caps into the tube.
    const double startAngle = std::atan2(left.front().y - start.y, left.front().x - start.x) * 180 / kPi;
    Path out = left;
    for (const Vec2& q : arc(end, r1, endAngle, endAngle - 180)) out.push_back(q);
    for (auto it = right.rbegin(); it != right.rend(); ++it) out.push_back(*it);
    for (const Vec2& q : arc(start, r0, startAngle - 180, startAngle - 360)) out.push_back(q);
    return out;
}

// Eight points clockwise from the top left. The top edge sits 0.6 r above the hip, to overlap the
// body. `side` only picks which end of the foot reaches 0.98 of frx instead of 0.94.
Path legWithFoot(Vec2 hip, double r, Vec2 foot, double frx, double fry, double side) {
    return blob({{hip.x - r, hip.y + r * 0.6}, {hip.x + r, hip.y + r * 0.6}, {hip.x + r * 0.96, foot.y + fry * 0.9},
                 {foot.x + frx * (side > 0 ? 0.98 : 0.94), foot.y + fry * 0.05}, {foot.x + frx * 0.6, foot.y - fry * 0.92},
                 {foot.x - frx * 0.6, foot.y - fry * 0.92}, {foot.x - frx * (side < 0 ? 0.98 : 0.94), foot.y + fry * 0.05},
                 {hip.x - r * 0.96, foot.y + fry * 0.9}},
                0.9);
}

Path cutBy(const Path& shape, const std::function<double(double)>& cut, bool above) {
    auto keep = [&](Vec2 p) { return (p.y - cut(p.x) >= 0) == above; };
    const std::size_t n = shape.size();
    std::size_t start = n;
    for (std::size_t i = 0; i < n; ++i)
        if (!keep(shape[i]) && keep(shape[(i + 1) % n])) start = i;
    // No such edge means the outline is all on one side: return it whole or return an empty path.
    // `shape` must have at least one point.
    if (start == n) return keep(shape[0]) ? shape : Path{};
    Path out{crossing(shape[start], shape[(start + 1) % n], cut)};
    std::size_t i = (start + 1) % n;
    while (keep(shape[i])) {
        out.push_back(shape[i]);
        i = (i + 1) % n;
    }
    const Vec2 exit = crossing(shape[(i + n - 1) % n], shape[i], cut), entry = out.front();
    out.push_back(exit);
    // Closes the cut by following the curve back from exit to entry, about one point per 6 units
    // of x. A gap of 60 gives 10 steps, so 9 points between the ends.
    const int steps = std::max(2, int(std::abs(entry.x - exit.x) / 6));
    for (int k = 1; k < steps; ++k) {
        const double x = exit.x + (entry.x - exit.x) * k / steps;
        out.push_back({x, cut(x)});
    }
    return out;
}

std::function<double(double)> sag(double mid, double y, double rise, double halfWidth) {
    // A parabola, captured by value so it outlives this call. With y 100, rise 20 and halfWidth
    // 50, it gives 100 at the middle, 105 at 25 away and 120 at 50. `halfWidth` must not be zero.
    return [=](double x) { return y + rise * ((x - mid) / halfWidth) * ((x - mid) / halfWidth); };
}

std::vector<Vec2> leafEdge(Vec2 a, Vec2 tip, Vec2 b, double width) {
    std::vector<Vec2> out;
    // `n` points left when looking from base to tip, and the first edge bends toward -n. So `a`
    // must be the right-hand point and `b` the left, or the two edges would cross.
    const Vec2 base = lerp(a, b, 0.5), d = tip - base, n = perp(unit(d));
    auto bend = [&](Vec2 from, Vec2 to, Vec2 ctrl, bool skipFirst) {
        for (int s = skipFirst ? 1 : 0; s <= 12; ++s) {
            const double t = s / 12.0, u = 1 - t;
            out.push_back(from * (u * u) + ctrl * (2 * u * t) + to * (t * t));
        }
    };
    // A quadratic curve gets only halfway to its control point, so moving each control out by
    // `width` makes the leaf roughly `width` across. The second bend skips its first point because
    // the tip is already there.
    bend(a, tip, base + d * 0.45 - n * width, false);
    bend(tip, b, base + d * 0.45 + n * width, true);
    return out;
}

OnLine along(const std::vector<Vec2>& spine, double t) {
    const Path line = curve(spine);
    double total = 0;
    for (std::size_t i = 1; i < line.size(); ++i) total += line[i].distance(line[i - 1]);
    double walked = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double step = line[i].distance(line[i - 1]);
        // Finds the segment holding the wanted length, then interpolates inside it. Values of t
        // past 1, or a rounding shortfall at the end, drop through to the last point.
        if (walked + step >= t * total) {
            const Vec2 d = unit(line[i] - line[i - 1]);
            return {lerp(line[i - 1], line[i], (t * total - walked) / step), perp(d)};
        }
        walked += step;
    }
    return {line.back(), perp(unit(line.back() - line[line.size() - 2]))};
}

Path across(const std::vector<Vec2>& spine, double t, double r, double bow) {
    const OnLine o = along(spine, t);
    // Turns the normal back into the direction of travel, so a positive `bow` bulges the line
    // toward the spine's end: r 20 with bow 0.12 pushes the middle 2.4 along.
    const Vec2 d{o.normal.y, -o.normal.x};
    return curve({o.at + o.normal * r, o.at + d * (r * bow), o.at - o.normal * r});
}

Path stripeIn(const Path& shape, double y, double side, double length, double drop) {
    const double x = edgeX(shape, y, side);
    // Subtracting `side` times the length goes inward from either edge: from the left edge (side
    // -1) x grows. The middle is lifted 3 units so the stripe arches slightly.
    return curve({{x, y}, {x - side * length * 0.55, y - drop * 0.5 + 3}, {x - side * length, y - drop}});
}

Path acrossAt(const Path& shape, double y, double dip) {
    const double x0 = edgeX(shape, y, -1), x1 = edgeX(shape, y, 1);
    return curve({{x0, y}, {(x0 + x1) / 2, y - dip}, {x1, y}});
}

Path cuff(const std::vector<Vec2>& spine, double r, double back) {
    const Path line = curve(spine);
    double total = 0;
    for (std::size_t i = 1; i < line.size(); ++i) total += line[i].distance(line[i - 1]);
    return across(spine, 1 - back / total, r, 0.3);
}

Path unite(Path a, Path b) {
    // With both outlines counterclockwise, the one entering the other is always where the other
    // comes out, so the walk can switch paths there and keep going forward.
    if (signedArea(a) < 0) std::reverse(a.begin(), a.end());
    if (signedArea(b) < 0) std::reverse(b.begin(), b.end());
    struct Hit {
        std::size_t ia, ib;
        double ta;
        Vec2 at;
    };
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) {
            const Vec2 a0 = a[i], a1 = a[(i + 1) % a.size()];
            const double t = crossAt(a0, a1, b[j], b[(j + 1) % b.size()]);
            if (t >= 0) hits.push_back({i, j, t, lerp(a0, a1, t)});
        }
    // The join is defined for two crossings; with any other number the result is `a` alone,
    // perhaps with its direction reversed.
    if (hits.size() != 2) return a;
    std::sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.ia < y.ia || (x.ia == y.ia && x.ta < y.ta); });
    // Along a from where it leaves b to where it enters b, then along b back round.
    const bool firstLeaves = !inside(b, a[(hits[0].ia + 1) % a.size()]);
    const Hit& leave = firstLeaves ? hits[0] : hits[1];
    const Hit& enter = firstLeaves ? hits[1] : hits[0];
    Path out{leave.at};
    for (std::size_t i = (leave.ia + 1) % a.size();; i = (i + 1) % a.size()) {
        // The point is added before the stop test, so the corner that begins the crossed edge is
        // kept too. The walk along b works the same way.
        out.push_back(a[i]);
        if (i == enter.ia) break;
    }
    out.push_back(enter.at);
    for (std::size_t j = (enter.ib + 1) % b.size();; j = (j + 1) % b.size()) {
        out.push_back(b[j]);
        if (j == leave.ib) break;
    }
    return out;
}

Path insidePart(const Path& line, const Path& shape) {
    Path out;
    // Keeps or drops whole points without computing the crossing, so the line ends up to one point
    // spacing short of the shape's edge.
    for (const Vec2& q : line)
        if (inside(shape, q)) out.push_back(q);
    return out;
}

std::pair<Path, Path> tubeSides(const std::vector<Vec2>& spine, double r0, double r1) {
    const Path mid = curve(spine);
    std::vector<double> walked{0};
    for (std::size_t i = 1; i < mid.size(); ++i) walked.push_back(walked.back() + mid[i].distance(mid[i - 1]));
    Path left, right;
    for (std::size_t i = 0; i < mid.size(); ++i) {
        // The direction comes from the neighbours on both sides, which keeps the normals turning
        // smoothly; at the ends it uses the one neighbour there is.
        const Vec2 n = perp(unit(mid[std::min(i + 1, mid.size() - 1)] - mid[i == 0 ? 0 : i - 1]));
        // Thickness changes with length walked, not point number, so uneven spacing doesn't
        // distort the taper: from 30 to 10, it is 20 halfway along. The spine must have some
        // length.
        const double r = r0 + (r1 - r0) * walked[i] / walked.back();
        left.push_back(mid[i] + n * r);
        right.push_back(mid[i] - n * r);
    }
    return {left, right};
}

// ---------------------------------------------------------------------------------------------
// Faces

Path pupil(Vec2 c, double rx, double ry, Vec2 look, double size) {
    const double r = std::min(rx, ry) * size;
    // `look` is a fraction of the eye's radii: 0.08 with rx 30 moves the pupil 2.4. The shine's
    // far edge lies about 0.85 r from the pupil's centre, so it stays inside.
    const Vec2 p{c.x + look.x * rx, c.y + look.y * ry};
    return shinyDot(p, r, {p.x + r * 0.34, p.y + r * 0.38}, r * 0.34);
}

void eyeOn(Region& on, Vec2 c, double rx, double ry, Vec2 look, double size) {
    on.lines.push_back(loop(ellipse(c, rx, ry)));
    on.marks.push_back(pupil(c, rx, ry, look, size));
}

void catEyeOn(Region& on, Vec2 c, double rx, double ry) {
    // The iris is round even in an oval eye. In a 40 by 50 eye it has radius 30.4, and the pupil
    // centred on it has 0.56 of that, about 17.
    const double ir = std::min(rx, ry) * 0.76;
    on.lines.push_back(loop(ellipse(c, rx, ry)));
    on.lines.push_back(loop(circle({c.x + rx * 0.04, c.y - ry * 0.08}, ir)));
    on.marks.push_back(pupil({c.x + rx * 0.04, c.y - ry * 0.08}, ir, ir, {0, 0}, 0.56));
}

void lashesOn(Region& on, Vec2 c, double rx, double ry, double side) {
    for (int i = 0; i < 3; ++i) {
        // The lashes stand at 28, 52 and 76 degrees; `side` flips x only, so the two eyes mirror
        // each other.
        const double a = (28 + 24.0 * i) * kPi / 180;
        const Vec2 from{c.x + side * rx * std::cos(a), c.y + ry * std::sin(a)};
        const Vec2 to{from.x + side * std::cos(a) * rx * 0.5, from.y + std::sin(a) * ry * 0.42};
        on.lines.push_back(curve({from, lerp(from, to, 0.5) + Vec2{0, ry * 0.04}, to}));
    }
}

std::vector<Path> snoutMouth(Vec2 top, double w, double h) {
    // All three strokes meet here. The curls dip to 0.95 h below `top`, then rise above this point
    // at their outer ends.
    const Vec2 mid{top.x, top.y - h * 0.45};
    return {curve({top, mid}),
            curve({{mid.x - w * 0.5, mid.y + h * 0.22}, {mid.x - w * 0.26, mid.y - h * 0.5}, mid}),
            curve({mid, {mid.x + w * 0.26, mid.y - h * 0.5}, {mid.x + w * 0.5, mid.y + h * 0.22}})};
}

void whiskersOn(Region& on, Vec2 from, double length, double side) {
    for (double deg : {16.0, 0.0, -16.0}) {
        const double a = deg * kPi / 180;
        // The angle also sets the spacing: the outer whiskers start 12.8 units above and below the
        // middle one, whatever their length.
        const Vec2 a0{from.x, from.y + deg * 0.8};
        const Vec2 a1{a0.x + side * std::cos(a) * length, a0.y + std::sin(a) * length};
        on.lines.push_back(curve({a0, lerp(a0, a1, 0.5) + Vec2{0, length * 0.05}, a1}));
    }
}

void frecklesOn(Region& on, Vec2 at, double size) {
    for (Vec2 d : {Vec2{-1, 0.2}, Vec2{0.1, 0.7}, Vec2{0.9, -0.1}}) on.marks.push_back(circle(at + d * size, size * 0.3));
}

// ---------------------------------------------------------------------------------------------
// Member cues

Path bowTieWing(Vec2 knot, double w, double h, double side) {
    // `u` counts half widths from the knot, so `w` spans the pair of wings: with w 100, this wing
    // runs from 5 to 49 units out.
    auto at = [&](double u, double v) { return Vec2{knot.x + side * u * w / 2, knot.y + v * h / 2}; };
    return polygon({at(0.1, 0.3), at(0.98, 0.95), at(0.98, -0.95), at(0.1, -0.3)}, h * 0.18);
}

Path flowerPetals(Vec2 c, double r, double degrees) {
    const double d = r * 0.56, pr = r * 0.44;
    Path out;
    for (int i = 0; i < 360; ++i) {
        const double a = i * kPi / 180;
        const Vec2 dir{std::cos(a), std::sin(a)};
        // Farthest point along the ray from the centre that lies in a petal.
        double reach = 0;
        for (int k = 0; k < 5; ++k) {
            const Vec2 pc = polar(c, d, 90 + degrees + 72 * k) - c;
            // Solves where the ray meets the petal's circle; a negative `q` is a miss. The far
            // root is the petal's outer edge, and petals behind the centre give negative roots
            // that lose to 0. Tips reach r, and the notches between petals about 0.75 r.
            const double b = pc.x * dir.x + pc.y * dir.y, q = b * b - (pc.x * pc.x + pc.y * pc.y - pr * pr);
            if (q >= 0) reach = std::max(reach, b + std::sqrt(q));
        }
        out.push_back(c + dir * reach);
    }
    return out;
}

Region hairBow(Vec2 c, double w, double h, double degrees) {
    auto at = [&](double u, double v) { return Vec2{c.x + u * w / 2, c.y + v * h / 2}; };
    Region r;
    r.shape = turned(polygon({at(0, 0.44), at(-0.86, 0.96), at(-1, 0), at(-0.86, -0.96), at(0, -0.44), at(0.86, -0.96), at(1, 0),
                              at(0.86, 0.96)},
                             h * 0.3),
                     c, degrees);
    // The knot and folds are turned about the same centre by the same angle as the outline, or
    // they would drift off a tilted bow.
    r.lines.push_back(turned(loop(roundRect(c, w * 0.2, h * 0.42, w * 0.07)), c, degrees));
    for (double s : {-1.0, 1.0}) {
        r.lines.push_back(turned(curve({at(s * 0.24, 0.14), at(s * 0.5, 0.3)}), c, degrees));
        r.lines.push_back(turned(curve({at(s * 0.24, -0.14), at(s * 0.5, -0.3)}), c, degrees));
    }
    return r;
}

Region pacifier(Vec2 c, double w, double h) {
    auto at = [&](double u, double v) { return Vec2{c.x + u * w / 2, c.y + v * h / 2}; };
    Region r{symmetric(c.x, {at(0, 0.96), at(0.62, 0.92), at(0.98, 0.44), at(0.88, -0.42), at(0.44, -0.66), at(0, -0.5)}, 0.9),
             {}, {}};
    r.lines.push_back(loop(circle(c, h * 0.26)));
    for (double side : {-1.0, 1.0}) r.marks.push_back(circle(at(side * 0.6, 0.1), h * 0.08));
    // The ring: the circle under the knob, showing where it hangs below the shield.
    const double rr = h * 0.4;
    const Vec2 rc{c.x, c.y - h * 0.62};
    // The angle at which the ring reaches the shield's bottom middle, 0.25 h below the centre. The
    // height cancels out: asin(0.37 / 0.4) is about 68 degrees, so the arc runs from 112 to 428
    // through the bottom, leaving a gap at the top behind the shield.
    const double showFrom = std::asin(std::clamp((c.y - h * 0.25 - rc.y) / rr, -1.0, 1.0)) * 180 / kPi;
    r.lines.push_back(arc(rc, rr, 180 - showFrom, 360 + showFrom));
    return r;
}

}  // namespace coloring::animals
