// Path builders: circles, ellipses, rounded rectangles and polygons, smooth splines, capsules.
#include "draw/shapes.h"

#include <cmath>

namespace artgen {

namespace {

// Continues from the current point, which the caller must already have put at p[0], and needs at
// least one point. A closed ring wraps its indices (-1 of 4 becomes 3); an open line repeats its
// end points instead.
void splineSegments(cairo_t* cr, const std::vector<Vec>& p, double tension, bool closed) {
    const std::size_t n = p.size();
    auto at = [&](long i) -> Vec {
        if (closed) return p[((i % long(n)) + long(n)) % long(n)];
        return p[std::size_t(std::clamp<long>(i, 0, long(n) - 1))];
    };
    const std::size_t segments = closed ? n : n - 1;
    const double k = tension / 6.0;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec p0 = at(long(i) - 1), p1 = at(long(i)), p2 = at(long(i) + 1), p3 = at(long(i) + 2);
        // Catmull-Rom tangents turned into Bezier control points. With tension 1, p0 (0,0), p1
        // (30,0) and p2 (60,30), c1 is p1 + (10,5). The next segment uses the same tangent at p2,
        // so the join has no kink.
        const Vec c1 = p1 + (p2 - p0) * k, c2 = p2 - (p3 - p1) * k;
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
    }
}

}  // namespace

void splineThrough(cairo_t* cr, const std::vector<Vec>& points, double tension) {
    if (points.empty()) return;
    // Joining on with a line lets hill() build its side this way; curve() opens a new sub-path
    // first so that it gets the move instead.
    if (cairo_has_current_point(cr)) cairo_line_to(cr, points[0].x, points[0].y);
    else cairo_move_to(cr, points[0].x, points[0].y);
    if (points.size() > 1) splineSegments(cr, points, tension, false);
}

Shape circle(Vec c, double r) {
    return [=](cairo_t* cr) {
        // Without a new sub-path cairo_arc would draw a line from wherever the path last stood.
        cairo_new_sub_path(cr);
        cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
        cairo_close_path(cr);
    };
}

// A unit circle drawn under a stretched matrix. The matrix is put back before any stroke, so
// outlines keep an even width. Neither radius may be zero, as cairo rejects a matrix that cannot
// be inverted.
Shape ellipse(Vec c, double rx, double ry, double deg) {
    return [=](cairo_t* cr) {
        cairo_matrix_t saved;
        cairo_get_matrix(cr, &saved);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, -deg * M_PI / 180.0);  // y is up: negative turns clockwise on screen
        cairo_scale(cr, rx, ry);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_close_path(cr);
        cairo_set_matrix(cr, &saved);
    };
}

Shape roundRect(double x, double y, double w, double h, double r) {
    return [=](cairo_t* cr) {
        // Corners never take more than half a side: a 100 x 40 box asked for 30 gets 20. Cairo
        // joins the four arcs with the straight sides.
        const double rr = std::min({r, w / 2, h / 2});
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - rr, y + rr, rr, -M_PI / 2, 0);
        cairo_arc(cr, x + w - rr, y + h - rr, rr, 0, M_PI / 2);
        cairo_arc(cr, x + rr, y + h - rr, rr, M_PI / 2, M_PI);
        cairo_arc(cr, x + rr, y + rr, rr, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    };
}

Shape blob(std::vector<Vec> points, double tension) {
    return [points = std::move(points), tension](cairo_t* cr) {
        if (points.size() < 3) return;
        cairo_new_sub_path(cr);
        // The closed spline ends on points[0] again, so it must also begin there.
        cairo_move_to(cr, points[0].x, points[0].y);
        splineSegments(cr, points, tension, true);
        cairo_close_path(cr);
    };
}

Shape curve(std::vector<Vec> points, double tension) {
    return [points = std::move(points), tension](cairo_t* cr) {
        if (points.size() < 2) return;
        cairo_new_sub_path(cr);
        splineThrough(cr, points, tension);
    };
}

Shape roundedPolygon(std::vector<Vec> points, double radius) {
    return [points = std::move(points), radius](cairo_t* cr) {
        const std::size_t n = points.size();
        if (n < 3) return;
        cairo_new_sub_path(cr);
        for (std::size_t i = 0; i < n; ++i) {
            const Vec prev = points[(i + n - 1) % n], p = points[i], next = points[(i + 1) % n];
            const Vec a = prev - p, b = next - p;
            const double la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
            // `radius` is the length cut from each side at a corner, held to half the side so that
            // neighbouring cuts cannot overlap: a side of 20 with radius 15 gives up 10 at each
            // end. Neighbouring points must differ, since the next line divides by their distance.
            const double cut = std::min({radius, la / 2, lb / 2});
            const Vec from = p + a * (cut / la), to = p + b * (cut / lb);
            if (i == 0) cairo_move_to(cr, from.x, from.y);
            else cairo_line_to(cr, from.x, from.y);
            // A quadratic corner through p, raised to the cubic cairo draws.
            const Vec c1 = from + (p - from) * (2.0 / 3), c2 = to + (p - to) * (2.0 / 3);
            cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
        }
        cairo_close_path(cr);
    };
}

// Two half circles set square to the line from a to b; cairo adds the long sides between them.
// When a equals b the angle is 0 and the result is a full circle.
Shape capsule(Vec a, Vec b, double r) {
    return [=](cairo_t* cr) {
        const double angle = std::atan2(b.y - a.y, b.x - a.x);
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.x, b.y, r, angle - M_PI / 2, angle + M_PI / 2);
        cairo_arc(cr, a.x, a.y, r, angle + M_PI / 2, angle + 3 * M_PI / 2);
        cairo_close_path(cr);
    };
}

// Runs clockwise from the notch at the top, with the left half mirroring the right.
Shape heart(Vec c, double size) {
    const double s = size / 2;
    return blob({{c.x, c.y + s * 0.45},
                 {c.x + s * 0.5, c.y + s * 0.95},
                 {c.x + s * 0.98, c.y + s * 0.45},
                 {c.x + s * 0.55, c.y - s * 0.35},
                 {c.x, c.y - s * 0.95},
                 {c.x - s * 0.55, c.y - s * 0.35},
                 {c.x - s * 0.98, c.y + s * 0.45},
                 {c.x - s * 0.5, c.y + s * 0.95}},
                0.9);
}

// Each part must open its own sub-path. Parts that run opposite ways round cancel where they
// overlap: circle() goes anticlockwise, heart() clockwise.
Shape group(std::vector<Shape> parts) {
    return [parts = std::move(parts)](cairo_t* cr) {
        for (const auto& p : parts) p(cr);
    };
}

Shape translated(Shape s, Vec by) {
    return [s = std::move(s), by](cairo_t* cr) {
        cairo_matrix_t saved;
        cairo_get_matrix(cr, &saved);
        // Points are transformed as they are added, so restoring the matrix afterwards leaves the
        // moved path in place.
        cairo_translate(cr, by.x, by.y);
        s(cr);
        cairo_set_matrix(cr, &saved);
    };
}

Shape rotated(Shape s, Vec c, double deg) {
    return [s = std::move(s), c, deg](cairo_t* cr) {
        cairo_matrix_t saved;
        cairo_get_matrix(cr, &saved);
        // Cairo applies these to a point in reverse: the centre goes to the origin, the shape
        // turns, then it moves back.
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, -deg * M_PI / 180.0);
        cairo_translate(cr, -c.x, -c.y);
        s(cr);
        cairo_set_matrix(cr, &saved);
    };
}

Shape scaled(Shape s, Vec c, double sx, double sy) {
    return [s = std::move(s), c, sx, sy](cairo_t* cr) {
        cairo_matrix_t saved;
        cairo_get_matrix(cr, &saved);
        cairo_translate(cr, c.x, c.y);
        // A negative factor mirrors the shape about the centre and reverses its direction; zero
        // would make the matrix unusable.
        cairo_scale(cr, sx, sy);
        cairo_translate(cr, -c.x, -c.y);
        s(cr);
        cairo_set_matrix(cr, &saved);
    };
}

}  // namespace artgen
