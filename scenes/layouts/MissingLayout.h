// The missing-numbers game as data: the row of four numbers with its two gaps, the four tiles below,
// the title, and the places. The scene builds from it; the asset generator draws the number cards to
// sit in these places at the scales the scene shows them.
#pragma once

#include "scenes/layouts/QuizLayout.h"

namespace missing {

enum Z { TABLE_Z = 0, CARD_Z = 2, TITLE_Z = 3, BUTTONS_Z = 10, PARTICLES_Z = 10 };
// The row's cards carry their slot (0 .. 3), the tiles TILE_TAG + their index.
enum Tag { TILE_TAG = 10 };

inline constexpr layout::Sprite kTitle{.picture = "img/math_finger/missing-title.png", .position = {1100, 1380},
                                       .scale = 0.9, .z = TITLE_Z};
inline constexpr layout::Button kHome{.picture = common::kHomePicture, .position = quiz::kHomeAt};

inline constexpr eng::Vec2 kRow[4] = {{424, 1000}, {824, 1000}, {1224, 1000}, {1624, 1000}};
inline constexpr eng::Vec2 kTiles[4] = {{574, 306}, {874, 306}, {1174, 306}, {1474, 306}};
// The row drops in from above the screen, the tiles jump up from below it.
inline constexpr double kRowStartY = 1736, kTileStartY = -200;
inline constexpr double kRowScale = 1.3;
inline constexpr double kCountScale = 1.45;

// Every picture the missing-number quiz names.
inline constexpr auto kPictures = layout::pictures(quiz::kPictures, kTitle, kHome);

}  // namespace missing
