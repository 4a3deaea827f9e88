// Art layout of the animal puppets rabbit (8), dog (9), horse (10), elephant (11), owl (12) and
// koala (14).
//
// Each puppet is laid out as a skeleton: named landmarks in container coordinates, each the
// rectangle one shape of the figure is drawn in (face, ears, muzzle, eyes, mouth, body, belly,
// arms, feet, tail, trunk, the member's accessory) and, for a moving shape, the pivot it turns
// about (the neck, a shoulder, the tail's root). A part's box is the union of the landmarks its
// picture shows, grown by a margin for the outline, with its anchor on the part's pivot. The asset
// generator reads the same skeleton (animalSkeletonB) and draws every shape into its landmark, so
// a picture and the box the game places it by cannot disagree.
//
// Proportions: the daddy is laid out at full size and the others are scaled from him about the
// ground point (350, 0): their bodies by height and width, their heads by a head scale of their
// own (children and the baby have bigger heads for their size). A baby that sucks a pacifier
// (rabbit, dog, horse) or wobbles its mouth (koala) nods about its mouth, so that the pacifier or
// mouth, which turns and squashes about that same point, stays on the face through the nod.
#include <algorithm>
#include <cmath>
#include <functional>

#include "characters/Themes.h"
#include "characters/rigs/layouts.h"
#include "characters/rigs/puzzle_cut.h"

namespace rig {

namespace {

constexpr double kMid = 350;
// Room around every landmark for the ~7 px outline, its antialiasing and small details.
constexpr double kMargin = 12;

enum Theme { Rabbit = 8, Dog = 9, Horse = 10, Elephant = 11, Owl = 12, Koala = 14 };
using namespace themes::members;

struct Rect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
};

Rect centred(double cx, double cy, double w, double h) {
    return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}
Rect unite(Rect a, Rect b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
// The same rectangle on the other side of the figure's middle line.
Rect mirrored(Rect r) { return {2 * kMid - r.x1, r.y0, 2 * kMid - r.x0, r.y1}; }

struct Mark {
    Rect r;
    eng::Vec2 pivot;
    bool pivoted = false;
};

// A member's build. `body` scales heights below the neck, `width` the body's breadth, `limb` the
// thickness of arms and feet, `head` the head and everything on it.
struct Build {
    double body, width, limb, head;
};
constexpr Build kBuild[5] = {
    {1.00, 1.06, 1.00, 1.00},  // daddy: tallest and broad
    {0.92, 0.92, 0.92, 0.95},  // mommy
    {0.80, 0.86, 0.84, 0.92},  // brother
    {0.76, 0.82, 0.80, 0.88},  // sister
    {0.55, 0.76, 0.66, 0.74},  // baby: small and round, a big head for its size
};

// The face ellipse every head is built round, and the head scale it was made at.
struct Face {
    double cx, cy, rx, ry, k;
    double x(double f) const { return cx + f * rx; }
    double y(double f) const { return cy + f * ry; }
};

class Skeleton {
public:
    Skeleton(int theme, int member) : theme_(theme), member_(member), b_(kBuild[member]) {}

    int theme() const { return theme_; }
    int member() const { return member_; }
    const Build& build() const { return b_; }

    void add(const std::string& name, Rect r) { marks_[name] = Mark{r, {}, false}; }
    void add(const std::string& name, Rect r, eng::Vec2 pivot) { marks_[name] = Mark{r, pivot, true}; }
    bool has(const std::string& name) const { return marks_.count(name) != 0; }
    const Mark& at(const std::string& name) const { return marks_.at(name); }
    Mark& at(const std::string& name) { return marks_.at(name); }

    // The union of the named landmarks that exist.
    Rect cover(std::initializer_list<const char*> names) const {
        bool any = false;
        Rect u;
        for (const char* n : names) {
            auto it = marks_.find(n);
            if (it == marks_.end()) continue;
            u = any ? unite(u, it->second.r) : it->second.r;
            any = true;
        }
        return u;
    }

    const std::map<std::string, Mark>& marks() const { return marks_; }

private:
    int theme_, member_;
    Build b_;
    std::map<std::string, Mark> marks_;
};

// A landmark as a box: its rectangle's size, its pivot (or centre) as position and anchor.
PartBox asBox(const Mark& m) {
    PartBox b;
    b.size = eng::Size(m.r.w(), m.r.h());
    const eng::Vec2 p = m.pivoted ? m.pivot : eng::Vec2((m.r.x0 + m.r.x1) / 2, (m.r.y0 + m.r.y1) / 2);
    b.position = p;
    b.anchor = (m.r.w() > 0 && m.r.h() > 0)
                   ? eng::Vec2((p.x - m.r.x0) / m.r.w(), (p.y - m.r.y0) / m.r.h())
                   : eng::Vec2(0.5, 0.5);
    return b;
}

// A part's box: the landmarks `r` grown by the margin (and `extra` more on every side), cut to
// whole pixels, anchored on `pivot` or, with none, centred.
PartBox partBox(Rect r, const eng::Vec2* pivot, double extra = 0) {
    const double m = kMargin + extra;
    const double x0 = std::floor(r.x0 - m), y0 = std::floor(r.y0 - m);
    const double x1 = std::ceil(r.x1 + m), y1 = std::ceil(r.y1 + m);
    PartBox b;
    b.size = eng::Size(x1 - x0, y1 - y0);
    const eng::Vec2 p = pivot ? *pivot : eng::Vec2((x0 + x1) / 2, (y0 + y1) / 2);
    b.position = p;
    b.anchor = eng::Vec2((p.x - x0) / (x1 - x0), (p.y - y0) / (y1 - y0));
    return b;
}

// ---------------------------------------------------------------------------------------------
// Bodies

// Where a theme's body differs from the standard one (daddy sizes, before the member's build).
struct BodyPlan {
    double neck = 480;        // top of the body, where the head joins it
    double halfWidth = 170;   // the body's half breadth at its widest
    double bottom = 42;       // lowest point of the body
    double footRx = 70, footRy = 40, footDx = 82, footTop = 0;  // footTop > 0: taller legs
    double shoulderDx = 118, shoulderDrop = 62;  // shoulders from the neck
    double armR = 40, armLength = 215, armAngle = 24;  // degrees out from hanging straight down
    bool feet = true;
    // A tail hanging from behind the body on the figure's left (screen right): its root as
    // fractions of the body's half width and height, its reach right and down (daddy sizes).
    bool tail = false;
    double tailRootX = 0.6, tailRootY = 0.5, tailReach = 200, tailDrop = 230, tailWidth = 60;
};

BodyPlan bodyPlan(int theme) {
    BodyPlan p;
    switch (theme) {
        case Rabbit:
            p.neck = 440;
            p.halfWidth = 160;
            p.footRx = 78, p.footRy = 38, p.footDx = 84;
            p.shoulderDx = 112;
            p.armLength = 200;
            break;
        case Dog:
            p.neck = 570;
            p.halfWidth = 178;
            p.footRx = 76, p.footRy = 44, p.footDx = 88;
            p.shoulderDx = 124, p.shoulderDrop = 70;
            p.armR = 42, p.armLength = 235;
            break;
        case Horse:
            p.neck = 520;
            p.halfWidth = 172;
            p.footRx = 68, p.footRy = 50, p.footDx = 86;
            p.shoulderDx = 122, p.shoulderDrop = 66;
            p.armLength = 225;
            p.tail = true;
            p.tailRootX = 0.45, p.tailRootY = 0.45, p.tailReach = 215, p.tailDrop = 236, p.tailWidth = 78;
            break;
        case Elephant:
            // Sturdy legs drawn over the body's bottom, a thin tail with a tuft.
            p.neck = 570;
            p.halfWidth = 186;
            p.bottom = 60;
            p.footRx = 64, p.footDx = 92, p.footTop = 170;
            p.shoulderDx = 128, p.shoulderDrop = 72;
            p.armR = 46, p.armLength = 225;
            p.tail = true;
            p.tailRootX = 0.62, p.tailRootY = 0.36, p.tailReach = 150, p.tailDrop = 170, p.tailWidth = 40;
            break;
        case Owl:
            // No feet: the talons are painted under the body; the wings hang from high shoulders.
            p.feet = false;
            p.neck = 556;
            p.halfWidth = 196;
            p.bottom = 34;
            p.shoulderDx = 150, p.shoulderDrop = 78;
            p.armR = 54, p.armLength = 250, p.armAngle = 14;
            break;
        case Koala:
            // Short sturdy legs in place of feet.
            p.neck = 575;
            p.halfWidth = 182;
            p.footRx = 62, p.footDx = 88, p.footTop = 130;
            p.shoulderDx = 124, p.shoulderDrop = 70;
            p.armR = 44, p.armLength = 228;
            break;
        default:
            break;
    }
    return p;
}

// Feet, body, belly, arms and the neck; returns the neck point the head is built on.
eng::Vec2 layBody(Skeleton& s, const BodyPlan& p) {
    const Build& b = s.build();
    const double neck = std::round(p.neck * b.body);
    const double hw = p.halfWidth * b.width;
    const double lk = b.limb;
    if (p.feet) {
        const double ry = p.footRy * lk, rx = p.footRx * lk;
        const double top = p.footTop > 0 ? p.footTop * b.body : 8 + 2 * ry;
        const Rect right{kMid - p.footDx * b.width - rx, 8, kMid - p.footDx * b.width + rx, top};
        s.add(s.theme() == Koala ? "leg_r" : "foot_r", right);
        s.add(s.theme() == Koala ? "leg_l" : "foot_l", mirrored(right));
    }
    const double bottom = p.bottom * b.body;
    s.add("body", {kMid - hw, bottom, kMid + hw, neck + 24 * b.body});
    const Rect body = s.at("body").r;
    s.add("belly", centred(kMid, bottom + body.h() * 0.42, body.w() * 0.62, body.h() * 0.6));

    // Arms hang from shoulders inside the body's outline, down and outward.
    const double r = p.armR * lk, len = p.armLength * lk, a = p.armAngle * M_PI / 180;
    const eng::Vec2 shoulder{std::round(kMid - p.shoulderDx * b.width), std::round(neck - p.shoulderDrop * b.body)};
    const eng::Vec2 paw{shoulder.x - len * std::sin(a), shoulder.y - len * std::cos(a)};
    const Rect arm{paw.x - r, paw.y - r, shoulder.x + r, shoulder.y + r};
    s.add("hand_r", arm, shoulder);
    s.add("hand_l", mirrored(arm), {2 * kMid - shoulder.x, shoulder.y});

    if (s.theme() == Owl) {
        const Rect talon = centred(kMid - 0.36 * hw, 8 + 26 * lk, 96 * lk, 52 * lk);
        s.add("talon_r", talon);
        s.add("talon_l", mirrored(talon));
    }
    if (p.tail) {
        const eng::Vec2 root{std::round(kMid + p.tailRootX * hw), std::round(bottom + p.tailRootY * body.h())};
        const double k = b.limb, tw = p.tailWidth * k;
        s.add("tail", {root.x - tw * 0.6, root.y - p.tailDrop * b.body, root.x + p.tailReach * k, root.y + tw * 0.6},
              root);
    }

    const eng::Vec2 n{kMid, neck};
    s.add("junction", {kMid, neck, kMid, neck}, n);
    if (s.member() == DADDY) s.add("bowtie", centred(kMid, neck - 44, 132, 66));
    // Dogs wear a collar (daddy his bow tie instead), low enough to show under the chin.
    else if (s.theme() == Dog) s.add("collar", centred(kMid, neck - 40 * b.body, 2 * hw, 34 * b.limb));
    return n;
}

// ---------------------------------------------------------------------------------------------
// Heads

// The member's accessory on a head: mommy's flower by one ear, brother's cap, sister's bow, the
// baby's curl (daddy wears his bow tie on the body). `top` is how far up the face (in face radii)
// the accessory sits; `side` moves the flower and bow toward the ears.
void accessories(Skeleton& s, const Face& f, double top = 0.9, double side = 0.6) {
    switch (s.member()) {
        case MOMMY:
            s.add("flower", centred(f.x(side + 0.08), f.y(top - 0.12), 0.56 * f.rx, 0.56 * f.rx));
            break;
        case BROTHER:
            s.add("cap", centred(f.cx + 0.08 * f.rx, f.y(top) + 0.05 * f.ry, 1.25 * f.rx, 0.5 * f.ry));
            break;
        case SISTER:
            s.add("bow", centred(f.x(-side), f.y(top - 0.02), 0.78 * f.rx, 0.44 * f.ry));
            break;
        case BABY:
            s.add("curl", centred(f.cx, f.y(top) + 0.2 * f.ry, 0.3 * f.rx, 0.36 * f.ry));
            break;
        default:
            break;
    }
}

// Two eyes and a mouth on the face; `eyeR` in face widths, `eyeY` and `mouthY` in face heights.
void features(Skeleton& s, const Face& f, double eyeDx, double eyeY, double eyeR, double mouthY,
              double mouthW, double mouthH) {
    const double er = eyeR * f.rx * (s.member() == BABY ? 1.12 : 1.0);
    const Rect right = centred(f.x(-eyeDx), f.y(eyeY), 1.8 * er, 2 * er);
    s.add("eye_r", right);
    s.add("eye_l", centred(f.x(eyeDx), f.y(eyeY), 1.8 * er, 2 * er));
    s.add("mouth", centred(f.cx, f.y(mouthY), mouthW * f.rx, mouthH * f.ry));
}

void rabbitHead(Skeleton& s, const Face& f) {
    s.add("face", centred(f.cx, f.cy, 2 * f.rx, 2 * f.ry));
    // Long ears standing up from the top of the head, leaning a little outward.
    const double earW = 0.6 * f.rx, earH = (s.member() == BABY ? 1.45 : 1.75) * f.ry;
    const Rect ear = centred(f.x(-0.42), f.y(0.6) + earH / 2, earW, earH);
    s.add("ear_r", ear);
    s.add("ear_l", {2 * f.cx - ear.x1, ear.y0, 2 * f.cx - ear.x0, ear.y1});
    s.add("muzzle", centred(f.cx, f.y(-0.36), 0.8 * f.rx, 0.52 * f.ry));
    features(s, f, 0.4, 0.16, 0.2, -0.54, 0.58, 0.44);
    accessories(s, f, 0.88, 0.46);
    if (s.member() == MOMMY) s.at("flower").r = centred(f.x(0.46), f.y(0.86), 0.5 * f.rx, 0.5 * f.rx);
    // The cap sits between the ears.
    if (s.member() == BROTHER) s.at("cap").r = centred(f.x(0.04), f.y(1.0), 1.05 * f.rx, 0.46 * f.ry);
}

// Floppy ears hanging over the sides of the face, a white muzzle with a big nose, the mouth under
// it.
void dogHead(Skeleton& s, const Face& f) {
    s.add("face", centred(f.cx, f.cy, 2 * f.rx, 2 * f.ry));
    const Rect ear{f.x(-1.2), f.y(-0.62), f.x(-0.6), f.y(1.04)};
    s.add("ear_r", ear);
    s.add("ear_l", {2 * f.cx - ear.x1, ear.y0, 2 * f.cx - ear.x0, ear.y1});
    s.add("muzzle", centred(f.cx, f.y(-0.4), 1.02 * f.rx, 0.68 * f.ry));
    features(s, f, 0.4, 0.2, 0.19, -0.6, 0.56, 0.46);
    accessories(s, f, 0.92, 0.5);
}

// A front-facing horse: a round brow with pointed ears and a forelock, a long pale muzzle below
// it with the nostrils and the mouth, a white blaze down the middle.
void horseHead(Skeleton& s, const Face& f) {
    s.add("face", centred(f.cx, f.cy, 2 * f.rx, 2 * f.ry));
    s.add("muzzle", centred(f.cx, f.y(-0.74), 1.3 * f.rx, 0.84 * f.ry));
    const Rect ear = centred(f.x(-0.56), f.y(0.86) + 0.3 * f.ry, 0.44 * f.rx, 0.62 * f.ry);
    s.add("ear_r", ear);
    s.add("ear_l", {2 * f.cx - ear.x1, ear.y0, 2 * f.cx - ear.x0, ear.y1});
    s.add("mane", centred(f.cx, f.y(0.86), 0.86 * f.rx, 0.52 * f.ry));
    features(s, f, 0.44, 0.12, 0.2, -0.92, 0.64, 0.34);
    accessories(s, f, 0.96, 0.62);
    if (s.member() == SISTER) s.at("bow").r = centred(f.x(-0.5), f.y(0.98), 0.74 * f.rx, 0.42 * f.ry);
}

// A round head between two big ears; the trunk hangs from between the eyes over the mouth. The
// trunk's box holds every frame: hanging and curled out (trunk1, or trunk3 curled the other way
// for mommy and sister) and raised to the side over an open mouth (trunk2).
void elephantHead(Skeleton& s, const Face& f) {
    s.add("face", centred(f.cx, f.cy, 2 * f.rx, 2 * f.ry));
    const Rect ear{f.x(-1.6), f.y(-0.78), f.x(-0.5), f.y(0.92)};
    s.add("ear_r", ear);
    s.add("ear_l", {2 * f.cx - ear.x1, ear.y0, 2 * f.cx - ear.x0, ear.y1});
    features(s, f, 0.44, 0.2, 0.18, -0.56, 0.5, 0.34);
    const bool curlsLeft = s.member() == MOMMY || s.member() == SISTER;
    s.add("trunk", {f.x(curlsLeft ? -0.86 : -0.3), f.y(-1.62), f.x(1.14), f.y(0.36)}, {f.cx, f.y(0.02)});
    accessories(s, f, 0.92, 0.78);
}

// A big round head with two feather tufts, a pale facial disc round very big eyes, and the beak
// (the talking mouth) between them.
void owlHead(Skeleton& s, const Face& f) {
    s.add("face", centred(f.cx, f.cy, 2 * f.rx, 2 * f.ry));
    const Rect tuft = centred(f.x(-0.66), f.y(0.9), 0.46 * f.rx, 0.5 * f.ry);
    s.add("ear_r", tuft);
    s.add("ear_l", {2 * f.cx - tuft.x1, tuft.y0, 2 * f.cx - tuft.x0, tuft.y1});
    s.add("disc", centred(f.cx, f.y(0.02), 1.62 * f.rx, 1.24 * f.ry));
    features(s, f, 0.4, 0.12, 0.27, -0.36, 0.34, 0.52);
    accessories(s, f, 0.92, 0.56);
    if (s.member() == BROTHER) s.at("cap").r = centred(f.x(0.04), f.y(0.98), 0.95 * f.rx, 0.44 * f.ry);
}

// A wide face with big round fluffy ears high on its sides, a large dark nose, the mouth under it.
void koalaHead(Skeleton& s, const Face& f) {
    s.add("face", centred(f.cx, f.cy, 2 * f.rx, 2 * f.ry));
    const Rect ear = centred(f.x(-0.96), f.y(0.5), 1.0 * f.rx, 1.0 * f.rx);
    s.add("ear_r", ear);
    s.add("ear_l", {2 * f.cx - ear.x1, ear.y0, 2 * f.cx - ear.x0, ear.y1});
    s.add("nose", centred(f.cx, f.y(-0.14), 0.38 * f.rx, 0.52 * f.ry));
    features(s, f, 0.46, 0.18, 0.17, -0.64, 0.44, 0.32);
    accessories(s, f, 0.94, 0.7);
}

// ---------------------------------------------------------------------------------------------

struct HeadPlan {
    double lift, rx, ry;  // face centre above the neck, face radii (daddy sizes)
};

HeadPlan headPlan(int theme) {
    switch (theme) {
        case Rabbit: return {138, 168, 148};
        case Dog: return {170, 196, 176};
        case Horse: return {178, 168, 160};
        case Elephant: return {188, 182, 178};
        case Owl: return {170, 206, 186};
        case Koala: return {178, 196, 168};
        default: return {150, 185, 160};
    }
}

Skeleton skeleton(int theme, int member) {
    Skeleton s(theme, member);
    const eng::Vec2 neck = layBody(s, bodyPlan(theme));
    const HeadPlan h = headPlan(theme);
    const double k = s.build().head;
    const Face f{kMid, neck.y + h.lift * k, h.rx * k, h.ry * k, k};
    switch (theme) {
        case Rabbit: rabbitHead(s, f); break;
        case Dog: dogHead(s, f); break;
        case Horse: horseHead(s, f); break;
        case Elephant: elephantHead(s, f); break;
        case Owl: owlHead(s, f); break;
        case Koala: koalaHead(s, f); break;
        default: break;
    }
    // The pivot the head nods about: the neck, or a baby's mouth.
    eng::Vec2 pivot = neck;
    if (member == BABY && (theme == Rabbit || theme == Dog || theme == Horse)) {
        const Rect m = s.at("mouth").r;
        pivot = {std::round((m.x0 + m.x1) / 2), std::round((m.y0 + m.y1) / 2)};
        s.add("pacifier", centred(pivot.x, pivot.y, 0.74 * f.rx, 0.6 * f.ry));
    }
    // The koala baby's mouth swings on its top edge: the nod turns about the same hinge.
    if (member == BABY && theme == Koala) {
        const Rect m = s.at("mouth").r;
        pivot = {std::round((m.x0 + m.x1) / 2), std::round(m.y1 - 0.12 * m.h())};
    }
    s.add("neck", {pivot.x, pivot.y, pivot.x, pivot.y}, pivot);
    return s;
}

bool ours(int theme, int member) {
    if (member < 0 || member > 4) return false;
    return theme == Rabbit || theme == Dog || theme == Horse || theme == Elephant || theme == Owl || theme == Koala;
}

// A member's skeleton, laid out from its puzzle where one pictures it (see below).
Skeleton skeleton(int theme, int member, Fit fit);

}  // namespace

// The landmarks the generator draws each shape into (see the top of this file); empty for themes
// and members outside this group.
Boxes animalSkeletonB(int theme, int member, Fit fit) {
    Boxes out;
    if (!ours(theme, member)) return out;
    const Skeleton s = skeleton(theme, member, fit);
    for (const auto& [name, mark] : s.marks()) out[name] = asBox(mark);
    return out;
}

namespace {

Boxes boxesOf(const Skeleton& s) {
    Boxes out;
    const int theme = s.theme(), member = s.member();
    const eng::Vec2 neck = s.at("neck").pivot;
    const bool baby = member == BABY;
    auto pivotOf = [&](const char* name) { return s.at(name).pivot; };

    if (s.has("tail")) {
        const eng::Vec2 root = pivotOf("tail");
        out["tail.png"] = partBox(s.at("tail").r, &root);
    }
    for (const char* leg : {"foot_r", "foot_l", "leg_r", "leg_l"})
        if (s.has(leg)) out[std::string(leg) + ".png"] = partBox(s.at(leg).r, nullptr);
    const eng::Vec2 rs = pivotOf("hand_r"), ls = pivotOf("hand_l");
    out["hand_r.png"] = partBox(s.at("hand_r").r, &rs);
    out["hand_l.png"] = partBox(s.at("hand_l").r, &ls);
    out["body.png"] = partBox(s.cover({"body", "belly", "bowtie", "collar", "talon_r", "talon_l"}), nullptr);

    const Rect head = s.cover({"face", "ear_r", "ear_l", "muzzle", "mane", "disc", "nose", "flower", "cap", "bow", "curl"});
    // Mommy's eyelashes reach past the eyes' landmarks.
    const Rect eyes = s.cover({"eye_r", "eye_l"});
    const double lashes = member == MOMMY ? 0.45 * s.at("eye_r").r.h() / 2 : 0;
    switch (theme) {
        case Koala:
            out["head.png"] = partBox(head, &neck);
            out["eye1.png"] = partBox(eyes, &neck, lashes);
            out[baby ? "mouth.png" : "mouth1.png"] = partBox(s.at("mouth").r, &neck);
            break;
        case Owl:
            out["head.png"] = partBox(head, &neck);
            out["eye1.png"] = partBox(eyes, &neck, lashes);
            out["mouth1.png"] = partBox(s.at("mouth").r, &neck);
            break;
        case Rabbit:
            out["head.png"] = partBox(head, &neck);
            out["eye1.png"] = partBox(eyes, &neck, lashes);
            if (baby) {
                out["mouth.png"] = partBox(s.at("mouth").r, &neck);
                out["pacifier.png"] = partBox(s.at("pacifier").r, &neck);
            } else {
                out["mouth1.png"] = partBox(s.at("mouth").r, &neck);
            }
            break;
        case Elephant:
            // Nothing nods: head, eyes and trunk keep their centres.
            out["head.png"] = partBox(head, nullptr);
            out["eye1.png"] = partBox(eyes, nullptr, lashes);
            out[member == MOMMY || member == SISTER ? "trunk3.png" : "trunk1.png"] =
                partBox(unite(s.at("trunk").r, s.at("mouth").r), nullptr);
            break;
        case Dog:
        case Horse:
            // The grown-ups' head is drawn with the mouth, in "mouth1.png" and its talking frame.
            out[baby ? "head.png" : "mouth1.png"] = partBox(unite(head, s.at("mouth").r), &neck);
            out["eye1.png"] = partBox(eyes, &neck, lashes);
            if (baby) out["pacifer.png"] = partBox(s.at("pacifier").r, &neck);
            break;
        default:
            break;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The puzzle puppets
//
// A member a figure puzzle pictures is laid out from the puzzle: each piece's landmarks move so
// that its picture centres on the piece's place in the solved figure. The body, the head (with its
// face, what it wears and the neck it nods on), each arm (with its shoulder) and the tail (with its
// root) move whole; each foot or leg moves across and keeps its sole on the floor, its top reaching
// up behind the body to where its piece centres.

void moveMarks(Skeleton& s, std::initializer_list<const char*> names, eng::Vec2 d) {
    for (const char* n : names) {
        if (!s.has(n)) continue;
        Mark& m = s.at(n);
        m.r = {m.r.x0 + d.x, m.r.y0 + d.y, m.r.x1 + d.x, m.r.y1 + d.y};
        m.pivot = m.pivot + d;
    }
}

eng::Vec2 centreOf(const Boxes& b, const std::function<bool(const std::string&)>& in) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const auto& [file, box] : b) {
        if (!in(file)) continue;
        const double l = box.position.x - box.anchor.x * box.size.width, d = box.position.y - box.anchor.y * box.size.height;
        x0 = std::min(x0, l), y0 = std::min(y0, d), x1 = std::max(x1, l + box.size.width), y1 = std::max(y1, d + box.size.height);
    }
    return {(std::floor(x0) + std::ceil(x1)) / 2, (std::floor(y0) + std::ceil(y1)) / 2};
}

void fitToPuzzle(Skeleton& s) {
    const int theme = s.theme(), member = s.member();
    auto at = [&](const char* part) { return pieceCentre(theme, member, part); };
    auto is = [](const char* f) { return [f](const std::string& file) { return file == f; }; };
    const char* feet[2] = {s.has("leg_r") ? "leg_r" : "foot_r", s.has("leg_l") ? "leg_l" : "foot_l"};
    for (int round = 0; round < 6; ++round) {
        const Boxes b = boxesOf(s);
        if (const auto c = at("body"))
            moveMarks(s, {"body", "belly", "bowtie", "collar", "talon_r", "talon_l", "junction"}, *c - centreOf(b, is("body.png")));
        if (const auto c = at("head")) {
            const eng::Vec2 d = *c - centreOf(b, [](const std::string& f) {
                return f != "tail.png" && f != "body.png" && f.rfind("foot_", 0) != 0 && f.rfind("leg_", 0) != 0 &&
                       f.rfind("hand_", 0) != 0;
            });
            moveMarks(s, {"face", "ear_r", "ear_l", "muzzle", "mane", "disc", "nose", "flower", "cap", "bow", "curl", "eye_r",
                          "eye_l", "mouth", "trunk", "pacifier", "neck"},
                      d);
        }
        if (const auto c = at("hand_r")) moveMarks(s, {"hand_r"}, *c - centreOf(b, is("hand_r.png")));
        if (const auto c = at("hand_l")) moveMarks(s, {"hand_l"}, *c - centreOf(b, is("hand_l.png")));
        if (const auto c = at("tail")) moveMarks(s, {"tail"}, *c - centreOf(b, is("tail.png")));
        const auto cr = at(feet[0]), cl = at(feet[1]);
        if (cr && cl) {
            const std::string fr = std::string(feet[0]) + ".png", fl = std::string(feet[1]) + ".png";
            const eng::Vec2 dr = *cr - centreOf(b, [&](const std::string& f) { return f == fr; });
            const eng::Vec2 dl = *cl - centreOf(b, [&](const std::string& f) { return f == fl; });
            const double both = (dr.y + dl.y) / 2;
            for (int k = 0; k < 2; ++k) {
                const eng::Vec2 d = k == 0 ? dr : dl;
                Mark& m = s.at(feet[k]);
                m.r = {m.r.x0 + d.x, m.r.y0 + (d.y - both), m.r.x1 + d.x, m.r.y1 + (d.y - both) + 2 * both};
            }
        }
    }
}

Skeleton skeleton(int theme, int member, Fit fit) {
    Skeleton s = skeleton(theme, member);
    if (fit == Fit::Puzzle && puzzleOf(theme, member)) fitToPuzzle(s);
    return s;
}

}  // namespace

Boxes animalBoxesB(int theme, int member, Fit fit) {
    if (!ours(theme, member)) return {};
    return boxesOf(skeleton(theme, member, fit));
}

}  // namespace rig
