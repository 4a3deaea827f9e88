// The title screen's orchard as coloring pages: the apple tree, the hot-air balloon, the snail by
// the bushes and the garden wall with its flowers.
#include "scenes/layouts/coloring/pages.h"
#include "scenes/layouts/coloring/pages_hosts_orchard.h"

namespace coloring {

namespace {

using namespace sketch;

// An apple: round, dipped at its stem and a little underneath, with its stem and a shine as lines,
// tilted clockwise by `tilt` degrees.
Region apple(Vec2 c, double r, double tilt = 0) {
    const std::vector<Vec2> right = {{0, 0.7},      {0.42, 0.96},  {0.88, 0.72}, {1.0, 0.1},
                                     {0.84, -0.56}, {0.44, -0.93}, {0, -0.86}};
    std::vector<Vec2> through;
    for (std::size_t i = 0; i < right.size(); ++i) through.push_back(c + right[i] * r);
    for (std::size_t i = right.size() - 2; i >= 1; --i) through.push_back(c + Vec2{-right[i].x, right[i].y} * r);
    Region out = area(turned(blob(through), c, tilt));
    out.lines.push_back(
        turned(curve({c + Vec2{0, 0.66} * r, c + Vec2{0.04, 0.98} * r, c + Vec2{0.2, 1.22} * r}), c, tilt));
    out.lines.push_back(
        turned(curve({c + Vec2{-0.66, 0.18} * r, c + Vec2{-0.6, 0.42} * r, c + Vec2{-0.42, 0.6} * r}), c, tilt));
    return out;
}

// A leaf mark on a crown or a bush: a short, shallow curve.
Path leafMark(Vec2 at) { return arc({at.x, at.y + 34}, 36, 232, 308); }

// A bush standing on `base` (the middle of its bottom): a dome of round leafy lobes over a flat
// bottom, with leaf marks at the given places (in parts of its width and height).
Region bush(Vec2 base, double w, double h, int lobes, std::initializer_list<Vec2> marks) {
    Path top;
    for (int i = 0; i <= lobes * 12; ++i) {
        const double a = kPi * i / (lobes * 12);
        const double lobe = std::pow(std::abs(std::sin(lobes * a)), 0.6);
        const double f = 0.9 + 0.1 * lobe;
        top.push_back({base.x + w / 2 * f * std::cos(a), base.y + h * f * std::sin(a)});
    }
    Region out = area(polygon(top, 14));
    for (const Vec2 m : marks) {
        const Vec2 at{base.x + m.x * w, base.y + m.y * h};
        out.lines.push_back(leafMark(at));
    }
    return out;
}

// A little flower on a bush: its petals and its round middle.
void blossom(std::vector<Region>& out, Vec2 c, double r) {
    out.push_back(area(lobed(c, r * 0.6, r, 5)));
    out.push_back(area(circle(c, r * 0.42)));
}

// A long pointed leaf growing from a stem between the points `from` and `to` on its side, bowed
// by `bend` (to the left of the way to the tip; negative: to the right): its outline from `from`
// out along one edge, round the tip and back along the other to `to`.
Path leaf(Vec2 from, Vec2 to, Vec2 tip, double width, double bend) {
    const Vec2 root = mix(from, to, 0.5), d = unit(tip - root), n = leftOf(d);
    const double length = (tip - root).length();
    auto at = [&](double t, double side) { return root + d * (length * t) + n * (bend * std::sin(kPi * t) + side); };
    return curve({from, at(0.3, width * 0.42), at(0.55, width * 0.5), at(0.8, width * 0.3), tip, at(0.8, -width * 0.3),
                  at(0.55, -width * 0.5), at(0.3, -width * 0.42), to});
}

// A tulip on a stem with two long leaves: the stem with its leaves, and the cup of petals.
void tulip(std::vector<Region>& out, Vec2 base, double height, double r) {
    const double half = 7;
    const Vec2 cup{base.x, base.y + height};
    Region stem;
    const double l = base.y + height * 0.08;
    const Vec2 leftTip{base.x - r * 1.5, l + r * 2.3}, rightTip{base.x + r * 1.4, l + r * 2.45};
    stem.shape =
        joined({Path{{base.x - half, base.y}},
                leaf({base.x - half, l - 12}, {base.x - half, l + 18}, leftTip, r * 0.95, r * 0.25),
                Path{{base.x - half, cup.y}, {base.x + half, cup.y}},
                leaf({base.x + half, l + r * 0.6}, {base.x + half, l + r * 0.14}, rightTip, r * 0.9, -r * 0.25),
                Path{{base.x + half, base.y}}});
    stem.lines.push_back(curve({{base.x - half, l + 4},
                                mix({base.x, l}, leftTip, 0.5) + Vec2{-r * 0.12, -r * 0.1},
                                mix({base.x, l}, leftTip, 0.85)}));
    stem.lines.push_back(curve({{base.x + half, l + r * 0.38},
                                mix({base.x, l + r * 0.38}, rightTip, 0.5) + Vec2{r * 0.12, -r * 0.1},
                                mix({base.x, l + r * 0.38}, rightTip, 0.85)}));
    out.push_back(stem);
    Region petals;
    petals.shape = polygon({{cup.x - r * 0.78, cup.y + r * 0.2},
                            {cup.x - r * 0.9, cup.y + r * 1.05},
                            {cup.x - r * 0.4, cup.y + r * 0.7},
                            {cup.x, cup.y + r * 1.2},
                            {cup.x + r * 0.4, cup.y + r * 0.7},
                            {cup.x + r * 0.9, cup.y + r * 1.05},
                            {cup.x + r * 0.78, cup.y + r * 0.2},
                            {cup.x + r * 0.45, cup.y - r * 0.22},
                            {cup.x - r * 0.45, cup.y - r * 0.22}},
                           r * 0.22);
    petals.lines.push_back(
        curve({{cup.x - r * 0.4, cup.y + r * 0.66}, {cup.x - r * 0.2, cup.y + r * 0.2}, {cup.x, cup.y - r * 0.05}}));
    petals.lines.push_back(
        curve({{cup.x + r * 0.4, cup.y + r * 0.66}, {cup.x + r * 0.2, cup.y + r * 0.2}, {cup.x, cup.y - r * 0.05}}));
    out.push_back(petals);
}

// An eye on a stalk, as one outline: up one side of the stalk, round the eye and down the other.
Path stalk(Vec2 base, Vec2 tip, double half, double eyeR) {
    const Vec2 d = unit(tip - base), n{d.y, -d.x};
    const double back = std::sqrt(eyeR * eyeR - half * half);
    const Vec2 p0 = tip - d * back + n * half, p1 = tip - d * back - n * half;
    const double a0 = std::atan2(p0.y - tip.y, p0.x - tip.x);
    double sweep = std::atan2(p1.y - tip.y, p1.x - tip.x) - a0;
    while (sweep <= 0) sweep += 2 * kPi;
    Path out = {base + n * half};
    for (int i = 0; i <= 36; ++i) {
        const double a = a0 + sweep * i / 36;
        out.push_back(tip + Vec2{std::cos(a), std::sin(a)} * eyeR);
    }
    out.push_back(base - n * half);
    return out;
}

// The snail of the title screen, crawling to the right: its body with the eyes on their stalks, a
// smile and a rosy cheek, and its round shell with a spiral over it. `s` is its size (about the
// shell's radius).
void snail(std::vector<Region>& out, Vec2 at, double s) {
    auto p = [&](double x, double y) { return Vec2{at.x + x * s, at.y + y * s}; };
    const Vec2 frontEye = p(1.55, 2.05), backEye = p(1.1, 2.12);
    Region body;
    body.shape = polygon(
        joined(
            {Path{p(-2.0, 0.06), p(-1.7, -0.08), p(0.2, -0.1), p(1.3, -0.08), p(1.62, 0.1), p(1.7, 0.6), p(1.62, 1.08)},
             stalk(p(1.46, 1.18), frontEye, 0.1 * s, 0.26 * s), stalk(p(1.18, 1.22), backEye, 0.1 * s, 0.26 * s),
             Path{p(0.98, 1.1), p(0.86, 0.7), p(0.2, 0.5), p(-1.2, 0.3), p(-1.8, 0.16)}}),
        6);
    for (const Vec2 e : {frontEye, backEye})
        body.marks.push_back(eye(e + Vec2{0.05 * s, -0.02 * s}, 0.12 * s, 0.15 * s));
    body.lines.push_back(curve({p(1.3, 0.62), p(1.45, 0.5), p(1.6, 0.6)}));
    body.lines.push_back(loop(circle(p(1.22, 0.44), 0.1 * s)));
    out.push_back(body);
    Region shell = area(circle(p(0.0, 1.02), s));
    Path spiral;
    for (int i = 0; i <= 80; ++i) {
        const double t = i / 80.0, a = 2.6 * kPi * t + kPi / 2;
        spiral.push_back(p(0.0 + 0.8 * t * std::cos(a), 1.02 + 0.8 * t * std::sin(a)));
    }
    shell.lines.push_back(spiral);
    out.push_back(shell);
}

// A little bird sitting: a round body with its tail and beak in one outline, a wing, an eye and
// legs, facing left.
Region sittingBird(Vec2 feet, double s) {
    auto p = [&](double x, double y) { return Vec2{feet.x + x * s, feet.y + y * s}; };
    Region out;
    out.shape = polygon(
        {p(-1.02, 1.24), p(-1.42, 1.12), p(-1.0, 1.0), p(-0.9, 0.55), p(-0.4, 0.12), p(0.35, 0.1), p(0.95, 0.42),
         p(1.55, 0.9), p(1.7, 1.14), p(1.22, 1.0), p(0.8, 1.1), p(0.48, 1.6), p(-0.2, 1.9), p(-0.8, 1.7)},
        0.18 * s);
    out.lines.push_back(curve({p(-0.2, 1.0), p(0.2, 0.6), p(0.72, 0.66), p(0.6, 1.05), p(0.1, 1.2)}));
    out.marks.push_back(eye(p(-0.5, 1.42), 0.13 * s, 0.15 * s));
    for (double x : {-0.2, 0.22}) {
        out.lines.push_back(curve({p(x, 0.1), p(x, -0.08)}));
        out.lines.push_back(curve({p(x - 0.16, -0.1), p(x + 0.16, -0.1)}));
    }
    return out;
}

}  // namespace

// The apple tree full of apples on its meadow, a basket of picked apples and one fallen in the
// grass, under the sun and two clouds.
PageArt folder10() {
    PageArt art;
    art.size = {1000, 960};
    art.regions.push_back(
        grass(art.size.width, {{6, 150}, {250, 178}, {520, 152}, {780, 172}, {994, 142}}, 54, {90, 200, 560, 900}));
    art.regions.push_back(sun({104, 858}, 54));
    art.regions.push_back(area(cloud({340, 912}, 170, 80)));
    art.regions.push_back(area(cloud({862, 872}, 210, 100)));
    {
        Region trunk;
        trunk.shape =
            polygon({{368, 92}, {432, 130}, {446, 250}, {430, 420}, {570, 420}, {554, 250}, {568, 130}, {632, 92}}, 20);
        trunk.lines.push_back(loop(ellipse({500, 214}, 13, 20)));
        trunk.lines.push_back(curve({{474, 140}, {470, 176}}));
        trunk.lines.push_back(curve({{526, 262}, {530, 304}}));
        art.regions.push_back(trunk);
    }
    {
        Region crown;
        crown.shape = lobed({500, 598}, 372, 412, 16, 90, 0.66);
        for (const Vec2 m : {Vec2{250, 770}, Vec2{450, 610}, Vec2{640, 760}, Vec2{850, 590}, Vec2{150, 560},
                             Vec2{620, 450}, Vec2{390, 440}, Vec2{455, 800}})
            crown.lines.push_back(leafMark(m));
        art.regions.push_back(crown);
    }
    const Vec2 apples[] = {{350, 790}, {560, 800}, {730, 790}, {200, 670}, {420, 690}, {640, 660},
                           {806, 690}, {300, 550}, {520, 530}, {730, 550}, {230, 420}, {780, 420}};
    double tilt = -12;
    for (const Vec2& a : apples) {
        art.regions.push_back(apple(a, 46, tilt));
        tilt = tilt > 8 ? -12 : tilt + 8;
    }
    art.regions.push_back(apple({696, 176}, 38, -8));
    art.regions.push_back(apple({776, 172}, 38, 10));
    {
        Region basket;
        basket.shape = polygon({{636, 180}, {840, 180}, {812, 60}, {664, 60}}, 16);
        for (double y : {100.0, 140.0})
            basket.lines.push_back(curve({{646 - (y - 180) * 0.2, y}, {830 + (y - 180) * 0.2, y}}));
        for (double x : {700.0, 738.0, 776.0}) basket.lines.push_back(curve({{x + (x - 738) * 0.22, 178}, {x, 62}}));
        art.regions.push_back(basket);
    }
    art.regions.push_back(apple({262, 98}, 38, -34));
    return art;
}

// The hot-air balloon of the title screen: its striped envelope with the band round it, the mouth,
// the ropes and the wicker basket, high over the hills beside a cloud and a few birds.
PageArt folder11() {
    PageArt art;
    art.size = {1000, 1000};
    const double cx = 500, apex = 972, widest = 730, radius = 300, mouthY = 404, mouthHalf = 70;
    const double bandLow = 520, bandHigh = 572;
    auto halfWidth = [&](double y) {
        if (y >= widest) {
            const double t = std::min(1.0, (y - widest) / (apex - widest));
            return radius * std::sqrt(std::max(0.0, 1 - t * t));
        }
        return mouthHalf + (radius - mouthHalf) * std::sin(kPi / 2 * (y - mouthY) / (widest - mouthY));
    };
    // The region between two gore lines (-1: the left edge, 1: the right edge) from y0 up to y1.
    auto gore = [&](double u0, double u1, double y0, double y1) {
        Path left, right;
        const int steps = 60;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            // Closer together near the apex, where the envelope turns fastest.
            const double y = y0 + (y1 - y0) * std::sin(kPi / 2 * t);
            left.push_back({cx + u0 * halfWidth(y), y});
            right.push_back({cx + u1 * halfWidth(y), y});
        }
        if (y1 >= apex) left.pop_back();
        return joined({reversed(left), right});
    };
    {
        Region hills = grass(art.size.width, {{6, 150}, {190, 206}, {420, 140}, {650, 186}, {850, 126}, {994, 170}}, 50,
                             {120, 300, 720, 890});
        // Birds far off.
        for (const Vec2 b : {Vec2{130, 800}, Vec2{196, 840}, Vec2{850, 420}, Vec2{900, 460}})
            hills.lines.push_back(curve(
                {{b.x - 22, b.y + 10}, {b.x - 10, b.y + 12}, {b.x, b.y}, {b.x + 10, b.y + 12}, {b.x + 22, b.y + 10}}));
        art.regions.push_back(hills);
    }
    art.regions.push_back(area(cloud({170, 560}, 240, 114)));
    double edges[8];
    // The gores look rounder toward the edges, yet not so thin that they cannot be filled.
    for (int i = 0; i <= 7; ++i) edges[i] = 0.5 * std::sin(kPi * (-0.5 + i / 7.0)) + 0.5 * (-1 + 2 * i / 7.0);
    for (int k = 0; k < 7; ++k) art.regions.push_back(area(gore(edges[k], edges[k + 1], bandLow + 20, apex)));
    const double lower[6] = {-1, edges[2], edges[3], edges[4], edges[5], 1};
    for (int k = 0; k < 5; ++k) art.regions.push_back(area(gore(lower[k], lower[k + 1], mouthY - 8, bandHigh - 20)));
    {
        Region band;
        Path top, bottom;
        for (int i = 0; i <= 20; ++i) {
            const double u = -1 + 2.0 * i / 20;
            const double sag = 14 * (1 - u * u);
            bottom.push_back({cx + u * halfWidth(bandLow), bandLow - sag});
            top.push_back({cx + u * halfWidth(bandHigh), bandHigh - sag});
        }
        band.shape = polygon(joined({bottom, reversed(top)}), 6);
        for (int i = 0; i < 6; ++i) {
            const double u = -0.78 + 1.56 * i / 5;
            const double y = (bandLow + bandHigh) / 2 - 14 * (1 - u * u);
            band.lines.push_back(loop(circle({cx + u * halfWidth(y) * 0.98, y}, 8)));
        }
        art.regions.push_back(band);
    }
    art.regions.push_back(area(roundRect({cx, mouthY - 22}, 2 * mouthHalf + 20, 46, 12)));
    {
        Region basket;
        basket.shape = polygon({{cx - 100, 300}, {cx + 100, 300}, {cx + 80, 150}, {cx - 80, 150}}, 16);
        for (double y : {200.0, 248.0})
            basket.lines.push_back(curve({{cx - 80 - (y - 150) * 0.13, y}, {cx + 80 + (y - 150) * 0.13, y}}));
        for (double x : {-40.0, 0.0, 40.0}) basket.lines.push_back(curve({{cx + x * 1.2, 296}, {cx + x, 154}}));
        for (double x : {-64.0, -22.0, 22.0, 64.0})
            basket.lines.push_back(curve({{cx + x * (mouthHalf + 4) / 64, mouthY - 46}, {cx + x * 1.5, 314}}));
        art.regions.push_back(basket);
    }
    art.regions.push_back(area(roundRect({cx, 306}, 236, 38, 14)));
    return art;
}

// The snail by the bushes: the title screen's snail crawling toward a leaf, a ladybird on the leaf,
// flowering bushes and a toadstool on the grass, the sun and a cloud above.
PageArt folder12() {
    PageArt art;
    art.size = {1000, 800};
    art.regions.push_back(sun({110, 690}, 56));
    art.regions.push_back(area(cloud({430, 710}, 220, 100)));
    // The bushes stand behind the grass, which hides their feet.
    art.regions.push_back(bush({720, 150}, 500, 450, 7, {{-0.3, 0.55}, {0.18, 0.72}, {0.34, 0.36}, {0.02, 0.42}}));
    blossom(art.regions, {616, 470}, 40);
    blossom(art.regions, {812, 410}, 40);
    art.regions.push_back(bush({900, 130}, 200, 220, 4, {{-0.16, 0.56}, {0.12, 0.3}}));
    art.regions.push_back(bush({150, 150}, 280, 280, 5, {{-0.26, 0.54}, {0.2, 0.66}, {0.1, 0.3}}));
    blossom(art.regions, {164, 330}, 40);
    art.regions.push_back(ground(art.size.width, 196, {60, 190}));
    {
        Region stem = area(polygon({{312, 150}, {352, 150}, {348, 250}, {316, 250}}, 10));
        art.regions.push_back(stem);
        Region cap;
        cap.shape = polygon(joined({ellipseArc({332, 236}, 82, 84, 0, 180, 6), Path{{250, 226}, {414, 226}}}), 14);
        for (const Vec2 d : {Vec2{300, 282}, Vec2{348, 296}, Vec2{382, 258}, Vec2{280, 246}})
            cap.lines.push_back(loop(circle(d, 11)));
        art.regions.push_back(cap);
    }
    {
        Region leaf;
        leaf.shape = blob({{700, 60}, {790, 36}, {900, 52}, {960, 96}, {880, 128}, {770, 122}});
        leaf.lines.push_back(curve({{704, 66}, {800, 82}, {950, 96}}));
        for (double x : {740.0, 880.0}) leaf.lines.push_back(curve({{x, 82 + (x - 740) * 0.06}, {x + 20, 108}}));
        art.regions.push_back(leaf);
    }
    snail(art.regions, {470, 70}, 104);
    {
        const Vec2 bug{806, 104};
        art.regions.push_back(area(circle({bug.x + 34, bug.y + 4}, 20)));
        Region body;
        body.shape = ellipse(bug, 40, 32);
        body.lines.push_back(curve({{bug.x + 32, bug.y + 2}, {bug.x - 40, bug.y}}));
        for (const Vec2 d : {Vec2{-16, 15}, Vec2{12, 15}, Vec2{-20, -13}, Vec2{10, -15}})
            body.marks.push_back(circle(bug + d, 6));
        art.regions.push_back(body);
    }
    return art;
}

// The garden wall of the title screen: a brick wall with its coping, tulips and daisies growing in
// front of it, a bird sitting on top, the sun and a cloud over it.
PageArt folder33() {
    PageArt art;
    art.size = {1000, 860};
    art.regions.push_back(sun({104, 770}, 52));
    art.regions.push_back(area(cloud({780, 760}, 240, 110)));
    art.regions.push_back(area(roundRect({500, 628}, 968, 56, 18)));
    // Three courses of bricks, the middle one half a brick along.
    const double rowH = 130, top = 602, left = 26, right = 974, w = (right - left) / 4;
    for (int row = 0; row < 3; ++row) {
        const double yc = top - rowH * (row + 0.5);
        std::vector<std::pair<double, double>> spans;
        if (row % 2 == 0) {
            for (int i = 0; i < 4; ++i) spans.push_back({left + w * i, left + w * (i + 1)});
        } else {
            spans.push_back({left, left + w / 2});
            for (int i = 0; i < 3; ++i) spans.push_back({left + w * (i + 0.5), left + w * (i + 1.5)});
            spans.push_back({right - w / 2, right});
        }
        for (const auto& [x0, x1] : spans)
            art.regions.push_back(area(roundRect({(x0 + x1) / 2, yc}, x1 - x0 - 8, rowH - 8, 10)));
    }
    art.regions.push_back(grass(art.size.width, {{6, 196}, {240, 222}, {500, 200}, {760, 224}, {994, 194}}, 60,
                                {70, 270, 500, 730, 950}));
    tulip(art.regions, {160, 90}, 400, 64);
    flower(art.regions, {380, 80}, 460, 68, 7);
    tulip(art.regions, {620, 90}, 360, 62);
    flower(art.regions, {840, 80}, 430, 64, 6);
    art.regions.push_back(sittingBird({508, 656}, 64));
    return art;
}

}  // namespace coloring
