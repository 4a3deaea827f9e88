// The family dressed up: the cowboy brother, the sister in a yukata, the superhero brother and
// mommy in Thai dress; and the drawing pieces all the costume pages share.
#include <algorithm>
#include <cmath>

#include "scenes/layouts/coloring/pages.h"
#include "scenes/layouts/coloring/pages_costumes.h"

namespace coloring {

namespace costume {

V dir(double degrees) { return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)}; }
V unit(V v) { return v * (1 / v.length()); }
V normal(V v) { return unit({-v.y, v.x}); }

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

Path pupil(V centre, double r, V shine, double shineR) {
    const V toShine = unit(shine - centre);
    const double a = std::atan2(toShine.y, toShine.x) * 180 / kPi;
    Path out = arc(centre, r, a, a + 360);
    for (const V& p : arc(shine, shineR, a, a - 360)) out.push_back(p);
    return out;
}

Region eye(V c, double rx, double ry, V look) {
    const double pr = std::min(rx, ry) * 0.62;
    const V p = c + V{look.x * rx * 0.22, look.y * ry * 0.18 - ry * 0.06};
    return {ellipse(c, rx, ry), {}, {pupil(p, pr, p + V{pr * 0.38, pr * 0.38}, pr * 0.3)}};
}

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

std::vector<V> ellipseArc(V c, double rx, double ry, double from, double to, int steps) {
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

}  // namespace costume

namespace {

using namespace costume;

// A band across a limb's segment from `a` to `b`, at `t` of the way, `r` out to each side.
Path band(V a, V b, double t, double r) {
    const V p = a + (b - a) * t, n = normal(b - a), d = unit(b - a);
    return curve({p + n * r, p - d * (r * 0.16), p - n * r});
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
                 {curve({{cx - 90, 572}, {cx + 84, 674}}), curve({{cx - 20, 566}, {cx + 122, 646}})},
                 {}});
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
