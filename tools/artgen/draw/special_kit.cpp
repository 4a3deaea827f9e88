// Eyes, bodies and costume cues for the penguin, robot, dinosaur and monster puppets.
#include "draw/special_kit.h"

#include <algorithm>
#include <cmath>

#include "draw/orchard_kit.h"

namespace artgen::special {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Points along the open Catmull-Rom curve through `p` (the curve `curve()` draws), `steps` per
// span, ends included.
std::vector<Vec> sampleCurve(const std::vector<Vec>& p, int steps) {
    std::vector<Vec> out;
    if (p.size() < 2) return p;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        // The first and last points stand in for the neighbours they lack, just as
        // splineSegments() does for open lines, so the samples lie on the curve that is drawn at
        // tension 1.
        const Vec p0 = i == 0 ? p[0] : p[i - 1];
        const Vec p1 = p[i], p2 = p[i + 1];
        const Vec p3 = i + 2 < p.size() ? p[i + 2] : p[i + 1];
        // Stops short of t = 1 because the next span starts on that point; the last point is added
        // after the loop. Three points at 10 steps give 21 samples.
        for (int s = 0; s < steps; ++s) {
            const double t = double(s) / steps, t2 = t * t, t3 = t2 * t;
            auto axis = [&](double a0, double a1, double a2, double a3) {
                // The uniform Catmull-Rom cubic for one coordinate: it gives a1 at t = 0 and a2 at
                // t = 1.
                return 0.5 * (2 * a1 + (-a0 + a2) * t + (2 * a0 - 5 * a1 + 4 * a2 - a3) * t2 +
                              (-a0 + 3 * a1 - 3 * a2 + a3) * t3);
            };
            out.push_back({axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    out.push_back(p.back());
    return out;
}

// Runs `draw` in a frame moved to `origin` and turned clockwise by `degrees`.
template <class F>
void inFrame(Canvas& c, Vec origin, double degrees, F&& draw) {
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        cairo_translate(cr, origin.x, origin.y);
        cairo_rotate(cr, -degrees * kPi / 180);
        draw();
    });
}

// `dir` must have length 1 for `length` to hold. `side` is `dir` turned a quarter anticlockwise,
// and the lash bends that way: one of length 20 ends 20 along and 5 to the side.
void lash(Canvas& c, Vec from, Vec dir, double length, double width, Colour colour) {
    const Vec side{-dir.y, dir.x};
    stroke(c, curve({from, from + dir * (length * 0.55) + side * (length * 0.08), from + dir * length + side * (length * 0.25)}),
           colour, width);
}

}  // namespace

// Measures by drawing: `draw` runs on a scratch canvas at one pixel per unit and the painted
// pixels are then searched. Whatever falls outside `area` is cut off and not counted, so `area`
// must be roomy enough for the whole drawing.
Box paintedBounds(const Box& area, const std::function<void(Canvas&)>& draw) {
    const int w = int(std::ceil(area.width())), h = int(std::ceil(area.height()));
    Canvas c(w, h);
    // Puts the low corner of `area` at pixel (0, 0); the loop adds the same offset back.
    cairo_translate(c.cr(), -area.x0, -area.y0);
    draw(c);
    // Starts inside out so that the first painted pixel sets all four sides. If nothing is painted
    // it is returned like this, with x0 greater than x1, which a caller can test for.
    Box b{1e9, 1e9, -1e9, -1e9};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.alphaAt(x, y) > 0) {
                // A pixel covers a whole unit, hence the + 1 on the far side: with x0 at -50,
                // pixel 10 spans -40 to -39. Any alpha above zero counts, soft edges included.
                b.x0 = std::min(b.x0, area.x0 + x), b.x1 = std::max(b.x1, area.x0 + x + 1);
                b.y0 = std::min(b.y0, area.y0 + y), b.y1 = std::max(b.y1, area.y0 + y + 1);
            }
    return b;
}

// ---------------------------------------------------------------------------------------------
// Eyes

void puppetEye(Canvas& c, Vec at, double r, double open, const EyeLook& look, double outer) {
    const Ink ink = inkOf(look.ink);
    const double lashWidth = look.ink * 0.85, lashLength = r * 0.42;
    // The lid's height and chord below are worked out for 0 to 1 only. From here there are three
    // cases: shut, partly covered by the lid, and wide open.
    open = std::clamp(open, 0.0, 1.0);
    if (open <= 0.001) {
        if (look.shutter) {
            // The same ellipse as the open eye, so shutting it changes neither its size nor its
            // place.
            const Shape lidShape = ellipse(at, look.sclera ? r * 0.9 : r, r);
            toon(c, lidShape, Toon(look.lid).shadow(0.12).noGlint().outline(ink));
        }
        // Shut happy: an arch, thicker than the outline so it reads when small.
        const Vec a{at.x - r * 0.85, at.y - r * 0.1}, b{at.x + r * 0.85, at.y - r * 0.1};
        // With ink 6 and r 40 the arch is 8.8 wide (22% of r) rather than 8.1; on small eyes the
        // ink's share wins.
        stroke(c, curve({a, {at.x, at.y + r * 0.45}, b}), ink.colour, std::max(look.ink * 1.35, r * 0.22));
        // `outer` gives the side the lashes grow on, positive for the right. It also multiplies
        // the cosines below, so it should be 1 or -1 to keep the directions at unit length.
        const Vec end = outer > 0 ? b : a;
        for (int i = 0; i < look.lashes; ++i) {
            const double deg = -25 - 30 * i;  // out and down from the corner
            const Vec dir{outer * std::cos(deg * kPi / 180), std::sin(deg * kPi / 180)};
            lash(c, end, dir, lashLength * 0.85, lashWidth, ink.colour);
        }
        return;
    }
    const double rx = look.sclera ? r * 0.9 : r;
    const Shape white = ellipse(at, rx, r);
    if (look.sclera) fill(c, white, palette::white);
    // The clip holds the iris and its highlights inside the eye however far `look` moves them.
    clipped(c, white, [&] {
        if (look.sclera) {
            const double ir = r * 0.62;
            // A look of 1 moves the iris a quarter of r, and it rests 5% of r low. With r 40 and
            // look.x 1 it shifts 10 to the right.
            const Vec ic{at.x + look.look.x * r * 0.25, at.y + look.look.y * r * 0.25 - r * 0.05};
            fill(c, circle(ic, ir), look.iris);
            // The big highlight sits up and right, the small one down and left. Neither follows
            // `outer`, so both eyes of a pair catch the light from the same side.
            fill(c, circle({ic.x + ir * 0.3, ic.y + ir * 0.35}, ir * 0.42), palette::white);
            fill(c, circle({ic.x - ir * 0.35, ic.y - ir * 0.4}, ir * 0.17), palette::white);
        } else {
            fill(c, white, look.iris);
            fill(c, circle({at.x + r * 0.3, at.y + r * 0.35}, r * 0.4), palette::white);
            fill(c, circle({at.x - r * 0.35, at.y - r * 0.4}, r * 0.16), palette::white);
        }
    });
    if (open < 0.999) {
        // The lid comes down to `edge`; its lower rim is the line that reads as "sleepy".
        const double edge = at.y + r * (2 * open - 1);
        // Half the eye's width at the lid's edge, from the ellipse equation. At open 0.75 the edge
        // is half of r above the centre and this is 0.866 of rx. The max() keeps rounding from
        // handing sqrt a negative number.
        const double half = rx * std::sqrt(std::max(0.0, 1 - std::pow((edge - at.y) / r, 2)));
        // A plain rectangle cut to the eye's shape. Its height of 2.2 r reaches past the top even
        // when the edge is almost at the bottom.
        clipped(c, white, [&] { fill(c, roundRect(at.x - r * 1.3, edge, r * 2.6, r * 2.2, 0), look.lid); });
        stroke(c, curve({{at.x - half, edge}, {at.x, edge - r * 0.08}, {at.x + half, edge}}), ink.colour,
               look.ink * 1.1);
        // The lashes leave from the outer end of the lid's rim, so they come down with it.
        const Vec end{at.x + outer * half, edge};
        for (int i = 0; i < look.lashes; ++i) {
            const double deg = 20 + 28 * i;
            lash(c, end, {outer * std::cos(deg * kPi / 180), std::sin(deg * kPi / 180)}, lashLength * 0.85,
                 lashWidth, ink.colour);
        }
    } else {
        for (int i = 0; i < look.lashes; ++i) {
            const double deg = 28 + 24 * i;  // round the upper outer edge
            // 180 - deg mirrors the angle for a left-hand eye. The start point uses rx and r,
            // which puts the root on the ellipse itself.
            const double a = (outer > 0 ? deg : 180 - deg) * kPi / 180;
            const Vec from{at.x + rx * std::cos(a), at.y + r * std::sin(a)};
            lash(c, from, {std::cos(a), std::sin(a)}, lashLength, lashWidth, ink.colour);
        }
    }
    // Drawn last, over the iris, the lid and the lash roots, so the rim stays whole.
    outline(c, white, ink);
}

// ---------------------------------------------------------------------------------------------
// Bodies

std::vector<Vec> eggPoints(Vec bottom, double halfWidth, double height, double widest, double narrow) {
    // `widest` is the share of the height at which the egg is broadest. With height 200 and widest
    // 0.4 that level is 80 above the bottom, leaving 80 below it and 120 above.
    const double yc = bottom.y + widest * height, low = widest * height, up = (1 - widest) * height;
    std::vector<Vec> p;
    const int n = 28;
    for (int i = 0; i < n; ++i) {
        // Starts at the lowest point and runs anticlockwise. With 28 steps, point 0 is exactly the
        // bottom and point 14 exactly the top.
        const double t = 2 * kPi * i / n - kPi / 2, s = std::sin(t);
        // Only the upper half is pinched, more the higher it goes: with narrow 0.2 the width at 45
        // degrees is multiplied by about 0.86. The factor is 1 at the widest level, so the halves
        // meet without a step.
        const double x = halfWidth * std::cos(t) * (s > 0 ? 1 - narrow * s : 1);
        p.push_back({bottom.x + x, yc + (s > 0 ? up : low) * s});
    }
    return p;
}

Shape egg(Vec bottom, double halfWidth, double height, double widest, double narrow) {
    return blob(eggPoints(bottom, halfWidth, height, widest, narrow));
}

Shape fur(const std::vector<Vec>& controls, double tuft, Rng& rng) {
    // One soft pointed tuft per stretch of the ring, each leaning a little the same way round.
    const std::vector<Vec> ring = ringAlong(controls, tuft, rng, 0.3);
    std::vector<Vec> points;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec a = ring[i], b = ring[(i + 1) % ring.size()];
        const Vec d = b - a;
        const double l = std::hypot(d.x, d.y);
        // A repeated point has no direction, would divide by zero here, and would give
        // roundedPolygon() a side of no length.
        if (l <= 0) continue;
        // `out` is `along` turned clockwise, which points away from the body only when the ring
        // runs anticlockwise, as eggPoints() does.
        const Vec along = d * (1 / l), out{along.y, -along.x};
        points.push_back(a);
        // The tip lies 67% along the stretch and about a third of its length out: for a stretch of
        // 50, 33.5 along and 13.6 to 20.4 out.
        points.push_back(a + d * 0.55 + out * (l * 0.34 * rng.uniform(0.8, 1.2)) + along * (l * 0.12));
    }
    // All random numbers are drawn before this point, so the returned shape gives the same fur
    // when it is filled and when it is outlined.
    return roundedPolygon(points, tuft * 0.16);
}

// The centre line is sampled once, here, and the outline is built from the samples on every use.
// At least one point is needed; a single one becomes a circle.
Shape limb(const std::vector<Vec>& points, double radius) {
    const std::vector<Vec> p = sampleCurve(points, 10);
    return [p, radius](cairo_t* cr) {
        if (p.size() < 2) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, p[0].x, p[0].y, radius, 0, 2 * kPi);
            cairo_close_path(cr);
            return;
        }
        std::vector<Vec> normals;
        for (std::size_t i = 0; i < p.size(); ++i) {
            // The direction at a sample runs from the one before it to the one after, and at the
            // ends from the single neighbour, so the sides turn gradually round a bend.
            const Vec a = p[i == 0 ? 0 : i - 1], b = p[std::min(i + 1, p.size() - 1)];
            const Vec d = b - a;
            const double l = std::hypot(d.x, d.y);
            // The unit normal to the left of travel. Samples that coincide have no direction and
            // get straight up instead of a division by zero.
            normals.push_back(l > 0 ? Vec{-d.y / l, d.x / l} : Vec{0, 1});
        }
        // One closed outline: out along the left side, round the far end, back along the right
        // side and round the start.
        cairo_new_sub_path(cr);
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Vec q = p[i] + normals[i] * radius;
            if (i == 0) cairo_move_to(cr, q.x, q.y);
            else cairo_line_to(cr, q.x, q.y);
        }
        // Round end: half a circle from the left side to the right side, turning outward.
        const Vec e = p.back(), ne = normals.back();
        const double ae = std::atan2(ne.y, ne.x);
        // The negative arc is what makes the cap bulge outward. For a limb heading right it starts
        // at 90 degrees and passes 0, beyond the tip, to reach -90.
        cairo_arc_negative(cr, e.x, e.y, radius, ae, ae - kPi);
        // The test comes before the decrement, so index 0 is still visited and the unsigned
        // counter is not used after it wraps.
        for (std::size_t i = p.size(); i-- > 0;) {
            const Vec q = p[i] - normals[i] * radius;
            cairo_line_to(cr, q.x, q.y);
        }
        const Vec s = p.front(), ns = normals.front();
        // The same turn at the start, from the right side back to the left, passing behind the
        // first point.
        const double as = std::atan2(-ns.y, -ns.x);
        cairo_arc_negative(cr, s.x, s.y, radius, as, as - kPi);
        cairo_close_path(cr);
    };
}

// ---------------------------------------------------------------------------------------------
// Costume cues

void bow(Canvas& c, Vec centre, double size, double degrees, Colour colour, double ink) {
    const Ink line = inkOf(ink);
    inFrame(c, centre, degrees, [&] {
        const double s = size;
        // Coordinates are fractions of the size with the knot at the origin, and `side` mirrors
        // each part. The order matters: tails first, then loops, then the knot over the inner ends
        // of both.
        for (double side : {-1.0, 1.0}) {
            const Shape tail = roundedPolygon({{side * 0.04 * s, -0.02 * s}, {side * 0.26 * s, -0.42 * s},
                                               {side * 0.12 * s, -0.38 * s}, {side * 0.02 * s, -0.46 * s},
                                               {-side * 0.06 * s, -0.06 * s}},
                                              0.03 * s);
            toon(c, tail, Toon(shadowOf(colour, 0.6)).shadow(0).noGlint().outline(line));
        }
        for (double side : {-1.0, 1.0}) {
            const Shape loop = blob({{side * 0.08 * s, 0.09 * s}, {side * 0.3 * s, 0.27 * s}, {side * 0.5 * s, 0.22 * s},
                                     {side * 0.5 * s, -0.2 * s}, {side * 0.3 * s, -0.25 * s}, {side * 0.08 * s, -0.09 * s}},
                                    0.8);
            toon(c, loop, Toon(colour).shadow(0.18).noGlint().outline(line));
            stroke(c, curve({{side * 0.16 * s, 0.06 * s}, {side * 0.3 * s, 0.02 * s}, {side * 0.36 * s, -0.06 * s}}),
                   shadowOf(colour, 1.6), std::max(2.0, ink * 0.6));
        }
        // The knot reaches 0.11 of the size to each side, and the loops begin at 0.08, so it
        // covers where they start.
        toon(c, roundRect(-0.11 * s, -0.13 * s, 0.22 * s, 0.26 * s, 0.08 * s), Toon(colour).shadow(0.2).noGlint().outline(line));
    });
}

void bowTie(Canvas& c, Vec centre, double width, Colour colour, double ink) {
    const Ink line = inkOf(ink);
    const double w = width / 2;
    for (double side : {-1.0, 1.0}) {
        // Each wing widens outward: for a width of 100 it goes from 6 either side of the middle to
        // 25 at the tip. Its narrow end starts 5 from the centre, under the knot that is drawn
        // afterwards and reaches 10.
        const Shape wing = roundedPolygon({{centre.x + side * w * 0.1, centre.y + w * 0.12},
                                           {centre.x + side * w, centre.y + w * 0.5},
                                           {centre.x + side * w, centre.y - w * 0.5},
                                           {centre.x + side * w * 0.1, centre.y - w * 0.12}},
                                          w * 0.16);
        toon(c, wing, Toon(colour).shadow(0.16).noGlint().outline(line));
    }
    toon(c, roundRect(centre.x - w * 0.2, centre.y - w * 0.22, w * 0.4, w * 0.44, w * 0.12),
         Toon(colour).shadow(0.25).noGlint().outline(line));
}

void flower(Canvas& c, Vec centre, double r, Colour petals, Colour heart, double ink, int petalCount,
            double degrees) {
    const Ink line = inkOf(ink);
    for (int i = 0; i < petalCount; ++i) {
        // The first petal points straight up, turned clockwise by `degrees`; the rest follow
        // anticlockwise, 72 degrees apart for five.
        const double a = (90 - degrees + 360.0 * i / petalCount) * kPi / 180;
        // Petal centres at 0.56 r with petals of 0.44 r make the flower reach exactly r, before
        // the outline.
        const Vec at{centre.x + std::cos(a) * r * 0.56, centre.y + std::sin(a) * r * 0.56};
        toon(c, circle(at, r * 0.44), Toon(petals).shadow(0.12).noGlint().outline(line));
    }
    // Painted over the petals to cover the middle, where they overlap one another.
    toon(c, circle(centre, r * 0.34), Toon(heart).shadow(0.2).outline(line));
}

void pacifier(Canvas& c, Vec top, double size, Colour shield, Colour ring, double ink) {
    const Ink line = inkOf(ink);
    const double s = size;
    // Everything hangs down from `top`. For size 100 the button is centred 27 below it and the
    // ring 62 below.
    const Vec mid{top.x, top.y - 0.27 * s};
    // The ring hangs from the button, in front of the shield's lower half.
    const Vec ringCentre{top.x, top.y - 0.62 * s};
    const Shape shieldShape = blob({{top.x - 0.5 * s, top.y - 0.05 * s}, {top.x, top.y},
                                    {top.x + 0.5 * s, top.y - 0.05 * s}, {top.x + 0.4 * s, top.y - 0.45 * s},
                                    {top.x, top.y - 0.5 * s}, {top.x - 0.4 * s, top.y - 0.45 * s}},
                                   0.9);
    toon(c, shieldShape, Toon(shield).shadow(0.16).outline(line));
    const double rr = 0.24 * s, thick = 0.09 * s;
    // The ring is stroked twice, first wide in ink and then narrower in its colour, which leaves a
    // border `ink` wide on both edges: 15 under 9 for a size of 100 and ink 3.
    stroke(c, circle(ringCentre, rr), line.colour, thick + 2 * ink);
    stroke(c, circle(ringCentre, rr), ring, thick);
    stroke(c, curve({{ringCentre.x - rr * 0.55, ringCentre.y + rr * 0.55}, {ringCentre.x - rr * 0.2, ringCentre.y + rr * 0.85}}),
           highlightOf(ring, 1.2), std::max(2.0, thick * 0.35));
    // Comes after the ring so that the ring's top passes behind the button.
    toon(c, circle(mid, 0.17 * s), Toon(ring).shadow(0.2).outline(line));
}

// Rises from `base` and curls over to the side `direction` points to: 1 for right, -1 for left. As
// with the pacifier's ring, a wide ink stroke under a narrower coloured one makes the outline.
void babyCurl(Canvas& c, Vec base, double size, Colour colour, double ink, double direction) {
    const double s = size, d = direction;
    const Shape path = curve({base, {base.x + d * 0.02 * s, base.y + 0.45 * s}, {base.x + d * 0.28 * s, base.y + 0.8 * s},
                              {base.x + d * 0.55 * s, base.y + 0.62 * s}, {base.x + d * 0.48 * s, base.y + 0.36 * s},
                              {base.x + d * 0.28 * s, base.y + 0.42 * s}});
    const double w = 0.16 * s;
    stroke(c, path, palette::ink, w + 2 * ink);
    stroke(c, path, colour, w);
}

void freckles(Canvas& c, Vec centre, double spread, double dot, Colour colour) {
    // Fixed, uneven offsets in units of `spread`, so the pattern is the same on every drawing:
    // with spread 20 the first dot is 14 left and 5 up.
    const Vec at[] = {{-0.7, 0.25}, {-0.1, -0.2}, {0.15, 0.35}, {0.7, -0.05}};
    for (Vec p : at) fill(c, circle(centre + p * spread, dot), colour);
}

void peakedCap(Canvas& c, Vec top, double width, double degrees, double peak, Colour crown, Colour brim,
               double ink) {
    const Ink line = inkOf(ink);
    const double w = width;
    // Inside this frame the origin is `top`, so the whole cap tilts about that point. The dome
    // dips to 0.12 of the width below it and rises to 0.52 above.
    inFrame(c, top, degrees, [&] {
        const Shape dome = blob({{-0.5 * w, -0.08 * w}, {-0.46 * w, 0.22 * w}, {-0.25 * w, 0.46 * w}, {0, 0.52 * w},
                                 {0.25 * w, 0.46 * w}, {0.46 * w, 0.22 * w}, {0.5 * w, -0.08 * w}, {0, -0.12 * w}},
                                0.9);
        toon(c, dome, Toon(crown).shadow(0.16).outline(line).with([&](Canvas& k) {
            // Seams from the button down the crown.
            for (double x : {-0.2, 0.2})
                stroke(k, curve({{0, 0.52 * w}, {x * w * 0.9, 0.3 * w}, {x * w * 1.3, -0.05 * w}}),
                       shadowOf(crown, 1.5), std::max(2.0, ink * 0.5));
        }));
        // `peak` scales the visor sideways and its sign picks the side: 1 is full length to the
        // right, -0.5 half as long to the left. Drawn after the dome, it lies over the lower edge.
        const Shape visor = blob({{peak * 0.05 * w, 0.02 * w}, {peak * 0.45 * w, 0.07 * w}, {peak * 0.86 * w, -0.03 * w},
                                  {peak * 0.8 * w, -0.12 * w}, {peak * 0.4 * w, -0.14 * w}, {-peak * 0.25 * w, -0.1 * w}},
                                 0.9);
        toon(c, visor, Toon(brim).shadow(0.2).noGlint().outline(line));
        // Sits where the seams meet and covers their upper ends.
        toon(c, circle({0, 0.53 * w}, 0.065 * w), Toon(brim).shadow(0).noGlint().outline(line));
    });
}

void moustache(Canvas& c, Vec centre, double width, Colour colour, double ink) {
    const Ink line = inkOf(ink);
    const double w = width;
    // `s` mirrors one half onto the other. Each begins 0.02 of the width from the middle, and its
    // raised tip goes out to 0.52.
    for (double s : {-1.0, 1.0}) {
        const Shape curl = blob({{centre.x + s * 0.02 * w, centre.y + 0.06 * w}, {centre.x + s * 0.25 * w, centre.y + 0.1 * w},
                                 {centre.x + s * 0.42 * w, centre.y + 0.02 * w}, {centre.x + s * 0.52 * w, centre.y + 0.1 * w},
                                 {centre.x + s * 0.46 * w, centre.y - 0.07 * w}, {centre.x + s * 0.25 * w, centre.y - 0.1 * w},
                                 {centre.x + s * 0.05 * w, centre.y - 0.06 * w}},
                                0.85);
        toon(c, curl, Toon(colour).shadow(0.15).noGlint().outline(line));
    }
}

void necklace(Canvas& c, const std::vector<Vec>& points, double bead, Colour colour, double ink) {
    // Beads can only sit on samples, so 40 to a span keeps the spacing close to even.
    const std::vector<Vec> p = sampleCurve(points, 40);
    // A huge starting distance puts the first bead on the very first point.
    double since = 1e9;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (i > 0) since += std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
        // Beads are at least 2.3 radii apart along the curve: with radius 10 that is 23 between
        // centres, leaving about 3 between the circles before their outlines. The count restarts
        // at each bead, so the last point gets one only if the spacing happens to end there.
        if (since < bead * 2.3) continue;
        since = 0;
        toon(c, circle(p[i], bead), Toon(colour).shadow(0.15).outline(inkOf(ink)));
    }
}

}  // namespace artgen::special
