// Foliage and cloud outlines and soft shadows on cairo.
#include "draw/orchard_kit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace artgen {

namespace {

double length(Vec v) { return std::hypot(v.x, v.y); }

// Shoelace sum: positive when the ring runs counter-clockwise with y up, so the square (0,0),
// (1,0), (1,1), (0,1) gives 1 and its reverse gives -1. The callers use only the sign.
double signedArea(const std::vector<Vec>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

// The closed curve blob() draws through `controls` (Catmull-Rom as cubic Beziers), as a dense
// polyline.
std::vector<Vec> densePolyline(const std::vector<Vec>& p) {
    const std::size_t n = p.size();
    std::vector<Vec> out;
    // The tangent at a control is half the vector between its neighbours, and a Bezier handle is a
    // third of the tangent, hence a sixth.
    const double k = 1.0 / 6.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
        const Vec c1 = p1 + (p2 - p0) * k, c2 = p2 - (p3 - p1) * k;
        const int steps = 48;
        // Stops short of t = 1, because that point is the next segment's first; four controls give
        // 192 points with no repeated joints.
        for (int s = 0; s < steps; ++s) {
            const double t = double(s) / steps, u = 1 - t;
            out.push_back(p1 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) +
                          p2 * (t * t * t));
        }
    }
    return out;
}

void source(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

}  // namespace

std::vector<Vec> ringAlong(const std::vector<Vec>& controls, double spacing, Rng& rng,
                           double jitter) {
    if (controls.size() < 3) throw std::invalid_argument("a ring needs three control points");
    const std::vector<Vec> line = densePolyline(controls);
    // One entry more than the points: the last includes the closing edge, so it is the whole
    // perimeter.
    std::vector<double> at(line.size() + 1, 0.0);
    for (std::size_t i = 0; i < line.size(); ++i)
        at[i + 1] = at[i] + length(line[(i + 1) % line.size()] - line[i]);
    const double total = at.back();
    // At least five points, however large the spacing; a perimeter of 1000 with spacing 90 gives
    // 11.
    const int n = std::max(5, int(std::lround(total / spacing)));
    std::vector<double> steps(n);
    double sum = 0;
    // These are relative weights; dividing by their sum below makes the steps add up to the
    // perimeter, so the ring closes without an odd last gap.
    for (double& s : steps) sum += (s = 1 + jitter * rng.signedUnit());
    std::vector<Vec> ring;
    double walked = 0;
    std::size_t seg = 0;
    for (int i = 0; i < n; ++i) {
        while (seg + 1 < at.size() - 1 && at[seg + 1] < walked) ++seg;
        // The floor avoids a division by zero where coincident controls give a segment no length.
        const double t = (walked - at[seg]) / std::max(1e-9, at[seg + 1] - at[seg]);
        const Vec a = line[seg], b = line[(seg + 1) % line.size()];
        ring.push_back(a + (b - a) * t);
        walked += steps[i] / sum * total;
    }
    if (signedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    return ring;
}

Shape scallop(std::vector<Vec> ring, double bulge) {
    // The outward normal below relies on this direction, and the ring may come from any caller.
    if (signedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    return [ring = std::move(ring), bulge](cairo_t* cr) {
        const std::size_t n = ring.size();
        if (n < 3) return;
        cairo_new_sub_path(cr);
        for (std::size_t i = 0; i < n; ++i) {
            const Vec a = ring[i], b = ring[(i + 1) % n], d = b - a;
            const double l = length(d);
            if (l < 1e-6) continue;
            // The circle through a, b and the point `h` out from the edge's middle; counter-
            // clockwise, the outside is on the right of each edge.
            const double h = bulge * l, r = (l * l / 4 + h * h) / (2 * h);
            // An edge running right, d = (l, 0), gives (0, -1): below it, outside a
            // counter-clockwise ring.
            const Vec out{d.y / l, -d.x / l};
            // With l = 100 and bulge 0.32, h is 32 and r about 55, so the centre lies about 23
            // inside the edge; at bulge 0.5 it lies on the edge itself.
            const Vec centre = (a + b) * 0.5 + out * (h - r);
            cairo_arc(cr, centre.x, centre.y, r, std::atan2(a.y - centre.y, a.x - centre.x),
                      std::atan2(b.y - centre.y, b.x - centre.x));
        }
        cairo_close_path(cr);
    };
}

Shape foliage(const std::vector<Vec>& controls, double lobe, Rng& rng, double bulge) {
    // The random draws happen here, once; the returned shape keeps its ring, so filling and
    // outlining it trace the same lobes.
    return scallop(ringAlong(controls, lobe, rng), bulge);
}

void leafMarks(Canvas& c, const Shape& region, Rng& rng, int count, double size, Colour colour,
               double width) {
    cairo_t* cr = c.cr();
    const Box box = extents(c, region);
    clipped(c, region, [&] {
        // `count` is the number of tries: a mark rejected below is not replaced, so fewer may
        // appear.
        for (int i = 0; i < count; ++i) {
            const double x = rng.uniform(box.x0, box.x1), y = rng.uniform(box.y0, box.y1);
            const double s = size * rng.uniform(0.7, 1.25);
            // Only marks well inside the outline, so none crosses it.
            if (!cairo_in_clip(cr, x - s * 0.7, y) || !cairo_in_clip(cr, x + s * 0.7, y) ||
                !cairo_in_clip(cr, x, y - s * 0.5) || !cairo_in_clip(cr, x, y + s * 0.5))
                continue;
            const double lean = rng.uniform(-0.25, 0.25) * s;
            stroke(c, curve({{x - s / 2, y + s * 0.12 + lean * 0.3}, {x, y - s * 0.16},
                             {x + s / 2, y + s * 0.12 - lean * 0.3}}),
                   colour, width);
        }
    });
}

void edgeBand(Canvas& c, const Shape& s, Vec shift, Colour colour) {
    cairo_t* cr = c.cr();
    clipped(c, s, [&] {
        cairo_new_path(cr);
        // Both outlines go into one path, so even-odd keeps what exactly one of them covers; the
        // clip then drops the copy's share outside the shape.
        s(cr);
        translated(s, shift)(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        source(cr, colour);
        cairo_fill(cr);
    });
}

void softShadow(Canvas& c, const Shape& s, Vec offset, Colour colour, double softness) {
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        // The layers build up in a group so that the shadow's opacity is applied once, to the
        // finished result.
        cairo_push_group(cr);
        const Shape moved = translated(s, offset);
        const int rings = 6;
        for (int k = rings; k >= 1; --k) {
            cairo_new_path(cr);
            moved(cr);
            cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 1.0 / rings);
            // Half the stroke falls outside the outline, so with softness 12 the rings reach 12,
            // 10, 8, 6, 4 and 2 out, and their overlap is densest at the edge.
            cairo_set_line_width(cr, 2 * softness * k / rings);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        moved(cr);
        // The core sits at about half the full shadow where the rings begin.
        cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 0.5);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        // Deep inside, six fills and the core reach about 0.83 opacity, which the factor 1.4 more
        // than makes up for; the cap holds the result at 1.
        cairo_paint_with_alpha(cr, std::min(1.0, colour.a * 1.4));
    });
}

void enterScreen(Canvas& c, Vec centre) { enterScreen(c, centre, {0.5, 0.5}); }

void enterScreen(Canvas& c, Vec at, Vec anchor) {
    // For a 200 x 100 canvas centred at (500, 400) this shifts by (-400, -350), so that point
    // lands at (100, 50). The shift stays in force and adds to earlier ones until the caller
    // restores the state.
    cairo_translate(c.cr(), -(at.x - anchor.x * c.width()), -(at.y - anchor.y * c.height()));
}

}  // namespace artgen
