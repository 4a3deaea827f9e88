// The memory cards as data: the table, the title, the two card backs and the card face, the
// layouts of the four levels, and where the puppet stands on a card. The memory scene builds from it;
// the asset generator draws the cards to fit a puppet at the scale the scene shows it.
#pragma once

#include "scenes/layouts/QuizLayout.h"

namespace memory {

enum Z { TABLE_Z = 0, BUTTONS_Z = 1, TITLE_Z = 3, CARD_Z = 5, MATCHED_Z = 6, PARTICLES_Z = 10 };
// A card's face is its back's child tagged FACE_TAG.
enum Tag { FACE_TAG = 1 };

inline constexpr layout::Sprite kTitle{.picture = "img/memory_finger/title.png", .position = {1024, 1380}, .z = TITLE_Z};
inline constexpr layout::Button kHome{.picture = common::kHomePicture, .position = quiz::kHomeAt};
inline constexpr const char* kBacks[2] = {"img/memory_finger/card_close1.png", "img/memory_finger/card_close2.png"};
inline constexpr const char* kFace = "img/memory_finger/card.png";
// The puppet stands on the face's bottom middle, 10 points up, at this scale (the tallest, a daddy in
// a hat, reaches a little over the card's top edge).
inline constexpr double kPuppetScale = 0.4;
inline constexpr double kPuppetLift = 10;

// The levels: 2, 3, 4 and 5 pairs, card slot 0 first.
inline constexpr int kLevels = 4;
inline constexpr int kMaxCards = 10;
struct Level {
    int cards;
    eng::Vec2 at[kMaxCards];
};
inline constexpr Level kLayouts[kLevels] = {
    {4, {{774, 1018}, {1274, 1018}, {774, 518}, {1274, 518}}},
    {6, {{524, 1018}, {1024, 1018}, {1524, 1018}, {524, 518}, {1024, 518}, {1524, 518}}},
    {8, {{424, 968}, {824, 968}, {1224, 968}, {1624, 968}, {424, 568}, {824, 568}, {1224, 568}, {1624, 568}}},
    {10, {{424, 1118}, {824, 1118}, {1224, 1118}, {1624, 1118}, {424, 718}, {824, 718}, {1224, 718}, {1624, 718},
          {824, 318}, {1224, 318}}},
};

// Every picture the memory cards name (their faces show the finger pictures of the drawn themes).
inline constexpr auto kPictures = layout::pictures(quiz::kTable, kTitle, kHome, kBacks, kFace, common::kBurstPictures);

}  // namespace memory
