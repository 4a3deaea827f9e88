// The studio splash as data: the backdrop, the mascot's box (its size, where it starts and where it
// lands), its four parts in drawing order in the box's own space, the two words of the studio name,
// the turns and scales the art has to hold up in, and the five sounds. The splash scene builds its
// nodes from these rows; the asset generator draws each picture where its row puts it.
#pragma once

#include "scenes/layouts/Row.h"

namespace splash {

inline constexpr layout::Sprite kBackground{.picture = "img/mascot/bg.png", .position = {1024, 768}};

// The mascot: an empty 600 x 500 box standing on its bottom middle, first above the top edge; it
// drops onto the hill and lands with its base at kMascotLanded.
inline constexpr eng::Size kMascotSize{600, 500};
inline constexpr layout::Sprite kMascot{.position = {1024, 1856}, .anchor = {0.5, 0}};
inline constexpr eng::Vec2 kMascotLanded{1024, 656};

// The mouth rests at kMouthClosedScale and opens to full size; the tail wags by kTailWagDegrees
// and swings back; at the end the head tilts by kHeadTiltDegrees (clockwise) and back.
inline constexpr double kMouthClosedScale = 0.5;
inline constexpr double kTailWagDegrees = -10;
inline constexpr double kHeadTiltDegrees = 20;

// The mascot's parts in its box, in drawing order. Their pictures are drawn at full size (the
// mouth as it shows open), so the parts join into one cow at these places.
enum Part { TAIL, MOUTH, BODY, HEAD, PARTS };
inline constexpr layout::Sprite kParts[PARTS] = {
    {.picture = "img/mascot/mub_tail.png", .position = {435, 382}, .anchor = {0, 0}},
    {.picture = "img/mascot/mub_mouth.png", .position = {90, 258}, .anchor = {1, 1}, .scale = kMouthClosedScale},
    {.picture = "img/mascot/mub_body.png", .position = {317, 201}},
    {.picture = "img/mascot/mub_head.png", .position = {191, 336}},
};

// The two words of the studio name, under the landed mascot, hidden until they pop up; as they
// settle each turns by up to kWordWobbleDegrees either way.
enum Word { FIRST_WORD, SECOND_WORD, WORDS };
inline constexpr layout::Sprite kWords[WORDS] = {
    {.picture = "img/mascot/zarkel_txt.png", .position = {822, 488}, .scale = 0, .opacity = 0},
    {.picture = "img/mascot/mub_txt.png", .position = {1290, 488}, .scale = 0, .opacity = 0},
};
inline constexpr double kWordWobbleDegrees = 10;

// The landing, each opening of the mouth, the studio's name spoken, each wag of the tail, the moo.
inline constexpr const char* kFallSound = "snd/mascot/fall.mp3";
inline constexpr const char* kMouthSound = "snd/mascot/mouth.mp3";
inline constexpr const char* kNameSound = "snd/mascot/zarkel_mub.mp3";
inline constexpr const char* kTailSound = "snd/mascot/tail.mp3";
inline constexpr const char* kMooSound = "snd/mascot/moo.mp3";

// Every picture the splash shows.
inline constexpr auto kPictures = layout::pictures(kBackground, kParts, kWords);

}  // namespace splash
