// The whose-finger quiz as data: the member cards, the hand with one finger puppet on at a time, the
// costume themes it draws from, and the places. The scene builds from it; the asset generator draws
// the member cards and the title to fit.
#pragma once

#include "scenes/layouts/QuizLayout.h"
#include "scenes/layouts/SongLayout.h"

namespace whom {

enum Z { TABLE_Z = 0, BUTTONS_Z = 1, TITLE_Z = 3, CARD_Z = 3, HAND_Z = 4, PARTICLES_Z = 10 };
enum Tag { HAND_TAG = 10 };

inline constexpr layout::Sprite kTitle{.picture = "img/whom_finger/title.png", .position = {1024, 1380}, .z = TITLE_Z};
inline constexpr layout::Button kHome{.picture = common::kHomePicture, .position = quiz::kHomeAt};
// A card per member, by member index.
inline constexpr const char* kMemberCards[5] = {"img/whom_finger/daddy.png", "img/whom_finger/mommy.png",
                                                "img/whom_finger/brother.png", "img/whom_finger/sister.png",
                                                "img/whom_finger/baby.png"};
inline constexpr eng::Vec2 kCards[3] = {{524, 1140}, {1024, 1140}, {1524, 1140}};
inline constexpr double kCardDrop = 600;

// The song's hand, standing on its wrist; each member's finger puppet sits on its finger (the hand's
// own space) at its tilt.
inline constexpr layout::Sprite kHand{.picture = song::kHand.picture, .position = {1024, 80}, .anchor = {0.5, 0},
                                      .scale = 0, .z = HAND_Z, .tag = HAND_TAG};
inline constexpr eng::Vec2 kFingerAt[5] = {{13, 366}, {173, 710}, {389, 796}, {644, 730}, {805, 488}};
inline constexpr double kFingerTilt[5] = {-50, -12, 3, 20, 36};

// The costume themes a run draws from (every theme but the penguins, the pigs and the dogs), in the
// order the draw picks them.
inline constexpr int kThemeCount = 28;
inline constexpr int kThemes[kThemeCount] = {0,  12, 2,  3,  4,  11, 6,  7,  8,  10, 13, 14, 15, 16,
                                             17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

// Every picture the whose-finger quiz names (the fingers on the hand follow the drawn theme).
inline constexpr auto kPictures = layout::pictures(quiz::kPictures, kTitle, kHome, kMemberCards, kHand);

}  // namespace whom
