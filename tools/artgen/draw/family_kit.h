// The family model: how each member of the costume family (the human family and the dressed-up
// themes) is drawn, in any costume.
//
// A member is drawn from its skeleton: the landmarks of the art layout
// (characters/rigs/costume_layout.cpp, read by assets/puppets_costume.h), in the puppet's container coordinates (700 x 1000, y up):
// the face ellipse, the eyes, the mouth, the torso, the legs and shoes, each arm's joints, and the
// silhouettes a costume adds (a skirt, a hat, a cape ...). Every shape is drawn into its landmark,
// so the pictures join into one figure wherever the layout's boxes cut them out, and a member keeps
// its head, hair, face and build in every theme: daddy's short hair and moustache, mommy's long hair
// and side ponytail with lashes, brother's spiky fringe and freckles, sister's pigtails with bows,
// the baby's curl and pacifier. A Look says what the member wears: colours, fabric patterns and the
// theme's own pieces (hats, collars, capes ...), drawn by hooks into the same space.
//
// The same drawing makes the puppet's parts, the finger puppets and the host figures; a Pen carries
// the outline width in drawing units, so a figure drawn small keeps the house line weight.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "characters/Themes.h"
#include "draw/color.h"
#include "draw/face.h"
#include "draw/paint.h"

namespace artgen::family {

using namespace themes::members;
// Sides of the figure: its right (on the left of the screen) and its left.
enum Side { Right = 0, Left = 1 };

struct Pen {
    double ink = 7;  // outline width in drawing units
    Ink line(double k = 1) const { return {palette::ink, ink * k}; }
};

// A landmark rectangle.
struct Mark {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
    double rx() const { return w() / 2; }
    double ry() const { return h() / 2; }
    Vec c() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    // The point at (u, v) in units of the half-extents from the centre: (-1, -1) bottom-left.
    Vec at(double u, double v) const { return {c().x + u * rx(), c().y + v * ry()}; }
};

struct ArmPose {
    Vec pivot, joint, elbow, hand;
    double upper = 30, fore = 26, palm = 28;
    bool holds = false;
    Mark held;
};

// A member's skeleton, as the art layout gives it (assets/puppets_costume.h reads it).
struct Figure {
    int theme = 0, member = 0;
    Mark face, hair;
    Vec eye[2];
    double eyeR = 28;
    // Grown-ups.
    Vec nose;
    Mark mouth, torso;
    double waistY = 0, waistHalf = 0, beltY = 0;
    Mark leg[2], shoe[2];
    ArmPose arm[2];
    // Babies.
    Mark body, foot[2];
    Vec paci, hip[2], knee[2], ankle[2];
    double thighR = 0, shinR = 0;
    // Costume silhouettes; a missing one has zero size.
    Mark hat, skirt, flare, tail, braid;
    std::map<std::string, Mark> pieces;  // by part file
    std::map<std::string, Vec> piecePivots;

    bool baby() const { return member == BABY; }
    bool has(const Mark& m) const { return m.w() > 0 || m.h() > 0; }
    double unit() const { return face.rx(); }  // the head's size, for costume details
};

using Hook = std::function<void(Canvas&, const Figure&, const Pen&)>;

// A fabric pattern painted inside a garment's shape (already clipped to it); `box` is the shape's
// bounding box.
using Pattern = std::function<void(Canvas&, const Mark& box, const Pen&)>;

enum class Sleeves { Long, Short, None };
enum class Shoes { Shoes, Sneakers, Boots, Sandals, Moccasins };

struct Garment {
    Colour colour = palette::blue;
    Pattern pattern;           // optional
    Colour trim = palette::white;  // collars, cuffs, hems and bands
};

// What a member wears. Hooks draw the theme's own pieces; each runs after the part's own shapes.
struct Look {
    Colour skin = Colour::hex(0xffd9b8);
    Colour hair = Colour::hex(0x6b4226);
    bool curls = false;         // a curly outline to the hair
    bool hooded = false;        // a hood or a close headwrap covers the crown, the ears and the
                                // hair tucked into it: only the fringe shows, and sister's
                                // pigtails as two plaits hanging from under a hood (the layout's
                                // "hat"); a hood itself is drawn by hairBack, a wrap by headwear
    Colour ribbon = palette::magenta;  // sister's bows, mommy's scrunchie, the baby's bits
    Garment top;                // the body (a tunic's or parka's tail too) and the sleeves
    Sleeves sleeves = Sleeves::Long;
    Garment sleeve;             // the sleeves, when they differ from the top
    bool ownSleeves = false;
    Garment bottom;             // trousers, shorts or skirt
    bool shorts = false;        // brothers' shorts (and the baby's bare shins)
    Colour socks = palette::white;
    bool socksShow = false;
    Shoes shoeKind = Shoes::Shoes;
    Colour shoes = Colour::hex(0x6b3e26);
    Colour sole = Colour::hex(0xfff3e0);
    bool tie = false;           // daddy's bow tie
    Colour tieColour = palette::red;
    bool mittens = false;       // hands in mittens of the sleeve's colour
    // The baby's pacifier.
    Colour pacifier = palette::teal, pacifierRing = palette::yellow;

    Hook hairBack;      // behind the head and its hair (a hood and its fur ruff)
    Hook headwear;      // over the hair (hats, flowers, headbands, earrings)
    Hook torsoDetail;   // over the torso (collars, buttons, emblems, sashes)
    Hook legsDetail;    // over the trousers or skirt (belts, hems, aprons)
    Hook held[2];       // in a hand, drawn with the forearm behind the hand, by side
    std::map<std::string, Hook> pieces;  // the costume parts of their own, by part file
};

// ---------------------------------------------------------------------------------------------
// The parts

enum class Arm { Upper, Fore, Whole };

void drawHead(Canvas& c, const Figure& f, const Look& look, const Pen& pen);
// `lid` is how far the half-closed lid comes down (0.5: to the middle of the eye).
void drawEyes(Canvas& c, const Figure& f, const Look& look, const Pen& pen, EyeState state, double lid = 0.5);
// Closed smile or open mouth; the baby's "mouth" is its pacifier.
void drawMouth(Canvas& c, const Figure& f, const Look& look, const Pen& pen, bool open);
// The mouth in any of its singing shapes.
void drawMouth(Canvas& c, const Figure& f, const Look& look, const Pen& pen, MouthShape shape);
void drawBody(Canvas& c, const Figure& f, const Look& look, const Pen& pen);
void drawLegs(Canvas& c, const Figure& f, const Look& look, const Pen& pen);
void drawArm(Canvas& c, const Figure& f, const Look& look, const Pen& pen, Side side, Arm piece);
// An arm in a pose of its own (the host figures' poses).
void drawArmPose(Canvas& c, const Figure& f, const Look& look, const Pen& pen, Side side, const ArmPose& pose, Arm piece);

// The outlines of the garments, for details painted inside them (clip to them).
Shape torsoOutline(const Figure& f);
Shape skirtOutline(const Figure& f);
Shape tailOutline(const Figure& f);

// The baby's legs: 3 the thigh, 2 the shin, 1 the foot.
void drawBabyLeg(Canvas& c, const Figure& f, const Look& look, const Pen& pen, Side side, int piece);

// The finger puppet: the member's head in its costume (and the costume pieces worn on it, by part
// file) on a finger-shaped sleeve in the costume's colours, fitted into a `w` x `h` picture.
// `headArea` is the region of container space the head and those pieces take.
void drawFinger(Canvas& c, const Figure& f, const Look& look, const Mark& headArea,
                const std::vector<std::string>& headPieces, int w, int h);
// Long hair that hangs below the head's picture (drawn with the body).
void drawBraid(Canvas& c, const Figure& f, const Look& look, const Pen& pen);

// ---------------------------------------------------------------------------------------------
// Drawing pieces for costumes

// The closed shape round two circles (a limb that thickens or thins along its length).
Shape taper(Vec a, double ra, Vec b, double rb);
// Points on the ellipse (centre, rx, ry) from `fromDeg` to `toDeg` (counter-clockwise, 0 = right).
std::vector<Vec> arcPoints(Vec centre, double rx, double ry, double fromDeg, double toDeg, int n);
// A path through the points with straight edges and corners rounded by `radius`, open or closed.
Shape polygon(const std::vector<Vec>& points);

// Fabric patterns.
Pattern stripes(Colour colour, double spacing, double width, double degrees = 0);
Pattern dots(Colour colour, double spacing, double radius);
Pattern checks(Colour colour, double size, double line);
Pattern zigzag(Colour colour, double spacing, double height, double width);
Pattern flowers(Colour petals, Colour heart, double spacing, double radius);
Pattern layered(std::vector<Pattern> patterns);

// Costume cues.
void bowTie(Canvas& c, Vec centre, double width, Colour colour, const Pen& pen);
void bow(Canvas& c, Vec centre, double width, double degrees, Colour colour, const Pen& pen);
void flower(Canvas& c, Vec centre, double r, Colour petals, Colour heart, const Pen& pen, int count = 5, double degrees = 0);
void star(Canvas& c, Vec centre, double r, Colour colour, const Pen& pen, double degrees = 0);
void button(Canvas& c, Vec centre, double r, Colour colour, const Pen& pen);

// A toon shape with the house outline of this pen.
void paint(Canvas& c, const Shape& s, Colour colour, const Pen& pen, double shadow = 0.12, bool glint = false);
void paintPattern(Canvas& c, const Shape& s, const Garment& g, const Pen& pen, double shadow = 0.12);

}  // namespace artgen::family
