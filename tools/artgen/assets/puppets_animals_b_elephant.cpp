// The elephant family (theme 11): blue-grey elephants with big pink-lined ears, sturdy legs with
// cream toenails and a thin tufted tail. The trunk is the talking part: it hangs curled out over a
// smile (trunk1; mommy's and sister's curl the other way, trunk3) and lifts to the side over an
// open mouth (trunk2), singing over a half-open (trunk4) or round (trunk5) one.
#include <cmath>
#include <stdexcept>

#include "draw/animal_kit_b.h"

using namespace artgen;
using namespace artgen::animal_b;

namespace {

constexpr int kTheme = 11;

namespace skin {
constexpr Colour grey = Colour::hex(0xa3b5d3);
constexpr Colour light = Colour::hex(0xcad6ea);
constexpr Colour inner = Colour::hex(0xf7b6c8);
constexpr Colour nail = Colour::hex(0xfff1d6);
constexpr Colour tuft = Colour::hex(0x5d6a8a);
}  // namespace skin

void toenails(Canvas& c, Vec bottomCentre, double width, const Pen& pen) {
    for (int i = -1; i <= 1; ++i) {
        const Vec at{bottomCentre.x + i * width * 0.3, bottomCentre.y};
        toon(c, ellipse({at.x, at.y + width * 0.06}, width * 0.12, width * 0.1),
             Toon(skin::nail).shadow(0).noGlint().outline(pen.line(0.7)));
    }
}

void leg(Canvas& c, const Mark& m, const Pen& pen) {
    const Shape pillar = blobIn(m, {{0.1, 1.0}, {0.9, 1.0}, {0.98, 0.5}, {1.0, 0.1}, {0.8, 0.0}, {0.2, 0.0},
                                    {0.0, 0.1}, {0.02, 0.5}},
                                false, 0.7);
    toon(c, pillar, Toon(skin::grey).shadow(0.16).noGlint().outline(pen.line()));
    toenails(c, m.at(0.5, 0.0), m.w(), pen);
}

void arm(Canvas& c, const Mark& m, const Pen& pen) {
    const Arm a = armOf(m);
    toon(c, armShape(a, 0.92), Toon(skin::grey).shadow(0.16).noGlint().outline(pen.line()));
    toenails(c, {a.paw.x, a.paw.y - a.r * 0.9}, a.r * 1.7, pen);
}

void tail(Canvas& c, const Mark& m, const Pen& pen) {
    const Vec root = m.pivot;
    const Vec tip = m.at(0.84, 0.16);
    const double r = m.h() * 0.05;
    toon(c, taperedTube({root, m.at(0.55, 0.7), m.at(0.8, 0.42), tip}, r * 1.3, r * 0.8),
         Toon(skin::grey).shadow(0).noGlint().outline(pen.line()));
    const Shape hair = blobIn(m, {{0.84, 0.24}, {0.98, 0.12}, {0.94, 0.0}, {0.82, 0.02}, {0.7, 0.0}, {0.72, 0.14}},
                              false, 0.8);
    toon(c, hair, Toon(skin::tuft).shadow(0.1).noGlint().outline(pen.line()));
}

void ear(Canvas& c, const Mark& m, bool right, const Pen& pen) {
    // A big rounded flap, widest at the top, for the figure's right ear; mirrored for the left.
    const Shape flap = blobIn(m, {{0.9, 0.96}, {0.5, 1.0}, {0.12, 0.86}, {0.0, 0.5}, {0.14, 0.14}, {0.5, 0.0},
                                  {0.86, 0.12}, {1.0, 0.5}},
                              !right);
    const Shape inside = blobIn(m, {{0.82, 0.86}, {0.5, 0.88}, {0.24, 0.76}, {0.16, 0.5}, {0.26, 0.24},
                                    {0.52, 0.14}, {0.8, 0.24}, {0.9, 0.5}},
                                !right);
    toon(c, flap, Toon(skin::grey).shadow(0.12).noGlint().outline(pen.line()).with([&](Canvas& k) {
        fill(k, inside, skin::inner);
    }));
}

void head(Canvas& c, const Skeleton& s, const Pen& pen) {
    ear(c, s["ear_r"], true, pen);
    ear(c, s["ear_l"], false, pen);
    const Mark& f = s["face"];
    const Shape face = blobIn(f, {{0.5, 1.0}, {0.86, 0.92}, {1.0, 0.56}, {0.92, 0.2}, {0.5, 0.0}, {0.08, 0.2},
                                  {0.0, 0.56}, {0.14, 0.92}});
    toon(c, face, Toon(skin::grey).shadow(0.1).noGlint().outline(pen.line()));
    rosyCheeks(c, f.at(0.18, 0.32), f.at(0.82, 0.32), f.w() * 0.08, f.h() * 0.06);
    if (s.member() == BROTHER)
        for (double u : {0.2, 0.8}) freckles(c, f.at(u, 0.34), f.w() * 0.05);
    headCue(c, s, {skin::tuft, Colour::hex(0xffb23f), Colour::hex(0xe08a1e)}, pen);
}

// Raised over the open mouth, or singing over a half-open or a round one.
enum class Trunk { OutRight, OutLeft, Raised, RaisedHalf, RaisedRound };

// The trunk, and the mouth under its root: a smile on both sides of a hanging trunk, an open mouth
// under a raised one.
void trunk(Canvas& c, const Skeleton& s, Trunk pose, const Pen& pen) {
    const Mark& f = s["face"];
    const Mark& mouth = s["mouth"];
    const Vec root = s["trunk"].pivot;
    const double rx = f.w() / 2, ry = f.h() / 2;
    auto p = [&](double u, double v) { return Vec{f.centre().x + u * rx, f.centre().y + v * ry}; };
    std::vector<Vec> spine;
    if (pose == Trunk::Raised || pose == Trunk::RaisedHalf || pose == Trunk::RaisedRound) {
        const MouthShape shape =
            pose == Trunk::Raised ? MouthShape::Open : pose == Trunk::RaisedHalf ? MouthShape::Half : MouthShape::Round;
        openMouthIn(c, mouth, 0.9, 0.86, pen, shape);
        spine = {root, p(0.04, -0.44), p(0.42, -0.62), p(0.84, -0.44), p(1.0, -0.12), p(0.92, 0.06)};
    } else {
        smileIn(c, mouth, 0.5, pen);
        const double side = pose == Trunk::OutRight ? 1 : -1;
        spine = {root, p(0, -0.5), p(side * 0.03, -1.0), p(side * 0.2, -1.36), p(side * 0.46, -1.42),
                 p(side * 0.6, -1.26)};
    }
    const double r0 = rx * 0.19, r1 = rx * 0.12;
    toon(c, taperedTube(spine, r0, r1), Toon(skin::grey).shadow(0.12).noGlint().outline(pen.line()).with([&](Canvas& k) {
        // Wrinkles across the trunk.
        for (double t : {0.28, 0.4, 0.52}) {
            const Vec a = spine[1] * (1 - t) + spine[2] * t;
            const Vec d = spine[2] - spine[1];
            const double l = std::hypot(d.x, d.y);
            const Vec n{-d.y / l, d.x / l};
            stroke(k, curve({a + n * (r0 * 0.6), a + n * 0 + d * (0.02), a - n * (r0 * 0.6)}),
                   shadowOf(skin::grey, 1.4), pen.ink * 0.55);
        }
    }));
    // The trunk's tip, with its two nostrils.
    const Vec tip = spine.back();
    fill(c, ellipse(tip, r1 * 0.7, r1 * 0.5), shadowOf(skin::grey, 1.6));
}

void part(Canvas& c, const Skeleton& s, const std::string& file, const Pen& pen) {
    if (file == "tail.png") return tail(c, s["tail"], pen);
    if (file == "foot_r.png") return leg(c, s["foot_r"], pen);
    if (file == "foot_l.png") return leg(c, s["foot_l"], pen);
    if (file == "hand_r.png") return arm(c, s["hand_r"], pen);
    if (file == "hand_l.png") return arm(c, s["hand_l"], pen);
    if (file == "body.png") return body(c, s, skin::grey, skin::light, palette::red, pen);
    if (file == "head.png") return head(c, s, pen);
    if (file.rfind("eye", 0) == 0) return eyes(c, s, file, 3, {0.12, 0.12}, {skin::grey}, pen);
    if (file == "trunk1.png") return trunk(c, s, Trunk::OutRight, pen);
    if (file == "trunk3.png") return trunk(c, s, Trunk::OutLeft, pen);
    if (file == "trunk2.png") return trunk(c, s, Trunk::Raised, pen);
    if (file == "trunk4.png") return trunk(c, s, Trunk::RaisedHalf, pen);
    if (file == "trunk5.png") return trunk(c, s, Trunk::RaisedRound, pen);
    throw std::logic_error("elephant: no picture " + file);
}

// The parts that make the member's head on the finger puppet, in drawing order.
std::vector<std::string> fingerParts(int member) {
    return {"head.png", "eye1.png", member == MOMMY || member == SISTER ? "trunk3.png" : "trunk1.png"};
}

}  // namespace

ARTGEN_FAMILY(puppets_animals_b_elephant) {
    declareTheme(r, {kTheme, part, fingerParts, skin::grey, skin::light, skin::inner});
}
