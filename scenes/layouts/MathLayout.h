// The finger math quiz as data: the hand showing one to five fingers, the three number cards and
// where they stand, the title. The scene builds from it; the asset generator draws the hands and the
// title to fit.
#pragma once

#include "scenes/layouts/QuizLayout.h"

namespace math {

enum Z { TABLE_Z = 0, BUTTONS_Z = 1, TITLE_Z = 3, CARD_Z = 3, HAND_Z = 4, PARTICLES_Z = 10 };
// The cards carry 0 (the right one), 1 and 2; the hand HAND_TAG.
enum Tag { HAND_TAG = 10 };

inline constexpr layout::Sprite kTitle{.picture = "img/math_finger/title.png", .position = {1024, 1380}, .z = TITLE_Z};
inline constexpr layout::Button kHome{.picture = common::kHomePicture, .position = quiz::kHomeAt};
// The hand showing v + 1 fingers, standing on its wrist at kHandAt, rising from kHandRise below.
inline constexpr int kCounts = 5;
inline constexpr const char* kHands[kCounts] = {"img/math_finger/finger1.png", "img/math_finger/finger2.png",
                                                "img/math_finger/finger3.png", "img/math_finger/finger4.png",
                                                "img/math_finger/finger5.png"};
inline constexpr eng::Vec2 kHandAt{1024, 50};
inline constexpr eng::Vec2 kHandAnchor{0.5, 0};
inline constexpr double kHandRise = 1140;
// The number cards (quiz::kNumberCards[v + 1] shows the number v + 1) drop in from kCardDrop above.
inline constexpr eng::Vec2 kCards[3] = {{624, 1150}, {1024, 1150}, {1424, 1150}};
inline constexpr double kCardDrop = 600;

// Every picture the counting quiz names.
inline constexpr auto kPictures = layout::pictures(quiz::kPictures, kTitle, kHome, kHands);

}  // namespace math
