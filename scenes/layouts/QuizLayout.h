// What the quiz games share, as data for the game and the asset generator: the quiz table they are
// played on, the home button's place, the number cards and the spoken numbers, and where the brother
// and sister hosts stand.
#pragma once

#include <string>

#include "scenes/layouts/CommonLayout.h"
#include "scenes/layouts/Row.h"

namespace quiz {

inline constexpr layout::Sprite kTable{.picture = "img/memory_finger/bg.png", .position = {1024, 768}};
inline constexpr eng::Vec2 kHomeAt{120, 1386};

// The number cards "img/math_finger/0.png" … "9.png", the question mark that stands for a gap, and
// the numbers spoken "snd/number/0.mp3" … "9.mp3".
inline constexpr int kDigits = 10;
inline constexpr const char* kNumberCards[kDigits] = {
    "img/math_finger/0.png", "img/math_finger/1.png", "img/math_finger/2.png", "img/math_finger/3.png",
    "img/math_finger/4.png", "img/math_finger/5.png", "img/math_finger/6.png", "img/math_finger/7.png",
    "img/math_finger/8.png", "img/math_finger/9.png"};
inline constexpr const char* kQuestionCard = "img/math_finger/?.png";
inline constexpr const char* kNumberSounds[kDigits] = {
    "snd/number/0.mp3", "snd/number/1.mp3", "snd/number/2.mp3", "snd/number/3.mp3", "snd/number/4.mp3",
    "snd/number/5.mp3", "snd/number/6.mp3", "snd/number/7.mp3", "snd/number/8.mp3", "snd/number/9.mp3"};
inline constexpr const char* kPop = "snd/pop.mp3";

// The hosts stand on either side, on their bottom middle.
enum HostTag { BROTHER_TAG = 111, SISTER_TAG = 112 };
inline constexpr layout::Sprite kBrother{.position = {250, 100}, .anchor = {0.5, 0}, .z = 2, .tag = BROTHER_TAG};
inline constexpr layout::Sprite kSister{.position = {1798, 100}, .anchor = {0.5, 0}, .z = 2, .tag = SISTER_TAG};

// The pictures every quiz shows: the table, the number cards and the question card, the bursts.
inline constexpr auto kPictures = layout::pictures(kTable, kNumberCards, kQuestionCard, common::kBurstPictures);

}  // namespace quiz
