// Art layout of the animal puppets panda (2), cat (3), bear (4), pig (5), tiger (6) and monkey (7).
//
// Every puppet is laid out as a figure: named guides in container coordinates, each the rectangle
// one shape of the figure is drawn in (skull, ears, muzzle, eyes, mouth, body, belly, arm tops and
// paws, hips and feet, the tail's joints, the pacifier, the member's accessory). A part's box is the
// union of the guides its picture shows, grown by a margin for the outline, anchored on the part's
// pivot: the neck for the head and the eyes and mouth that nod with it, a shoulder for an arm, the
// root for a tail; still parts keep the centre. The asset generator reads the same figure
// (animalFiguresA) and draws every shape into its guide, so a picture and the box the game places
// it by cannot disagree.
//
// Proportions: each member has its own build (daddy broad and tallest, the children with bigger
// heads for their size, the baby small and round), laid out from the ground up and then scaled about
// the ground point (350, 0) so that the top of the head lands at the member's height. The cat daddy
// is the reference puppet: he keeps his build's own size, his pivots and anchors are fixed and his
// pictures are sized round them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/Themes.h"
#include "characters/rigs/layouts.h"
#include "characters/rigs/puzzle_cut.h"

namespace rig {

namespace {

using eng::Vec2;

constexpr double kMid = 350;

enum Theme { Panda = 2, Cat = 3, Bear = 4, Pig = 5, Tiger = 6, Monkey = 7 };
using namespace themes::members;

// A guide: the rectangle centred on `c` with half sizes rx, ry (the bounding box of an oval shape).
struct Guide {
    Vec2 c;
    double rx = 0, ry = 0;
    double x0() const { return c.x - rx; }
    double x1() const { return c.x + rx; }
    double y0() const { return c.y - ry; }
    double y1() const { return c.y + ry; }
};

Guide mirrored(const Guide& g, double about) { return {{2 * about - g.c.x, g.c.y}, g.rx, g.ry}; }

// A member's build before scaling (daddy units).
struct Build {
    double top;                          // where the top of the head (ears too) lands after scaling
    double footRx, footRy, hipR, hipY;   // feet and the hips they hang from
    double legDx;                        // hips from the middle line
    double bodyRx, bodyRy, bodyBottom;
    double headRx, headRy;
    double eyeRx, eyeRy;
    double armR, pawR;
};
constexpr Build kBuild[5] = {
    // daddy: the reference size, broad
    {942, 64, 36, 48, 220, 67, 158, 220, 105, 225, 215, 38, 42, 36, 44},
    // mommy: slimmer, long-lashed
    {872, 58, 34, 44, 214, 60, 142, 215, 100, 225, 215, 38, 42, 32, 40},
    // brother: a child's bigger head
    {786, 60, 34, 46, 190, 64, 150, 195, 95, 234, 222, 41, 45, 34, 42},
    // sister
    {748, 56, 32, 42, 185, 58, 140, 192, 92, 234, 222, 41, 45, 32, 40},
    // baby: small and round, short legs, a big head and big eyes
    {576, 60, 36, 46, 150, 62, 160, 165, 75, 246, 232, 48, 52, 34, 42},
};

// Where a theme's head differs: skull proportions, ears, the place of the eyes and mouth, the
// muzzle, and the tail.
enum class Ears { Round, Pointed, Floppy, Side };
enum class Tail { None, Cat, Tiger, Monkey };

struct HeadPlan {
    double rx = 1, ry = 1;        // skull radii, times the build's
    Ears ears = Ears::Round;
    double earSize = 0.28;        // round and side ears: radius in skull widths
    double eyeDx = 0.38, eyeY = 0.3;   // eye centres in skull radii from the skull centre
    double mouthY = -0.3, mouthRx = 0.19, mouthRy = 0.15;
    Vec2 muzzle{0, -0.24};        // muzzle centre and radii in skull radii
    double muzzleRx = 0.44, muzzleRy = 0.34;
    Tail tail = Tail::None;
    bool nods = true;
};

HeadPlan headPlan(int theme) {
    HeadPlan p;
    switch (theme) {
        case Panda:
            p.ears = Ears::Round, p.earSize = 0.3;
            p.eyeDx = 0.4, p.eyeY = 0.26;
            p.mouthY = -0.36, p.muzzle = {0, -0.3}, p.muzzleRx = 0.38, p.muzzleRy = 0.3;
            p.nods = false;
            break;
        case Cat:
            p.rx = 1.0, p.ry = 1.0, p.ears = Ears::Pointed;
            // The eyes sit high: the reference anchor of the cat daddy's eyes puts them there.
            p.eyeY = 0.4, p.mouthY = -0.28, p.mouthRy = 0.14;
            p.muzzle = {0, -0.26}, p.muzzleRx = 0.46;
            p.tail = Tail::Cat;
            break;
        case Bear:
            p.ears = Ears::Round, p.earSize = 0.26;
            p.mouthY = -0.36, p.muzzle = {0, -0.3}, p.muzzleRx = 0.42, p.muzzleRy = 0.32;
            break;
        case Pig:
            p.rx = 1.05, p.ry = 0.96, p.ears = Ears::Floppy;
            p.eyeDx = 0.4, p.eyeY = 0.3;
            p.mouthY = -0.56, p.mouthRx = 0.17, p.mouthRy = 0.11;
            p.muzzle = {0, -0.2}, p.muzzleRx = 0.3, p.muzzleRy = 0.22;
            break;
        case Tiger:
            p.rx = 1.04, p.ry = 0.98, p.ears = Ears::Round, p.earSize = 0.22;
            p.mouthY = -0.32, p.muzzle = {0, -0.28}, p.muzzleRx = 0.48, p.muzzleRy = 0.32;
            p.tail = Tail::Tiger;
            break;
        case Monkey:
            p.rx = 0.92, p.ry = 1.0, p.ears = Ears::Side, p.earSize = 0.3;
            p.eyeDx = 0.36, p.eyeY = 0.22;
            p.mouthY = -0.38, p.mouthRx = 0.21, p.muzzle = {0, -0.34}, p.muzzleRx = 0.5, p.muzzleRy = 0.34;
            p.tail = Tail::Monkey;
            break;
        default:
            break;
    }
    return p;
}

// The tail's joints from its root, in daddy units: x out to the figure's left (screen right), y up,
// and the half thickness at each joint.
struct Joint {
    double dx, dy, r;
};
std::vector<Joint> tailJoints(Tail t) {
    switch (t) {
        case Tail::Cat:  // out and down, the tip curling up; it stays below its root
            return {{6, -4, 17}, {70, -66, 16}, {146, -106, 15}, {212, -96, 14}, {236, -50, 13}};
        case Tail::Tiger:  // thick, out and up
            return {{6, 0, 23}, {84, -44, 22}, {160, -26, 20}, {204, 40, 18}, {212, 118, 16}};
        case Tail::Monkey:  // long and thin with a curl at its end
            return {{6, 0, 14}, {92, -48, 13}, {170, -20, 13}, {200, 56, 12}, {188, 126, 12},
                    {152, 150, 11}, {128, 124, 11}, {146, 100, 10}};
        default:
            return {};
    }
}

// A figure: its guides and pivots.
struct Figure {
    std::map<std::string, Guide> g;
    Vec2 neck, shoulderR, shoulderL, tailRoot;
    bool nods = true;

    bool has(const std::string& n) const { return g.count(n) != 0; }
};

void scaleFigure(Figure& f, double s) {
    auto at = [s](Vec2 p) { return Vec2(kMid + (p.x - kMid) * s, p.y * s); };
    for (auto& [name, guide] : f.g) guide = {at(guide.c), guide.rx * s, guide.ry * s};
    f.neck = at(f.neck);
    f.shoulderR = at(f.shoulderR);
    f.shoulderL = at(f.shoulderL);
    f.tailRoot = at(f.tailRoot);
}

Figure layFigure(int theme, int member, bool scaleToHeight = true) {
    const Build& b = kBuild[member];
    const HeadPlan h = headPlan(theme);
    Figure f;
    f.nods = h.nods;
    auto& g = f.g;

    // Legs: a hip inside the body and a foot on the ground, toes a little outward.
    g["hip_r"] = {{kMid - b.legDx, b.hipY}, b.hipR, b.hipR};
    g["foot_r"] = {{kMid - b.legDx - 8, 4 + b.footRy}, b.footRx, b.footRy};
    g["hip_l"] = mirrored(g["hip_r"], kMid);
    g["foot_l"] = mirrored(g["foot_r"], kMid);

    // The body, a pear standing on the hips, its top hidden under the head.
    const double bodyTop = b.bodyBottom + 2 * b.bodyRy;
    g["body"] = {{kMid, b.bodyBottom + b.bodyRy}, b.bodyRx, b.bodyRy};
    g["belly"] = {{kMid, b.bodyBottom + b.bodyRy * 0.82}, b.bodyRx * 0.64, b.bodyRy * 0.62};
    f.neck = {kMid, bodyTop - 100};
    if (member == DADDY) g["bowtie"] = {{kMid, f.neck.y - 32}, 52, 27};

    // Arms hang from shoulders inside the body, the paws just out from its sides.
    f.shoulderR = {kMid - b.bodyRx * 0.34, f.neck.y + 5};
    g["arm_r"] = {{kMid - b.bodyRx * 0.5, f.neck.y - 13}, b.armR, b.armR};
    g["paw_r"] = {{kMid - b.bodyRx - 22, f.neck.y - 145}, b.pawR, b.pawR};
    f.shoulderL = {2 * kMid - f.shoulderR.x, f.shoulderR.y};
    g["arm_l"] = mirrored(g["arm_r"], kMid);
    g["paw_l"] = mirrored(g["paw_r"], kMid);

    // The head: the skull sits on the neck.
    const double rx = b.headRx * h.rx, ry = b.headRy * h.ry;
    const Guide skull{{kMid, f.neck.y - 7 + ry}, rx, ry};
    g["skull"] = skull;
    auto on = [&](double u, double v) { return Vec2(skull.c.x + u * rx, skull.c.y + v * ry); };
    switch (h.ears) {
        case Ears::Round: {
            const double r = h.earSize * rx;
            g["ear_r"] = {on(-0.66, 0.8), r, r};
            break;
        }
        case Ears::Pointed: g["ear_r"] = {on(-0.6, 0.95), 0.26 * rx, 0.36 * ry}; break;
        case Ears::Floppy: g["ear_r"] = {on(-0.66, 0.82), 0.3 * rx, 0.32 * ry}; break;
        case Ears::Side: {
            const double r = h.earSize * rx;
            g["ear_r"] = {on(-1.0, 0.12), r, r};
            break;
        }
    }
    g["ear_l"] = mirrored(g["ear_r"], kMid);
    g["muzzle"] = {on(h.muzzle.x, h.muzzle.y), h.muzzleRx * rx, h.muzzleRy * ry};

    g["eye_r"] = {on(-h.eyeDx, h.eyeY), b.eyeRx, b.eyeRy};
    g["eye_l"] = mirrored(g["eye_r"], kMid);
    if (member == MOMMY) {
        // Lashes fan out from the eyes' outer top corners.
        const Guide& e = g["eye_r"];
        g["lash_r"] = {{e.c.x - e.rx * 0.9, e.c.y + e.ry * 0.8}, e.rx * 0.5, e.ry * 0.5};
        g["lash_l"] = mirrored(g["lash_r"], kMid);
    }
    g["mouth"] = {on(0, h.mouthY), h.mouthRx * rx, h.mouthRy * ry};

    // The member's accessory on the head (daddy wears his bow tie on the body).
    switch (member) {
        case MOMMY: {
            const Vec2 c = h.ears == Ears::Side ? on(0.7, 0.62) : on(0.8, 0.56);
            g["flower"] = {c, 0.18 * rx, 0.18 * rx};
            break;
        }
        case BROTHER: g["cap"] = {on(0.06, 0.9), 0.5 * rx, 0.24 * ry}; break;
        case SISTER: g["bow"] = {on(-0.4, 0.88), 0.34 * rx, 0.2 * ry}; break;
        case BABY: {
            g["curl"] = {on(0.03, 1.08), 0.12 * rx, 0.12 * rx};
            // The pacifier over the mouth.
            const Guide& m = g["mouth"];
            g["pacifier"] = {{m.c.x, m.c.y - 0.04 * ry}, 0.3 * rx, 0.24 * ry};
            break;
        }
        default: break;
    }

    // The tail's root sits low on the body's left side (screen right).
    if (h.tail != Tail::None) {
        f.tailRoot = {kMid + b.bodyRx * 0.47, b.hipY + 32};
        const double k = b.bodyRy / kBuild[DADDY].bodyRy;
        int i = 0;
        for (const Joint& j : tailJoints(h.tail))
            g["tail" + std::to_string(i++)] = {{f.tailRoot.x + j.dx * k, f.tailRoot.y + j.dy * k}, j.r, j.r};
    }

    // The tiger baby's pacifier squashes while it nods: the head nods about the pacifier, so that
    // the pacifier squashed about its own centre stays on the mouth. Everyone else nods about the
    // neck (the bobbing pacifiers move with the head and only slide up and down on the mouth).
    if (member == BABY && theme == Tiger) f.neck = g["pacifier"].c;

    if (scaleToHeight) scaleFigure(f, b.top / std::max(skull.y1(), g["ear_r"].y1()));
    return f;
}

// The cat daddy: the reference puppet's pivots, with his head 7 points left of the middle where
// his neck pivot is.
Figure catDaddy() {
    Figure f = layFigure(Cat, DADDY, false);
    for (const char* n : {"skull", "ear_r", "ear_l", "muzzle", "eye_r", "eye_l", "mouth"})
        f.g[n].c.x -= 7;
    f.neck = {343, 445};
    f.shoulderR = {293, 447};
    f.shoulderL = {399, 453};
    const Vec2 root{424, 252};
    for (auto& [name, guide] : f.g)
        if (name.rfind("tail", 0) == 0) guide.c = guide.c + (root - f.tailRoot);
    f.tailRoot = root;
    return f;
}

Figure figure(int theme, int member) { return theme == Cat && member == DADDY ? catDaddy() : layFigure(theme, member); }

// ---------------------------------------------------------------------------------------------
// Boxes

// Room round the guides for the 7 px outline and its antialiasing.
constexpr double kMargin = 6;

struct Extent {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    void add(const Guide& g, double m) {
        x0 = std::min(x0, g.x0() - m), y0 = std::min(y0, g.y0() - m);
        x1 = std::max(x1, g.x1() + m), y1 = std::max(y1, g.y1() + m);
    }
};

// A box cut to whole pixels round the extent, anchored on `pivot` (null: centred).
PartBox boxAround(const Extent& e, const Vec2* pivot) {
    const double x0 = std::floor(e.x0), y0 = std::floor(e.y0);
    const double x1 = std::ceil(e.x1), y1 = std::ceil(e.y1);
    PartBox b;
    b.size = eng::Size(x1 - x0, y1 - y0);
    const Vec2 p = pivot ? *pivot : Vec2((x0 + x1) / 2, (y0 + y1) / 2);
    b.position = p;
    b.anchor = Vec2((p.x - x0) / b.size.width, (p.y - y0) / b.size.height);
    return b;
}

// The smallest whole size along one axis that holds [lo, hi] with the fixed anchor `a` at `p`. An
// anchor outside 0..1 also bounds the size from above (the picture must not pass its guides on the
// pivot's side); the figure is laid out so that both bounds meet, and the pack's tests check that
// no picture is cut by its edge.
double fitAxis(double p, double a, double lo, double hi) {
    double need = 1;
    if (a > 0) need = std::max(need, (p - lo) / a);
    if (a < 1) need = std::max(need, (hi - p) / (1 - a));
    return std::ceil(need - 1e-9);
}

PartBox boxWithAnchor(const Extent& e, Vec2 anchor, Vec2 position) {
    PartBox b;
    b.anchor = anchor;
    b.position = position;
    b.size = eng::Size(fitAxis(position.x, anchor.x, e.x0, e.x1), fitAxis(position.y, anchor.y, e.y0, e.y1));
    return b;
}

// The reference rows of the cat daddy.
struct Fixed {
    const char* file;
    Vec2 anchor, position;
};
constexpr Fixed kCatDaddy[] = {
    {"tail.png", {0.1, 0.9}, {424, 252}},     {"foot_r.png", {0.5, 0.5}, {279, 134}},
    {"foot_l.png", {0.5, 0.5}, {417, 137}},   {"hand_r.png", {0.9, 0.85}, {293, 447}},
    {"hand_l.png", {0.2, 0.85}, {399, 453}},  {"body.png", {0.5, 0.5}, {350, 325}},
    {"head.png", {0.5, 0.03}, {343, 445}},    {"eye3.png", {0.5, -2.55}, {342, 446}},
    {"mouth1.png", {0.5, 0.1}, {344, 447}},
};

// The file of each part a member of the theme uses, and the guides its picture shows.
struct PartPlan {
    std::string file;
    std::vector<std::string> guides;
    enum Pivot { Centre, Neck, ShoulderR, ShoulderL, TailRoot } pivot;
    double margin = kMargin;
};

std::string eyesFile(int theme, int member) {
    if (theme == Cat) return "eye3.png";
    if (theme == Bear && (member == MOMMY || member == SISTER)) return "eye2.png";
    if (theme == Bear && member == BABY) return "eye3.png";
    return "eye1.png";
}

std::vector<PartPlan> partPlans(int theme, int member, const Figure& f) {
    std::vector<PartPlan> plans;
    const auto head = f.nods ? PartPlan::Neck : PartPlan::Centre;
    if (f.has("tail0")) {
        std::vector<std::string> joints;
        for (int i = 0; f.has("tail" + std::to_string(i)); ++i) joints.push_back("tail" + std::to_string(i));
        // The spline between the joints swells a little past them.
        plans.push_back({"tail.png", joints, PartPlan::TailRoot, kMargin + 8});
    }
    plans.push_back({"foot_r.png", {"hip_r", "foot_r"}, PartPlan::Centre});
    plans.push_back({"foot_l.png", {"hip_l", "foot_l"}, PartPlan::Centre});
    plans.push_back({"hand_r.png", {"arm_r", "paw_r"}, PartPlan::ShoulderR});
    plans.push_back({"hand_l.png", {"arm_l", "paw_l"}, PartPlan::ShoulderL});
    plans.push_back({"body.png", {"body", "belly", "bowtie"}, PartPlan::Centre});
    plans.push_back({"head.png", {"skull", "ear_r", "ear_l", "muzzle", "flower", "cap", "bow", "curl"}, head});
    plans.push_back({eyesFile(theme, member), {"eye_r", "eye_l", "lash_r", "lash_l"}, head, 5});
    if (member != BABY) {
        plans.push_back({"mouth1.png", {"mouth"}, head});
        return plans;
    }
    switch (theme) {
        case Panda: plans.push_back({"dot.png", {"pacifier"}, PartPlan::Centre}); break;
        case Cat:
        case Bear:
            plans.push_back({"mouth.png", {"mouth"}, head});
            plans.push_back({"dot.png", {"pacifier"}, head});
            break;
        case Pig: plans.push_back({"pacifer.png", {"pacifier"}, head}); break;
        case Tiger:
            plans.push_back({"mouth1.png", {"mouth"}, head});
            plans.push_back({"dot.png", {"pacifier"}, head});
            break;
        case Monkey:
            plans.push_back({"mouth.png", {"mouth"}, head});
            plans.push_back({"pacifier.png", {"pacifier"}, head});
            break;
        default: break;
    }
    return plans;
}

bool ours(int theme, int member) { return theme >= Panda && theme <= Monkey && member >= DADDY && member <= BABY; }

Boxes boxesOf(int theme, int member, const Figure& f) {
    Boxes out;
    for (const PartPlan& plan : partPlans(theme, member, f)) {
        Extent e;
        for (const std::string& n : plan.guides) {
            auto it = f.g.find(n);
            if (it != f.g.end()) e.add(it->second, plan.margin);
        }
        const Fixed* fixed = nullptr;
        if (theme == Cat && member == DADDY)
            for (const Fixed& row : kCatDaddy)
                if (plan.file == row.file) fixed = &row;
        if (fixed) {
            out[plan.file] = boxWithAnchor(e, fixed->anchor, fixed->position);
            continue;
        }
        const Vec2* pivot = nullptr;
        switch (plan.pivot) {
            case PartPlan::Centre: break;
            case PartPlan::Neck: pivot = &f.neck; break;
            case PartPlan::ShoulderR: pivot = &f.shoulderR; break;
            case PartPlan::ShoulderL: pivot = &f.shoulderL; break;
            case PartPlan::TailRoot: pivot = &f.tailRoot; break;
        }
        out[plan.file] = boxAround(e, pivot);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The puzzle puppets
//
// A member a figure puzzle pictures is laid out from the puzzle: each piece's guides move so that
// its picture centres on the piece's place in the solved figure. The body, the head (with its
// face, what it wears and the neck it nods on) and each arm (with its shoulder) move whole; each
// foot moves across and stands on the floor, its hip riding up or down inside the body to reach
// where the foot's piece centres (a foot that may take the other's place stands straight, so the
// two are one shape); the tail keeps its root on the body and swings its joints to where its piece
// centres.

struct Rect2 {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    void add(const PartBox& b) {
        const double l = b.position.x - b.anchor.x * b.size.width, d = b.position.y - b.anchor.y * b.size.height;
        x0 = std::min(x0, l), y0 = std::min(y0, d), x1 = std::max(x1, l + b.size.width), y1 = std::max(y1, d + b.size.height);
    }
    Vec2 centre() const { return {(std::floor(x0) + std::ceil(x1)) / 2, (std::floor(y0) + std::ceil(y1)) / 2}; }
};

void moveGuides(Figure& f, std::initializer_list<const char*> names, Vec2 d) {
    for (const char* n : names) {
        auto it = f.g.find(n);
        if (it != f.g.end()) it->second.c = it->second.c + d;
    }
}

void fitToPuzzle(int theme, int member, Figure& f) {
    const puzzle::Puzzle* z = puzzleOf(theme, member);
    auto at = [&](const char* part) { return pieceCentre(theme, member, part); };
    const bool pairedFeet = z->pairA >= 0;
    if (pairedFeet)
        for (const char* side : {"_r", "_l"}) f.g["hip" + std::string(side)].c.x = f.g["foot" + std::string(side)].c.x;
    for (int round = 0; round < 6; ++round) {
        const Boxes b = boxesOf(theme, member, f);
        auto centre = [&](std::initializer_list<const char*> files) {
            Rect2 r;
            for (const char* file : files)
                if (b.count(file)) r.add(b.at(file));
            return r.centre();
        };
        Vec2 body;
        if (const auto c = at("body")) {
            body = *c - centre({"body.png"});
            moveGuides(f, {"body", "belly", "bowtie"}, body);
        }
        if (const auto c = at("head")) {
            Rect2 r;
            for (const auto& [file, box] : b)
                if (file != "tail.png" && file.rfind("foot_", 0) != 0 && file.rfind("hand_", 0) != 0 && file != "body.png")
                    r.add(box);
            const Vec2 d = *c - r.centre();
            moveGuides(f, {"skull", "ear_r", "ear_l", "muzzle", "eye_r", "eye_l", "lash_r", "lash_l", "mouth", "flower", "cap",
                           "bow", "curl", "pacifier"},
                       d);
            f.neck = f.neck + d;
        }
        if (const auto c = at("hand_r")) {
            const Vec2 d = *c - centre({"hand_r.png"});
            moveGuides(f, {"arm_r", "paw_r"}, d);
            f.shoulderR = f.shoulderR + d;
        }
        if (const auto c = at("hand_l")) {
            const Vec2 d = *c - centre({"hand_l.png"});
            moveGuides(f, {"arm_l", "paw_l"}, d);
            f.shoulderL = f.shoulderL + d;
        }
        // An arm whose piece lies far out keeps its top inside the body: it grows longer, its
        // shoulder reaching in as far as its paw reaches out.
        for (double side : {-1.0, 1.0}) {
            Guide& arm = f.g[side < 0 ? "arm_r" : "arm_l"];
            Guide& paw = f.g[side < 0 ? "paw_r" : "paw_l"];
            const Guide& torso = f.g["body"];
            const double inside = side < 0 ? arm.c.x - (torso.x0() + arm.rx) : (torso.x1() - arm.rx) - arm.c.x;
            if (inside >= 0) continue;
            arm.c.x += side * inside, paw.c.x -= side * inside;
            Vec2& shoulder = side < 0 ? f.shoulderR : f.shoulderL;
            shoulder.x += side * inside;
        }
        // The feet: what both need raises or lowers the hips (the body moved them already); what
        // one needs more moves that foot.
        const auto cr = at("foot_r"), cl = at("foot_l");
        if (cr && cl) {
            const Vec2 dr = *cr - centre({"foot_r.png"}), dl = *cl - centre({"foot_l.png"});
            const double both = (dr.y + dl.y) / 2;
            for (const char* side : {"_r", "_l"}) {
                const Vec2 d = side[1] == 'r' ? dr : dl;
                Guide& hip = f.g["hip" + std::string(side)];
                Guide& foot = f.g["foot" + std::string(side)];
                hip.c = hip.c + Vec2(d.x, 2 * both + (d.y - both));
                foot.c = foot.c + Vec2(d.x, d.y - both);
            }
        }
        if (const auto c = at("tail")) {
            // The root rides on the body; the other joints swing to the piece's place.
            for (const auto& [name, g] : f.g)
                if (name.rfind("tail", 0) == 0) f.g[name].c = g.c + body;
            f.tailRoot = f.tailRoot + body;
            const Boxes moved = boxesOf(theme, member, f);
            Rect2 r;
            r.add(moved.at("tail.png"));
            const Vec2 d = *c - r.centre();
            for (auto& [name, g] : f.g)
                if (name.rfind("tail", 0) == 0 && name != "tail0") g.c = g.c + d;
        }
    }
}

Figure figure(int theme, int member, Fit fit) {
    Figure f = figure(theme, member);
    if (fit == Fit::Puzzle && puzzleOf(theme, member)) fitToPuzzle(theme, member, f);
    return f;
}

}  // namespace

// The guides the generator draws each shape into (see the top of this file): name -> rectangle
// (size, centre as position). Empty for themes and members outside this group.
Boxes animalFiguresA(int theme, int member, Fit fit) {
    Boxes out;
    if (!ours(theme, member)) return out;
    const Figure f = figure(theme, member, fit);
    for (const auto& [name, g] : f.g) {
        PartBox b;
        b.size = eng::Size(2 * g.rx, 2 * g.ry);
        b.position = g.c;
        out[name] = b;
    }
    return out;
}

Boxes animalBoxesA(int theme, int member, Fit fit) {
    if (!ours(theme, member)) return {};
    return boxesOf(theme, member, figure(theme, member, fit));
}

}  // namespace rig
