// The family dressed up: the cowboy brother, the sister in a yukata, the robot daddy, the dinosaur
// baby hatching, the superhero brother, a little monster and mommy in Thai dress.
#include <algorithm>
#include <cmath>

#include "scenes/layouts/coloring/pages.h"

namespace coloring {

namespace {

using V = eng::Vec2;

constexpr double kPi = 3.14159265358979323846;

V dir(double degrees) { return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)}; }
V unit(V v) { return v * (1 / v.length()); }
V normal(V v) { return unit({-v.y, v.x}); }

// A limb along the joints, `r0` thick at the first and `r1` at the last, round at its ends and at
// the outside of every bend.
Path limb(const std::vector<V>& joints, double r0, double r1) {
    const int n = int(joints.size());
    auto radius = [&](int i) { return r0 + (r1 - r0) * i / (n - 1); };
    auto angleOf = [](V v) { return std::atan2(v.y, v.x) * 180 / kPi; };
    // Each side as a list of points; the outside of a bend follows an arc, the inside meets in a point.
    std::vector<V> left, right;
    for (int i = 0; i < n; ++i) {
        const double rr = radius(i);
        if (i == 0 || i == n - 1) {
            const V nrm = i == 0 ? normal(joints[1] - joints[0]) : normal(joints[i] - joints[i - 1]);
            left.push_back(joints[i] + nrm * rr);
            right.push_back(joints[i] - nrm * rr);
            continue;
        }
        const V a = normal(joints[i] - joints[i - 1]), b = normal(joints[i + 1] - joints[i]);
        const V m = unit(a + b);
        const V miter = m * (rr / std::max(0.6, m.x * a.x + m.y * a.y));
        const V in = joints[i] - joints[i - 1], out = joints[i + 1] - joints[i];
        const bool turnsLeft = in.x * out.y - in.y * out.x > 0;
        if (turnsLeft) {
            // The right side is the outside.
            left.push_back(joints[i] + miter);
            double from = angleOf(-a), to = angleOf(-b);
            while (to < from) to += 360;
            for (const V& p : arc(joints[i], rr, from, to)) right.push_back(p);
        } else {
            double from = angleOf(a), to = angleOf(b);
            while (to > from) to -= 360;
            for (const V& p : arc(joints[i], rr, from, to)) left.push_back(p);
            right.push_back(joints[i] - miter);
        }
    }
    Path out;
    for (const V& p : left) out.push_back(p);
    const V endDir = joints[n - 1] - joints[n - 2];
    for (const V& p : arc(joints[n - 1], r1, angleOf(endDir) + 90, angleOf(endDir) - 90)) out.push_back(p);
    for (int i = int(right.size()) - 1; i >= 0; --i) out.push_back(right[i]);
    const V startDir = joints[0] - joints[1];
    for (const V& p : arc(joints[0], r0, angleOf(startDir) + 90, angleOf(startDir) - 90)) out.push_back(p);
    return out;
}

// A band across a limb's segment from `a` to `b`, at `t` of the way, `r` out to each side.
Path band(V a, V b, double t, double r) {
    const V p = a + (b - a) * t, n = normal(b - a), d = unit(b - a);
    return curve({p + n * r, p - d * (r * 0.16), p - n * r});
}

// A pupil with its highlight left open: the disc, a cut in to the highlight and round it the other way.
Path pupil(V centre, double r, V shine, double shineR) {
    const V toShine = unit(shine - centre);
    const double a = std::atan2(toShine.y, toShine.x) * 180 / kPi;
    Path out = arc(centre, r, a, a + 360);
    for (const V& p : arc(shine, shineR, a, a - 360)) out.push_back(p);
    return out;
}

// A round eye looking a little toward `look` (a unit direction), its pupil and highlight marked.
Region eye(V c, double rx, double ry, V look = {0, 0}) {
    const double pr = std::min(rx, ry) * 0.62;
    const V p = c + V{look.x * rx * 0.22, look.y * ry * 0.18 - ry * 0.06};
    return {ellipse(c, rx, ry), {}, {pupil(p, pr, p + V{pr * 0.38, pr * 0.38}, pr * 0.3)}};
}

// A smiling mouth `w` wide whose middle dips `depth` below its corners at `corners`' height.
Path smile(V centre, double w, double depth) {
    return curve({centre + V{-w / 2, depth * 0.35}, centre + V{-w / 4, -depth * 0.5}, centre + V{0, -depth * 0.62},
                  centre + V{w / 4, -depth * 0.5}, centre + V{w / 2, depth * 0.35}});
}

Region mirroredRegion(const Region& r, double aboutX) {
    Region out{mirrored(r.shape, aboutX), {}, {}};
    for (const Path& l : r.lines) out.lines.push_back(mirrored(l, aboutX));
    for (const Path& m : r.marks) out.marks.push_back(mirrored(m, aboutX));
    return out;
}

// A hand: a round palm with a thumb standing out toward `thumb` degrees.
Path hand(V c, double r, double thumb) {
    std::vector<V> pts;
    for (int k = 0; k < 10; ++k) {
        const double a = thumb + 36 * k;
        const double rr = k == 0 ? r * 1.32 : (k == 1 || k == 9 ? r * 0.96 : r);
        pts.push_back(c + dir(a) * rr);
    }
    return blob(pts);
}

// Spiky hair: a cap over the crown of a head (centre, rx, ry) whose lower edge is a fringe of
// points between `fringeY` and `fringeY + depth`.
Path spikyCap(V head, double rx, double ry, double fringeY, double depth, int spikes, double crown) {
    std::vector<V> pts;
    const double sideY = fringeY + depth * 0.2;
    // Up the head's right side (the picture's left), over the crown's spikes, down the other side.
    const double start = 180 - std::asin(std::clamp((sideY - head.y) / (ry + 12), -1.0, 1.0)) * 180 / kPi;
    for (int k = 0; k <= 14; ++k) {
        const double a = start - (start - (180 - start)) * k / 14.0;
        const double out = (k % 2 == 1 && k > 1 && k < 13) ? crown : 14;
        pts.push_back(head + V{std::cos(a * kPi / 180) * (rx + out), std::sin(a * kPi / 180) * (ry + out)});
    }
    // The fringe, right to left, its points swept a little to one side.
    const double x0 = head.x + std::cos(start * kPi / 180) * (rx + 14), x1 = 2 * head.x - x0;
    for (int k = 0; k <= 2 * spikes; ++k) {
        const double x = x1 + (x0 - x1) * k / (2 * spikes);
        const double arch = -std::pow((x - head.x) / (x1 - head.x), 2) * depth * 0.8;
        if (k % 2 == 1) pts.push_back({x - (x0 - x1) / (2 * spikes) * 0.45, fringeY + arch});
        else pts.push_back({x, fringeY + depth + arch});
    }
    return polygon(pts, 8);
}

// A cowboy boot with its pointed toe turned to the picture's left, standing at `x` (the shaft's
// middle) on y = 14; `top` is the shaft's height.
Region cowboyBoot(double x, double top) {
    Region boot;
    boot.shape = polygon({{x - 64, top + 12}, {x - 20, top - 6}, {x + 20, top - 6}, {x + 64, top + 12}, {x + 58, 84},
                          {x + 62, 30}, {x + 58, 14}, {x + 10, 14}, {x + 4, 26}, {x - 84, 22}, {x - 126, 26}, {x - 138, 46},
                          {x - 116, 70}, {x - 62, 92}},
                         12);
    boot.lines = {curve({{x - 132, 38}, {x - 60, 34}, {x + 8, 30}, {x + 60, 30}}),
                  // The stitched swirl on the shaft.
                  curve({{x - 36, top - 40}, {x - 40, top - 90}, {x - 10, top - 120}, {x + 18, top - 96},
                         {x + 4, top - 70}, {x - 14, top - 80}}),
                  curve({{x + 30, top - 40}, {x + 36, top - 110}, {x + 22, top - 150}}),
                  curve({{x - 66, 98}, {x, 100}, {x + 58, 94}})};
    return boot;
}

// A bow tied at `c`: two rounded wings and the knot between them, turned by `degrees`.
Region bow(V c, double w, double h, double degrees) {
    const double k = w * 0.1;
    Region out{polygon({{c.x - k, c.y + k}, {c.x - w * 0.45, c.y + h * 0.55}, {c.x - w * 0.5, c.y - h * 0.45}, {c.x - k, c.y - k},
                        {c.x + k, c.y - k}, {c.x + w * 0.5, c.y - h * 0.45}, {c.x + w * 0.45, c.y + h * 0.55}, {c.x + k, c.y + k}},
                       w * 0.08),
               {curve({{c.x - k, c.y + k}, {c.x - k * 1.3, c.y}, {c.x - k, c.y - k}}),
                curve({{c.x + k, c.y + k}, {c.x + k * 1.3, c.y}, {c.x + k, c.y - k}})},
               {}};
    out.shape = turned(out.shape, c, degrees);
    for (Path& l : out.lines) l = turned(l, c, degrees);
    return out;
}

// A little five-petalled flower outline, for patterns.
Path flowerLine(V c, double r, double degrees = 0) {
    std::vector<V> pts;
    for (int k = 0; k < 5; ++k) {
        const double a = degrees + 90 + 72 * k;
        pts.push_back(c + dir(a - 36) * (r * 0.36));
        pts.push_back(c + dir(a - 22) * (r * 0.86));
        pts.push_back(c + dir(a) * r);
        pts.push_back(c + dir(a + 22) * (r * 0.86));
    }
    return loop(blob(pts));
}

// The points of the ellipse (centre, rx, ry) from `from` to `to` degrees, anticlockwise from +x.
std::vector<V> ellipseArc(V c, double rx, double ry, double from, double to, int steps = 48) {
    std::vector<V> out;
    for (int i = 0; i <= steps; ++i) {
        const double a = (from + (to - from) * i / steps) * kPi / 180;
        out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return out;
}

Path joined(std::vector<Path> parts) {
    Path out;
    for (const Path& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The whole drawing grown by `k` about `about` (the line width stays).
void grow(PageArt& art, double k, V about) {
    auto g = [&](Path& p) {
        for (V& q : p) q = about + (q - about) * k;
    };
    for (Region& r : art.regions) {
        g(r.shape);
        for (Path& l : r.lines) g(l);
        for (Path& m : r.marks) g(m);
    }
    for (Path& l : art.lines) g(l);
}

// Eyelashes: two short strokes off the outer top of an eye; `side` -1 for the picture's left eye.
std::vector<Path> lashes(V eye, double rx, double ry, double side) {
    std::vector<Path> out;
    for (double a : {30.0, 55.0}) {
        const double t = side < 0 ? 180 - a : a;
        const V p = eye + V{std::cos(t * kPi / 180) * rx, std::sin(t * kPi / 180) * ry};
        out.push_back(curve({p, p + dir(t) * 16}));
    }
    return out;
}

// A heart about `c`, `w` wide.
Path heart(V c, double w) {
    Path out;
    for (int i = 0; i < 96; ++i) {
        const double t = 2 * kPi * i / 96;
        const double x = 16 * std::pow(std::sin(t), 3);
        const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        out.push_back(c + V{x, y + 2} * (w / 34));
    }
    return out;
}

// A robot's pincer at `wrist`, opening toward `degrees`.
Path pincer(V wrist, double size, double degrees) {
    std::vector<V> local = {{-8, 0},   {4, 26},    {34, 40},   {66, 38},  {92, 16},   {72, 12},  {52, 18},  {38, 10},
                            {34, 0},   {38, -10},  {52, -18},  {72, -12}, {92, -16},  {66, -38}, {34, -40}, {4, -26}};
    std::vector<V> pts;
    const V d = dir(degrees), n{-d.y, d.x};
    for (const V& q : local) pts.push_back(wrist + (d * q.x + n * q.y) * (size / 80));
    return polygon(pts, size * 0.06);
}

// A tapering tail along the smooth line through `through`, `r0` thick at its root and `r1` at its
// tip, with `spikes` round plates standing up along one side (`side` 1: its left, going from root to
// tip; -1: its right).
Path spikedTail(const std::vector<V>& through, double r0, double r1, int spikes, double spikeH, double side) {
    const Path mid = curve(through);
    const int n = int(mid.size());
    std::vector<V> left, right;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / (n - 1);
        const V d = i + 1 < n ? mid[i + 1] - mid[i] : mid[i] - mid[i - 1];
        const V nrm = normal(d);
        const double rr = r0 + (r1 - r0) * t;
        // Plates between 20 % and 90 % of the way, each a pointed arch.
        double up = 0;
        const double u = (t - 0.2) / 0.7 * spikes;
        if (u > 0 && u < spikes) up = spikeH * std::pow(1 - std::abs(2 * (u - std::floor(u)) - 1), 0.8) * (1 - 0.45 * t);
        left.push_back(mid[i] + nrm * (rr + (side > 0 ? up : 0)));
        right.push_back(mid[i] - nrm * (rr + (side < 0 ? up : 0)));
    }
    Path out = left;
    const V endDir = mid[n - 1] - mid[n - 2];
    const double a = std::atan2(endDir.y, endDir.x) * 180 / kPi;
    const Path cap = arc(mid[n - 1], r1, a + 90, a - 90);
    out.insert(out.end(), cap.begin() + 1, cap.end() - 1);
    for (int i = n - 1; i >= 0; --i) out.push_back(right[i]);
    return out;
}

// A little three-fingered hand holding on at `c`, its fingers pointing down.
Path clawHand(V c, double w) {
    return blob({c + V{-w * 0.5, w * 0.1}, c + V{-w * 0.36, w * 0.5}, c + V{0, w * 0.62}, c + V{w * 0.36, w * 0.5},
                 c + V{w * 0.5, w * 0.1}, c + V{w * 0.4, -w * 0.34}, c + V{w * 0.22, -w * 0.14}, c + V{w * 0.02, -w * 0.4},
                 c + V{-w * 0.16, -w * 0.16}, c + V{-w * 0.38, -w * 0.36}},
                0.9);
}

// A head (centre, rx, ry) with an ear standing out on each side at height `earY`.
Path headWithEars(V c, double rx, double ry, double earY, double earR, double earOut) {
    Path out;
    for (int i = 0; i < 160; ++i) {
        const double a = 2 * kPi * i / 160;
        V p{c.x + rx * std::cos(a), c.y + ry * std::sin(a)};
        const double k = (p.y - earY) / earR;
        if (k > -1 && k < 1 && std::abs(std::cos(a)) > 0.5) p.x += (std::cos(a) > 0 ? 1 : -1) * earOut * std::sqrt(1 - k * k);
        out.push_back(p);
    }
    return out;
}

// A fist at `c`, `r` across, its knuckles toward `degrees`.
Region fist(V c, double r, double degrees) {
    Region out{roundRect(c, r * 2, r * 1.8, r * 0.7), {}, {}};
    for (double y : {-0.3, 0.25})
        out.lines.push_back(curve({c + V{r * 0.35, r * y}, c + V{r * 0.9, r * y}}));
    out.lines.push_back(curve({c + V{-r * 0.6, -r * 0.55}, c + V{r * 0.1, -r * 0.7}, c + V{r * 0.35, -r * 0.3}}));
    out.shape = turned(out.shape, c, 90 - degrees);
    for (Path& l : out.lines) l = turned(l, c, 90 - degrees);
    return out;
}

// The baby's curl: a little stalk from `base` that rolls up round `centre`, `r` wide.
Path babyCurl(V base, V centre, double r, double thick) {
    std::vector<V> pts;
    for (const V& p : curve({base, (base + centre + V{-r, 0}) * 0.5 + V{-r * 0.15, 0}, centre + V{-r, 0}})) pts.push_back(p);
    for (int k = 1; k <= 20; ++k) pts.push_back(centre + dir(180 - 13.5 * k) * (r - k * r * 0.018));
    return limb(pts, thick, thick * 0.66);
}

// A furry outline round the ellipse (centre, rx, ry): `tufts` soft bumps with little dips between.
Path furry(V c, double rx, double ry, int tufts, double depth) {
    Path out;
    const int steps = tufts * 10;
    for (int i = 0; i < steps; ++i) {
        const double t = 2 * kPi * i / steps;
        const double k = 1 + depth / std::max(rx, ry) * (std::abs(std::sin(t * tufts / 2)) - 0.5);
        out.push_back({c.x + rx * k * std::cos(t), c.y + ry * k * std::sin(t)});
    }
    return out;
}

// A little flower of `petals` round petals about `c`, as a region shape.
Path flower(V c, double r, int petals, double degrees = 0) {
    std::vector<V> pts;
    for (int k = 0; k < petals; ++k) {
        const double a = degrees + 90 + 360.0 * k / petals, half = 180.0 / petals;
        pts.push_back(c + dir(a - half) * (r * 0.4));
        pts.push_back(c + dir(a - half * 0.6) * (r * 0.84));
        pts.push_back(c + dir(a) * r);
        pts.push_back(c + dir(a + half * 0.6) * (r * 0.84));
    }
    return blob(pts);
}

}  // namespace

// The cowboy brother: hat, neckerchief, vest over a checked shirt, jeans and boots, a coiled lasso
// in one hand and the other on his hip.
PageArt folder20() {
    const double W = 640, cx = W / 2;
    PageArt art;
    art.size = {W, 1000};
    std::vector<Region>& r = art.regions;

    // 1: the jeans.
    r.push_back({polygon({{cx - 128, 432}, {cx + 128, 432}, {cx + 124, 200}, {cx + 10, 200}, {cx, 318},
                          {cx - 10, 200}, {cx - 124, 200}},
                         14),
                 {curve({{cx + 2, 410}, {cx + 4, 340}, {cx - 14, 324}})},
                 {}});
    // 2, 3: the boots.
    r.push_back(cowboyBoot(cx - 70, 246));
    r.push_back(mirroredRegion(cowboyBoot(cx - 70, 246), cx));
    // 4: the lasso arm, the coil hanging from the hand.
    Region lassoArm{limb({{cx - 112, 570}, {cx - 168, 486}, {cx - 186, 430}}, 40, 34),
                    {curve({{cx - 222, 436}, {cx - 186, 446}, {cx - 150, 428}})},
                    {}};
    for (int k = 0; k < 3; ++k) {
        const V c{cx - 218 + k * 10.0, 318 - k * 6.0};
        lassoArm.lines.push_back(loop(ellipse(c, 54 - k * 4.0, 86 - k * 3.0, -10 + k * 9.0)));
    }
    lassoArm.lines.push_back(curve({{cx - 206, 232}, {cx - 226, 180}, {cx - 200, 130}, {cx - 232, 84}}));
    r.push_back(lassoArm);
    // 5: the arm on his hip.
    r.push_back({limb({{cx + 112, 570}, {cx + 228, 498}, {cx + 160, 428}}, 40, 34),
                 {curve({{cx + 196, 462}, {cx + 170, 470}, {cx + 146, 448}})},
                 {}});
    // 6: the checked shirt, its buttons down the front.
    r.push_back({polygon({{cx - 134, 600}, {cx + 134, 600}, {cx + 124, 420}, {cx - 124, 420}}, 40),
                 {curve({{cx - 40, 520}, {cx + 40, 520}}), curve({{cx - 40, 470}, {cx + 40, 470}})},
                 {circle({cx, 500}, 6), circle({cx, 452}, 6)}});
    // 7, 8: the vest.
    Region vest{polygon({{cx - 138, 596}, {cx - 62, 600}, {cx - 28, 474}, {cx - 40, 436}, {cx - 128, 432}}, 16),
                {curve({{cx - 112, 506}, {cx - 66, 498}})},
                {circle({cx - 44, 470}, 6)}};
    r.push_back(vest);
    r.push_back(mirroredRegion(vest, cx));
    // A sheriff's star on it.
    std::vector<V> star;
    for (int k = 0; k < 10; ++k) star.push_back(V{cx + 88, 528} + dir(90 + 36 * k) * (k % 2 ? 11 : 26));
    r.back().lines.push_back(loop(polygon(star, 3)));
    // 9: the belt and its buckle.
    r.push_back({roundRect({cx, 426}, 266, 40, 10), {loop(roundRect({cx, 426}, 60, 44, 10)), curve({{cx - 14, 426}, {cx + 14, 426}})},
                 {}});
    // 10, 11: the hands.
    r.push_back({hand({cx - 192, 404}, 36, 20), {curve({{cx - 212, 408}, {cx - 190, 418}, {cx - 172, 410}})}, {}});
    r.push_back({hand({cx + 140, 424}, 34, 120), {curve({{cx + 124, 410}, {cx + 140, 402}, {cx + 156, 410}})}, {}});
    // 12: the neckerchief.
    r.push_back({polygon({{cx - 84, 574}, {cx + 84, 574}, {cx + 4, 482}}, 16), {curve({{cx - 20, 540}, {cx + 2, 510}, {cx + 22, 540}})}, {}});
    // 13: the ears, behind the head.
    const V head{cx, 690};
    r.push_back({roundRect({cx, 672}, 344, 84, 42),
                 {arc({cx - 160, 672}, 18, 110, 250), arc({cx + 160, 672}, 18, -70, 70)},
                 {}});
    // 14: the face, with its nose, smile and freckles.
    Region face{ellipse(head, 150, 140), {arc({cx, 636}, 14, 200, 340), smile({cx, 598}, 92, 30)}, {}};
    for (double s : {-1.0, 1.0})
        for (const V d : {V{-14, 6}, V{10, 10}, V{0, -10}}) face.marks.push_back(circle({cx + s * 96 + d.x, 614 + d.y}, 5));
    r.push_back(face);
    // 15, 16: the eyes.
    r.push_back(eye({cx - 56, 668}, 33, 39, {0.3, 0}));
    r.push_back(eye({cx + 56, 668}, 33, 39, {-0.3, 0}));
    // 17: the spiky fringe under the hat.
    r.push_back({spikyCap(head, 150, 140, 722, 34, 5, 14), {}, {}});
    // 18: the hat's crown with its band, the crease on top.
    r.push_back({polygon({{cx - 124, 796}, {cx - 132, 930}, {cx - 60, 972}, {cx, 946}, {cx + 60, 972}, {cx + 132, 930},
                          {cx + 124, 796}},
                         30),
                 {curve({{cx - 128, 856}, {cx, 850}, {cx + 128, 856}}), curve({{cx - 130, 886}, {cx, 880}, {cx + 130, 886}}),
                  curve({{cx - 50, 948}, {cx, 926}, {cx + 50, 948}})},
                 {}});
    // 19: the brim, curling up at both ends.
    r.push_back({blob({{cx - 246, 884}, {cx - 200, 830}, {cx, 810}, {cx + 200, 830}, {cx + 246, 884}, {cx + 262, 866},
                       {cx + 210, 800}, {cx, 772}, {cx - 210, 800}, {cx - 262, 866}},
                      0.8),
                 {},
                 {}});
    return art;
}

// The sister in a summer yukata with flowers, its collar crossed left over right, a red obi tied in a
// bow, a round uchiwa fan with a goldfish, a drawstring bag and geta.
PageArt folder21() {
    const double W = 840, cx = W / 2;
    PageArt art;
    art.size = {W, 1000};
    std::vector<Region>& r = art.regions;
    const V head{cx, 716};
    const double hx = 142, hy = 134;

    // 1, 2: the pigtails.
    Region pigtail{blob({{cx - 126, 784}, {cx - 196, 802}, {cx - 252, 752}, {cx - 268, 670}, {cx - 250, 600}, {cx - 218, 570},
                         {cx - 206, 630}, {cx - 176, 700}, {cx - 128, 726}}),
                   {curve({{cx - 196, 770}, {cx - 226, 710}, {cx - 226, 630}}), curve({{cx - 160, 750}, {cx - 190, 710}})},
                   {}};
    r.push_back(pigtail);
    r.push_back(mirroredRegion(pigtail, cx));
    // 3, 4: the geta, 5, 6: the feet on them, the thongs between the toes.
    Region geta{polygon({{cx - 114, 66}, {cx - 12, 66}, {cx - 12, 44}, {cx - 22, 44}, {cx - 22, 14}, {cx - 104, 14},
                         {cx - 104, 44}, {cx - 114, 44}},
                        8),
                {curve({{cx - 108, 44}, {cx - 18, 44}})},
                {}};
    r.push_back(geta);
    r.push_back(mirroredRegion(geta, cx));
    Region foot{blob({{cx - 106, 70}, {cx - 20, 70}, {cx - 22, 116}, {cx - 62, 140}, {cx - 102, 116}}),
                {curve({{cx - 96, 128}, {cx - 72, 84}, {cx - 62, 112}}), curve({{cx - 62, 112}, {cx - 52, 84}, {cx - 26, 126}}),
                 curve({{cx - 84, 74}, {cx - 86, 86}}), curve({{cx - 64, 74}, {cx - 64, 88}}), curve({{cx - 42, 74}, {cx - 40, 86}})},
                {}};
    r.push_back(foot);
    r.push_back(mirroredRegion(foot, cx));
    // 7, 8: the wide sleeves hanging from her arms, the cuff open where the hand comes out.
    Region sleeve{polygon({{cx - 118, 608}, {cx - 236, 566}, {cx - 262, 372}, {cx - 150, 352}, {cx - 124, 420}}, 44),
                  {flowerLine({cx - 214, 500}, 24, 10), flowerLine({cx - 176, 420}, 18, -20)},
                  {}};
    r.push_back(sleeve);
    r.push_back(mirroredRegion(sleeve, cx));
    r.back().lines = {flowerLine({cx + 210, 520}, 24, -8), flowerLine({cx + 232, 420}, 18, 30)};
    // 9: the yukata, its front edge falling from the obi to the hem.
    r.push_back({polygon({{cx - 130, 612}, {cx + 130, 612}, {cx + 118, 118}, {cx - 118, 118}}, 28),
                 {curve({{cx - 36, 400}, {cx - 44, 250}, {cx - 54, 120}}), flowerLine({cx + 66, 250}, 26, 15),
                  flowerLine({cx - 86, 206}, 26, -10), flowerLine({cx + 40, 158}, 20, 30), flowerLine({cx - 82, 344}, 20, 20),
                  flowerLine({cx + 84, 546}, 22, 5), flowerLine({cx - 94, 560}, 18, -15)},
                 {}});
    // 10: the obi, its cord knotted at the front.
    r.push_back({roundRect({cx, 440}, 264, 96, 10),
                 {curve({{cx - 132, 448}, {cx, 444}, {cx + 132, 448}}), curve({{cx - 132, 432}, {cx, 428}, {cx + 132, 432}})},
                 {ellipse({cx - 30, 438}, 14, 11)}});
    // 11: the obi's bow at her side, its two ends hanging from the knot.
    {
        const V k{cx + 96, 444};
        Region b{polygon({{k.x - 14, k.y + 14}, {k.x - 70, k.y + 56}, {k.x - 78, k.y - 40}, {k.x - 16, k.y - 16},
                          {k.x - 40, k.y - 120}, {k.x - 16, k.y - 104}, {k.x - 2, k.y - 126}, {k.x + 4, k.y - 18},
                          {k.x + 10, k.y - 16}, {k.x + 44, k.y - 110}, {k.x + 56, k.y - 86}, {k.x + 74, k.y - 96},
                          {k.x + 20, k.y - 10}, {k.x + 78, k.y - 36}, {k.x + 72, k.y + 58}, {k.x + 14, k.y + 14}},
                         6),
                 {loop(roundRect(k, 30, 34, 8)), curve({{k.x - 60, k.y + 30}, {k.x - 36, k.y + 8}}),
                  curve({{k.x + 60, k.y + 32}, {k.x + 36, k.y + 8}})},
                 {}};
        r.push_back(b);
    }
    // 12: the face and the neck the collar opens on.
    Path face = joined({ellipseArc(head, hx, hy, -74, 254, 96),
                        {{cx - 40, 596}, {cx - 6, 548}, {cx + 34, 596}}});
    r.push_back({face, {arc({cx, 662}, 12, 200, 340), smile({cx, 626}, 80, 26)}, {}});
    // 13: the collar, her left side crossed over her right: a "y" under the chin.
    r.push_back({polygon({{cx + 20, 612}, {cx + 60, 612}, {cx - 22, 486}, {cx - 62, 486}, {cx - 28, 534}, {cx - 64, 612},
                          {cx - 26, 612}, {cx - 9, 564}},
                         4),
                 {curve({{cx - 9, 564}, {cx - 28, 534}})},
                 {}});
    // 14: the drawstring bag, 15: the hand holding it by its cords.
    r.push_back({blob({{cx + 150, 312}, {cx + 176, 270}, {cx + 234, 252}, {cx + 292, 270}, {cx + 314, 320},
                       {cx + 290, 356}, {cx + 300, 392}, {cx + 250, 370}, {cx + 222, 392}, {cx + 194, 370}, {cx + 160, 380},
                       {cx + 174, 348}}),
                 {curve({{cx + 172, 352}, {cx + 232, 340}, {cx + 292, 354}}), curve({{cx + 200, 350}, {cx + 196, 300}}),
                  curve({{cx + 262, 350}, {cx + 270, 300}}), curve({{cx + 222, 372}, {cx + 218, 418}}),
                  curve({{cx + 250, 368}, {cx + 226, 418}}), flowerLine({cx + 232, 300}, 22)},
                 {}});
    r.push_back({hand({cx + 214, 432}, 30, 160), {}, {}});
    // 16: the fan's bamboo handle, 17: the round fan with a goldfish, 18: the hand holding it.
    r.push_back({limb({{cx - 184, 416}, {cx - 244, 516}}, 12, 12), {}, {}});
    const V fan{cx - 270, 584};
    r.push_back({blob({fan + V{0, 92}, fan + V{70, 74}, fan + V{96, 4}, fan + V{62, -58}, fan + V{10, -72}, fan + V{-10, -72},
                       fan + V{-62, -58}, fan + V{-96, 4}, fan + V{-70, 74}}),
                 {loop(ellipse(fan + V{6, 8}, 34, 20, -12)),
                  curve({fan + V{-26, 2}, fan + V{-52, 28}, fan + V{-44, 2}, fan + V{-56, -24}, fan + V{-26, 2}}),
                  curve({fan + V{40, 22}, fan + V{46, 4}})},
                 {circle(fan + V{24, 16}, 5)}});
    r.push_back({hand({cx - 188, 420}, 30, 30), {curve({{cx - 202, 432}, {cx - 184, 444}, {cx - 166, 432}})}, {}});
    // 19: the hair, its fringe cut straight.
    Path hair = joined({ellipseArc(head, hx + 14, hy + 14, 198, -18, 60),
                        curve({{cx + 142, 700}, {cx + 118, 754}, {cx + 60, 766}, {cx, 754}, {cx - 60, 766}, {cx - 118, 754},
                               {cx - 142, 700}})});
    r.push_back({hair, {curve({{cx - 70, 846}, {cx - 30, 862}, {cx + 10, 866}})}, {}});
    // 20, 21: the eyes with their lashes; 22, 23: the cheeks.
    for (double s : {-1.0, 1.0}) {
        const V c{cx + s * 54, 694};
        Region e = eye(c, 31, 37, {-s * 0.3, 0});
        e.lines = lashes(c, 31, 37, s);
        r.push_back(e);
    }
    r.push_back({ellipse({cx - 96, 644}, 24, 15), {}, {}});
    r.push_back({ellipse({cx + 96, 644}, 24, 15), {}, {}});
    // 24, 25: the bows on her pigtails.
    r.push_back(bow({cx - 150, 800}, 110, 72, 16));
    r.push_back(bow({cx + 150, 800}, 110, 72, -16));
    grow(art, 1.1, {cx, 0});
    return art;
}

// Daddy as a robot: a screen face with his moustache, ears and an antenna, a bow tie, a heart on
// his chest, bendy arms with pincers (one waving) and bellows legs on round feet.
PageArt folder22() {
    const double W = 780, cx = W / 2;
    PageArt art;
    art.size = {W, 1000};
    std::vector<Region>& r = art.regions;

    // 1: the bellows legs, joined under the body.
    Region legs{polygon({{cx - 130, 64}, {cx - 130, 380}, {cx + 130, 380}, {cx + 130, 64}, {cx + 62, 64}, {cx + 62, 340},
                         {cx - 62, 340}, {cx - 62, 64}},
                        10),
                {},
                {}};
    for (double y = 110; y < 340; y += 38)
        for (double s : {-1.0, 1.0})
            legs.lines.push_back(curve({{cx + s * 128, y}, {cx + s * 96, y - 8}, {cx + s * 64, y}}));
    r.push_back(legs);
    // 2, 3: the round feet.
    for (double s : {-1.0, 1.0}) {
        const double x = cx + s * 100;
        r.push_back({polygon(joined({{{x - 96, 14}, {x + 96, 14}}, ellipseArc({x, 34}, 96, 74, 0, 180, 40)}), 10),
                     {curve({{x - 94, 36}, {x + 94, 36}}), curve({{x - 40, 84}, {x - 20, 96}})},
                     {}});
    }
    // 4: the arms, one bendy tube from pincer to pincer behind the body; one arm waves.
    const V wristL{cx - 292, 300}, elbowL{cx - 262, 450}, shoulderL{cx - 160, 590};
    const V shoulderR{cx + 160, 590}, elbowR{cx + 286, 590}, wristR{cx + 300, 742};
    Region arms{limb({wristL, elbowL, shoulderL, shoulderR, elbowR, wristR}, 30, 30), {}, {}};
    auto ribs = [&](V a, V b) {
        const V n = normal(b - a);
        for (double t = 0.2; t < 0.95; t += 0.2) {
            const V p = a + (b - a) * t;
            arms.lines.push_back(curve({p + n * 28, p - (b - a) * (0.03) + n * 0, p - n * 28}));
        }
    };
    ribs(wristL, elbowL);
    ribs(elbowL, shoulderL);
    ribs(shoulderR + V{12, 0}, elbowR);
    ribs(elbowR, wristR);
    r.push_back(arms);
    // 5, 6: the pincers.
    r.push_back({pincer(wristL + V{-4, -20}, 96, -96), {}, {circle(wristL, 8)}});
    r.push_back({pincer(wristR + V{2, 20}, 96, 84), {}, {circle(wristR, 8)}});
    // 7: the body with its panel and buttons, 8: the heart on it.
    Region body{roundRect({cx, 496}, 372, 336, 54),
                {curve({{cx - 184, 376}, {cx + 184, 376}}), loop(roundRect({cx, 520}, 260, 180, 30)),
                 loop(circle({cx + 84, 570}, 20)), loop(circle({cx + 84, 520}, 20)), loop(circle({cx + 84, 470}, 20))},
                {circle({cx - 160, 632}, 7), circle({cx + 160, 632}, 7)}};
    r.push_back(body);
    r.push_back({heart({cx - 36, 516}, 110), {}, {}});
    // 9: the ears and the antenna, behind the head.
    Path ears = joined({{{cx - 198, 762}, {cx + 198, 762}, {cx + 198, 838}, {cx + 10, 838}, {cx + 10, 952}},
                        ellipseArc({cx, 972}, 24, 24, -62, 242, 40),
                        {{cx - 10, 952}, {cx - 10, 838}, {cx - 198, 838}}});
    r.push_back({polygon(ears, 12), {loop(circle({cx - 186, 800}, 12)), loop(circle({cx + 186, 800}, 12))}, {}});
    // 10: the head, 11: its screen, the moustache and smile on it.
    r.push_back({roundRect({cx, 786}, 340, 276, 52), {}, {circle({cx - 146, 902}, 7), circle({cx + 146, 902}, 7)}});
    r.push_back({roundRect({cx, 790}, 276, 206, 40),
                 {loop(blob({{cx, 760}, {cx + 34, 772}, {cx + 70, 764}, {cx + 96, 772}, {cx + 108, 792}, {cx + 114, 764},
                             {cx + 90, 740}, {cx + 50, 732}, {cx + 16, 738}, {cx, 744}, {cx - 16, 738}, {cx - 50, 732},
                             {cx - 90, 740}, {cx - 114, 764}, {cx - 108, 792}, {cx - 96, 772}, {cx - 70, 764}, {cx - 34, 772}},
                            0.9)),
                  smile({cx, 712}, 84, 20), curve({{cx - 110, 870}, {cx - 80, 878}})},
                 {}});
    // 12, 13: the eyes, each in its ring.
    for (double s : {-1.0, 1.0}) {
        Region e = eye({cx + s * 66, 826}, 42, 42, {-s * 0.4, 0});
        e.lines.push_back(loop(circle({cx + s * 66, 826}, 31)));
        e.marks.clear();
        const V p{cx + s * 66 - s * 6, 822};
        e.marks.push_back(pupil(p, 19, p + V{7, 7}, 6));
        r.push_back(e);
    }
    // 14: the bow tie.
    r.push_back(bow({cx, 650}, 150, 84, 0));
    return art;
}

// The dinosaur baby hatching: a round head with the baby's curl, a big snout, his hands on the
// rim of the spotted shell and his spiky tail hanging over it.
PageArt folder23() {
    const double W = 920, cx = W / 2;
    PageArt art;
    art.size = {W, 1000};
    std::vector<Region>& r = art.regions;
    const V egg{cx, 334};
    const double ex = 300, ey = 318;

    // 1: the tail, curling up from behind the shell.
    r.push_back({spikedTail({{cx + 140, 360}, {cx + 240, 480}, {cx + 340, 560}, {cx + 410, 596}}, 66, 26, 3, 60, 1),
                 {},
                 {}});
    // 2: the body, rising from the shell; 3: its belly.
    r.push_back({blob({{cx - 190, 330}, {cx - 214, 470}, {cx - 160, 566}, {cx, 600}, {cx + 160, 566}, {cx + 214, 470},
                       {cx + 190, 330}}),
                 {},
                 {}});
    r.push_back({ellipse({cx, 470}, 128, 96),
                 {curve({{cx - 100, 500}, {cx, 512}, {cx + 100, 500}}), curve({{cx - 120, 452}, {cx, 466}, {cx + 120, 452}})},
                 {}});
    // 4: the shell, its broken rim zigzagging across; 5, 6, 7: its spots.
    const double rimY = 410;
    std::vector<V> shell = ellipseArc(egg, ex, ey, 180 - 14.5, 360 + 14.5, 72);
    const int teeth = 9;
    const double x0 = shell.back().x, x1 = shell.front().x;
    for (int k = 1; k < 2 * teeth; ++k) {
        const double x = x0 + (x1 - x0) * k / (2 * teeth);
        shell.push_back({x, k % 2 ? rimY + 40 - (k % 4 == 1 ? 8 : 0) : rimY - 6});
    }
    r.push_back({polygon(shell, 6), {curve({{cx - 250, 230}, {cx - 230, 150}, {cx - 170, 90}})}, {}});
    r.push_back({ellipse({cx - 150, 250}, 54, 40, -15), {}, {}});
    r.push_back({ellipse({cx + 40, 120}, 62, 44, 8), {}, {}});
    r.push_back({ellipse({cx + 176, 270}, 46, 36, 20), {}, {}});
    // 8, 9: the hands on the rim.
    r.push_back({clawHand({cx - 206, 410}, 92), {}, {}});
    r.push_back({clawHand({cx + 150, 414}, 92), {}, {}});
    // 10: the baby's curl, 11: the head.
    r.push_back({babyCurl({cx - 6, 880}, {cx + 18, 942}, 32, 15), {}, {}});
    const V head{cx, 712};
    r.push_back({ellipse(head, 236, 192), {}, {}});
    // 12: the snout with its nostrils and smile.
    r.push_back({ellipse({cx, 620}, 150, 86), {smile({cx, 600}, 150, 30)}, {ellipse({cx - 34, 656}, 9, 7), ellipse({cx + 34, 656}, 9, 7)}});
    // 13, 14: the eyes; 15, 16: the cheeks.
    r.push_back(eye({cx - 104, 772}, 46, 52, {0.3, 0}));
    r.push_back(eye({cx + 104, 772}, 46, 52, {-0.3, 0}));
    r.push_back({ellipse({cx - 184, 676}, 30, 18), {}, {}});
    r.push_back({ellipse({cx + 184, 676}, 30, 18), {}, {}});
    return art;
}

// The brother as a superhero: a cape flying behind him, a lightning bolt on his chest, a belt and
// boots, one fist raised and the other on his hip.
PageArt folder24() {
    const double W = 800, cx = W / 2;
    PageArt art;
    art.size = {W, 1000};
    std::vector<Region>& r = art.regions;
    const V head{cx, 726};

    // 1: the cape, flying out to one side behind him.
    r.push_back({blob({{cx - 110, 640}, {cx - 190, 560}, {cx - 286, 400}, {cx - 352, 230}, {cx - 336, 110}, {cx - 270, 150},
                       {cx - 200, 96}, {cx - 110, 140}, {cx, 100}, {cx + 110, 130}, {cx + 196, 110}, {cx + 180, 300},
                       {cx + 150, 500}, {cx + 110, 640}},
                      0.9),
                 {curve({{cx - 170, 520}, {cx - 250, 330}, {cx - 270, 170}}), curve({{cx - 200, 340}, {cx - 200, 150}}),
                  curve({{cx + 150, 300}, {cx + 160, 140}})},
                 {}});
    // 2: the arm on his hip, 3: the arm raised.
    r.push_back({limb({{cx - 100, 574}, {cx - 236, 500}, {cx - 160, 432}}, 40, 34), {}, {}});
    r.push_back({limb({{cx + 100, 580}, {cx + 204, 690}, {cx + 240, 826}}, 40, 34), {}, {}});
    // 4: the suit, with his legs apart.
    r.push_back({polygon({{cx - 132, 612}, {cx + 132, 612}, {cx + 118, 420}, {cx + 184, 170}, {cx + 70, 160}, {cx, 320},
                          {cx - 70, 160}, {cx - 184, 170}, {cx - 118, 420}},
                         22),
                 {curve({{cx - 110, 600}, {cx - 100, 560}}), curve({{cx + 110, 600}, {cx + 100, 560}})},
                 {}});
    // 5, 6: the boots.
    Region boot{polygon({{cx - 192, 232}, {cx - 130, 206}, {cx - 68, 232}, {cx - 66, 60}, {cx - 60, 14}, {cx - 226, 14},
                         {cx - 232, 44}, {cx - 186, 70}},
                        12),
                {curve({{cx - 228, 32}, {cx - 62, 32}}), curve({{cx - 190, 196}, {cx - 130, 172}, {cx - 68, 196}})},
                {}};
    r.push_back(boot);
    r.push_back(mirroredRegion(boot, cx));
    // 7: the belt.
    r.push_back({roundRect({cx, 424}, 254, 38, 10), {loop(roundRect({cx, 424}, 46, 38, 8))}, {}});
    // 8, 9: the fists.
    r.push_back(fist({cx - 140, 430}, 34, 200));
    r.push_back(fist({cx + 246, 860}, 40, 80));
    // 10: the round badge on his chest, 11: its lightning bolt.
    r.push_back({circle({cx, 512}, 62), {}, {}});
    r.push_back({polygon({{cx + 10, 566}, {cx - 34, 504}, {cx - 4, 504}, {cx - 20, 456}, {cx + 34, 524}, {cx + 4, 524}, {cx + 26, 566}}, 4),
                 {},
                 {}});
    // 12: the face with its ears, freckles and a brave smile.
    Region face{headWithEars(head, 142, 134, 712, 44, 30),
                {arc({cx, 672}, 13, 200, 340), smile({cx, 634}, 96, 32), arc({cx - 160, 712}, 16, 110, 250),
                 arc({cx + 160, 712}, 16, -70, 70), curve({{cx - 88, 770}, {cx - 54, 782}, {cx - 24, 772}}),
                 curve({{cx + 88, 770}, {cx + 54, 782}, {cx + 24, 772}})},
                {}};
    for (double s : {-1.0, 1.0}) {
        const V c{cx + s * 54, 716};
        face.lines.push_back(loop(ellipse(c, 30, 34)));
        const V p = c + V{-s * 8, -4};
        face.marks.push_back(pupil(p, 19, p + V{7, 7}, 6));
        for (const V d : {V{-14, 6}, V{10, 10}, V{0, -10}}) face.marks.push_back(circle({cx + s * 98 + d.x, 652 + d.y}, 5));
    }
    r.push_back(face);
    // 13: his spiky hair.
    r.push_back({spikyCap(head, 142, 134, 792, 30, 5, 40), {}, {}});
    grow(art, 1.06, {cx, 0});
    return art;
}

// A little monster, the baby of the monster family: one big eye, a curl and two horns on his furry
// head, a soft belly, a pacifier, little arms waving and round clawed feet.
PageArt folder25() {
    const double W = 800, cx = W / 2;
    PageArt art;
    art.size = {W, 1000};
    std::vector<Region>& r = art.regions;

    // 1: the curl on his head, 2, 3: the horns.
    r.push_back({babyCurl({cx - 10, 760}, {cx + 20, 862}, 44, 20), {}, {}});
    Region horn{polygon({{cx - 210, 700}, {cx - 262, 820}, {cx - 250, 870}, {cx - 214, 820}, {cx - 120, 760}}, 14),
                {curve({{cx - 232, 780}, {cx - 200, 770}})},
                {}};
    r.push_back(horn);
    r.push_back(mirroredRegion(horn, cx));
    // 4: the arm waving, 5: the arm held low, their fingers marked.
    auto fingers = [](V tip, V along) {
        const V d = unit(along), n{-d.y, d.x};
        return std::vector<Path>{curve({tip + n * 13 - d * 2, tip + n * 11 - d * 22}), curve({tip - n * 13 - d * 2, tip - n * 11 - d * 22})};
    };
    r.push_back({limb({{cx - 190, 440}, {cx - 280, 520}, {cx - 300, 610}}, 46, 40), fingers({cx - 300, 650}, {-20, 90}), {}});
    r.push_back({limb({{cx + 190, 450}, {cx + 280, 400}, {cx + 306, 320}}, 46, 40), fingers({cx + 318, 282}, {26, -80}), {}});
    // 6, 7: the feet, three toes each.
    for (double s : {-1.0, 1.0}) {
        const double x = cx + s * 126;
        r.push_back({ellipse({x, 84}, 110, 62),
                     {curve({{x - 34, 24}, {x - 30, 56}}), curve({{x + 34, 24}, {x + 30, 56}})},
                     {}});
    }
    // 8: the furry body, spots on his fur.
    r.push_back({furry({cx, 470}, 262, 330, 30, 30),
                 {loop(ellipse({cx - 190, 560}, 22, 18, 20)), loop(ellipse({cx - 160, 640}, 14, 12)),
                  loop(ellipse({cx + 196, 580}, 24, 18, -20)), loop(ellipse({cx + 170, 660}, 14, 12))},
                 {}});
    // 9: the belly.
    r.push_back({ellipse({cx, 322}, 170, 124),
                 {curve({{cx - 110, 380}, {cx, 398}, {cx + 110, 380}}), curve({{cx - 140, 320}, {cx, 342}, {cx + 140, 320}}),
                  curve({{cx - 110, 262}, {cx, 282}, {cx + 110, 262}})},
                 {}});
    // 10: the big eye.
    {
        Region e = eye({cx, 640}, 104, 110, {0, 0});
        e.marks = {pupil({cx, 624}, 56, {cx + 22, 646}, 16)};
        r.push_back(e);
    }
    // 11: the pacifier, its ring hanging below.
    r.push_back({blob({{cx - 84, 506}, {cx - 50, 534}, {cx, 530}, {cx + 50, 534}, {cx + 84, 506}, {cx + 56, 474}, {cx, 482},
                       {cx - 56, 474}}),
                 {loop(circle({cx, 436}, 38)), loop(circle({cx, 436}, 22)), loop(circle({cx, 502}, 17))},
                 {}});
    grow(art, 1.08, {cx, 0});
    return art;
}

// Mommy in Thai dress: a pleated sabai wrapped round her and over her left shoulder, its long end
// falling down her back, a gold collar and belt, a long pha sin skirt with its front pleats and woven
// hem, her hair up in a bun with a garland of little white flowers, and gold earrings.
PageArt folder26() {
    const double W = 600, cx = W / 2;
    PageArt art;
    art.size = {W, 1000};
    std::vector<Region>& r = art.regions;
    const V head{cx, 828};

    // 1: the sabai's long end, falling from her left shoulder down her back.
    r.push_back({blob({{cx + 80, 700}, {cx + 170, 676}, {cx + 212, 520}, {cx + 226, 330}, {cx + 204, 250}, {cx + 156, 270},
                       {cx + 150, 480}, {cx + 110, 620}},
                      0.9),
                 {curve({{cx + 190, 560}, {cx + 196, 440}, {cx + 192, 300}})},
                 {}});
    // 2: the bun.
    r.push_back({circle({cx, 946}, 50), {curve({{cx - 28, 966}, {cx, 980}, {cx + 26, 968}})}, {}});
    // 3, 4: her slippers under the hem.
    r.push_back({ellipse({cx - 50, 38}, 56, 25), {}, {}});
    r.push_back({ellipse({cx + 50, 38}, 56, 25), {}, {}});
    // 5: the pha sin, the pleats folded down its front; 6: its woven hem.
    r.push_back({polygon({{cx - 126, 540}, {cx + 126, 540}, {cx + 136, 48}, {cx - 136, 48}}, 18),
                 {curve({{cx - 40, 530}, {cx - 48, 300}, {cx - 54, 140}}), curve({{cx - 16, 530}, {cx - 20, 300}, {cx - 24, 140}}),
                  curve({{cx + 8, 530}, {cx + 10, 300}, {cx + 10, 140}})},
                 {}});
    {
        Region hem{polygon({{cx - 134, 140}, {cx + 134, 140}, {cx + 136, 48}, {cx - 136, 48}}, 14),
                   {curve({{cx - 134, 118}, {cx + 134, 118}}), curve({{cx - 135, 70}, {cx + 135, 70}})},
                   {}};
        std::vector<V> zig;
        for (int k = 0; k <= 13; ++k) zig.push_back({cx - 130 + 20.0 * k, k % 2 ? 108.0 : 80.0});
        hem.lines.push_back(polygon(zig, 0));
        r.push_back(hem);
    }
    // 7: the gold belt with its buckle.
    r.push_back({roundRect({cx, 534}, 272, 38, 12), {loop(ellipse({cx, 534}, 30, 22))}, {}});
    // 8: her shoulders and neck.
    r.push_back({polygon({{cx - 28, 740}, {cx - 30, 694}, {cx - 100, 676}, {cx - 134, 640}, {cx - 124, 540}, {cx + 124, 540},
                          {cx + 134, 640}, {cx + 100, 676}, {cx + 30, 694}, {cx + 28, 740}},
                         18),
                 {},
                 {}});
    // 9: the sabai, wrapped round her and over her left shoulder, pleated.
    r.push_back({polygon({{cx - 128, 552}, {cx + 128, 552}, {cx + 138, 640}, {cx + 108, 684}, {cx + 38, 700}, {cx - 130, 600}}, 12),
                 {curve({{cx - 126, 620}, {cx + 36, 716}}), curve({{cx - 90, 572}, {cx + 84, 674}}),
                  curve({{cx - 20, 566}, {cx + 122, 646}})},
                 {}});
    r.back().lines.erase(r.back().lines.begin());
    // 10: the gold collar, beads along it.
    r.push_back({blob({{cx - 90, 688}, {cx - 44, 654}, {cx, 644}, {cx + 44, 654}, {cx + 90, 688}, {cx + 44, 682}, {cx, 676},
                       {cx - 44, 682}}),
                 {},
                 {circle({cx, 658}, 6), circle({cx - 40, 664}, 5), circle({cx + 40, 664}, 5)}});
    // 11, 12: her arms, gold bands round them; 13, 14: her hands.
    for (double s : {-1.0, 1.0}) {
        const V shoulder{cx + s * 112, 640}, elbow{cx + s * 156, 540}, wrist{cx + s * 180, 440};
        Region arm{limb({shoulder, elbow, wrist}, 26, 19), {band(shoulder, elbow, 0.45, 23), band(elbow, wrist, 0.72, 20)}, {}};
        r.push_back(arm);
    }
    for (double s : {-1.0, 1.0})
        r.push_back({hand({cx + s * 184, 414}, 24, s < 0 ? -30 : 210), {}, {}});
    // 15: her face, 16: her hair combed back into the bun.
    r.push_back({ellipse(head, 110, 120), {arc({cx, 798}, 10, 200, 340), smile({cx, 770}, 60, 20)}, {}});
    r.push_back({joined({ellipseArc(head, 120, 128, 204, -24, 60),
                         curve({{cx + 108, 776}, {cx + 96, 862}, {cx + 40, 904}, {cx - 20, 906}, {cx - 86, 870}, {cx - 108, 776}})}),
                 {curve({{cx - 20, 906}, {cx - 50, 930}, {cx - 64, 950}})},
                 {}});
    // 17, 18: the eyes with their lashes.
    for (double s : {-1.0, 1.0}) {
        const V c{cx + s * 42, 830};
        Region e = eye(c, 24, 29, {-s * 0.3, 0});
        e.lines = lashes(c, 24, 29, s);
        r.push_back(e);
    }
    // 19, 20: the gold earrings.
    for (double s : {-1.0, 1.0})
        r.push_back({blob({{cx + s * 108, 790}, {cx + s * 124, 760}, {cx + s * 118, 736}, {cx + s * 98, 736}, {cx + s * 92, 760}}), {}, {}});
    // 21, 22, 23: the garland of little flowers round the bun.
    r.push_back({flower({cx - 56, 918}, 28, 5, 10), {}, {circle({cx - 56, 918}, 6)}});
    r.push_back({flower({cx, 930}, 30, 5), {}, {circle({cx, 930}, 6)}});
    r.push_back({flower({cx + 56, 918}, 28, 5, -10), {}, {circle({cx + 56, 918}, 6)}});
    return art;
}

}  // namespace coloring
