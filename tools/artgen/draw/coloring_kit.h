// The coloring book's own pictures as the art sees them: where the coloring scene puts the desk,
// the title, the twelve crayons and the three tools (from its description,
// scenes/layouts/ColoringLayout.h), the sizes they are drawn at, and the places the desk keeps for
// the page, the tools and the crayons, so each of them stands on a calm ground.
//
// Positions are screen points (2048 x 1536, origin bottom-left, y up).
#pragma once

#include "draw/paint.h"
#include "draw/spot.h"
#include "scenes/layouts/ColoringLayout.h"

namespace artgen::book {

using artgen::Spot;

constexpr int kScreenW = 2048, kScreenH = 1536;

constexpr Spot kDesk = spot(coloring::kBackground, kScreenW, kScreenH);

// The room a page takes: the largest single page about its place, and the spread's two halves side
// by side about theirs.
constexpr double kPageW = 1040, kPageH = 1000;
constexpr double kSpreadHalfW = 600, kSpreadHalfH = 1000;
constexpr Box kPageArea{coloring::kPageAt.x - kPageW / 2, coloring::kPageAt.y - kPageH / 2,
                        coloring::kPageAt.x + kPageW / 2, coloring::kPageAt.y + kPageH / 2};
constexpr Box kSpreadArea{coloring::kSpreadLeftAt.x - kSpreadHalfW / 2, coloring::kSpreadLeftAt.y - kSpreadHalfH / 2,
                          coloring::kSpreadRightAt.x + kSpreadHalfW / 2, coloring::kSpreadRightAt.y + kSpreadHalfH / 2};
constexpr Box grown(const Box& b, double by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }
constexpr Box unite(const Box& a, const Box& b) {
    return {a.x0 < b.x0 ? a.x0 : b.x0, a.y0 < b.y0 ? a.y0 : b.y0, a.x1 > b.x1 ? a.x1 : b.x1, a.y1 > b.y1 ? a.y1 : b.y1};
}
// The white sheet on the desk that every page (and the spread) is drawn on.
constexpr Box kSheet = grown(unite(kPageArea, kSpreadArea), 16);

// The title over the sheet, no larger than this (shadow included): low enough to stay clear of the
// sheet's top edge.
constexpr Spot kTitle{coloring::kTitle.picture, 0, 0, vec(coloring::kTitle.position)};
constexpr double kTitleMaxW = 880, kTitleMaxH = 2 * (coloring::kTitle.position.y - kSheet.y1) - 4;

// A crayon stands on its bottom middle; the chosen one stands coloring::kCrayonRaise higher.
constexpr int kCrayonW = 84, kCrayonH = 270;
constexpr Spot crayon(int i) { return spot(coloring::kCrayonRows[i], kCrayonW, kCrayonH); }
// Where the crayon's own colour shows untouched by shading or wrapper stripes, in its picture: down
// its middle on the wax below the wrapper, on the wrapper's plain middle and on the tip.
constexpr double kCrayonPlainY[3] = {14, 100, 222};

// The tools down the left, round buttons like the home button.
constexpr int kToolSize = 160;
constexpr Spot kTrash = spot(coloring::kTrash, kToolSize, kToolSize);
constexpr Spot kEraser = spot(coloring::kEraser, kToolSize, kToolSize);
constexpr Spot kRandom = spot(coloring::kRandom, kToolSize, kToolSize);

// The buttons in the corners, and the room each of them takes (the largest of them).
constexpr Vec kHomeAt = vec(coloring::kHome.position);
constexpr Vec kPreviousAt = vec(coloring::kPrevious.position), kNextAt = vec(coloring::kNext.position);
constexpr double kCornerButtonSize = 170;

// The calm grounds the desk lays under the tools and under the crayons (the raised one too).
constexpr double kPanelMargin = 30;
constexpr Box kToolPanel{kTrash.at.x - kToolSize / 2 - kPanelMargin, kRandom.at.y - kToolSize / 2 - kPanelMargin,
                         kTrash.at.x + kToolSize / 2 + kPanelMargin, kTrash.at.y + kToolSize / 2 + kPanelMargin};
constexpr Box kCrayonBand{coloring::kCrayonRows[0].position.x - kCrayonW / 2 - kPanelMargin, 0,
                          coloring::kCrayonRows[coloring::kCrayons - 1].position.x + kCrayonW / 2 + kPanelMargin,
                          kCrayonH + coloring::kCrayonRaise + 10};
// The tray the crayons stand in front of, the lower part of that band.
constexpr double kTrayTop = 200;

}  // namespace artgen::book
