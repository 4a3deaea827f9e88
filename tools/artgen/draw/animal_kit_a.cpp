// The animal puppets' drawing kit: tubes, eggs, eyes, mouths, ears and the member cues.
#include "draw/animal_kit_a.h"

#include <algorithm>
#include <cmath>

#include "draw/face.h"

namespace artgen::animal_a {

namespace {

// Builds the animal puppets' parts by placing points in fractions of a guide rectangle, with y
// growing upward, and painting them straight onto the canvas. Limbs and tails go from joints
// through tubeSpine, which samples a smooth centre line, to tube, which wraps an outline round it.
// The other functions draw one feature per call and keep nothing between calls. Within a call the
// painting order matters: later shapes hide the seams and inner ends of earlier ones. Outline
// widths come from the Pen, so they follow the figure's drawing scale and not the size of the
// guide.
Vec unit(Vec v) {
    const double l = std::hypot(v.x, v.y);
    // A zero vector has no direction, so straight up stands in; without it, two joints at the same
    // place would divide by zero.
    return l > 0 ? v * (1 / l) : Vec{0, 1};
}

// Uniform Catmull-Rom through p1..p2 with neighbours p0, p3: the point and the tangent at t.
Vec cr(Vec p0, Vec p1, Vec p2, Vec p3, double t) {
    // At t = 0 the sum reduces to p1 and at t = 1 to p2, so consecutive segments meet exactly at
    // the joints; p0 and p3 only shape the bend between them.
    const double t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5;
}
// The derivative of cr with respect to t, not normalised. It must follow any change to cr's
// polynomial, or the normals would no longer stand square to the centre line.
Vec crTangent(Vec p0, Vec p1, Vec p2, Vec p3, double t) {
    return ((p2 - p0) + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * (2 * t) + (p1 * 3 - p0 - p2 * 3 + p3) * (3 * t * t)) * 0.5;
}

// The outline is a wider stroke laid underneath: adding twice the ink leaves one ink width showing
// on each side of the coloured line.
void inkedLine(Canvas& c, const Shape& path, Colour colour, double width, const Pen& pen) {
    stroke(c, path, pen.line().colour, width + 2 * pen.ink);
    stroke(c, path, colour, width);
}

}  // namespace

// Only each joint's centre and rx are used; ry is ignored. Fewer than two joints give an empty
// spine. Otherwise the result holds samples points per segment plus the last joint: three joints
// at 16 samples give 33 points.
std::vector<TubePoint> tubeSpine(const std::vector<Mark>& joints, int samples) {
    std::vector<TubePoint> out;
    const std::size_t n = joints.size();
    if (n < 2) return out;
    // Indices past either end repeat the end joint, which supplies the missing neighbours of the
    // first and last segments. The index is signed because the first segment asks for joint -1.
    auto at = [&](long i) { return joints[std::size_t(std::clamp<long>(i, 0, long(n) - 1))].c; };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // t stops short of 1, since the next segment starts on that same joint and would double
        // the point.
        for (int k = 0; k < samples; ++k) {
            const double t = double(k) / samples;
            const Vec p = cr(at(long(i) - 1), at(long(i)), at(long(i) + 1), at(long(i) + 2), t);
            const Vec d = unit(crTangent(at(long(i) - 1), at(long(i)), at(long(i) + 1), at(long(i) + 2), t));
            const double r = joints[i].rx + (joints[i + 1].rx - joints[i].rx) * t;
            // The normal is the unit tangent turned a quarter turn anticlockwise, so for a tube
            // running right it points up. tube relies on this to tell the two sides apart.
            out.push_back({p, {-d.y, d.x}, r});
        }
    }
    // The last joint has no segment after it. With the end joint repeated, the curve arrives along
    // the last chord, so the chord gives the right direction here.
    const Vec d = unit(joints[n - 1].c - joints[n - 2].c);
    out.push_back({joints[n - 1].c, {-d.y, d.x}, joints[n - 1].rx});
    return out;
}

// A single joint becomes a plain circle and an empty list draws nothing. The returned shape holds
// its own copy of the spine, so the joints need not outlive this call.
Shape tube(const std::vector<Mark>& joints) {
    if (joints.size() == 1) return circle(joints[0].c, joints[0].rx);
    const std::vector<TubePoint> spine = tubeSpine(joints);
    return [spine](cairo_t* cr) {
        if (spine.size() < 2) return;
        // Starting a fresh sub-path stops cairo from joining the tube to wherever the current
        // point was left.
        cairo_new_sub_path(cr);
        for (const TubePoint& s : spine) {
            const Vec q = s.p + s.normal * s.r;
            cairo_line_to(cr, q.x, q.y);
        }
        const TubePoint& e = spine.back();
        // Undoes the quarter turn of the normal: for a normal of (0, 1) this is atan2(0, 1) = 0, a
        // tube heading right.
        const double te = std::atan2(-e.normal.x, e.normal.y);  // the tangent's angle
        // Runs from the normal side to the other through the forward direction: with te = 0, from
        // 90 degrees through 0 to -90. Going the positive way would cut the cap back into the
        // tube.
        cairo_arc_negative(cr, e.p.x, e.p.y, e.r, te + M_PI / 2, te - M_PI / 2);
        for (auto it = spine.rbegin(); it != spine.rend(); ++it) {
            const Vec q = it->p - it->normal * it->r;
            cairo_line_to(cr, q.x, q.y);
        }
        const TubePoint& s = spine.front();
        const double ts = std::atan2(-s.normal.x, s.normal.y);
        // The same half turn at the start, passing through the backward direction and ending where
        // the outline began.
        cairo_arc_negative(cr, s.p.x, s.p.y, s.r, ts - M_PI / 2, ts - 3 * M_PI / 2);
        cairo_close_path(cr);
    };
}

// Lists the right half from top to bottom, then mirrors it upward on the left.
Shape pear(const Mark& m, double bottom, double top) {
    std::vector<Vec> pts;
    // The upper side never narrows below 0.93 * 0.9: with top at 0.8 the shoulder point is at
    // 0.496 but this one stays at 0.837, so a small top tapers the shoulders without pinching the
    // middle.
    const std::vector<Vec> half = {{0, 1},           {0.62 * top, 0.9},  {0.93 * std::max(top, 0.9), 0.35},
                                   {0.95 * bottom, -0.4}, {0.72 * bottom, -0.88}, {0, -0.98}};
    for (const Vec& u : half) pts.push_back(m.at(u.x, u.y));
    // Skips the first and last entries, which lie on the centre line and would be doubled by
    // mirroring; six points become ten.
    for (std::size_t i = half.size() - 2; i >= 1; --i) pts.push_back(m.at(-half[i].x, half[i].y));
    return blob(pts, 0.95);
}

// ---------------------------------------------------------------------------------------------
// Faces

void eye(Canvas& c, const Mark& m, double closed, Vec look, const EyeLook& style, const Pen& pen,
         double outer) {
    // The shut lid's line grows with the eye but never gets thinner than 1.35 ink widths, so small
    // eyes still read as closed.
    const double lineW = std::max(pen.ink * 1.35, m.ry * 0.24);
    auto lashes = [&](bool shut) {
        if (!style.lashes) return;
        for (int i = 0; i < 3; ++i) {
            Vec from, to;
            // Shut lashes fan down from one point near the outer corner, at -20, -42 and -64
            // degrees. Open ones start at separate points on the rim, at 62, 38 and 14 degrees,
            // and point up and outward.
            if (shut) {
                const double a = (-20 - 22.0 * i) * M_PI / 180;
                from = {m.c.x + outer * m.rx * 0.82, m.c.y + m.ry * 0.02};
                to = {from.x + outer * std::cos(a) * m.rx * 0.42, from.y + std::sin(a) * m.rx * 0.42};
            } else {
                const double a = (62 - 24.0 * i) * M_PI / 180;
                from = {m.c.x + outer * m.rx * std::cos(a), m.c.y + m.ry * std::sin(a)};
                to = {from.x + outer * std::cos(a) * m.rx * 0.4, from.y + std::sin(a) * m.ry * 0.36};
            }
            stroke(c, curve({from, to}), style.lidLine, pen.ink * 1.05);
        }
    };
    // A fully shut eye is just the line and its lashes, with no white or outline, so it returns
    // before the open eye is painted.
    if (closed >= 0.999) {
        // The shut lid: a line curving down, thick enough to read small.
        stroke(c, curve({{m.x0() + m.rx * 0.12, m.c.y + m.ry * 0.08}, {m.c.x, m.c.y - m.ry * 0.3},
                         {m.x1() - m.rx * 0.12, m.c.y + m.ry * 0.08}}),
               style.lidLine, lineW);
        lashes(true);
        return;
    }
    const Shape white = ellipse(m.c, m.rx, m.ry);
    fill(c, white, palette::white);
    // Clipping to the white lets the iris slide partly under the rim and lets the lid be drawn
    // oversized without spilling onto the face.
    clipped(c, white, [&] {
        const double ir = std::min(m.rx, m.ry);
        // The gaze moves the iris by a fraction of the eye's half sizes; looking straight ahead it
        // rests slightly below the centre.
        const Vec ic{m.c.x + look.x * m.rx * 0.22, m.c.y + look.y * m.ry * 0.2 - m.ry * 0.06};
        const double irx = ir * 0.72, iry = ir * 0.8;
        fill(c, ellipse(ic, irx, iry), style.iris);
        if (style.pupil) fill(c, ellipse(ic, irx * 0.48, iry * 0.74), palette::eyeDark);
        fill(c, circle({ic.x + irx * 0.3, ic.y + iry * 0.34}, ir * 0.3), palette::white);
        fill(c, circle({ic.x - irx * 0.36, ic.y - iry * 0.4}, ir * 0.12), palette::white);
        if (closed > 0.001) {
            // The lid comes down from the top; its edge bows a little downward.
            const double y = m.c.y + m.ry * (1 - 2 * closed);
            const Shape lid = blob({{m.x0() - 4, y + m.ry * 0.06}, {m.c.x, y - m.ry * 0.1}, {m.x1() + 4, y + m.ry * 0.06},
                                    {m.x1() + 4, m.y1() + 4}, {m.x0() - 4, m.y1() + 4}},
                                   0.5);
            fill(c, lid, style.lid);
            stroke(c, curve({{m.x0() - 2, y + m.ry * 0.06}, {m.c.x, y - m.ry * 0.1}, {m.x1() + 2, y + m.ry * 0.06}}),
                   style.lidLine, pen.ink * 1.1);
        }
    });
    // Drawn after the clipped fills so that the full line lies over their edges, with the lashes
    // last.
    outline(c, white, pen.line());
    lashes(false);
}

// With the philtrum, both halves of the smile start at the foot of the short line, dip, and rise
// again to the sides. Without it, one curve dips through the middle.
void closedMouth(Canvas& c, const Mark& m, bool philtrum, const Pen& pen) {
    const double w = pen.ink * 0.95;
    if (philtrum) {
        const Vec top{m.c.x, m.y1() - m.ry * 0.08}, mid{m.c.x, m.c.y + m.ry * 0.12};
        stroke(c, curve({top, mid}), palette::ink, w);
        for (double side : {-1.0, 1.0})
            stroke(c, curve({mid, {m.c.x + side * m.rx * 0.45, m.c.y - m.ry * 0.36}, {m.c.x + side * m.rx * 0.86, m.c.y + m.ry * 0.16}}),
                   palette::ink, w);
    } else {
        stroke(c, curve({{m.x0() + m.rx * 0.1, m.c.y + m.ry * 0.3}, {m.c.x, m.c.y - m.ry * 0.42},
                         {m.x1() - m.rx * 0.1, m.c.y + m.ry * 0.3}}),
               palette::ink, w);
    }
}

// Scales the guide down before handing it on: a guide 100 wide and 100 tall asks for a mouth of 86
// by 89, centred slightly low.
void openMouth(Canvas& c, const Mark& m, const Pen& pen, MouthShape shape) {
    singingMouth(c, {m.c.x, m.c.y - m.ry * 0.02}, m.rx * 1.72, m.ry * 1.78, shape, pen.line(0.95));
}

void babyLips(Canvas& c, const Mark& m, const Pen& pen) {
    stroke(c, curve({{m.x0() + m.rx * 0.08, m.c.y + m.ry * 0.3}, {m.c.x, m.c.y - m.ry * 0.5},
                     {m.x1() - m.rx * 0.08, m.c.y + m.ry * 0.3}}),
           palette::ink, pen.ink * 0.9);
}

void whiskers(Canvas& c, Vec from, double length, double side, const Pen& pen) {
    // The angle also shifts each starting point, so the upper whisker starts higher and slopes up
    // and the lower one mirrors it. That shift, 12.6 units at 14 degrees, does not scale with
    // length.
    for (double deg : {14.0, 0.0, -14.0}) {
        const double a = deg * M_PI / 180;
        const Vec a0{from.x, from.y + deg * 0.9};
        const Vec a1{a0.x + side * std::cos(a) * length, a0.y + std::sin(a) * length};
        stroke(c, curve({a0, {(a0.x + a1.x) / 2, (a0.y + a1.y) / 2 + length * 0.04}, a1}), palette::ink, pen.ink * 0.55);
    }
}

// ---------------------------------------------------------------------------------------------
// Ears

void roundEar(Canvas& c, const Mark& m, Colour fur, Colour inner, const Pen& pen) {
    // The smaller half size sets the radius, so the ear stays round in an oblong guide.
    const double r = std::min(m.rx, m.ry);
    toon(c, circle(m.c, r), Toon(fur).noGlint().shadow(0.1).outline(pen.line()));
    fill(c, circle({m.c.x, m.c.y - r * 0.08}, r * 0.56), inner);
}

// Only the tip depends on side; the base corners are the same for both ears.
void pointedEar(Canvas& c, const Mark& m, double side, Colour fur, Colour inner, const Pen& pen) {
    const Vec tip = m.at(side * 0.42, 0.94), a = m.at(-0.94, -0.9), b = m.at(0.94, -0.9);
    toon(c, roundedPolygon({a, tip, b}, std::min(m.rx, m.ry) * 0.3), Toon(fur).noGlint().shadow(0.1).outline(pen.line()));
    const Vec ctr = m.at(side * 0.12, -0.25);
    // Shrinks the outer corners toward a point inside the ear, so the inner patch follows any
    // change to its outline.
    auto toward = [&](Vec p, double k) { return ctr + (p - ctr) * k; };
    fill(c, roundedPolygon({toward(a, 0.62), toward(tip, 0.68), toward(b, 0.62)}, std::min(m.rx, m.ry) * 0.2), inner);
}

void floppyEar(Canvas& c, const Mark& m, double side, Colour fur, Colour inner, const Pen& pen) {
    // Up from a wide base to a tip that droops outward.
    auto u = [&](double x, double y) { return m.at(side * x, y); };
    const Shape ear = blob({u(-0.92, -0.9), u(-0.62, 0.2), u(0.2, 0.9), u(0.78, 0.96), u(0.96, 0.5), u(0.8, -0.2),
                            u(0.88, -0.9), u(0, -0.96)},
                           0.85);
    toon(c, ear, Toon(fur).noGlint().shadow(0.12).outline(pen.line()));
    // Uses the same mirrored coordinates as the outer ear, but its points are separate and must be
    // moved along with it.
    fill(c, blob({u(-0.6, -0.7), u(-0.36, 0.12), u(0.2, 0.64), u(0.62, 0.66), u(0.56, -0.1), u(0.62, -0.7), u(0, -0.76)}, 0.85),
         inner);
}

// ---------------------------------------------------------------------------------------------
// Member cues

void bowTie(Canvas& c, const Mark& m, Colour colour, const Pen& pen) {
    for (double side : {-1.0, 1.0}) {
        const Shape wing = roundedPolygon({m.at(side * 0.12, 0.2), m.at(side * 0.96, 0.9), m.at(side * 0.96, -0.9),
                                           m.at(side * 0.12, -0.2)},
                                          m.ry * 0.35);
        toon(c, wing, Toon(colour).noGlint().shadow(0.14).outline(pen.line()));
    }
    // The knot goes on last and reaches 0.22 of the half width, past the wings' inner edges at
    // 0.12, so it covers the gap between them.
    toon(c, roundRect(m.c.x - m.rx * 0.22, m.c.y - m.ry * 0.5, m.rx * 0.44, m.ry, m.ry * 0.3),
         Toon(shadowOf(colour, 0.6)).noGlint().shadow(0).outline(pen.line()));
}

void flower(Canvas& c, const Mark& m, Colour petals, Colour heart, const Pen& pen) {
    const double r = std::min(m.rx, m.ry);
    std::vector<Shape> ps;
    for (int i = 0; i < 5; ++i) {
        const double a = (90 + 72.0 * i) * M_PI / 180;
        ps.push_back(circle({m.c.x + std::cos(a) * r * 0.52, m.c.y + std::sin(a) * r * 0.52}, r * 0.44));
    }
    // All the outlines go down before any petal is filled, so the fills cover the lines where
    // petals overlap and only the flower's outer contour stays inked.
    for (const Shape& p : ps) outline(c, p, pen.line());
    for (const Shape& p : ps) fill(c, p, petals);
    // The shading circle matches the petals' reach, 0.52 + 0.44 = 0.96 of the radius, and the clip
    // keeps the shade off the gaps between them.
    clipped(c, group(ps), [&] { shadeCrescent(c, circle(m.c, r * 0.96), r * 0.16, {-0.6, 0.8}, Colour{0.86, 0.8, 0.9, 1}); });
    toon(c, circle(m.c, r * 0.3), Toon(heart).noGlint().shadow(0.1).outline(pen.line(0.8)));
}

void cap(Canvas& c, const Mark& m, Colour crown, Colour brim, const Pen& pen) {
    // The brim first, out to the figure's right, then the crown over it.
    toon(c, ellipse(m.at(-0.52, -0.52), m.rx * 0.46, m.ry * 0.3, -6), Toon(brim).noGlint().shadow(0.1).outline(pen.line()));
    const Shape dome = blob({m.at(-0.72, -0.62), m.at(-0.62, 0.3), m.at(-0.1, 0.9), m.at(0.5, 0.7), m.at(0.9, -0.1),
                             m.at(0.88, -0.66), m.at(0.1, -0.74)},
                            0.9);
    toon(c, dome, Toon(crown).shadow(0.12).outline(pen.line()).with([&](Canvas& k) {
        fill(k, roundRect(m.x0(), m.c.y - m.ry * 0.86, m.rx * 2, m.ry * 0.3, 0), shadowOf(crown, 0.6));
        stroke(k, curve({m.at(-0.05, 0.88), m.at(0.0, 0.2), m.at(0.1, -0.6)}), shadowOf(crown, 0.8), pen.ink * 0.5);
    }));
    toon(c, circle(m.at(-0.08, 0.86), std::min(m.rx, m.ry) * 0.14), Toon(brim).noGlint().shadow(0).outline(pen.line(0.7)));
}

void hairBow(Canvas& c, const Mark& m, Colour colour, const Pen& pen) {
    for (double side : {-1.0, 1.0}) {
        const Shape loop = roundedPolygon({m.at(side * 0.14, 0.12), m.at(side * 0.94, 0.88), m.at(side * 0.94, -0.86),
                                           m.at(side * 0.14, -0.14)},
                                          m.ry * 0.5);
        toon(c, loop, Toon(colour).noGlint().shadow(0.14).outline(pen.line()));
    }
    // The knot comes after both loops, and takes the smaller half size to stay round.
    toon(c, circle(m.c, std::min(m.rx, m.ry) * 0.32), Toon(highlightOf(colour, 0.3)).noGlint().shadow(0.1).outline(pen.line()));
}

void curl(Canvas& c, const Mark& m, Colour colour, const Pen& pen) {
    // For a guide of half sizes 50 by 50 the lock is 18 wide; at an ink of 7 the dark stroke under
    // it is 32.
    const double w = std::min(m.rx, m.ry) * 0.36;
    const Shape path = curve({m.at(-0.15, -0.92), m.at(-0.42, -0.1), m.at(-0.05, 0.55), m.at(0.5, 0.45),
                              m.at(0.56, -0.08), m.at(0.16, -0.18), m.at(0.12, 0.14)});
    inkedLine(c, path, colour, w, pen);
}

void pacifier(Canvas& c, const Mark& m, Colour shield, Colour ring, const Pen& pen) {
    // The shield over the mouth, a wide rounded oval, with a little breathing hole on each side.
    const Shape s = blob({m.at(0, 0.9), m.at(0.62, 0.86), m.at(0.94, 0.5), m.at(0.82, 0.1), m.at(0.4, -0.02),
                          m.at(0, 0.04), m.at(-0.4, -0.02), m.at(-0.82, 0.1), m.at(-0.94, 0.5), m.at(-0.62, 0.86)},
                         0.9);
    toon(c, s, Toon(shield).shadow(0.16).outline(pen.line()));
    for (double side : {-1.0, 1.0}) fill(c, circle(m.at(side * 0.62, 0.5), std::min(m.rx, m.ry) * 0.07), shadowOf(shield, 1.6));
    // The ring hangs in front from the knob.
    const double rr = m.ry * 0.4, thick = m.ry * 0.16;
    // The ring's centre line spans -0.78 to 0.02 of the half height, and the knob, painted last,
    // reaches down to 0.06 and hides the ring's top, so the ring seems to hang from it.
    const Shape loop = circle(m.at(0, -0.38), rr);
    stroke(c, loop, palette::ink, thick + 2 * pen.ink);
    stroke(c, loop, ring, thick);
    toon(c, circle(m.at(0, 0.34), m.ry * 0.28), Toon(ring).shadow(0.12).outline(pen.line()));
}

void freckles(Canvas& c, Vec at, double size, Colour colour) {
    // Size sets both the spread and the dots, so the uneven pattern keeps its proportions at any
    // scale.
    for (Vec d : {Vec{-1, 0.2}, Vec{0.1, 0.7}, Vec{0.9, -0.1}})
        fill(c, circle(at + d * size, size * 0.36), colour);
}

}  // namespace artgen::animal_a
