// The family's pages: the members as big puppet figures, the hand wearing the five finger puppets,
// the brother cheering as a little hero, and the song's flower with the bee.
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <cmath>

#include "scenes/layouts/ColoringLayout.h"
#include "scenes/layouts/coloring/pages.h"

namespace coloring {

namespace {

using eng::Vec2;

constexpr double kPi = 3.14159265358979323846;

Vec2 polar(Vec2 c, double r, double degrees) {
    const double a = degrees * kPi / 180;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// The unrounded centre of a shape's box.
Vec2 boxCentre(const Path& p) {
    double x0 = p[0].x, x1 = x0, y0 = p[0].y, y1 = y0;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {(x0 + x1) / 2, (y0 + y1) / 2};
}

// How far a shape must move for its box to be centred on `at`.
Vec2 offsetTo(const Path& p, Vec2 at) { return at - boxCentre(p); }

Region movedRegion(Region r, Vec2 by) {
    r.shape = moved(r.shape, by);
    for (Path& l : r.lines) l = moved(l, by);
    for (Path& m : r.marks) m = moved(m, by);
    return r;
}

// A region moved so that its box is centred on `at`.
Region placedAt(Region r, Vec2 at) { return movedRegion(std::move(r), offsetTo(r.shape, at)); }

Region mirroredRegion(const Region& r, double aboutX) {
    Region m{mirrored(r.shape, aboutX), {}, {}};
    for (const Path& l : r.lines) m.lines.push_back(mirrored(l, aboutX));
    for (const Path& k : r.marks) m.marks.push_back(mirrored(k, aboutX));
    return m;
}

// The closed outline round two circles: a limb from `a` (radius ra) to `b` (radius rb).
Path tube(Vec2 a, double ra, Vec2 b, double rb) {
    const Vec2 d = b - a;
    const double len = d.length();
    const double theta = std::atan2(d.y, d.x) * 180 / kPi;
    const double phi = std::acos(std::clamp((ra - rb) / len, -1.0, 1.0)) * 180 / kPi;
    Path out = arc(b, rb, theta - phi, theta + phi);
    const Path back = arc(a, ra, theta + phi, theta + 360 - phi);
    out.insert(out.end(), back.begin(), back.end());
    return out;
}

// A filled pupil with a round highlight left open in it (one outline: the ring, a slit in, and the
// highlight traced the other way round).
Path pupil(Vec2 c, double r, Vec2 glint, double gr) {
    const Vec2 d = glint - c;
    const double a0 = std::atan2(d.y, d.x) * 180 / kPi;
    Path p;
    for (int i = 0; i <= 48; ++i) p.push_back(polar(c, r, a0 + 360.0 * i / 48));
    for (int i = 0; i <= 24; ++i) p.push_back(polar(glint, gr, a0 - 360.0 * i / 24));
    return p;
}

// The face drawn on a head: two big round eyes with pupils, a small nose, a smile; `look` of -1 to
// 1 turns the pupils aside. Lines and marks go to `r`.
struct FaceStyle {
    double eyeApart = 0.36, eyeUp = 0.08, eyeR = 0.19;
    double smileW = 0.3, smileDown = 0.34, smileDepth = 0.12;
    bool nose = true, brows = false, lashes = false, freckles = false, openSmile = false;
};

void drawFace(Region& r, Vec2 c, double s, const FaceStyle& f = {}) {
    for (double side : {-1.0, 1.0}) {
        const Vec2 e{c.x + side * f.eyeApart * s, c.y + f.eyeUp * s};
        const double er = f.eyeR * s;
        r.lines.push_back(loop(ellipse(e, er * 0.9, er)));
        const Vec2 p{e.x + side * er * 0.12, e.y - er * 0.18};
        r.marks.push_back(pupil(p, er * 0.56, {p.x - er * 0.2, p.y + er * 0.22}, er * 0.17));
        if (f.brows) r.lines.push_back(arc({e.x, e.y + er * 0.6}, er * 1.0, 60, 120));
        if (f.lashes) {
            const double a = side < 0 ? 150 : 30;
            r.lines.push_back({polar(e, er, a), polar(e, er * 1.45, a + side * 8)});
        }
        if (f.freckles)
            for (int i = 0; i < 3; ++i)
                r.marks.push_back(circle({e.x + side * (i - 1) * s * 0.07, e.y - er * 1.7 - (i == 1 ? s * 0.04 : 0)}, s * 0.02));
    }
    if (f.nose) r.lines.push_back(arc({c.x, c.y - s * 0.1}, s * 0.06, 200, 340));
    const Vec2 m{c.x, c.y - f.smileDown * s};
    if (f.openSmile) {
        // A wide open smile: a gently curved top and a deep round bottom, a tongue inside.
        const double w = f.smileW * s, d = f.smileDepth * s * 1.5, top = m.y + f.smileDepth * s * 0.35;
        Path mouth = curve({{m.x - w, top}, {m.x, top - d * 0.15}, {m.x + w, top}});
        for (int i = 1; i < 24; ++i) {
            const double a = kPi * i / 24;
            mouth.push_back({m.x + w * std::cos(a), top - d * std::sin(a)});
        }
        r.lines.push_back(loop(mouth));
        r.lines.push_back(curve({{m.x - w * 0.45, top - d * 0.78}, {m.x, top - d * 0.5}, {m.x + w * 0.45, top - d * 0.78}}));
    } else {
        r.lines.push_back(curve({{m.x - f.smileW * s, m.y + f.smileDepth * s * 0.35}, {m.x, m.y - f.smileDepth * s * 0.65},
                                 {m.x + f.smileW * s, m.y + f.smileDepth * s * 0.35}}));
    }
}

// A page in the order its regions are drawn, filed by the page table's file order.
PageArt filed(eng::Size size, std::vector<Region> byIndex, const int* files) {
    PageArt art{size, std::vector<Region>(byIndex.size()), {}};
    for (std::size_t k = 0; k < byIndex.size(); ++k)
        art.regions[std::size_t(files ? files[k] - 1 : int(k))] = std::move(byIndex[k]);
    return art;
}

}  // namespace

// The brother as a little hero jumping for joy, fists up, his cape behind him and its lining
// showing between his knees.
PageArt folder1() {
    std::vector<Region> r(15);
    // Boots, toes turned out.
    const Path boot = blob({{-58, -22}, {-62, 4}, {-40, 24}, {6, 34}, {40, 32}, {58, 10}, {56, -22}, {0, -30}});
    r[0] = placedAt({boot, {curve({{-40, -14}, {0, -18}, {50, -14}})}, {}}, {142, 106});
    r[1] = placedAt(mirroredRegion(r[0], 0), {274, 108});
    // The legs in tights, from the hips down into the boots.
    Path legL = tube({120, 384}, 36, {142, 150}, 30);
    const Vec2 dL = offsetTo(legL, {128, 262});
    legL = moved(legL, dL);
    const Vec2 hipL = Vec2{120, 384} + dL, ankleL = Vec2{142, 150} + dL;
    r[3] = {legL, {}, {}};
    Path legR = tube({292, 384}, 36, {274, 150}, 30);
    const Vec2 dR = offsetTo(legR, {290, 267});
    legR = moved(legR, dR);
    const Vec2 hipR = Vec2{292, 384} + dR, ankleR = Vec2{274, 150} + dR;
    r[5] = {legR, {}, {}};
    // The cape hangs behind him to a scalloped hem above the boots; its lining shows between his
    // legs, along the left leg's inner edge (just over it) and under the right leg.
    const double hem = 158;
    {
        std::vector<Vec2> p{{160, 502}, {252, 502}, {380, hem + 14}};
        for (int i = 0; i <= 10; ++i) p.push_back({380 - 360.0 * i / 10, i % 2 ? hem - 8 : hem + 12});
        p.push_back({20, hem + 14});
        r[2] = placedAt({polygon(p, 12), {}, {}}, {200, 326});
    }
    {
        const Vec2 d = ankleL - hipL;
        const Vec2 n = Vec2{-d.y, d.x} * (1 / d.length());
        const Vec2 top = hipL + n * 33, bottom = ankleL + n * 27;
        auto edgeAt = [&](double y) { return Vec2{bottom.x + (top.x - bottom.x) * (y - bottom.y) / (top.y - bottom.y), y}; };
        // Its right side and top hide under the right leg and the trunks: they are set so that the
        // lining's box comes out at its place.
        auto lining = [&](double x1, double y1) {
            std::vector<Vec2> p{edgeAt(y1), edgeAt(hem + 12)};
            const double x0 = edgeAt(hem).x;
            for (int i = 1; i <= 4; ++i) p.push_back({x0 + (x1 - x0) * i / 4, i % 2 ? hem - 8 : hem + 12});
            p.push_back({x1, y1});
            return polygon(p, 6);
        };
        double x1 = (hipR.x + ankleR.x) / 2, y1 = 350;
        for (int i = 0; i < 3; ++i) {
            const Vec2 off = offsetTo(lining(x1, y1), {212, 249});
            x1 += 2 * off.x, y1 += 2 * off.y;
        }
        r[4] = {lining(x1, y1), {}, {}};
    }
    // The trunks: puffed legs over the tights.
    {
        Region puff{blob({{36, 322}, {38, 372}, {70, 410}, {122, 420}, {166, 404}, {172, 350}, {162, 312}, {100, 300}}, 0.9),
                    {curve({{44, 334}, {100, 322}, {162, 332}}), curve({{96, 416}, {90, 370}, {100, 324}})},
                    {}};
        r[7] = placedAt(puff, {102, 353});
        r[8] = placedAt(mirroredRegion(puff, 0), {311, 354});
    }
    // The trunks and belt.
    r[6] = placedAt({polygon({{130, 458}, {276, 458}, {284, 380}, {250, 352}, {206, 346}, {162, 352}, {122, 380}}, 18),
                     {curve({{128, 418}, {203, 422}, {280, 418}})},
                     {}},
                    {203, 404});
    // The head: spiky hair, ears, freckles and a big happy smile.
    {
        const Vec2 c{195, 672};
        const double s = 86;
        Path head;
        for (double a = -90; a <= -12; a += 4) head.push_back(polar(c, s, a));
        for (double a = -110; a <= 110; a += 10) head.push_back(polar({c.x + s, c.y}, 19, a));
        // The spikes across the crown, from the right temple to the left.
        const int spikes = 7;
        for (int i = 0; i <= spikes * 2; ++i) {
            const double a = 18 + 144.0 * i / (spikes * 2);
            head.push_back(polar(c, i % 2 ? s * 1.26 : s * 1.04, a));
        }
        for (double a = 70; a <= 290; a += 10) head.push_back(polar({c.x - s, c.y}, 19, a));
        for (double a = 192; a <= 270; a += 4) head.push_back(polar(c, s, a));
        Region h{head, {}, {}};
        // The fringe.
        std::vector<Vec2> fringe;
        for (int i = 0; i <= 8; ++i) fringe.push_back(polar({c.x, c.y + s * 0.05}, s * (i % 2 ? 0.62 : 0.8), 160 - 140.0 * i / 8));
        h.lines.push_back(fringe);
        FaceStyle f;
        f.freckles = true, f.openSmile = true, f.smileW = 0.26, f.smileDepth = 0.16, f.eyeUp = 0.0;
        drawFace(h, {c.x, c.y - 6}, s, f);
        r[9] = placedAt(std::move(h), {195, 689});
    }
    // Gloved fists raised beside the head.
    {
        Region fist{blob({{-28, -26}, {-33, 6}, {-17, 30}, {15, 32}, {31, 13}, {30, -24}}),
                    {curve({{-26, 8}, {-4, 14}, {22, 6}}), curve({{-8, 14}, {-4, 26}, {6, 30}})},
                    {}};
        r[10] = placedAt(fist, {39, 598});
        r[11] = placedAt(mirroredRegion(fist, 0), {349, 598});
    }
    // The suit: the body and both arms bent up at the elbows, the cuffs over the wrists.
    {
        const double mid = 206;
        std::vector<Vec2> left{{mid, 430},  {152, 430}, {146, 520}, {96, 470}, {56, 492},
                               {34, 586},   {84, 598},  {98, 520},  {150, 586}, {182, 604}};
        std::vector<Vec2> p = left;
        for (auto it = left.rbegin(); it != left.rend(); ++it)
            if (it->x != mid) p.push_back({2 * mid - it->x, it->y});
        Region suit{polygon(p, 14), {}, {}};
        for (double side : {-1.0, 1.0}) {
            auto sx = [&](double x) { return side < 0 ? x : 2 * mid - x; };
            suit.lines.push_back(curve({{sx(38), 568}, {sx(60), 562}, {sx(88), 578}}));
        }
        r[12] = placedAt(std::move(suit), {206, 519});
    }
    // The cape's collar over the shoulders, and its round clasp with a lightning bolt.
    r[13] = placedAt({blob({{130, 586}, {166, 560}, {203, 566}, {240, 560}, {276, 586}, {264, 524}, {203, 470}, {142, 524}}), {}, {}},
                     {203, 529});
    {
        const Vec2 c{204, 493};
        Region clasp{circle(c, 34), {}, {}};
        clasp.lines.push_back(loop(polygon({{c.x + 6, c.y + 22}, {c.x - 14, c.y - 2}, {c.x - 1, c.y - 2}, {c.x - 7, c.y - 22},
                                            {c.x + 14, c.y + 4}, {c.x + 1, c.y + 4}},
                                           2)));
        r[14] = std::move(clasp);
    }
    return filed({392, 800}, std::move(r), kPage0Files);
}


// The song's tall flower smiling in the grass, the bee landing on its bloom.
PageArt folder3() {
    std::vector<Region> r(6);
    // The bloom: eight round petals, their seams running in under the face.
    {
        const Vec2 c{376, 440};
        const int n = 8;
        const double rIn = 140, rOut = 188;
        Path petals;
        for (int i = 0; i < 480; ++i) {
            const double a = 360.0 * i / 480;
            const double k = std::pow(std::abs(std::cos(a * kPi / 180 * n / 2)), 0.55);
            petals.push_back(polar(c, rIn + (rOut - rIn) * k, a + 180.0 / n));
        }
        Region bloom{petals, {}, {}};
        for (int i = 0; i < n; ++i) bloom.lines.push_back({polar(c, rIn - 4, 360.0 * i / n), polar(c, rIn - 40, 360.0 * i / n)});
        r[0] = placedAt(std::move(bloom), {376, 440});
    }
    // The stem, a leaf on each side.
    {
        auto bulge = [](Vec2 a, Vec2 b, double by, Path& out) {
            const Vec2 d = b - a;
            const Vec2 n = Vec2{-d.y, d.x} * (1 / d.length());
            const Vec2 mid = (a + b) * 0.5 + n * by;
            for (int i = 0; i <= 16; ++i) {
                const double t = i / 16.0, u = 1 - t;
                out.push_back(a * (u * u) + mid * (2 * u * t) + b * (t * t));
            }
        };
        // It ends in the notch between the lowest petals; the right leaf reaches up beside the bloom.
        const double x = 368, w = 15, y0 = 40, y1 = 304;
        // The leaf tips are set so that the stem's box comes out at its place.
        Vec2 tipL{44, 300}, tipR{688, 468};
        auto outline = [&] {
            Path stem{{x - w, y0}};
            bulge({x - w, 110}, tipL, 70, stem);
            bulge(tipL, {x - w, 168}, 40, stem);
            stem.push_back({x - w, y1});
            stem.push_back({x + w, y1});
            bulge({x + w, 222}, tipR, -80, stem);
            bulge(tipR, {x + w, 150}, 150, stem);
            stem.push_back({x + w, y0});
            return stem;
        };
        for (int i = 0; i < 3; ++i) {
            const Vec2 off = offsetTo(outline(), {367, 254});
            tipL.x += 2 * off.x, tipR.y += 2 * off.y;
        }
        Region s{outline(), {}, {}};
        Path veinL, veinR;
        bulge({x - w, 140}, tipL + Vec2{36, -16}, 30, veinL);
        bulge({x + w, 186}, tipR + Vec2{-24, -40}, 20, veinR);
        s.lines = {veinL, veinR};
        r[1] = placedAt(std::move(s), {367, 254});
    }
    // Tufts of grass at its feet.
    auto tuft = [](double w, double h, int blades) {
        Path p{{w / 2, 0}, {-w / 2, 0}};
        for (int i = 0; i <= blades * 2; ++i) {
            const double t = double(i) / (blades * 2);
            const double peak = h * (0.62 + 0.38 * std::sin(t * kPi)) * (i % 4 == 1 ? 0.86 : 1);
            // Blades lean out from the middle of the tuft.
            const double lean = (t - 0.5) * w * 0.3;
            p.push_back({-w / 2 + w * t + (i % 2 ? lean : 0), i % 2 ? peak : h * 0.32});
        }
        return polygon(p, 7);
    };
    r[2] = placedAt({tuft(210, 112, 6), {}, {}}, {162, 75});
    r[3] = placedAt({tuft(170, 82, 5), {}, {}}, {546, 55});
    // The bee, facing left, its wings up, its feet tucked behind the flower's face.
    {
        const Vec2 c{375, 552};
        const double rx = 58, ry = 40;
        Path bee;
        for (double a = 110; a <= 430; a += 4) {
            const double t = a - 360;
            // A short sting at the back; below, the body reaches down out of sight behind the face.
            const double sting = std::abs(t) < 14 ? 1 + 0.32 * (1 - std::abs(t) / 14) : 1;
            const double tuck = std::abs(a - 270) < 40 ? 1 + 1.6 * std::cos((a - 270) / 40 * kPi / 2) : 1;
            bee.push_back({c.x + rx * sting * std::cos(a * kPi / 180), c.y + ry * tuck * std::sin(a * kPi / 180)});
        }
        const Vec2 wingR{c.x + 34, c.y + ry + 14}, wingL{c.x + 2, c.y + ry + 20};
        for (double a = -90; a <= 150; a += 6) bee.push_back(polar(wingR, 22, a));
        for (double a = 10; a <= 250; a += 6) bee.push_back(polar(wingL, 26, a));
        Region b{bee, {}, {}};
        for (double k : {-0.05, 0.45})
            b.lines.push_back(curve({{c.x + rx * k - 8, c.y + ry * 0.7}, {c.x + rx * k + 6, c.y}, {c.x + rx * k - 6, c.y - ry * 0.8}}));
        const Vec2 eye{c.x - rx * 0.56, c.y + ry * 0.18};
        b.lines.push_back(loop(circle(eye, 11)));
        b.marks.push_back(pupil(eye + Vec2{-2, -1}, 6.5, eye + Vec2{-4, 2}, 2));
        b.lines.push_back(curve({{c.x - rx * 0.8, c.y - ry * 0.3}, {c.x - rx * 0.62, c.y - ry * 0.45}, {c.x - rx * 0.44, c.y - ry * 0.3}}));
        for (double s : {0.0, 1.0}) {
            const double a = (122 + s * 16) * kPi / 180;
            const Vec2 base{c.x + rx * std::cos(a), c.y + ry * std::sin(a) - 2};
            const Vec2 tip = base + Vec2{-30 + s * 6, 30 - s * 4};
            b.lines.push_back(curve({base, base + Vec2{-6 + s * 4, 18}, tip}));
            b.marks.push_back(circle(tip, 6));
        }
        r[4] = placedAt(std::move(b), {375, 525});
    }
    // The smiling face at the heart of the bloom.
    {
        Region face{circle({372, 447}, 68), {}, {}};
        FaceStyle f;
        f.eyeApart = 0.34, f.eyeR = 0.2, f.smileW = 0.32, f.smileDown = 0.36;
        drawFace(face, {372, 447}, 68, f);
        r[5] = placedAt(std::move(face), {372, 447});
    }
    PageArt art = filed({700, 690}, std::move(r), nullptr);
    // The bee's looping flight, in dashes.
    const Path trail = curve({{690, 560}, {640, 640}, {590, 650}, {570, 616}, {600, 600}, {616, 640}, {580, 674}, {520, 672}});
    for (std::size_t i = 0; i + 10 < trail.size(); i += 18) art.lines.push_back(Path(trail.begin() + long(i), trail.begin() + long(i + 10)));
    return art;
}

namespace {

// The grown-up build every standing member shares: the head's centre and size, the shoulders,
// hips and soles, and the arms hanging a little out from the sides.
struct Build {
    double cx = 350;     // the figure's middle
    Vec2 head{350, 740};
    double headR = 140;
    double shoulderY = 600, shoulderHalf = 150;
    double hipY = 380, hipHalf = 130;
    double soleY = 24;
    double legHalf = 56;  // half a leg's width
    Vec2 wrist(double side) const { return {cx + side * (shoulderHalf + 62), hipY + 30}; }
    Vec2 shoulder(double side) const { return {cx + side * (shoulderHalf - 30), shoulderY - 36}; }
    double legX(double side) const { return cx + side * (hipHalf - legHalf - 6); }
};

// A shoe seen from the front, its toe turned out a little.
Region shoe(Vec2 c, double w, double h, double side) {
    Region s{blob({{c.x - w * 0.5, c.y - h * 0.3}, {c.x - w * 0.44, c.y + h * 0.3}, {c.x, c.y + h * 0.5},
                   {c.x + w * 0.44, c.y + h * 0.3}, {c.x + w * 0.5, c.y - h * 0.3}, {c.x, c.y - h * 0.5}}),
             {curve({{c.x - w * 0.42, c.y - h * 0.18}, {c.x, c.y - h * 0.26}, {c.x + w * 0.42, c.y - h * 0.18}})},
             {}};
    if (side > 0) s = mirroredRegion(s, c.x);
    return s;
}

// An open hand at the end of an arm that runs along `dir`, the thumb towards the body (`side`
// -1: the figure's right, on the left of the page).
Region hand(Vec2 cuff, Vec2 dir, double r, double side) {
    const Vec2 wrist = cuff + dir * (r * 0.8);
    const Vec2 perp = Vec2{-dir.y, dir.x} * (dir.x * side > 0 ? 1.0 : -1.0);
    // In the hand's own frame u runs across it (towards the thumb), v along the arm.
    auto at = [&](double u, double v) { return wrist + perp * (-side * u * r) + dir * (v * r); };
    std::vector<Vec2> p;
    for (auto [u, v] : std::initializer_list<std::pair<double, double>>{
             {-0.62, -0.1}, {-0.78, 0.6}, {-0.64, 1.28}, {-0.2, 1.6}, {0.26, 1.56}, {0.66, 1.22}, {0.72, 0.86},
             {1.06, 0.94}, {1.14, 0.62}, {0.8, 0.3}, {0.62, -0.1}})
        p.push_back(at(u, v));
    Region h{blob(p, 0.8), {}, {}};
    h.lines.push_back({at(-0.26, 1.52), at(-0.24, 1.14)});
    h.lines.push_back({at(0.18, 1.52), at(0.17, 1.14)});
    return h;
}

// A sleeve from the shoulder to the wrist, its cuff a line.
Region sleeve(Vec2 shoulder, Vec2 wrist, double r0, double r1) {
    Region s{tube(shoulder, r0, wrist, r1), {}, {}};
    const Vec2 d = (wrist - shoulder) * (1 / (wrist - shoulder).length());
    const Vec2 n{-d.y, d.x};
    const Vec2 at = wrist - d * (r1 * 0.6);
    s.lines.push_back(curve({at + n * (r1 * 0.98), at - d * 6, at - n * (r1 * 0.98)}));
    return s;
}

Region cheek(Vec2 c, double r) { return {ellipse(c, r * 1.15, r), {}, {}}; }

}  // namespace

// The daddy puppet in his everyday clothes: shirt with a breast pocket and collar, bow tie, belt
// and trousers; short hair with a parting, a moustache.
PageArt folder2() {
    Build b;
    b.head = {350, 770};
    b.headR = 150;
    b.shoulderY = 612;
    b.shoulderHalf = 166;
    std::vector<Region> r;
    for (double s : {-1.0, 1.0}) r.push_back(shoe({b.legX(s) + s * 14, b.soleY + 36}, 160, 72, s));
    // Trousers, a leg each.
    for (double s : {-1.0, 1.0}) {
        const double x = b.legX(s);
        Region leg{roundRect({x, 250}, b.legHalf * 2 + 8, 330, 26), {}, {}};
        leg.lines.push_back(curve({{x + s * 10, 390}, {x + s * 14, 250}, {x + s * 10, 110}}));
        r.push_back(leg);
    }
    // The shirt, buttoned down the front.
    {
        const double t = b.shoulderY, w = b.shoulderHalf, h = b.hipHalf + 8;
        Region shirt{polygon({{b.cx - h, 360}, {b.cx + h, 360}, {b.cx + w, t - 40}, {b.cx + w - 40, t}, {b.cx - w + 40, t}, {b.cx - w, t - 40}}, 30),
                     {{{b.cx, 560}, {b.cx, 392}}},
                     {}};
        for (double y : {520.0, 460.0, 400.0}) shirt.marks.push_back(circle({b.cx + 14, y}, 7));
        r.push_back(shirt);
    }
    // The belt and its buckle.
    r.push_back({roundRect({b.cx, 384}, 2 * (b.hipHalf + 10), 40, 14), {}, {}});
    r.push_back({roundRect({b.cx, 384}, 58, 50, 10), {loop(roundRect({b.cx, 384}, 26, 22, 4))}, {}});
    // The breast pocket.
    r.push_back({polygon({{b.cx + 34, 530}, {b.cx + 96, 530}, {b.cx + 96, 474}, {b.cx + 65, 458}, {b.cx + 34, 474}}, 8),
                 {{{b.cx + 36, 512}, {b.cx + 94, 512}}},
                 {}});
    // The collar's two points.
    for (double s : {-1.0, 1.0})
        r.push_back({polygon({{b.cx + s * 6, b.shoulderY - 2}, {b.cx + s * 80, b.shoulderY + 2}, {b.cx + s * 46, b.shoulderY - 70}}, 8), {}, {}});
    // The bow tie: its wings and the knot.
    {
        const double y = b.shoulderY - 22;
        r.push_back({polygon({{b.cx - 62, y + 30}, {b.cx, y + 8}, {b.cx + 62, y + 30}, {b.cx + 62, y - 30}, {b.cx, y - 8}, {b.cx - 62, y - 30}}, 10),
                     {{{b.cx - 36, y + 10}, {b.cx - 44, y - 8}}, {{b.cx + 36, y + 10}, {b.cx + 44, y - 8}}},
                     {}});
        r.push_back({roundRect({b.cx, y}, 32, 40, 10), {}, {}});
    }
    // Hands, then the sleeves with their cuffs over the wrists.
    for (double s : {-1.0, 1.0}) {
        const Vec2 d = (b.wrist(s) - b.shoulder(s)) * (1 / (b.wrist(s) - b.shoulder(s)).length());
        r.push_back(hand(b.wrist(s), d, 46, s));
    }
    for (double s : {-1.0, 1.0}) r.push_back(sleeve(b.shoulder(s), b.wrist(s), 52, 42));
    // Ears, the face, the hair and the moustache.
    for (double s : {-1.0, 1.0}) {
        const Vec2 e{b.head.x + s * b.headR * 0.98, b.head.y - 6};
        r.push_back({circle(e, 34), {arc(e, 16, s < 0 ? 110 : -70, s < 0 ? 250 : 70)}, {}});
    }
    {
        Region face{circle(b.head, b.headR), {}, {}};
        FaceStyle f;
        f.brows = true, f.eyeUp = 0.06, f.smileDown = 0.42, f.smileW = 0.26;
        drawFace(face, b.head, b.headR, f);
        r.push_back(face);
    }
    {
        const Vec2 c = b.head;
        const double R = b.headR;
        std::vector<Vec2> p;
        for (double a = 196; a >= -16; a -= 12) p.push_back(polar(c, R * 1.1, a));
        p.push_back(polar(c, R * 0.94, -12));
        p.push_back({c.x + R * 0.7, c.y + R * 0.5});
        p.push_back({c.x + R * 0.2, c.y + R * 0.6});
        p.push_back({c.x - R * 0.3, c.y + R * 0.72});
        p.push_back({c.x - R * 0.62, c.y + R * 0.6});
        p.push_back(polar(c, R * 0.95, 192));
        Region hair{blob(p, 0.8), {curve({{c.x - R * 0.3, c.y + R * 0.74}, {c.x - R * 0.36, c.y + R * 0.92}, {c.x - R * 0.3, c.y + R * 1.06}})}, {}};
        r.push_back(hair);
    }
    {
        const Vec2 m{b.head.x, b.head.y - b.headR * 0.24};
        r.push_back({blob({{m.x, m.y + 10}, {m.x + 28, m.y + 14}, {m.x + 54, m.y - 4}, {m.x + 32, m.y - 12}, {m.x, m.y - 6},
                           {m.x - 32, m.y - 12}, {m.x - 54, m.y - 4}, {m.x - 28, m.y + 14}}),
                     {},
                     {}});
    }
    for (double s : {-1.0, 1.0}) r.push_back(cheek({b.head.x + s * b.headR * 0.66, b.head.y - b.headR * 0.2}, 22));
    return filed({700, 960}, std::move(r), nullptr);
}

namespace {

// A girl's or woman's build in a dress: the head, the bodice from the shoulders to the waist, the
// skirt flaring to its hem, the legs below it, and bare arms from short puffed sleeves.
struct DressBuild {
    double cx = 350;
    Vec2 head{350, 760};
    double headR = 140;
    double shoulderY = 600, shoulderHalf = 130, waistY = 420, waistHalf = 104, hemY = 210, hemHalf = 210;
    double soleY = 24, legApart = 62, legHalf = 34, hemBand = 40;
    Vec2 shoulder(double s) const { return {cx + s * (shoulderHalf - 14), shoulderY - 40}; }
    Vec2 wrist(double s) const { return {cx + s * (shoulderHalf + 70), waistY - 10}; }
};

struct DressParts {
    Region shoes[2], legs[2], skirt, hem, bodice, arms[2], hands[2], sleeves[2];
};

DressParts dressParts(const DressBuild& b, double shoeW, double shoeH) {
    DressParts d;
    for (int i = 0; i < 2; ++i) {
        const double s = i ? 1 : -1;
        const double x = b.cx + s * b.legApart;
        d.shoes[i] = shoe({x + s * 8, b.soleY + shoeH / 2}, shoeW, shoeH, s);
        d.legs[i] = {roundRect({x, (b.soleY + shoeH * 0.6 + b.hemY + 20) / 2}, b.legHalf * 2, b.hemY + 20 - b.soleY - shoeH * 0.6, b.legHalf), {}, {}};
        d.arms[i] = {tube(b.shoulder(s), 34, b.wrist(s), 28), {}, {}};
        const Vec2 dir = (b.wrist(s) - b.shoulder(s)) * (1 / (b.wrist(s) - b.shoulder(s)).length());
        d.hands[i] = hand(b.wrist(s) - dir * 20, dir, 40, s);
        const Vec2 sc = b.shoulder(s) + Vec2{s * 8, -8};
        d.sleeves[i] = {blob({sc + Vec2{-s * 40, 52}, sc + Vec2{s * 34, 50}, sc + Vec2{s * 64, 4}, sc + Vec2{s * 52, -46},
                              sc + Vec2{0, -58}, sc + Vec2{-s * 44, -30}}),
                        {curve({sc + Vec2{s * 58, -30}, sc + Vec2{s * 10, -44}, sc + Vec2{-s * 36, -24}})},
                        {}};
    }
    const double c = b.cx;
    d.bodice = {polygon({{c - b.waistHalf, b.waistY - 20}, {c + b.waistHalf, b.waistY - 20}, {c + b.shoulderHalf, b.shoulderY - 30},
                         {c + b.shoulderHalf - 40, b.shoulderY}, {c - b.shoulderHalf + 40, b.shoulderY}, {c - b.shoulderHalf, b.shoulderY - 30}},
                        26),
                {},
                {}};
    // The skirt: an A-line from the waist, its hem in soft waves.
    std::vector<Vec2> sk{{c - b.waistHalf - 6, b.waistY + 4}, {c + b.waistHalf + 6, b.waistY + 4}};
    const int waves = 6;
    for (int i = 0; i <= waves * 2; ++i) {
        const double t = double(i) / (waves * 2);
        sk.push_back({c + b.hemHalf - 2 * b.hemHalf * t, b.hemY + (i % 2 ? -10.0 : 6.0)});
    }
    d.skirt = {polygon(sk, 14), {}, {}};
    for (double s : {-1.0, 1.0}) d.skirt.lines.push_back(curve({{c + s * b.waistHalf * 0.5, b.waistY - 6}, {c + s * b.hemHalf * 0.45, b.hemY + 60}}));
    // The band along the hem, following its waves.
    std::vector<Vec2> band;
    for (int i = 0; i <= waves * 2; ++i) {
        const double t = double(i) / (waves * 2);
        band.push_back({c - b.hemHalf + 2 * b.hemHalf * t, b.hemY + (i % 2 ? -10.0 : 6.0)});
    }
    const double inset = b.hemBand * (b.hemHalf - b.waistHalf) / (b.waistY - b.hemY);
    for (int i = 0; i <= waves * 2; ++i) {
        const double t = double(i) / (waves * 2);
        band.push_back({c + (b.hemHalf - inset) - 2 * (b.hemHalf - inset) * t, b.hemY + b.hemBand + (i % 2 ? -10.0 : 6.0)});
    }
    d.hem = {polygon(band, 10), {}, {}};
    return d;
}

}  // namespace

// The mommy puppet in her dress: long hair with a side ponytail and scrunchie, a heart pendant, a
// sash at the waist and a band along the hem.
PageArt folder7() {
    DressBuild b;
    DressParts d = dressParts(b, 130, 64);
    const Vec2 h = b.head;
    const double R = b.headR;
    std::vector<Region> r;
    // The long hair behind, falling to the shoulders.
    r.push_back({blob({polar(h, R * 1.12, 90), polar(h, R * 1.14, 150), {h.x - R * 1.2, h.y - R * 0.4}, {h.x - R * 1.16, h.y - R * 1.1},
                       {h.x - R * 0.9, h.y - R * 1.24}, {h.x, h.y - R * 0.9}, {h.x + R * 0.9, h.y - R * 1.24}, {h.x + R * 1.16, h.y - R * 1.1},
                       {h.x + R * 1.2, h.y - R * 0.4}, polar(h, R * 1.14, 30)}),
                 {},
                 {}});
    r.push_back(d.shoes[0]), r.push_back(d.shoes[1]);
    r.push_back(d.legs[0]), r.push_back(d.legs[1]);
    r.push_back(d.skirt);
    r.push_back(d.hem);
    r.push_back(d.bodice);
    r.push_back({roundRect({b.cx, b.waistY}, 2 * b.waistHalf + 24, 44, 18), {}, {}});  // the sash
    // The round neckline and the pendant on it.
    {
        Path neck = arc({b.cx, b.shoulderY + 6}, 62, 196, 344);
        const Path inner = arc({b.cx, b.shoulderY + 6}, 34, 340, 200);
        neck.insert(neck.end(), inner.begin(), inner.end());
        r.push_back({polygon(neck, 4), {}, {}});
        const Vec2 p{b.cx, b.shoulderY - 80};
        r.push_back({blob({{p.x, p.y - 26}, {p.x + 28, p.y + 2}, {p.x + 20, p.y + 22}, {p.x, p.y + 12}, {p.x - 20, p.y + 22}, {p.x - 28, p.y + 2}}, 0.9),
                     {},
                     {}});
    }
    r.push_back(d.arms[0]), r.push_back(d.arms[1]);
    r.push_back(d.hands[0]), r.push_back(d.hands[1]);
    r.push_back(d.sleeves[0]), r.push_back(d.sleeves[1]);
    // The side ponytail, out from the right of her head (the page's right).
    {
        const Vec2 root{h.x + R * 0.82, h.y + R * 0.72};
        r.push_back({blob({root + Vec2{-30, 30}, root + Vec2{50, 40}, root + Vec2{110, -20}, root + Vec2{120, -140}, root + Vec2{90, -250},
                           root + Vec2{60, -170}, root + Vec2{40, -60}, root + Vec2{-10, -20}}),
                     {curve({root + Vec2{50, 10}, root + Vec2{86, -80}, root + Vec2{84, -190}})},
                     {}});
    }
    {
        Region face{circle(h, R), {}, {}};
        FaceStyle f;
        f.lashes = true, f.smileDown = 0.38, f.smileW = 0.26;
        drawFace(face, h, R, f);
        r.push_back(face);
    }
    // The crown and the fringe swept to one side.
    {
        std::vector<Vec2> p;
        for (double a = 200; a >= -20; a -= 11) p.push_back(polar(h, R * 1.1, a));
        p.push_back({h.x + R * 0.98, h.y + R * 0.05});
        p.push_back({h.x + R * 0.72, h.y + R * 0.5});
        p.push_back({h.x + R * 0.1, h.y + R * 0.56});
        p.push_back({h.x - R * 0.55, h.y + R * 0.36});
        p.push_back({h.x - R * 0.9, h.y - R * 0.1});
        p.push_back({h.x - R * 1.04, h.y - R * 0.4});
        r.push_back({blob(p, 0.8), {curve({{h.x - R * 0.1, h.y + R * 0.64}, {h.x + R * 0.2, h.y + R * 0.8}, {h.x + R * 0.42, h.y + R * 0.88}})}, {}});
    }
    r.push_back({ellipse({h.x + R * 0.84, h.y + R * 0.74}, 30, 22, 30), {}, {}});  // the scrunchie
    for (double s : {-1.0, 1.0}) r.push_back(cheek({h.x + s * R * 0.6, h.y - R * 0.2}, 22));
    return filed({700, 940}, std::move(r), nullptr);
}

// The sister puppet in her dress and socks: two pigtails tied with bows, a heart on her chest.
PageArt folder9() {
    DressBuild b;
    b.head = {350, 690};
    b.headR = 138;
    b.shoulderY = 530, b.shoulderHalf = 118, b.waistY = 380, b.waistHalf = 98, b.hemY = 226, b.hemHalf = 186;
    b.legApart = 58, b.legHalf = 32, b.hemBand = 34;
    DressParts d = dressParts(b, 124, 62);
    const Vec2 h = b.head;
    const double R = b.headR;
    std::vector<Region> r;
    // The pigtails, behind the head, hanging out and down.
    for (double s : {-1.0, 1.0}) {
        const Vec2 root{h.x + s * R * 0.92, h.y + R * 0.42};
        Region tail{blob({root + Vec2{-s * 20, 30}, root + Vec2{s * 60, 26}, root + Vec2{s * 96, -40}, root + Vec2{s * 92, -150},
                          root + Vec2{s * 64, -222}, root + Vec2{s * 46, -140}, root + Vec2{s * 20, -60}, root + Vec2{-s * 20, -30}}),
                    {curve({root + Vec2{s * 40, -10}, root + Vec2{s * 68, -80}, root + Vec2{s * 64, -160}})},
                    {}};
        r.push_back(tail);
    }
    r.push_back(d.shoes[0]), r.push_back(d.shoes[1]);
    r.push_back(d.legs[0]), r.push_back(d.legs[1]);
    // White socks folded over at the top.
    for (int i = 0; i < 2; ++i) {
        const double x = b.cx + (i ? 1 : -1) * b.legApart;
        r.push_back({roundRect({x, b.soleY + 86}, b.legHalf * 2 + 10, 64, 14), {{{x - b.legHalf - 2, b.soleY + 100}, {x + b.legHalf + 2, b.soleY + 100}}}, {}});
    }
    r.push_back(d.skirt);
    r.push_back(d.hem);
    // The bodice with its round neckline, and the heart.
    d.bodice.lines.push_back(arc({b.cx, b.shoulderY + 4}, 50, 200, 340));
    r.push_back(d.bodice);
    {
        const Vec2 p{b.cx, b.waistY + 66};
        r.push_back({blob({{p.x, p.y - 36}, {p.x + 40, p.y + 4}, {p.x + 28, p.y + 32}, {p.x, p.y + 18}, {p.x - 28, p.y + 32}, {p.x - 40, p.y + 4}}, 0.9),
                     {},
                     {}});
    }
    r.push_back(d.arms[0]), r.push_back(d.arms[1]);
    r.push_back(d.hands[0]), r.push_back(d.hands[1]);
    r.push_back(d.sleeves[0]), r.push_back(d.sleeves[1]);
    {
        Region face{circle(h, R), {}, {}};
        FaceStyle f;
        f.smileDown = 0.36, f.smileW = 0.24, f.openSmile = true, f.smileDepth = 0.14;
        drawFace(face, {h.x, h.y - 8}, R, f);
        r.push_back(face);
    }
    // The hair over the crown, with a straight fringe and a parting in the middle.
    {
        std::vector<Vec2> p;
        for (double a = 196; a >= -16; a -= 12) p.push_back(polar(h, R * 1.08, a));
        p.push_back({h.x + R * 0.96, h.y + R * 0.1});
        p.push_back({h.x + R * 0.7, h.y + R * 0.5});
        p.push_back({h.x + R * 0.3, h.y + R * 0.46});
        p.push_back({h.x, h.y + R * 0.56});
        p.push_back({h.x - R * 0.3, h.y + R * 0.46});
        p.push_back({h.x - R * 0.7, h.y + R * 0.5});
        p.push_back({h.x - R * 0.96, h.y + R * 0.1});
        r.push_back({blob(p, 0.8), {{{h.x, h.y + R * 0.6}, {h.x, h.y + R * 1.04}}}, {}});
    }
    // The bows tying the pigtails.
    for (double s : {-1.0, 1.0}) {
        const Vec2 c{h.x + s * R * 1.0, h.y + R * 0.5};
        r.push_back({polygon({{c.x - 42, c.y + 30}, {c.x, c.y + 8}, {c.x + 42, c.y + 30}, {c.x + 42, c.y - 30}, {c.x, c.y - 8}, {c.x - 42, c.y - 30}}, 12),
                     {loop(roundRect(c, 20, 26, 8))},
                     {}});
    }
    for (double s : {-1.0, 1.0}) r.push_back(cheek({h.x + s * R * 0.6, h.y - R * 0.24}, 22));
    return filed({700, 880}, std::move(r), nullptr);
}

// The baby puppet in its romper: a round head with one curl, a pacifier, a bib with a heart, chubby
// arms and legs.
PageArt folder4() {
    const double cx = 400;
    const Vec2 h{cx, 660};
    const double R = 190;
    std::vector<Region> r(15);
    // Feet and chubby legs, apart, toes out.
    for (int i = 0; i < 2; ++i) {
        const double s = i ? 1 : -1;
        r[std::size_t(i)] = {tube({cx + s * 86, 300}, 64, {cx + s * 120, 130}, 52), {}, {}};
        r[std::size_t(2 + i)] = {ellipse({cx + s * 132, 74}, 78, 48, s * 10),
                                 {curve({{cx + s * 176, 92}, {cx + s * 190, 76}, {cx + s * 184, 58}})},
                                 {}};
    }
    // The romper: a round body with short legs of its own.
    {
        Region body{blob({{cx - 150, 230}, {cx - 166, 330}, {cx - 130, 440}, {cx, 478}, {cx + 130, 440}, {cx + 166, 330}, {cx + 150, 230},
                          {cx + 64, 200}, {cx, 230}, {cx - 64, 200}}),
                    {},
                    {}};
        for (double s : {-1.0, 1.0}) body.marks.push_back(circle({cx + s * 24, 256}, 9));
        r[4] = body;
    }
    // The bib and its heart.
    r[5] = {blob({{cx - 92, 450}, {cx - 80, 376}, {cx, 334}, {cx + 80, 376}, {cx + 92, 450}, {cx, 472}}), {}, {}};
    r[6] = {blob({{cx, 352}, {cx + 38, 392}, {cx + 26, 424}, {cx, 410}, {cx - 26, 424}, {cx - 38, 392}}, 0.9), {}, {}};
    // Arms reaching out for a cuddle, each a round hand at the end.
    for (int i = 0; i < 2; ++i) {
        const double s = i ? 1 : -1;
        Region arm{tube({cx + s * 150, 420}, 52, {cx + s * 270, 360}, 50), {}, {}};
        const Vec2 c{cx + s * 270, 360};
        arm.lines.push_back(arc(c + Vec2{-s * 30, 0}, 44, s < 0 ? -40 : 140, s < 0 ? 40 : 220));
        r[std::size_t(7 + i)] = arm;
    }
    // The head, and the curl on top of it.
    {
        Path head;
        for (double a = -90; a <= -14; a += 4) head.push_back(polar(h, R, a));
        for (double a = -100; a <= 100; a += 10) head.push_back(polar({h.x + R, h.y}, 36, a));
        for (double a = 14; a <= 166; a += 4) head.push_back(polar(h, R, a));
        for (double a = 80; a <= 280; a += 10) head.push_back(polar({h.x - R, h.y}, 36, a));
        for (double a = 194; a <= 270; a += 4) head.push_back(polar(h, R, a));
        Region face{head, {}, {}};
        FaceStyle f;
        f.eyeUp = 0.1, f.eyeR = 0.17, f.nose = false, f.smileDown = 0.5, f.smileW = 0.14;
        drawFace(face, h, R, f);
        for (double s : {-1.0, 1.0}) face.lines.push_back(arc({h.x + s * R, h.y}, 18, s < 0 ? 100 : -80, s < 0 ? 260 : 80));
        r[9] = face;
    }
    {
        const Vec2 c{h.x + 8, h.y + R + 22};
        r[10] = {blob({{c.x - 30, c.y - 40}, {c.x - 40, c.y + 10}, {c.x - 10, c.y + 46}, {c.x + 32, c.y + 36}, {c.x + 38, c.y}, {c.x + 14, c.y - 14},
                      {c.x + 6, c.y + 10}, {c.x - 8, c.y + 8}, {c.x - 4, c.y - 40}}),
                {},
                {}};
    }
    // Cheeks, then the pacifier's shield, its ring and the knob joining them.
    r[11] = cheek({h.x - R * 0.6, h.y - R * 0.22}, 30);
    r[12] = cheek({h.x + R * 0.6, h.y - R * 0.22}, 30);
    {
        const Vec2 p{h.x, h.y - R * 0.44};
        r[13] = {blob({{p.x - 84, p.y + 8}, {p.x - 50, p.y + 34}, {p.x, p.y + 24}, {p.x + 50, p.y + 34}, {p.x + 84, p.y + 8}, {p.x + 50, p.y - 30},
                       {p.x, p.y - 20}, {p.x - 50, p.y - 30}}),
                 {},
                 {}};
        const Vec2 rc{p.x, p.y - 52};
        Path ring = circle(rc, 44);
        const Path hole = circle(rc, 24);
        ring.push_back(ring.front());
        ring.insert(ring.end(), hole.rbegin(), hole.rend());
        ring.push_back(hole.front());
        r[14] = {ring, {}, {}};
    }
    return filed({800, 960}, std::move(r), kPage11Files);
}

// The big hand wearing the five finger puppets: daddy on the thumb, then mommy, brother, sister and
// the baby on the little finger.
PageArt folder5() {
    std::vector<Region> r;
    // The palm (its fingers hide in the puppets), the sleeve and its cuff.
    r.push_back({blob({{330, 120}, {300, 250}, {318, 350}, {380, 420}, {470, 436}, {560, 420}, {610, 350}, {600, 220}, {560, 120}}), {}, {}});
    r.push_back({polygon({{310, 4}, {590, 4}, {580, 120}, {320, 120}}, 12), {}, {}});
    r.push_back({roundRect({450, 126}, 290, 56, 22), {}, {}});
    struct Finger {
        Vec2 base;
        double degrees, length, head;
    };
    const Finger fingers[5] = {{{322, 300}, 145, 150, 72}, {{370, 392}, 108, 214, 74}, {{448, 412}, 90, 240, 72},
                               {{524, 398}, 72, 214, 70}, {{588, 352}, 52, 168, 62}};
    Vec2 heads[5];
    // The puppets' bodies, sleeves over the fingers with a band round the bottom.
    for (int i = 0; i < 5; ++i) {
        const Finger& f = fingers[i];
        const Vec2 top = polar(f.base, f.length, f.degrees);
        heads[i] = polar(f.base, f.length + f.head * 0.8, f.degrees);
        Region body{tube(f.base, 44, top, 40), {}, {}};
        const Vec2 band = polar(f.base, 34, f.degrees);
        body.lines.push_back({polar(band, 42, f.degrees + 90), polar(band, 42, f.degrees - 90)});
        r.push_back(body);
    }
    // Mommy's ponytail, behind her head.
    {
        const Vec2 h = heads[1];
        r.push_back({blob({h + Vec2{-30, 40}, h + Vec2{-80, 30}, h + Vec2{-112, -30}, h + Vec2{-104, -100}, h + Vec2{-84, -40}, h + Vec2{-40, 0}}),
                     {},
                     {}});
    }
    // The heads, each with its face.
    for (int i = 0; i < 5; ++i) {
        const double R = fingers[i].head;
        Path head = circle(heads[i], R);
        if (i == 0 || i == 4) {
            // Daddy's and the baby's ears.
            head.clear();
            const Vec2 h = heads[i];
            for (double a = -90; a <= -16; a += 4) head.push_back(polar(h, R, a));
            for (double a = -100; a <= 100; a += 12) head.push_back(polar({h.x + R, h.y}, R * 0.22, a));
            for (double a = 16; a <= 164; a += 4) head.push_back(polar(h, R, a));
            for (double a = 80; a <= 280; a += 12) head.push_back(polar({h.x - R, h.y}, R * 0.22, a));
            for (double a = 196; a <= 270; a += 4) head.push_back(polar(h, R, a));
        }
        Region face{head, {}, {}};
        FaceStyle f;
        f.nose = false, f.smileW = 0.26, f.smileDown = 0.42, f.eyeR = 0.2, f.eyeUp = 0.0;
        if (i == 1) f.lashes = true;
        if (i == 2) f.freckles = true;
        if (i == 3) f.openSmile = true, f.smileDepth = 0.14;
        if (i == 4) f.smileDown = 0.5, f.smileW = 0.16;
        drawFace(face, {heads[i].x, heads[i].y - R * 0.06}, R, f);
        r.push_back(face);
    }
    // Their hair: daddy's parted cap, mommy's sweep, brother's spikes, sister's fringe, the baby's curl.
    auto cap = [](Vec2 h, double R, double lineY, double spikes) {
        std::vector<Vec2> p;
        const int n = spikes > 0 ? int(spikes) * 2 : 10;
        for (int i = 0; i <= n; ++i) {
            const double a = 200 - 220.0 * i / n;
            p.push_back(polar(h, spikes > 0 && i % 2 ? R * 1.28 : R * 1.08, a));
        }
        p.push_back({h.x + R * 0.9, h.y + R * lineY * 0.4});
        p.push_back({h.x + R * 0.4, h.y + R * lineY});
        p.push_back({h.x - R * 0.4, h.y + R * lineY});
        p.push_back({h.x - R * 0.9, h.y + R * lineY * 0.4});
        return spikes > 0 ? polygon(p, 6) : blob(p, 0.8);
    };
    r.push_back({cap(heads[0], fingers[0].head, 0.5, 0), {{polar(heads[0], fingers[0].head * 0.6, 115), polar(heads[0], fingers[0].head * 1.06, 112)}}, {}});
    r.push_back({cap(heads[1], fingers[1].head, 0.42, 0), {}, {}});
    r.push_back({cap(heads[2], fingers[2].head, 0.5, 6), {}, {}});
    r.push_back({cap(heads[3], fingers[3].head, 0.44, 0), {{{heads[3].x, heads[3].y + fingers[3].head * 0.48}, {heads[3].x, heads[3].y + fingers[3].head * 1.06}}}, {}});
    {
        const Vec2 c = heads[4] + Vec2{4, fingers[4].head + 14};
        r.push_back({blob({{c.x - 18, c.y - 24}, {c.x - 24, c.y + 6}, {c.x - 6, c.y + 28}, {c.x + 20, c.y + 22}, {c.x + 24, c.y}, {c.x + 8, c.y - 8},
                           {c.x + 4, c.y + 6}, {c.x - 5, c.y + 5}, {c.x - 2, c.y - 24}}),
                     {},
                     {}});
    }
    // Daddy's bow tie and brother's star on their puppets, the sister's bows, mommy's scrunchie and
    // the baby's pacifier.
    {
        const Vec2 t = polar(fingers[0].base, fingers[0].length * 0.62, fingers[0].degrees);
        r.push_back({turned(polygon({{t.x - 34, t.y + 20}, {t.x, t.y + 6}, {t.x + 34, t.y + 20}, {t.x + 34, t.y - 20}, {t.x, t.y - 6}, {t.x - 34, t.y - 20}}, 8),
                            t, 90 - fingers[0].degrees),
                     {},
                     {}});
        const Vec2 s = polar(fingers[2].base, fingers[2].length * 0.55, fingers[2].degrees);
        std::vector<Vec2> star;
        for (int i = 0; i < 10; ++i) star.push_back(polar(s, i % 2 ? 14 : 32, 90 + 36.0 * i));
        r.push_back({polygon(star, 4), {}, {}});
        for (double side : {-1.0, 1.0}) {
            const Vec2 c = heads[3] + Vec2{side * fingers[3].head * 0.72, fingers[3].head * 0.8};
            r.push_back({polygon({{c.x - 24, c.y + 18}, {c.x, c.y + 6}, {c.x + 24, c.y + 18}, {c.x + 24, c.y - 18}, {c.x, c.y - 6}, {c.x - 24, c.y - 18}}, 7),
                         {},
                         {}});
        }
        r.push_back({ellipse(heads[1] + Vec2{-44, 26}, 20, 14, -30), {}, {}});
        const Vec2 p{heads[4].x, heads[4].y - fingers[4].head * 0.46};
        r.push_back({ellipse(p, 26, 14), {loop(circle({p.x, p.y - 18}, 9))}, {}});
    }
    return filed({860, 830}, std::move(r), kPage12Files);
}

}  // namespace coloring
