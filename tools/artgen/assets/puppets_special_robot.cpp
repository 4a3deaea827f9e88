// The robot family (theme 20): boxy, rounded robots in bright enamel with steel limbs. Arms hang
// from the shoulders behind the body and sway; accordion legs end in round boots; the head carries
// a face plate with a light-up smile (the robots have no mouth part) and the eyes sit in steel
// bezels. Family cues: daddy's moustache plate and bow tie, mommy's side-ponytail antenna with a
// flower and her lashes, brother's cap and freckle lights, sister's two antenna pigtails with bows,
// baby's round head with a curly spring antenna.
#include <algorithm>
#include <cmath>

#include "assets/puppets_special.h"
#include "characters/rigs/layouts.h"
#include "draw/face.h"
#include "draw/special_kit.h"

namespace artgen::special {

namespace {

constexpr Colour kSteel = Colour::hex(0xb8c4d6);
constexpr Colour kSteelDark = Colour::hex(0x8d9bb3);
constexpr Colour kPlate = Colour::hex(0xeefaff);
constexpr Colour kIris = Colour::hex(0x2b4f9e);
constexpr Colour kLight = Colour::hex(0xff5d7a);  // the heart light and the smile's glow

struct Robot {
    int member;
    Colour enamel, accent;
    double top;                      // highest point (antenna, cap, bows)
    double headBottom, headTop, headHalf, headRound;
    double bodyBottom, bodyTop, bodyHalf;
    double hipY, legHalf, bootHalf;  // legs from the hips down to the floor
    double armRadius, handRadius;
    int lashes = 0;
    double neckReach = 30;           // how far the neck reaches up behind the head

    double headMid() const { return (headBottom + headTop) / 2; }
    double headHeight() const { return headTop - headBottom; }
    double eyeRadius() const { return headHalf * (member == 4 ? 0.28 : 0.235); }
    Vec eye(double side) const {
        return {350 + side * headHalf * 0.43, headBottom + headHeight() * (member == 4 ? 0.6 : member == 2 ? 0.57 : 0.64)};
    }
    Vec shoulder(double side) const { return {350 + side * (bodyHalf - 12), bodyTop - 0.18 * (bodyTop - bodyBottom)}; }
    double legX(double side) const { return 350 + side * bodyHalf * 0.48; }
};

Robot robotOf(int member) {
    switch (member) {
    case 0: return {0, Colour::hex(0x4f8fe0), palette::orange, 948, 608, 866, 180, 0.32, 262, 592, 186, 300, 36, 68, 28, 42};
    case 1: {
        Robot r{1, Colour::hex(0xb77be6), Colour::hex(0xff7fae), 878, 582, 826, 168, 0.4, 248, 566, 166, 286, 33, 62, 26, 39};
        r.lashes = 3;
        return r;
    }
    case 2: return {2, Colour::hex(0x4cbf6a), palette::yellow, 796, 524, 736, 156, 0.32, 228, 512, 150, 262, 31, 58, 24, 37};
    case 3: {
        Robot r{3, Colour::hex(0xff8a9e), palette::teal, 758, 478, 684, 154, 0.4, 208, 466, 140, 242, 30, 55, 23, 35};
        r.lashes = 2;
        return r;
    }
    default: return {4, Colour::hex(0xffc93a), Colour::hex(0x58b8f0), 598, 314, 544, 158, 0.8, 150, 330, 134, 176, 28, 54, 21, 32};
    }
}

Ink line(double ink) { return inkOf(ink); }

// ---------------------------------------------------------------------------------------------
// Head, with everything that sits on it; drawn in puppet coordinates (the finger picture draws it
// scaled, with a thicker `ink` so its lines come out the same weight).

void antennaStick(Canvas& c, Vec from, Vec to, double ink) {
    stroke(c, curve({from, to}), palette::ink, 10 + 2 * ink);
    stroke(c, curve({from, to}), kSteelDark, 10);
}

void ball(Canvas& c, Vec at, double r, Colour colour, double ink) {
    toon(c, circle(at, r), Toon(colour).shadow(0.18).outline(line(ink)));
}

void head(Canvas& c, const Robot& r, double ink) {
    const double hh = r.headHeight(), top = r.headTop;
    // Behind the head: antennas, ponytail and ear bolts.
    switch (r.member) {
    case 0:
        antennaStick(c, {350, top - 20}, {350, r.top - 22}, ink);
        ball(c, {350, r.top - 20}, 16, r.accent, ink);
        break;
    case 1: {
        // A side ponytail: a springy cable from the crown falling to one side, ending in a pom.
        const double hw = r.headHalf;
        const Shape cable = curve({{350 + 0.2 * hw, top - 10}, {350 + 0.75 * hw, r.top - 14}, {350 + 1.12 * hw, r.top - 44},
                                   {350 + 1.2 * hw, top - 40}});
        stroke(c, cable, palette::ink, 28 + 2 * ink);
        stroke(c, cable, r.enamel, 28);
        toon(c, ellipse({350 + 1.18 * hw, top - 78}, 30, 44, 8), Toon(r.enamel).shadow(0.15).outline(line(ink)));
        // The hair tie: a pink band round the cable.
        toon(c, ellipse({350 + 1.2 * hw, top - 36}, 22, 10, 8), Toon(r.accent).shadow(0).noGlint().outline(line(ink * 0.8)));
        break;
    }
    case 2: antennaStick(c, {350, top - 20}, {350, r.top - 12}, ink); break;
    case 3:
        for (double s : {-1.0, 1.0}) {
            const Vec base{350 + s * r.headHalf * 0.5, top - 20}, tip{350 + s * r.headHalf * 1.05, r.top - 22};
            antennaStick(c, base, tip, ink);
            ball(c, tip, 18, r.accent, ink);
        }
        break;
    default: break;
    }
    for (double s : {-1.0, 1.0}) {
        const Vec bolt{350 + s * (r.headHalf + 6), r.headMid() - hh * 0.04};
        toon(c, roundRect(bolt.x - 22, bolt.y - 34, 44, 68, 18), Toon(kSteel).shadow(0.2).noGlint().outline(line(ink)));
        toon(c, circle({bolt.x + s * 10, bolt.y}, 12), Toon(r.accent).shadow(0).noGlint().outline(line(ink)));
    }
    // The head and its face plate.
    const double w = 2 * r.headHalf;
    const Shape shape = roundRect(350 - r.headHalf, r.headBottom, w, hh, std::min(w, hh) * r.headRound * 0.5);
    const double pw = w * 0.8, ph = hh * 0.72;
    const Shape plate = roundRect(350 - pw / 2, r.headBottom + hh * 0.1, pw, ph, std::min(pw, ph) * (r.member == 4 ? 0.45 : 0.24));
    toon(c, shape, Toon(r.enamel).shadow(0.1).outline(line(ink)).with([&](Canvas& k) {
        fill(k, plate, kPlate);
        shadeCrescent(k, plate, 10, {0.6, -0.8}, Colour{0.86, 0.9, 0.96, 1});
        outline(k, plate, line(ink * 0.8));
        // Rivets in the corners of the head.
        for (double sx : {-1.0, 1.0})
            fill(k, circle({350 + sx * (r.headHalf - 22), r.headTop - 22}, 6), shadowOf(r.enamel, 1.6));
    }));
    // The light-up smile: a glowing strip bent into a grin, between rosy lights.
    const double my = r.headBottom + hh * (r.member == 2 ? 0.23 : 0.25), mw = r.headHalf * (r.member == 4 ? 0.5 : 0.62);
    const Shape grin = curve({{350 - mw / 2, my + hh * 0.04}, {350, my - hh * 0.05}, {350 + mw / 2, my + hh * 0.04}});
    stroke(c, grin, palette::ink, 16 + 2 * ink);
    stroke(c, grin, kLight, 16);
    stroke(c, curve({{350 - mw * 0.3, my + hh * 0.0}, {350 - mw * 0.12, my - hh * 0.03}}), highlightOf(kLight, 1.3), 5);
    for (double s : {-1.0, 1.0}) cheek(c, {350 + s * r.headHalf * 0.58, my + hh * 0.05}, r.headHalf * 0.13, r.headHalf * 0.09);
    // On the head.
    switch (r.member) {
    case 0: moustache(c, {350, my + hh * 0.14}, r.headHalf * 0.78, Colour::hex(0x6b7a92), ink); break;
    case 1: flower(c, {350 + 48, top - 6}, 34, palette::pink, palette::yellow, ink, 5, 10); break;
    case 2:
        peakedCap(c, {350 - 6, top - 26}, r.headHalf * 1.18, -14, 1, palette::red, palette::yellow, ink);
        freckles(c, {350 - r.headHalf * 0.55, my + hh * 0.16}, 12, 4, shadowOf(kLight, 0.6));
        freckles(c, {350 + r.headHalf * 0.55, my + hh * 0.16}, 12, 4, shadowOf(kLight, 0.6));
        break;
    case 3:
        for (double s : {-1.0, 1.0})
            bow(c, {350 + s * r.headHalf * 0.74, top + 12}, 80, s * 22, palette::magenta, ink);
        break;
    default: {
        // A curly spring antenna, the baby's curl.
        babyCurl(c, {350, top - 12}, 78, kSteelDark, ink, 1);
        break;
    }
    }
}

void eyes(Canvas& c, const Robot& r, double open, double ink) {
    EyeLook look;
    look.lid = r.enamel;
    look.iris = kIris;
    look.ink = ink;
    look.lashes = r.lashes;
    look.look = {0, 0.1};
    look.shutter = true;
    const double er = r.eyeRadius();
    for (double s : {-1.0, 1.0}) {
        const Vec at = r.eye(s);
        // The steel bezel and the dark lens behind the eye.
        toon(c, circle(at, er * 1.22), Toon(kSteel).shadow(0.2).outline(line(ink)));
        fill(c, circle(at, er * 1.02), kPlate);
        puppetEye(c, at, er, open, look, s);
    }
}

// ---------------------------------------------------------------------------------------------
// Body, limbs

void drawBody(Canvas& c, const Robot& r) {
    const double ink = 7;
    const double bh = r.bodyTop - r.bodyBottom, w = 2 * r.bodyHalf;
    // The neck the head sits on.
    toon(c, roundRect(350 - r.bodyHalf * 0.28, r.bodyTop - 20, r.bodyHalf * 0.56, r.headBottom - r.bodyTop + 20 + r.neckReach, 10),
         Toon(kSteel).shadow(0.25).noGlint().outline(line(ink)).with([&](Canvas& k) {
             for (double y = r.bodyTop + 6; y < r.headBottom + 20; y += 16)
                 stroke(k, curve({{350 - r.bodyHalf * 0.3, y}, {350 + r.bodyHalf * 0.3, y}}), kSteelDark, 4);
         }));
    const Shape torso = roundRect(350 - r.bodyHalf, r.bodyBottom, w, bh, std::min(w, bh) * (r.member == 4 ? 0.36 : 0.22));
    const double pw = w * 0.56, ph = bh * 0.44;
    const Shape panel = roundRect(350 - pw / 2, r.bodyBottom + bh * 0.3, pw, ph, 24);
    toon(c, torso, Toon(r.enamel).shadow(0.1).outline(line(ink)).with([&](Canvas& k) {
        // A belt of enamel in the accent colour round the hips.
        fill(k, roundRect(350 - r.bodyHalf - 10, r.bodyBottom - 10, w + 20, bh * 0.16 + 10, 0), shadowOf(r.enamel, 0.5));
        stroke(k, curve({{350 - r.bodyHalf, r.bodyBottom + bh * 0.16}, {350 + r.bodyHalf, r.bodyBottom + bh * 0.16}}), palette::ink, ink * 0.7);
    }));
    toon(c, panel, Toon(kPlate).shadow(0.08).noGlint().outline(line(ink)));
    // On the panel: a heart light and three buttons.
    const Vec heartAt{350 - pw * 0.18, r.bodyBottom + bh * 0.3 + ph * 0.52};
    toon(c, heart(heartAt, std::min(pw, ph) * 0.42), Toon(kLight).shadow(0.15).outline(line(ink * 0.8)));
    const Colour buttons[] = {palette::yellow, palette::green, palette::blue};
    for (int i = 0; i < 3; ++i)
        toon(c, circle({350 + pw * 0.3, r.bodyBottom + bh * 0.3 + ph * (0.78 - 0.28 * i)}, std::min(pw, ph) * 0.085),
             Toon(buttons[i]).shadow(0.15).outline(line(ink * 0.7)));
    // Bolts on the shoulders.
    for (double s : {-1.0, 1.0}) fill(c, circle({350 + s * (r.bodyHalf - 26), r.bodyTop - 26}, 7), shadowOf(r.enamel, 1.6));
    if (r.member == 0) bowTie(c, {350, r.bodyTop - 14}, 110, palette::red, ink);
    if (r.member == 1)
        necklace(c, {{350 - r.bodyHalf * 0.5, r.bodyTop - 8}, {350, r.bodyTop - 48}, {350 + r.bodyHalf * 0.5, r.bodyTop - 8}},
                 9, palette::pink, ink * 0.6);
}

void drawArm(Canvas& c, const Robot& r, double side) {
    const double ink = 7;
    const Vec s = r.shoulder(side);
    const double len = 0.78 * (r.bodyTop - r.bodyBottom);
    const double a = 24 * M_PI / 180;
    const Vec dir{side * std::sin(a), -std::cos(a)};
    const Vec elbow = s + dir * (len * 0.5) + Vec{side * 6, 0};
    const Vec hand = s + dir * len + Vec{-side * 4, 0};
    const Shape tube = limb({s, elbow, hand}, r.armRadius);
    toon(c, tube, Toon(kSteel).shadow(0.2).noGlint().outline(line(ink)).with([&](Canvas& k) {
        // Accordion ribs across the tube.
        for (double t = 0.2; t < 0.95; t += 0.11) {
            const Vec at = s + dir * (len * t);
            const Vec across{-dir.y, dir.x};
            stroke(k, curve({at - across * (r.armRadius + 4), at + dir * 4, at + across * (r.armRadius + 4)}), kSteelDark, 4);
        }
    }));
    toon(c, circle(s, r.armRadius * 1.45), Toon(r.enamel).shadow(0.15).noGlint().outline(line(ink)));
    // The hand: a round grip open at its bottom, like a friendly pincer.
    const double hr = r.handRadius;
    const Vec hc = hand + dir * (hr * 0.55);
    const Shape grip = blob({hc + Vec{-hr, hr * 0.2}, hc + Vec{-hr * 0.55, hr * 0.9}, hc + Vec{hr * 0.55, hr * 0.9},
                             hc + Vec{hr, hr * 0.2}, hc + Vec{hr * 0.75, -hr * 0.75}, hc + Vec{hr * 0.3, -hr * 0.55},
                             hc + Vec{0, -hr * 0.1}, hc + Vec{-hr * 0.3, -hr * 0.55}, hc + Vec{-hr * 0.75, -hr * 0.75}},
                            0.9);
    toon(c, grip, Toon(r.accent).shadow(0.16).outline(line(ink)));
    toon(c, circle(hand, r.armRadius * 0.95), Toon(kSteelDark).shadow(0).noGlint().outline(line(ink)));
}

void drawLeg(Canvas& c, const Robot& r, double side) {
    const double ink = 7;
    const double x = r.legX(side);
    const double bootH = r.bootHalf * 0.95;
    const Shape tube = roundRect(x - r.legHalf, bootH - 20, 2 * r.legHalf, r.hipY - bootH + 40, r.legHalf * 0.8);
    toon(c, tube, Toon(kSteel).shadow(0.2).noGlint().outline(line(ink)).with([&](Canvas& k) {
        for (double y = bootH + 14; y < r.hipY; y += 22)
            stroke(k, curve({{x - r.legHalf - 4, y}, {x, y - 5}, {x + r.legHalf + 4, y}}), kSteelDark, 4);
    }));
    // A round boot, toe out a little.
    const double bx = x + side * 10, bw = r.bootHalf;
    const Shape boot = blob({{bx - bw, 10}, {bx - bw * 0.95, bootH * 0.7}, {bx - bw * 0.4, bootH * 1.08}, {bx + bw * 0.4, bootH * 1.08},
                             {bx + bw * 0.95, bootH * 0.7}, {bx + bw, 10}, {bx, 6}},
                            0.85);
    toon(c, boot, Toon(r.enamel).shadow(0.14).outline(line(ink)).with([&](Canvas& k) {
        fill(k, roundRect(bx - bw - 10, 0, 2 * bw + 20, 26, 0), kSteelDark);
        stroke(k, curve({{bx - bw, 26}, {bx + bw, 26}}), palette::ink, ink * 0.7);
    }));
}

}  // namespace

ArtPuppet robotArt(int member) {
    const Robot r = robotOf(member);
    ArtPuppet art;
    art.parts.push_back({r.shoulder(-1), {{"hand_r.png", [r](Canvas& c) { drawArm(c, r, -1); }}}});
    art.parts.push_back({r.shoulder(1), {{"hand_l.png", [r](Canvas& c) { drawArm(c, r, 1); }}}});
    // Where the robot's puzzle wants longer legs, they reach further up behind the body.
    Robot legs = r;
    legs.hipY += rig::specialMove(20, member, "leg_r.png").growth;
    art.parts.push_back({std::nullopt, {{"leg_r.png", [legs](Canvas& c) { drawLeg(c, legs, -1); }}}});
    art.parts.push_back({std::nullopt, {{"leg_l.png", [legs](Canvas& c) { drawLeg(c, legs, 1); }}}});
    // Where the puzzle sets the head lower on the body, the neck reaches just under its chin (a
    // puzzle may lay the body over the head).
    Robot body = r;
    const double lower = rig::specialMove(20, member, "head.png").shift.y - rig::specialMove(20, member, "body.png").shift.y;
    if (lower != 0) body.headBottom += lower, body.neckReach = 6;
    art.parts.push_back({std::nullopt, {{"body.png", [body](Canvas& c) { drawBody(c, body); }}}});
    art.parts.push_back({std::nullopt, {{"head.png", [r](Canvas& c) { head(c, r, 7); }}}});
    art.parts.push_back({std::nullopt,
                         {{"eye1.png", [r](Canvas& c) { eyes(c, r, 1, 7); }},
                          {"eye2.png", [r](Canvas& c) { eyes(c, r, 0.45, 7); }},
                          {"eye3.png", [r](Canvas& c) { eyes(c, r, 0, 7); }}}});

    // The finger picture: the robot's head on an enamel sleeve with a heart light.
    art.finger = [r](Canvas& c) {
        const double ink = 5;
        const Shape sleeve = roundedPolygon({{40, 8}, {150, 8}, {140, 118}, {50, 118}}, 22);
        toon(c, sleeve, Toon(r.enamel).shadow(0.12).noGlint().outline(inkOf(ink)).with([&](Canvas& k) {
            fill(k, roundRect(30, 0, 130, 26, 0), shadowOf(r.enamel, 0.5));
            stroke(k, curve({{30, 26}, {160, 26}}), palette::ink, 3.5);
        }));
        toon(c, heart({95, 64}, 36), Toon(kLight).shadow(0.15).outline(inkOf(4)));
        // Scaled so the head with everything on it fits above the sleeve, centred on the sleeve.
        const Box drawn = paintedBounds({0, r.headBottom - 20, 700, r.top + 40}, [&](Canvas& k) {
            head(k, r, 7);
            eyes(k, r, 1, 7);
        });
        const double s = std::min(172 / drawn.width(), 146 / (drawn.y1 - r.headBottom));
        withSaved(c.cr(), [&] {
            cairo_translate(c.cr(), 95, 96);
            cairo_scale(c.cr(), s, s);
            cairo_translate(c.cr(), -drawn.centre().x, -r.headBottom);
            head(c, r, ink / s);
            eyes(c, r, 1, ink / s);
        });
    };
    return art;
}

}  // namespace artgen::special
