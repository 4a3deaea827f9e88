// The animal puppets panda, cat, bear, pig, tiger and monkey: every part picture and blink or talk
// frame of their five members, and their finger puppets.
//
// Each puppet is read from the rig (its parts in drawing order, each with its box and motions), and
// every shape is drawn in container coordinates into the guide the art layout gives it
// (characters/rigs/animal_a_layout.cpp, animalFiguresA): the picture's canvas is moved so that its
// anchor lands on its position, so a part lands where the game places it and turns about its pivot.
// The same head drawing makes the finger puppet, scaled onto a fingertip sleeve.
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/PuppetRig.h"
#include "characters/rigs/layouts.h"
#include "characters/Themes.h"
#include "draw/animal_kit_a.h"
#include "draw/face.h"
#include "draw/paint.h"
#include "framework/registry.h"

namespace rig {
// The figure a puppet of this group is laid out from: guide name -> rectangle (size, centre as
// position). Defined beside the layout it is cut from.
Boxes animalFiguresA(int theme, int member, Fit fit);
}  // namespace rig

using namespace artgen;
using namespace artgen::animal_a;

namespace {

// These numbers are the theme arguments handed to the rig, and the family at the end loops from
// Panda to Monkey, so the values must stay consecutive and in this range.
enum Theme { Panda = 2, Cat = 3, Bear = 4, Pig = 5, Tiger = 6, Monkey = 7 };
using namespace themes::members;

// The puppet's guides, by name.
class Figure {
public:
    // Turns each guide rectangle into a Mark of centre and half sizes, so a 100 by 60 box becomes
    // rx 50, ry 30. The default fit suits the puppet parts; drawFinger passes its own.
    Figure(int theme, int member, rig::Fit fit = rig::Fit::Puzzle) : theme_(theme), member_(member) {
        for (const auto& [name, b] : rig::animalFiguresA(theme, member, fit))
            g_[name] = Mark{{b.position.x, b.position.y}, b.size.width / 2, b.size.height / 2};
        // An empty layout stops here with the theme's number, before any drawing method asks for a
        // guide.
        if (g_.empty()) throw std::logic_error("no figure for animal theme " + std::to_string(theme));
    }
    int theme() const { return theme_; }
    int member() const { return member_; }
    bool has(const std::string& n) const { return g_.count(n) != 0; }
    // A missing guide throws instead of being added as an empty mark, so ask has() first for
    // guides that a figure may lack, as drawBody does for the bow tie. The reference lives as long
    // as the Figure.
    const Mark& operator[](const std::string& n) const {
        auto it = g_.find(n);
        if (it == g_.end()) throw std::logic_error("animal figure has no guide " + n);
        return it->second;
    }
    // Collects tail0, tail1 and so on until the first missing number: with tail0, tail1 and tail3
    // it returns two joints. Numbering must therefore start at 0 and have no gaps, and it gives
    // the order along the tail.
    std::vector<Mark> tail() const {
        std::vector<Mark> joints;
        for (int i = 0; has("tail" + std::to_string(i)); ++i) joints.push_back((*this)["tail" + std::to_string(i)]);
        return joints;
    }

private:
    int theme_, member_;
    std::map<std::string, Mark> g_;
};

// ---------------------------------------------------------------------------------------------
// The themes' colours

struct Look {
    // `inner` goes to the ears, and `dark` serves stripes, rings and brows as well as the panda's
    // patches.
    Colour fur, dark, light, inner, nose;
    Colour limb;      // arms and legs (the panda's are black)
    Colour paw, foot; // paw and foot ends
    // Shared by the whole theme; drawEyes adds the lashes to its own copy for one member.
    EyeLook eye;
    // lookOf sets only some of these for each theme; the rest keep the defaults of Cues.
    Cues cues;
};

// Builds the look from a default one. Within a case fur, dark and light must be set first, because
// later assignments copy them, such as `k.inner = k.light` or `k.limb = k.dark`.
Look lookOf(int theme) {
    Look k;
    switch (theme) {
        case Panda:
            k.fur = Colour::hex(0xf8f6f1), k.dark = Colour::hex(0x3e3946), k.light = palette::white;
            k.inner = Colour::hex(0x5a5362), k.nose = Colour::hex(0x332e38);
            k.limb = k.dark, k.paw = k.dark, k.foot = k.dark;
            // The lid matches the dark eye patches from drawHead. This is the one theme that also
            // changes lidLine, to a pale cream that contrasts with such a lid.
            k.eye.lid = k.dark, k.eye.lidLine = Colour::hex(0xfff6e8);
            k.cues.shield = Colour::hex(0x6fd6c8);
            break;
        case Cat:
            k.fur = Colour::hex(0xaab1c6), k.dark = Colour::hex(0x767e98), k.light = Colour::hex(0xfaf7f2);
            k.inner = Colour::hex(0xffb3c6), k.nose = Colour::hex(0xff8aa8);
            k.limb = k.fur, k.paw = k.light, k.foot = k.light;
            k.eye.lid = k.fur, k.eye.iris = Colour::hex(0x58a94e), k.eye.pupil = true;
            k.cues.cap = palette::red, k.cues.capBrim = Colour::hex(0xc73a36);
            k.cues.shield = Colour::hex(0x8ee3b0);
            break;
        case Bear:
            k.fur = Colour::hex(0xb8753f), k.dark = Colour::hex(0x87522d), k.light = Colour::hex(0xf2d3a4);
            k.inner = k.light, k.nose = Colour::hex(0x4a2e28);
            k.limb = k.fur, k.paw = k.fur, k.foot = k.fur;
            k.eye.lid = k.fur;
            k.cues.bow = Colour::hex(0xb46be0);
            break;
        case Pig:
            k.fur = Colour::hex(0xffb9c7), k.dark = Colour::hex(0xe9849c), k.light = Colour::hex(0xffdce3);
            k.inner = Colour::hex(0xf590aa), k.nose = Colour::hex(0xff9fb4);
            k.limb = k.fur, k.paw = Colour::hex(0xd9869a), k.foot = Colour::hex(0xd9869a);
            k.eye.lid = k.fur;
            k.cues.bowTie = palette::blue, k.cues.flower = palette::yellow, k.cues.flowerHeart = palette::orange;
            k.cues.bow = Colour::hex(0x9b6bdf), k.cues.shield = Colour::hex(0x6fd3c6);
            break;
        case Tiger:
            k.fur = Colour::hex(0xff9a36), k.dark = Colour::hex(0x45302f), k.light = Colour::hex(0xfff5e6);
            k.inner = k.light, k.nose = Colour::hex(0xe56f80);
            k.limb = k.fur, k.paw = k.light, k.foot = k.light;
            k.eye.lid = k.fur, k.eye.iris = Colour::hex(0xd8952a), k.eye.pupil = true;
            k.cues.bowTie = palette::blue, k.cues.cap = palette::green, k.cues.capBrim = Colour::hex(0x4f9e30);
            break;
        case Monkey:
            k.fur = Colour::hex(0x8a5738), k.dark = Colour::hex(0x5f3a26), k.light = Colour::hex(0xf7d0a6);
            k.inner = k.light, k.nose = Colour::hex(0x5f3a26);
            k.limb = k.fur, k.paw = k.light, k.foot = k.light;
            // The monkey's eyes sit on the light face patch, not on fur, so the lid takes the
            // patch colour.
            k.eye.lid = k.light;
            k.cues.bowTie = palette::yellow;
            break;
        default:
            break;
    }
    return k;
}

// Outline shading for a fur shape.
Toon furToon(Colour c, const Pen& pen, double shade = 0.1) { return Toon(c).noGlint().shadow(shade).outline(pen.line()); }

// ---------------------------------------------------------------------------------------------
// Heads

Shape skullShape(int theme, const Mark& s) {
    // Right half of the outline in units of the skull's half sizes, running from the top of the
    // centre line down to the chin, with y up.
    std::vector<Vec> half;
    if (theme == Tiger) {
        // Fluffy cheeks: a tuft at each side below the eyes.
        half = {{0, 0.98}, {0.56, 0.9}, {0.88, 0.58}, {0.98, 0.1}, {0.96, -0.3}, {0.86, -0.4}, {0.9, -0.52},
                {0.66, -0.82}, {0.34, -0.96}, {0, -0.99}};
    } else if (theme == Cat) {
        // Wide at the cheeks, a soft chin.
        half = {{0, 0.98}, {0.55, 0.9}, {0.88, 0.6}, {0.99, 0.1}, {0.94, -0.42}, {0.68, -0.82}, {0.34, -0.96}, {0, -0.99}};
    } else {
        // The other themes have a plain oval, slightly inside the guide.
        return ellipse(s.c, s.rx * 0.98, s.ry * 0.98);
    }
    std::vector<Vec> pts;
    for (const Vec& u : half) pts.push_back(s.at(u.x, u.y));
    // Mirrors the half back up the left side. The first and last points lie on the centre line and
    // are skipped so they are not doubled: the tiger's 10 points become 18, the cat's 8 become 14.
    // Stopping at 1 also keeps the unsigned index from wrapping.
    for (std::size_t i = half.size() - 2; i >= 1; --i) pts.push_back(s.at(-half[i].x, half[i].y));
    return blob(pts, 0.9);
}

// A tapering stripe from `a` to `b`, `w` wide at `a`.
void stripe(Canvas& c, Vec a, Vec b, double w, Colour colour) {
    // The stripe is a five-point blob built on the unit normal `n`: for w = 10 it is 10 wide at
    // `a`, 6 halfway and comes to a point at `b`. `a` and `b` must differ, since the length is a
    // divisor.
    const Vec d = b - a;
    const double l = std::hypot(d.x, d.y);
    const Vec n{-d.y / l, d.x / l};
    fill(c, blob({a + n * (w / 2), a + d * 0.5 + n * (w * 0.3), b, a + d * 0.5 - n * (w * 0.3), a - n * (w / 2)}, 0.7), colour);
}

// Called from inside the skull's toon in drawHead. Each stripe starts at or near the skull's edge,
// where it is widest, and tapers inward; themes other than cat and tiger get none.
void headPattern(Canvas& c, const Figure& f, const Look& k, const Mark& s) {
    switch (f.theme()) {
        case Cat:
            // Tabby marks on the forehead and the cheeks.
            stripe(c, s.at(0, 0.99), s.at(0, 0.62), s.rx * 0.1, k.dark);
            stripe(c, s.at(-0.2, 0.98), s.at(-0.15, 0.7), s.rx * 0.08, k.dark);
            stripe(c, s.at(0.2, 0.98), s.at(0.15, 0.7), s.rx * 0.08, k.dark);
            // `side` multiplies only x, so one set of numbers gives both cheeks.
            for (double side : {-1.0, 1.0}) {
                stripe(c, s.at(side * 1.0, 0.08), s.at(side * 0.72, 0.02), s.ry * 0.08, k.dark);
                stripe(c, s.at(side * 1.0, -0.12), s.at(side * 0.76, -0.14), s.ry * 0.07, k.dark);
            }
            break;
        case Tiger:
            stripe(c, s.at(0, 1.0), s.at(0, 0.66), s.rx * 0.12, k.dark);
            stripe(c, s.at(-0.24, 0.99), s.at(-0.16, 0.74), s.rx * 0.09, k.dark);
            stripe(c, s.at(0.24, 0.99), s.at(0.16, 0.74), s.rx * 0.09, k.dark);
            for (double side : {-1.0, 1.0}) {
                stripe(c, s.at(side * 1.0, 0.3), s.at(side * 0.74, 0.22), s.ry * 0.1, k.dark);
                stripe(c, s.at(side * 1.0, 0.04), s.at(side * 0.7, -0.02), s.ry * 0.1, k.dark);
                stripe(c, s.at(side * 0.96, -0.26), s.at(side * 0.74, -0.26), s.ry * 0.08, k.dark);
            }
            break;
        default:
            break;
    }
}

// Paints back to front: ears, skull with its markings, patches, muzzle and nose, cheeks, then the
// member's cue. The eye and mouth guides only place things here; eyes and mouth are drawn by
// drawEyes and drawMouth, because in the puppet they are separate parts that change frame.
void drawHead(Canvas& c, const Figure& f, const Look& k, const Pen& pen) {
    const Mark& s = f["skull"];
    const Mark& er = f["eye_r"];
    const Mark& el = f["eye_l"];
    const Mark& mouth = f["mouth"];
    const Mark& muzzle = f["muzzle"];
    const int t = f.theme();

    // Ears behind the head.
    for (double side : {-1.0, 1.0}) {
        // Side -1 goes with the `_r` guides and with offsets toward smaller x, here and in the
        // limbs, so `side * something` points outward.
        const Mark& ear = f[side < 0 ? "ear_r" : "ear_l"];
        switch (t) {
            case Cat: pointedEar(c, ear, side, k.fur, k.inner, pen); break;
            case Pig: floppyEar(c, ear, side, k.fur, k.inner, pen); break;
            case Panda: roundEar(c, ear, k.dark, k.inner, pen); break;
            default: roundEar(c, ear, k.fur, k.inner, pen); break;
        }
    }

    // Drawn after the ears so that it covers their roots.
    const Shape skull = skullShape(t, s);
    toon(c, skull, Toon(k.fur).shadow(0.07).lightFrom({-0.5, 0.9}).outline(pen.line()).with([&](Canvas& kc) {
        headPattern(kc, f, k, s);
        if (t == Monkey) {
            // The heart-shaped face round the eyes and the muzzle.
            const std::vector<Vec> half = {{0, 0.52}, {0.36, 0.7}, {0.72, 0.5}, {0.8, 0.06}, {0.72, -0.52}, {0.36, -0.88}, {0, -0.94}};
            // The same mirroring as in skullShape: 7 points become 12, with the two on the centre
            // line used once.
            std::vector<Vec> pts;
            for (const Vec& u : half) pts.push_back(s.at(u.x, u.y));
            for (std::size_t i = half.size() - 2; i >= 1; --i) pts.push_back(s.at(-half[i].x, half[i].y));
            const Shape face = blob(pts, 0.95);
            fill(kc, face, k.light);
            outline(kc, face, pen.line(0.6));
        }
    }));

    if (t == Panda) {
        // Eye patches leaning out and down.
        for (double side : {-1.0, 1.0}) {
            // Each patch is larger than its eye, so a dark rim stays visible round it. For an eye
            // with rx 20 the patch has rx 30 and is moved 2.4 outward; the tilt changes sign with
            // the side to keep the pair symmetrical.
            const Mark& e = side < 0 ? er : el;
            toon(c, ellipse({e.c.x + side * e.rx * 0.12, e.c.y - e.ry * 0.12}, e.rx * 1.5, e.ry * 1.32, side * -28),
                 Toon(k.dark).noGlint().shadow(0.08).outline(pen.line(0.7)));
        }
    }
    if (t == Tiger) {
        // White marks above the eyes.
        for (const Mark* e : {&er, &el})
            fill(c, ellipse({e->c.x, e->y1() + e->ry * 0.45}, e->rx * 0.62, e->ry * 0.3), k.light);
    }

    // The muzzle and the nose over the mouth.
    const double noseRx = muzzle.rx * 0.26, noseRy = muzzle.ry * 0.22;
    // The nose hangs from the top of the mouth, not from the muzzle's centre, so the two stay
    // together if the mouth guide moves. With noseRy 10 the centre is 5.5 above the mouth's top
    // edge, and an oval nose reaches 4.5 below it.
    const Vec noseAt{mouth.c.x, mouth.y1() + noseRy * 0.55};
    switch (t) {
        case Cat:
        case Tiger: {
            // Two side pads and a lower middle one overlap to form a single muzzle.
            const Shape pads = group({ellipse({muzzle.c.x - muzzle.rx * 0.46, muzzle.c.y - muzzle.ry * 0.04}, muzzle.rx * 0.54, muzzle.ry * 0.7),
                                      ellipse({muzzle.c.x + muzzle.rx * 0.46, muzzle.c.y - muzzle.ry * 0.04}, muzzle.rx * 0.54, muzzle.ry * 0.7),
                                      ellipse({muzzle.c.x, muzzle.c.y - muzzle.ry * 0.36}, muzzle.rx * 0.4, muzzle.ry * 0.55)});
            // Outline first, fill second: the fill then hides the lines where the three ovals
            // cross, leaving only the outer contour. In the other order the crossings would show.
            outline(c, pads, pen.line());
            fill(c, pads, k.light);
            // A triangle with its flat side up and its point toward the mouth, the corners
            // rounded.
            const Shape nose = roundedPolygon({{noseAt.x - noseRx, noseAt.y + noseRy * 0.7}, {noseAt.x + noseRx, noseAt.y + noseRy * 0.7},
                                               {noseAt.x, noseAt.y - noseRy * 0.9}},
                                              noseRy * 0.5);
            toon(c, nose, Toon(k.nose).shadow(0.1).outline(pen.line(0.85)));
            for (double side : {-1.0, 1.0})
                whiskers(c, {muzzle.c.x + side * muzzle.rx * 0.78, muzzle.c.y - muzzle.ry * 0.05}, muzzle.rx * 0.72, side, pen);
            break;
        }
        // The whole disc takes the nose colour and is the nose, so `noseAt` plays no part here.
        case Pig: {
            // The snout, a round disc with two nostrils; the mouth smiles below it.
            toon(c, ellipse(muzzle.c, muzzle.rx * 0.98, muzzle.ry * 0.98), Toon(k.nose).shadow(0.14).outline(pen.line()));
            for (double side : {-1.0, 1.0})
                fill(c, ellipse({muzzle.c.x + side * muzzle.rx * 0.36, muzzle.c.y}, muzzle.rx * 0.14, muzzle.ry * 0.3), Colour::hex(0xc45c76));
            break;
        }
        // The muzzle is a lighter oval on the face patch; the nose is just two nostrils set around
        // `noseAt`.
        case Monkey: {
            fill(c, ellipse(muzzle.c, muzzle.rx * 0.98, muzzle.ry * 0.98), highlightOf(k.light, 0.5));
            outline(c, ellipse(muzzle.c, muzzle.rx * 0.98, muzzle.ry * 0.98), pen.line(0.6));
            for (double side : {-1.0, 1.0})
                fill(c, ellipse({noseAt.x + side * noseRx * 0.45, noseAt.y + noseRy * 0.2}, noseRx * 0.22, noseRy * 0.3), k.nose);
            break;
        }
        default: {
            // Panda and bear: a soft round muzzle and a button nose.
            const Shape m = ellipse(muzzle.c, muzzle.rx * 0.98, muzzle.ry * 0.98);
            // The bear needs a light muzzle on its brown fur. The panda's fur is already nearly
            // white, so a thin outline is enough.
            if (t == Bear) toon(c, m, Toon(k.light).noGlint().shadow(0.08).outline(pen.line()));
            else outline(c, m, pen.line(0.55));
            toon(c, ellipse(noseAt, noseRx, noseRy), Toon(k.nose).shadow(0.1).outline(pen.line(0.8)));
            break;
        }
    }

    // Rosy cheeks below the outer corners of the eyes.
    for (double side : {-1.0, 1.0}) {
        // Placed from the eye's lower edge: for an eye with ry 20 the centre is 12.4 below it. The
        // pig gets a stronger pink, since its fur is pink already.
        const Mark& e = side < 0 ? er : el;
        cheek(c, {e.c.x + side * e.rx * 0.5, e.y0() - e.ry * 0.62}, e.rx * 0.62, e.ry * 0.36,
              t == Pig ? Colour::hex(0xff6f93) : palette::cheek);
    }

    // The member's cue.
    switch (f.member()) {
        case DADDY:
            // Bushy brows over the eyes.
            for (double side : {-1.0, 1.0}) {
                const Mark& e = side < 0 ? er : el;
                const Colour brow = t == Panda ? k.dark : shadowOf(k.dark, 0.6);
                // A short arch rising toward the outer corner.
                const Shape b = curve({{e.c.x - side * e.rx * 0.6, e.y1() + e.ry * 0.36},
                                       {e.c.x + side * e.rx * 0.05, e.y1() + e.ry * 0.62},
                                       {e.c.x + side * e.rx * 0.7, e.y1() + e.ry * 0.5}});
                // The same curve is stroked twice, the wider ink line first. The widths differ by
                // 1.2 pen widths, so an ink rim of 0.6 shows on each side: 3 units for a pen of 5.
                stroke(c, b, palette::ink, e.ry * 0.26 + pen.ink * 1.2);
                stroke(c, b, brow, e.ry * 0.26);
            }
            break;
        case MOMMY: flower(c, f["flower"], k.cues.flower, k.cues.flowerHeart, pen); break;
        case BROTHER: {
            cap(c, f["cap"], k.cues.cap, k.cues.capBrim, pen);
            // The panda names its freckle colour outright; the other themes derive theirs from the
            // fur.
            const Colour dots = t == Panda ? Colour::hex(0xd9a58a) : shadowOf(k.fur, 2.2);
            for (double side : {-1.0, 1.0}) {
                const Mark& e = side < 0 ? er : el;
                freckles(c, {e.c.x + side * e.rx * 0.25, e.y0() - e.ry * 0.6}, e.rx * 0.24, dots);
            }
            break;
        }
        case SISTER: hairBow(c, f["bow"], k.cues.bow, pen); break;
        // The curl takes the fur colour, except on the panda, where it is dark and stands out from
        // the white head.
        case BABY: curl(c, f["curl"], t == Panda ? k.dark : k.fur, pen); break;
        default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Bodies and limbs

void drawBody(Canvas& c, const Figure& f, const Look& k, const Pen& pen) {
    // Both guides are looked up for every theme, so even the panda, which paints no belly, must
    // have a belly guide.
    const Mark& b = f["body"];
    const Mark& belly = f["belly"];
    const Shape body = pear(b, 1.0, 0.78);
    toon(c, body, Toon(k.fur).shadow(0.08).noGlint().outline(pen.line()).with([&](Canvas& kc) {
        switch (f.theme()) {
            // The band runs past the body on the sides and top, to 1.2 of its half sizes, so that
            // its curved corners fall outside the body and only the lower edge shows.
            case Panda:
                // The black band over the shoulders the arms grow from.
                fill(kc, blob({b.at(-1.2, 0.32), b.at(0, 0.2), b.at(1.2, 0.32), b.at(1.2, 1.2), b.at(-1.2, 1.2)}, 0.6), k.dark);
                break;
            // Belly first, stripes after, so a stripe that reaches the belly lies on top of it.
            case Tiger:
                fill(kc, ellipse(belly.c, belly.rx, belly.ry), k.light);
                for (double side : {-1.0, 1.0})
                    for (double v : {0.3, -0.05, -0.4})
                        stripe(kc, b.at(side * 1.02, v), b.at(side * 0.68, v - 0.04), b.ry * 0.09, k.dark);
                break;
            case Cat:
                fill(kc, ellipse(belly.c, belly.rx, belly.ry), k.light);
                for (double side : {-1.0, 1.0})
                    for (double v : {0.12, -0.22})
                        stripe(kc, b.at(side * 1.02, v), b.at(side * 0.74, v - 0.03), b.ry * 0.07, k.dark);
                break;
            default:
                fill(kc, ellipse(belly.c, belly.rx, belly.ry), k.light);
                break;
        }
    }));
    // Decided by the guide, not by the member: a figure whose layout has a bow tie gets one, over
    // the finished body.
    if (f.has("bowtie")) bowTie(c, f["bowtie"], k.cues.bowTie, pen);
}

// Draws the sleeve of the arm, then the paw over its end, then the toe marks.
void drawArm(Canvas& c, const Figure& f, const Look& k, double side, const Pen& pen) {
    const Mark& top = f[side < 0 ? "arm_r" : "arm_l"];
    const Mark& paw = f[side < 0 ? "paw_r" : "paw_l"];
    // The smaller half size keeps the hand a circle that fits its guide. For 20 the arm ends with
    // radius 17.2 and the hand has 19.2, so the hand covers the arm's end.
    const double pr = std::min(paw.rx, paw.ry);
    const Shape arm = tube({top, {paw.c, pr * 0.86, pr * 0.86}});
    toon(c, arm, furToon(k.limb, pen).with([&](Canvas& kc) {
        if (f.theme() == Tiger) {
            const std::vector<TubePoint> spine = tubeSpine({top, paw});
            for (double at : {0.45, 0.65}) {
                // Picks a sample by its fraction of the spine, rounded down: with 11 samples 0.45
                // gives index 4 and 0.65 gives index 6.
                const TubePoint& p = spine[std::size_t(at * (spine.size() - 1))];
                // Starts just outside one edge and ends a little past the middle line, so the
                // stripe wraps only part of the arm.
                stripe(kc, p.p + p.normal * (p.r * 1.1), p.p - p.normal * (p.r * 0.2), p.r * 0.35, k.dark);
            }
        }
    }));
    const Shape hand = circle(paw.c, pr * 0.96);
    toon(c, hand, furToon(k.paw, pen));
    // The pig has one cleft where the other themes have two toe lines.
    if (f.theme() == Pig) {
        // A trotter: the cleft of the hoof.
        stroke(c, curve({{paw.c.x, paw.c.y - pr * 0.9}, {paw.c.x, paw.c.y - pr * 0.25}}), palette::ink, pen.ink * 0.7);
    } else {
        for (double dx : {-0.28, 0.28})
            stroke(c, curve({{paw.c.x + dx * pr, paw.c.y - pr * 0.92}, {paw.c.x + dx * pr * 0.9, paw.c.y - pr * 0.5}}),
                   palette::ink, pen.ink * 0.6);
    }
}

void drawLeg(Canvas& c, const Figure& f, const Look& k, double side, const Pen& pen) {
    const Mark& hip = f[side < 0 ? "hip_r" : "hip_l"];
    const Mark& foot = f[side < 0 ? "foot_r" : "foot_l"];
    // Limits the leg to 0.72 of the foot's half width, so the foot stays wider: a foot with rx 30
    // allows a leg radius of at most 21.6.
    const double r = std::min(hip.rx, foot.rx * 0.72);
    // The leg ends a little above the foot's centre, where the sole drawn next hides its end.
    const Shape leg = tube({{hip.c, r, r}, {{foot.c.x, foot.c.y + foot.ry * 0.3}, r * 0.92, r * 0.92}});
    toon(c, leg, furToon(k.limb, pen).with([&](Canvas& kc) {
        // Stripes sit at 35 and 65 percent of the way up from foot to hip. With the foot at y 20
        // and the hip at 100 they begin at 48 and 72, on the outer side.
        if (f.theme() == Tiger)
            for (double v : {0.35, 0.65})
                stripe(kc, {hip.c.x + side * r * 1.1, foot.c.y + (hip.c.y - foot.c.y) * v},
                       {hip.c.x - side * r * 0.1, foot.c.y + (hip.c.y - foot.c.y) * v - r * 0.1}, r * 0.32, k.dark);
    }));
    const Shape sole = ellipse(foot.c, foot.rx * 0.98, foot.ry * 0.96);
    toon(c, sole, furToon(k.foot, pen));
    if (f.theme() == Pig) {
        stroke(c, curve({{foot.c.x, foot.y0() + foot.ry * 0.1}, {foot.c.x, foot.c.y + foot.ry * 0.2}}), palette::ink, pen.ink * 0.7);
    } else {
        for (double dx : {-0.3, 0.3})
            stroke(c, curve({{foot.c.x + dx * foot.rx, foot.y0() + foot.ry * 0.12}, {foot.c.x + dx * foot.rx * 0.9, foot.c.y + foot.ry * 0.1}}),
                   palette::ink, pen.ink * 0.6);
    }
}

void drawTail(Canvas& c, const Figure& f, const Look& k, const Pen& pen) {
    // Tube and spine come from the same joints, which is what makes the rings follow the tail. The
    // tip reads the last joint, so a ringed tail needs at least one.
    const std::vector<Mark> joints = f.tail();
    const Shape tail = tube(joints);
    const std::vector<TubePoint> spine = tubeSpine(joints);
    toon(c, tail, furToon(k.fur, pen).with([&](Canvas& kc) {
        // The monkey's tail stays plain fur, without rings or tip.
        if (f.theme() == Monkey) return;
        // Rings round the tail and a tip of their own colour.
        for (double at : {0.28, 0.48, 0.68}) {
            const TubePoint& p = spine[std::size_t(at * (spine.size() - 1))];
            // The ring runs 6 units beyond the radius on both sides, so it spans the full width of
            // the tail even where that curves.
            stroke(kc, curve({p.p + p.normal * (p.r + 6), p.p - p.normal * (p.r + 6)}), k.dark, p.r * 0.55);
        }
        const Mark& end = joints.back();
        // The cat alone has a light tip; the other ringed tails end in the dark colour.
        fill(kc, circle(end.c, end.rx * 2.2), f.theme() == Cat ? k.light : k.dark);
    }));
}

// ---------------------------------------------------------------------------------------------
// Faces: eyes, mouths, pacifiers

void drawEyes(Canvas& c, const Figure& f, const Look& k, double closed, const Pen& pen) {
    // A copy, because the look is shared by the theme while lashes belong to one member.
    EyeLook style = k.eye;
    style.lashes = f.member() == MOMMY;
    // Both eyes get the same offset pair, not a mirrored one; only the last argument tells the
    // sides apart.
    eye(c, f["eye_r"], closed, {0.05, 0.25}, style, pen, -1);
    eye(c, f["eye_l"], closed, {0.05, 0.25}, style, pen, 1);
}

void drawMouth(Canvas& c, const Figure& f, MouthShape shape, const Pen& pen) {
    const Mark& m = f["mouth"];
    // Every shape but Closed goes to openMouth. For a closed mouth the flag is true for cat,
    // tiger, panda and bear, whose heads have a filled nose directly above the mouth.
    if (shape != MouthShape::Closed) openMouth(c, m, pen, shape);
    else closedMouth(c, m, f.theme() != Pig && f.theme() != Monkey, pen);
}

// ---------------------------------------------------------------------------------------------
// Declaring the pictures

// How far the lid is down in a frame of the eyes' blink: the base picture is open, and each other
// picture is as closed as it is far into the blink when it first shows (the farthest is shut).
double lidOf(const rig::Part& eyes, const std::string& file) {
    if (file == eyes.file) return 0;
    for (const rig::Motion& m : eyes.motions) {
        if (m.kind != rig::MotionKind::Blink) continue;
        // Positions count from 1, and a frame counts where it first appears. For frames half,
        // shut, half, base, half is at 1 and shut at 2, so half returns 0.5 and shut returns 1.
        int deepest = 0, at = -1;
        for (std::size_t i = 0; i < m.frames.size(); ++i) {
            // The base picture and repeats are skipped, so the way back up of a blink cannot raise
            // `deepest`. Skipped entries still take up a position: half, half, shut gives 1/3 and
            // 1.
            bool seen = m.frames[i] == eyes.file;
            for (std::size_t j = 0; j < i; ++j) seen = seen || m.frames[j] == m.frames[i];
            if (seen) continue;
            deepest = int(i) + 1;
            if (m.frames[i] == file) at = int(i) + 1;
        }
        // A file not found in this blink may belong to another one, so the search goes on; only
        // after all motions does it throw.
        if (at > 0) return double(at) / deepest;
    }
    throw std::logic_error("animal eyes: " + file + " is no frame of " + eyes.file);
}

// Tells a talking mouth from a pacifier in drawFile, since both use tag 2.
bool talks(const rig::Part& p) {
    for (const rig::Motion& m : p.motions)
        if (m.kind == rig::MotionKind::Talk) return true;
    return false;
}

// Draws one picture file of a part in container coordinates.
void drawFile(Canvas& c, const Figure& f, const Look& k, const rig::Part& part, const std::string& file, const Pen& pen) {
    // Chooses the drawing by the part, not by the frame's file; `file` matters only for eyes and
    // talking mouths. The order counts: a talking tag 2 part must be caught before the plain tag 2
    // line, which draws a pacifier.
    if (part.file == "tail.png") return drawTail(c, f, k, pen);
    if (part.file == "foot_r.png") return drawLeg(c, f, k, -1, pen);
    if (part.file == "foot_l.png") return drawLeg(c, f, k, 1, pen);
    if (part.file == "hand_r.png") return drawArm(c, f, k, -1, pen);
    if (part.file == "hand_l.png") return drawArm(c, f, k, 1, pen);
    if (part.file == "body.png") return drawBody(c, f, k, pen);
    if (part.file == "head.png") return drawHead(c, f, k, pen);
    if (part.tag == 1) return drawEyes(c, f, k, lidOf(part, file), pen);
    if (part.tag == 2 && talks(part)) {
        // A negative result means the file has no listed shape. Then the part's base picture is
        // drawn closed and any other frame open.
        const int shape = rig::mouthShapeOf(part, file);
        return drawMouth(c, f, shape >= 0 ? MouthShape(shape) : file != part.file ? MouthShape::Open : MouthShape::Closed, pen);
    }
    if (part.tag == 2) return pacifier(c, f["pacifier"], k.cues.shield, k.cues.ring, pen);
    if (part.file.rfind("mouth", 0) == 0) return babyLips(c, f["mouth"], pen);
    throw std::logic_error("animal puppet: no drawing for " + part.file);
}

// Moves the canvas so that container coordinates land where the part's box puts its picture.
void enterBox(Canvas& c, const rig::PartBox& b) {
    // Moves the box's lower left corner to the origin. With position 100, anchor 0.5 and width 80
    // the shift is -60, so the point at 100 lands on 40, the middle of the picture.
    cairo_translate(c.cr(), -(b.position.x - b.anchor.x * b.size.width), -(b.position.y - b.anchor.y * b.size.height));
}

// Declares one picture for each different file of each part: the base picture, the frames of its
// motions and its mouth shapes.
void declarePuppet(Registry& r, int theme, int member) {
    const rig::Puppet* p = rig::puppet(theme, member);
    const std::string folder = p->folder();
    for (const rig::Part& part : p->parts) {
        // Starts with the base picture and adds each further name once, so a frame that several
        // motions share, or one motion repeats, is not declared twice.
        std::vector<std::string> files{part.file};
        for (const rig::Motion& m : part.motions)
            for (const std::string& fr : m.frames)
                if (std::find(files.begin(), files.end(), fr) == files.end()) files.push_back(fr);
        // The list is a pointer and may be null, which means the part has no mouth shapes to add.
        if (const auto* mouths = rig::mouthsOf(part))
            for (const std::string& fr : *mouths)
                if (std::find(files.begin(), files.end(), fr) == files.end()) files.push_back(fr);
        // A part without a box fails its own jobs (an empty canvas), leaving the rest of the pack.
        const int w = int(part.box.size.width), h = int(part.box.size.height);
        for (const std::string& file : files) {
            // The job holds its own copies of part and file, and builds the Figure when it runs. A
            // missing guide therefore throws in the picture that needs it, not while the puppets
            // are being declared.
            r.picture(folder + file, w, h, [theme, member, part, file](Canvas& c) {
                const Figure f(theme, member);
                enterBox(c, part.box);
                drawFile(c, f, lookOf(theme), part, file, Pen{});
            });
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Finger puppets: the head on a fingertip sleeve of the theme's fur.

constexpr int kFingerW = 190, kFingerH = 250;

// Draws the sleeve in picture coordinates, then the head in container coordinates under a scale,
// then, for one member, a bow tie in picture coordinates again.
void drawFinger(Canvas& c, int theme, int member) {
    const rig::Puppet* p = rig::puppet(theme, member);
    // The finger puppet wears the member's own build (a puzzle lays out only the puppet).
    const Figure f(theme, member, rig::Fit::Own);
    const Look k = lookOf(theme);
    // The box must come from the same fit as the figure above, or the head would be shifted and
    // scaled by a box that does not match its guides.
    const rig::Boxes own = rig::animalBoxesA(theme, member, rig::Fit::Own);
    if (!own.count("head.png")) throw std::logic_error("animal finger puppet: no head for theme " + std::to_string(theme));
    const rig::PartBox& hb = own.at("head.png");
    // The lower left corner of the head's box in container coordinates, by the same formula as
    // enterBox.
    const double hx0 = hb.position.x - hb.anchor.x * hb.size.width, hy0 = hb.position.y - hb.anchor.y * hb.size.height;
    // The head fills the top of the picture; the sleeve runs from the bottom edge up under it.
    const double scale = std::min((kFingerW - 8) / hb.size.width, 186 / hb.size.height);
    const double headW = hb.size.width * scale;
    // Centred across, with 4 units left at the top. A 200 by 220 head gets scale 0.845 from its
    // height, is 169 wide and starts at about (10.5, 60).
    const Vec headOrigin{(kFingerW - headW) / 2, kFingerH - 4 - hb.size.height * scale};
    const double ink = 5.0;

    const Pen sleevePen{ink};
    // Spans x 41 to 149 and y -12 to 128, so its top reaches behind the head, which is painted
    // later.
    const Mark sleeve{{kFingerW / 2.0, 58}, 54, 70};
    // Round over the fingertip, open at the base.
    const Shape cap = [sleeve](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, sleeve.x0() - 4, 4);
        cairo_line_to(cr, sleeve.x1() + 4, 4);
        cairo_line_to(cr, sleeve.x1(), sleeve.y1() - sleeve.rx);
        // A half circle of radius 54 round (95, 74), from the right side over the top at 128 to
        // the left. It starts where the straight side ends, so the join has no step.
        cairo_arc(cr, sleeve.c.x, sleeve.y1() - sleeve.rx, sleeve.rx, 0, M_PI);
        cairo_close_path(cr);
    };
    // The panda swaps its colours: a dark sleeve with a fur-coloured front, matching its black
    // limbs.
    toon(c, cap, Toon(theme == Panda ? k.dark : k.fur).shadow(0.1).outline(sleevePen.line()).with([&](Canvas& kc) {
        fill(kc, ellipse({sleeve.c.x, 40}, sleeve.rx * 0.62, 44), theme == Panda ? k.fur : k.light);
        // The rolled cuff at the bottom.
        fill(kc, roundRect(sleeve.x0() - 8, 0, sleeve.rx * 2 + 16, 22, 0), shadowOf(theme == Panda ? k.dark : k.fur, 0.8));
        stroke(kc, curve({{sleeve.x0() - 8, 22}, {sleeve.x1() + 8, 22}}), palette::ink, ink * 0.8);
    }));

    cairo_t* cr = c.cr();
    // The canvas is scaled for the head, so the pen is divided by the scale to come out as thick
    // as the sleeve's: at 0.845 it is 5.9, which draws as 5.
    const Pen headPen{ink / scale};
    withSaved(cr, [&] {
        // The last call acts on the points first: subtract the box corner, scale, then move to the
        // head's place. Changing the order would scale the offsets too.
        cairo_translate(cr, headOrigin.x, headOrigin.y);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -hx0, -hy0);
        drawHead(c, f, k, headPen);
        for (const rig::Part& part : p->parts) {
            // The picture is a still, so the eyes are fully open.
            if (part.tag == 1) drawEyes(c, f, k, 0, headPen);
            // Passing the part's own file picks the base picture: a resting mouth, the baby's lips
            // or the pacifier. These come after drawHead, which would otherwise cover them.
            if (part.file.rfind("mouth", 0) == 0 || part.tag == 2) drawFile(c, f, k, part, part.file, headPen);
        }
    });
    if (member == DADDY) {
        // Takes the skull's lower edge through the same transform by hand, because the saved state
        // is restored by now. An edge 10 above the box corner, at scale 0.845 and origin 60, gives
        // 68.45.
        const double chin = headOrigin.y + (f["skull"].y0() - hy0) * scale;
        bowTie(c, {{kFingerW / 2.0, chin - 2}, 26, 14}, k.cues.bowTie, sleevePen);
    }
}

}  // namespace

// Declares the puppet parts and one finger picture for each of the six themes and five members.
// Both loops step through integers, so the member constants from DADDY to BABY must be consecutive
// as well.
ARTGEN_FAMILY(puppets_animals_a) {
    for (int theme = Panda; theme <= Monkey; ++theme) {
        for (int member = DADDY; member <= BABY; ++member) {
            declarePuppet(r, theme, member);
            r.picture(themes::fingerPicture(theme, member), kFingerW, kFingerH,
                      [theme, member](Canvas& c) { drawFinger(c, theme, member); });
        }
    }
}
