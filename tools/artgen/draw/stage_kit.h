// The song show's stage as the art sees it: where the song scene puts every picture of the stage,
// the hand and its lines (scenes/SongLayout.h holds the same numbers for the game), the sizes the
// pictures are drawn at, and a few shapes the stage's pictures share: tapered fingers and stalks,
// bands of a ring, puffy cloud outlines and the ribbon banner the lines are set on.
//
// Positions are screen points (2048 x 1536, origin bottom-left, y up); a picture is placed by its
// anchor (fractions of its size, centre unless said) at its position.
#pragma once

#include <string>
#include <vector>

#include "draw/color.h"
#include "draw/paint.h"
#include "draw/text.h"

namespace artgen::stage {

constexpr int kScreenW = 2048, kScreenH = 1536;

// A picture of the stage: its file, size, where the scene places it and by which anchor.
struct Spot {
    const char* path;
    int w, h;
    Vec at;
    Vec anchor{0.5, 0.5};
    double scale = 1;
};

// Drawing order, back to front.
constexpr Spot kSky{"img/ui/bgSky.png", kScreenW, kScreenH, {1024, 1536}, {0.5, 1}};
constexpr const char* kCloudPath = "img/ui/awan.png";
constexpr int kCloudW = 520, kCloudH = 300;
struct CloudSpot {
    Vec at;
    double scale;
};
// Where the three clouds start; they drift left across the screen and start again.
constexpr CloudSpot kClouds[3] = {{{2448, 1200}, 0.8}, {{3072, 1400}, 1.0}, {{3672, 1100}, 0.5}};
constexpr int kRainbowBands = 7;
constexpr int kRainbowW = 1700, kRainbowH = 850;
constexpr Vec kRainbowAt{1024, 1068};
// The rainbow's arcs share one centre, the middle of the pictures' bottom edge.
constexpr Vec kRainbowCentre{kRainbowW / 2.0, 0};
constexpr Spot kMountain{"img/ui/bgMountain.png", kScreenW, 700, {1024, 740}};
constexpr Spot kLand{"img/ui/bgLand.png", kScreenW, 600, {1024, 0}, {0.5, 0}};
constexpr const char* kTreePath = "img/ui/tree.png";
constexpr int kTreeW = 420, kTreeH = 640;
// Drawn in this order: the middle tree stands in front of the other two.
constexpr Vec kTrees[3] = {{1648, 868}, {1948, 888}, {1800, 800}};
constexpr int kBirdW = 160, kBirdH = 130;
constexpr Vec kBirdRest{2248, 800};
constexpr Spot kFlower{"img/ui/flower.png", 570, 640, {1948, -10}, {0.66, 0}, 0.5};
constexpr Vec kBeeAtFlower{1848, 310};
constexpr int kBeeW = 130, kBeeH = 110;
constexpr Vec kBeeStart{1124, 1736};

// Where the family stands on the meadow: five at half scale at these x, standing on their
// bottom middle, or the verse's one big puppet; the meadow keeps that stretch calm.
constexpr double kFamilyX[5] = {464, 744, 1024, 1304, 1584};
constexpr double kFamilyScale = 0.5;
constexpr Vec kVersePuppet{512, 50};
constexpr int kPuppetW = 700, kPuppetH = 1000;

// The hand: anchored at its wrist, the middle of its bottom edge.
constexpr Spot kHand{"img/hand.png", 830, 820, {1230, 320}, {0.5, 0}};
constexpr Vec kHandInEnding{1024, 520};  // at 0.8
// The finger puppets the game caps the fingertips with: pictures of this size, centred on these
// points of the hand's picture, turned clockwise by these angles (thumb first).
constexpr int kFingerW = 190, kFingerH = 250;
struct Fingertip {
    Vec at;
    double degrees;
};
constexpr Fingertip kFingertips[5] = {
    {{13, 366}, -50}, {{173, 710}, -12}, {{389, 796}, 3}, {{644, 730}, 20}, {{805, 488}, 40}};
// A finger puppet's sleeve: open at the bottom of its picture and reaching this far up it (the
// fingertip ends inside, so the cap sits on it); the narrowest sleeve among the themes is about
// this wide, outline included, so a finger under it must be narrower.
constexpr double kSleeveDepth = 120;
constexpr double kSleeveWidth = 96;

// The lines across the top and the corner buttons they keep clear of.
constexpr int kLineW = 1800, kLineH = 190;
constexpr Vec kLineAt{1024, 1326};
constexpr int kEndLineW = 1560;
constexpr Vec kEndLineAt{1024, 1400};
constexpr int kGridTitleW = 1100, kGridTitleH = 190;
constexpr Vec kGridTitleAt{1024, 1426};
constexpr Vec kHomeAt{120, 1416};
constexpr int kHomeSize = 150;
constexpr double kButtonGap = 16;  // clear space the lines keep from a corner button
constexpr Spot kGridButton{"img/ui/button_grid.png", 150, 150, {120, 120}};
constexpr Spot kPreviousPage{"img/ui/prev3.png", 130, 170, {90, 778}};
constexpr Spot kNextPage{"img/ui/next3.png", 130, 170, {1958, 778}};

// The direction a finger points in, `degrees` clockwise from straight up.
Vec direction(double degrees);

// A finger (or stalk, or limb) from `root` to `tip`: `rootHalf` wide at the root narrowing to
// `tipHalf` at the tip, both ends round. The round tip ends exactly at `tip`.
Shape taper(Vec root, Vec tip, double rootHalf, double tipHalf);

// The upper half of the ring between radii `inner` and `outer` about `centre`, closed along the
// line through the centre.
Shape halfRing(Vec centre, double inner, double outer);

// A cloud outline: round puffs along the top through `cusps` (left to right, the points where
// two puffs meet) over a flatter base at `baseY`, gently scalloped.
Shape puffyCloud(const std::vector<Vec>& cusps, double baseY, double baseLobe = 34);

// A friendly face for sky things (clouds, the sun): happy closed eyes, rosy cheeks and a smile,
// `size` being the distance between the eyes.
void sleepyFace(Canvas& c, Vec centre, double size, const Ink& ink, Colour cheek = palette::cheek);

// The ribbon banner the lines are set on: a soft band `w` x `h` about `centre`, bowing gently
// upward in the middle, with folded tails tucked behind its ends that drop `tailDrop` lower and
// reach `reach` beyond them.
struct RibbonLook {
    Colour band = Colour::hex(0xfffaf0);
    Colour tail = Colour::hex(0xffc1d2);
    double bow = 10;        // how much higher the band's middle is than its ends
    double reach = 90;      // how far each tail reaches out past the band's end
    double tailDrop = 34;   // how much lower the tails hang than the band
    double tailHeight = 0.72;  // a tail's height, as a fraction of the band's
    Ink ink{palette::ink, 7};
};
void ribbon(Canvas& c, Vec centre, double w, double h, const RibbonLook& look);

// The lettering of the lines: the house font, white-rimmed with the ink outline, lighter at the
// top, in `fill`.
TextStyle lineLettering(double size, Colour fill);

}  // namespace artgen::stage
