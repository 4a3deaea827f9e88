// The drawing pieces the host and orchard coloring pages share (pages_hosts_orchard*.cpp): a few
// vector helpers, the sun, clouds, grass, flowers and a round eye, all built from the page drawing
// language of PageArt.h.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "scenes/layouts/coloring/PageArt.h"

namespace coloring::sketch {

using eng::Vec2;

inline constexpr double kPi = 3.14159265358979323846;

inline double rad(double degrees) { return degrees * kPi / 180; }
inline Vec2 unit(Vec2 v) {
    const double l = v.length();
    return l > 0 ? v * (1 / l) : Vec2{0, 0};
}
inline Vec2 leftOf(Vec2 d) { return {-d.y, d.x}; }
inline Vec2 mix(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }

// A region that is only its shape.
inline Region area(Path shape) {
    Region r;
    r.shape = std::move(shape);
    return r;
}

// The point of the ellipse about `c` at `degrees` anticlockwise from +x.
inline Vec2 onEllipse(Vec2 c, double rx, double ry, double degrees) {
    return {c.x + rx * std::cos(rad(degrees)), c.y + ry * std::sin(rad(degrees))};
}

// An ellipse's arc as points, from `from` to `to` degrees, about `step` degrees apart.
inline Path ellipseArc(Vec2 c, double rx, double ry, double from, double to, double step = 4) {
    Path out;
    const int n = std::max(2, int(std::ceil(std::abs(to - from) / step)));
    for (int i = 0; i <= n; ++i) out.push_back(onEllipse(c, rx, ry, from + (to - from) * i / n));
    return out;
}

// Paths end to end, as one outline.
inline Path joined(std::initializer_list<Path> parts) {
    Path out;
    for (const Path& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The points in reverse order.
inline Path reversed(Path p) {
    std::reverse(p.begin(), p.end());
    return p;
}

// A round shape with `count` rounded lobes (petals, a bush's leaves) between `inner` and `outer`.
inline Path lobed(Vec2 c, double inner, double outer, int count, double startDegrees = 90, double squash = 1) {
    Path out;
    const int steps = count * 36;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * kPi * i / steps;
        const double lobe = std::pow(std::abs(std::cos(count * (a - rad(startDegrees)) / 2)), 0.6);
        const double r = inner + (outer - inner) * lobe;
        out.push_back({c.x + r * std::cos(a), c.y + r * squash * std::sin(a)});
    }
    return out;
}

// A puffy cloud: round puffs over a flat, softly rounded base, `w` x `h` about its centre.
inline Path cloud(Vec2 c, double w, double h) {
    const double x0 = c.x - w / 2, y0 = c.y - h / 2;
    return blob({{x0 + w * 0.08, y0 + h * 0.05},
                 {x0 + w * 0.01, y0 + h * 0.32},
                 {x0 + w * 0.12, y0 + h * 0.58},
                 {x0 + w * 0.26, y0 + h * 0.62},
                 {x0 + w * 0.32, y0 + h * 0.93},
                 {x0 + w * 0.52, y0 + h * 1.0},
                 {x0 + w * 0.64, y0 + h * 0.8},
                 {x0 + w * 0.8, y0 + h * 0.82},
                 {x0 + w * 0.96, y0 + h * 0.58},
                 {x0 + w * 0.99, y0 + h * 0.25},
                 {x0 + w * 0.9, y0 + h * 0.02},
                 {x0 + w * 0.5, y0 - h * 0.02}},
                0.9);
}

// A dark round eye with a light glint at its upper right (left open, so the colour under it shows).
inline Path eye(Vec2 c, double rx, double ry) {
    Path out = ellipse(c, rx, ry);
    out.push_back(out.front());
    Path glint = reversed(ellipse(c + Vec2{rx * 0.32, ry * 0.36}, rx * 0.34, rx * 0.34));
    glint.insert(glint.begin(), glint.back());
    return joined({out, glint});
}

// A tuft of grass, as two lines.
inline void tuft(Region& r, double x, double y) {
    r.lines.push_back(curve({{x - 14, y + 16}, {x - 7, y}, {x, y + 14}}));
    r.lines.push_back(curve({{x, y + 14}, {x + 7, y}, {x + 15, y + 17}}));
}

// Grass along the bottom of a page `w` wide, its top through `top` (left to right), with tufts at
// `tufts` along the line `tuftY`.
inline Region grass(double w, const std::vector<Vec2>& top, double tuftY, std::initializer_list<double> tufts) {
    Region r = area(polygon(joined({curve(top), Path{{w - 6, 6}, {6, 6}}}), 10));
    for (double x : tufts) tuft(r, x, tuftY);
    return r;
}

// Grass gently rolling about `top`.
inline Region ground(double w, double top, std::initializer_list<double> tufts) {
    return grass(w, {{6, top - 6}, {w * 0.22, top + 8}, {w * 0.5, top}, {w * 0.78, top + 10}, {w - 6, top - 4}},
                 top * 0.45, tufts);
}

// A smiling sun with short rays round it.
inline Region sun(Vec2 c, double r) {
    Region out = area(circle(c, r));
    for (int i = 0; i < 8; ++i) {
        const double a = -20 + 45 * i;
        out.lines.push_back({onEllipse(c, r * 1.28, r * 1.28, a), onEllipse(c, r * 1.58, r * 1.58, a)});
    }
    for (double s : {-1.0, 1.0}) out.marks.push_back(circle({c.x + s * r / 3, c.y + r * 0.15}, r * 0.12));
    out.lines.push_back(
        curve({{c.x - r * 0.38, c.y - r * 0.24}, {c.x, c.y - r * 0.48}, {c.x + r * 0.38, c.y - r * 0.24}}));
    return out;
}

// A flower on a stem with two leaves: the stem with its leaves, the petals and the round middle.
inline void flower(std::vector<Region>& out, Vec2 base, double height, double r, int petals) {
    const Vec2 head{base.x, base.y + height};
    const double half = 7;
    const double l1 = base.y + height * 0.3, l2 = base.y + height * 0.5;
    Path leftLeaf = curve({{base.x - half, l1 - 10},
                           {base.x - r * 0.9, l1 + 2},
                           {base.x - r * 1.25, l1 + r * 0.55},
                           {base.x - r * 0.7, l1 + r * 0.55},
                           {base.x - half, l1 + 14}});
    Path rightLeaf = curve({{base.x + half, l2 + 14},
                            {base.x + r * 0.7, l2 + r * 0.55},
                            {base.x + r * 1.25, l2 + r * 0.55},
                            {base.x + r * 0.9, l2 + 2},
                            {base.x + half, l2 - 10}});
    Region stem;
    stem.shape =
        joined({Path{{base.x - half, base.y}}, leftLeaf, Path{{base.x - half, head.y}, {base.x + half, head.y}},
                rightLeaf, Path{{base.x + half, base.y}}});
    stem.lines.push_back(
        curve({{base.x - half, l1 + 2}, {base.x - r * 0.75, l1 + r * 0.28}, {base.x - r * 1.1, l1 + r * 0.45}}));
    stem.lines.push_back(
        curve({{base.x + half, l2 + 2}, {base.x + r * 0.75, l2 + r * 0.28}, {base.x + r * 1.1, l2 + r * 0.45}}));
    out.push_back(stem);
    out.push_back(area(lobed(head, r * 0.55, r, petals)));
    out.push_back(area(circle(head, r * 0.38)));
}

}  // namespace coloring::sketch
