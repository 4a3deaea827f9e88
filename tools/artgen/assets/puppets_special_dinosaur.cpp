// The dinosaur family (theme 21): chubby, friendly dinosaurs facing us, with rounded spikes on the
// head, a striped belly, a tail curling out from behind, stubby legs with round toenails and little
// arms. The head nods on the neck (the eyes, mouth, daddy's glasses and sister's flower with it).
// Family cues: daddy's glasses and bow tie, mommy's lashes, pearls and flower, brother's cap and
// freckles, sister's bows and flower, and the baby hatching from its egg with one curly spike.
#include <algorithm>
#include <cmath>

#include "assets/puppets_special.h"
#include "characters/rigs/layouts.h"
#include "draw/face.h"
#include "draw/special_kit.h"

namespace artgen::special {

namespace {

constexpr Colour kNail = Colour::hex(0xfff3d6);
constexpr Colour kShell = Colour::hex(0xfffaf0);
constexpr Colour kShellSpot = Colour::hex(0x9fd87a);

// All measures are in container coordinates with y up. dinoOf fills the fields by position, so a
// field added or moved in the middle silently shifts the numbers after it. The last three have
// defaults and can be left out.
struct Dino {
    int member;
    Colour skin, belly, spikes;
    // Bounds the area the finger picture measures, with 60 to spare above it. The puppet parts
    // don't read it.
    double top;                 // highest point (spikes, cap, curl)
    // Shared by the head, eyes, glasses, flower and mouth parts. It must match the rig's position
    // for them within 0.01, or the generator declares a failing job instead of the picture.
    Vec neck;                   // the pivot the head nods on
    Vec headCentre;
    double headRx, headRy;
    double bodyBottom, bodyTop, bodyHalf;
    double legHalf, legTop, legSpread;
    double armRadius, armLength;
    int lashes = 0;
    bool tuckedTail = false;  // the tail hangs behind, its tip curling out by the foot
    // Stays 0 in dinoOf. dinosaurArt sets it on a copy that just the leg pictures use.
    double legReach = 0;      // how much further up behind the body the legs reach

    bool baby() const { return member == 4; }
    // The baby's eyes take a larger share of the head: 132 * 0.33 = 43.6, where 0.3 would give
    // 39.6.
    double eyeRadius() const { return headRy * (baby() ? 0.33 : 0.3); }
    // A side of -1 is the viewer's left and 1 the viewer's right. Daddy's eyes come out at x 350
    // -/+ 206 * 0.42, about 263.5 and 436.5, both at y 736 + 32 = 768.
    Vec eye(double side) const { return {headCentre.x + side * headRx * 0.42, headCentre.y + headRy * 0.2}; }
    Vec mouth() const { return {headCentre.x, headCentre.y - headRy * 0.46}; }
    // Doubles as the arm's pivot, so changing the body's width or height also moves where the arm
    // turns, and the rig has to follow. For daddy, side 1 gives x 350 + 212 * 0.82 = 523.84 and y
    // 96 + 544 * 0.66 = 455.04.
    Vec shoulder(double side) const {
        return {350 + side * (bodyHalf * 0.82), bodyBottom + (bodyTop - bodyBottom) * 0.66};
    }
};

// Any member other than 0 to 3 gets the baby. specialArt turns away members out of range before it
// comes here.
Dino dinoOf(int member) {
    switch (member) {
    case 0: return {0, Colour::hex(0x5cbf4a), Colour::hex(0xfbe9a8), palette::orange, 948, {350, 606}, {350, 736}, 206, 160, 96, 640, 212, 62, 210, 122, 33, 104};
    case 1: {
        // Slim, so that her little arms show beside her where her puzzle puts them (her pieces
        // centre so), the tail tucked behind her.
        Dino d{1, Colour::hex(0xa47ae0), Colour::hex(0xffe1ef), Colour::hex(0xff7fae), 878, {350, 566}, {350, 686}, 190, 148, 88, 598, 130, 58, 196, 112, 30, 96};
        d.lashes = 3;
        d.tuckedTail = true;
        return d;
    }
    case 2: return {2, Colour::hex(0x3f9ee8), Colour::hex(0xdff3ff), palette::yellow, 800, {350, 500}, {350, 616}, 178, 136, 80, 534, 180, 54, 178, 104, 28, 90};
    case 3: {
        Dino d{3, Colour::hex(0xff86ad), Colour::hex(0xfff0c8), Colour::hex(0x9b6bdf), 760, {350, 474}, {350, 590}, 172, 132, 76, 506, 170, 52, 168, 98, 27, 86};
        d.lashes = 2;
        return d;
    }
    // The limb measures are zero because dinosaurArt gives the baby no arm or leg parts and draws
    // its body with drawEggBody.
    default: return {4, Colour::hex(0xffc94a), Colour::hex(0xfff4d0), Colour::hex(0x6cc644), 600, {350, 312}, {350, 428}, 170, 132, 12, 300, 178, 0, 0, 0, 0, 0};
    }
}

Ink line(double ink) { return inkOf(ink); }

// ---------------------------------------------------------------------------------------------
// The head and what nods with it, drawn about the neck in puppet coordinates (the finger picture
// draws them scaled, with a thicker `ink` so the lines come out the same weight).

// A rounded spike (a dorsal plate seen from the front) standing on `base`.
Shape spike(Vec base, double w, double h, double lean) {
    // The points run from the left foot over the tip to the right foot. The lean moves the tip in
    // full and the shoulders by 0.4 of it while the feet stay put, and the last point dips below
    // the base to give a rounded foot that the shape in front can hide.
    return blob({{base.x - w / 2, base.y}, {base.x - w * 0.3 + lean * 0.4, base.y + h * 0.6}, {base.x + lean, base.y + h},
                 {base.x + w * 0.3 + lean * 0.4, base.y + h * 0.6}, {base.x + w / 2, base.y}, {base.x, base.y - h * 0.2}},
                0.85);
}

// Lists ten points clockwise from the crown, mirrored about the centre. The widest pair sits just
// above the middle, at 0.1 of the half height.
Shape headShape(const Dino& d) {
    const Vec c = d.headCentre;
    const double rx = d.headRx, ry = d.headRy;
    // A round crown over a broad snout.
    return blob({{c.x, c.y + ry}, {c.x + rx * 0.72, c.y + ry * 0.78}, {c.x + rx, c.y + ry * 0.1}, {c.x + rx * 0.96, c.y - ry * 0.45},
                 {c.x + rx * 0.62, c.y - ry * 0.88}, {c.x, c.y - ry}, {c.x - rx * 0.62, c.y - ry * 0.88},
                 {c.x - rx * 0.96, c.y - ry * 0.45}, {c.x - rx, c.y + ry * 0.1}, {c.x - rx * 0.72, c.y + ry * 0.78}});
}

// Paints from back to front: spikes or curl, skull, muzzle, then each member's extras. Eyes,
// mouth, daddy's glasses and sister's flower are left out because they are parts of their own, and
// the finger picture adds them afterwards.
void head(Canvas& c, const Dino& d, double ink) {
    const Vec hc = d.headCentre;
    const double rx = d.headRx, ry = d.headRy;
    const Vec crown{hc.x, hc.y + ry};
    // Spikes along the top of the head, behind it.
    if (d.baby()) {
        // The curl is rooted 24 below the crown so that the skull, painted next, covers its root.
        babyCurl(c, {crown.x - 6, crown.y - 24}, 70, d.spikes, ink, 1);
    } else {
        const int n = 3;
        for (int i = 0; i < n; ++i) {
            // Runs through -1, 0 and 1: the outer spikes stand 0.36 of the half width to each
            // side, 22 lower to follow the curve of the crown, and lean outwards by 14.
            const double t = (i - (n - 1) / 2.0);
            const Vec base{crown.x + t * rx * 0.36, crown.y - 26 - std::abs(t) * 22};
            // Height seen above the crown for the middle spike: 0.44 * 160 = 70.4 for daddy. The
            // 26 added when drawing makes up for the base being sunk 26 into the head. Brother's
            // spikes are a fifth shorter, as he wears a cap over them.
            const double h = (i == 1 ? 0.44 : 0.34) * ry * (d.member == 2 ? 0.8 : 1);
            toon(c, spike(base, rx * 0.34, h + 26, t * 14), Toon(d.spikes).shadow(0.16).noGlint().outline(line(ink)));
        }
    }
    const Shape shape = headShape(d);
    // Used twice, for the fill inside the skull and for the line around it. It ends at 0.92 of the
    // half height below the centre, so a strip of skin is left as the chin.
    const Shape muzzle = ellipse({hc.x, hc.y - ry * 0.5}, rx * 0.66, ry * 0.42);
    toon(c, shape, Toon(d.skin).shadow(0.1).noGlint().outline(line(ink)).with([&](Canvas& k) {
        fill(k, muzzle, d.belly);
        // A few darker spots on the crown.
        for (double s : {-1.0, 1.0}) {
            fill(k, circle({hc.x + s * rx * 0.78, hc.y + ry * 0.52}, ry * 0.08), shadowOf(d.skin, 0.8));
            fill(k, circle({hc.x + s * rx * 0.9, hc.y + ry * 0.28}, ry * 0.05), shadowOf(d.skin, 0.8));
        }
    }));
    // Drawn after the skull is finished, so the muzzle's edge lies on top of both colours. It is
    // thinner than the outer line.
    outline(c, muzzle, line(ink * 0.75));
    // Nostrils and cheeks.
    for (double s : {-1.0, 1.0}) {
        fill(c, ellipse({hc.x + s * rx * 0.16, hc.y - ry * 0.2}, rx * 0.045, ry * 0.035, s * 20), shadowOf(d.skin, 1.8));
        cheek(c, {hc.x + s * rx * 0.66, hc.y - ry * 0.26}, rx * 0.14, ry * 0.1);
    }
    // These extras are baked into head.png. Mommy's flower belongs here, while sister's is drawn
    // by sisterFlower for its own part. Daddy and the baby fall to the default and get nothing.
    switch (d.member) {
    case 1: flower(c, {hc.x + rx * 0.86, hc.y + ry * 0.62}, ry * 0.3, palette::pink, palette::yellow, ink, 5, 15); break;
    case 2:
        freckles(c, {hc.x - rx * 0.4, hc.y - ry * 0.36}, rx * 0.08, rx * 0.022, shadowOf(d.skin, 1.6));
        freckles(c, {hc.x + rx * 0.4, hc.y - ry * 0.36}, rx * 0.08, rx * 0.022, shadowOf(d.skin, 1.6));
        peakedCap(c, {crown.x - 8, crown.y - 32}, rx * 0.95, -12, 1, palette::red, palette::yellow, ink);
        break;
    case 3:
        for (double s : {-1.0, 1.0}) bow(c, {crown.x + s * rx * 0.42, crown.y - 10 - 14}, rx * 0.42, s * 20, palette::magenta, ink);
        break;
    default: break;
    }
}

// `open` runs from 1, wide open, to 0, shut. The blink frames pass 1, 0.45 and 0, and the finger
// picture passes 1.
void eyes(Canvas& c, const Dino& d, double open, double ink) {
    EyeLook look;
    // The lid takes the skin colour so that a closing eye blends into the face around it.
    look.lid = d.skin;
    look.ink = ink;
    look.lashes = d.lashes;
    look.look = {0, 0.1};
    for (double s : {-1.0, 1.0}) puppetEye(c, d.eye(s), d.eyeRadius(), open, look, s);
}

void glasses(Canvas& c, const Dino& d, double ink) {
    // The rings must clear the eyes without meeting. For daddy r is 48 * 1.32 = 63.4 and the eyes
    // are 173 apart, which leaves about 46 for the bridge.
    const double r = d.eyeRadius() * 1.32;
    const Colour frame = Colour::hex(0x7a4a2c);
    const Vec a = d.eye(-1), b = d.eye(1);
    const Shape bridge = curve({{a.x + r, a.y + r * 0.1}, {(a.x + b.x) / 2, a.y + r * 0.3}, {b.x - r, b.y + r * 0.1}});
    for (const Shape& s : {circle(a, r), circle(b, r), bridge}) {
        // Each line is stroked twice: a dark pass wider by `ink` on both sides, then the frame
        // colour over its middle, so the dark rim that remains serves as the outline.
        stroke(c, s, palette::ink, r * 0.22 + 2 * ink);
        stroke(c, s, frame, r * 0.22);
    }
    for (Vec at : {a, b})
        stroke(c, curve({{at.x - r * 0.55, at.y + r * 0.25}, {at.x - r * 0.35, at.y + r * 0.55}}), Colour{1, 1, 1, 0.8}, r * 0.1);
    // Arms of the glasses running back to the ears.
    for (double s : {-1.0, 1.0}) {
        // Starts on the outer edge of the ring on that side. One height serves both arms because
        // the two eyes are level.
        const Vec from{(s < 0 ? a.x : b.x) + s * r, a.y + r * 0.1};
        const Shape arm = curve({from, {from.x + s * r * 0.35, from.y + r * 0.08}});
        stroke(c, arm, palette::ink, r * 0.2 + 2 * ink);
        stroke(c, arm, frame, r * 0.2);
    }
}

// Kept apart from head() because the rig has it as a separate part. It is placed from the head's
// measures, so it follows any change to the head's size.
void sisterFlower(Canvas& c, const Dino& d, double ink) {
    flower(c, {d.headCentre.x - d.headRx * 0.88, d.headCentre.y + d.headRy * 0.56}, d.headRy * 0.32, palette::white,
           palette::yellow, ink, 6, 0);
}

// A wide smile with two little rounded teeth, or the mouth open with the tongue (half as deep
// half open; narrow and deep for a round "oo").
void mouth(Canvas& c, const Dino& d, MouthShape shape, double ink) {
    const bool open = shape != MouthShape::Closed;
    const Vec m = d.mouth();
    const double w = d.headRx * 0.62;
    const Ink l = line(ink);
    // A little rounded tooth hanging from `top`.
    auto tooth = [&](double x, double top, double size) {
        // Most of the tooth hangs below `top`, with 0.15 of its size reaching above it, so that it
        // overlaps the lip it hangs from.
        toon(c, roundRect(x - size * 0.5, top - size * 0.8, size, size * 0.95, size * 0.35),
             Toon(palette::white).shadow(0).noGlint().outline(line(ink * 0.7)));
    };
    if (!open) {
        const Shape smileLine = curve({{m.x - w / 2, m.y + w * 0.14}, {m.x, m.y - w * 0.12}, {m.x + w / 2, m.y + w * 0.14}});
        // The teeth come before the smile line, so that the line runs across them unbroken.
        tooth(m.x - w * 0.11, m.y - w * 0.07, w * 0.14);
        tooth(m.x + w * 0.11, m.y - w * 0.07, w * 0.14);
        stroke(c, smileLine, l.colour, ink * 1.15);
        return;
    }
    // Depth of the open mouth. For daddy w is about 127.7, so h is 71.5 when open, 39.3 when half
    // open and 67.9 when round.
    const double h = w * 0.56 * (shape == MouthShape::Half ? 0.55 : shape == MouthShape::Round ? 0.95 : 1);
    const double n = shape == MouthShape::Round ? 0.55 : 1;  // how wide, of the open mouth
    const Shape hole = blob({{m.x - w * 0.52 * n, m.y + w * 0.13}, {m.x, m.y + w * 0.02}, {m.x + w * 0.52 * n, m.y + w * 0.13},
                             {m.x + w * 0.36 * n, m.y - h * 0.5}, {m.x, m.y - h * 0.82}, {m.x - w * 0.36 * n, m.y - h * 0.5}},
                            0.85);
    fill(c, hole, palette::mouthInside);
    // The tongue is centred close to the bottom of the mouth and reaches past it, so it needs the
    // clip to stay inside.
    clipped(c, hole, [&] { fill(c, ellipse({m.x + w * 0.05 * n, m.y - h * 0.78}, w * 0.3 * n, h * 0.32), palette::tongue); });
    outline(c, hole, l);
    // Drawn after the mouth's line so that the teeth hang in front of it. The square root makes
    // them shrink less than the mouth does: at n = 0.55 they keep about 0.74 of their size.
    tooth(m.x - w * 0.18 * n, m.y + w * 0.06, w * 0.15 * std::sqrt(n));
    tooth(m.x + w * 0.18 * n, m.y + w * 0.06, w * 0.15 * std::sqrt(n));
}

// ---------------------------------------------------------------------------------------------
// Body and limbs

void tail(Canvas& c, const Dino& d) {
    const double bh = d.bodyTop - d.bodyBottom, hw = d.bodyHalf, y0 = d.bodyBottom;
    // Places points relative to the torso: x in half widths from the middle, y in body heights
    // from its bottom. For daddy at(1.56, 0.44), the tail's tip, is about (681, 335).
    auto at = [&](double x, double y) { return Vec{350 + x * hw, y0 + y * bh}; };
    // The tucked tail stays close to the body and ends below its bottom edge. Mommy's lowest
    // point, at -0.15, is 88 - 76.5 = 11.5, still above the container's floor.
    if (d.tuckedTail) {
        toon(c, rotated(spike(at(0.98, 0.04), hw * 0.2, hw * 0.2, 0), at(0.98, 0.04), 40), Toon(d.spikes).shadow(0.15).noGlint().outline(line(7)));
        const Shape shape = blob({at(0.5, 0.3), at(0.82, 0.16), at(0.98, 0.0), at(1.02, -0.1), at(0.94, -0.15), at(0.84, -0.11),
                                  at(0.8, -0.03), at(0.62, 0.08)},
                                 0.9);
        toon(c, shape, Toon(d.skin).shadow(0.14).noGlint().outline(line(7)));
        return;
    }
    // Spikes standing on its upper edge, their feet hidden behind it.
    const Vec spikes[] = {at(1.0, 0.245), at(1.2, 0.25), at(1.38, 0.3)};
    for (int i = 0; i < 3; ++i) {
        // Towards the tip the spikes shrink, from 0.22 to 0.18 and 0.14 of the half width, and
        // tilt further, by 10, 24 and 38 degrees.
        const double size = hw * (0.22 - 0.04 * i);
        toon(c, rotated(spike(spikes[i], size, size, 0), spikes[i], 10 + 14 * i), Toon(d.spikes).shadow(0.15).noGlint().outline(line(7)));
    }
    const Shape shape = blob({at(0.5, 0.34), at(0.9, 0.26), at(1.2, 0.22), at(1.42, 0.28), at(1.56, 0.44), at(1.5, 0.26),
                              at(1.36, 0.13), at(1.12, 0.04), at(0.8, 0.02), at(0.5, 0.08)},
                             0.9);
    toon(c, shape, Toon(d.skin).shadow(0.14).noGlint().outline(line(7)));
}

Shape torsoShape(const Dino& d) { return egg({350, d.bodyBottom}, d.bodyHalf, d.bodyTop - d.bodyBottom, 0.4, 0.22); }

void drawBody(Canvas& c, const Dino& d) {
    const double ink = 7;
    const double bh = d.bodyTop - d.bodyBottom;
    // Painted first, because the tail's root starts half way out from the middle and the torso has
    // to cover it.
    tail(c, d);
    const Shape torso = torsoShape(d);
    const Shape belly = egg({350, d.bodyBottom + bh * 0.06}, d.bodyHalf * 0.62, bh * 0.78, 0.42, 0.2);
    toon(c, torso, Toon(d.skin).shadow(0.1).noGlint().outline(line(ink)).with([&](Canvas& k) {
        fill(k, belly, d.belly);
        clipped(k, belly, [&] {
            // Gives five stripes, at 0.22, 0.36, 0.5, 0.64 and 0.78 of the body height. Each runs
            // out to 0.7 of the half width, past the belly's 0.62, so the clip trims them to its
            // edge.
            for (double t = 0.22; t < 0.85; t += 0.14) {
                const double y = d.bodyBottom + bh * t;
                stroke(k, curve({{350 - d.bodyHalf * 0.7, y + 10}, {350, y - 6}, {350 + d.bodyHalf * 0.7, y + 10}}),
                       shadowOf(d.belly, 1.3), 5);
            }
        });
        // Comes after the clip is released, so the line keeps its full width and covers the
        // stripes' cut ends.
        outline(k, belly, line(ink * 0.75));
        for (double s : {-1.0, 1.0}) {
            fill(k, circle({350 + s * d.bodyHalf * 0.8, d.bodyBottom + bh * 0.45}, bh * 0.04), shadowOf(d.skin, 0.8));
            fill(k, circle({350 + s * d.bodyHalf * 0.74, d.bodyBottom + bh * 0.3}, bh * 0.025), shadowOf(d.skin, 0.8));
        }
    }));
    // For daddy this is y 640 - 65.3 = 574.7, just below the chin at 736 - 160 = 576. The head is
    // drawn later and lies over whatever reaches above that.
    if (d.member == 0) bowTie(c, {350, d.bodyTop - bh * 0.12}, d.bodyHalf * 0.62, palette::red, ink);
    if (d.member == 1) {
        // Mommy's necklace ends at y 555, behind the head whose chin is at 538, and hangs to 496
        // in the middle, so the loose ends don't show.
        const double y = d.bodyTop - bh * 0.1;
        necklace(c, {{350 - d.bodyHalf * 0.5, y + 8}, {350, y - bh * 0.1}, {350 + d.bodyHalf * 0.5, y + 8}}, 9, palette::white, ink * 0.6);
    }
}

void drawLeg(Canvas& c, const Dino& d, double side) {
    const double ink = 7;
    const double x = 350 + side * d.legSpread, w = d.legHalf;
    // The extension goes behind the leg. It starts 30 below legTop for overlap, and its top is the
    // leg's own top, legTop + 0.3 * w, raised by exactly legReach.
    if (d.legReach > 0)
        toon(c, roundRect(x - w, d.legTop - 30, 2 * w, d.legReach + w * 0.3 + 30, w * 0.8),
             Toon(d.skin).shadow(0.14).noGlint().outline(line(ink)));
    const Shape leg = blob({{x - w, d.legTop}, {x - w * 1.02, d.legTop * 0.4}, {x - w * 1.2, 16}, {x - w * 0.6, 5}, {x + w * 0.6, 5},
                            {x + w * 1.2, 16}, {x + w * 1.02, d.legTop * 0.4}, {x + w, d.legTop}, {x, d.legTop + w * 0.3}},
                           0.85);
    toon(c, leg, Toon(d.skin).shadow(0.14).noGlint().outline(line(ink)));
    // A longer leg runs on up without a seam.
    if (d.legReach > 0) fill(c, roundRect(x - w + ink / 2 + 1, d.legTop - 24, 2 * w - ink - 2, w * 0.3 + 48, 0), d.skin);
    for (int i = -1; i <= 1; ++i)
        toon(c, ellipse({x + i * w * 0.62, 20}, w * 0.24, w * 0.2), Toon(kNail).shadow(0).noGlint().outline(line(ink * 0.8)));
}

// The arm starts at the shoulder, the same point dinosaurArt gives as its pivot, so it turns about
// its root.
void drawArm(Canvas& c, const Dino& d, double side) {
    const double ink = 7;
    const Vec s = d.shoulder(side);
    const double a = 62 * M_PI / 180;  // out to the side, a little down
    // The angle is measured from straight down, and `side` mirrors it. For daddy the hand lies
    // about 91.8 outwards and 48.8 below the shoulder.
    const Vec dir{side * std::sin(a), -std::cos(a)};
    const Vec hand = s + dir * d.armLength;
    // The middle point is lifted by 6, which gives the arm a slight bend.
    toon(c, limb({s, s + dir * (d.armLength * 0.5) + Vec{0, 6}, hand}, d.armRadius), Toon(d.skin).shadow(0.16).noGlint().outline(line(ink)));
    // Three little claws.
    for (int i = -1; i <= 1; ++i) {
        // Fans the claws half a radian, about 29 degrees, to either side of the arm's own
        // direction. Set at 0.95 of the radius, they straddle the edge of the hand.
        const double ca = a + i * 0.5;
        const Vec cdir{side * std::sin(ca), -std::cos(ca)};
        toon(c, ellipse(hand + cdir * (d.armRadius * 0.95), d.armRadius * 0.3, d.armRadius * 0.22, -side * (ca * 180 / M_PI - 90)),
             Toon(kNail).shadow(0).noGlint().outline(line(ink * 0.8)));
    }
}

// The baby's body: the bottom of its egg shell, the little body showing above the rim and two
// tiny hands holding on to it.
void drawEggBody(Canvas& c, const Dino& d) {
    // The order matters here: the little body first, the shell over its lower part, and the hands
    // last so that they lie over the rim.
    const double ink = 7;
    const double rim = 276;
    // The little body inside.
    toon(c, ellipse({350, rim + 10}, 120, 74), Toon(d.skin).shadow(0.1).noGlint().outline(line(ink)).with([&](Canvas& k) {
        fill(k, ellipse({350, rim + 4}, 70, 60), d.belly);
    }));
    const double hw = d.bodyHalf;
    std::vector<Vec> edge;
    const int teeth = 7;
    // Fifteen points from left to right, even ones 8 above the rim and odd ones 22 below it,
    // giving a jagged edge. The last term lifts the middle by up to 24, so the edge bows upwards:
    // the middle dip is at 276 - 22 + 24 = 278.
    for (int i = 0; i <= teeth * 2; ++i) {
        const double t = double(i) / (teeth * 2);
        const double x = 350 - hw * 0.98 + t * hw * 1.96;
        edge.push_back({x, rim + (i % 2 == 0 ? 8 : -22) + 24 * (1 - std::pow((x - 350) / hw, 2))});
    }
    std::vector<Vec> outlinePts = edge;
    // Carries on from the right end of the jagged edge, round the bottom and back to the left.
    // Running it the other way would make the outline cross itself. The lowest point, at i = 8, is
    // 246 - 234 * 0.98, about 16.7.
    for (int i = 0; i <= 16; ++i) {
        const double a = i / 16.0 * M_PI;
        outlinePts.push_back({350 + hw * std::cos(a) * 1.0, rim - 30 - std::sin(a) * (rim - 42) * 0.98 + (1 - std::sin(a)) * 20});
    }
    const Shape shell = roundedPolygon(outlinePts, 6);
    toon(c, shell, Toon(kShell).shadow(0.12).outline(line(ink)).with([&](Canvas& k) {
        for (Vec p : {Vec{260, 180}, Vec{420, 120}, Vec{330, 70}, Vec{450, 230}, Vec{215, 90}})
            fill(k, ellipse(p, 26, 20), kShellSpot);
    }));
    for (double s : {-1.0, 1.0}) {
        const Vec hand{350 + s * 80, rim + 4};
        toon(c, ellipse(hand, 30, 22), Toon(d.skin).shadow(0.12).noGlint().outline(line(ink)));
        for (int i = -1; i <= 1; ++i)
            toon(c, ellipse({hand.x + i * 15, hand.y - 16}, 7, 6), Toon(kNail).shadow(0).noGlint().outline(line(ink * 0.6)));
    }
}

}  // namespace

ArtPuppet dinosaurArt(int member) {
    const Dino d = dinoOf(member);
    ArtPuppet art;
    if (!d.baby()) {
        art.parts.push_back({d.shoulder(-1), {{"arm_r.png", [d](Canvas& c) { drawArm(c, d, -1); }}}});
        art.parts.push_back({d.shoulder(1), {{"arm_l.png", [d](Canvas& c) { drawArm(c, d, 1); }}}});
        // Where the dinosaur's puzzle wants longer legs, they reach further up behind the body.
        Dino legs = d;
        legs.legReach = rig::specialMove(21, member, "leg_r.png").growth;
        art.parts.push_back({std::nullopt, {{"leg_r.png", [legs](Canvas& c) { drawLeg(c, legs, -1); }}}});
        art.parts.push_back({std::nullopt, {{"leg_l.png", [legs](Canvas& c) { drawLeg(c, legs, 1); }}}});
        art.parts.push_back({std::nullopt, {{"body.png", [d](Canvas& c) { drawBody(c, d); }}}});
    } else {
        art.parts.push_back({std::nullopt, {{"body.png", [d](Canvas& c) { drawEggBody(c, d); }}}});
    }
    art.parts.push_back({d.neck, {{"head.png", [d](Canvas& c) { head(c, d, 7); }}}});
    art.parts.push_back({d.neck,
                         {{"eye1.png", [d](Canvas& c) { eyes(c, d, 1, 7); }},
                          {"eye2.png", [d](Canvas& c) { eyes(c, d, 0.45, 7); }},
                          {"eye3.png", [d](Canvas& c) { eyes(c, d, 0, 7); }}}});
    if (member == 0) art.parts.push_back({d.neck, {{"glasses.png", [d](Canvas& c) { glasses(c, d, 7); }}}});
    if (member == 3) art.parts.push_back({d.neck, {{"flower.png", [d](Canvas& c) { sisterFlower(c, d, 7); }}}});
    art.parts.push_back({d.neck,
                         {{"mouth1.png", [d](Canvas& c) { mouth(c, d, MouthShape::Closed, 7); }},
                          {"mouth2.png", [d](Canvas& c) { mouth(c, d, MouthShape::Open, 7); }},
                          {"mouth3.png", [d](Canvas& c) { mouth(c, d, MouthShape::Half, 7); }},
                          {"mouth4.png", [d](Canvas& c) { mouth(c, d, MouthShape::Round, 7); }}}});

    // The finger picture: the dinosaur's head on a sleeve of its skin with the striped belly; the
    // baby peeks out of the spotted bottom of its egg shell, cracked open round the top, as it
    // hatches on its puppet (the shell drawn last, its teeth over the baby's chin).
    const auto eggShell = [](Canvas& c, double ink) {
        std::vector<Vec> rim{{46, 8}, {144, 8}, {164, 48}, {166, 88}};
        const int teeth = 6;
        for (int i = 0; i <= teeth * 2; ++i) rim.push_back({164 - 138.0 * i / (teeth * 2), i % 2 ? 116.0 : 90.0});
        rim.insert(rim.end(), {{24, 88}, {26, 48}});
        toon(c, roundedPolygon(rim, 5), Toon(kShell).shadow(0.12).outline(inkOf(ink)).with([&](Canvas& k) {
            for (Vec p : {Vec{60, 34}, Vec{116, 24}, Vec{142, 66}, Vec{52, 76}, Vec{98, 58}})
                fill(k, ellipse(p, 14, 11), kShellSpot);
        }));
    };
    art.finger = [d, eggShell](Canvas& c) {
        const double ink = 5;
        if (!d.baby()) {
            const Shape sleeve = roundedPolygon({{40, 8}, {150, 8}, {142, 118}, {48, 118}}, 24);
            toon(c, sleeve, Toon(d.skin).shadow(0.12).noGlint().outline(inkOf(ink)).with([&](Canvas& k) {
                const Shape belly = ellipse({95, 52}, 34, 56);
                fill(k, belly, d.belly);
                clipped(k, belly, [&] {
                    for (double y = 22; y < 110; y += 18) stroke(k, curve({{55, y + 4}, {95, y - 4}, {135, y + 4}}), shadowOf(d.belly, 1.3), 3);
                });
                outline(k, belly, inkOf(3.5));
            }));
        }
        auto wholeHead = [d](Canvas& k, double w) {
            head(k, d, w);
            eyes(k, d, 1, w);
            if (d.member == 0) glasses(k, d, w);
            if (d.member == 3) sisterFlower(k, d, w);
            mouth(k, d, MouthShape::Closed, w);
        };
        const double bottom = d.headCentre.y - d.headRy;
        const Box drawn = paintedBounds({0, bottom - 20, 700, d.top + 60}, [&](Canvas& k) { wholeHead(k, 7); });
        const double s = std::min(174 / drawn.width(), 150 / (drawn.y1 - bottom));
        withSaved(c.cr(), [&] {
            cairo_translate(c.cr(), 95, 92);
            cairo_scale(c.cr(), s, s);
            cairo_translate(c.cr(), -drawn.centre().x, -bottom);
            wholeHead(c, ink / s);
        });
        if (d.baby()) eggShell(c, ink);
    };
    return art;
}

}  // namespace artgen::special
