// Drawing pieces the family's pages share: placing a region by its box, limbs, faces, hands, shoes,
// sleeves and the builds of the standing members.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "scenes/layouts/coloring/PageArt.h"

namespace coloring::family {

using eng::Vec2;

inline constexpr double kPi = 3.14159265358979323846;

inline Vec2 polar(Vec2 c, double r, double degrees) {
    const double a = degrees * kPi / 180;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// The unrounded centre of a shape's box.
inline Vec2 boxCentre(const Path& p) {
    if (p.empty()) return {};
    double x0 = p[0].x, x1 = x0, y0 = p[0].y, y1 = y0;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {(x0 + x1) / 2, (y0 + y1) / 2};
}

// How far a shape must move for its box to be centred on `at`.
inline Vec2 offsetTo(const Path& p, Vec2 at) { return at - boxCentre(p); }

inline Region movedRegion(Region r, Vec2 by) {
    r.shape = moved(r.shape, by);
    for (Path& l : r.lines) l = moved(l, by);
    for (Path& m : r.marks) m = moved(m, by);
    return r;
}

// A region moved so that its box is centred on `at`. (The offset is taken before the region is moved
// from: the order in which a call's arguments are evaluated is the compiler's choice.)
inline Region placedAt(Region r, Vec2 at) {
    const Vec2 by = offsetTo(r.shape, at);
    return movedRegion(std::move(r), by);
}

inline Region mirroredRegion(const Region& r, double aboutX) {
    Region m{mirrored(r.shape, aboutX), {}, {}};
    for (const Path& l : r.lines) m.lines.push_back(mirrored(l, aboutX));
    for (const Path& k : r.marks) m.marks.push_back(mirrored(k, aboutX));
    return m;
}

// The closed outline round two circles: a limb from `a` (radius ra) to `b` (radius rb).
inline Path tube(Vec2 a, double ra, Vec2 b, double rb) {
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
inline Path pupil(Vec2 c, double r, Vec2 glint, double gr) {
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

inline void drawFace(Region& r, Vec2 c, double s, const FaceStyle& f = {}) {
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
inline PageArt filed(eng::Size size, std::vector<Region> byIndex, const int* files) {
    PageArt art{size, std::vector<Region>(byIndex.size()), {}};
    for (std::size_t k = 0; k < byIndex.size(); ++k)
        art.regions[std::size_t(files ? files[k] - 1 : int(k))] = std::move(byIndex[k]);
    return art;
}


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
inline Region shoe(Vec2 c, double w, double h, double side) {
    Region s{blob({{c.x - w * 0.5, c.y - h * 0.3}, {c.x - w * 0.44, c.y + h * 0.3}, {c.x, c.y + h * 0.5},
                   {c.x + w * 0.44, c.y + h * 0.3}, {c.x + w * 0.5, c.y - h * 0.3}, {c.x, c.y - h * 0.5}}),
             {curve({{c.x - w * 0.42, c.y - h * 0.18}, {c.x, c.y - h * 0.26}, {c.x + w * 0.42, c.y - h * 0.18}})},
             {}};
    if (side > 0) s = mirroredRegion(s, c.x);
    return s;
}

// An open hand at the end of an arm that runs along `dir`, the thumb towards the body (`side`
// -1: the figure's right, on the left of the page).
inline Region hand(Vec2 cuff, Vec2 dir, double r, double side) {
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
inline Region sleeve(Vec2 shoulder, Vec2 wrist, double r0, double r1) {
    Region s{tube(shoulder, r0, wrist, r1), {}, {}};
    const Vec2 d = (wrist - shoulder) * (1 / (wrist - shoulder).length());
    const Vec2 n{-d.y, d.x};
    const Vec2 at = wrist - d * (r1 * 0.6);
    s.lines.push_back(curve({at + n * (r1 * 0.98), at - d * 6, at - n * (r1 * 0.98)}));
    return s;
}

inline Region cheek(Vec2 c, double r) { return {ellipse(c, r * 1.15, r), {}, {}}; }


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

inline DressParts dressParts(const DressBuild& b, double shoeW, double shoeH) {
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

}  // namespace coloring::family
