// The koala family (theme 14): soft grey koalas with big round fluffy ears, a large shiny dark nose,
// cream bellies and short sturdy legs. The baby giggles: its open mouth wobbles on its top edge.
#include <cmath>
#include <algorithm>
#include <stdexcept>

#include "draw/animal_kit_b.h"

using namespace artgen;
using namespace artgen::animal_b;

namespace {

constexpr int kTheme = 14;

namespace fur {
constexpr Colour coat = Colour::hex(0xa9adc2);
constexpr Colour light = Colour::hex(0xf5f1ec);
constexpr Colour nose = Colour::hex(0x43394d);
constexpr Colour claw = Colour::hex(0x5b5266);
}  // namespace fur

// A round outline with soft bumps all round: fluffy fur.
Shape fluffy(Vec centre, double r, int bumps, double depth) {
    std::vector<Vec> pts;
    for (int i = 0; i < 2 * bumps; ++i) {
        const double a = M_PI * i / bumps;
        const double rr = r * (i % 2 == 0 ? 1.0 : 1.0 - depth);
        pts.push_back({centre.x + std::cos(a) * rr, centre.y + std::sin(a) * rr});
    }
    return blob(std::move(pts), 0.9);
}

void leg(Canvas& c, const Mark& m, const Pen& pen) {
    const Shape shape = roundRect(m.x0, m.y0, m.w(), m.h(), m.w() * 0.42);
    toon(c, shape, Toon(fur::coat).shadow(0.16).noGlint().outline(pen.line()).with([&](Canvas& k) {
        // The pad and the claws sit at the bottom, as on a short leg: a taller leg reaches up behind
        // the body.
        const double v = std::min(m.h(), m.w()) / m.h();
        fill(k, ellipse(m.at(0.5, 0.12 * v), m.w() * 0.46, m.h() * 0.2 * v), fur::light);
    }));
    const double v = std::min(m.h(), m.w()) / m.h();
    for (double u : {0.3, 0.5, 0.7})
        stroke(c, curve({m.at(u, 0.02 * v), m.at(u, 0.14 * v)}), fur::claw, pen.ink * 0.8);
}

void ear(Canvas& c, const Mark& m, bool right, const Pen& pen) {
    const double r = m.w() / 2;
    const Vec centre = m.centre();
    const Vec outward{centre.x + (right ? -1 : 1) * r * 0.14, centre.y - r * 0.04};
    toon(c, fluffy(centre, r * 0.98, 9, 0.08), Toon(fur::coat).shadow(0.12).noGlint().outline(pen.line()).with([&](Canvas& k) {
        fill(k, fluffy(outward, r * 0.62, 7, 0.12), fur::light);
    }));
}

void head(Canvas& c, const Skeleton& s, const Pen& pen) {
    ear(c, s["ear_r"], true, pen);
    ear(c, s["ear_l"], false, pen);
    const Mark& f = s["face"];
    const Shape face = blobIn(f, {{0.5, 1.0}, {0.86, 0.92}, {1.0, 0.56}, {0.92, 0.2}, {0.5, 0.0}, {0.08, 0.2},
                                  {0.0, 0.56}, {0.14, 0.92}});
    toon(c, face, Toon(fur::coat).shadow(0.1).noGlint().outline(pen.line()));
    rosyCheeks(c, f.at(0.16, 0.34), f.at(0.84, 0.34), f.w() * 0.08, f.h() * 0.06);
    if (s.member() == BROTHER)
        for (double u : {0.18, 0.82}) freckles(c, f.at(u, 0.36), f.w() * 0.05);
    const Mark& n = s["nose"];
    const Shape nose = blobIn(n, {{0.5, 1.0}, {0.9, 0.9}, {1.0, 0.5}, {0.82, 0.1}, {0.5, 0.0}, {0.18, 0.1},
                                  {0.0, 0.5}, {0.1, 0.9}});
    toon(c, nose, Toon(fur::nose).shadow(0.1).outline(pen.line()));
    headCue(c, s, {fur::coat, palette::red, Colour::hex(0xc23b36), Colour::hex(0xff8a3d)}, pen);
}

void mouth(Canvas& c, const Skeleton& s, MouthShape shape, const Pen& pen) {
    const Mark& m = s["mouth"];
    if (shape != MouthShape::Closed) openMouthIn(c, m, 0.96, 0.98, pen, shape);
    else smileIn(c, m, 0.5, pen);
}

void part(Canvas& c, const Skeleton& s, const std::string& file, const Pen& pen) {
    if (file == "leg_r.png") return leg(c, s["leg_r"], pen);
    if (file == "leg_l.png") return leg(c, s["leg_l"], pen);
    if (file == "hand_r.png") return arm(c, s["hand_r"], fur::coat, fur::light, pen);
    if (file == "hand_l.png") return arm(c, s["hand_l"], fur::coat, fur::light, pen);
    if (file == "body.png") return body(c, s, fur::coat, fur::light, palette::blue, pen);
    if (file == "head.png") return head(c, s, pen);
    if (file.rfind("eye", 0) == 0) return eyes(c, s, file, 3, {0.12, 0.12}, {fur::coat}, pen);
    // The baby's giggling "mouth.png" is open.
    if (file == "mouth.png") return mouth(c, s, MouthShape::Open, pen);
    if (file.rfind("mouth", 0) == 0) return mouth(c, s, mouthShapeOfFile(file), pen);
    throw std::logic_error("koala: no picture " + file);
}

// The parts that make the member's head on the finger puppet, in drawing order.
std::vector<std::string> fingerParts(int member) {
    return {"head.png", "eye1.png", member == BABY ? "mouth.png" : "mouth1.png"};
}

}  // namespace

ARTGEN_FAMILY(puppets_animals_b_koala) {
    declareTheme(r, {kTheme, part, fingerParts, fur::coat, fur::light, palette::green});
}
