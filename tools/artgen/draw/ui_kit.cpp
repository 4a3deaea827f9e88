// Interface pieces: button bodies, symbols, button lettering, the finger family and the card.
#include "draw/ui_kit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/face.h"

namespace artgen::ui {

namespace {

constexpr double kPi = M_PI;

// Zero degrees points straight up and positive angles turn clockwise, because sine feeds x, cosine
// feeds y, and y grows upward. With r = 10, 90 degrees gives {centre.x + 10, centre.y} and -90 the
// same distance to the left.
Vec polar(Vec centre, double r, double degreesFromUp) {
    const double a = degreesFromUp * kPi / 180;
    return {centre.x + r * std::sin(a), centre.y + r * std::cos(a)};
}

// Several shapes painted as one silhouette: the ink outline round the union (drawn first, twice
// as wide, so only its outer half shows), then the fill over all of them, so the joins between
// the parts carry no inner lines.
void silhouette(Canvas& c, const std::vector<Shape>& parts, Colour colour, double inkWidth) {
    // This loop has to finish before any fill, and `colour` has to be opaque: a translucent fill
    // would let the inner half of each stroke, and the lines at the joins, show through.
    for (const Shape& p : parts) stroke(c, p, palette::ink, 2 * inkWidth);
    for (const Shape& p : parts) fill(c, p, colour);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Buttons

void buttonBody(Canvas& c, const Shape& body, Colour colour, double inkWidth) {
    const Box b = extents(c, body);
    // m is the short side, so the terms in w - m and h - m vanish for a round button. At 200 x 200
    // the light is an ellipse with radii 70 and 36; at 400 x 200 only the first grows, to 154.
    const double w = b.width(), h = b.height(), m = std::min(w, h);
    // For a round button this is the home button's band; longer shapes stretch it along.
    const double rx = 0.35 * m + 0.42 * (w - m), ry = 0.18 * m + 0.2 * (h - m);
    // Subtracting the growth of ry pins the top of the ellipse at 0.045 * m below the button's top
    // edge however tall the button is: with m = 200 that is 9 pixels, and extra height only
    // stretches the light downward.
    const Vec at{b.centre().x, b.y1 - 0.225 * m - (ry - 0.18 * m)};
    toon(c, body, Toon(colour).shadow(0.12).noGlint().outline({palette::ink, inkWidth}).with([&](Canvas& k) {
        fill(k, ellipse(at, rx, ry), Colour{1, 1, 1, 0.28});
    }));
}

// The corner radius is half the height, which makes both ends half circles as long as the width is
// at least the height.
Shape pill(Vec centre, double width, double height) {
    return roundRect(centre.x - width / 2, centre.y - height / 2, width, height, height / 2);
}

void symbol(Canvas& c, const Shape& s, double inkWidth, Colour colour) {
    toon(c, s, Toon(colour).noGlint().shadow(0.1).outline({palette::ink, inkWidth}));
}

// For open paths, which have no inside to fill. The wider ink goes down first and the colour
// covers its middle, leaving inkWidth on either side: width 20 with ink 6 paints 32, then 20.
void inkedStroke(Canvas& c, const Shape& path, double width, double inkWidth, Colour colour) {
    stroke(c, path, palette::ink, width + 2 * inkWidth);
    stroke(c, path, colour, width);
}

// Flat white letters; rim and tracking keep their zero defaults. The size is only a starting point
// where the caller passes the style on to fitted(), as card() does.
TextStyle buttonLettering(double size, double inkWidth) {
    TextStyle s;
    s.size = size;
    s.fill = palette::white;
    s.lighterTop = 0;
    s.outline = {palette::ink, inkWidth};
    return s;
}

// ---------------------------------------------------------------------------------------------
// Symbols

Shape star(Vec centre, double outer, double inner, double rounding, int points) {
    std::vector<Vec> corners;
    // Even steps take the outer radius and odd ones the inner, so the first point of the star is
    // straight up. Five points give ten corners, 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(polar(centre, i % 2 ? inner : outer, i * 180.0 / points));
    return roundedPolygon(corners, rounding);
}

Shape cross(Vec centre, double size, double thickness) {
    const double s = size / 2, t = thickness / 2;
    std::vector<Vec> plus = {{t, s},   {t, t},   {s, t},   {s, -t},  {t, -t},  {t, -s},
                             {-t, -s}, {-t, -t}, {-s, -t}, {-s, t},  {-t, t},  {-t, s}};
    // The plus is built round the origin so that it can be turned there before it is moved to its
    // place. `size` is the length of a bar before the turn: with size 100 and thickness 20 the
    // corner {10, 50} lands about 42.4 from the centre in x, so the cross spans about 85 pixels,
    // not 100.
    for (Vec& p : plus) p = rotatedClockwise(p, {0, 0}, 45) + centre;
    return roundedPolygon(plus, t * 0.7);
}

// Coordinates are fractions of h, which is the full height of the cone. The outline runs from
// -0.42 to 0.2 across, so `centre` is level with its middle but lies to the right of it.
Shape speaker(Vec centre, double h) {
    auto at = [&](double x, double y) { return Vec{centre.x + x * h, centre.y + y * h}; };
    return roundedPolygon({at(-0.42, -0.2), at(-0.12, -0.2), at(0.2, -0.5), at(0.2, 0.5),
                           at(-0.12, 0.2), at(-0.42, 0.2)},
                          0.07 * h);
}

Shape fatArrow(Vec centre, double w, double h, int direction, double rounding) {
    // Zero counts as rightward; only a negative direction flips the arrow.
    const double d = direction < 0 ? -1 : 1;
    // The shaft is half as thick as the head is tall, and the head takes the last 60% of the
    // width: with w = 100 the neck is at -10 and the tip at 50.
    const double shaft = 0.25 * h, neck = -w / 2 + 0.4 * w;
    std::vector<Vec> p = {{-w / 2, -shaft}, {neck, -shaft}, {neck, -h / 2}, {w / 2, 0},
                          {neck, h / 2},    {neck, shaft},  {-w / 2, shaft}};
    // Flipping x alone is enough to reverse the arrow, since its upper and lower halves mirror
    // each other.
    for (Vec& v : p) v = Vec{centre.x + d * v.x, centre.y + v.y};
    return roundedPolygon(p, rounding);
}

void drawQuestionMark(Canvas& c, Vec centre, double h, Colour colour, double inkWidth) {
    auto at = [&](double x, double y) { return Vec{centre.x + x * h, centre.y + y * h}; };
    const Shape hook = curve({at(-0.25, 0.24), at(-0.16, 0.38), at(0.0, 0.43), at(0.17, 0.38), at(0.25, 0.24),
                              at(0.2, 0.1), at(0.06, 0.01), at(0.0, -0.08), at(0.0, -0.15)});
    const double weight = 0.15 * h;
    const Shape dot = circle(at(0, -0.37), weight * 0.62);
    // Both inks come before both colours, as in silhouette(). The hook is an open line, so its ink
    // is its own weight plus a border on each side; the dot is a filled shape, so its stroke is
    // just twice the border, with the inner half covered by the fill.
    stroke(c, hook, palette::ink, weight + 2 * inkWidth);
    stroke(c, dot, palette::ink, 2 * inkWidth);
    stroke(c, hook, colour, weight);
    fill(c, dot, colour);
    // A little light on the upper curve.
    stroke(c, curve({at(-0.17, 0.3), at(-0.1, 0.37)}), Colour{1, 1, 1, 0.6}, weight * 0.22);
}

// ---------------------------------------------------------------------------------------------
// The finger family

Colour costumeOf(Member m) {
    switch (m) {
        case Member::DADDY: return palette::blue;
        case Member::MOMMY: return palette::magenta;
        case Member::BROTHER: return palette::green;
        case Member::SISTER: return palette::purple;
        case Member::BABY: return palette::yellow;
    }
    // Reached only by a value that matches no case above.
    return palette::white;
}

namespace {

constexpr Colour kBrownHair = Colour::hex(0x7a4a2e);
constexpr Colour kAuburnHair = Colour::hex(0xc0602e);
constexpr Colour kBlondHair = Colour::hex(0xffc93c);
constexpr Colour kCapRed = Colour::hex(0xf0504a);
constexpr Colour kBow = Colour::hex(0xff6fa0);

// Ink follows the head's radius between fixed limits: below a radius of about 35 it stays at 3,
// above about 82 it stays at 7, and a radius of 44 gives 3.74.
double inkFor(double r) { return std::clamp(r * 0.085, 3.0, 7.0); }

// Points are in head radii from the head's centre, y up, so a point further than 1 from the origin
// sticks out past the skin.
Shape headCap(Vec o, double r, const std::vector<Vec>& unitPoints, double tension = 1) {
    std::vector<Vec> p;
    for (Vec u : unitPoints) p.push_back({o.x + u.x * r, o.y + u.y * r});
    return blob(p, tension);
}

void bow(Canvas& c, Vec at, double s, const Ink& ink) {
    // The two loops overlap slightly in the middle, so as one silhouette they join without a line
    // between them. The knot is painted afterwards with its own outline, which is what sets it
    // apart.
    silhouette(c, {ellipse({at.x - s * 0.55, at.y}, s * 0.6, s * 0.42, -15),
                   ellipse({at.x + s * 0.55, at.y}, s * 0.6, s * 0.42, 15)},
               kBow, ink.width);
    toon(c, circle(at, s * 0.28), Toon(kBow).noGlint().shadow(0).outline(ink));
}

}  // namespace

// `o` and `r` describe the circle of skin; hair, cap and bow reach beyond it. Parts are painted
// back to front, so the order of the blocks below decides what covers what. The head is always
// upright, as no angle comes in.
void puppetHead(Canvas& c, Vec o, double r, Member m) {
    const Ink ink{palette::ink, inkFor(r)};
    // Hair that falls behind the head.
    if (m == Member::MOMMY) {
        // The points at y = -0.8 lie just inside the head circle and those at y = -0.95 well
        // outside it, so the hair shows as a lock on each side of the chin.
        toon(c, headCap(o, r, {{-1.02, 0.5}, {-1.18, -0.3}, {-1.1, -0.95}, {-0.55, -0.8}, {0.55, -0.8},
                               {1.1, -0.95}, {1.18, -0.3}, {1.02, 0.5}, {0.5, 1.05}, {-0.5, 1.05}}),
             Toon(kAuburnHair).noGlint().shadow(0.1).outline(ink));
    } else if (m == Member::SISTER) {
        for (double side : {-1.0, 1.0}) {
            // The bunch's centre is outside the head but its inner edge reaches in to about 0.74 *
            // r, so the head painted next covers the root and no gap shows.
            const Vec tail{o.x + side * r * 1.12, o.y - r * 0.05};
            toon(c, ellipse(tail, r * 0.36, r * 0.5, side * -20),
                 Toon(kBlondHair).noGlint().shadow(0.15).outline(ink));
        }
    }

    const Shape head = circle(o, r);
    toon(c, head, Toon(skin::tone).noGlint().shadow(0.07).outline(ink));

    // Hair, cap or curl on top.
    switch (m) {
        case Member::DADDY:
            // The caps of hair share one scheme: the points run left to right over the crown,
            // outside the head circle, then back right to left along the hairline inside it. Crown
            // points must stay further than 1 from the origin, or skin would show above the hair.
            toon(c, headCap(o, r, {{-1.04, 0.12}, {-0.92, 0.68}, {-0.45, 1.07}, {0.25, 1.1}, {0.85, 0.8},
                                   {1.05, 0.18}, {0.82, 0.5}, {0.35, 0.56}, {-0.1, 0.48}, {-0.6, 0.52},
                                   {-0.88, 0.4}}),
                 Toon(kBrownHair).noGlint().shadow(0.1).outline(ink));
            break;
        case Member::MOMMY:
            // A swept fringe parted to one side.
            toon(c, headCap(o, r, {{-1.04, 0.1}, {-0.9, 0.72}, {-0.35, 1.08}, {0.4, 1.06}, {0.92, 0.68},
                                   {1.04, 0.12}, {0.7, 0.42}, {0.25, 0.62}, {-0.2, 0.66}, {-0.62, 0.5}}),
                 Toon(kAuburnHair).noGlint().shadow(0.08).outline(ink));
            break;
        case Member::BROTHER: {
            toon(c, headCap(o, r, {{-1.02, 0.3}, {-0.85, 0.8}, {-0.35, 1.1}, {0.35, 1.1}, {0.85, 0.8},
                                   {1.02, 0.3}, {0.4, 0.42}, {-0.4, 0.42}}),
                 Toon(kCapRed).noGlint().shadow(0.1).outline(ink).with([&](Canvas& k) {
                     fill(k, circle({o.x, o.y + r * 1.1}, r * 0.13), Colour::hex(0xffffff, 0.9));
                 }));
            // The brim, peaking forward over the right eye.
            toon(c, headCap(o, r, {{0.0, 0.5}, {0.6, 0.52}, {1.3, 0.42}, {1.35, 0.3}, {0.6, 0.3}, {0.0, 0.34}},
                            0.8),
                 Toon(shadowOf(kCapRed, 1.3)).noGlint().shadow(0).outline(ink));
            break;
        }
        case Member::SISTER:
            // The way back alternates between about 0.38 and 0.5 in height, which gives the fringe
            // its scallops.
            toon(c, headCap(o, r, {{-1.04, 0.12}, {-0.9, 0.72}, {-0.4, 1.08}, {0.4, 1.08}, {0.9, 0.72},
                                   {1.04, 0.12}, {0.75, 0.45}, {0.45, 0.38}, {0.15, 0.5}, {-0.15, 0.38},
                                   {-0.45, 0.5}, {-0.75, 0.42}},
                            0.9),
                 Toon(kBlondHair).noGlint().shadow(0.1).outline(ink));
            // The bow goes on after the hair because it sits across the hair's edge, about 1.08 *
            // r from the head's centre.
            bow(c, {o.x + r * 0.62, o.y + r * 0.88}, r * 0.38, ink);
            break;
        case Member::BABY:
            // One curl of hair on top.
            stroke(c, curve({{o.x - r * 0.05, o.y + r * 0.98}, {o.x + r * 0.05, o.y + r * 1.25},
                             {o.x + r * 0.3, o.y + r * 1.28}, {o.x + r * 0.36, o.y + r * 1.1},
                             {o.x + r * 0.2, o.y + r * 1.02}}),
                   kBrownHair, std::max(3.0, r * 0.14));
            break;
    }

    // The face: big eyes looking a little up at the child, rosy cheeks, a smile.
    EyeStyle eyes;
    eyes.ink = {palette::ink, std::max(2.0, ink.width * 0.7)};
    const double er = r * (m == Member::BABY ? 0.22 : 0.2);
    const double ey = o.y - r * (m == Member::BROTHER ? 0.02 : 0.0);
    // Both eyes get the same gaze offset, not a mirrored one, so they look the same way.
    eye(c, {o.x - r * 0.36, ey}, er, EyeState::Open, {0.1, 0.2}, eyes);
    eye(c, {o.x + r * 0.36, ey}, er, EyeState::Open, {0.1, 0.2}, eyes);
    cheek(c, {o.x - r * 0.6, o.y - r * 0.34}, r * 0.19, r * 0.13);
    cheek(c, {o.x + r * 0.6, o.y - r * 0.34}, r * 0.19, r * 0.13);
    if (m == Member::BABY)
        openMouth(c, {o.x, o.y - r * 0.45}, r * 0.34, r * 0.26, {palette::ink, std::max(2.0, ink.width * 0.7)});
    else
        smile(c, {o.x, o.y - r * 0.42}, r * 0.5, r * 0.18, {palette::ink, std::max(2.5, ink.width * 0.8)});
    if (m == Member::DADDY) {
        // A friendly moustache.
        const Ink thin{palette::ink, std::max(2.0, ink.width * 0.6)};
        // The halves are 0.16 * r off centre and about 0.19 * r wide to each side, so they meet
        // under the nose line; `side` also flips the tilt to keep them symmetrical.
        for (double side : {-1.0, 1.0})
            toon(c, ellipse({o.x + side * r * 0.16, o.y - r * 0.27}, r * 0.19, r * 0.09, side * 12),
                 Toon(kBrownHair).noGlint().shadow(0).outline(thin));
    }
}

void fingerPuppet(Canvas& c, Vec base, Vec tip, double width, Member m, double headRadius) {
    const double ink = inkFor(headRadius);
    const Vec along = tip - base;
    const double len = std::hypot(along.x, along.y);
    // Base and tip must be different points, as this divides by the distance between them.
    const Vec dir = along * (1 / len);
    const Vec sleeveFrom = base + along * 0.35;
    toon(c, capsule(base, tip, width / 2), Toon(skin::tone).noGlint().shadow(0.12).outline({palette::ink, ink}));
    // The costume: a little tube that widens toward its hem, worn over the upper finger.
    const Vec side{dir.y, -dir.x};
    // Half widths, measured from the finger's axis. A finger 40 wide reaches 20 to each side, the
    // neck 20.8 and the hem 27.2, so the sleeve hides the finger along its whole length.
    const double hem = width * 0.68, neck = width * 0.52;
    // The sleeve stops 0.2 head radii short of the tip, while the head's lower edge comes down to
    // 0.55 below it, so the head, painted last, covers the sleeve's top edge.
    const Vec top = tip - dir * (headRadius * 0.2);
    const Shape sleeve = roundedPolygon({sleeveFrom + side * hem, top + side * neck, top - side * neck,
                                         sleeveFrom - side * hem},
                                        width * 0.3);
    const Colour cloth = costumeOf(m);
    toon(c, sleeve, Toon(cloth).noGlint().shadow(0.14).outline({palette::ink, ink}).with([&](Canvas& k) {
        // Two buttons down the front.
        for (double t : {0.35, 0.65})
            fill(k, circle(sleeveFrom + (top - sleeveFrom) * t, width * 0.08), highlightOf(cloth, 1.4));
    }));
    // Only the head's position follows the finger; the face stays upright on a leaning one.
    puppetHead(c, tip + dir * (headRadius * 0.45), headRadius, m);
}

namespace {

struct FingerRig {
    Vec base;
    double degrees;  // lean from straight up, clockwise
    double length, width;
};

// The hand's bones at scale 1, wrist at the origin, right hand seen from the back (thumb left).
constexpr FingerRig kRig[5] = {
    {{-62, 64}, -54, 116, 46},   // thumb
    {{-46, 150}, -15, 160, 40},  // index
    {{-13, 160}, -3, 176, 41},   // middle
    {{21, 156}, 10, 160, 39},    // ring
    {{52, 136}, 23, 126, 34},    // little
};

// Carries points from the rig to the canvas. It keeps a reference to the look, so it must not
// outlive the HandLook it was made from.
struct HandSpace {
    Vec wrist;
    double scale;
    const HandLook& look;
    // The order matters: mirror, scale, move to the wrist, then turn about the wrist. Local {10,
    // 0}, mirrored at scale 2 with the wrist at {100, 100}, becomes {80, 100}, and a 90 degree
    // turn takes it to {100, 120}.
    Vec at(Vec local) const {
        const Vec p{look.mirrored ? -local.x : local.x, local.y};
        return rotatedClockwise(wrist + p * scale, wrist, look.degrees);
    }
    // Mirroring flips the finger's own lean but not the tilt of the whole hand: the index at -15
    // on a mirrored hand tilted by 10 leans 25.
    double lean(double degrees) const { return (look.mirrored ? -degrees : degrees) + look.degrees; }
};

Vec tipOf(const HandSpace& h, int i, double lengthFraction = 1) {
    const FingerRig& f = kRig[i];
    const double a = f.degrees * kPi / 180;
    // Worked out at scale 1, since h.at() applies the scale. For the index this is {-46, 150} plus
    // 160 along -15 degrees, about {-87.4, 304.5}.
    return h.at(f.base + Vec{std::sin(a), std::cos(a)} * (f.length * lengthFraction));
}

}  // namespace

// Uses the same mapping as hand(), so the point matches the drawn finger given the same wrist,
// scale and look. It is the tip of the outstretched finger even when `raised` is off. `i` runs
// from 0 for the thumb to 4 for the little finger and is not checked.
Vec fingertip(Vec wrist, double scale, const HandLook& look, int i) {
    return tipOf(HandSpace{wrist, scale, look}, i);
}

void hand(Canvas& c, Vec wrist, double scale, const HandLook& look) {
    const HandSpace h{wrist, scale, look};
    const double ink = std::clamp(7 * scale, 3.0, 7.0);
    auto local = [&](std::vector<Vec> pts) {
        for (Vec& p : pts) p = h.at(p);
        return pts;
    };
    const Shape palm = blob(local({{-56, -5}, {-76, 50}, {-84, 112}, {-76, 164}, {-40, 184}, {0, 188},
                                   {40, 184}, {74, 168}, {84, 122}, {76, 50}, {56, -5}}));
    const Shape arm = capsule(h.at({0, -400}), h.at({0, 10}), 50 * scale);
    auto fingerShape = [&](int i, double fraction) {
        // h.at() scales positions only, so the radius has to be scaled here.
        return capsule(h.at(kRig[i].base), tipOf(h, i, fraction), kRig[i].width / 2 * scale);
    };
    // A fixed direction on the canvas, deliberately not sent through `h`: the shading stays on the
    // same side when the hand is mirrored or turned.
    const Vec light{-0.6, 0.8};
    const Colour shade{0.93, 0.9, 0.96, 1};
    // A lowered finger curls over into a knuckle: a short stub over the palm's top edge.
    auto knuckle = [&](int i) { return fingerShape(i, 34 / kRig[i].length); };

    if (look.puppets) {
        // Arm and palm, then the puppets on their fingers, then the palm again over the finger
        // roots so that the fingers grow out from behind the knuckles.
        silhouette(c, {arm, palm}, skin::tone, ink);
        static constexpr Member kMembers[5] = {Member::DADDY, Member::MOMMY, Member::BROTHER,
                                               Member::SISTER, Member::BABY};
        // Head radii at scale 1, in the same finger order as kRig and kMembers.
        static constexpr double kHead[5] = {44, 38, 38, 35, 30};
        // Outer fingers first and the middle one last, so where neighbouring puppets overlap the
        // middle one ends up in front.
        for (int i : {0, 4, 1, 3, 2}) {
            // With puppets, a lowered finger leaves nothing behind, not even a knuckle.
            if (!look.raised[i]) continue;
            fingerPuppet(c, h.at(kRig[i].base), tipOf(h, i), kRig[i].width * scale, kMembers[i],
                         kHead[i] * scale);
        }
        fill(c, palm, skin::tone);
        shadeCrescent(c, palm, 14 * scale, light, shade);
        outline(c, palm, {palette::ink, ink});
        // This fill has to follow the palm's outline. The arm's own ink survives, because the half
        // of it that shows lies outside the arm's shape.
        fill(c, arm, skin::tone);  // hides the palm's edge across the wrist
        return;
    }
    // One silhouette for arm, palm and fingers, so the joins carry no inner lines.
    std::vector<Shape> parts = {arm, palm};
    // A knuckle is 34 rig units long whichever finger it belongs to, about 0.21 of the index and
    // 0.27 of the little finger.
    for (int i = 1; i < 5; ++i) parts.push_back(look.raised[i] ? fingerShape(i, 1) : knuckle(i));
    // A folded thumb tucks in under the palm; only its root shows at the side.
    parts.push_back(fingerShape(0, look.raised[0] ? 1 : 30 / kRig[0].length));
    silhouette(c, parts, skin::tone, ink);
    shadeCrescent(c, palm, 14 * scale, light, shade);
    for (int i = 0; i < 5; ++i) {
        const FingerRig& f = kRig[i];
        if (look.raised[i]) {
            // The nail's centre sits 0.42 finger widths short of the tip: for the index 16.8 of
            // 160 units, a fraction of 0.895.
            const Vec nail = tipOf(h, i, 1 - (f.width * 0.42) / f.length);
            toon(c, ellipse(nail, f.width * 0.27 * scale, f.width * 0.33 * scale, h.lean(f.degrees)),
                 Toon(skin::nail).noGlint().shadow(0).outline({palette::ink, std::max(2.0, ink * 0.55)}));
        } else if (i > 0) {
            // The crease of the bent finger.
            const Vec k = tipOf(h, i, 20 / f.length);
            // The crease lies 20 units from the finger's root, within the 34 of the stub, and runs
            // across the finger's lean. A folded thumb gets neither nail nor crease.
            const double a = h.lean(f.degrees);
            const Vec side = rotatedClockwise({f.width * 0.24 * scale, 0}, {0, 0}, a);
            stroke(c, curve({k - side, k + Vec{0, -3 * scale}, k + side}), palette::ink, std::max(2.0, ink * 0.5));
        }
    }
}

void musicNote(Canvas& c, Vec o, double h, Colour colour, bool beamed) {
    const double ink = std::clamp(h * 0.06, 3.0, 6.0);
    const double stemW = h * 0.1;
    std::vector<Shape> parts;
    if (!beamed) {
        const Vec head{o.x - h * 0.1, o.y - h * 0.32};
        parts.push_back(ellipse(head, h * 0.2, h * 0.15, -22));
        const double sx = head.x + h * 0.14;
        parts.push_back(capsule({sx, head.y + h * 0.04}, {sx, o.y + h * 0.46}, stemW / 2));
        // The flag starts at the stem's left edge and returns to its right edge, so it overlaps
        // the stem and merges with it in the silhouette.
        parts.push_back(blob({{sx - stemW / 2, o.y + h * 0.46}, {sx + h * 0.12, o.y + h * 0.34},
                              {sx + h * 0.26, o.y + h * 0.14}, {sx + h * 0.22, o.y - h * 0.02},
                              {sx + h * 0.16, o.y + h * 0.16}, {sx + stemW / 2, o.y + h * 0.22}},
                             0.8));
    } else {
        // The right head is 0.08 * h higher than the left, and the beam below climbs by the same
        // amount, so the two slopes agree closely. Each stem ends within the beam's thickness and
        // does not poke out above it.
        const Vec a{o.x - h * 0.28, o.y - h * 0.32}, b{o.x + h * 0.22, o.y - h * 0.24};
        parts.push_back(ellipse(a, h * 0.17, h * 0.13, -22));
        parts.push_back(ellipse(b, h * 0.17, h * 0.13, -22));
        const double ax = a.x + h * 0.12, bx = b.x + h * 0.12;
        parts.push_back(capsule({ax, a.y + h * 0.03}, {ax, o.y + h * 0.34}, stemW / 2));
        parts.push_back(capsule({bx, b.y + h * 0.03}, {bx, o.y + h * 0.42}, stemW / 2));
        parts.push_back(roundedPolygon({{ax - stemW / 2, o.y + h * 0.26}, {bx + stemW / 2, o.y + h * 0.34},
                                        {bx + stemW / 2, o.y + h * 0.48}, {ax - stemW / 2, o.y + h * 0.4}},
                                       h * 0.03));
    }
    silhouette(c, parts, colour, ink);
    // A glint on the (first) note head.
    const Vec g = beamed ? Vec{o.x - h * 0.32, o.y - h * 0.28} : Vec{o.x - h * 0.15, o.y - h * 0.27};
    // Painted after the silhouette, whose fill would otherwise cover it.
    fill(c, ellipse(g, h * 0.06, h * 0.035, -22), Colour{1, 1, 1, 0.6});
}

void bubble(Canvas& c, Vec o, double r) {
    fill(c, circle(o, r), Colour::hex(0xbfe6ff, 0.22));
    // A brighter rim inside the edge, as light gathers at the film's edge.
    clipped(c, circle(o, r), [&] {
        // The stroke is centred on the edge and the clip drops its outer half, so a radius of 100
        // gives a rim 8 pixels wide, not 16.
        stroke(c, circle(o, r), Colour::hex(0xffffff, 0.55), r * 0.16);
    });
    stroke(c, circle(o, r), Colour::hex(0x5aa9e6, 0.9), std::max(3.0, r * 0.035));
    // Negative angles lie left of straight up, so this long glint follows the upper left; the
    // small dot at 135 degrees answers it at the lower right.
    stroke(c, curve({polar(o, r * 0.74, -80), polar(o, r * 0.74, -55), polar(o, r * 0.74, -30)}),
           Colour::hex(0xffffff, 0.9), r * 0.09);
    fill(c, circle(polar(o, r * 0.72, -10), r * 0.05), Colour::hex(0xffffff, 0.9));
    fill(c, circle(polar(o, r * 0.7, 135), r * 0.04), Colour::hex(0xffffff, 0.7));
}

// ---------------------------------------------------------------------------------------------
// Cards

void card(Canvas& c, const CardLook& look, const std::string& name,
          const std::function<void(Canvas&, const Box& window)>& picture) {
    const double w = c.width(), h = c.height();
    // Fixed pixels that do not scale with the canvas. The window loses 56 in width and 142 in
    // height, so the canvas must be larger than that: 400 x 500 leaves a window of 344 x 358.
    const double margin = 6, frameSide = 22, band = 108;
    const Shape body = roundRect(margin, margin, w - 2 * margin, h - 2 * margin, 52);
    toon(c, body, Toon(look.frame).noGlint().shadow(0.05).outline({palette::ink, 7}).with([&](Canvas& k) {
        // A soft band of light along the top of the frame.
        fill(k, roundRect(margin, h - margin - frameSide * 0.55, w - 2 * margin, frameSide, 10),
             Colour{1, 1, 1, 0.25});
    }));
    const Box window{margin + frameSide, margin + band, w - margin - frameSide, h - margin - frameSide};
    const Shape pane = roundRect(window.x0, window.y0, window.width(), window.height(), 34);
    fillGradient(c, pane, {0, window.y1}, look.window, {0, window.y0}, look.windowLow);
    // The callback draws in canvas coordinates, not from a zero corner, so it has to place things
    // relative to `window`. Whatever spills past the rounded pane is cut off.
    clipped(c, pane, [&] { picture(c, window); });
    // Follows the picture so that the ink covers the edge where it was clipped.
    outline(c, pane, {palette::ink, 6});

    // The name in the band under the window.
    TextStyle lettering = buttonLettering(64, 6);
    // 64 is the largest size; long names shrink until they fit, ink included. On a card 400 wide
    // the room is 336 x 86.
    lettering = fitted(name, lettering, w - 2 * margin - 2 * frameSide - 8, band - 22);
    drawText(c, name, {w / 2, margin + band / 2 + 2}, lettering);
}

}  // namespace artgen::ui
