// Shapes and lettering shared by the song show's stage, hand and lines.
#include "draw/stage_kit.h"

#include <algorithm>
#include <cmath>

#include "draw/face.h"
#include "draw/orchard_kit.h"

namespace artgen::stage {

namespace {

// Builds cairo paths for tapered limbs, ring bands and cloud outlines, paints a sleepy face and a
// ribbon banner, and sets the lettering style for the lines. The shape builders paint nothing:
// they return closures that add their path when a context is handed to them. The face and the
// ribbon paint at once on the canvas they are given, so call order decides what lies on top.
// Nothing is kept between calls, and coordinates have y running up.
double length(Vec v) { return std::hypot(v.x, v.y); }

}  // namespace

// Sine gives x and cosine gives y because the angle runs clockwise from up: 0 yields (0, 1) and 90
// yields (1, 0).
Vec direction(double degrees) {
    const double a = degrees * M_PI / 180;
    return {std::sin(a), std::cos(a)};
}

Shape taper(Vec root, Vec tip, double rootHalf, double tipHalf) {
    return [=](cairo_t* cr) {
        const Vec d = tip - root;
        const double l = length(d);
        // Coincident ends have no heading, so the path is left empty instead of dividing by zero
        // below.
        if (l < 1e-6) return;
        const Vec u = d * (1 / l);
        // The two end circles' centres; the sides run tangent to both.
        const Vec a = root, b = tip - u * tipHalf;
        const double along = length(b - a);
        // The clamp keeps asin in its domain when the centres are closer than the radii differ.
        // With half-widths 30 and 20 and a tip 120 away, the centres are 100 apart and the slope
        // is asin(0.1), about 5.7 degrees.
        const double slope = std::asin(std::clamp((rootHalf - tipHalf) / std::max(along, 1e-6), -1.0, 1.0));
        const double heading = std::atan2(u.y, u.x);
        // Tangent points sit off the perpendicular by the slope of the sides.
        const double left = heading + M_PI / 2 - slope, right = heading - M_PI / 2 + slope;
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.x, b.y, tipHalf, right, left);
        // Adding a full turn sends this arc round the back of the root; cairo joins the two arcs
        // with the straight sides.
        cairo_arc(cr, a.x, a.y, rootHalf, left, right + 2 * M_PI);
        cairo_close_path(cr);
    };
}

Shape halfRing(Vec centre, double inner, double outer) {
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, centre.x, centre.y, outer, 0, M_PI);
        // The inner arc must run backwards: a plain cairo_arc from pi to 0 would go on through the
        // lower half.
        cairo_arc_negative(cr, centre.x, centre.y, inner, M_PI, 0);
        cairo_close_path(cr);
    };
}

// Needs at least one cusp and a positive `baseLobe`. A cloud 340 wide with lobes of 34 gets n =
// 10, so nine base points are added between the end cusps, the middle one 10 above `baseY`.
Shape puffyCloud(const std::vector<Vec>& cusps, double baseY, double baseLobe) {
    std::vector<Vec> ring = cusps;
    const Vec first = cusps.front(), last = cusps.back();
    // The base runs back right to left under the puffs, in small bulges.
    const int n = std::max(2, int((last.x - first.x) / baseLobe));
    for (int i = 1; i < n; ++i)
        ring.push_back({last.x - (last.x - first.x) * i / n, baseY + 10 * std::sin(M_PI * i / n)});
    // scallop() bulges each edge by the same fraction of its length, so the long edges along the
    // top make the big puffs.
    return scallop(ring, 0.42);
}

// Everything scales from the eye distance: at size 100 the eyes sit 50 either side of `at`, the
// cheeks 72.5 out and 26 lower, and the smile 24 lower.
void sleepyFace(Canvas& c, Vec at, double size, const Ink& ink, Colour cheekColour) {
    const double half = size / 2;
    EyeStyle eyes;
    eyes.ink = ink;
    eye(c, {at.x - half, at.y}, size * 0.2, EyeState::Closed, {}, eyes);
    eye(c, {at.x + half, at.y}, size * 0.2, EyeState::Closed, {}, eyes);
    cheek(c, {at.x - half * 1.45, at.y - size * 0.26}, size * 0.2, size * 0.13, cheekColour);
    cheek(c, {at.x + half * 1.45, at.y - size * 0.26}, size * 0.2, size * 0.13, cheekColour);
    smile(c, {at.x, at.y - size * 0.24}, size * 0.42, size * 0.16, ink);
}

void ribbon(Canvas& c, Vec m, double w, double h, const RibbonLook& look) {
    const double x0 = m.x - w / 2, x1 = m.x + w / 2;
    // The band's top and bottom edges bow up toward the middle.
    auto lift = [&](double x) {
        const double t = (x - m.x) / (w / 2);
        // A parabola that is zero at both ends and `bow` in the middle; with a bow of 10, halfway
        // to an end rises 7.5.
        return look.bow * (1 - t * t);
    };
    // Samples 17 points along a bowed edge. The direction matters because the upper edge runs
    // right and the lower one back left, making one loop that doesn't cross itself.
    auto edge = [&](double y, bool leftToRight) {
        std::vector<Vec> pts;
        const int n = 16;
        for (int i = 0; i <= n; ++i) {
            const double x = leftToRight ? x0 + w * i / n : x1 - w * i / n;
            pts.push_back({x, y + lift(x)});
        }
        return pts;
    };
    const double top = m.y + h / 2, bottom = m.y - h / 2;
    const double tailH = h * look.tailHeight;
    // With h = 100 about y = 0 and the default look, the band's bottom is -50 and the tail spans
    // -84 to -12, so it overlaps the band's height.
    const double tailTop = bottom - look.tailDrop + tailH, tailBottom = bottom - look.tailDrop;
    const double tuck = 56;  // how far a tail runs in behind the band
    const double notch = tailH * 0.32;
    const Colour tailShade = shadowOf(look.tail, 1.2);
    const Colour fold = shadowOf(look.tail, 2.4);

    // Tails and folds are painted before the band, which then hides their tucked-in ends.
    // Multiplying by `side` mirrors every horizontal offset.
    for (int side : {-1, 1}) {
        const double end = side < 0 ? x0 : x1;
        const double inner = end - side * tuck, outer = end + side * look.reach;
        const Shape tail = roundedPolygon({{inner, tailBottom}, {outer, tailBottom},
                                           {outer - side * notch, (tailTop + tailBottom) / 2},
                                           {outer, tailTop}, {inner, tailTop}},
                                          6);
        toon(c, tail, Toon(look.tail).shadow(0.16).noGlint().outline(look.ink).with([&](Canvas& k) {
            // The smaller of the two x values is the strip's left edge on either side, since
            // `inner` and `outer` swap order.
            fill(k, roundRect(std::min(inner, outer), tailBottom, look.reach + tuck, tailH * 0.28, 0),
                 tailShade.withAlpha(0.6));
        }));
        // The fold where the band turns back into its tail.
        const Shape turn = roundedPolygon({{end, bottom + lift(end) + 2}, {end - side * tuck * 0.7, tailBottom},
                                           {end - side * tuck * 0.7, bottom + lift(end) + 2}},
                                          3);
        toon(c, turn, Toon(fold).shadow(0).noGlint().outline(look.ink));
    }

    // The copy of `edge` held here still refers to this function's locals, so the shape must be
    // used before ribbon() returns.
    const Shape band = [=](cairo_t* cr) {
        std::vector<Vec> upper = edge(top, true), lower = edge(bottom, false);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, upper.front().x, upper.front().y);
        for (const Vec& p : upper) cairo_line_to(cr, p.x, p.y);
        for (const Vec& p : lower) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
    };
    toon(c, band, Toon(look.band).shadow(0.12).noGlint().outline(look.ink).with([&](Canvas& k) {
        // A soft band of light along the top, and a thin stitched line inside each edge.
        const Shape sheen = [=](cairo_t* cr) {
            std::vector<Vec> upper = edge(top - h * 0.12, true), lower = edge(top - h * 0.3, false);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, upper.front().x, upper.front().y);
            for (const Vec& p : upper) cairo_line_to(cr, p.x, p.y);
            for (const Vec& p : lower) cairo_line_to(cr, p.x, p.y);
            cairo_close_path(cr);
        };
        fill(k, sheen, Colour{1, 1, 1, 0.5});
        const Colour stitch = shadowOf(look.tail, 1.0).withAlpha(0.9);
        for (double y : {top - h * 0.09, bottom + h * 0.09}) {
            cairo_t* cr = k.cr();
            // Saving the state keeps the dash, width and cap from leaking into later drawing.
            // Round caps add 2 to each end of a dash, so 16 on and 12 off shows as 20 and 8.
            withSaved(cr, [&] {
                const double dash[] = {16, 12};
                cairo_set_dash(cr, dash, 2, 0);
                cairo_new_path(cr);
                std::vector<Vec> pts = edge(y, true);
                // Both ends are pulled in 18 to stay clear of the band's outline. The next sample
                // is w / 16 from the end, so the line runs one way only while w exceeds 288.
                cairo_move_to(cr, pts.front().x + 18, pts.front().y);
                for (std::size_t i = 1; i + 1 < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
                cairo_line_to(cr, pts.back().x - 18, pts.back().y);
                cairo_set_source_rgba(cr, stitch.r, stitch.g, stitch.b, stitch.a);
                cairo_set_line_width(cr, 4);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            });
        }
    }));
}

// drawText() strokes the outline at twice its width, then the rim over it, so 5 of rim and 3 of
// ink show round each letter; a rim of 8 or more would hide the ink. The 0.45 gives highlightOf()
// a strength of exactly 1, and callers lower it for a subtler top.
TextStyle lineLettering(double size, Colour fill) {
    TextStyle s;
    s.size = size;
    s.fill = fill;
    s.lighterTop = 0.45;
    s.outline = {palette::ink, 8};
    s.rim = 5;
    s.tracking = 1;
    return s;
}

}  // namespace artgen::stage
