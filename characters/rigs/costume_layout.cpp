// Art layout of the costume family: the human family (theme 0) and the dressed-up themes (13, 15 to
// 19, 23 to 30).
//
// Every member has one body model, the same in every costume: a skeleton of landmarks in container
// coordinates (the face ellipse, the eyes, the mouth, the torso, the legs and shoes, each arm's
// pivot, shoulder joint, elbow and hand) with the silhouettes the costumes add to it (a skirt, a
// hat, a cape, ...). The asset generator draws every shape into its landmark (it reads the same
// skeleton through costumeSkeleton()), and each part's box is cut from the landmarks its picture
// shows, grown by a margin for the outline, with its anchor on the part's pivot. So a picture and
// the box the game places it by cannot disagree, and a member looks the same in every theme.
//
// Arms: where a side's upper arm and forearm turn together they share the shoulder pivot. Where the
// forearm moves on its own (the human family's shuttling hands, the cowboy family's waving
// forearms) its box sits on the elbow, and the elbow is placed so that the forearm's own motion
// follows the elbow's path as the upper arm turns: the joint stays closed through the motion.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/Themes.h"
#include "characters/rigs/layouts.h"
#include "characters/rigs/puzzle_cut.h"

namespace rig {

Boxes costumeSkeleton(int theme, int member, Fit fit);

namespace {

using namespace themes::members;

constexpr double kMid = 350;
// Room round every drawn shape for the outline (about 7 px, half of it outside the shape), its
// antialiasing and small overhangs such as a thumb.
constexpr double kMargin = 9;

struct V {
    double x = 0, y = 0;
};

struct Rect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
    V centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    Rect grown(double d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    Rect united(const Rect& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};
Rect disc(V c, double r) { return {c.x - r, c.y - r, c.x + r, c.y + r}; }
Rect oval(V c, double rx, double ry) { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }
Rect span(V a, V b, double r) { return disc(a, r).united(disc(b, r)); }
Rect mirrored(const Rect& r) { return {2 * kMid - r.x1, r.y0, 2 * kMid - r.x0, r.y1}; }
V mirrored(V p) { return {2 * kMid - p.x, p.y}; }

// One arm: the pivot it turns about, the visible top of the upper arm, the elbow and the middle of
// the hand; the upper arm's and forearm's half-thickness and the hand's radius.
struct Arm {
    V pivot, joint, elbow, hand;
    double upper = 30, fore = 26, palm = 28;
    // Room for what the hand holds (a lasso, ...), added to the forearm's picture.
    Rect held{};
    bool holds = false;

    // A puffed short sleeve stands a little proud of the arm.
    Rect upperRect() const { return span(joint, elbow, upper * 1.16).grown(kMargin); }
    Rect foreRect() const {
        Rect r = disc(elbow, fore).united(disc(hand, palm * 1.3)).grown(kMargin);
        return holds ? r.united(held.grown(kMargin)) : r;
    }
};
Arm mirroredArm(const Arm& a) {
    Arm m = a;
    m.pivot = mirrored(a.pivot), m.joint = mirrored(a.joint), m.elbow = mirrored(a.elbow);
    m.hand = mirrored(a.hand), m.held = mirrored(a.held);
    return m;
}

// A costume piece drawn as a part of its own (a cape, a coat, a hat, ...): the rectangle its
// picture is drawn in and the point it turns about or is placed at.
struct Piece {
    std::string file;
    Rect r;
    V pivot;
    bool pivoted = false;
};

// A grown-up (members 0 to 3): the face and features, the torso, the legs and shoes, two arms
// (index 0 the figure's right, on the left of the screen) and the costume's silhouettes.
struct Grown {
    int member = 0;
    V face;
    double faceRx = 0, faceRy = 0;
    V eye[2];
    double eyeR = 28;
    V nose, mouth;
    double mouthW = 56, mouthH = 40;
    // Torso: the shoulder line and its half-width, the waist and its half-width, the bottom edge
    // (hidden under the trousers or skirt).
    double shoulderY = 0, shoulderHalf = 0, waistY = 0, waistHalf = 0, torsoBottom = 0;
    // Legs: the top of the trousers or skirt, each leg's middle line and half-width, the ankles.
    double beltY = 0, legX[2] = {0, 0}, legR = 0, ankleY = 0;
    V shoe[2];
    double shoeRx = 0, shoeRy = 0;
    Arm arm[2];
    // Silhouettes: the hair (round the face, with a ponytail or pigtails), headwear drawn with the
    // head, a skirt (hem line and width) and the pieces drawn as parts of their own.
    Rect hair, hat;
    bool hasHat = false;
    Rect skirt;
    bool hasSkirt = false;
    Rect trouserFlare;  // wide trousers (hakama, ...): the hems' extent
    bool flared = false;
    Rect coatTail;      // a tunic or parka hanging below the waist, drawn over the trousers
    bool longTop = false;
    Rect braid;         // long hair hanging over a shoulder, drawn with the body
    bool hasBraid = false;
    std::vector<Piece> pieces;

    Rect faceRect() const { return oval(face, faceRx, faceRy); }
    Rect torsoRect() const { return {kMid - shoulderHalf, torsoBottom, kMid + shoulderHalf, shoulderY}; }
};

// ---------------------------------------------------------------------------------------------
// The body models

Grown daddy() {
    Grown g;
    g.member = DADDY;
    g.face = {350, 748}, g.faceRx = 140, g.faceRy = 146;
    g.eye[0] = {298, 754}, g.eye[1] = {402, 754}, g.eyeR = 29;
    g.nose = {350, 718}, g.mouth = {347, 668}, g.mouthW = 62, g.mouthH = 40;
    g.shoulderY = 648, g.shoulderHalf = 122, g.waistY = 420, g.waistHalf = 112, g.torsoBottom = 380;
    g.beltY = 420, g.legX[0] = 298, g.legX[1] = 402, g.legR = 44, g.ankleY = 62;
    g.shoe[0] = {286, 40}, g.shoe[1] = {414, 40}, g.shoeRx = 60, g.shoeRy = 30;
    // Arms hang from the shoulders, a little out from the body.
    Arm& r = g.arm[0];
    r.pivot = {317, 584}, r.joint = {258, 606}, r.elbow = {224, 472}, r.hand = {214, 356};
    r.upper = 34, r.fore = 30, r.palm = 31;
    g.arm[1] = mirroredArm(r);
    g.arm[1].pivot = {382, 581};
    // Short hair hugging the head.
    g.hair = g.faceRect().united({g.face.x - 150, g.face.y, g.face.x + 150, g.face.y + g.faceRy + 44});
    return g;
}

Grown mommy() {
    Grown g;
    g.member = MOMMY;
    g.face = {350, 690}, g.faceRx = 128, g.faceRy = 134;
    g.eye[0] = {302, 696}, g.eye[1] = {398, 696}, g.eyeR = 28;
    g.nose = {350, 660}, g.mouth = {350, 624}, g.mouthW = 54, g.mouthH = 38;
    g.shoulderY = 566, g.shoulderHalf = 98, g.waistY = 398, g.waistHalf = 78, g.torsoBottom = 370;
    g.beltY = 404, g.legX[0] = 306, g.legX[1] = 394, g.legR = 24, g.ankleY = 52;
    g.shoe[0] = {300, 34}, g.shoe[1] = {400, 34}, g.shoeRx = 44, g.shoeRy = 24;
    // Waving: the upper arm down and out, the forearm raised with the hand open beside the head.
    Arm& r = g.arm[0];
    r.pivot = {291, 507}, r.joint = {264, 516}, r.elbow = {214, 428}, r.hand = {150, 572};
    r.upper = 27, r.fore = 24, r.palm = 30;
    Arm& l = g.arm[1];
    l.pivot = {401, 507}, l.joint = {432, 516}, l.elbow = {484, 428}, l.hand = {546, 572};
    l.upper = 27, l.fore = 24, l.palm = 30;
    // Long hair to the shoulders with a side ponytail on her left.
    g.hair = {g.face.x - 150, 500, g.face.x + 232, g.face.y + g.faceRy + 36};
    g.skirt = {350 - 150, 196, 350 + 150, 404}, g.hasSkirt = true;
    return g;
}

Grown brother() {
    Grown g;
    g.member = BROTHER;
    g.face = {350, 612}, g.faceRx = 122, g.faceRy = 126;
    g.eye[0] = {305, 616}, g.eye[1] = {395, 616}, g.eyeR = 27;
    g.nose = {350, 584}, g.mouth = {350, 549}, g.mouthW = 52, g.mouthH = 36;
    g.shoulderY = 486, g.shoulderHalf = 94, g.waistY = 318, g.waistHalf = 84, g.torsoBottom = 290;
    g.beltY = 322, g.legX[0] = 307, g.legX[1] = 393, g.legR = 23, g.ankleY = 50;
    g.shoe[0] = {300, 34}, g.shoe[1] = {400, 34}, g.shoeRx = 46, g.shoeRy = 25;
    Arm& r = g.arm[0];
    r.pivot = {306, 450}, r.joint = {270, 452}, r.elbow = {234, 350}, r.hand = {222, 254};
    r.upper = 27, r.fore = 22, r.palm = 27;
    g.arm[1] = mirroredArm(r);
    g.arm[1].pivot = {394, 450};
    // A spiky fringe standing up over the forehead.
    g.hair = g.faceRect().united({g.face.x - 136, g.face.y, g.face.x + 136, g.face.y + g.faceRy + 58});
    return g;
}

Grown sister() {
    Grown g;
    g.member = SISTER;
    g.face = {350, 582}, g.faceRx = 120, g.faceRy = 124;
    g.eye[0] = {306, 586}, g.eye[1] = {394, 586}, g.eyeR = 27;
    g.nose = {350, 556}, g.mouth = {350, 521}, g.mouthW = 48, g.mouthH = 34;
    g.shoulderY = 458, g.shoulderHalf = 84, g.waistY = 332, g.waistHalf = 70, g.torsoBottom = 306;
    g.beltY = 338, g.legX[0] = 312, g.legX[1] = 388, g.legR = 20, g.ankleY = 48;
    g.shoe[0] = {306, 32}, g.shoe[1] = {394, 32}, g.shoeRx = 40, g.shoeRy = 22;
    Arm& r = g.arm[0];
    r.pivot = {312, 425}, r.joint = {280, 428}, r.elbow = {242, 338}, r.hand = {224, 254};
    r.upper = 24, r.fore = 20, r.palm = 25;
    g.arm[1] = mirroredArm(r);
    g.arm[1].pivot = {388, 425};
    // Two pigtails out to the sides, each with a bow above it.
    g.hair = {g.face.x - 212, g.face.y - 150, g.face.x + 212, g.face.y + g.faceRy + 40};
    g.skirt = {350 - 132, 184, 350 + 132, 338}, g.hasSkirt = true;
    return g;
}

// The pose of an arm that ends at `elbow` and whose forearm moves by `delta` while the upper arm
// turns by `degrees` (clockwise positive) about `pivot`: the elbow point for which the turn moves it
// by exactly `delta`, so the joint stays closed. Solves R(d) - d = delta for d = elbow - pivot.
V elbowFollowing(V pivot, double degrees, V delta) {
    const double a = degrees * M_PI / 180, c = std::cos(a) - 1, s = std::sin(a);
    // Clockwise with y up: R(d) = (x cos + y sin, -x sin + y cos).
    // [c  s] [x]   [dx]
    // [-s c] [y] = [dy]
    const double det = c * c + s * s;
    const double x = (c * delta.x - s * delta.y) / det;
    const double y = (s * delta.x + c * delta.y) / det;
    return {pivot.x + x, pivot.y + y};
}

// The arms of the themes where upper arm and forearm move apart.
void humanArms(Grown& g) {
    if (g.member == DADDY) {
        // Hands folded on the tummy, elbows out. The forearms' shuttles follow the sway.
        Arm& r = g.arm[0];
        r.joint = {262, 600}, r.elbow = {205, 517}, r.hand = {290, 450};
        Arm& l = g.arm[1];
        l.joint = {438, 600}, l.elbow = {485, 512}, l.hand = {410, 450};
    } else if (g.member == MOMMY) {
        // Hands on the hips.
        Arm& r = g.arm[0];
        r.pivot = {291, 507};
        r.elbow = elbowFollowing(r.pivot, 8, {-11, 15});
        r.joint = {266, 516}, r.hand = {272, 392};
        Arm& l = g.arm[1];
        l.pivot = {401, 522};
        l.elbow = elbowFollowing(l.pivot, -8, {13, 16});
        l.joint = {432, 516}, l.hand = {428, 392};
    } else if (g.member == BROTHER) {
        // Arms out and ready; the elbows sit where the forearms' shuttles follow the swings.
        Arm& r = g.arm[0];
        r.elbow = elbowFollowing(r.pivot, -10, {17, -14});
        r.hand = {196, 256};
        Arm& l = g.arm[1];
        l.elbow = elbowFollowing(l.pivot, 10, {-18, -17});
        l.hand = {520, 256};
    }
}

void cowboyArms(Grown& g) {
    if (g.member == MOMMY) {
        // Waving both hands; the forearms turn about the elbows, the upper arms stay.
        return;
    }
    if (g.member == BROTHER) {
        // Swinging a lasso with his right hand, the left thumb in his belt. The forearms move to
        // fixed points as the upper arms turn; the elbows are where those moves follow the turns.
        Arm& r = g.arm[0];
        r.elbow = elbowFollowing(r.pivot, -10, {182 - 173, 402 - 426});
        r.joint = {272, 456};
        r.hand = {r.elbow.x - 6, r.elbow.y + 100};
        r.holds = true;
        r.held = oval({r.hand.x - 10, r.hand.y + 92}, 78, 40).united(disc({r.hand.x, r.hand.y + 40}, 8));
        Arm& l = g.arm[1];
        l.elbow = elbowFollowing(l.pivot, 10, {500 - 516, 411 - 421});
        l.joint = {430, 452};
        l.hand = {436, 306};
    }
}

// The costume silhouettes and the pieces drawn as parts of their own.
void dress(int theme, Grown& g) {
    const int m = g.member;
    auto hatAbove = [&](double up, double half, double low) {
        g.hat = {g.face.x - half, g.face.y + low, g.face.x + half, g.face.y + g.faceRy + up};
        g.hasHat = true;
    };
    switch (theme) {
    case 13:  // cowboys: wide hats, a lasso
        cowboyArms(g);
        if (m != MOMMY) hatAbove(m == DADDY ? 92.0 : 80.0, g.faceRx + (m == DADDY ? 78.0 : 66.0), 0.30 * g.faceRy);
        if (m == MOMMY) {
            // Her hat is a part of its own, nested in the head, its brim low on the brow. The head's
            // picture ends 150 below the brim, so her face is a little rounder and her long hair
            // falls as a braid drawn with the body.
            g.face = {350, 704}, g.faceRy = 104, g.faceRx = 124;
            g.eye[0] = {304, 708}, g.eye[1] = {396, 708}, g.eyeR = 27;
            g.nose = {350, 676}, g.mouth = {350, 646}, g.mouthW = 50, g.mouthH = 34;
            const V brim{g.face.x - 24, g.eye[0].y + g.eyeR + 8};
            g.hair = g.faceRect().united({g.face.x - 134, g.face.y - 60, g.face.x + 134, g.face.y + g.faceRy + 30});
            g.braid = {g.face.x + 60, 470, g.face.x + 170, g.face.y + 10}, g.hasBraid = true;
            g.pieces.push_back({"hat.png", {brim.x - 196, brim.y + kMargin, brim.x + 196, brim.y + 168}, brim, true});
        }
        if (m == SISTER) {
            g.skirt = {350 - 142, 190, 350 + 142, 338};
            // Her pigtails hang from under the brim: their bunches stay inside its reach.
            g.hair.x0 = g.face.x - 160, g.hair.x1 = g.face.x + 160;
        }
        break;
    case 15:  // Thai
        if (m == MOMMY) hatAbove(64, g.faceRx * 0.75, 0.5 * g.faceRy);  // her bun with jasmine
        if (m == MOMMY) {
            g.pieces.push_back({"back.png", {196, 180, 330, 572}, {}, false});
            g.skirt = {350 - 96, 60, 350 + 96, 404};
        }
        if (m == SISTER) g.skirt = {350 - 90, 120, 350 + 90, 338};
        break;
    case 16:  // India
        if (m == MOMMY) {
            g.skirt = {350 - 132, 44, 350 + 132, 404};
            g.pieces.push_back({"coat.png", {240, 300, 470, 580}, {}, false});
        }
        if (m == SISTER) {
            g.skirt = {350 - 150, 120, 350 + 150, 338};
            g.pieces.push_back({"coat.png", {252, 250, 446, 470}, {}, false});
        }
        if (m == DADDY || m == BROTHER) {
            g.longTop = true;
            g.coatTail = {kMid - g.waistHalf - 30, m == DADDY ? 250.0 : 190.0, kMid + g.waistHalf + 30, g.waistY};
        }
        break;
    case 17: {  // heroes: capes behind, daddy's mask
        const V neck{kMid, g.shoulderY - 8};
        const double half = g.shoulderHalf + 40;
        const double bottom = m == DADDY ? 90 : m == MOMMY ? 80 : 70;
        g.pieces.push_back({"back.png", {kMid - half - 60, bottom, kMid + half + 60, neck.y + 30}, neck, true});
        if (m == DADDY) {
            const double w = (g.eye[1].x - g.eye[0].x) / 2 + g.eyeR + 34;
            g.pieces.push_back({"glasses.png", oval({kMid, g.eye[0].y + 2}, w, g.eyeR + 22), {}, false});
        }
        break;
    }
    case 18:  // Indonesia
        if (m == MOMMY) hatAbove(64, g.faceRx * 0.75, 0.5 * g.faceRy);  // her bun with flowers
        if (m == DADDY || m == BROTHER) {
            const double half = g.faceRx * 0.78;
            const double top = g.face.y + g.faceRy + (m == DADDY ? 70.0 : 62.0);
            g.pieces.push_back({"hat.png", {g.face.x - half - 6, g.face.y + g.faceRy * 0.45, g.face.x + half + 6, top}, {}, false});
        }
        if (m == MOMMY) g.skirt = {350 - 92, 50, 350 + 92, 404};
        if (m == SISTER) g.skirt = {350 - 96, 110, 350 + 96, 338};
        break;
    case 19:  // Japan
        if (m == MOMMY) hatAbove(64, g.faceRx * 0.9, 0.5 * g.faceRy);  // her bun with a hairpin
        if (m == DADDY) {
            g.flared = true;
            g.trouserFlare = {350 - 150, 46, 350 + 150, g.beltY};
            g.pieces.push_back({"coat.png", g.torsoRect().grown(14).united({kMid - 140, 360, kMid + 140, 420}), {}, false});
        }
        if (m == MOMMY) {
            g.skirt = {350 - 104, 44, 350 + 104, 404};
            g.pieces.push_back({"coat.png", {kMid - 100, 340, kMid + 100, 470}, {}, false});
        }
        if (m == SISTER) g.skirt = {350 - 100, 104, 350 + 100, 338};
        break;
    case 23:  // Anishinaabe: ribbon shirts worn loose over the trousers, ribbon skirts
        if (m == DADDY || m == BROTHER) {
            g.longTop = true;
            g.coatTail = {kMid - g.waistHalf - 18, g.waistY - (m == DADDY ? 96.0 : 74.0), kMid + g.waistHalf + 18, g.waistY};
        }
        if (m == MOMMY) g.skirt = {350 - 136, 50, 350 + 136, 404};
        if (m == SISTER) g.skirt = {350 - 128, 110, 350 + 128, 338};
        break;
    case 24:  // Ghana: kente cloth
        if (m == DADDY || m == BROTHER) {
            // The cloth wrapped round the body and over the left shoulder, falling to the shins.
            g.skirt = {350 - g.waistHalf - 34, m == DADDY ? 104.0 : 110.0, 350 + g.waistHalf + 34, g.beltY};
            g.hasSkirt = true;
        }
        if (m == MOMMY) {
            // A duku tied round the head, her hair tucked into it (no ponytail out at the side); a
            // kaba over a long slit skirt.
            hatAbove(70, g.faceRx + 26, 0.28 * g.faceRy);
            g.hair.x1 = g.face.x + (g.face.x - g.hair.x0);
            g.skirt = {350 - 104, 40, 350 + 104, 404};
        }
        if (m == SISTER) g.skirt = {350 - 140, 150, 350 + 140, 338};
        break;
    case 25:  // Mexico: a guayabera, a huipil, a charro jacket, a folklorico skirt
        if (m == DADDY) {
            // His straw hat, the family's one hat; the guayabera worn loose.
            hatAbove(70, g.faceRx + 46, 0.34 * g.faceRy);
            g.longTop = true;
            g.coatTail = {kMid - g.waistHalf - 16, g.waistY - 84, kMid + g.waistHalf + 16, g.waistY};
        }
        if (m == MOMMY) {
            hatAbove(50, g.faceRx + 40, 0.2 * g.faceRy);  // room for her crown of flowers
            g.skirt = {350 - 140, 44, 350 + 140, 404};
        }
        if (m == SISTER) g.skirt = {350 - 172, 150, 350 + 172, 338};
        break;
    case 26:  // Jamaica
        if (m == DADDY) hatAbove(96, g.faceRx + 20, 0.34 * g.faceRy);
        if (m == MOMMY || m == SISTER) hatAbove(m == MOMMY ? 96.0 : 76.0, g.faceRx + 24, 0.1 * g.faceRy);
        if (m == MOMMY) g.skirt = {350 - 170, 100, 350 + 170, 404};
        if (m == SISTER) g.skirt = {350 - 150, 160, 350 + 150, 338};
        break;
    case 27:  // China
        if (m == MOMMY) g.skirt = {350 - 96, 60, 350 + 96, 404};
        if (m == SISTER) g.skirt = {350 - 90, 150, 350 + 90, 338};
        break;
    case 28:  // Korea
        if (m == MOMMY || m == SISTER) {
            // The skirt starts high, under the arms, and falls to the ground.
            const double top = g.shoulderY - (m == MOMMY ? 80.0 : 64.0);
            g.skirt = {350 - (m == MOMMY ? 170.0 : 150.0), m == MOMMY ? 30.0 : 28.0, 350 + (m == MOMMY ? 170.0 : 150.0), top};
            const V knot{kMid + 18, top + 10};
            g.pieces.push_back({"over.png", {knot.x - 44, knot.y - 150, knot.x + 50, knot.y + 34}, {}, false});
        }
        if (m == DADDY || m == BROTHER) {
            g.flared = true;
            g.trouserFlare = {350 - 130, 40, 350 + 130, g.beltY};
        }
        break;
    case 29:  // Spain
        if (m == DADDY || m == BROTHER) hatAbove(m == DADDY ? 66.0 : 58.0, g.faceRx + 70, 0.36 * g.faceRy);
        if (m == MOMMY) {
            g.skirt = {350 - 180, 30, 350 + 180, 404};
            hatAbove(60, g.faceRx + 24, 0.2 * g.faceRy);
        }
        if (m == SISTER) g.skirt = {350 - 160, 110, 350 + 160, 338};
        break;
    case 30:  // Inuit: fur-trimmed hoods round the face
        g.hat = {g.face.x - g.faceRx - 46, g.face.y - g.faceRy - 24, g.face.x + g.faceRx + 46, g.face.y + g.faceRy + 44};
        g.hasHat = true;
        // The hair is tucked into the hood; sister's pigtails hang from under it as two plaits.
        if (m == MOMMY) g.hair = {g.hat.x0, g.hat.y0, g.hat.x1, g.hair.y1};
        if (m == SISTER) g.hair = {g.hat.x0, g.face.y - g.faceRy - 110, g.hat.x1, g.hair.y1};
        if (m == SISTER) g.pieces.push_back({"over.png", {kMid - 74, 150, kMid + 74, g.shoulderY - 30}, {}, false});
        if (m == MOMMY || m == SISTER) {
            g.skirt = {350 - (m == MOMMY ? 132.0 : 116.0), m == MOMMY ? 150.0 : 140.0, 350 + (m == MOMMY ? 132.0 : 116.0), g.beltY};
            g.hasSkirt = true;
        }
        if (m == DADDY || m == BROTHER) {
            g.longTop = true;
            g.coatTail = {kMid - g.waistHalf - 30, m == DADDY ? 300.0 : 228.0, kMid + g.waistHalf + 30, g.waistY};
        }
        break;
    default: break;
    }
}

Grown grownUp(int theme, int member) {
    Grown g = member == DADDY ? daddy() : member == MOMMY ? mommy() : member == BROTHER ? brother() : sister();
    if (theme == 0) humanArms(g);
    dress(theme, g);
    return g;
}

// A baby: a round body, short legs of three pieces (thigh, shin, foot) and a big head.
struct BabyModel {
    V face;
    double faceRx = 132, faceRy = 124;
    V eye[2];
    double eyeR = 31;
    V paci;  // where the pacifier sits in the mouth, the point it swings about
    V bodyC;
    double bodyRx = 90, bodyRy = 96;
    Arm arm[2];
    V hip[2], knee[2], ankle[2], foot[2];
    double thighR = 27, shinR = 22, footRx = 40, footRy = 24;
    Rect hair, hat;
    bool hasHat = false;
    std::vector<Piece> pieces;
    // The points the boxes are laid round: the head's, the eyes' and the body's centres, and per
    // leg the thigh's and the shin's pivots and the foot's centre.
    V headAt{352, 422}, eyesAt{350, 397}, bodyAt{350, 233};
    V thighAt[2] = {{318, 147}, {378, 147}}, shinAt[2] = {{317, 49}, {377, 49}}, footAt[2] = {{307, 33}, {388, 33}};
    // Upper arms cut tight round their drawing (a puzzle deals them as pieces) rather than by the
    // reference anchors.
    bool tightArms = false;
    Rect faceRect() const { return oval(face, faceRx, faceRy); }
};

BabyModel baby(int theme) {
    BabyModel b;
    b.face = {352, 414};
    b.eye[0] = {302, 400}, b.eye[1] = {398, 400};
    b.paci = {350, 354};
    b.bodyC = {350, 224};
    // Arms out at the sides, the hands on the tummy.
    Arm& r = b.arm[0];
    r.pivot = {327, 288}, r.joint = {306, 276}, r.elbow = {262, 238}, r.hand = {306, 188};
    r.upper = 21, r.fore = 22, r.palm = 22;
    Arm& l = b.arm[1];
    l.pivot = {376, 287}, l.joint = {394, 276}, l.elbow = {440, 240}, l.hand = {396, 188};
    l.upper = 21, l.fore = 22, l.palm = 22;
    b.hip[0] = {318, 158}, b.knee[0] = {316, 104}, b.ankle[0] = {317, 64}, b.foot[0] = {302, 32};
    b.hip[1] = {382, 158}, b.knee[1] = {384, 104}, b.ankle[1] = {383, 64}, b.foot[1] = {396, 32};
    // The curl on top.
    b.hair = b.faceRect().united({b.face.x - 40, b.face.y, b.face.x + 40, b.face.y + b.faceRy + 56});
    switch (theme) {
    case 13: b.hat = {b.face.x - b.faceRx - 50, b.face.y + 20, b.face.x + b.faceRx + 50, b.face.y + b.faceRy + 70}; b.hasHat = true; break;
    case 18: b.pieces.push_back({"hat.png", {b.face.x - 92, b.face.y + 70, b.face.x + 92, b.face.y + b.faceRy + 62}, {}, false}); break;
    case 30: b.hat = {b.face.x - b.faceRx - 40, b.face.y - b.faceRy - 20, b.face.x + b.faceRx + 40, b.face.y + b.faceRy + 40}; b.hasHat = true; break;
    case 26: case 29:
        b.hat = {b.face.x - b.faceRx - 16, b.face.y + 30, b.face.x + b.faceRx + 16, b.face.y + b.faceRy + 60}; b.hasHat = true; break;
    default: break;
    }
    return b;
}

// ---------------------------------------------------------------------------------------------
// Boxes

PartBox mark(V at, double w = 0, double h = 0) {
    PartBox b;
    b.size = eng::Size(w, h);
    b.position = eng::Vec2(at.x, at.y);
    return b;
}
PartBox markRect(const Rect& r) { return mark(r.centre(), r.w(), r.h()); }

// A box holding `r` whose anchor is on `pivot`.
PartBox around(const Rect& r, V pivot) {
    PartBox b;
    const double w = std::ceil(r.w()), h = std::ceil(r.h());
    b.size = eng::Size(w, h);
    b.anchor = eng::Vec2((pivot.x - r.x0) / w, (pivot.y - r.y0) / h);
    b.position = eng::Vec2(pivot.x, pivot.y);
    return b;
}
PartBox centred(const Rect& r) { return around(r, r.centre()); }

// The smallest box with the given anchor at `pivot` that holds `r` (anchors outside 0..1 put the
// pivot outside the picture). Along an axis where the anchor lies outside 0..1 the picture's size
// is bounded from both sides; the drawing is laid out to fit.
double fitAxis(double pivot, double anchor, double lo, double hi) {
    double need = 0;
    if (anchor > 0) need = std::max(need, (pivot - lo) / anchor);
    if (anchor < 1) need = std::max(need, (hi - pivot) / (1 - anchor));
    return std::ceil(need);
}
PartBox anchored(const Rect& r, V pivot, V anchor) {
    PartBox b;
    b.size = eng::Size(fitAxis(pivot.x, anchor.x, r.x0, r.x1), fitAxis(pivot.y, anchor.y, r.y0, r.y1));
    b.anchor = eng::Vec2(anchor.x, anchor.y);
    b.position = eng::Vec2(pivot.x, pivot.y);
    return b;
}
// A still part centred on a given point.
PartBox centredOn(const Rect& r, V c) {
    const double hw = std::ceil(std::max(c.x - r.x0, r.x1 - c.x)), hh = std::ceil(std::max(c.y - r.y0, r.y1 - c.y));
    return around({c.x - hw, c.y - hh, c.x + hw, c.y + hh}, c);
}

Rect eyesRect(V r, V l, double radius) { return span(r, l, radius).grown(kMargin + radius * 0.5); }

Rect headRect(const Grown& g) {
    Rect r = g.hair.united(g.faceRect().grown(g.faceRx * 0.24));  // the ears stick out
    if (g.hasHat) r = r.united(g.hat);
    return r.grown(kMargin);
}
Rect bodyRect(const Grown& g) {
    // The neckline's collar rises a little above the shoulder line, under the chin.
    Rect r = g.torsoRect().united({kMid - g.faceRx * 0.7, g.torsoBottom, kMid + g.faceRx * 0.7, g.shoulderY + 14}).grown(10);
    if (g.hasBraid) r = r.united(g.braid);
    return r.grown(kMargin);
}
Rect legRect(const Grown& g) {
    // The waistband (or a skirt's or tunic's top) laps a little over the body above the belt line.
    Rect r{g.legX[0] - g.legR - 14, g.ankleY, g.legX[1] + g.legR + 14, g.beltY + 26};
    for (const V& s : g.shoe) r = r.united(oval(s, g.shoeRx, g.shoeRy));
    r = r.united({kMid - g.waistHalf - 10, g.beltY - 40, kMid + g.waistHalf + 10, g.beltY + 26});
    // A skirt's waistband laps over the body above its top line.
    if (g.hasSkirt) r = r.united({g.skirt.x0, g.skirt.y0, g.skirt.x1, g.skirt.y1 + 26});
    if (g.flared) r = r.united(g.trouserFlare);
    if (g.longTop) r = r.united(g.coatTail);
    return r.grown(kMargin);
}
Rect mouthRect(const Grown& g) {
    Rect r = oval(g.mouth, g.mouthW / 2 + 8, g.mouthH / 2 + 8);
    // Daddy's moustache sits on his mouth pictures, under the nose.
    if (g.member == DADDY) r = r.united(oval({g.nose.x, g.nose.y - 0.16 * g.faceRx}, 0.32 * g.faceRx, 0.12 * g.faceRx));
    return r.grown(kMargin);
}


// ---------------------------------------------------------------------------------------------
// The puzzle puppets
//
// A member a figure puzzle pictures is laid out from the puzzle: the model is moved and stretched
// so that each piece's picture centres on the piece's place in the solved figure. The legs keep
// their shoes on the floor and reach up to where the leg piece centres them; the torso runs from
// under the waistband up to where the body piece centres it; the head, with what it wears, moves to
// the head piece's place; each arm moves to where its upper arm's piece centres and its hand to
// where the forearm's piece centres; a cape or a drape hangs where its piece centres.

// The rectangle a centred box cut round `r` covers (its size rounded up to whole pixels).
Rect boxed(const Rect& r) { return {r.x0, r.y0, r.x0 + std::ceil(r.w()), r.y0 + std::ceil(r.h())}; }

bool onHead(const Piece& p) { return p.file == "hat.png" || p.file == "glasses.png"; }

// The head piece: the head, eyes, mouth and headwear boxes, to whole pixels.
Rect headPieceRect(const Grown& g) {
    Rect r = boxed(headRect(g)).united(boxed(eyesRect(g.eye[0], g.eye[1], g.eyeR))).united(boxed(mouthRect(g)));
    for (const Piece& p : g.pieces)
        if (onHead(p)) r = r.united(boxed(p.r.grown(kMargin)));
    return {std::floor(r.x0), std::floor(r.y0), std::ceil(r.x1), std::ceil(r.y1)};
}

Rect moved(const Rect& r, V d) { return {r.x0 + d.x, r.y0 + d.y, r.x1 + d.x, r.y1 + d.y}; }
V moved(V p, V d) { return {p.x + d.x, p.y + d.y}; }

void moveHead(Grown& g, V d) {
    g.face = moved(g.face, d), g.nose = moved(g.nose, d), g.mouth = moved(g.mouth, d);
    for (V& e : g.eye) e = moved(e, d);
    g.hair = moved(g.hair, d), g.hat = moved(g.hat, d);
    for (Piece& p : g.pieces)
        if (onHead(p)) p.r = moved(p.r, d), p.pivot = moved(p.pivot, d);
}

// The legs from the floor up: the top (waistband, skirt, tunic) moves by `up`, everything moves
// across by `across`.
void stretchLegs(Grown& g, double up, double across) {
    g.beltY += up, g.waistY += up, g.torsoBottom += up;
    g.skirt.y1 += up, g.trouserFlare.y1 += up, g.coatTail.y1 += up;
    for (double& x : g.legX) x += across;
    for (V& s : g.shoe) s.x += across;
    for (Rect* r : {&g.skirt, &g.trouserFlare, &g.coatTail}) r->x0 += across, r->x1 += across;
}

// Where the forearm's box centres on `c`: the hand moves till it does (the box follows the hand
// by half or all of its move, so this settles).
void reachFore(Arm& a, V c) {
    for (int i = 0; i < 40; ++i) {
        const V now = a.foreRect().centre();
        a.hand = {a.hand.x + (c.x - now.x), a.hand.y + (c.y - now.y)};
    }
}

void fitToPuzzle(int theme, Grown& g) {
    const int m = g.member;
    auto at = [&](const char* part) { return pieceCentre(theme, m, part); };
    if (const auto c = at("leg")) {
        for (int i = 0; i < 2; ++i) {
            const V now = legRect(g).centre();
            stretchLegs(g, 2 * (c->y - now.y), c->x - now.x);
        }
    }
    if (const auto c = at("body")) {
        // The body's box runs from under the torso's bottom to over the collar.
        const Rect now = bodyRect(g);
        const double shift = 2 * (c->y - now.centre().y);
        g.shoulderY += shift;
    }
    if (const auto c = at("head")) {
        for (int i = 0; i < 2; ++i) {
            const V now = headPieceRect(g).centre();
            moveHead(g, {c->x - now.x, c->y - now.y});
        }
        // The chin rests on the collar: where the head sits higher than the shoulders, the torso
        // reaches up under it and as far down under the waistband, so its box keeps its centre.
        const double chin = g.face.y - g.faceRy;
        if (chin > g.shoulderY + 6) {
            const double up = chin - 6 - g.shoulderY;
            g.shoulderY += up, g.torsoBottom -= up;
        }
    }
    const char* upper[2] = {"hand_r1", "hand_l1"};
    const char* fore[2] = {"hand_r2", "hand_l2"};
    for (int s = 0; s < 2; ++s) {
        Arm& a = g.arm[s];
        if (const auto c = at(upper[s])) {
            const V now = a.upperRect().centre();
            const V d{c->x - now.x, c->y - now.y};
            a.pivot = moved(a.pivot, d), a.joint = moved(a.joint, d), a.elbow = moved(a.elbow, d), a.hand = moved(a.hand, d);
        }
        if (const auto c = at(fore[s])) reachFore(a, {c->x, c->y});
    }
    for (Piece& p : g.pieces) {
        if (onHead(p)) continue;
        const auto c = at(p.file.substr(0, p.file.size() - 4).c_str());
        if (!c) continue;
        if (p.pivoted) {
            // A cape hangs from the neck: its top stays under the collar, its hem falls to where
            // its piece centres.
            p.pivot = {kMid, g.shoulderY - 8};
            p.r.y1 = p.pivot.y + 30;
            p.r.y0 = 2 * c->y - p.r.y1;
            const double dx = c->x - p.r.centre().x;
            p.r.x0 += dx, p.r.x1 += dx;
        } else {
            const V now = p.r.centre();
            p.r = moved(p.r, {c->x - now.x, c->y - now.y});
        }
    }
}

Grown fittedGrownUp(int theme, int member, Fit fit) {
    Grown g = grownUp(theme, member);
    if (fit == Fit::Puzzle && puzzleOf(theme, member)) fitToPuzzle(theme, g);
    return g;
}

Boxes grownBoxes(int theme, int member, Fit fit) {
    const Grown g = fittedGrownUp(theme, member, fit);
    Boxes b;
    const Rect eyes = eyesRect(g.eye[0], g.eye[1], g.eyeR);
    const Rect mouth = mouthRect(g);
    const Rect head = headRect(g), body = bodyRect(g), legs = legRect(g);
    const char* upper[2] = {"hand_r1.png", "hand_l1.png"};
    const char* fore[2] = {"hand_r2.png", "hand_l2.png"};

    if (theme == 0 && member == DADDY) {
        // The human daddy: the reference layout.
        b["hand_r1.png"] = anchored(g.arm[0].upperRect(), {317, 584}, {0.9, 0.7});
        b["hand_l1.png"] = anchored(g.arm[1].upperRect(), {382, 581}, {0.2, 0.8});
        b["body.png"] = centredOn(body, {350, 515});
        b["head.png"] = centredOn(head, {350, 746});
        b["leg.png"] = centredOn(legs, {339, 210});
        b["hand_r2.png"] = anchored(g.arm[0].foreRect(), {192, 512}, {0.12, 0.85});
        b["hand_l2.png"] = anchored(g.arm[1].foreRect(), {504, 514}, {0.92, 0.85});
        b["eye1.png"] = centredOn(eyes, {350, 744});
        b["mouth1.png"] = centredOn(mouth, {345, 681});
        return b;
    }
    b["body.png"] = centred(body);
    b["head.png"] = centred(head);
    b["leg.png"] = centred(legs);
    b["eye1.png"] = centred(eyes);
    b["mouth1.png"] = centred(mouth);
    for (int s = 0; s < 2; ++s) {
        const Arm& a = g.arm[s];
        if (theme == 0 && member == MOMMY) {
            // Upper arms ("2") turn about the shoulders; the forearms ("1") shuttle with the elbows.
            b[fore[s]] = around(a.upperRect(), a.pivot);
            b[upper[s]] = around(a.foreRect(), a.elbow);
        } else if (theme == 0 && member == SISTER) {
            b[s == 0 ? "hand_r.png" : "hand_l.png"] = around(a.upperRect().united(a.foreRect()), a.pivot);
        } else if ((theme == 0 && member == BROTHER) || (theme == 13 && member != DADDY)) {
            // Forearms of their own: on the elbow (where they turn or from where they shuttle).
            b[upper[s]] = around(a.upperRect(), a.pivot);
            b[fore[s]] = around(a.foreRect(), a.elbow);
        } else if (theme == 17 && member == MOMMY) {
            // The hero mommy's arms: the reference pivots and anchors.
            b[upper[s]] = anchored(a.upperRect(), a.pivot, s == 0 ? V{0.8, 0.8} : V{0.2, 0.8});
            b[fore[s]] = anchored(a.foreRect(), a.pivot, s == 0 ? V{1.32, 0.56} : V{-0.36, 0.57});
        } else {
            b[upper[s]] = around(a.upperRect(), a.pivot);
            b[fore[s]] = around(a.foreRect(), a.pivot);
        }
    }
    if (theme == 13 && member == BROTHER) {
        // The forearms rest at the second point of their shuttle.
        b["hand_r2.png"] = around(g.arm[0].foreRect(), {173, 426});
        b["hand_l2.png"] = around(g.arm[1].foreRect(), {516, 421});
    }
    for (const Piece& p : g.pieces) {
        if (theme == 13 && member == MOMMY && p.file == "hat.png") {
            // Nested in the head: its position is in the head's own space, at (133, 150) with
            // anchor (0.5, 0); the head's box is laid so that this point is the hat's brim.
            PartBox& h = b["head.png"];
            const V origin{p.pivot.x - 133, p.pivot.y - 150};
            const Rect hr = head.united({origin.x, origin.y, origin.x + 1, origin.y + 1});
            const double w = std::ceil(hr.x1 - origin.x), hh = std::ceil(hr.y1 - origin.y);
            h.size = eng::Size(w, hh);
            h.anchor = eng::Vec2(0.5, 0.5);
            h.position = eng::Vec2(origin.x + w / 2, origin.y + hh / 2);
            PartBox hat;
            // The brim's bottom is the picture's bottom edge (less the margin the drawing keeps).
            hat.size = eng::Size(std::ceil(2 * (std::max(p.pivot.x - p.r.x0, p.r.x1 - p.pivot.x) + kMargin)),
                                 std::ceil(p.r.y1 + kMargin - p.pivot.y));
            hat.anchor = eng::Vec2(0.5, 0);
            hat.position = eng::Vec2(133, 150);
            b["hat.png"] = hat;
            continue;
        }
        b[p.file] = p.pivoted ? around(p.r.grown(kMargin), p.pivot) : centred(p.r.grown(kMargin));
    }
    return b;
}

Rect babyHeadRect(const BabyModel& m) {
    Rect r = m.hair.united(m.faceRect().grown(22));
    if (m.hasHat) r = r.united(m.hat);
    return r.grown(kMargin);
}

void babyLegBoxes(const BabyModel& m, const std::string& leg, Boxes& b) {
    const char* side[2] = {"r", "l"};
    const double shinAnchor[2] = {0.5, 0.55};
    for (int s = 0; s < 2; ++s) {
        const Rect thigh = span(m.hip[s], m.knee[s], m.thighR).grown(kMargin);
        const Rect shin = span(m.knee[s], m.ankle[s], m.shinR).grown(kMargin);
        const Rect foot = oval(m.foot[s], m.footRx, m.footRy).grown(kMargin);
        b[leg + side[s] + "3.png"] = anchored(thigh, m.thighAt[s], {0.5, 0.7});
        b[leg + side[s] + "2.png"] = anchored(shin, m.shinAt[s], {shinAnchor[s], 0.1});
        b[leg + side[s] + "1.png"] = centredOn(foot, m.footAt[s]);
    }
}

Rect pacifierRect(const BabyModel& m) {
    // The shield in the lips, the ring hanging below it.
    return oval({m.paci.x, m.paci.y - 2}, 34, 20).united(disc({m.paci.x, m.paci.y - 34}, 22)).grown(kMargin);
}

Boxes babyBoxesOf(int theme, const BabyModel& m) {
    Boxes b;
    const bool own = theme == 0 || theme == 13;  // forearms that shuttle on their own
    const std::string leg = (theme == 29 || theme == 30) ? "leg_" : "foot_";
    if (m.tightArms) {
        b["hand_r1.png"] = around(m.arm[0].upperRect(), m.arm[0].pivot);
        b["hand_l1.png"] = around(m.arm[1].upperRect(), m.arm[1].pivot);
    } else {
        b["hand_r1.png"] = anchored(m.arm[0].upperRect(), m.arm[0].pivot, {0.9, 0.8});
        b["hand_l1.png"] = anchored(m.arm[1].upperRect(), m.arm[1].pivot, {0.1, 0.8});
    }
    if (own) {
        b["hand_r2.png"] = anchored(m.arm[0].foreRect(), {243, 256}, {0.1, 0.9});
        b["hand_l2.png"] = anchored(m.arm[1].foreRect(), {461, 247}, {0.9, 0.75});
    } else {
        b["hand_r2.png"] = around(m.arm[0].foreRect(), m.arm[0].pivot);
        b["hand_l2.png"] = around(m.arm[1].foreRect(), m.arm[1].pivot);
    }
    babyLegBoxes(m, leg, b);
    b["body.png"] = centredOn(oval(m.bodyC, m.bodyRx, m.bodyRy).grown(kMargin + 4), m.bodyAt);
    b["head.png"] = centredOn(babyHeadRect(m), m.headAt);
    b["eye1.png"] = centredOn(eyesRect(m.eye[0], m.eye[1], m.eyeR), m.eyesAt);
    b["mouth.png"] = anchored(pacifierRect(m), m.paci, {0.5, 0.75});
    for (const Piece& p : m.pieces) b[p.file] = centred(p.r.grown(kMargin));
    return b;
}

// The rectangle of container space a box covers, and the whole pixels round a few of them.
Rect areaOf(const PartBox& b) {
    const double x0 = b.position.x - b.anchor.x * b.size.width, y0 = b.position.y - b.anchor.y * b.size.height;
    return {x0, y0, x0 + b.size.width, y0 + b.size.height};
}
Rect areaOf(const Boxes& b, std::initializer_list<const char*> files) {
    bool any = false;
    Rect r;
    for (const char* f : files) {
        auto it = b.find(f);
        if (it == b.end()) continue;
        r = any ? r.united(areaOf(it->second)) : areaOf(it->second);
        any = true;
    }
    return {std::floor(r.x0), std::floor(r.y0), std::ceil(r.x1), std::ceil(r.y1)};
}

// A baby the puzzle pictures: each leg reaches from its foot on the floor up to where its piece
// centres it (the thigh rides up on a longer shin), the body and the head with its face move to their
// pieces' places, each arm to its upper arm's and its hand to its forearm's.
void fitBaby(int theme, BabyModel& m) {
    auto at = [&](const char* part) { return pieceCentre(theme, BABY, part); };
    m.tightArms = true;
    const char* legs[2] = {"foot_r", "foot_l"};
    for (int s = 0; s < 2; ++s)
        if (const auto c = at(legs[s]))
            for (int i = 0; i < 3; ++i) {
                Boxes b;
                babyLegBoxes(m, "foot_", b);
                const std::string side = s == 0 ? "foot_r" : "foot_l";
                const Rect now = areaOf(b, {(side + "1.png").c_str(), (side + "2.png").c_str(), (side + "3.png").c_str()});
                const double up = 2 * (c->y - now.centre().y);
                m.hip[s].y += up, m.knee[s].y += up, m.thighAt[s].y += up;
            }
    if (const auto c = at("body")) {
        const Rect now = areaOf(babyBoxesOf(theme, m), {"body.png"});
        const V d{c->x - now.centre().x, c->y - now.centre().y};
        m.bodyC = moved(m.bodyC, d), m.bodyAt = moved(m.bodyAt, d);
    }
    if (const auto c = at("head")) {
        const Rect now = areaOf(babyBoxesOf(theme, m), {"head.png", "eye1.png", "mouth.png"});
        const V d{c->x - now.centre().x, c->y - now.centre().y};
        m.face = moved(m.face, d), m.paci = moved(m.paci, d), m.hair = moved(m.hair, d), m.hat = moved(m.hat, d);
        for (V& e : m.eye) e = moved(e, d);
        m.headAt = moved(m.headAt, d), m.eyesAt = moved(m.eyesAt, d);
    }
    const char* upper[2] = {"hand_r1", "hand_l1"};
    const char* fore[2] = {"hand_r2", "hand_l2"};
    for (int s = 0; s < 2; ++s) {
        Arm& a = m.arm[s];
        if (const auto c = at(upper[s])) {
            const Rect now = areaOf(babyBoxesOf(theme, m), {upper[s] == std::string("hand_r1") ? "hand_r1.png" : "hand_l1.png"});
            const V d{c->x - now.centre().x, c->y - now.centre().y};
            a.pivot = moved(a.pivot, d), a.joint = moved(a.joint, d), a.elbow = moved(a.elbow, d), a.hand = moved(a.hand, d);
        }
        if (const auto c = at(fore[s])) reachFore(a, {c->x, c->y});
    }
}

BabyModel fittedBaby(int theme, Fit fit) {
    BabyModel m = baby(theme);
    if (fit == Fit::Puzzle && puzzleOf(theme, BABY)) fitBaby(theme, m);
    return m;
}

Boxes babyBoxes(int theme, Fit fit) { return babyBoxesOf(theme, fittedBaby(theme, fit)); }

bool isCostumeTheme(int theme) {
    switch (theme) {
    case 0: case 13: case 15: case 16: case 17: case 18: case 19:
    case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30: return true;
    default: return false;
    }
}

void put(Boxes& b, const std::string& name, const Rect& r) { b[name] = markRect(r); }
void put(Boxes& b, const std::string& name, V p, double r = 0) { b[name] = mark(p, 2 * r, 2 * r); }
void putArm(Boxes& b, const std::string& side, const Arm& a) {
    put(b, "arm_" + side + ".pivot", a.pivot);
    put(b, "arm_" + side + ".joint", a.joint, a.upper);
    put(b, "arm_" + side + ".elbow", a.elbow, a.fore);
    put(b, "arm_" + side + ".hand", a.hand, a.palm);
    if (a.holds) put(b, "arm_" + side + ".held", a.held);
}

}  // namespace

Boxes costumeBoxes(int theme, int member, Fit fit) {
    if (!isCostumeTheme(theme) || member < 0 || member > BABY) return {};
    return member == BABY ? babyBoxes(theme, fit) : grownBoxes(theme, member, fit);
}

// The landmarks the pictures are drawn into, by name: a point (size 0) or a rectangle (its
// position the centre, its size the extent; a disc's size is its diameter).
Boxes costumeSkeleton(int theme, int member, Fit fit) {
    if (!isCostumeTheme(theme) || member < 0 || member > BABY) return {};
    Boxes b;
    if (member == BABY) {
        const BabyModel m = fittedBaby(theme, fit);
        put(b, "face", m.faceRect());
        put(b, "eye_r", m.eye[0], m.eyeR);
        put(b, "eye_l", m.eye[1], m.eyeR);
        put(b, "paci", m.paci);
        put(b, "body", oval(m.bodyC, m.bodyRx, m.bodyRy));
        putArm(b, "r", m.arm[0]);
        putArm(b, "l", m.arm[1]);
        const char* side[2] = {"r", "l"};
        for (int s = 0; s < 2; ++s) {
            put(b, std::string("hip_") + side[s], m.hip[s], m.thighR);
            put(b, std::string("knee_") + side[s], m.knee[s], m.shinR);
            put(b, std::string("ankle_") + side[s], m.ankle[s], m.shinR);
            put(b, std::string("foot_") + side[s], oval(m.foot[s], m.footRx, m.footRy));
        }
        put(b, "hair", m.hair);
        if (m.hasHat) put(b, "hat", m.hat);
        for (const Piece& p : m.pieces) put(b, "piece:" + p.file, p.r);
        return b;
    }
    const Grown g = fittedGrownUp(theme, member, fit);
    put(b, "face", g.faceRect());
    put(b, "eye_r", g.eye[0], g.eyeR);
    put(b, "eye_l", g.eye[1], g.eyeR);
    put(b, "nose", g.nose);
    put(b, "mouth", oval(g.mouth, g.mouthW / 2, g.mouthH / 2));
    put(b, "torso", g.torsoRect());
    put(b, "waist", Rect{kMid - g.waistHalf, g.waistY, kMid + g.waistHalf, g.waistY});
    put(b, "belt", Rect{kMid - g.waistHalf, g.beltY, kMid + g.waistHalf, g.beltY});
    put(b, "leg_r", Rect{g.legX[0] - g.legR, g.ankleY, g.legX[0] + g.legR, g.beltY});
    put(b, "leg_l", Rect{g.legX[1] - g.legR, g.ankleY, g.legX[1] + g.legR, g.beltY});
    put(b, "shoe_r", oval(g.shoe[0], g.shoeRx, g.shoeRy));
    put(b, "shoe_l", oval(g.shoe[1], g.shoeRx, g.shoeRy));
    putArm(b, "r", g.arm[0]);
    putArm(b, "l", g.arm[1]);
    put(b, "hair", g.hair);
    if (g.hasHat) put(b, "hat", g.hat);
    if (g.hasSkirt) put(b, "skirt", g.skirt);
    if (g.flared) put(b, "flare", g.trouserFlare);
    if (g.longTop) put(b, "tail", g.coatTail);
    if (g.hasBraid) put(b, "braid", g.braid);
    for (const Piece& p : g.pieces) {
        put(b, "piece:" + p.file, p.r);
        if (p.pivoted) put(b, "pivot:" + p.file, p.pivot);
    }
    return b;
}

}  // namespace rig
