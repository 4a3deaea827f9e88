// The monster family (theme 22): round, furry, friendly monsters. Each is one big fuzzy body with
// its face on it (there is no head part), ears that flap out from behind the top, little arms that
// sway from behind the sides and stubby feet. Daddy and the baby have one big eye, the others two.
// Family cues: daddy's moustache and bow tie, mommy's lashes, flower and pearls, brother's cap and
// freckles, sister's two pigtail tufts with bows, and the baby's curl and wiggling pacifier.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/puppets_special.h"
#include "draw/face.h"
#include "draw/special_kit.h"
#include "framework/rng.h"

namespace artgen::special {

namespace {

constexpr Colour kToe = Colour::hex(0xfff3d6);
constexpr Colour kInnerEar = Colour::hex(0xffb3c6);

struct Monster {
    int member;
    Colour fur, belly, spots;
    double bodyBottom, bodyTop, bodyHalf;  // the furry body, an egg
    double eyeY, eyeRadius, eyeSpread;     // one eye when the spread is 0
    double mouthY, mouthWidth;
    Vec earRoot;                           // the right-hand (viewer's left) ear's root; mirrored for the other
    double earLength, earWidth, earLean;   // lean: degrees out from straight up
    double armRadius, armLength;
    double legHalf, legTop, legSpread;
    int lashes = 0;
    bool bellyPatch = true;

    bool baby() const { return member == 4; }
    double height() const { return bodyTop - bodyBottom; }
    Vec ear(double side) const { return {350 + side * (350 - earRoot.x), earRoot.y}; }
    Vec shoulder(double side) const { return {350 + side * bodyHalf * 0.84, bodyBottom + height() * 0.46}; }
};

Monster monsterOf(int member) {
    switch (member) {
    case 0:
        return {0, Colour::hex(0x2fbfb0), Colour::hex(0xc9f4ea), Colour::hex(0x1f8f9a), 118, 812, 236, 612, 92, 0, 436, 210,
                {236, 742}, 178, 92, 24, 34, 110, 64, 176, 116};
    case 1: {
        Monster m{1, Colour::hex(0xc872e0), Colour::hex(0xf6dcff), Colour::hex(0xa04fc0), 108, 760, 218, 580, 56, 78, 418, 180,
                  {246, 700}, 160, 80, 22, 31, 100, 58, 166, 108};
        m.lashes = 3;
        return m;
    }
    case 2:
        return {2, Colour::hex(0xff9a3c), Colour::hex(0xffe6c4), Colour::hex(0xe0702a), 98, 690, 204, 534, 54, 74, 384, 168,
                {256, 630}, 132, 74, 20, 29, 94, 55, 156, 100};
    case 3: {
        Monster m{3, Colour::hex(0xff78a6), Colour::hex(0xffe2ec), Colour::hex(0xe0507e), 94, 660, 196, 512, 52, 72, 370, 160,
                  {262, 600}, 118, 70, 22, 28, 90, 52, 150, 96};
        m.lashes = 2;
        return m;
    }
    default:
        return {4, Colour::hex(0xa6dc48), Colour::hex(0xeefac8), Colour::hex(0x78b42c), 40, 516, 206, 334, 80, 0, 208, 120,
                {270, 456}, 100, 66, 26, 0, 0, 0, 0, 0};
    }
}

Ink line(double ink) { return inkOf(ink); }

std::vector<Vec> bodyControls(const Monster& m) {
    return eggPoints({350, m.bodyBottom}, m.bodyHalf, m.height(), m.baby() ? 0.46 : 0.42, 0.12);
}

// The furry body with its belly and spots (no face: eyes and mouth are parts of their own; the
// face's still pieces, cheeks and moustache, are painted on by `face`).
void furryBody(Canvas& c, const Monster& m, double ink) {
    Rng rng("monster body " + std::to_string(m.member));
    const Shape body = fur(bodyControls(m), m.baby() ? 46 : 54, rng);
    const double h = m.height();
    toon(c, body, Toon(m.fur).shadow(0.08).noGlint().outline(line(ink)).with([&](Canvas& k) {
        Rng tufts("monster belly " + std::to_string(m.member));
        if (m.bellyPatch)
            fill(k, fur(eggPoints({350, m.bodyBottom + h * 0.05}, m.bodyHalf * 0.62, h * (m.baby() ? 0.46 : 0.42), 0.45, 0.1), 34, tufts),
                 m.belly);
        // Spots on the shoulders and flanks.
        const Vec spots[] = {{-0.72, 0.62}, {-0.58, 0.78}, {0.7, 0.66}, {0.8, 0.48}, {-0.8, 0.4}};
        for (int i = 0; i < 5; ++i)
            fill(k, circle({350 + spots[i].x * m.bodyHalf, m.bodyBottom + spots[i].y * h}, m.bodyHalf * (0.07 + 0.03 * (i % 2))),
                 m.spots);
    }));
}

void face(Canvas& c, const Monster& m, double ink) {
    const double cy = m.mouthY + m.mouthWidth * 0.18;
    for (double s : {-1.0, 1.0}) cheek(c, {350 + s * m.mouthWidth * 0.62, cy}, m.mouthWidth * 0.14, m.mouthWidth * 0.1);
    if (m.member == 0) moustache(c, {350, m.mouthY + m.mouthWidth * 0.27}, m.mouthWidth * 0.9, Colour::hex(0x6b4a3a), ink);
}

// Cues worn on the body: bow tie, pearls, flower, cap, pigtails, curl.
void bodyCues(Canvas& c, const Monster& m, double ink, bool front) {
    const double top = m.bodyTop;
    if (!front) {
        // Behind the fur: sister's pigtail tufts, the baby's curl.
        if (m.member == 3) {
            Rng rng("monster pigtails");
            for (double s : {-1.0, 1.0}) {
                const Vec at{350 + s * m.bodyHalf * 0.5, top - 10};
                toon(c, fur({{at.x - 26, at.y - 20}, {at.x + s * 30, at.y + 30}, {at.x + s * 46, at.y + 70}, {at.x + s * 10, at.y + 64},
                             {at.x - s * 24, at.y + 20}},
                            30, rng),
                     Toon(m.fur).shadow(0.1).noGlint().outline(line(ink)));
            }
        }
        return;
    }
    switch (m.member) {
    case 0: bowTie(c, {350, m.mouthY - m.mouthWidth * 0.55}, 120, palette::red, ink); break;
    case 1:
        necklace(c, {{350 - m.bodyHalf * 0.5, m.mouthY - 60}, {350, m.mouthY - 110}, {350 + m.bodyHalf * 0.5, m.mouthY - 60}}, 10,
                 palette::white, ink * 0.6);
        flower(c, {350 + m.bodyHalf * 0.58, top - 48}, 54, palette::yellow, palette::orange, ink, 5, 10);
        break;
    case 2:
        peakedCap(c, {350 - 6, top - 34}, m.bodyHalf * 0.95, -10, 1, palette::blue, palette::yellow, ink);
        for (double s : {-1.0, 1.0})
            freckles(c, {350 + s * m.mouthWidth * 0.62, m.mouthY + m.mouthWidth * 0.32}, 14, 4.5, m.spots);
        break;
    case 3:
        for (double s : {-1.0, 1.0}) bow(c, {350 + s * m.bodyHalf * 0.56, top + 4}, 92, s * 18, palette::teal, ink);
        break;
    default: babyCurl(c, {350 - 4, top - 30}, 84, m.fur, ink, 1); break;
    }
}

void eyes(Canvas& c, const Monster& m, double open, double ink) {
    EyeLook look;
    look.lid = m.fur;
    look.ink = ink;
    look.lashes = m.lashes;
    look.look = {0, 0.1};
    look.shutter = false;
    if (m.eyeSpread == 0) {
        puppetEye(c, {350, m.eyeY}, m.eyeRadius, open, look, 1);
        return;
    }
    for (double s : {-1.0, 1.0}) puppetEye(c, {350 + s * m.eyeSpread, m.eyeY}, m.eyeRadius, open, look, s);
}

// A wide smile with one (daddy, baby) or two little rounded teeth, or open with the tongue (half
// as deep half open; narrow and deep for a round "oo").
void mouth(Canvas& c, const Monster& m, MouthShape shape, double ink) {
    const bool open = shape != MouthShape::Closed;
    const double w = m.mouthWidth, y = m.mouthY;
    auto tooth = [&](double x, double top, double size) {
        toon(c, roundRect(x - size * 0.5, top - size * 0.85, size, size, size * 0.35),
             Toon(palette::white).shadow(0).noGlint().outline(line(ink * 0.7)));
    };
    const std::vector<double> teeth = m.member == 0 ? std::vector<double>{0.18} : std::vector<double>{-0.14, 0.14};
    if (!open) {
        const Shape grin = curve({{350 - w / 2, y + w * 0.12}, {350 - w * 0.2, y - w * 0.06}, {350 + w * 0.2, y - w * 0.06},
                                  {350 + w / 2, y + w * 0.12}});
        for (double t : teeth) tooth(350 + t * w, y - w * 0.04, w * 0.16);
        stroke(c, grin, palette::ink, ink * 1.25);
        return;
    }
    const double h = w * 0.55 * (shape == MouthShape::Half ? 0.55 : shape == MouthShape::Round ? 0.95 : 1);
    const double n = shape == MouthShape::Round ? 0.55 : 1;  // how wide, of the open mouth
    const Shape hole = blob({{350 - w * 0.5 * n, y + w * 0.1}, {350, y + w * 0.0}, {350 + w * 0.5 * n, y + w * 0.1},
                             {350 + w * 0.34 * n, y - h * 0.55}, {350, y - h * 0.85}, {350 - w * 0.34 * n, y - h * 0.55}},
                            0.85);
    fill(c, hole, palette::mouthInside);
    clipped(c, hole, [&] { fill(c, ellipse({350 + w * 0.06 * n, y - h * 0.82}, w * 0.3 * n, h * 0.34), palette::tongue); });
    outline(c, hole, line(ink));
    for (double t : teeth) tooth(350 + t * w * n, y + w * 0.05, w * 0.16 * std::sqrt(n));
}

// An ear growing up and out from its root behind the top of the body.
void drawEar(Canvas& c, const Monster& m, double side, double ink) {
    const Vec root = m.ear(side);
    const double a = (m.earLean * side) * M_PI / 180;
    const Vec up{std::sin(a), std::cos(a)}, across{std::cos(a), -std::sin(a)};
    auto at = [&](double t, double k) { return root + up * (t * m.earLength) + across * (k * m.earWidth); };
    // Daddy and brother have pointed ears, mommy and sister long round ones, the baby little round ones.
    const bool pointed = m.member == 0 || m.member == 2;
    const Shape ear = pointed ? blob({at(-0.1, -0.5), at(0.45, -0.55), at(0.85, -0.2), at(1.0, 0.05), at(0.85, 0.25), at(0.45, 0.52),
                                      at(-0.1, 0.5)},
                                     0.85)
                              : blob({at(-0.1, -0.5), at(0.5, -0.56), at(0.9, -0.36), at(1.0, 0), at(0.9, 0.36), at(0.5, 0.56),
                                      at(-0.1, 0.5)},
                                     0.95);
    const Shape inner = pointed ? blob({at(0.15, -0.26), at(0.5, -0.3), at(0.78, -0.08), at(0.5, 0.28), at(0.15, 0.26)}, 0.85)
                                : blob({at(0.15, -0.28), at(0.55, -0.32), at(0.8, 0), at(0.55, 0.32), at(0.15, 0.28)}, 0.9);
    toon(c, ear, Toon(m.fur).shadow(0.12).noGlint().outline(line(ink)).with([&](Canvas& k) { fill(k, inner, kInnerEar); }));
    outline(c, inner, line(ink * 0.6));
}

void drawArm(Canvas& c, const Monster& m, double side) {
    const double ink = 7;
    const Vec s = m.shoulder(side);
    const double a = 52 * M_PI / 180;
    const Vec dir{side * std::sin(a), -std::cos(a)};
    const Vec hand = s + dir * m.armLength;
    toon(c, limb({s, s + dir * (m.armLength * 0.5) + Vec{0, 8}, hand}, m.armRadius), Toon(m.fur).shadow(0.14).noGlint().outline(line(ink)));
    // A round paw with three fingers.
    const Vec paw = hand + dir * (m.armRadius * 0.3);
    for (int i = -1; i <= 1; ++i) {
        const double fa = a + i * 0.55;
        const Vec fdir{side * std::sin(fa), -std::cos(fa)};
        toon(c, circle(paw + fdir * (m.armRadius * 0.95), m.armRadius * 0.42), Toon(m.fur).shadow(0.1).noGlint().outline(line(ink)));
    }
    toon(c, circle(paw, m.armRadius * 1.02), Toon(m.fur).shadow(0.12).noGlint().outline(line(ink)));
}

void drawLeg(Canvas& c, const Monster& m, double side) {
    const double ink = 7;
    const double x = 350 + side * m.legSpread, w = m.legHalf;
    toon(c, roundRect(x - w, 40, 2 * w, m.legTop - 40, w * 0.8), Toon(m.fur).shadow(0.14).noGlint().outline(line(ink)));
    const Shape foot = ellipse({x + side * 12, 40}, w * 1.35, 34);
    toon(c, foot, Toon(m.fur).shadow(0.14).noGlint().outline(line(ink)));
    for (int i = -1; i <= 1; ++i)
        toon(c, ellipse({x + side * 12 + i * w * 0.7, 18}, w * 0.26, 14), Toon(kToe).shadow(0).noGlint().outline(line(ink * 0.8)));
}

// The baby's body also carries its little feet and arms (it has no limb parts).
void drawBabyBody(Canvas& c, const Monster& m, double ink) {
    for (double s : {-1.0, 1.0}) {
        const Vec foot{350 + s * 86, 34};
        toon(c, ellipse(foot, 60, 30), Toon(m.fur).shadow(0.14).noGlint().outline(line(ink)));
        for (int i = -1; i <= 1; ++i)
            toon(c, ellipse({foot.x + i * 34, 12}, 13, 10), Toon(kToe).shadow(0).noGlint().outline(line(ink * 0.8)));
    }
    bodyCues(c, m, ink, false);
    furryBody(c, m, ink);
    for (double s : {-1.0, 1.0}) {
        const Vec paw{350 + s * m.bodyHalf * 0.62, m.bodyBottom + m.height() * 0.3};
        toon(c, ellipse(paw, 36, 30, s * 20), Toon(m.fur).shadow(0.12).noGlint().outline(line(ink)));
    }
    face(c, m, ink);
    bodyCues(c, m, ink, true);
}

void drawBody(Canvas& c, const Monster& m, double ink) {
    bodyCues(c, m, ink, false);
    furryBody(c, m, ink);
    face(c, m, ink);
    bodyCues(c, m, ink, true);
}

Vec pacifierTop(const Monster& m) { return {350, m.mouthY + 4}; }

}  // namespace

ArtPuppet monsterArt(int member) {
    const Monster m = monsterOf(member);
    ArtPuppet art;
    // ear_r on the viewer's left: its swing to the left and ear_l's to the right both flap them out.
    art.parts.push_back({m.ear(-1), {{"ear_r.png", [m](Canvas& c) { drawEar(c, m, -1, 7); }}}});
    art.parts.push_back({m.ear(1), {{"ear_l.png", [m](Canvas& c) { drawEar(c, m, 1, 7); }}}});
    if (m.baby()) {
        art.parts.push_back({std::nullopt, {{"body.png", [m](Canvas& c) { drawBabyBody(c, m, 7); }}}});
    } else {
        art.parts.push_back({m.shoulder(-1), {{"hand_r.png", [m](Canvas& c) { drawArm(c, m, -1); }}}});
        art.parts.push_back({m.shoulder(1), {{"hand_l.png", [m](Canvas& c) { drawArm(c, m, 1); }}}});
        art.parts.push_back({std::nullopt, {{"leg_r.png", [m](Canvas& c) { drawLeg(c, m, -1); }}}});
        art.parts.push_back({std::nullopt, {{"leg_l.png", [m](Canvas& c) { drawLeg(c, m, 1); }}}});
        art.parts.push_back({std::nullopt, {{"body.png", [m](Canvas& c) { drawBody(c, m, 7); }}}});
    }
    art.parts.push_back({std::nullopt,
                         {{"eye1.png", [m](Canvas& c) { eyes(c, m, 1, 7); }},
                          {"eye2.png", [m](Canvas& c) { eyes(c, m, 0.45, 7); }},
                          {"eye3.png", [m](Canvas& c) { eyes(c, m, 0, 7); }}}});
    if (m.baby()) {
        art.parts.push_back({pacifierTop(m),
                             {{"mouth.png", [m](Canvas& c) {
                                   pacifier(c, pacifierTop(m), 92, Colour::hex(0x7fd0ff), palette::pink, 7);
                               }}}});
    } else {
        art.parts.push_back({std::nullopt,
                             {{"mouth1.png", [m](Canvas& c) { mouth(c, m, MouthShape::Closed, 7); }},
                              {"mouth2.png", [m](Canvas& c) { mouth(c, m, MouthShape::Open, 7); }},
                              {"mouth3.png", [m](Canvas& c) { mouth(c, m, MouthShape::Half, 7); }},
                              {"mouth4.png", [m](Canvas& c) { mouth(c, m, MouthShape::Round, 7); }}}});
    }

    // The finger picture: the monster as a furry ball round its face, with its ears and cues, worn
    // on a furry sleeve.
    art.finger = [m](Canvas& c) {
        const double ink = 5;
        Rng rng("monster sleeve " + std::to_string(m.member));
        toon(c, fur({{46, 26}, {144, 26}, {142, 60}, {136, 104}, {95, 112}, {54, 104}, {48, 60}}, 24, rng),
             Toon(m.fur).shadow(0.12).noGlint().outline(inkOf(ink)).with([&](Canvas& k) {
                 fill(k, ellipse({95, 58}, 30, 34), m.belly);
             }));
        // A rounder ball than the body: just round the face, the ears coming down with its top.
        Monster ball = m;
        ball.bodyBottom = m.mouthY - m.mouthWidth * (m.baby() ? 0.95 : 0.8);
        const double top = std::min(m.bodyTop, m.eyeY + m.eyeRadius * 1.25 + 40);
        ball.earRoot.y -= m.bodyTop - top;
        ball.bodyTop = top;
        ball.bellyPatch = false;
        auto whole = [ball](Canvas& k, double w) {
            drawEar(k, ball, -1, w);
            drawEar(k, ball, 1, w);
            drawBody(k, ball, w);
            eyes(k, ball, 1, w);
            if (ball.baby()) pacifier(k, pacifierTop(ball), 92, Colour::hex(0x7fd0ff), palette::pink, w);
            else mouth(k, ball, MouthShape::Closed, w);
        };
        const Box drawn = paintedBounds({0, 0, 700, 1000}, [&](Canvas& k) { whole(k, 7); });
        const double s = std::min(178 / drawn.width(), 156 / drawn.height());
        withSaved(c.cr(), [&] {
            cairo_translate(c.cr(), 95, 88);
            cairo_scale(c.cr(), s, s);
            cairo_translate(c.cr(), -drawn.centre().x, -drawn.y0);
            whole(c, ink / s);
        });
    };
    return art;
}

}  // namespace artgen::special
