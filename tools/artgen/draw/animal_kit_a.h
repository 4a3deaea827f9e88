// Drawing kit of the animal puppets panda, cat, bear, pig, tiger and monkey.
//
// Every shape is drawn into a guide: the rectangle (centre and half sizes) the art layout of the
// puppet gives it, in whatever coordinates the canvas is set up in (the puppet's container for its
// parts, a scaled head for a finger puppet). The pieces here are the animal features (tubes for
// limbs and tails, ears, eyes that blink through any number of frames, mouths) and the member cues
// every theme shares (daddy's bow tie, mommy's lashes and flower, brother's cap, sister's bow, the
// baby's curl and pacifier).
#pragma once

#include <vector>

#include "draw/color.h"
#include "draw/face.h"
#include "draw/paint.h"

namespace artgen::animal_a {

constexpr double kInk = 7;  // outline width of a part at full size

// A guide rectangle: centre and half sizes.
struct Mark {
    Vec c;
    double rx = 0, ry = 0;
    double x0() const { return c.x - rx; }
    double x1() const { return c.x + rx; }
    double y0() const { return c.y - ry; }
    double y1() const { return c.y + ry; }
    // The point at (u, v) in half sizes from the centre: (-1, -1) is the bottom-left corner.
    Vec at(double u, double v) const { return {c.x + u * rx, c.y + v * ry}; }
};

// The outline of one picture: its width in drawing units, wider when a figure is drawn small (a
// finger puppet) so that the line keeps the house weight on screen.
struct Pen {
    double ink = kInk;
    Ink line(double k = 1) const { return {palette::ink, ink * k}; }
};

// A closed tube through the centres of `joints`, as thick as each joint's radius (rx) there, with
// round ends: limbs and tails.
Shape tube(const std::vector<Mark>& joints);
// The centre line of the same tube, sampled, with the radius at each sample.
struct TubePoint {
    Vec p, normal;
    double r;
};
std::vector<TubePoint> tubeSpine(const std::vector<Mark>& joints, int samplesPerSegment = 16);

// An oval egg filling `m`, `bottom` and `top` its widths near the bottom and the top (in half
// widths): bodies.
Shape pear(const Mark& m, double bottom = 1, double top = 0.8);

// ---------------------------------------------------------------------------------------------
// Faces

struct EyeLook {
    Colour lid;                        // the fur the lid is drawn in
    Colour iris = palette::eyeDark;
    bool pupil = false;                // a dark pupil in a coloured iris (cats, tigers)
    Colour lidLine = palette::ink;     // the closed lid's line (light on a dark eye patch)
    bool lashes = false;               // mommy's eyelashes
};

// An eye filling `m` (the white), looking toward `look`, its lid lowered by `closed` (0 open, 1
// shut: a curved lid line that reads at 40 % scale). `outer` is -1 for an eye on the figure's right
// (screen left), +1 on its left, to put the lashes on the outer corner.
void eye(Canvas& c, const Mark& m, double closed, Vec look, const EyeLook& style, const Pen& pen,
         double outer);

// The animal's closed mouth in `m`: a short line down from its top, then a smile curling up to
// each side (`philtrum` false: just the smile).
void closedMouth(Canvas& c, const Mark& m, bool philtrum, const Pen& pen);
// The open mouth filling `m`: a rounded opening with a tongue (or, singing, half open or round).
void openMouth(Canvas& c, const Mark& m, const Pen& pen, MouthShape shape = MouthShape::Open);
// A baby's small smile across `m`, its ends peeking out beside the pacifier.
void babyLips(Canvas& c, const Mark& m, const Pen& pen);

// Whiskers: three fine lines out from `from` (the muzzle's side), `side` -1 to the left, +1 right.
void whiskers(Canvas& c, Vec from, double length, double side, const Pen& pen);

// ---------------------------------------------------------------------------------------------
// Ears (behind the skull)

void roundEar(Canvas& c, const Mark& m, Colour fur, Colour inner, const Pen& pen);
// A pointed ear leaning outward; `side` -1 for the figure's right ear (screen left).
void pointedEar(Canvas& c, const Mark& m, double side, Colour fur, Colour inner, const Pen& pen);
// A pig's ear: a soft triangle whose tip flops forward.
void floppyEar(Canvas& c, const Mark& m, double side, Colour fur, Colour inner, const Pen& pen);

// ---------------------------------------------------------------------------------------------
// Member cues

struct Cues {
    Colour bowTie = palette::red;
    Colour flower = Colour::hex(0xff6fa3), flowerHeart = palette::yellow;
    Colour cap = palette::blue, capBrim = Colour::hex(0x2a6fc9);
    Colour bow = Colour::hex(0xff5d8f);
    Colour shield = Colour::hex(0x7cc8ff), ring = palette::yellow;
};

void bowTie(Canvas& c, const Mark& m, Colour colour, const Pen& pen);
void flower(Canvas& c, const Mark& m, Colour petals, Colour heart, const Pen& pen);
// A little cap sitting on the bottom of `m`, its brim out to the figure's right (screen left).
void cap(Canvas& c, const Mark& m, Colour crown, Colour brim, const Pen& pen);
void hairBow(Canvas& c, const Mark& m, Colour colour, const Pen& pen);
// A single curl rising from the bottom of `m`.
void curl(Canvas& c, const Mark& m, Colour colour, const Pen& pen);
// The pacifier filling `m`: the shield over the mouth, the knob and the ring in front.
void pacifier(Canvas& c, const Mark& m, Colour shield, Colour ring, const Pen& pen);

// Freckles: three small dots round `at`.
void freckles(Canvas& c, Vec at, double size, Colour colour);

}  // namespace artgen::animal_a
