// The family as creatures: the robot daddy, the dinosaur baby hatching and a little monster.
#include <algorithm>
#include <cmath>

#include "scenes/layouts/coloring/pages.h"
#include "scenes/layouts/coloring/pages_costumes.h"

namespace coloring {

namespace {

using namespace costume;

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

}  // namespace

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
            arms.lines.push_back(curve({p + n * 28, p - (b - a) * 0.03, p - n * 28}));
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

}  // namespace coloring
