// The penguin family (theme 1, a 700 x 900 container): each penguin is one egg-shaped body with a
// white face and front, flippers that flap out from the shoulders, webbed feet, the eyes and the
// beak. The family cues sit on the body: daddy's bow tie and head tuft, mommy's flower, pearls and
// lashes, brother's cap and freckles, sister's bow, baby's curl and pacifier.
#include <cmath>

#include "assets/puppets_special.h"
#include "draw/face.h"
#include "draw/special_kit.h"

namespace artgen::special {

namespace {

constexpr Colour kCoat = Colour::hex(0x34405f);
constexpr Colour kFront = Colour::hex(0xfdfaf3);
constexpr Colour kBeak = Colour::hex(0xffa630);
constexpr Colour kFeet = Colour::hex(0xff9a2e);

// Where a penguin's face is drawn: its centre and its unit (about a third of the face's width).
// The same face sits on the puppet's body and on the finger picture's head.
struct Face {
    Vec centre;
    double u;
    double top;  // top of the head
    double ink;
    Vec at(double x, double y) const { return {centre.x + x * u, centre.y + y * u}; }
};

struct Penguin {
    int member;
    double bottom = 48;  // body bottom; the feet reach a little lower
    double top;          // head top
    double halfWidth;
    double eyeSize;      // eye radius in face units
    int lashes = 0;
    std::string bodyFile = "Body.png", leftFoot = "Lfoot.png", rightFoot = "Rfoot.png";

    double height() const { return top - bottom; }
    double shoulderY() const { return bottom + 0.52 * height(); }
    Face face() const {
        const bool baby = member == 4;
        const double u = halfWidth * (baby ? 0.66 : 0.6);
        return {{350, bottom + (baby ? 0.66 : 0.73) * height()}, u, top, 7};
    }
};

Penguin penguinOf(int member) {
    Penguin p{member, 48, 0, 0, 0.3};
    switch (member) {
    case 0: p.top = 826; p.halfWidth = 245; break;
    case 1: p.top = 790; p.halfWidth = 226; p.lashes = 3; break;
    case 2: p.top = 690; p.halfWidth = 208; break;
    case 3: p.top = 660; p.halfWidth = 198; p.lashes = 2; p.bodyFile = "body.png"; break;
    default:
        p.top = 515; p.halfWidth = 205; p.eyeSize = 0.36; p.bottom = 44;
        p.leftFoot = "LFoot.png"; p.rightFoot = "RFoot.png";
        break;
    }
    return p;
}

Shape bodyShape(const Penguin& p) { return egg({350, p.bottom}, p.halfWidth, p.height(), 0.38, 0.16); }

// The white face: two rounded lobes round the eyes meeting in a small dip, down to the chin.
Shape faceMask(const Face& f) {
    return blob({f.at(0, 0.52), f.at(0.5, 0.74), f.at(0.92, 0.42), f.at(0.9, -0.15), f.at(0.55, -0.62),
                 f.at(0, -0.8), f.at(-0.55, -0.62), f.at(-0.9, -0.15), f.at(-0.92, 0.42), f.at(-0.5, 0.74)},
                0.9);
}

// Cues that grow behind the head's outline.
void backCues(Canvas& c, int member, const Face& f) {
    if (member != 0) return;
    // Daddy's short tuft: three rounded feathers.
    for (int i = -1; i <= 1; ++i) {
        const Vec base{f.centre.x + i * 0.22 * f.u, f.top - 0.3 * f.u};
        const Vec tip{f.centre.x + i * 0.38 * f.u, f.top + (i == 0 ? 0.3 : 0.2) * f.u};
        toon(c, blob({base + Vec{-0.12 * f.u, 0}, tip, base + Vec{0.12 * f.u, 0}, base + Vec{0, -0.1 * f.u}}, 0.8),
             Toon(kCoat).shadow(0.1).noGlint().outline(inkOf(f.ink)));
    }
}

void cheeks(Canvas& c, const Face& f) {
    for (double s : {-1.0, 1.0}) cheek(c, f.at(s * 0.62, -0.24), 0.2 * f.u, 0.13 * f.u);
}

// Cues painted over the head and front.
void frontCues(Canvas& c, int member, const Face& f) {
    const double ink = f.ink;
    switch (member) {
    case 0: bowTie(c, f.at(0, -0.98), 0.95 * f.u, palette::red, ink); break;
    case 1:
        necklace(c, {f.at(-0.62, -0.7), f.at(-0.3, -0.95), f.at(0, -1.0), f.at(0.3, -0.95), f.at(0.62, -0.7)},
                 0.075 * f.u, palette::pink, ink * 0.6);
        flower(c, f.at(0.86, 0.82), 0.36 * f.u, Colour::hex(0xff7fae), palette::yellow, ink, 5, 12);
        break;
    case 2:
        freckles(c, f.at(-0.62, -0.08), 0.12 * f.u, 0.03 * f.u, Colour::hex(0xc98a6a));
        freckles(c, f.at(0.62, -0.08), 0.12 * f.u, 0.03 * f.u, Colour::hex(0xc98a6a));
        peakedCap(c, {f.centre.x - 0.05 * f.u, f.top - 0.16 * f.u}, 1.3 * f.u, 8, 1, palette::blue, palette::yellow, ink);
        break;
    case 3: bow(c, {f.centre.x - 0.5 * f.u, f.top - 0.1 * f.u}, 1.0 * f.u, -18, palette::magenta, ink); break;
    default: babyCurl(c, {f.centre.x, f.top - 0.12 * f.u}, 0.62 * f.u, kCoat, ink); break;
    }
}

void eyes(Canvas& c, const Penguin& p, const Face& f, double open) {
    EyeLook look;
    look.lid = mix(kFront, kCoat, 0.28);
    look.ink = f.ink;
    look.lashes = p.lashes;
    look.look = {0, 0.15};
    const double r = p.eyeSize * f.u;
    puppetEye(c, f.at(-0.42, 0.16), r, open, look, -1);
    puppetEye(c, f.at(0.42, 0.16), r, open, look, 1);
}

// The beak, closed with a smile at its corners, or open with the mouth and tongue showing (the
// lower beak dropping half as far half open; the opening narrow for a round "oo").
void beak(Canvas& c, const Face& f, MouthShape shape) {
    const Ink ink = inkOf(f.ink);
    const Vec b = f.at(0, -0.3);
    auto at = [&](double x, double y) { return Vec{b.x + x * f.u, b.y + y * f.u}; };
    const bool open = shape != MouthShape::Closed;
    const double k = openness(shape), drop = 0.2 * k, lift = 0.04 * k;
    if (open) {
        const double rx = shape == MouthShape::Round ? 0.17 : 0.27;
        const Shape inside = ellipse(at(0, -0.06 - 0.11 * k), rx * f.u, (0.22 * k + 0.04) * f.u);
        fill(c, inside, palette::mouthInside);
        clipped(c, inside, [&] { fill(c, ellipse(at(0.02, -0.06 - 0.27 * k), 0.17 * f.u, 0.11 * f.u), palette::tongue); });
        outline(c, inside, ink);
    }
    const Shape lower = blob({at(-0.2, -0.06 - drop), at(0.2, -0.06 - drop), at(0.1, -0.27 - drop), at(0, -0.31 - drop),
                              at(-0.1, -0.27 - drop)},
                             0.9);
    toon(c, lower, Toon(shadowOf(kBeak, 0.8)).shadow(0.1).noGlint().outline(ink));
    const Shape upper = blob({at(-0.34, 0.02 + lift), at(-0.16, 0.13 + lift), at(0.16, 0.13 + lift), at(0.34, 0.02 + lift),
                              at(0.22, -0.08 + lift), at(0.08, -0.2 + lift), at(0, -0.23 + lift), at(-0.08, -0.2 + lift),
                              at(-0.22, -0.08 + lift)},
                             0.9);
    toon(c, upper, Toon(kBeak).shadow(0.14).outline(ink));
    // Two little nostrils.
    for (double s : {-1.0, 1.0}) fill(c, ellipse(at(s * 0.09, 0.04 + lift), 0.025 * f.u, 0.018 * f.u), shadowOf(kBeak, 2));
}

void babyPacifier(Canvas& c, Vec top, const Face& f) {
    pacifier(c, top, 0.78 * f.u, Colour::hex(0x7fd0ff), palette::yellow, f.ink);
}
Vec pacifierTop(const Face& f) { return f.at(0, -0.4); }

void drawBody(Canvas& c, const Penguin& p) {
    const Face f = p.face();
    const Ink ink = inkOf(f.ink);
    backCues(c, p.member, f);
    const Shape body = bodyShape(p);
    const double h = p.height();
    const Shape front = group({faceMask(f), egg({350, p.bottom + 0.03 * h}, 0.7 * p.halfWidth, (p.member == 4 ? 0.55 : 0.6) * h, 0.45, 0.2)});
    toon(c, body, Toon(kCoat).shadow(0.1).noGlint().outline(ink).with([&](Canvas& k) {
        fill(k, front, kFront);
        shadeCrescent(k, front, 0.05 * p.halfWidth, {-0.6, 0.8}, Colour{0.86, 0.84, 0.92, 1});
        outline(k, front, inkOf(f.ink * 0.8));
    }));
    cheeks(c, f);
    frontCues(c, p.member, f);
}

// A flipper hanging from the shoulder, out to the side by a few degrees; `side` -1 left, +1 right.
Vec shoulder(const Penguin& p, double side) {
    return {350 + side * (0.8 * p.halfWidth), p.shoulderY()};
}

void drawWing(Canvas& c, const Penguin& p, double side) {
    const Vec s = shoulder(p, side);
    const double len = 0.38 * p.height(), w = 0.22 * p.halfWidth;
    const double a = (10 * side) * M_PI / 180;  // outward lean from straight down
    const Vec down{std::sin(a), -std::cos(a)}, across{std::cos(a), std::sin(a)};
    auto at = [&](double t, double k) { return s + down * (t * len) + across * (k * w); };
    const Shape wing = blob({at(-0.12, 0), at(-0.05, 0.6), at(0.25, 1.0), at(0.6, 0.75), at(0.95, 0.25), at(1.0, 0),
                             at(0.9, -0.3), at(0.55, -0.55), at(0.2, -0.6), at(-0.05, -0.5)},
                            0.9);
    toon(c, wing, Toon(mix(kCoat, palette::navy, 0.35)).shadow(0.12).noGlint().outline(inkOf(7)));
}

void drawFoot(Canvas& c, const Penguin& p, double side) {
    const Vec at{350 + side * 0.4 * p.halfWidth, p.bottom - 14};
    const double w = 0.3 * p.halfWidth;
    auto q = [&](double x, double y) { return Vec{at.x + side * x * w, at.y + y * w}; };
    const Shape foot = blob({q(-0.9, 0.35), q(-0.4, 0.55), q(0.3, 0.52), q(0.95, 0.2), q(1.1, -0.15), q(0.7, -0.25),
                             q(0.45, -0.12), q(0.2, -0.3), q(-0.05, -0.14), q(-0.35, -0.3), q(-0.7, -0.18), q(-1.0, 0.0)},
                            0.85);
    toon(c, foot, Toon(kFeet).shadow(0.16).outline(inkOf(7)));
}

}  // namespace

ArtPuppet penguinArt(int member) {
    const Penguin p = penguinOf(member);
    const Face f = p.face();
    ArtPuppet art;
    art.parts.push_back({std::nullopt, {{p.bodyFile, [p](Canvas& c) { drawBody(c, p); }}}});
    // Lwing on the viewer's left, Rwing on the right: their swings both lift the flippers outward.
    art.parts.push_back({shoulder(p, -1), {{"Lwing.png", [p](Canvas& c) { drawWing(c, p, -1); }}}});
    art.parts.push_back({shoulder(p, 1), {{"Rwing.png", [p](Canvas& c) { drawWing(c, p, 1); }}}});
    art.parts.push_back({std::nullopt, {{p.leftFoot, [p](Canvas& c) { drawFoot(c, p, -1); }}}});
    art.parts.push_back({std::nullopt, {{p.rightFoot, [p](Canvas& c) { drawFoot(c, p, 1); }}}});
    ArtPart eyePart{std::nullopt, {}};
    const double openness[] = {1, 0.45, 0, 0.7};  // open, closing, shut, opening
    for (int i = 0; i < 4; ++i)
        eyePart.pictures.push_back({"eyes/" + std::to_string(i + 1) + ".png",
                                    [p, f, o = openness[i]](Canvas& c) { eyes(c, p, f, o); }});
    art.parts.push_back(eyePart);
    if (member == 4) {
        art.parts.push_back({std::nullopt, {{"mouth.png", [f](Canvas& c) { beak(c, f, MouthShape::Closed); }}}});
        art.parts.push_back({pacifierTop(f), {{"Pacifer.png", [f](Canvas& c) { babyPacifier(c, pacifierTop(f), f); }}}});
    } else {
        art.parts.push_back({std::nullopt,
                             {{"mouth/1.png", [f](Canvas& c) { beak(c, f, MouthShape::Closed); }},
                              {"mouth/2.png", [f](Canvas& c) { beak(c, f, MouthShape::Open); }},
                              {"mouth/3.png", [f](Canvas& c) { beak(c, f, MouthShape::Half); }},
                              {"mouth/4.png", [f](Canvas& c) { beak(c, f, MouthShape::Round); }}}});
    }

    // The finger picture: the penguin's head, face and cue on a sleeve of its coat and front.
    art.finger = [p](Canvas& c) {
        const Face ff{{95, 132}, 50, 0, 5};
        Face f2 = ff;
        const double headR = 1.32 * ff.u;
        const Vec headC{95, ff.centre.y + 0.12 * ff.u};
        f2.top = headC.y + headR;
        const Ink ink = inkOf(f2.ink);
        const Shape sleeve = roundedPolygon({{38, 10}, {152, 10}, {138, 120}, {52, 120}}, 22);
        toon(c, sleeve, Toon(kCoat).shadow(0.12).noGlint().outline(ink).with([&](Canvas& k) {
            fill(k, ellipse({95, 40}, 36, 52), kFront);
            outline(k, ellipse({95, 40}, 36, 52), inkOf(4));
        }));
        backCues(c, p.member, f2);
        toon(c, circle(headC, headR), Toon(kCoat).shadow(0.1).outline(ink).with([&](Canvas& k) {
            fill(k, faceMask(f2), kFront);
            outline(k, faceMask(f2), inkOf(f2.ink * 0.8));
        }));
        cheeks(c, f2);
        frontCues(c, p.member, f2);
        eyes(c, p, f2, 1);
        beak(c, f2, MouthShape::Closed);
        if (p.member == 4) babyPacifier(c, pacifierTop(f2), f2);
    };
    return art;
}

}  // namespace artgen::special
