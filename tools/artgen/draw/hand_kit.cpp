// The big hand's fingers, palm and cuff.
#include "draw/hand_kit.h"

#include <algorithm>
#include <cmath>

namespace artgen::hand {

// Thumb, index, middle, ring, little. The little finger's two caps differ most (the builder's sits
// 15 px lower along it and is turned 4 degrees less), so it is the slimmest, to stay inside both
// sleeves, and ends nearer the lower cap's centre, to reach well up into the higher one.
const FingerShape kShapes[5] = {{6, 300, 36, 35, 58},
                                {6, 298, 35, 35, 52},
                                {6, 327, 36, 35, 54},
                                {6, 363, 35, 35, 52},
                                {2, 226, 32, 33, 46}};

namespace {

double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

}  // namespace

Shape fingerOutline(Vec root, Vec end, Vec sleeve, const FingerShape& s) {
    return [=](cairo_t* cr) {
        const Vec d = end - root;
        const double len = std::hypot(d.x, d.y);
        const Vec u = d * (1 / len), n{-u.y, u.x};
        const Vec centre = end - u * s.tipHalf;  // the tip circle's centre
        const double axis = len - s.tipHalf;
        const double sleeveAt = std::clamp(dot(sleeve - root, u) / axis, 0.05, 0.95);
        auto half = [&](double t) {
            if (t >= sleeveAt) return s.sleeveHalf + (s.tipHalf - s.sleeveHalf) * (t - sleeveAt) / (1 - sleeveAt);
            const double k = t / sleeveAt, ease = k * k * (3 - 2 * k);
            return s.rootHalf + (s.sleeveHalf - s.rootHalf) * ease;
        };
        const int steps = 48;
        const double heading = std::atan2(u.y, u.x);
        cairo_new_sub_path(cr);
        for (int i = 0; i <= steps; ++i) {  // up the left side
            const double t = double(i) / steps;
            const Vec p = root + u * (axis * t) + n * half(t);
            cairo_line_to(cr, p.x, p.y);
        }
        cairo_arc_negative(cr, centre.x, centre.y, s.tipHalf, heading + M_PI / 2, heading - M_PI / 2);
        for (int i = steps; i >= 0; --i) {  // down the right side
            const double t = double(i) / steps;
            const Vec p = root + u * (axis * t) - n * half(t);
            cairo_line_to(cr, p.x, p.y);
        }
        cairo_arc_negative(cr, root.x, root.y, s.rootHalf, heading - M_PI / 2, heading + M_PI / 2);
        cairo_close_path(cr);
    };
}

Finger finger(int i) {
    const Fingertip a = songCap(i), b = builderCap(i);
    const FingerShape& s = kShapes[i];
    // The axis: halfway between the caps' turns, through the point halfway between their centres.
    const Vec dir = stage::direction((a.degrees + b.degrees) / 2);
    const Vec mid = (a.at + b.at) * 0.5;
    const double lower = std::min(dot(a.at - mid, dir), dot(b.at - mid, dir));
    Finger f;
    f.dir = dir;
    f.end = mid + dir * (lower - s.inset);
    f.root = mid - dir * s.length;
    f.sleeve = mid + dir * (lower - stage::kSleeveDepth);
    f.shape = s;
    f.outline = fingerOutline(f.root, f.end, f.sleeve, s);
    return f;
}

Shape palm() {
    return blob({{325, 60}, {300, 132}, {250, 220}, {210, 330}, {206, 420}, {262, 456}, {372, 472},
                 {500, 448}, {612, 392}, {690, 320}, {702, 246}, {656, 170}, {566, 118}, {501, 60}},
                0.95);
}

double freeLength(int i) {
    const Finger f = finger(i);
    Canvas scratch(1, 1);
    cairo_t* cr = scratch.cr();
    cairo_new_path(cr);
    palm()(cr);
    double along = 0;
    for (; along < f.shape.length; along += 1) {
        const Vec p = f.end - f.dir * along;
        if (cairo_in_fill(cr, p.x, p.y)) break;
    }
    return along;
}

Shape cuff() { return roundRect(kW / 2.0 - 145, 8, 290, 106, 34); }

}  // namespace artgen::hand
