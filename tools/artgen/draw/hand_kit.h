// The big friendly hand of the song show and the family builder, as shapes in its picture's own
// space (origin bottom-left, the wrist at the middle of the bottom edge): its five fingers, its palm
// and its cuff, with the skin, creases and ink it is painted in. The hand picture is drawn from
// these, and so is everything that must fit over one of its fingers (the builder's blinking
// markers) or look like it (the hint's pointing hand), so the same finger is drawn wherever it
// appears.
//
// Both scenes cap the fingertips with finger puppets (stage::kFingerW x kFingerH, centred on a cap
// point and turned by the cap's angle): the song in the hand's own space (its finger rows), the
// builder in the scene, where the hand stands unturned on the bottom edge (its hand row). The two
// sets of caps differ by a few pixels, the little finger's by more, so each finger runs between its
// two caps and ends where both puppets' sleeves hold it.
#pragma once

#include "draw/color.h"
#include "draw/paint.h"
#include "draw/stage_kit.h"
#include "draw/ui_kit.h"
#include "scenes/layouts/PlayLayout.h"

namespace artgen::hand {

using stage::Fingertip;

// The hand's picture.
constexpr int kW = stage::kHand.w, kH = stage::kHand.h;

// The look: the skin of the house's finger family, its creases, the even ink, the striped cuff.
constexpr Ink kInk{palette::ink, 7};
constexpr Colour kSkin = ui::skin::tone;
constexpr Colour kCrease = Colour::hex(0xe9a987);
constexpr Colour kShade{0.86, 0.8, 0.9, 1};  // the house shadow, a little softer on skin
constexpr Vec kLight{-0.6, 0.8};
constexpr Colour kCuff = Colour::hex(0x3fb7e8);
constexpr Colour kCuffBand = Colour::hex(0xffffff);

// The hand picture's point that lands on scene point `p` of the family builder.
constexpr Vec inBuilderHand(eng::Vec2 p) {
    return vec(play::kHand.inPicture(p, {double(kW), double(kH)}));
}
// The song's puppet on finger i (thumb first) and the builder's, in the hand picture.
constexpr Fingertip songCap(int i) { return stage::kFingertips[i]; }
constexpr Fingertip builderCap(int i) {
    return {inBuilderHand(play::kMembers[i].fingertip), play::kMembers[i].angle};
}

// How a finger is built: how far its end stops short of the lower of its caps' centres, how long
// it runs back from the point between the caps into the palm, and its half widths at the tip, where
// the puppets' sleeves open and at the root. Under the sleeves a finger is slim enough for the
// narrowest sleeve of every theme; below them it widens into the palm.
struct FingerShape {
    double inset, length, tipHalf, sleeveHalf, rootHalf;
};
extern const FingerShape kShapes[5];

// The outline of a finger along its axis from `root` to `end`, the end of its round tip: its half
// width eases from the root's to the sleeve's up to `sleeve` and stays slim from there to the tip.
Shape fingerOutline(Vec root, Vec end, Vec sleeve, const FingerShape& s);

// One finger as drawn, in the hand picture.
struct Finger {
    Vec root;        // the root circle's centre, deep in the palm
    Vec end;         // the end of the round tip
    Vec dir;         // unit, root to tip
    Vec sleeve;      // where the lower of the two puppets' sleeves opens, on the axis
    FingerShape shape;
    Shape outline;   // the whole finger, root circle to round tip
};
Finger finger(int i);

// The palm round the fingers' roots, narrowing to the wrist at the bottom centre.
Shape palm();
// How far finger i runs down its axis from its end before it enters the palm: the length of the
// finger as the child sees it.
double freeLength(int i);
// The cuff round the wrist, across the middle of the bottom edge.
Shape cuff();

}  // namespace artgen::hand
