// The animal puppets' shared drawing: skeleton access, blinking eyes, mouths, the member cues, and
// the check that a picture keeps clear of its edges.
#include "draw/animal_kit_b.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "draw/face.h"

namespace artgen::animal_b {

// Paints a puppet's limbs, face and member cues by placing shapes at fractions of landmark
// rectangles, so a part follows its landmark when the layout moves or resizes it. Functions such
// as body, eyes and headCue look landmarks up in the Skeleton by name and hand the rectangles to
// the shape builders and single-part painters. Coordinates are y up, and pieces are painted back
// to front, since later calls cover earlier ones. Outline widths come from the Pen, not from the
// landmark. No state is kept here between calls.
const Mark& Skeleton::operator[](const std::string& name) const {
    // A missing name becomes an exception instead of an empty rectangle, so callers with an
    // optional landmark ask has() first. The returned reference points into this skeleton's map
    // and lasts no longer than it.
    auto it = marks_.find(name);
    if (it == marks_.end())
        throw std::logic_error("theme " + std::to_string(theme_) + " member " + std::to_string(member_) +
                               ": no landmark '" + name + "'");
    return it->second;
}

// ---------------------------------------------------------------------------------------------
// Body shapes

Arm armOf(const Mark& m) {
    Arm a;
    a.shoulder = m.pivot;
    a.r = m.y1 - m.pivot.y;
    // The pivot's side picks the paw's corner: for x 100..200, y 300..500 and a pivot at (170,
    // 470), r is 30, the pivot lies right of the centre (150), and the paw goes bottom left at
    // (130, 330). A pivot exactly on the centre line counts as not onRight.
    a.onRight = m.pivot.x > m.centre().x;
    a.paw = {a.onRight ? m.x0 + a.r : m.x1 - a.r, m.y0 + a.r};
    return a;
}

// Only the limb is thinned: with r = 30 and thinning 0.86 its radius is 25.8, so the paw stands
// out by 4.2 on either side.
Shape armShape(const Arm& a, double thinning) {
    return group({capsule(a.shoulder, a.paw, a.r * thinning), circle(a.paw, a.r)});
}

// The shoulders value is the distance between the two points at v = 0.93: 0.7 gives s = 0.15 and
// points at u = 0.15 and 0.85. The list mirrors about u = 0.5, so a change on one side needs its
// twin on the other.
Shape pear(const Mark& m, double shoulders) {
    const double s = (1 - shoulders) / 2;
    return blobIn(m, {{0.5, 1.0}, {1 - s, 0.93}, {0.95, 0.62}, {1.0, 0.27}, {0.86, 0.03}, {0.5, 0.0},
                      {0.14, 0.03}, {0.0, 0.27}, {0.05, 0.62}, {s, 0.93}});
}

// Samples the spine, offsets each sample sideways by its own radius and closes both ends with half
// circles. The spine needs at least two points, because the radius is spread over pts.size() - 1
// steps.
Shape taperedTube(const std::vector<Vec>& spine, double r0, double r1) {
    // Sample the Catmull-Rom curve through the spine (the curve blob() and curve() draw).
    std::vector<Vec> pts;
    const std::size_t n = spine.size();
    // Beyond either end the end point is repeated, which gives the first and last segments the
    // four points the formula needs.
    auto at = [&](long i) { return spine[std::size_t(std::clamp<long>(i, 0, long(n) - 1))]; };
    constexpr int kSteps = 12;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Vec p0 = at(long(i) - 1), p1 = at(long(i)), p2 = at(long(i) + 1), p3 = at(long(i) + 2);
        // t stops short of 1 because that is the next segment's t = 0; the final point is added
        // after the loop. Three spine points give 2 * 12 + 1 = 25 samples.
        for (int s = 0; s < kSteps; ++s) {
            const double t = double(s) / kSteps, t2 = t * t, t3 = t2 * t;
            pts.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                           (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                          0.5);
        }
    }
    pts.push_back(spine.back());
    // One closed outline: down the left side, round the tip, back up the right side, round the root.
    std::vector<Vec> outline;
    std::vector<Vec> right;
    auto direction = [&](std::size_t i) {
        // Taken across both neighbours, or one at an end. The 1e-9 floor below prevents a division
        // by zero when they coincide.
        const Vec d = pts[std::min(i + 1, pts.size() - 1)] - pts[i == 0 ? 0 : i - 1];
        const double l = std::max(1e-9, std::hypot(d.x, d.y));
        return Vec{d.x / l, d.y / l};
    };
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vec d = direction(i);
        const Vec normal{-d.y, d.x};
        // Linear in the sample index, not in length: of 25 samples, number 12 gets the mean of r0
        // and r1.
        const double r = r0 + (r1 - r0) * double(i) / double(pts.size() - 1);
        outline.push_back(pts[i] + normal * r);
        right.push_back(pts[i] - normal * r);
    }
    auto cap = [&](Vec centre, Vec d, double r, double from) {
        const double a0 = std::atan2(d.y, d.x);
        // Sweeps half a turn clockwise. k = 0 and k = 12 are left out because the two sides
        // already hold those points.
        for (int k = 1; k < 12; ++k) {
            const double a = a0 + (from - M_PI * k / 12);
            outline.push_back(centre + Vec{std::cos(a), std::sin(a)} * r);
        }
    };
    // The order matters: the tip's cap starts where the left side ended and finishes beside the
    // right side's last sample, from which the reverse walk leads back to the root. Any other
    // order would make the outline cross itself.
    cap(pts.back(), direction(pts.size() - 1), r1, M_PI / 2);
    for (auto it = right.rbegin(); it != right.rend(); ++it) outline.push_back(*it);
    cap(pts.front(), direction(0), r0, -M_PI / 2);
    // The outline is captured by value because the shape is drawn after this function has
    // returned.
    return [outline](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, outline[0].x, outline[0].y);
        for (const Vec& p : outline) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
    };
}

Shape blobIn(const Mark& m, const std::vector<Vec>& uv, bool flip, double tension) {
    std::vector<Vec> pts;
    pts.reserve(uv.size());
    for (const Vec& p : uv) pts.push_back(m.at(p.x, p.y, flip));
    return blob(std::move(pts), tension);
}

void paw(Canvas& c, const Mark& m, Colour fur, Colour pad, const Pen& pen) {
    // 350 is the middle of the 700 wide container, so the mark must be in container coordinates,
    // not the picture's own.
    const bool right = m.centre().x < 350;  // the figure's right foot, on the screen's left
    const Shape shape = blobIn(m, {{0.5, 1.0}, {0.92, 0.84}, {1.0, 0.42}, {0.86, 0.06}, {0.5, 0.0},
                                   {0.14, 0.06}, {0.0, 0.42}, {0.08, 0.84}},
                               !right);
    toon(c, shape, Toon(fur).shadow(0.18).noGlint().outline(pen.line()).with([&](Canvas& k) {
        if (pad.a > 0) fill(k, ellipse(m.at(0.5, 0.38), m.w() * 0.2, m.h() * 0.2), pad);
    }));
    for (double u : {0.34, 0.66})
        stroke(c, curve({m.at(u, 0.02), m.at(u + 0.02, 0.2)}), kInkColour, pen.ink * 0.8);
}

void arm(Canvas& c, const Mark& m, Colour fur, Colour pawColour, const Pen& pen) {
    const Arm a = armOf(m);
    toon(c, armShape(a), Toon(fur).shadow(0.16).noGlint().outline(pen.line()).with([&](Canvas& k) {
        fill(k, circle(a.paw, a.r * 0.98), pawColour);
    }));
    const Vec p = a.paw;
    for (double dx : {-0.3, 0.3})
        stroke(c, curve({{p.x + dx * a.r, p.y - a.r * 0.95}, {p.x + dx * a.r * 1.1, p.y - a.r * 0.5}}),
               kInkColour, pen.ink * 0.7);
}

void body(Canvas& c, const Skeleton& s, Colour fur, Colour belly, Colour tie, const Pen& pen) {
    const Mark& m = s["body"];
    // Both "body" and "belly" must exist, or the lookup throws. The bow tie is optional and
    // depends on its landmark, not on the member.
    toon(c, pear(m, s.member() == DADDY ? 0.78 : 0.7), Toon(fur).shadow(0.12).outline(pen.line()).with([&](Canvas& k) {
        const Mark& b = s["belly"];
        fill(k, ellipse(b.centre(), b.w() / 2, b.h() / 2), belly);
    }));
    if (s.has("bowtie")) bowTie(c, s["bowtie"], tie, pen);
}

// ---------------------------------------------------------------------------------------------
// Faces

namespace {

// Three lashes fanning out from `base`, starting `startDeg` above the outward horizontal.
void lashes(Canvas& c, Vec base, double outer, double length, double startDeg, const Pen& pen) {
    // The outer sign mirrors only the x parts. Starting at 30 degrees the lashes point at 30, 58
    // and 86, each rooted a little further in and higher than the one before.
    for (int i = 0; i < 3; ++i) {
        const double a = (startDeg + 28 * i) * M_PI / 180;
        const Vec dir{outer * std::cos(a), std::sin(a)};
        const Vec from = base + Vec{-outer * 0.1 * length * i, 0.18 * length * i};
        stroke(c, curve({from, from + dir * (length * 0.55) + Vec{0, length * 0.08},
                         from + dir * length}),
               kInkColour, pen.ink * 0.85);
    }
}

}  // namespace

// Paints from the inside out: white, iris, lid, outline, lashes. Above 0.97 only the arch and its
// lashes are drawn, and up to 0.02 the lid is left out. The lash base and angle are first set for
// an open eye, then moved if there is a lid.
void eye(Canvas& c, const Mark& m, double closed, Vec look, const EyeLook& style, const Pen& pen,
         double outer) {
    const Vec a = m.centre();
    const double r = m.h() / 2, rx = m.w() / 2;
    const Ink ink = pen.line();
    if (closed > 0.97) {
        // Shut: a happy arch, thicker than the outline so it reads when small.
        const Vec left{a.x - rx * 0.95, a.y - r * 0.12}, right{a.x + rx * 0.95, a.y - r * 0.12};
        stroke(c, curve({left, {a.x, a.y + r * 0.42}, right}), ink.colour,
               std::max(ink.width * 1.3, r * 0.22));
        if (style.lashes) lashes(c, outer > 0 ? right : left, outer, r * 0.42, 30, pen);
        return;
    }
    const Shape white = ellipse(a, rx, r);
    fill(c, white, palette::white);
    // The clip trims what passes the white: with look.x = 1 the ring reaches 0.22 r + 0.84 r =
    // 1.06 r sideways, beyond an eye 0.9 r wide.
    clipped(c, white, [&] {
        const double ir = r * style.irisScale;
        const Vec ic{a.x + look.x * r * 0.22, a.y + look.y * r * 0.22 - r * 0.04};
        if (style.ring.a > 0) {
            fill(c, circle(ic, r * 0.84), style.ring);
            stroke(c, circle(ic, r * 0.84), shadowOf(style.ring, 0.9), r * 0.06);
        }
        fill(c, circle(ic, ir), style.iris);
        fill(c, circle({ic.x + ir * 0.3, ic.y + ir * 0.35}, ir * 0.42), palette::white);
        fill(c, circle({ic.x - ir * 0.35, ic.y - ir * 0.4}, ir * 0.17), palette::white);
    });
    Vec lashBase{a.x + outer * rx * std::cos(0.6), a.y + r * std::sin(0.6)};
    double lashStart = 20;
    if (closed > 0.02) {
        // The lid comes down from the top; its lower edge bows a little downward.
        const double y = a.y + r * (1 - 2 * closed);
        // hw is the half width of the white at height y, from the ellipse equation, so the lid's
        // edge ends on the rim: closed = 0.25 gives t = 0.5 and hw = 0.87 rx.
        const double t = std::clamp((y - a.y) / r, -0.98, 0.98);
        const double hw = rx * std::sqrt(1 - t * t);
        // Reaches 1.3 times past the eye at the sides and top to cover all the white above the
        // edge; the clip cuts the excess. The stroke further down repeats this curve, so the two
        // must change together.
        const Shape lid = [=](cairo_t* cr) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, a.x - rx * 1.3, y);
            cairo_line_to(cr, a.x - hw, y);
            cairo_curve_to(cr, a.x - hw * 0.4, y - r * 0.12, a.x + hw * 0.4, y - r * 0.12, a.x + hw, y);
            cairo_line_to(cr, a.x + rx * 1.3, y);
            cairo_line_to(cr, a.x + rx * 1.3, a.y + r * 1.3);
            cairo_line_to(cr, a.x - rx * 1.3, a.y + r * 1.3);
            cairo_close_path(cr);
        };
        clipped(c, white, [&] { fill(c, lid, style.lid); });
        stroke(c, [=](cairo_t* cr) {
                   cairo_move_to(cr, a.x - hw, y);
                   cairo_curve_to(cr, a.x - hw * 0.4, y - r * 0.12, a.x + hw * 0.4, y - r * 0.12,
                                  a.x + hw, y);
               },
               ink.colour, ink.width);
        lashBase = {a.x + outer * hw * 0.96, y};
        lashStart = 8;
    }
    // Comes after the lid, whose fill would otherwise cover the inner half of this line.
    outline(c, white, ink);
    if (style.lashes) lashes(c, lashBase, outer, r * 0.45, lashStart, pen);
}

// Spreads the frames evenly from 0 to 1: of 4 frames, "eye2.png" gives 1/3 and "eye3.png" 2/3. The
// first run of digits in the name counts, and a name without one is taken as open. The two early
// returns also mean the division is reached only with frames of 3 or more.
double lidOf(const std::string& file, int frames) {
    // "eye3.png" -> 3
    const auto digit = file.find_first_of("0123456789");
    const int n = digit == std::string::npos ? 1 : std::atoi(file.c_str() + digit);
    if (n <= 1) return 0;
    if (n >= frames) return 1;
    return double(n - 1) / (frames - 1);
}

void eyes(Canvas& c, const Skeleton& s, const std::string& file, int frames, Vec look, EyeLook style,
          const Pen& pen) {
    // Overwrites whatever the caller set: the member alone decides about lashes here.
    style.lashes = s.member() == MOMMY;
    const double lid = lidOf(file, frames);
    eye(c, s["eye_r"], lid, look, style, pen, -1);
    // With x mirrored, a positive look.x turns both eyes toward the nose and a negative one turns
    // them apart.
    eye(c, s["eye_l"], lid, {-look.x, look.y}, style, pen, 1);
}

void smileIn(Canvas& c, const Mark& m, double depth, const Pen& pen) {
    const Vec a = m.centre();
    // With y up, the corners lie above the centre and the middle below: depth 0.5 in a mark 40
    // high puts them 10 up and 10 down.
    const double h = m.w() / 2, d = depth * m.h();
    stroke(c, curve({{a.x - h, a.y + d * 0.5}, {a.x, a.y - d * 0.5}, {a.x + h, a.y + d * 0.5}}),
           kInkColour, pen.ink);
}

void openMouthIn(Canvas& c, const Mark& m, double scale, double top, const Pen& pen, MouthShape shape) {
    const double w = m.w() * scale, h = m.h() * scale;
    // Steps down half the scaled height from the wanted top: y0 = 100, height 50, scale 0.8 and
    // top 0.9 give 100 + 45 - 20 = 125.
    const Vec at{m.centre().x, m.y0 + top * m.h() - h / 2};
    singingMouth(c, at, w, h, shape, pen.line());
}

// Whole names are compared, so "mouth1.png" and an unknown name both come out closed.
MouthShape mouthShapeOfFile(const std::string& file) {
    if (file == "mouth2.png") return MouthShape::Open;
    if (file == "mouth3.png") return MouthShape::Half;
    if (file == "mouth4.png") return MouthShape::Round;
    return MouthShape::Closed;
}

void rosyCheeks(Canvas& c, Vec a, Vec b, double rx, double ry) {
    cheek(c, a, rx, ry);
    cheek(c, b, rx, ry);
}

// ---------------------------------------------------------------------------------------------
// Member cues

void bowTie(Canvas& c, const Mark& m, Colour colour, const Pen& pen) {
    const Vec k = m.centre();
    const double w = m.w() / 2, h = m.h() / 2;
    // Both wings run to a point at the centre; the knot is painted last to cover the joint.
    for (double side : {-1.0, 1.0}) {
        const Shape wing = roundedPolygon(
            {{k.x, k.y}, {k.x + side * w, k.y + h * 0.95}, {k.x + side * w, k.y - h * 0.95}}, h * 0.3);
        toon(c, wing, Toon(colour).noGlint().shadow(0.16).outline(pen.line()).with([&](Canvas& kc) {
            for (double f : {0.45, 0.78})
                fill(kc, circle({k.x + side * w * f, k.y + h * (f - 0.6) * 0.9}, h * 0.13),
                     Colour{1, 1, 1, 0.8});
        }));
    }
    toon(c, roundRect(k.x - h * 0.42, k.y - h * 0.5, h * 0.84, h, h * 0.3),
         Toon(shadowOf(colour, 0.6)).noGlint().shadow(0).outline(pen.line()));
}

void flower(Canvas& c, const Mark& m, Colour petals, Colour heart, const Pen& pen) {
    const Vec k = m.centre();
    // The shorter side sets the size. Petals reach 0.25 s + 0.24 s = 0.49 s from the centre, which
    // keeps their fill inside the landmark.
    const double s = std::min(m.w(), m.h());
    std::vector<Shape> ring;
    for (int i = 0; i < 5; ++i) {
        const double a = (90 + 72 * i) * M_PI / 180;
        ring.push_back(circle({k.x + std::cos(a) * s * 0.25, k.y + std::sin(a) * s * 0.25}, s * 0.24));
    }
    toon(c, group(ring), Toon(petals).noGlint().shadow(0.1).outline(pen.line()));
    toon(c, circle(k, s * 0.17), Toon(heart).shadow(0.2).outline(pen.line()));
}

void cap(Canvas& c, const Mark& m, Colour crown, Colour brim, const Pen& pen) {
    // The brim reaches out to the figure's right (screen left), flat and a little tilted.
    const Shape peak = blob({m.at(0.0, 0.2), m.at(0.1, 0.34), m.at(0.5, 0.36), m.at(0.56, 0.14),
                             m.at(0.3, 0.02), m.at(0.06, 0.04)},
                            0.9);
    // Painted before the dome, which then hides the peak's inner end.
    toon(c, peak, Toon(brim).noGlint().shadow(0.15).outline(pen.line()));
    const Shape dome = blob({m.at(0.2, 0.12), m.at(0.26, 0.62), m.at(0.56, 0.94), m.at(0.86, 0.78),
                             m.at(1.0, 0.3), m.at(0.96, 0.06), m.at(0.6, 0.0)},
                            1);
    toon(c, dome, Toon(crown).shadow(0.12).outline(pen.line()).with([&](Canvas& k) {
        stroke(k, curve({m.at(0.58, 0.92), m.at(0.62, 0.5), m.at(0.58, 0.02)}), shadowOf(crown, 1.4), pen.ink * 0.7);
        fill(k, roundRect(m.at(0.16, 0.0).x, m.at(0, 0.0).y, m.w() * 0.86, m.h() * 0.16, m.h() * 0.06),
             brim);
    }));
    // The button's fill reaches 0.95 + 0.08 = 1.03 of the height, slightly above the landmark, so
    // the picture's box needs room there.
    toon(c, circle(m.at(0.57, 0.95), m.h() * 0.08), Toon(brim).noGlint().shadow(0).outline(pen.line(0.8)));
}

void bow(Canvas& c, const Mark& m, Colour colour, const Pen& pen) {
    const Vec k = m.centre();
    const double w = m.w() / 2, h = m.h() / 2;
    // Tails first, then loops, then the knot, so that each layer hides the ends of the one
    // beneath.
    for (double side : {-1.0, 1.0}) {
        const Shape tail = roundedPolygon({{k.x, k.y}, {k.x + side * w * 0.5, k.y - h * 0.98},
                                           {k.x + side * w * 0.16, k.y - h * 0.8}},
                                          h * 0.1);
        toon(c, tail, Toon(shadowOf(colour, 0.5)).noGlint().shadow(0).outline(pen.line()));
    }
    for (double side : {-1.0, 1.0}) {
        const Shape loop = blob({{k.x, k.y}, {k.x + side * w * 0.55, k.y + h * 0.98},
                                 {k.x + side * w * 0.98, k.y + h * 0.55}, {k.x + side * w * 0.9, k.y - h * 0.45},
                                 {k.x + side * w * 0.45, k.y - h * 0.5}},
                                0.9);
        toon(c, loop, Toon(colour).noGlint().shadow(0.14).outline(pen.line()).with([&](Canvas& kc) {
            stroke(kc, curve({{k.x + side * w * 0.2, k.y + h * 0.1}, {k.x + side * w * 0.55, k.y + h * 0.45}}),
                   shadowOf(colour, 1.3), pen.ink * 0.6);
        }));
    }
    toon(c, roundRect(k.x - w * 0.16, k.y - h * 0.34, w * 0.32, h * 0.68, w * 0.1),
         Toon(shadowOf(colour, 0.4)).noGlint().shadow(0).outline(pen.line()));
}

void curl(Canvas& c, const Mark& m, Colour colour, const Pen& pen) {
    const Shape line = curve({m.at(0.45, 0.0), m.at(0.38, 0.42), m.at(0.52, 0.86), m.at(0.82, 0.82),
                              m.at(0.8, 0.55), m.at(0.62, 0.55)});
    const double w = m.w() * 0.26;
    // The wider ink stroke under the coloured one leaves a rim of pen.ink on each side: for w = 13
    // and ink 7 it is 27 wide.
    stroke(c, line, kInkColour, w + 2 * pen.ink);
    stroke(c, line, colour, w);
}

void freckles(Canvas& c, Vec at, double size, Colour colour) {
    for (const Vec d : {Vec{-0.5, 0.2}, Vec{0.45, 0.32}, Vec{0.0, -0.35}})
        fill(c, circle(at + d * size, size * 0.2), colour);
}

void pacifier(Canvas& c, const Mark& m, Colour shield, Colour ring, const Pen& pen) {
    const Vec k = m.centre();
    const double w = m.w() / 2, h = m.h() / 2;
    const Shape plate = blob({{k.x - w * 0.96, k.y + h * 0.35}, {k.x - w * 0.55, k.y + h * 0.72},
                              {k.x, k.y + h * 0.5}, {k.x + w * 0.55, k.y + h * 0.72},
                              {k.x + w * 0.96, k.y + h * 0.35}, {k.x + w * 0.7, k.y - h * 0.2},
                              {k.x, k.y - h * 0.05}, {k.x - w * 0.7, k.y - h * 0.2}},
                             1);
    toon(c, plate, Toon(shield).shadow(0.14).outline(pen.line()));
    // The coloured ring ends exactly at the landmark's bottom (0.42 + 0.48 + 0.1 = 1.0 h below the
    // centre), and its ink goes pen.ink further. The button painted last covers the ring's top.
    const Vec rc{k.x, k.y - h * 0.42};
    const double rr = h * 0.48;
    stroke(c, circle(rc, rr), kInkColour, h * 0.2 + 2 * pen.ink);
    stroke(c, circle(rc, rr), ring, h * 0.2);
    toon(c, circle({k.x, k.y + h * 0.2}, h * 0.26), Toon(ring).shadow(0.2).outline(pen.line()));
}

void headCue(Canvas& c, const Skeleton& s, const HeadCues& colours, const Pen& pen) {
    // The flower takes these defaults because HeadCues has no colour for it. Daddy falls through
    // to no cue.
    const CueColours house;
    switch (s.member()) {
        case MOMMY: flower(c, s["flower"], house.flower, house.flowerHeart, pen); break;
        case BROTHER: cap(c, s["cap"], colours.cap, colours.capBrim, pen); break;
        case SISTER: bow(c, s["bow"], colours.bow, pen); break;
        case BABY: curl(c, s["curl"], colours.curl, pen); break;
        default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Themes

void requireClearEdges(const Canvas& c, const std::string& what) {
    // Walks the bottom and top rows, then the left and right columns, and throws at the first
    // pixel with any alpha, even a faint antialiased one. It needs an image canvas, since
    // alphaAt() refuses a vector one.
    const int w = c.width(), h = c.height();
    auto check = [&](int x, int y) {
        if (c.alphaAt(x, y) != 0)
            throw std::runtime_error(what + ": the drawing reaches the picture's edge at (" +
                                     std::to_string(x) + ", " + std::to_string(y) + ")");
    };
    for (int x = 0; x < w; ++x) check(x, 0), check(x, h - 1);
    for (int y = 0; y < h; ++y) check(0, y), check(w - 1, y);
}

}  // namespace artgen::animal_b
