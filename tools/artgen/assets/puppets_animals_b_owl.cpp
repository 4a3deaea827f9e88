// The owl family (theme 12): plump violet owls with feather tufts, a cream facial disc round very
// big amber-ringed eyes, a scalloped belly, folded wings that flap a little, orange talons and an
// orange beak that opens to talk.
#include <cmath>
#include <stdexcept>

#include "draw/animal_kit_b.h"

using namespace artgen;
using namespace artgen::animal_b;

namespace {

constexpr int kTheme = 12;

namespace plume {
constexpr Colour coat = Colour::hex(0x9a7fd4);
constexpr Colour wing = Colour::hex(0x7f63bf);
constexpr Colour belly = Colour::hex(0xf3e9ff);
constexpr Colour disc = Colour::hex(0xfff1dc);
constexpr Colour beak = Colour::hex(0xffa53a);
constexpr Colour ring = Colour::hex(0xffc93c);
}  // namespace plume

// Very big eyes: amber rings round small irises.
const EyeLook kEyes{plume::coat, palette::eyeDark, plume::ring, 0.46};

void wing(Canvas& c, const Mark& m, const Pen& pen) {
    const Arm a = armOf(m);
    const Vec d = a.paw - a.shoulder;
    const double len = std::hypot(d.x, d.y);
    const Vec u{d.x / len, d.y / len};
    // `out` points away from the body.
    Vec out{-u.y, u.x};
    if ((out.x < 0) != a.onRight) out = out * -1;
    const double r = a.r;
    auto at = [&](double along, double across) { return a.shoulder + u * (along * len) + out * (across * r); };
    const double tip = 1 + 0.85 * r / len;  // the feather tips reach the far end of the box
    const Shape shape = blob({at(-0.14, 0), at(0.02, 0.94), at(0.45, 1.0), at(0.85, 0.62), at(tip, 0.0),
                              at(0.92, -0.5), at(0.55, -0.92), at(0.1, -0.9)},
                             0.9);
    toon(c, shape, Toon(plume::wing).shadow(0.14).noGlint().outline(pen.line()).with([&](Canvas& k) {
        for (double f : {0.45, 0.62, 0.78})
            stroke(k, curve({at(f, 0.75), at(f + 0.08, 0.1), at(f + 0.05, -0.5)}), shadowOf(plume::wing, 1.4),
                   pen.ink * 0.6);
    }));
}

void talon(Canvas& c, const Mark& m, const Pen& pen) {
    std::vector<Shape> toes;
    for (double u : {0.2, 0.5, 0.8}) toes.push_back(capsule(m.at(0.5, 0.8), m.at(u, 0.18), m.h() * 0.18));
    toon(c, group(toes), Toon(plume::beak).shadow(0.14).noGlint().outline(pen.line()));
}

void owlBody(Canvas& c, const Skeleton& s, const Pen& pen) {
    const Mark& m = s["body"];
    const Mark& b = s["belly"];
    const Shape egg = blobIn(m, {{0.5, 1.0}, {0.86, 0.9}, {1.0, 0.55}, {0.94, 0.18}, {0.66, 0.0}, {0.34, 0.0},
                                 {0.06, 0.18}, {0.0, 0.55}, {0.14, 0.9}});
    toon(c, egg, Toon(plume::coat).shadow(0.12).outline(pen.line()).with([&](Canvas& k) {
        const Shape patch = ellipse(b.centre(), b.w() / 2 * 1.05, b.h() / 2 * 1.1);
        fill(k, patch, plume::belly);
        // Rows of little feather scallops down the belly.
        clipped(k, patch, [&] {
            for (int row = 0; row < 4; ++row)
                for (int i = -2; i <= 2; ++i) {
                    const double x = b.centre().x + (i + (row % 2) * 0.5) * b.w() * 0.2;
                    const double y = b.y1 - b.h() * (0.24 + 0.2 * row);
                    stroke(k, curve({{x - b.w() * 0.07, y + b.h() * 0.03}, {x, y - b.h() * 0.03},
                                     {x + b.w() * 0.07, y + b.h() * 0.03}}),
                           shadowOf(plume::belly, 2.2), pen.ink * 0.6);
                }
        });
    }));
    talon(c, s["talon_r"], pen);
    talon(c, s["talon_l"], pen);
    if (s.has("bowtie")) bowTie(c, s["bowtie"], palette::teal, pen);
}

void tuft(Canvas& c, const Mark& m, bool right, const Pen& pen) {
    const Shape shape = blobIn(m, {{0.1, 1.0}, {0.36, 0.72}, {0.9, 0.2}, {0.6, 0.0}, {0.2, 0.12}, {0.0, 0.5}},
                               !right, 0.8);
    toon(c, shape, Toon(plume::coat).shadow(0.16).noGlint().outline(pen.line()));
}

void head(Canvas& c, const Skeleton& s, const Pen& pen) {
    tuft(c, s["ear_r"], true, pen);
    tuft(c, s["ear_l"], false, pen);
    const Mark& f = s["face"];
    toon(c, ellipse(f.centre(), f.w() / 2, f.h() / 2), Toon(plume::coat).shadow(0.1).noGlint().outline(pen.line()));
    // The facial disc: two round halves round the eyes meeting in a point over the beak.
    const Mark& d = s["disc"];
    const Shape disc = blobIn(d, {{0.5, 0.86}, {0.76, 1.0}, {1.0, 0.72}, {0.96, 0.28}, {0.7, 0.06}, {0.5, 0.0},
                                  {0.3, 0.06}, {0.04, 0.28}, {0.0, 0.72}, {0.24, 1.0}});
    toon(c, disc, Toon(plume::disc).shadow(0.08).noGlint().outline(pen.line(0.8)));
    rosyCheeks(c, d.at(0.1, 0.3), d.at(0.9, 0.3), f.w() * 0.07, f.h() * 0.055);
    if (s.member() == BROTHER)
        for (double u : {0.12, 0.88}) freckles(c, d.at(u, 0.34), f.w() * 0.05);
    headCue(c, s, {plume::coat, palette::green, Colour::hex(0x3f9a2a)}, pen);
}

// The beak: shut, a rounded point down; open, the upper beak lifts off a small lower beak (half
// as far half open; round, the opening narrower).
void beak(Canvas& c, const Skeleton& s, MouthShape shape, const Pen& pen) {
    const Mark& m = s["mouth"];
    if (shape != MouthShape::Closed) {
        const double up = (1 - openness(shape)) * 0.3, narrow = shape == MouthShape::Round ? 0.1 : 0;
        fill(c, blobIn(m, {{0.2 + narrow, 0.74}, {0.8 - narrow, 0.74}, {0.66 - narrow, 0.12 + up}, {0.5, 0.04 + up},
                           {0.34 + narrow, 0.12 + up}}),
             palette::mouthInside);
        toon(c, blobIn(m, {{0.24, 0.36 + up}, {0.76, 0.36 + up}, {0.6, 0.06 + up}, {0.5, up}, {0.4, 0.06 + up}}, false, 0.8),
             Toon(plume::beak).shadow(0.12).noGlint().outline(pen.line()));
        toon(c, blobIn(m, {{0.0, 1.0}, {1.0, 1.0}, {0.7, 0.6}, {0.5, 0.5}, {0.3, 0.6}}, false, 0.8),
             Toon(plume::beak).shadow(0.12).outline(pen.line()));
        return;
    }
    toon(c, blobIn(m, {{0.0, 1.0}, {1.0, 1.0}, {0.72, 0.5}, {0.5, 0.06}, {0.28, 0.5}}, false, 0.8),
         Toon(plume::beak).shadow(0.14).outline(pen.line()));
}

void part(Canvas& c, const Skeleton& s, const std::string& file, const Pen& pen) {
    if (file == "hand_r.png") return wing(c, s["hand_r"], pen);
    if (file == "hand_l.png") return wing(c, s["hand_l"], pen);
    if (file == "body.png") return owlBody(c, s, pen);
    if (file == "head.png") return head(c, s, pen);
    if (file.rfind("eye", 0) == 0) return eyes(c, s, file, 3, {0.1, 0.05}, kEyes, pen);
    if (file.rfind("mouth", 0) == 0) return beak(c, s, mouthShapeOfFile(file), pen);
    throw std::logic_error("owl: no picture " + file);
}

// The parts that make the member's head on the finger puppet, in drawing order.
std::vector<std::string> fingerParts(int) { return {"head.png", "eye1.png", "mouth1.png"}; }

}  // namespace

ARTGEN_FAMILY(puppets_animals_b_owl) {
    declareTheme(r, {kTheme, part, fingerParts, plume::coat, plume::belly, plume::beak});
}
