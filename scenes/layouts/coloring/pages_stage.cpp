// The pages of the song's stage: the whole stage (27) and the penguin baby on the ice with a fish
// (32), which share the sky's smiling sun and clouds; and the drawing kit all of this group's pages
// share (pages_stage_kit.h).
#include <algorithm>
#include <cmath>
#include <utility>

#include "scenes/layouts/coloring/pages.h"
#include "scenes/layouts/coloring/pages_stage_kit.h"

namespace coloring {

namespace stage_kit {

double rad(double degrees) { return degrees * kPi / 180; }
V polar(V centre, double r, double degrees) {
    return {centre.x + r * std::cos(rad(degrees)), centre.y + r * std::sin(rad(degrees))};
}
V lerp(V a, V b, double t) { return a + (b - a) * t; }

Region region(Path shape) {
    Region r;
    r.shape = std::move(shape);
    return r;
}

Path puffs(V from, const std::vector<Puff>& circles) {
    Path out;
    const int steps = 720;
    for (int i = 0; i < steps; ++i) {
        const V d{std::cos(2 * kPi * i / steps), std::sin(2 * kPi * i / steps)};
        double far = 0;
        for (const Puff& p : circles) {
            const V o = p.centre - from;
            const double b = o.x * d.x + o.y * d.y;
            const double disc = b * b - (o.x * o.x + o.y * o.y - p.r * p.r);
            if (disc >= 0) far = std::max(far, b + std::sqrt(disc));
        }
        out.push_back(from + d * far);
    }
    return out;
}

Path band(const std::vector<V>& through, double w0, double w1, bool roundStart, bool roundEnd) {
    const Path line = curve(through);
    const int n = int(line.size());
    std::vector<double> along(n, 0);
    for (int i = 1; i < n; ++i) along[i] = along[i - 1] + line[i].distance(line[i - 1]);
    auto tangent = [&](int i) {
        const V t = line[std::min(i + 1, n - 1)] - line[std::max(i - 1, 0)];
        return t * (1 / t.length());
    };
    Path left, right;
    for (int i = 0; i < n; ++i) {
        const double h = (w0 + (w1 - w0) * along[i] / along.back()) / 2;
        const V t = tangent(i), normal{-t.y, t.x};
        left.push_back(line[i] + normal * h);
        right.push_back(line[i] - normal * h);
    }
    Path out = left;
    const int capSteps = 12;
    if (roundEnd) {
        const V t = tangent(n - 1), normal{-t.y, t.x};
        for (int a = 1; a < capSteps; ++a) {
            const double u = kPi * a / capSteps;
            out.push_back(line[n - 1] + (normal * std::cos(u) + t * std::sin(u)) * (w1 / 2));
        }
    }
    out.insert(out.end(), right.rbegin(), right.rend());
    if (roundStart) {
        const V t = tangent(0), normal{-t.y, t.x};
        for (int a = 1; a < capSteps; ++a) {
            const double u = kPi * a / capSteps;
            out.push_back(line[0] - (normal * std::cos(u) + t * std::sin(u)) * (w0 / 2));
        }
    }
    return out;
}

Path leaf(V stalk, V tip, double width) {
    const V d = tip - stalk, n = V{-d.y, d.x} * (width / 2 / d.length());
    return blob({stalk, lerp(stalk, tip, 0.4) + n, tip, lerp(stalk, tip, 0.4) - n}, 1.1);
}
Path vein(V stalk, V tip) { return curve({lerp(stalk, tip, 0.12), lerp(stalk, tip, 0.78)}); }

Path pupil(V centre, double r) {
    Path out;
    const V shine = centre + V{r * 0.3, r * 0.32};
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) out.push_back(polar(centre, r, 45 + 360.0 * i / steps));
    for (int i = 0; i <= steps; ++i) out.push_back(polar(shine, r * 0.32, 45 - 360.0 * i / steps));
    return out;
}

void openEye(Region& on, V centre, double r, V toward) {
    on.lines.push_back(loop(circle(centre, r)));
    on.marks.push_back(pupil(centre + toward * r, r * 0.58));
}

Path smile(V centre, double w, double depth) {
    const double r = (w * w / 4 + depth * depth) / (2 * depth);
    const double half = std::asin(std::min(1.0, w / 2 / r)) * 180 / kPi;
    return arc({centre.x, centre.y - depth / 2 + r}, r, 270 - half, 270 + half);
}

Path babyCurl(V base, double size) {
    return curve({base, base + V{-size * 0.1, size * 0.5}, base + V{size * 0.25, size * 0.9},
                  base + V{size * 0.6, size * 0.72}, base + V{size * 0.5, size * 0.4},
                  base + V{size * 0.28, size * 0.5}});
}

}  // namespace stage_kit

namespace {

using namespace stage_kit;

// ---------------------------------------------------------------------------------------------
// The sky and the land

// The half ring between the radii about `centre`, standing on its centre's level.
Path halfRing(V centre, double inner, double outer) {
    Path out = arc(centre, outer, 0, 180);
    const Path in = arc(centre, inner, 180, 0);
    out.insert(out.end(), in.begin(), in.end());
    return out;
}

// A closed, happy eye: an arch.
Path closedEye(V centre, double w) { return arc({centre.x, centre.y - w * 0.3}, w * 0.55, 25, 155); }

// A sleepy, smiling face of the sky: closed eyes, a smile and round cheeks, all lines.
void skyFace(Region& on, V centre, double size) {
    on.lines.push_back(closedEye({centre.x - size * 0.4, centre.y}, size * 0.34));
    on.lines.push_back(closedEye({centre.x + size * 0.4, centre.y}, size * 0.34));
    on.lines.push_back(smile({centre.x, centre.y - size * 0.34}, size * 0.46, size * 0.2));
    on.lines.push_back(loop(circle({centre.x - size * 0.74, centre.y - size * 0.4}, size * 0.11)));
    on.lines.push_back(loop(circle({centre.x + size * 0.74, centre.y - size * 0.4}, size * 0.11)));
}

// A puffy cloud `w` wide standing on its flat-ish bottom at `base` (its middle).
Path cloud(V base, double w) {
    const double u = w / 10;
    return puffs({base.x, base.y + u * 1.6}, {{{base.x - u * 3.4, base.y + u * 1.3}, u * 1.5},
                                              {{base.x - u * 1.5, base.y + u * 2.4}, u * 2.2},
                                              {{base.x + u * 1.0, base.y + u * 2.9}, u * 2.5},
                                              {{base.x + u * 3.3, base.y + u * 1.6}, u * 1.7},
                                              {{base.x - u * 1.6, base.y + u * 1.2}, u * 1.2},
                                              {{base.x + u * 1.4, base.y + u * 1.2}, u * 1.2},
                                              {{base.x, base.y + u * 1.3}, u * 1.3}});
}

// The smiling sun, its rays all round its round face, `r` from its middle to the rays' tips.
Region smilingSun(V centre, double r) {
    std::vector<V> rays;
    for (int i = 0; i < 24; ++i) rays.push_back(polar(centre, i % 2 ? r * 0.77 : r, 90 + 15 * i));
    Region sun = region(blob(rays, 0.9));
    sun.lines.push_back(loop(circle(centre, r * 0.62)));
    skyFace(sun, centre + V{0, r * 0.1}, r * 0.56);
    return sun;
}

// A round leafy crown about `centre`, `r` across from its middle to its edge.
Path crown(V centre, double r) {
    std::vector<Puff> p{{centre, r * 0.72}};
    for (int i = 0; i < 9; ++i) p.push_back({polar(centre, r * 0.62, 90 + 40 * i), r * 0.38});
    return puffs(centre, p);
}

// A tree's trunk rising from `foot` `h` high, flaring at the foot.
Path trunk(V foot, double h, double w) {
    return blob({{foot.x - w * 1.05, foot.y},
                 {foot.x - w * 0.55, foot.y + h * 0.18},
                 {foot.x - w * 0.5, foot.y + h},
                 {foot.x + w * 0.5, foot.y + h},
                 {foot.x + w * 0.55, foot.y + h * 0.18},
                 {foot.x + w * 1.05, foot.y}},
                0.7);
}

// A pointed mountain with a rounded top: its peak and its two feet.
Path mountain(V left, V peak, V right) { return polygon({left, peak, right}, 70); }
// The edge of the snow on a mountain's top: a wavy line across it `drop` below the peak.
Path snowLine(V left, V peak, V right, double drop) {
    const double t1 = drop / (peak.y - left.y), t2 = drop / (peak.y - right.y);
    const V a = lerp(peak, left, t1), b = lerp(peak, right, t2);
    return curve({a, lerp(a, b, 0.25) + V{0, -drop * 0.35}, lerp(a, b, 0.5) + V{0, drop * 0.05},
                  lerp(a, b, 0.75) + V{0, -drop * 0.35}, b});
}

// A tuft of three grass blades growing up from `at`.
std::vector<Path> tuft(V at, double h) {
    return {curve({at + V{-4, 0}, at + V{-h * 0.28, h * 0.55}, at + V{-h * 0.5, h * 0.85}}),
            curve({at, at + V{h * 0.04, h * 0.6}, at + V{0, h}}),
            curve({at + V{4, 0}, at + V{h * 0.3, h * 0.5}, at + V{h * 0.52, h * 0.8}})};
}

}  // namespace

// The song's stage: the smiling sun peeking from behind a cloud, three clouds, the rainbow's
// seven bands, three mountains, the meadow, the three trees of the grove, the tall flower and the
// bee flying down to it.
PageArt folder27() {
    PageArt art;
    art.size = {1040, 1000};
    auto& regions = art.regions;

    regions.push_back(smilingSun({900, 872}, 120));

    // The rainbow, red outermost, its feet behind the meadow.
    const V bow{520, 226};
    const double outer = 496, bandW = 34;
    for (int b = 0; b < 7; ++b) regions.push_back(region(halfRing(bow, outer - (b + 1) * bandW, outer - b * bandW)));

    // Three clouds: a big one at the left, one resting on the rainbow, one before the sun.
    Region bigCloud = region(cloud({178, 826}, 290));
    skyFace(bigCloud, {186, 890}, 66);
    regions.push_back(bigCloud);
    Region bowCloud = region(cloud({548, 712}, 220));
    bowCloud.lines.push_back(curve({{480, 748}, {500, 736}, {524, 734}}));
    regions.push_back(bowCloud);
    Region sunCloud = region(cloud({790, 770}, 190));
    regions.push_back(sunCloud);

    // The mountains: the tallest in the middle under the arch, one to each side before it.
    const V m1l{250, 200}, m1p{496, 456}, m1r{760, 200};
    const V m2l{14, 200}, m2p{290, 392}, m2r{540, 200};
    const V m3l{520, 200}, m3p{700, 396}, m3r{900, 200};
    Region middle = region(mountain(m1l, m1p, m1r));
    middle.lines.push_back(snowLine(m1l, m1p, m1r, 74));
    regions.push_back(middle);
    Region left = region(mountain(m2l, m2p, m2r));
    left.lines.push_back(snowLine(m2l, m2p, m2r, 60));
    regions.push_back(left);
    Region right = region(mountain(m3l, m3p, m3r));
    right.lines.push_back(snowLine(m3l, m3p, m3r, 60));
    regions.push_back(right);

    // The meadow, low and even at the left, rising on the right under the grove.
    Path ground = curve({{6, 250}, {200, 262}, {420, 244}, {640, 262}, {840, 300}, {1034, 316}});
    ground.push_back({1034, 6});
    ground.push_back({6, 6});
    Region meadow = region(ground);
    for (const V at :
         {V{380, 60}, V{470, 170}, V{560, 90}, V{660, 190}, V{420, 216}, V{300, 140}, V{960, 40}, V{640, 40}})
        for (const Path& p : tuft(at, 34)) meadow.lines.push_back(p);
    regions.push_back(meadow);

    // The grove: two trees behind, the third before them.
    struct Tree {
        V foot;
        double h, w, r;
    };
    const Tree trees[3] = {{{770, 282}, 160, 50, 100}, {{946, 300}, 150, 48, 90}, {{864, 150}, 180, 58, 116}};
    for (const Tree& t : trees) {
        Region stem = region(trunk(t.foot, t.h + t.r * 0.4, t.w));
        stem.lines.push_back(curve({t.foot + V{-t.w * 0.2, t.h * 0.15}, t.foot + V{-t.w * 0.26, t.h * 0.45},
                                    t.foot + V{-t.w * 0.18, t.h * 0.7}}));
        stem.lines.push_back(loop(ellipse(t.foot + V{t.w * 0.12, t.h * 0.4}, t.w * 0.14, t.w * 0.2)));
        regions.push_back(stem);
        const V c = t.foot + V{0, t.h + t.r * 0.62};
        Region leaves = region(crown(c, t.r));
        leaves.lines.push_back(arc(c + V{-t.r * 0.2, -t.r * 0.05}, t.r * 0.42, 200, 260));
        leaves.lines.push_back(arc(c + V{t.r * 0.25, t.r * 0.1}, t.r * 0.36, 300, 350));
        regions.push_back(leaves);
    }

    // The flower at the left: a curving stem with a leaf to each side, five petals round a face.
    const V bloom{166, 398};
    regions.push_back(region(band({{196, 6}, {204, 120}, {180, 262}, bloom}, 30, 26, false, true)));
    const V leftStalk{200, 118}, leftTip{62, 196};
    Region leftLeaf = region(leaf(leftStalk, leftTip, 78));
    leftLeaf.lines.push_back(vein(leftStalk, leftTip));
    regions.push_back(leftLeaf);
    const V rightStalk{194, 196}, rightTip{332, 262};
    Region rightLeaf = region(leaf(rightStalk, rightTip, 72));
    rightLeaf.lines.push_back(vein(rightStalk, rightTip));
    regions.push_back(rightLeaf);
    for (int k = 0; k < 5; ++k) {
        const double a = 90 + 72 * k;
        regions.push_back(region(ellipse(polar(bloom, 78, a), 58, 44, -a)));
    }
    Region heart = region(circle(bloom, 54));
    openEye(heart, bloom + V{-19, 10}, 12, {0, 0});
    openEye(heart, bloom + V{19, 10}, 12, {0, 0});
    heart.lines.push_back(smile(bloom + V{0, -20}, 34, 12));
    regions.push_back(heart);

    // The bee, flying down to the flower: two wings behind its round striped body.
    const V bee{278, 699};
    regions.push_back(region(ellipse(bee + V{8, 52}, 26, 42, 24)));
    regions.push_back(region(ellipse(bee + V{34, 46}, 24, 38, 44)));
    Region body = region(ellipse(bee, 62, 44, 12));
    for (double x : {8.0, 34.0})
        body.lines.push_back(turned(curve({bee + V{x - 6, 40}, bee + V{x + 4, 0}, bee + V{x - 6, -40}}), bee, 12));
    openEye(body, bee + V{-30, 10}, 12, {-0.2, -0.1});
    body.lines.push_back(smile(bee + V{-32, -16}, 22, 8));
    body.marks.push_back(turned(polygon({bee + V{58, 8}, bee + V{82, 0}, bee + V{58, -8}}, 3), bee, 12));
    for (double side : {-1.0, 1.0}) {
        const V root = bee + V{-44, 28 + side * 2};
        const V tip = root + V{-20 + side * 10, 34};
        body.lines.push_back(curve({root, lerp(root, tip, 0.5) + V{-6, 0}, tip}));
        body.marks.push_back(circle(tip, 7));
    }
    regions.push_back(body);

    // The bee's loopy flight path.
    const Path flight =
        curve({{350, 720}, {386, 746}, {408, 784}, {384, 806}, {362, 784}, {388, 760}, {424, 770}, {446, 800}});
    for (std::size_t i = 0; i + 10 < flight.size(); i += 20)
        art.lines.push_back(Path(flight.begin() + i, flight.begin() + i + 9));
    return art;
}

// The penguin baby on the ice with a fish: standing on an ice floe with its curl, holding up the
// fish it caught, another fish leaping from the sea, icebergs, a cloud and the sun behind.
PageArt folder32() {
    PageArt art;
    art.size = {1040, 880};
    auto& regions = art.regions;

    regions.push_back(smilingSun({906, 760}, 100));
    Region sky = region(cloud({190, 730}, 250));
    skyFace(sky, {194, 788}, 64);
    regions.push_back(sky);
    // Two icebergs far out, their feet in the sea.
    Region bergL = region(polygon({{20, 380}, {60, 560}, {150, 640}, {210, 590}, {290, 620}, {360, 380}}, 26));
    bergL.lines.push_back(polygon({{150, 600}, {176, 520}, {156, 440}}));
    bergL.lines.push_back(polygon({{212, 560}, {236, 480}}));
    regions.push_back(bergL);
    Region bergR = region(polygon({{700, 380}, {770, 540}, {850, 580}, {930, 520}, {1010, 560}, {1030, 380}}, 26));
    bergR.lines.push_back(polygon({{850, 545}, {876, 480}, {858, 420}}));
    bergR.lines.push_back(polygon({{930, 490}, {950, 430}}));
    regions.push_back(bergR);
    // The sea up to the far horizon, with its waves.
    Region sea = region(polygon({{6, 6}, {1034, 6}, {1034, 420}, {6, 420}}));
    for (const V at :
         {V{80, 330}, V{190, 250}, V{70, 130}, V{900, 330}, V{960, 200}, V{850, 100}, V{300, 380}, V{740, 385}})
        sea.lines.push_back(curve({at + V{-34, 0}, at + V{-17, 10}, at, at + V{17, 10}, at + V{34, 0}}));
    regions.push_back(sea);
    // A fish leaping out of the sea in an arc.
    const V leap{190, 430};
    Region leaper = region(turned(ellipse(leap, 70, 32), leap, 28));
    openEye(leaper, turned({{leap + V{-40, 6}}}, leap, 28)[0], 10, {-0.2, 0});
    leaper.lines.push_back(turned(curve({leap + V{-18, 26}, leap + V{-8, 0}, leap + V{-18, -26}}), leap, 28));
    regions.push_back(leaper);
    regions.push_back(region(
        turned(polygon({leap + V{62, 0}, leap + V{112, 36}, leap + V{102, 0}, leap + V{112, -36}}, 10), leap, 28)));
    art.lines.push_back(arc({120, 330}, 40, 100, 160));
    art.lines.push_back(arc({120, 330}, 64, 108, 150));

    // The ice floe: its flat top and its front in the water, cracked here and there.
    Region ice = region(
        polygon({{96, 226}, {210, 296}, {520, 312}, {840, 290}, {950, 222}, {900, 96}, {560, 70}, {150, 92}}, 28));
    ice.lines.push_back(curve({{112, 214}, {300, 186}, {520, 180}, {760, 186}, {936, 214}}));
    ice.lines.push_back(curve({{250, 180}, {270, 140}, {250, 110}}));
    ice.lines.push_back(curve({{790, 178}, {770, 140}, {800, 100}}));
    regions.push_back(ice);

    // The penguin baby: one round body, the white face and front, feet, beak and cheeks.
    const V c{520, 470};
    Region body =
        region(blob({c + V{0, 232}, c + V{120, 196}, c + V{176, 70}, c + V{172, -90}, c + V{112, -200}, c + V{0, -222},
                     c + V{-112, -200}, c + V{-172, -90}, c + V{-176, 70}, c + V{-120, 196}}));
    body.lines.push_back(babyCurl(c + V{-4, 230}, 70));
    regions.push_back(body);
    Region front = region(
        puffs(c + V{0, 20}, {{c + V{-54, 112}, 72}, {c + V{54, 112}, 72}, {c + V{0, -40}, 138}, {c + V{0, -110}, 98}}));
    for (double side : {-1.0, 1.0}) openEye(front, c + V{side * 52, 118}, 27, {side * -0.1, -0.05});
    regions.push_back(front);
    for (double side : {-1.0, 1.0}) {
        const V foot = c + V{side * 70, -222};
        Region f = region(blob({foot + V{-64, 4}, foot + V{-40, 26}, foot + V{40, 26}, foot + V{64, 4},
                                foot + V{44, -20}, foot + V{0, -14}, foot + V{-44, -20}},
                               0.9));
        for (double x : {-22.0, 22.0}) f.lines.push_back(curve({foot + V{x * 0.5, 14}, foot + V{x, -12}}));
        regions.push_back(f);
    }
    regions.push_back(region(polygon({c + V{-32, 86}, c + V{32, 86}, c + V{0, 42}}, 10)));
    for (double side : {-1.0, 1.0}) regions.push_back(region(ellipse(c + V{side * 92, 66}, 22, 14)));

    // The fish it caught, held up under its flipper.
    const V fish{800, 404};
    regions.push_back(
        region(polygon({fish + V{-70, 0}, fish + V{-126, -40}, fish + V{-114, 0}, fish + V{-126, 40}}, 10)));
    regions.push_back(region(blob({fish + V{16, 30}, fish + V{-40, 30}, fish + V{-44, 66}, fish + V{-4, 62}}, 0.9)));
    Region caught = region(ellipse(fish, 88, 40));
    openEye(caught, fish + V{50, 8}, 11, {0.2, 0});
    caught.lines.push_back(curve({fish + V{26, 32}, fish + V{14, 0}, fish + V{26, -32}}));
    caught.lines.push_back(smile(fish + V{72, -14}, 18, 6));
    regions.push_back(caught);

    // The flippers: one waving, one holding the fish.
    regions.push_back(region(
        blob({c + V{-150, 40}, c + V{-206, 96}, c + V{-250, 168}, c + V{-236, 190}, c + V{-180, 160}, c + V{-138, 110}},
             1)));
    regions.push_back(region(
        blob({c + V{150, 90}, c + V{204, 40}, c + V{236, -50}, c + V{220, -74}, c + V{184, -48}, c + V{142, 20}}, 1)));
    return art;
}

}  // namespace coloring
