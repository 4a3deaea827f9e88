/*
 * Builds flattened point paths from a few control points, then derives from them the boxes that
 * place region pictures. Smooth shapes go through one shared spline sampler and rounded rectangles
 * through the polygon rounder, while the transforms return new paths and leave their input alone.
 * Closed shapes leave out the repeated first point, so a caller that wants one drawn as a line
 * closes it with loop. Finished pages sit in a static cache shared by all threads.
 */
#include "scenes/layouts/coloring/PageArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>

#include "scenes/layouts/coloring/pages.h"

namespace coloring {

namespace {

using eng::Vec2;

constexpr double kPi = 3.14159265358979323846;
constexpr int kStepsPerCurve = 24;  // points per spline segment: smooth at any page's size
constexpr double kMargin = 2;       // pixels round a shape's box for its smoothed edge

Vec2 onCubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, double t) {
    const double u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

// The Catmull-Rom spline through `p`, closed or open, as Bezier segments sampled into points.
Path spline(const std::vector<Vec2>& p, double tension, bool closed) {
    Path out;
    const int n = int(p.size());
    // Returning early keeps an empty list away from the modulo, the clamp and back() below.
    if (n < 2) return p;
    auto at = [&](int i) {
        // The index runs from -1 to n + 1, and C++ gives -1 % n as -1, hence the second wrap. An
        // open path repeats its end points instead.
        if (closed) return p[((i % n) + n) % n];
        return p[std::clamp(i, 0, n - 1)];
    };
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const Vec2 a = at(i), d = at(i + 1);
        // A Catmull-Rom tangent is half the chord between the neighbours and a Bezier handle a
        // third of the tangent, which gives the 6. Tension 0 makes straight segments.
        const Vec2 b = a + (d - at(i - 1)) * (tension / 6);
        const Vec2 c = d - (at(i + 2) - a) * (tension / 6);
        for (int s = 0; s < kStepsPerCurve; ++s) out.push_back(onCubic(a, b, c, d, double(s) / kStepsPerCurve));
    }
    // Each segment stops short of its end, which the next one supplies, so an open path must add
    // its last point: 3 points give 2 * 24 + 1 = 49.
    if (!closed) out.push_back(p.back());
    return out;
}

}  // namespace

Path arc(Vec2 centre, double r, double fromDegrees, double toDegrees) {
    Path out;
    // About one step per 4 degrees, at least 8: a half circle takes 45 steps and, with both ends
    // kept, 46 points.
    const int steps = std::max(8, int(std::abs(toDegrees - fromDegrees) / 4));
    for (int i = 0; i <= steps; ++i) {
        const double a = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * kPi / 180;
        out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return out;
}

Path circle(Vec2 centre, double r) { return ellipse(centre, r, r); }

Path ellipse(Vec2 centre, double rx, double ry, double degrees) {
    Path out;
    const int steps = 96;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * kPi * i / steps;
        out.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return degrees == 0 ? out : turned(out, centre, degrees);
}

Path roundRect(Vec2 centre, double w, double h, double radius) {
    const double x0 = centre.x - w / 2, x1 = centre.x + w / 2, y0 = centre.y - h / 2, y1 = centre.y + h / 2;
    return polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, std::min({radius, w / 2, h / 2}));
}

Path polygon(const std::vector<Vec2>& corners, double radius) {
    if (radius <= 0 || corners.size() < 3) return corners;
    Path out;
    const int n = int(corners.size());
    for (int i = 0; i < n; ++i) {
        const Vec2 prev = corners[(i + n - 1) % n], here = corners[i], next = corners[(i + 1) % n];
        const Vec2 toPrev = prev - here, toNext = next - here;
        const double lp = toPrev.length(), ln = toNext.length();
        if (lp == 0 || ln == 0) continue;  // a corner given twice rounds nothing
        // Stopping at half of each side keeps neighbouring corners from overlapping: on a side of
        // 10, a radius of 8 becomes 5.
        const double r = std::min({radius, lp / 2, ln / 2});
        const Vec2 a = here + toPrev * (r / lp), b = here + toNext * (r / ln);
        // A quadratic corner from a through the corner point to b.
        for (int s = 0; s <= 8; ++s) {
            const double t = s / 8.0, u = 1 - t;
            out.push_back(a * (u * u) + here * (2 * u * t) + b * (t * t));
        }
    }
    return out;
}

Path blob(const std::vector<Vec2>& through, double tension) { return spline(through, tension, true); }
Path curve(const std::vector<Vec2>& through, double tension) { return spline(through, tension, false); }

Path mirrored(const Path& p, double aboutX) {
    Path out;
    out.reserve(p.size());
    // Mirroring reverses the winding, so the points are walked backwards to keep the original
    // direction.
    for (auto it = p.rbegin(); it != p.rend(); ++it) out.push_back({2 * aboutX - it->x, it->y});
    return out;
}

Path loop(const Path& p) {
    Path out = p;
    if (!p.empty()) out.push_back(p.front());
    return out;
}

Path moved(const Path& p, Vec2 by) {
    Path out = p;
    for (Vec2& q : out) q += by;
    return out;
}

Path turned(const Path& p, Vec2 about, double degrees) {
    // With y up a positive angle turns anticlockwise, so the sign is flipped to turn clockwise.
    const double a = -degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    Path out;
    out.reserve(p.size());
    for (const Vec2& q : p) {
        const Vec2 d = q - about;
        out.push_back({about.x + d.x * c - d.y * s, about.y + d.x * s + d.y * c});
    }
    return out;
}

RegionBox regionBox(const Path& shape) {
    if (shape.empty()) return {};
    double x0 = shape[0].x, x1 = x0, y0 = shape[0].y, y1 = y0;
    for (const Vec2& q : shape) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    const Vec2 centre{std::round((x0 + x1) / 2), std::round((y0 + y1) / 2)};
    // Measured from the rounded centre to the farther side, so rounding cannot cut the shape: x
    // from 10 to 21 gives centre 16, half width 6 + 2 = 8 and width 16.
    const double halfW = std::ceil(std::max(centre.x - x0, x1 - centre.x) + kMargin);
    const double halfH = std::ceil(std::max(centre.y - y0, y1 - centre.y) + kMargin);
    return {centre, {2 * halfW, 2 * halfH}};
}

const PageArt* pageArt(int folder) {
    if (folder < 1 || folder > kFolders) return nullptr;
    // Each page is built the first time it is asked for, once, whichever thread asks.
    static std::array<std::once_flag, kFolders + 1> once;
    static std::array<std::unique_ptr<PageArt>, kFolders + 1> pages;
    // Other callers of the same folder wait here until it is built. If drawing throws, the flag
    // stays unset and the next call tries again.
    std::call_once(once[folder], [folder] { pages[folder] = std::make_unique<PageArt>(drawPage(folder)); });
    return pages[folder]->regions.empty() ? nullptr : pages[folder].get();
}

}  // namespace coloring
