// The quiz games' pictures as the art sees them: the table they are played on and the titles, where
// the descriptions put each picture (scenes/layouts/QuizLayout.h, MemoryLayout.h, MissingLayout.h),
// the sizes the generator draws them at and the clear space they keep from their neighbours.
//
// Positions are screen points (2048 x 1536, origin bottom-left, y up); a picture is centred on its
// position unless its row says otherwise.
#pragma once

#include "draw/paint.h"
#include "draw/spot.h"
#include "scenes/layouts/MemoryLayout.h"
#include "scenes/layouts/MissingLayout.h"
#include "scenes/layouts/QuizLayout.h"

namespace artgen::quizart {

constexpr int kScreenW = 2048, kScreenH = 1536;

// The table every quiz game is played on: a playroom whose wall runs along the top behind the titles
// and the home button, and whose rug takes the floor below, under the cards.
constexpr Spot kTable = spot(quiz::kTable, kScreenW, kScreenH);
constexpr double kWallFoot = 1310;  // the skirting board's top; the wall above, the floor below
constexpr Vec kHomeAt = vec(quiz::kHomeAt);
constexpr int kHomeSize = 150;
constexpr double kButtonGap = 16;  // clear space a title keeps from the home button

// The titles: the largest lettering whose picture fits its box. The memory title's keeps it above
// the top row of the last level's cards; the missing numbers' (shown at its row's scale) above the
// row of numbers as they grow while counted. Both stay clear of the home button.
constexpr int kMemoryTitleW = 720, kMemoryTitleH = 150;
constexpr int kMissingTitleW = 1400, kMissingTitleH = 210;

}  // namespace artgen::quizart
