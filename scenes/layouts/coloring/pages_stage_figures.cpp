// The pages of more of the game's figures: the owl family on a branch (28), the koala mommy holding
// her baby (29), the horse brother (30) and the Korean sister and brother in hanbok (31), drawn with
// the family's cues (bow tie, flower and lashes, cap, bows, curl) in every costume.
#include <algorithm>
#include <cmath>
#include <utility>

#include "scenes/layouts/coloring/pages.h"
#include "scenes/layouts/coloring/pages_stage_kit.h"

namespace coloring {

namespace {

using namespace stage_kit;

// ---------------------------------------------------------------------------------------------
// The family's cues, the same in every costume

// Daddy's bow tie, `w` wide about its knot.
Path bowTie(V knot, double w) {
    const double h = w * 0.3;
    return polygon(
        {knot + V{-w / 2, h}, knot + V{-w * 0.12, h * 0.32}, knot + V{w * 0.12, h * 0.32}, knot + V{w / 2, h},
         knot + V{w / 2, -h}, knot + V{w * 0.12, -h * 0.32}, knot + V{-w * 0.12, -h * 0.32}, knot + V{-w / 2, -h}},
        w * 0.1);
}
Path bowTieKnot(V knot, double w) { return loop(roundRect(knot, w * 0.22, w * 0.3, w * 0.08)); }

// A ribbon bow `w` wide about its knot, turned clockwise by `degrees`: sister's bows.
Path bow(V knot, double w, double degrees = 0) {
    std::vector<V> pts;
    for (double side : {1.0, -1.0})
        for (const V q :
             {V{0.1, 0.08}, V{0.3, 0.3}, V{0.5, 0.32}, V{0.56, 0.02}, V{0.48, -0.3}, V{0.28, -0.26}, V{0.1, -0.08}})
            pts.push_back(knot + V{q.x * side * w, q.y * side * w});
    return turned(blob(pts, 0.9), knot, degrees);
}
// The bow's knot.
Path bowKnot(V knot, double w) { return loop(circle(knot, w * 0.11)); }

// Mommy's flower: five round petals about `centre`, `r` across; its heart as a line.
Path flower(V centre, double r) {
    std::vector<Puff> p{{centre, r * 0.42}};
    for (int k = 0; k < 5; ++k) p.push_back({polar(centre, r * 0.56, 90 + 72 * k), r * 0.44});
    return puffs(centre, p);
}
Path flowerHeart(V centre, double r) { return loop(circle(centre, r * 0.26)); }

// Three lashes on the outer top of an eye; `side` -1 for the eye on the left of the picture.
std::vector<Path> lashes(V eye, double r, double side) {
    std::vector<Path> out;
    for (double a : {100.0, 125.0, 150.0}) {
        const double d = side < 0 ? a : 180 - a;
        out.push_back(curve({polar(eye, r * 1.05, d), polar(eye, r * 1.45, d + side * 6)}));
    }
    return out;
}

// Brother's cap sitting on a head whose top is at `top`, `w` across, its peak to the right
// (`facing` 1) or the left (-1).
Path cap(V top, double w, double facing = 1) {
    const double f = facing;
    std::vector<V> pts = {{-0.5, -0.06}, {-0.46, 0.22}, {-0.26, 0.42}, {0.02, 0.48}, {0.28, 0.4}, {0.46, 0.18},
                          {0.52, 0.0},   {0.9, -0.04},  {0.92, -0.14}, {0.5, -0.16}, {0.0, -0.14}};
    std::vector<V> at;
    for (const V& q : pts) at.push_back(top + V{q.x * w * f, q.y * w});
    return blob(at, 0.7);
}
// The cap's seams and button.
std::vector<Path> capLines(V top, double w, double facing = 1) {
    const double f = facing;
    return {
        curve({top + V{0.02 * w * f, 0.46 * w}, top + V{-0.06 * w * f, 0.2 * w}, top + V{-0.04 * w * f, -0.04 * w}}),
        curve({top + V{0.5 * w * f, -0.04 * w}, top + V{0.0, -0.02 * w}, top + V{-0.48 * w * f, 0.0}})};
}

// Round freckles, three on a cheek.
std::vector<Path> freckles(V cheek, double r) {
    return {circle(cheek + V{-r * 2.2, r * 0.6}, r), circle(cheek, r), circle(cheek + V{r * 2.2, r * 0.6}, r)};
}

enum Member { DADDY, MOMMY, BROTHER, SISTER, BABY };

// The height of a left-to-right line at `x`.
double heightAt(const Path& line, double x) {
    for (std::size_t i = 1; i < line.size(); ++i)
        if (line[i].x >= x) return lerp(line[i - 1], line[i], (x - line[i - 1].x) / (line[i].x - line[i - 1].x)).y;
    return line.back().y;
}

// The shape through points given in a box's units: x across from its middle, y up from its foot.
Path blobIn(V foot, double w, double h, const std::vector<V>& units, double tension = 1) {
    std::vector<V> pts;
    for (const V& q : units) pts.push_back(foot + V{q.x * w, q.y * h});
    return blob(pts, tension);
}

// ---------------------------------------------------------------------------------------------
// The owls

// An owl sitting with its bottom at `seat`, `w` wide and `h` tall: its round body with ear tufts
// and folded wings, its scalloped belly, the facial disc round two big eyes, its beak and the
// member's cue; its talons (to grip the branch drawn over it) go to `talons`.
void owl(std::vector<Region>& regions, V seat, double w, double h, Member member, double grip,
         std::vector<Path>& talons) {
    auto at = [&](double x, double y) { return seat + V{x * w, y * h}; };
    Region body = region(blobIn(seat, w, h,
                                {{0, 0},
                                 {0.3, 0.03},
                                 {0.48, 0.22},
                                 {0.52, 0.5},
                                 {0.46, 0.76},
                                 {0.47, 1.0},
                                 {0.28, 0.88},
                                 {0, 0.9},
                                 {-0.28, 0.88},
                                 {-0.47, 1.0},
                                 {-0.46, 0.76},
                                 {-0.52, 0.5},
                                 {-0.48, 0.22},
                                 {-0.3, 0.03}},
                                0.85));
    for (double side : {-1.0, 1.0}) {
        body.lines.push_back(
            curve({at(side * 0.38, 0.6), at(side * 0.46, 0.4), at(side * 0.4, 0.2), at(side * 0.3, 0.1)}));
        body.lines.push_back(curve({at(side * 0.41, 0.3), at(side * 0.36, 0.22), at(side * 0.34, 0.16)}));
    }
    regions.push_back(body);

    Region belly = region(ellipse(at(0, 0.28), w * 0.3, h * 0.22));
    for (const auto& [y, xs] :
         {std::pair{0.36, std::vector<double>{-0.14, 0.0, 0.14}}, std::pair{0.22, std::vector<double>{-0.07, 0.07}}})
        for (double x : xs) belly.lines.push_back(arc(at(x, y) + V{0, w * 0.045}, w * 0.06, 205, 335));
    regions.push_back(belly);

    const double er = w * 0.14;
    const V eyeL = at(-0.2, 0.64), eyeR = at(0.2, 0.64);
    Region disc = region(puffs(at(0, 0.6), {{eyeL, w * 0.24}, {eyeR, w * 0.24}, {at(0, 0.52), w * 0.14}}));
    openEye(disc, eyeL, er, {0.08, -0.05});
    openEye(disc, eyeR, er, {-0.08, -0.05});
    if (member == MOMMY)
        for (double side : {-1.0, 1.0})
            for (const Path& l : lashes(side < 0 ? eyeL : eyeR, er, side)) disc.lines.push_back(l);
    if (member == BROTHER)
        for (double side : {-1.0, 1.0})
            for (const Path& f : freckles(at(side * 0.25, 0.5), w * 0.014 + 2)) disc.marks.push_back(f);
    regions.push_back(disc);

    const double bw = w * 0.12 + 16, bh = w * 0.09 + 22;
    regions.push_back(
        region(polygon({at(0, 0.6) + V{-bw / 2, 0}, at(0, 0.6) + V{bw / 2, 0}, at(0, 0.6) + V{0, -bh}}, bw * 0.22)));

    switch (member) {
        case DADDY: {
            Region tie = region(bowTie(at(0, 0.44), w * 0.34));
            tie.lines.push_back(bowTieKnot(at(0, 0.44), w * 0.34));
            regions.push_back(tie);
            break;
        }
        case MOMMY: {
            Region f = region(flower(at(-0.3, 0.9), w * 0.17));
            f.lines.push_back(flowerHeart(at(-0.3, 0.9), w * 0.17));
            regions.push_back(f);
            break;
        }
        case BROTHER: {
            Region c = region(cap(at(0, 0.86), w * 0.6));
            c.lines = capLines(at(0, 0.86), w * 0.6);
            regions.push_back(c);
            break;
        }
        case SISTER: {
            Region b = region(bow(at(0.3, 0.9), w * 0.38, 15));
            b.lines.push_back(bowKnot(at(0.3, 0.9), w * 0.38));
            regions.push_back(b);
            break;
        }
        case BABY:
            regions.back().lines.push_back(babyCurl(at(0, 0.88), w * 0.3));
            break;
    }
    if (member == BABY) {
        // The curl grows from the head, so it is the body's.
        Path curl = regions.back().lines.back();
        regions.back().lines.pop_back();
        regions[regions.size() - 4].lines.push_back(curl);
    }
    // Three round toes on each foot, curled over the front of the branch.
    for (double side : {-1.0, 1.0})
        for (double toe : {-1.0, 0.0, 1.0})
            talons.push_back(arc(seat + V{side * w * 0.17 + toe * 15, grip}, 7.5, 180, 360));
}

// ---------------------------------------------------------------------------------------------
// Fur

// A round outline of soft tufts all round: a koala's fluffy ear.
Path fluffy(V centre, double r, int tufts = 11) {
    std::vector<Puff> p{{centre, r * 0.8}};
    for (int k = 0; k < tufts; ++k) p.push_back({polar(centre, r * 0.8, 90 + 360.0 * k / tufts), r * 0.22});
    return puffs(centre, p);
}

// Three claws (or toes) as short lines at the round end of a paw about `tip`, pointing `degrees`.
std::vector<Path> claws(V tip, double r, double degrees) {
    std::vector<Path> out;
    for (double d : {-28.0, 0.0, 28.0})
        out.push_back(curve({polar(tip, r * 0.95, degrees + d), polar(tip, r * 0.55, degrees + d)}));
    return out;
}

// ---------------------------------------------------------------------------------------------
// The human family

// A head's face ellipse; `at` gives a point in face radii from its centre.
struct Head {
    V c;
    double rx, ry;
    V at(double x, double y) const { return {c.x + x * rx, c.y + y * ry}; }
};

// Points round the head's ellipse scaled by `kx` x `ky`, from `from` to `to` degrees.
std::vector<V> around(const Head& h, double kx, double ky, double from, double to, int steps) {
    std::vector<V> out;
    for (int i = 0; i <= steps; ++i) {
        const double a = rad(from + (to - from) * i / steps);
        out.push_back({h.c.x + h.rx * kx * std::cos(a), h.c.y + h.ry * ky * std::sin(a)});
    }
    return out;
}

// The face: big eyes, a smile and the cheeks' places; `lashCount` lashes on each eye.
void faceOf(Region& face, const Head& h, int lashCount) {
    for (double side : {-1.0, 1.0}) {
        const V eye = h.at(side * 0.38, 0.04);
        openEye(face, eye, h.rx * 0.2, {side * -0.08, -0.06});
        const std::vector<Path> l = lashes(eye, h.rx * 0.2, side);
        for (int k = 0; k < lashCount; ++k) face.lines.push_back(l[2 - k]);
    }
    face.lines.push_back(smile(h.at(0, -0.48), h.rx * 0.4, h.ry * 0.14));
}

// The sister's hair behind her face: a bob down to her jaw.
Path bob(const Head& h) {
    std::vector<V> p = around(h, 1.2, 1.14, -30, 210, 24);
    return blob(p, 0.9);
}
// Her straight bangs with rounded ends over the top of her head.
Path bangs(const Head& h, double lift) {
    std::vector<V> p = around(h, 1.08, lift, 6, 174, 9);
    for (const V& q : {V{-1.06, 0.05}, V{-0.92, 0.3}, V{-0.74, 0.46}, V{-0.54, 0.36}, V{-0.3, 0.48}, V{-0.04, 0.38},
                       V{0.22, 0.5}, V{0.5, 0.38}, V{0.74, 0.48}, V{0.92, 0.3}, V{1.06, 0.05}})
        p.push_back(h.at(q.x, q.y));
    return blob(p, 0.8);
}
// One of her pigtails (`side` -1 at the left): a full bunch springing out from above her ear and
// falling to a point.
Path pigtail(const Head& h, double side) {
    std::vector<V> p;
    for (const V& q : {V{0.88, 0.72}, V{1.24, 0.86}, V{1.6, 0.76}, V{1.86, 0.48}, V{1.96, 0.1}, V{1.76, 0.16},
                       V{1.54, 0.26}, V{1.26, 0.32}, V{1.0, 0.36}})
        p.push_back(h.at(side * q.x, q.y));
    if (side < 0) std::reverse(p.begin(), p.end());
    return blob(p, 0.9);
}
// The strand down a pigtail.
Path pigtailStrand(const Head& h, double side) {
    return curve({h.at(side * 1.28, 0.6), h.at(side * 1.56, 0.54), h.at(side * 1.78, 0.34)});
}

// The brother's face with his ears on either side.
Path faceWithEars(const Head& h) {
    std::vector<V> p;
    for (int i = 0; i < 72; ++i) {
        const double a = 5.0 * i;
        double bump = 0;
        for (double ear : {-8.0, 188.0}) {
            const double d = std::remainder(a - ear, 360.0) / 11;
            bump += 0.2 * std::exp(-d * d);
        }
        p.push_back(h.at((1 + bump) * std::cos(rad(a)), (1 + bump * 0.4) * std::sin(rad(a))));
    }
    return blob(p);
}
// His spiky hair: spikes over the crown and short ones over the forehead.
Path spikyHair(const Head& h, double lift) {
    std::vector<V> p;
    const int spikes = 7;
    for (int i = 0; i < spikes; ++i) {
        const double a0 = 8 + 164.0 * i / spikes, a1 = 8 + 164.0 * (i + 0.5) / spikes;
        p.push_back(h.at(1.06 * std::cos(rad(a0)), 1.06 * std::sin(rad(a0))));
        const double tip = i == spikes / 2 || i == spikes / 2 - 1 ? lift : lift * 0.92;
        p.push_back(h.at((1.0 + 0.16 * std::fabs(std::cos(rad(a1)))) * std::cos(rad(a1)), tip * std::sin(rad(a1))));
    }
    p.push_back(h.at(1.06 * std::cos(rad(172)), 1.06 * std::sin(rad(172))));
    for (const V& q : {V{-1.03, -0.05}, V{-0.9, 0.25}, V{-0.75, 0.52}, V{-0.58, 0.36}, V{-0.38, 0.56}, V{-0.18, 0.38},
                       V{0.05, 0.56}, V{0.28, 0.4}, V{0.48, 0.58}, V{0.7, 0.44}, V{0.9, 0.25}, V{1.03, -0.05}})
        p.push_back(h.at(q.x, q.y));
    return polygon(p, h.rx * 0.05);
}

// The stripes of a sleeve along the band through `through`, `w` wide, from `from` to `to` of its
// length: the many-coloured saekdong bands of a child's jeogori sleeve.
std::vector<Path> stripesAcross(const std::vector<V>& through, double w0, double w1, double from, double to,
                                int count) {
    const Path line = curve(through);
    std::vector<double> along(line.size(), 0);
    for (std::size_t i = 1; i < line.size(); ++i) along[i] = along[i - 1] + line[i].distance(line[i - 1]);
    std::vector<Path> out;
    for (int k = 0; k < count; ++k) {
        const double t = from + (to - from) * k / std::max(1, count - 1);
        std::size_t i = 1;
        while (i + 1 < line.size() && along[i] < t * along.back()) ++i;
        const V d = line[i] - line[i - 1], n = V{-d.y, d.x} * (1 / d.length());
        const double h = (w0 + (w1 - w0) * t) / 2;
        out.push_back({line[i] + n * h, line[i] - n * h});
    }
    return out;
}

}  // namespace

// The owl family on a branch: daddy, mommy, brother, sister and the baby huddled in a row, a sprig
// of leaves hanging under the branch.
PageArt folder28() {
    PageArt art;
    art.size = {1040, 610};
    const std::vector<V> branchThrough = {{14, 110}, {300, 160}, {620, 224}, {900, 262}, {1008, 268}};
    const Path branchLine = curve(branchThrough);
    struct Sitter {
        double x, w, h;
        Member member;
    };
    const Sitter family[5] = {{157, 282, 434, DADDY},
                              {393, 256, 386, MOMMY},
                              {600, 226, 330, BROTHER},
                              {782, 208, 305, SISTER},
                              {933, 168, 244, BABY}};
    std::vector<Path> talons;
    for (const Sitter& s : family) {
        const double y = heightAt(branchLine, s.x);
        owl(art.regions, {s.x, y - 8}, s.w, s.h, s.member, 30, talons);
    }
    // The branch over the owls' feet, thick where it leaves the tree, its bark lines and a knot on it.
    Region branch = region(band(branchThrough, 64, 40, false, true));
    branch.lines.push_back(curve({{60, 108}, {140, 124}, {210, 130}}));
    branch.lines.push_back(curve({{470, 186}, {540, 200}, {600, 204}}));
    branch.lines.push_back(loop(ellipse({700, 236}, 14, 9, -8)));
    art.regions.push_back(branch);
    // The sprig: three leaves from one stalk under the branch.
    const V stalk{480, 176};
    std::vector<V> pts{stalk + V{-12, 6}};
    const double angles[3] = {-150, -100, -50}, lengths[3] = {120, 150, 120};
    for (int k = 0; k < 3; ++k) {
        const V d = polar({0, 0}, 1, angles[k]), n = polar({0, 0}, 1, angles[k] + 90);
        pts.push_back(stalk + d * (lengths[k] * 0.5) - n * 26);
        pts.push_back(stalk + d * lengths[k]);
        pts.push_back(stalk + d * (lengths[k] * 0.5) + n * 26);
        if (k < 2) pts.push_back(stalk + polar({0, 0}, 30, (angles[k] + angles[k + 1]) / 2));
    }
    pts.push_back(stalk + V{12, 6});
    Region sprig = region(blob(pts, 0.8));
    for (int k = 0; k < 3; ++k)
        sprig.lines.push_back(
            curve({stalk + polar({0, 0}, 24, angles[k]), stalk + polar({0, 0}, lengths[k] * 0.78, angles[k])}));
    art.regions.push_back(sprig);
    art.lines = talons;
    return art;
}

// The koala mommy holding her baby: mommy with her flower and lashes, fluffy ears and big nose,
// hugging the baby, who holds up a gum leaf in its paw.
PageArt folder29() {
    PageArt art;
    art.size = {840, 1000};
    auto& regions = art.regions;
    const double cx = 420;

    Region body = region(blob({{cx, 40},
                               {cx + 170, 70},
                               {cx + 226, 250},
                               {cx + 200, 450},
                               {cx + 120, 570},
                               {cx, 600},
                               {cx - 120, 570},
                               {cx - 200, 450},
                               {cx - 226, 250},
                               {cx - 170, 70}}));
    regions.push_back(body);
    for (double side : {-1.0, 1.0}) {
        const V foot{cx + side * 130, 66};
        Region f = region(ellipse(foot, 96, 54, side * 8));
        for (const Path& c : claws(foot + V{0, -6}, 50, -90)) f.lines.push_back(c);
        regions.push_back(f);
    }

    // Mommy's head: the fluffy ears behind it, her lashes, big nose and smile, her flower.
    const V head{cx, 716};
    for (double side : {-1.0, 1.0}) regions.push_back(region(fluffy(head + V{side * 208, 124}, 116)));
    for (double side : {-1.0, 1.0}) regions.push_back(region(circle(head + V{side * 208, 124}, 58)));
    Region face = region(ellipse(head, 214, 176));
    for (double side : {-1.0, 1.0}) {
        const V eye = head + V{side * 96, 34};
        openEye(face, eye, 27, {side * -0.1, -0.05});
        for (const Path& l : lashes(eye, 27, side)) face.lines.push_back(l);
        face.lines.push_back(loop(ellipse(head + V{side * 140, -56}, 26, 17)));
    }
    face.lines.push_back(smile(head + V{0, -112}, 70, 20));
    regions.push_back(face);
    Region nose = region(blob({head + V{0, 48}, head + V{46, 24}, head + V{52, -34}, head + V{22, -74},
                               head + V{-22, -74}, head + V{-52, -34}, head + V{-46, 24}}));
    nose.lines.push_back(curve({head + V{-26, -6}, head + V{-22, 18}, head + V{-8, 30}}));
    regions.push_back(nose);
    Region fl = region(flower(head + V{118, 168}, 62));
    fl.lines.push_back(flowerHeart(head + V{118, 168}, 62));
    regions.push_back(fl);

    // The baby, held in front of mommy's belly, with its curl.
    const V baby{cx + 10, 408};
    regions.push_back(region(blob({baby + V{0, -270}, baby + V{96, -240}, baby + V{124, -150}, baby + V{96, -60},
                                   baby + V{0, -40}, baby + V{-96, -60}, baby + V{-124, -150}, baby + V{-96, -240}})));
    for (double side : {-1.0, 1.0}) {
        Region ear = region(fluffy(baby + V{side * 104, 64}, 56, 9));
        ear.lines.push_back(loop(circle(baby + V{side * 104, 64}, 25)));
        regions.push_back(ear);
    }
    Region babyFace = region(ellipse(baby, 120, 100));
    for (double side : {-1.0, 1.0}) {
        openEye(babyFace, baby + V{side * 54, 20}, 19, {side * -0.1, -0.05});
        babyFace.lines.push_back(loop(ellipse(baby + V{side * 80, -34}, 17, 11)));
    }
    babyFace.lines.push_back(smile(baby + V{0, -66}, 40, 12));
    babyFace.lines.push_back(babyCurl(baby + V{-6, 96}, 64));
    regions.push_back(babyFace);
    regions.push_back(region(blob({baby + V{0, 34}, baby + V{28, 16}, baby + V{30, -20}, baby + V{12, -44},
                                   baby + V{-12, -44}, baby + V{-30, -20}, baby + V{-28, 16}})));

    // Mommy's arms round the baby, her paws meeting under it.
    for (double side : {-1.0, 1.0}) {
        Region arm =
            region(band({{cx + side * 188, 510}, {cx + side * 206, 360}, {cx + side * 150, 226}, {cx + side * 38, 184}},
                        88, 78, true, true));
        for (const Path& c : claws({cx + side * 38, 184}, 39, side < 0 ? 0 : 180)) arm.lines.push_back(c);
        regions.push_back(arm);
    }

    // The gum leaf the baby holds up over mommy's arm, in its little paw.
    const V stalk = baby + V{92, -116}, tip = baby + V{236, 36};
    Region gum = region(leaf(stalk, tip, 74));
    gum.lines.push_back(vein(stalk, tip));
    regions.push_back(gum);
    const V paw = baby + V{104, -118};
    Region babyPaw = region(ellipse(paw, 40, 32, -30));
    for (const Path& c : claws(paw + V{-8, 4}, 34, 150)) babyPaw.lines.push_back(c);
    regions.push_back(babyPaw);
    return art;
}

// The horse brother: a chestnut pony standing up in his cap, waving, with his forelock, white blaze,
// long muzzle, freckles and swishing tail.
PageArt folder30() {
    PageArt art;
    art.size = {780, 1000};
    auto& regions = art.regions;
    const double cx = 370;

    // The tail sweeping out behind him, its hair in strands.
    Region tail = region(blob({{cx + 120, 300},
                               {cx + 230, 290},
                               {cx + 330, 230},
                               {cx + 370, 130},
                               {cx + 350, 40},
                               {cx + 300, 60},
                               {cx + 290, 150},
                               {cx + 230, 210},
                               {cx + 130, 220}},
                              0.9));
    tail.lines.push_back(curve({{cx + 200, 262}, {cx + 290, 220}, {cx + 330, 130}}));
    tail.lines.push_back(curve({{cx + 230, 238}, {cx + 300, 180}, {cx + 318, 100}}));
    regions.push_back(tail);

    // The arms from behind his body: one at his side, one waving, each ending in a hoof.
    Region armL = region(band({{cx - 150, 480}, {cx - 220, 380}, {cx - 230, 270}}, 78, 72));
    armL.lines.push_back(curve({{cx - 268, 292}, {cx - 230, 302}, {cx - 192, 296}}));
    regions.push_back(armL);
    Region armR = region(band({{cx + 150, 480}, {cx + 240, 540}, {cx + 300, 640}}, 78, 72));
    armR.lines.push_back(curve({{cx + 264, 632}, {cx + 290, 606}, {cx + 328, 596}}));
    regions.push_back(armR);

    // Legs with white socks over their hooves.
    for (double side : {-1.0, 1.0}) {
        Region leg = region(band({{cx + side * 82, 230}, {cx + side * 88, 90}}, 94, 90, false, false));
        leg.lines.push_back(curve({{cx + side * 88 - 45, 130}, {cx + side * 88, 122}, {cx + side * 88 + 45, 130}}));
        regions.push_back(leg);
    }
    for (double side : {-1.0, 1.0}) {
        Region hoof = region(roundRect({cx + side * 92, 62}, 122, 64, 26));
        hoof.lines.push_back(curve({{cx + side * 92 - 20, 40}, {cx + side * 92, 36}, {cx + side * 92 + 20, 40}}));
        regions.push_back(hoof);
    }
    // The round body and his pale chest.
    regions.push_back(region(ellipse({cx, 350}, 170, 210)));
    regions.push_back(region(ellipse({cx, 330}, 104, 150)));
    // The head: ears up, the white blaze down his face, the long muzzle, the forelock under the cap.
    const V head{cx, 714};
    for (double side : {-1.0, 1.0}) {
        const V base = head + V{side * 104, 118};
        Region ear = region(turned(
            blob({base + V{-40, 0}, base + V{-30, 70}, base + V{0, 126}, base + V{30, 70}, base + V{40, 0}}, 0.9), base,
            side * 22));
        ear.lines.push_back(turned(curve({base + V{-12, 20}, base + V{0, 88}, base + V{12, 20}}), base, side * 22));
        regions.push_back(ear);
    }
    Region face = region(ellipse(head, 150, 170));
    for (double side : {-1.0, 1.0}) {
        openEye(face, head + V{side * 70, 38}, 28, {side * -0.1, -0.05});
        for (const Path& f : freckles(head + V{side * 106, -36}, 4.5)) face.marks.push_back(f);
    }
    regions.push_back(face);
    regions.push_back(region(blob({head + V{0, 120}, head + V{24, 80}, head + V{22, -10}, head + V{34, -70},
                                   head + V{-34, -70}, head + V{-22, -10}, head + V{-24, 80}},
                                  0.9)));
    Region muzzle = region(ellipse(head + V{0, -104}, 122, 86));
    for (double side : {-1.0, 1.0}) muzzle.lines.push_back(loop(ellipse(head + V{side * 46, -82}, 13, 18, side * 18)));
    muzzle.lines.push_back(smile(head + V{0, -140}, 80, 22));
    regions.push_back(muzzle);
    // The forelock in three rounded locks.
    regions.push_back(region(
        puffs(head + V{0, 120},
              {{head + V{-52, 104}, 36}, {head + V{0, 92}, 40}, {head + V{52, 104}, 36}, {head + V{0, 130}, 44}})));
    Region c = region(cap(head + V{-6, 150}, 210));
    c.lines = capLines(head + V{-6, 150}, 210);
    regions.push_back(c);
    return art;
}

// The Korean family's sister and brother in hanbok, holding hands: she in a short jeogori with
// many-striped saekdong sleeves, its goreum ribbon tied on her chest, over a full chima, in flower
// shoes, her pigtails tied with bows; he in his saekdong jeogori under a jokki vest and wide baji
// tied at the ankles with daenim.
PageArt folder31() {
    PageArt art;
    art.size = {1040, 900};
    auto& regions = art.regions;

    // A sleeve: the band, its saekdong stripes and the cuff; and the hand coming out of it.
    auto sleeve = [&](const std::vector<V>& arm, double w0, double w1) {
        Region r = region(band(arm, w0, w1));
        for (const Path& l : stripesAcross(arm, w0, w1, 0.3, 0.78, 5)) r.lines.push_back(l);
        r.lines.push_back(stripesAcross(arm, w0, w1, 0.9, 0.9, 1)[0]);
        return r;
    };
    auto hand = [&](V at, double r, double degrees) {
        Region h = region(circle(at, r));
        h.lines.push_back(arc(at, r * 0.55, degrees - 40, degrees + 40));
        return h;
    };

    // The sister.
    const double sx = 280;
    const Head sh{{sx, 668}, 116, 106};
    const double n = sh.c.y - sh.ry + 8;
    for (double side : {-1.0, 1.0}) {
        Region tail = region(pigtail(sh, side));
        tail.lines.push_back(pigtailStrand(sh, side));
        regions.push_back(tail);
    }
    regions.push_back(region(bob(sh)));
    for (double side : {-1.0, 1.0}) {
        Region shoe = region(ellipse({sx + side * 62, 44}, 56, 30));
        shoe.lines.push_back(loop(circle({sx + side * 62, 40}, 9)));
        regions.push_back(shoe);
    }
    Region chima = region(polygon({{sx - 96, n - 110},
                                   {sx + 96, n - 110},
                                   {sx + 222, 76},
                                   {sx + 226, 62},
                                   {sx + 120, 52},
                                   {sx, 50},
                                   {sx - 120, 52},
                                   {sx - 226, 62},
                                   {sx - 222, 76}},
                                  22));
    for (double k : {-2.0, -1.0, 1.0, 2.0})
        chima.lines.push_back(curve({{sx + k * 34, n - 170}, {sx + k * 56, 260}, {sx + k * 78, 110}}));
    regions.push_back(chima);
    const std::vector<V> herLeftArm{{sx - 80, n - 34}, {sx - 150, n - 120}, {sx - 172, n - 226}};
    const std::vector<V> herRightArm{{sx + 80, n - 34}, {sx + 150, n - 120}, {sx + 206, n - 196}};
    regions.push_back(hand({sx - 178, n - 262}, 30, 90));
    regions.push_back(hand({sx + 228, n - 222}, 30, 130));
    regions.push_back(sleeve(herLeftArm, 92, 84));
    regions.push_back(sleeve(herRightArm, 92, 84));
    regions.push_back(region(polygon({{sx - 64, n + 8},
                                      {sx - 104, n - 16},
                                      {sx - 118, n - 130},
                                      {sx - 60, n - 146},
                                      {sx, n - 150},
                                      {sx + 60, n - 146},
                                      {sx + 118, n - 130},
                                      {sx + 104, n - 16},
                                      {sx + 64, n + 8}},
                                     22)));
    // The collar crossing left over right, edged with the white dongjeong at the neck.
    Region collar = region(polygon({{sx - 62, n + 4},
                                    {sx - 34, n + 4},
                                    {sx - 7.5, n - 49},
                                    {sx + 34, n + 4},
                                    {sx + 62, n + 4},
                                    {sx - 38, n - 130},
                                    {sx - 60, n - 116},
                                    {sx - 24.6, n - 70.8}},
                                   5));
    collar.lines.push_back(curve({{sx + 48, n + 4}, {sx + 22, n - 30}}));
    regions.push_back(collar);
    // The goreum: a loop and two long ends tied where the collar ends.
    const V knot{sx - 48, n - 122};
    Region goreum = region(polygon(
        {knot + V{-10, 6}, knot + V{-44, -150}, knot + V{-18, -158}, knot + V{0, -20}, knot + V{14, -140},
         knot + V{40, -136}, knot + V{12, -6}, knot + V{58, 14}, knot + V{64, 42}, knot + V{36, 48}, knot + V{2, 14}},
        8));
    goreum.lines.push_back(loop(circle(knot + V{2, 4}, 9)));
    regions.push_back(goreum);
    Region herFace = region(ellipse(sh.c, sh.rx, sh.ry));
    faceOf(herFace, sh, 2);
    regions.push_back(herFace);
    regions.push_back(region(bangs(sh, 1.16)));
    for (double side : {-1.0, 1.0}) regions.push_back(region(ellipse(sh.at(side * 0.62, -0.36), 21, 14)));
    for (double side : {-1.0, 1.0}) {
        Region b = region(bow(sh.at(side * 0.98, 0.62), 96));
        b.lines.push_back(bowKnot(sh.at(side * 0.98, 0.62), 96));
        regions.push_back(b);
    }

    // The brother.
    const double bx = 770;
    const Head bh{{bx, 700}, 120, 110};
    const double m = bh.c.y - bh.ry + 8;
    for (double side : {-1.0, 1.0}) regions.push_back(region(ellipse({bx + side * 64, 58}, 58, 36)));
    Region baji = region(blob({{bx - 104, m - 170},
                               {bx - 152, 330},
                               {bx - 150, 200},
                               {bx - 108, 116},
                               {bx - 22, 116},
                               {bx, 196},
                               {bx + 22, 116},
                               {bx + 108, 116},
                               {bx + 150, 200},
                               {bx + 152, 330},
                               {bx + 104, m - 170}},
                              0.8));
    for (double side : {-1.0, 1.0}) {
        baji.lines.push_back(curve({{bx + side * 60, 330}, {bx + side * 90, 250}, {bx + side * 84, 160}}));
        baji.lines.push_back(curve({{bx + side * 8, 360}, {bx + side * 14, 280}, {bx + side * 10, 230}}));
    }
    regions.push_back(baji);
    for (double side : {-1.0, 1.0}) {
        Region tie = region(roundRect({bx + side * 66, 112}, 98, 34, 14));
        tie.lines.push_back(curve({{bx + side * 66 + 20, 124}, {bx + side * 66 + 26, 100}}));
        regions.push_back(tie);
    }
    const std::vector<V> hisRightArm{{bx - 80, m - 34}, {bx - 150, m - 120}, {bx - 188, m - 218}};
    const std::vector<V> hisLeftArm{{bx + 80, m - 34}, {bx + 150, m - 124}, {bx + 168, m - 240}};
    regions.push_back(hand({bx - 212, m - 248}, 31, 50));
    regions.push_back(hand({bx + 172, m - 276}, 31, 90));
    regions.push_back(sleeve(hisRightArm, 94, 86));
    regions.push_back(sleeve(hisLeftArm, 94, 86));
    Region jeogori = region(polygon({{bx - 66, m + 8},
                                     {bx - 108, m - 16},
                                     {bx - 118, m - 190},
                                     {bx, m - 200},
                                     {bx + 118, m - 190},
                                     {bx + 108, m - 16},
                                     {bx + 66, m + 8}},
                                    22));
    jeogori.lines.push_back(curve({{bx + 40, m + 6}, {bx + 4, m - 60}, {bx - 24, m - 110}}));
    jeogori.lines.push_back(curve({{bx - 40, m + 6}, {bx - 10, m - 36}}));
    regions.push_back(jeogori);
    // The jokki over it, open at the neck, closed by two buttons.
    Region jokki = region(polygon({{bx - 46, m + 6},
                                   {bx - 104, m - 18},
                                   {bx - 124, m - 214},
                                   {bx + 124, m - 214},
                                   {bx + 104, m - 18},
                                   {bx + 46, m + 6},
                                   {bx, m - 108}},
                                  14));
    jokki.lines.push_back(curve({{bx, m - 112}, {bx, m - 210}}));
    for (double y : {m - 138, m - 180}) jokki.marks.push_back(circle({bx - 16, y}, 7));
    for (double side : {-1.0, 1.0})
        jokki.lines.push_back(curve({{bx + side * 50, m - 150}, {bx + side * 92, m - 150}}));
    regions.push_back(jokki);
    Region hisFace = region(faceWithEars(bh));
    faceOf(hisFace, bh, 0);
    for (double side : {-1.0, 1.0}) {
        for (const Path& f : freckles(bh.at(side * 0.56, -0.28), 4.5)) hisFace.marks.push_back(f);
        hisFace.lines.push_back(
            arc(bh.at(side * 1.1, -0.08), bh.rx * 0.09, side < 0 ? 300 : 120, side < 0 ? 420 : 240));
    }
    regions.push_back(hisFace);
    regions.push_back(region(spikyHair(bh, 1.26)));
    return art;
}

}  // namespace coloring
