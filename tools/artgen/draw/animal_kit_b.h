// Drawing kit of the animal puppets rabbit, dog, horse, elephant, owl and koala.
//
// Every part picture of these puppets is drawn in container coordinates (the puppet's 700 x 1000
// box, y up): the picture's canvas is moved so that its anchor lands on its position, and the
// shapes are drawn into the landmarks of the puppet's skeleton (the face's rectangle, the ears',
// the eyes' ...), which the art layout (characters/rigs/animal_b_layout.cpp) also cuts the boxes
// from. The member cues every theme shares (eyes that blink through any number of frames,
// mommy's lashes and flower, brother's cap, sister's bow, the baby's curl and pacifier, daddy's
// bow tie) and the finger puppets are drawn here; the theme files draw their animals.
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "characters/Themes.h"
#include "draw/color.h"
#include "draw/face.h"
#include "draw/paint.h"
#include "framework/registry.h"

namespace artgen::animal_b {

using namespace themes::members;

constexpr double kInk = 7;  // outline width at full size
constexpr Colour kInkColour = palette::ink;

// One landmark: a rectangle and, for a moving shape, the pivot it turns about.
struct Mark {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Vec pivot;
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
    Vec centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    // The point at fractions (u, v) of the rectangle, (0, 0) its bottom-left corner.
    Vec at(double u, double v) const { return {x0 + u * w(), y0 + v * h()}; }
    // The same point mirrored left-right when `flip` (for drawing both sides from one design).
    Vec at(double u, double v, bool flip) const { return at(flip ? 1 - u : u, v); }
};

// A puppet's landmarks by name (see characters/rigs/animal_b_layout.cpp).
class Skeleton {
public:
    Skeleton(int theme, int member, std::map<std::string, Mark> marks)
        : theme_(theme), member_(member), marks_(std::move(marks)) {}
    int theme() const { return theme_; }
    int member() const { return member_; }
    bool baby() const { return member_ == BABY; }
    bool has(const std::string& name) const { return marks_.count(name) != 0; }
    const Mark& operator[](const std::string& name) const;

private:
    int theme_, member_;
    std::map<std::string, Mark> marks_;
};

// A pen for one picture: the outline width in drawing units (wider when a figure is drawn small,
// as on the finger puppets, so the line stays the house weight on screen).
struct Pen {
    double ink = kInk;
    Ink line(double scale = 1) const { return {kInkColour, ink * scale}; }
};

// ---------------------------------------------------------------------------------------------
// Body shapes

// An arm landmark: the shoulder is its pivot, the arm's radius the pivot's distance from the
// rectangle's top, and the paw sits in the opposite bottom corner.
struct Arm {
    Vec shoulder, paw;
    double r;
    bool onRight;  // the figure's right arm (on the screen's left)
};
Arm armOf(const Mark& m);
// The arm as one shape: a limb from the shoulder thickening to a round paw.
Shape armShape(const Arm& a, double thinning = 0.86);
// A pear: narrower at the top (`shoulders` of the width), widest low down, filling `m`.
Shape pear(const Mark& m, double shoulders = 0.72);
// A tube along the smooth curve through `spine`, its radius running from `r0` at the first point
// to `r1` at the last, with round ends: trunks and tails.
Shape taperedTube(const std::vector<Vec>& spine, double r0, double r1);
// A smooth closed shape through points given as fractions of `m`, mirrored left-right if `flip`.
Shape blobIn(const Mark& m, const std::vector<Vec>& uv, bool flip = false, double tension = 1);

// The usual limbs and body, in a theme's colours. A foot: a rounded paw filling `m` with two toe
// lines and, if `pad` is opaque, a pad. An arm: the limb with its paw in `paw`, two finger lines.
// A body: a pear in "body" with the belly patch in "belly" and daddy's bow tie.
void paw(Canvas& c, const Mark& m, Colour fur, Colour pad, const Pen& pen);
void arm(Canvas& c, const Mark& m, Colour fur, Colour paw, const Pen& pen);
void body(Canvas& c, const Skeleton& s, Colour fur, Colour belly, Colour bowTie, const Pen& pen);

// ---------------------------------------------------------------------------------------------
// Faces

struct EyeLook {
    Colour lid;                      // the skin the lid is drawn in
    Colour iris = palette::eyeDark;
    Colour ring = Colour{0, 0, 0, 0};  // a coloured ring round the iris (owls); transparent: none
    double irisScale = 0.62;         // iris radius in eye radii
    bool lashes = false;             // mommy's eyelashes
};

// An eye filling `m` (a white ellipse 0.9 r wide, r high), looking toward `look`, its lid lowered
// by `closed` (0 open, 1 shut: a curved closed lid line). `outer` is +1 for an eye on the
// figure's left (screen right), -1 on its right, to put lashes on the outer corner.
void eye(Canvas& c, const Mark& m, double closed, Vec look, const EyeLook& style, const Pen& pen,
         double outer);
// How far the lid is down in each blink frame, "eye1.png" .. "eye<n>.png", for a blink of
// `frames` distinct pictures (3: open, half, shut; 4: open, two thirds, one third, shut).
double lidOf(const std::string& file, int frames);
// Both eyes of the blink frame `file` (see lidOf), in the landmarks "eye_r" and "eye_l": the
// figure's right eye looking toward `look`, its left eye mirrored; mommy's with lashes.
void eyes(Canvas& c, const Skeleton& s, const std::string& file, int frames, Vec look, EyeLook style,
          const Pen& pen);

// A closed smile filling `m`'s width, dipping `depth` of its height.
void smileIn(Canvas& c, const Mark& m, double depth, const Pen& pen);
// An open smiling mouth with a tongue, `scale` of `m`'s size, its top at `top` (fraction of m);
// singing, it may be half open or round in the same place.
void openMouthIn(Canvas& c, const Mark& m, double scale, double top, const Pen& pen,
                 MouthShape shape = MouthShape::Open);
// The singing shape a mouth picture of the animals' rigs shows ("mouth1.png" closed, "mouth2.png"
// open, "mouth3.png" half open, "mouth4.png" round).
MouthShape mouthShapeOfFile(const std::string& file);

void rosyCheeks(Canvas& c, Vec a, Vec b, double rx, double ry);

// ---------------------------------------------------------------------------------------------
// Member cues

struct CueColours {
    Colour flower = Colour::hex(0xff6fa3), flowerHeart = palette::yellow;
    Colour cap = palette::blue, capBrim = Colour::hex(0x2a6fc9);
    Colour bow = Colour::hex(0xff5d8f);
    Colour bowTie = palette::red;
    Colour pacifierShield = Colour::hex(0x7cc8ff), pacifierRing = palette::yellow;
};

// Daddy's bow tie, filling `m`.
void bowTie(Canvas& c, const Mark& m, Colour colour, const Pen& pen);
// Mommy's flower, filling `m`.
void flower(Canvas& c, const Mark& m, Colour petals, Colour heart, const Pen& pen);
// Brother's cap, sitting on the bottom of `m`, its brim out to the figure's right (screen left).
void cap(Canvas& c, const Mark& m, Colour crown, Colour brim, const Pen& pen);
// Sister's bow, filling `m`.
void bow(Canvas& c, const Mark& m, Colour colour, const Pen& pen);
// The baby's single curl of hair (or fur) rising from the bottom of `m`.
void curl(Canvas& c, const Mark& m, Colour colour, const Pen& pen);
// Brother's freckles: three small dots round `at`.
void freckles(Canvas& c, Vec at, double size, Colour colour = Colour::hex(0xc98a6a));
// A baby's pacifier, filling `m`: the shield over the mouth and the ring in front of it.
void pacifier(Canvas& c, const Mark& m, Colour shield, Colour ring, const Pen& pen);

// A theme's colours for the cues on the head: the baby's curl in the theme's own, brother's cap and
// sister's bow in the house colours unless the theme gives its own.
struct HeadCues {
    Colour curl;
    Colour cap = CueColours().cap, capBrim = CueColours().capBrim;
    Colour bow = CueColours().bow;
};
// The member's cue on the head, each in its landmark: mommy's flower (the same in every theme),
// brother's cap, sister's bow, the baby's curl. Daddy's bow tie is on the body.
void headCue(Canvas& c, const Skeleton& s, const HeadCues& colours, const Pen& pen);

// ---------------------------------------------------------------------------------------------
// Themes

// What a theme paints, in this order (so a theme file declares itself in one brace list). `part`
// draws one picture file (a part or one of its frames) of a member in container coordinates;
// `fingerParts` lists the parts that make the member's head, in drawing order, for the finger
// puppet; the sleeve of the finger puppet is drawn in `sleeve`, with a `belly` patch and a `cuff`
// band.
struct ThemeArt {
    int theme = -1;
    std::function<void(Canvas&, const Skeleton&, const std::string& file, const Pen&)> part;
    std::function<std::vector<std::string>(int member)> fingerParts;
    Colour sleeve, belly, cuff;
};

// Declares every part picture and frame (as the game's rig lists them) of the theme's five
// puppets, and its five finger puppets, each drawn at exactly its box's size. A picture whose
// shape reaches its edge fails the job: a part cut by its picture edge is a layout bug. Defined
// with the generators (assets/puppets_animals_b.cpp), where the puppets' layouts are read.
void declareTheme(Registry& r, const ThemeArt& art);

// Fails with a message naming `what` if any pixel of the canvas's outermost ring is not
// transparent.
void requireClearEdges(const Canvas& c, const std::string& what);

}  // namespace artgen::animal_b
