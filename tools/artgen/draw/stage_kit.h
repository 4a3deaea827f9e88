// The song show's stage as the art sees it: the places the song scene puts every picture of the
// stage, the hand and its lines (taken from the scene's description, scenes/layouts/SongLayout.h),
// the sizes the pictures are drawn at, and a few shapes the stage's pictures share: tapered fingers
// and stalks, bands of a ring, puffy cloud outlines and the ribbon banner the lines are set on.
//
// Positions are screen points (2048 x 1536, origin bottom-left, y up); a picture is placed by its
// anchor (fractions of its size, centre unless said) at its position.
#pragma once

#include <string>
#include <vector>

#include "draw/color.h"
#include "draw/paint.h"
#include "draw/spot.h"
#include "draw/text.h"
#include "scenes/layouts/SongLayout.h"

namespace artgen::stage {

using artgen::Spot;

constexpr int kScreenW = 2048, kScreenH = 1536;

// Drawing order, back to front.
constexpr Spot kSky = spot(song::kStage[song::SKY], kScreenW, kScreenH);
constexpr const char* kCloudPath = song::kCloudPicture;
constexpr int kCloudW = 520, kCloudH = 300;
constexpr int kRainbowBands = song::kRainbowBands;
constexpr int kRainbowW = 1700, kRainbowH = 850;
constexpr Vec kRainbowAt = vec(song::kRainbowAt);
// The rainbow's arcs share one centre, the middle of the pictures' bottom edge.
constexpr Vec kRainbowCentre{kRainbowW / 2.0, 0};
constexpr Spot kMountain = spot(song::kStage[song::MOUNTAIN], kScreenW, 700);
constexpr Spot kLand = spot(song::kStage[song::LAND], kScreenW, 600);
constexpr const char* kTreePath = song::kTreePicture;
constexpr int kTreeW = 420, kTreeH = 640;
// Drawn in this order: the middle tree stands in front of the other two.
constexpr Vec kTrees[3] = {vec(song::kStage[song::TREE1].position), vec(song::kStage[song::TREE3].position),
                           vec(song::kStage[song::TREE2].position)};
constexpr int kBirdW = 160, kBirdH = 130;
constexpr Vec kBirdRest = vec(song::kStage[song::BIRD].position);
constexpr Spot kFlower = spot(song::kStage[song::FLOWER], 570, 640);
constexpr Vec kBeeAtFlower = vec(song::kBeeAtFlower);
constexpr int kBeeW = 130, kBeeH = 110;
constexpr Vec kBeeStart = vec(song::kStage[song::BEE].position);

// Where the family stands on the meadow: five at half scale at these x, standing on their
// bottom middle, or the verse's one big puppet; the meadow keeps that stretch calm.
using song::kFamilyX;
constexpr double kFamilyScale = song::kFamilyScale;
constexpr Vec kVersePuppet = vec(song::kVerseStage);
constexpr int kPuppetW = 700, kPuppetH = 1000;

// The hand: anchored at its wrist, the middle of its bottom edge; drawn at the size it pops up to
// (its row's scale is the 0 it waits at).
constexpr Spot kHand{song::kHand.picture, 820, 820, vec(song::kHand.position), vec(song::kHand.anchor)};
constexpr Vec kHandInEnding = vec(song::kHandInEnding);
// The finger puppets the game caps the fingertips with: pictures of this size, centred on these
// points of the hand's picture, turned clockwise by these angles (thumb first).
constexpr int kFingerW = 190, kFingerH = 250;
struct Fingertip {
    Vec at;
    double degrees;
};
constexpr Fingertip fingertip(const layout::Sprite& finger) { return {vec(finger.position), finger.rotation}; }
constexpr Fingertip kFingertips[5] = {fingertip(song::kFingers[0]), fingertip(song::kFingers[1]),
                                      fingertip(song::kFingers[2]), fingertip(song::kFingers[3]),
                                      fingertip(song::kFingers[4])};
// A finger puppet's sleeve: open at the bottom of its picture and reaching this far up it (the
// fingertip ends inside, so the cap sits on it); the narrowest sleeve among the themes (the
// elephant's) is this wide, outline included, so a finger under it must be narrower.
constexpr double kSleeveDepth = 120;
constexpr double kSleeveWidth = 92;

// The lines across the top and the corner buttons they keep clear of.
constexpr int kLineW = 1800, kLineH = 190;
constexpr Vec kLineAt = vec(song::kHereLine.position);
constexpr int kEndLineW = 1600;
constexpr Vec kEndLineAt = vec(song::kEndLine.position);
constexpr int kGridTitleW = 1100, kGridTitleH = 190;
constexpr Vec kGridTitleAt = vec(song::kGridTitle.position);
constexpr Vec kHomeAt = vec(song::kHome.position);
constexpr int kHomeSize = 150;
constexpr double kButtonGap = 16;  // clear space the lines keep from a corner button
constexpr Spot kGridButton = spot(song::kGridButton, 150, 150);
constexpr Spot kPreviousPage = spot(song::kPreviousPage, 130, 170);
constexpr Spot kNextPage = spot(song::kNextPage, 130, 170);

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

// The lines' letter fills. Every one, its lighter top included, keeps at least 3:1 contrast
// against the ribbon it is set on, and the members' colours (deep shades of what each member
// wears on its finger) stay apart from each other and from the words for a child who cannot tell
// red from green.
constexpr Colour kVerseRibbonBand = Colour::hex(0xfffaf0);
constexpr Colour kEndRibbonBand = Colour::hex(0xfff0f5);
constexpr double kLineLighterTop = 0.12;
constexpr Colour kLineWords = Colour::hex(0x00554f);  // a deep teal
constexpr Colour kMemberLettering[5] = {Colour::hex(0x2979e0), Colour::hex(0xdc2677), Colour::hex(0x1c6410),
                                        Colour::hex(0x4c149c), Colour::hex(0xb06a00)};  // daddy ... baby
constexpr Colour kHereLettering = Colour::hex(0xc81e6e);
// The ending's rainbow, letter by letter.
constexpr Colour kEndLettering[7] = {Colour::hex(0xd12f2a), Colour::hex(0xc45000), Colour::hex(0x9a6400),
                                     Colour::hex(0x2b7a12), Colour::hex(0x1f6fd6), Colour::hex(0x6a2cc0),
                                     Colour::hex(0xc81e6e)};

// The ribbon banner the lines are set on: a soft band `w` x `h` about `centre`, bowing gently
// upward in the middle, with folded tails tucked behind its ends that drop `tailDrop` lower and
// reach `reach` beyond them.
struct RibbonLook {
    Colour band = kVerseRibbonBand;
    Colour tail = Colour::hex(0xffc1d2);
    double bow = 10;        // how much higher the band's middle is than its ends
    double reach = 90;      // how far each tail reaches out past the band's end
    double tailDrop = 34;   // how much lower the tails hang than the band
    double tailHeight = 0.72;  // a tail's height, as a fraction of the band's
    Ink ink{palette::ink, 7};
};
void ribbon(Canvas& c, Vec centre, double w, double h, const RibbonLook& look);

// The lettering of the lines: the house font, white-rimmed with the ink outline, lighter at the
// top, in `fill` (the song's own lines lighten their tops by only kLineLighterTop).
TextStyle lineLettering(double size, Colour fill);

}  // namespace artgen::stage
