// The quiz games' pictures as the art sees them: the table they are played on, the titles, the
// memory cards and the number cards, where the descriptions put each picture
// (scenes/layouts/QuizLayout.h, MemoryLayout.h, MissingLayout.h), the sizes the generator draws them
// at and the clear space they keep from their neighbours; and the one outline a memory card's back
// and face share.
//
// Positions are screen points (2048 x 1536, origin bottom-left, y up); a picture is centred on its
// position unless its row says otherwise.
#pragma once

#include "draw/paint.h"
#include "draw/spot.h"
#include "scenes/layouts/CatchLayout.h"
#include "scenes/layouts/MathLayout.h"
#include "scenes/layouts/MemoryLayout.h"
#include "scenes/layouts/MissingLayout.h"
#include "scenes/layouts/QuizLayout.h"
#include "scenes/layouts/WhomLayout.h"

namespace artgen::quizart {

constexpr int kScreenW = 2048, kScreenH = 1536;

// The table every quiz game is played on: a playroom whose wall runs along the top behind the titles
// and the home button, and whose rug takes the floor below, under the cards.
constexpr Spot kTable = spot(quiz::kTable, kScreenW, kScreenH);
// The skirting board's top; the wall above, the floor below. The board keeps above the top row of
// every game's cards (the memory cards' last level reaching highest), so they all lie on the floor.
constexpr double kWallFoot = 1362;
constexpr Vec kHomeAt = vec(quiz::kHomeAt);
constexpr int kHomeSize = 150;
constexpr double kButtonGap = 16;  // clear space a title keeps from the home button
constexpr double kTitleGap = 8;    // and from the cards below it

// Memory cards: the two backs and the face, all one size, the face centred on its back. A puppet
// stands on the face's bottom middle (memory::kPuppetLift up, at memory::kPuppetScale) and keeps
// kCardRim inside the card's outline: the tallest of any memory theme (a daddy under his hat, near
// the top of his 1000-point box) and the widest (the monster daddy, 692 points) alike. The last level's cards stand 400 apart both ways.
constexpr int kCardW = 310, kCardH = 388;
constexpr double kCardInk = 7;
constexpr double kCardInset = 5;   // the outline's middle runs this far inside the picture's edge
constexpr double kCardRadius = 34;
constexpr double kCardRim = 8;     // a puppet's boxes stay this far inside the outline
constexpr double kCardGap = 12;    // clear space between neighbouring cards in every level

// The card's outline, the back's and the face's alike, so a face hides its back exactly.
inline Shape cardShape() {
    return roundRect(kCardInset, kCardInset, kCardW - 2 * kCardInset, kCardH - 2 * kCardInset, kCardRadius);
}

// Number cards: the ten digits and the question mark, all one size. The row shows them at
// missing::kRowScale (the one counted aloud at kCountScale), the tiles at 1, a dragged tile growing
// to the row's scale; neighbours keep kNumberGap between them at those scales, the row keeps clear of
// the title above it and of the tiles below.
constexpr int kNumberW = 220, kNumberH = 260;
constexpr double kNumberGap = 24;
constexpr double kNumberInk = 7;
constexpr double kNumberInset = 6;  // the outline's middle runs this far inside the picture's edge
constexpr double kNumberRadius = 38;

// The titles: the largest lettering whose picture fits its box. The missing numbers' (shown at its
// row's scale) keeps above the row of numbers as they grow while counted; it and the memory title
// stay clear of the home button. The memory title, further down.
constexpr int kMissingTitleW = 1400, kMissingTitleH = 210;

// The finger math: the counting hand stands on its wrist under the three number cards, which grow
// to kTappedScale when tapped; the title above the cards keeps clear of them at that scale.
constexpr double kTappedScale = 1.2;
constexpr int kHandW = 640, kHandH = 690;
// The counting hand raising `count` fingers (1 .. 5), drawn into a kHandW x kHandH picture with its
// wrist at the middle of the bottom edge (assets/math_hands.cpp); the catalogue's card shows it too.
void countingHand(Canvas& c, int count);
constexpr double kMathCardTop = math::kCards[0].y + kNumberH * kTappedScale / 2;
constexpr int kMathTitleW = 1500;
constexpr int kMathTitleH = int(2 * (math::kTitle.position.y - kMathCardTop - kTitleGap));

// The whose-finger member cards: one size for every member, neighbours keeping kMemberGap between
// them as one pulses to kTappedScale; the title keeps clear of their tops at that scale.
constexpr int kMemberW = 340, kMemberH = 250;
constexpr double kMemberGap = 40;
constexpr double kMemberCardTop = whom::kCards[0].y + kMemberH * kTappedScale / 2;
constexpr int kWhomTitleW = 1500;
constexpr int kWhomTitleH = int(2 * (whom::kTitle.position.y - kMemberCardTop - kTitleGap));

// The catch's title over the floating puppets, as tall as the others.
constexpr int kCatchTitleW = 1500, kCatchTitleH = kWhomTitleH;

// The memory title's lettering is as tall as the whose-finger title's, and stops short of the top
// row of the last level's cards, which comes up higher than any other game's cards: its picture,
// centred on its place like the others, keeps kMemoryTitleClearBelow clear under the lettering,
// which so stands a little higher than the other titles.
constexpr double kMemoryTitleInkBottom =
    memory::kLayouts[memory::kLevels - 1].at[0].y + kCardH / 2.0 + kTitleGap;
constexpr int kMemoryTitleW = 1500;
constexpr int kMemoryTitleH = kWhomTitleH;
constexpr int kMemoryTitleClearBelow = int(kMemoryTitleH - 2 * (memory::kTitle.position.y - kMemoryTitleInkBottom));

}  // namespace artgen::quizart
