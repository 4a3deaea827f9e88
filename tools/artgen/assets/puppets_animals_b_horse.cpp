// The horse family (theme 10): chestnut ponies with a dark mane and flowing tail, a white blaze,
// a long pale muzzle with round nostrils, and hooves under short white socks. The grown-ups' head is drawn
// with its mouth, closed in "mouth1.png", open in "mouth2.png", half open in
// "mouth3.png" and round in "mouth4.png"; the eyes sit on top.
#include <algorithm>
#include <stdexcept>

#include "draw/animal_kit_b.h"

using namespace artgen;
using namespace artgen::animal_b;

namespace {

constexpr int kTheme = 10;

namespace fur {
constexpr Colour coat = Colour::hex(0xcd7a42);
constexpr Colour mane = Colour::hex(0x6e3b24);
constexpr Colour muzzle = Colour::hex(0xf4d5ad);
constexpr Colour white = Colour::hex(0xfff6ea);
constexpr Colour hoof = Colour::hex(0x6a5048);
constexpr Colour nostril = Colour::hex(0x8a4a34);
constexpr Colour innerEar = Colour::hex(0xf2a28a);
}  // namespace fur

void hoof(Canvas& c, const Mark& m, const Pen& pen) {
    const Shape leg = roundRect(m.x0, m.y0, m.w(), m.h(), m.w() * 0.3);
    toon(c, leg, Toon(fur::coat).shadow(0.16).noGlint().outline(pen.line()).with([&](Canvas& k) {
        // The hoof is as tall as a short leg's: a taller leg reaches up behind the body in its coat.
        // A white sock just above the hoof, as short on a long leg as on a short one.
        const double band = 0.46 * std::min(m.h(), m.w()) / m.h();
        const double sock = 0.3 * std::min(m.h(), m.w()) / m.h();
        fill(k, roundRect(m.x0 - 10, m.y0 - 10, m.w() + 20, m.h() * (band + sock) + 10, 0), fur::white);
        fill(k, roundRect(m.x0 - 10, m.y0 - 10, m.w() + 20, m.h() * band + 10, 0), fur::hoof);
        stroke(k, curve({m.at(0, band), m.at(0.5, band - 0.04 * std::min(m.h(), m.w()) / m.h()), m.at(1, band)}), kInkColour,
               pen.ink * 0.8);
    }));
}

void tail(Canvas& c, const Mark& m, const Pen& pen) {
    const double ru = (m.pivot.x - m.x0) / m.w(), rv = (m.pivot.y - m.y0) / m.h();
    // A full tail of hair sweeping out from behind the body and down, its tip curling back in.
    const Shape hair = blobIn(m, {{ru, 1.0}, {0.58, 0.97}, {0.86, 0.8}, {1.0, 0.5}, {0.97, 0.2},
                                  {0.84, 0.0}, {0.72, 0.06}, {0.74, 0.26}, {0.66, 0.5}, {0.46, 0.66},
                                  {0.0, rv - 0.02}},
                              false, 0.9);
    toon(c, hair, Toon(fur::mane).shadow(0.16).noGlint().outline(pen.line()).with([&](Canvas& k) {
        for (double d : {-0.1, 0.0, 0.1})
            stroke(k, curve({m.at(0.5, 0.82 + d * 0.5), m.at(0.78 + d * 0.6, 0.62 + d * 0.4), m.at(0.86 + d * 0.4, 0.3)}),
                   shadowOf(fur::mane, 1.5), pen.ink * 0.7);
    }));
}

void ear(Canvas& c, const Mark& m, bool right, const Pen& pen) {
    const Shape outer = blobIn(m, {{0.5, 1.0}, {0.86, 0.5}, {0.9, 0.1}, {0.5, 0.0}, {0.1, 0.1}, {0.14, 0.5}},
                               !right, 0.8);
    const Shape inner = blobIn(m, {{0.5, 0.84}, {0.7, 0.44}, {0.7, 0.16}, {0.5, 0.1}, {0.3, 0.16}, {0.3, 0.44}},
                               !right, 0.8);
    toon(c, outer, Toon(fur::coat).shadow(0.16).noGlint().outline(pen.line()).with([&](Canvas& k) {
        fill(k, inner, fur::innerEar);
    }));
}

void head(Canvas& c, const Skeleton& s, MouthShape mouth, const Pen& pen) {
    ear(c, s["ear_r"], true, pen);
    ear(c, s["ear_l"], false, pen);
    const Mark& f = s["face"];
    const Mark& m = s["muzzle"];
    toon(c, ellipse(f.centre(), f.w() / 2, f.h() / 2), Toon(fur::coat).shadow(0.1).noGlint().outline(pen.line()).with([&](Canvas& k) {
        fill(k, blobIn(f, {{0.5, 0.8}, {0.58, 0.6}, {0.56, 0.2}, {0.6, -0.1}, {0.4, -0.1}, {0.44, 0.2}, {0.42, 0.6}}),
             fur::white);
    }));
    rosyCheeks(c, f.at(0.16, 0.3), f.at(0.84, 0.3), f.w() * 0.08, f.h() * 0.06);
    if (s.member() == BROTHER)
        for (double u : {0.18, 0.82}) freckles(c, f.at(u, 0.34), f.w() * 0.055);

    const Shape snout = blobIn(m, {{0.5, 1.0}, {0.84, 0.94}, {1.0, 0.58}, {0.92, 0.18}, {0.5, 0.0},
                                   {0.08, 0.18}, {0.0, 0.58}, {0.16, 0.94}});
    toon(c, snout, Toon(fur::muzzle).shadow(0.12).noGlint().outline(pen.line()));
    for (double side : {-1.0, 1.0})
        toon(c, ellipse(m.at(0.5 + side * 0.22, 0.66), m.w() * 0.07, m.h() * 0.1, side * 20),
             Toon(fur::nostril).shadow(0).noGlint().outline(pen.line(0.7)));

    const Mark& mo = s["mouth"];
    if (mouth != MouthShape::Closed) openMouthIn(c, mo, 0.92, 0.92, pen, mouth);
    else smileIn(c, mo, 0.5, pen);

    // The forelock falls over the brow in three rounded locks.
    const Mark& mane = s["mane"];
    const Shape locks = blobIn(mane, {{0.1, 0.62}, {0.3, 1.0}, {0.7, 1.0}, {0.92, 0.66}, {0.84, 0.2},
                                      {0.68, 0.36}, {0.56, 0.0}, {0.42, 0.3}, {0.26, 0.08}, {0.2, 0.36}},
                               false, 0.8);
    toon(c, locks, Toon(fur::mane).shadow(0.14).noGlint().outline(pen.line()));

    headCue(c, s, {fur::mane, Colour::hex(0xf0504a), Colour::hex(0xc93a36), Colour::hex(0x9b6bdf)}, pen);
}

void part(Canvas& c, const Skeleton& s, const std::string& file, const Pen& pen) {
    if (file == "tail.png") return tail(c, s["tail"], pen);
    if (file == "foot_r.png") return hoof(c, s["foot_r"], pen);
    if (file == "foot_l.png") return hoof(c, s["foot_l"], pen);
    if (file == "hand_r.png") return arm(c, s["hand_r"], fur::coat, fur::hoof, pen);
    if (file == "hand_l.png") return arm(c, s["hand_l"], fur::coat, fur::hoof, pen);
    if (file == "body.png") return body(c, s, fur::coat, fur::muzzle, Colour::hex(0x2ec4b6), pen);
    if (file == "head.png" || file.rfind("mouth", 0) == 0) return head(c, s, mouthShapeOfFile(file), pen);
    if (file.rfind("eye", 0) == 0) return eyes(c, s, file, 3, {0.12, 0.1}, {fur::coat}, pen);
    if (file == "pacifer.png")
        return pacifier(c, s["pacifier"], Colour::hex(0xffb3c6), CueColours().pacifierRing, pen);
    throw std::logic_error("horse: no picture " + file);
}

// The parts that make the member's head on the finger puppet, in drawing order.
std::vector<std::string> fingerParts(int member) {
    if (member == BABY) return {"head.png", "eye1.png", "pacifer.png"};
    return {"mouth1.png", "eye1.png"};
}

}  // namespace

ARTGEN_FAMILY(puppets_animals_b_horse) {
    declareTheme(r, {kTheme, part, fingerParts, fur::coat, fur::muzzle, fur::mane});
}
