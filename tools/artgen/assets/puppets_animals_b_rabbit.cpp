// The rabbit family (theme 8): soft lilac-grey bunnies with long standing ears, pink noses, white
// muzzles, bellies and paws, and two little front teeth.
#include "draw/animal_kit_b.h"
#include "draw/face.h"

using namespace artgen;
using namespace artgen::animal_b;

namespace {

constexpr int kTheme = 8;

namespace fur {
// The coat is also passed to the eyes and arms, so changing it here keeps the head, limbs and eye
// pictures in one colour.
constexpr Colour coat = Colour::hex(0xe6def2);
constexpr Colour white = Colour::hex(0xfffdf8);
constexpr Colour inner = Colour::hex(0xffb3c8);
constexpr Colour nose = Colour::hex(0xff7fa2);
constexpr Colour curl = Colour::hex(0xd6cae8);
}  // namespace fur

// Both outlines take the same mirror flag, so the pink inside stays lined up with the outer ear on
// either side.
void ear(Canvas& c, const Mark& m, bool right, const Pen& pen) {
    // Drawn for the figure's right ear (screen left), leaning outward; mirrored for the left.
    const Shape outer = blobIn(m, {{0.6, 0.0}, {0.98, 0.3}, {0.92, 0.7}, {0.6, 0.98}, {0.24, 0.94},
                                   {0.04, 0.64}, {0.14, 0.26}},
                               !right);
    const Shape inside = blobIn(m, {{0.58, 0.12}, {0.78, 0.34}, {0.72, 0.7}, {0.5, 0.88},
                                    {0.3, 0.8}, {0.22, 0.54}, {0.32, 0.26}},
                                !right);
    toon(c, outer, Toon(fur::coat).shadow(0.16).noGlint().outline(pen.line()).with([&](Canvas& k) {
        fill(k, inside, fur::inner);
    }));
}

// Painted from back to front: the ears go first so that the face covers their bases, and the
// muzzle and nose follow the face.
void head(Canvas& c, const Skeleton& s, const Pen& pen) {
    ear(c, s["ear_r"], true, pen);
    ear(c, s["ear_l"], false, pen);
    const Mark& f = s["face"];
    const Shape face = blobIn(f, {{0.5, 1.0}, {0.86, 0.9}, {1.0, 0.52}, {0.94, 0.2}, {0.72, 0.03},
                                  {0.5, 0.0}, {0.28, 0.03}, {0.06, 0.2}, {0.0, 0.52}, {0.14, 0.9}});
    toon(c, face, Toon(fur::coat).shadow(0.1).noGlint().outline(pen.line()));
    rosyCheeks(c, f.at(0.2, 0.34), f.at(0.8, 0.34), f.w() * 0.09, f.h() * 0.07);
    if (s.member() == BROTHER)
        for (double u : {0.2, 0.8}) freckles(c, f.at(u, 0.36), f.w() * 0.06);

    const Mark& m = s["muzzle"];
    // Whiskers fan out from the muzzle's sides.
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i) {
            // Whiskers start inside the puffs (at 0.12 or 0.88 of the width), so the puffs painted
            // afterwards hide their roots.
            const Vec from = m.at(side < 0 ? 0.12 : 0.88, 0.56 - 0.14 * i);
            // The slope changes with i: the top whisker rises by 0.22 of the muzzle height, the
            // middle one runs level and the lowest drops by 0.22. Each reaches half a muzzle width
            // outward, so the right ones end at 1.38, well outside the muzzle box.
            const Vec to{from.x + side * m.w() * 0.5, from.y + m.h() * (0.22 - 0.22 * i)};
            stroke(c, curve({from, {(from.x + to.x) / 2, (from.y + to.y) / 2 + m.h() * 0.05}, to}),
                   kInkColour, pen.ink * 0.55);
        }
    // The puffs span 0 to 0.62 and 0.38 to 1 of the width, so they overlap in the middle and leave
    // no gap under the nose.
    const Shape puffs = group({ellipse(m.at(0.31, 0.48), m.w() * 0.31, m.h() * 0.46),
                               ellipse(m.at(0.69, 0.48), m.w() * 0.31, m.h() * 0.46)});
    toon(c, puffs, Toon(fur::white).shadow(0.1).noGlint().outline(pen.line()));
    // Heights count upward from the bottom of the box, so this triangle points down. Its top edge
    // at 0.98 stands just above the puffs, which end at 0.94.
    const Shape nose = roundedPolygon({m.at(0.34, 0.98), m.at(0.66, 0.98), m.at(0.5, 0.66)}, m.w() * 0.07);
    toon(c, nose, Toon(fur::nose).shadow(0.15).outline(pen.line(0.85)));

    headCue(c, s, {fur::curl, Colour::hex(0x39b86a), Colour::hex(0x23914f)}, pen);
}

// Two front teeth under the nose, and the little "w" of the upper lip over them.
void mouth(Canvas& c, const Skeleton& s, MouthShape shape, const Pen& pen) {
    const Mark& m = s["mouth"];
    const bool open = shape != MouthShape::Closed;
    // The opening has to be painted before the teeth and the lip line, or it would cover them.
    if (open) openMouthIn(c, m, 0.86, 0.86, pen, shape);
    for (double u : {0.41, 0.59}) {
        const double w = m.w() * 0.17, h = m.h() * 0.34;
        // The teeth are 0.34 of the box high and grow upward from here. Open, they run from 0.52
        // to 0.86, level with the middle of the lip; closed, from 0.42 to 0.76.
        const Vec at = m.at(u, open ? 0.52 : 0.42);
        toon(c, roundRect(at.x - w / 2, at.y, w, h, w * 0.25),
             Toon(palette::white).noGlint().shadow(0).outline(pen.line(0.75)));
    }
    stroke(c, curve({m.at(0.16, 0.9), m.at(0.33, 0.72), m.at(0.5, 0.86), m.at(0.67, 0.72), m.at(0.84, 0.9)}),
           kInkColour, pen.ink);
    stroke(c, curve({m.at(0.5, 0.99), m.at(0.5, 0.86)}), kInkColour, pen.ink);
}

// Picks the drawing by file name. The eye and mouth tests match prefixes, so numbered frames and
// the baby's plain "mouth.png" share one branch; an unknown name throws instead of leaving a blank
// picture.
void part(Canvas& c, const Skeleton& s, const std::string& file, const Pen& pen) {
    if (file == "foot_r.png") return paw(c, s["foot_r"], fur::white, fur::inner, pen);
    if (file == "foot_l.png") return paw(c, s["foot_l"], fur::white, fur::inner, pen);
    if (file == "hand_r.png") return arm(c, s["hand_r"], fur::coat, fur::white, pen);
    if (file == "hand_l.png") return arm(c, s["hand_l"], fur::coat, fur::white, pen);
    if (file == "body.png") return body(c, s, fur::coat, fur::white, Colour::hex(0x4a7fe0), pen);
    if (file == "head.png") return head(c, s, pen);
    if (file.rfind("eye", 0) == 0) return eyes(c, s, file, 3, {0.1, 0.15}, {fur::coat}, pen);
    if (file.rfind("mouth", 0) == 0) return mouth(c, s, mouthShapeOfFile(file), pen);
    if (file == "pacifier.png")
        return pacifier(c, s["pacifier"], CueColours().pacifierShield, CueColours().pacifierRing, pen);
    throw std::logic_error("rabbit: no picture " + file);
}

// The parts that make the member's head on the finger puppet, in drawing order.
std::vector<std::string> fingerParts(int member) {
    // The pacifier comes last so that it lies over the mouth. Every name listed must be one that
    // part() accepts.
    if (member == BABY) return {"head.png", "eye1.png", "mouth.png", "pacifier.png"};
    return {"head.png", "eye1.png", "mouth1.png"};
}

}  // namespace

ARTGEN_FAMILY(puppets_animals_b_rabbit) {
    declareTheme(r, {kTheme, part, fingerParts, fur::coat, fur::white, fur::inner});
}
