// The dog family (theme 9): golden puppies with floppy brown ears, a white muzzle and blaze, a big
// shiny nose, and a red collar with a golden tag (daddy wears his bow tie). The grown-ups' head is
// drawn with its mouth, closed in "mouth1.png", open in "mouth2.png", half open in
// "mouth3.png" and round in "mouth4.png"; the eyes sit on top.
#include <stdexcept>

#include "draw/animal_kit_b.h"

using namespace artgen;
using namespace artgen::animal_b;

namespace {

constexpr int kTheme = 9;

namespace fur {
constexpr Colour coat = Colour::hex(0xeaa95c);
constexpr Colour white = Colour::hex(0xfff6ea);
constexpr Colour ear = Colour::hex(0x9a6140);
constexpr Colour nose = Colour::hex(0x3d2722);
constexpr Colour pad = Colour::hex(0xc98a6a);
constexpr Colour collar = Colour::hex(0xf0504a);
constexpr Colour babyCollar = Colour::hex(0x4aa8f0);
constexpr Colour tag = Colour::hex(0xffd23f);
}  // namespace fur

void ear(Canvas& c, const Mark& m, bool right, const Pen& pen) {
    // Hangs from its top inner corner over the side of the face; drawn for the figure's right
    // ear (screen left) and mirrored for the left.
    const Shape shape = blobIn(m, {{0.78, 1.0}, {1.0, 0.8}, {0.9, 0.38}, {0.66, 0.04}, {0.36, 0.0},
                                   {0.08, 0.16}, {0.0, 0.55}, {0.28, 0.95}},
                               !right);
    toon(c, shape, Toon(fur::ear).shadow(0.18).noGlint().outline(pen.line()));
}

void head(Canvas& c, const Skeleton& s, MouthShape mouth, const Pen& pen) {
    const Mark& f = s["face"];
    const Mark& m = s["muzzle"];
    const Shape face = blobIn(f, {{0.5, 1.0}, {0.85, 0.93}, {1.0, 0.58}, {0.96, 0.24}, {0.74, 0.03},
                                  {0.5, 0.0}, {0.26, 0.03}, {0.04, 0.24}, {0.0, 0.58}, {0.15, 0.93}});
    toon(c, face, Toon(fur::coat).shadow(0.1).noGlint().outline(pen.line()).with([&](Canvas& k) {
        // The white blaze runs up from the muzzle between the eyes.
        fill(k, blobIn(f, {{0.5, 0.92}, {0.58, 0.82}, {0.6, 0.5}, {0.66, 0.3}, {0.34, 0.3}, {0.4, 0.5},
                           {0.42, 0.82}}),
             fur::white);
    }));
    rosyCheeks(c, f.at(0.2, 0.34), f.at(0.8, 0.34), f.w() * 0.085, f.h() * 0.065);
    if (s.member() == BROTHER)
        for (double u : {0.22, 0.78}) freckles(c, f.at(u, 0.36), f.w() * 0.055);

    const Shape muzzle = blobIn(m, {{0.5, 1.0}, {0.86, 0.9}, {1.0, 0.5}, {0.88, 0.12}, {0.5, 0.0},
                                    {0.12, 0.12}, {0.0, 0.5}, {0.14, 0.9}});
    toon(c, muzzle, Toon(fur::white).shadow(0.1).noGlint().outline(pen.line()));

    // The mouth hangs under the nose: a short line down, then the smile or the open mouth.
    const Mark& mo = s["mouth"];
    const Vec noseAt = m.at(0.5, 0.76);
    const double nw = m.w() * 0.2, nh = m.h() * 0.15;
    const Vec lip = mo.at(0.5, 0.66);
    if (mouth != MouthShape::Closed) {
        openMouthIn(c, mo, 0.94, 0.8, pen, mouth);
        stroke(c, curve({noseAt, mo.at(0.5, 0.8)}), kInkColour, pen.ink);
    } else {
        stroke(c, curve({noseAt, lip}), kInkColour, pen.ink);
        for (double side : {-1.0, 1.0})
            stroke(c, curve({lip, {lip.x + side * mo.w() * 0.2, lip.y - mo.h() * 0.2},
                             {lip.x + side * mo.w() * 0.4, lip.y + mo.h() * 0.02}}),
                   kInkColour, pen.ink);
    }
    toon(c, ellipse(noseAt, nw, nh), Toon(fur::nose).shadow(0.12).outline(pen.line()));

    ear(c, s["ear_r"], true, pen);
    ear(c, s["ear_l"], false, pen);

    headCue(c, s, {fur::coat}, pen);
}

void dogBody(Canvas& c, const Skeleton& s, const Pen& pen) {
    body(c, s, fur::coat, fur::white, palette::red, pen);
    if (!s.has("collar")) return;
    const Mark& band = s["collar"];
    const Colour colour = s.baby() ? fur::babyCollar : fur::collar;
    const Shape torso = pear(s["body"], s.member() == DADDY ? 0.78 : 0.7);
    // The band curves round the body, a little lower at the front.
    const Shape strap = [&band](cairo_t* cr) {
        splineThrough(cr, {band.at(-0.1, 0.62), band.at(0.5, 0.42), band.at(1.1, 0.62)});
        splineThrough(cr, {band.at(1.1, 0.02), band.at(0.5, -0.18), band.at(-0.1, 0.02)});
        cairo_close_path(cr);
    };
    clipped(c, torso, [&] {
        fill(c, strap, colour);
        stroke(c, strap, kInkColour, pen.ink * 0.9);
    });
    const Vec tagAt = band.at(0.5, -0.3);
    const double r = band.h() * 0.42;
    toon(c, circle(tagAt, r), Toon(fur::tag).shadow(0.2).outline(pen.line()).with([&](Canvas& k) {
        fill(k, circle(tagAt, r * 0.4), shadowOf(fur::tag, 1.3));
    }));
}

void part(Canvas& c, const Skeleton& s, const std::string& file, const Pen& pen) {
    if (file == "foot_r.png") return paw(c, s["foot_r"], fur::white, fur::pad, pen);
    if (file == "foot_l.png") return paw(c, s["foot_l"], fur::white, fur::pad, pen);
    if (file == "hand_r.png") return arm(c, s["hand_r"], fur::coat, fur::white, pen);
    if (file == "hand_l.png") return arm(c, s["hand_l"], fur::coat, fur::white, pen);
    if (file == "body.png") return dogBody(c, s, pen);
    if (file == "head.png" || file.rfind("mouth", 0) == 0) return head(c, s, mouthShapeOfFile(file), pen);
    if (file.rfind("eye", 0) == 0) return eyes(c, s, file, 4, {0.12, 0.12}, {fur::coat}, pen);
    if (file == "pacifer.png")
        return pacifier(c, s["pacifier"], CueColours().pacifierShield, CueColours().pacifierRing, pen);
    throw std::logic_error("dog: no picture " + file);
}

// The parts that make the member's head on the finger puppet, in drawing order.
std::vector<std::string> fingerParts(int member) {
    if (member == BABY) return {"head.png", "eye1.png", "pacifer.png"};
    return {"mouth1.png", "eye1.png"};
}

}  // namespace

ARTGEN_FAMILY(puppets_animals_b_dog) {
    declareTheme(r, {kTheme, part, fingerParts, fur::coat, fur::white, fur::collar});
}
