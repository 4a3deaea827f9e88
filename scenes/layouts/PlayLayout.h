// The family builder as data: the outdoor stage it shares with the song show, the big hand with its
// play button, the five members' fingertips, markers and prompts, the card window and the strip of
// cards, the buttons and the hint. The builder scene builds its nodes from these rows; the asset
// generator draws each picture to fit where its row puts it.
#pragma once

#include "scenes/layouts/CommonLayout.h"
#include "scenes/layouts/Row.h"
#include "scenes/layouts/SongLayout.h"

namespace play {

// Tags of the layer's children. A card of builder position t carries t (its copy inside the card
// window too), the drop zone of member m DROP_ZONE_TAG + m; a dressed finger on the hand carries
// DRESSED_FINGER_TAG + its member.
enum Tag { CAPTION_TAG = 1, DROP_ZONE_TAG = 40, HINT_CIRCLE_TAG = 100, HINT_HAND_TAG = 101, PROMPT_TAG = 111,
           DRESSED_FINGER_TAG = 100 };
// Z-orders of the layer's children (the play button and the dressed fingers are the hand's).
enum Z { STAGE_Z = 0, HAND_Z = 2, MARKER_Z = 2, DROP_ZONE_Z = 2, WINDOW_Z = 3, CARD_Z = 3, PROMPT_Z = 3,
         BUTTONS_Z = 4, HINT_Z = 10, PARTICLES_Z = 10, DRESSED_FINGER_Z = 2, PLAY_BUTTON_Z = 10, MUSIC_NOTE_Z = 11 };

// The stage: the song show's sky, clouds, rainbow, mountains, meadow, trees and bird, in the same
// order (everything of song::kStage before its flower).
inline constexpr int kStageSprites = song::FLOWER;

// The hand, standing on the bottom edge in the middle.
inline constexpr layout::Sprite kHand{.picture = song::kHand.picture, .position = {1024, 0}, .anchor = {0.5, 0},
                                      .z = HAND_Z};
// On the hand, in its own space: the play button, grown from nothing once the family is complete,
// with its caption on top (in the button's space), and the music note beside it.
inline constexpr layout::Sprite kPlayButton{.picture = "img/ui/menu/title/button_play.png", .position = {400, 215},
                                            .scale = 0, .z = PLAY_BUTTON_Z};
inline constexpr layout::Sprite kCaption{.picture = "img/ui/menu/title/play_text.png", .anchor = {0.5, -0.1},
                                         .tag = CAPTION_TAG};
inline constexpr layout::Sprite kMusicNote{.picture = "img/ui/menu/title/music-note.png", .position = {412, 215},
                                           .scale = 0, .z = MUSIC_NOTE_Z};

// Each member's turn: where its finger puppet sits on the hand (the fingertip, in scene space) and
// how it is turned (degrees, clockwise), the blinking marker over that finger, and the prompt that
// asks for it.
struct Member {
    eng::Vec2 fingertip;
    double angle;
    layout::Sprite marker;
    const char* prompt;
};
constexpr layout::Sprite marker(const char* picture, eng::Vec2 at) {
    return {.picture = picture, .position = at, .z = MARKER_Z, .visible = false};
}
inline constexpr Member kMembers[5] = {
    {{627, 371}, -50, marker("img/finger/warning/1_1.png", {702, 311}), "img/memory_finger/title3_1.png"},
    {{786, 710}, -12, marker("img/finger/warning/2_1.png", {790, 650}), "img/memory_finger/title3_2.png"},
    {{1002, 796}, 3, marker("img/finger/warning/3_1.png", {1002, 740}), "img/memory_finger/title3_3.png"},
    {{1258, 724}, 20, marker("img/finger/warning/4_1.png", {1230, 684}), "img/memory_finger/title3_4.png"},
    {{1405, 480}, 36, marker("img/finger/warning/5_1.png", {1380, 441}), "img/memory_finger/title3_5.png"},
};

// The prompt drops in from above the top edge.
constexpr layout::Sprite prompt(int member) {
    return {.picture = kMembers[member].prompt, .position = {1024, 1820}, .z = PROMPT_Z, .tag = PROMPT_TAG};
}
inline constexpr eng::Vec2 kPromptAt{1024, 1420};

// The card window: only the part of the strip between x = 250 and 1798 shows (its space is the
// scene's).
inline constexpr eng::Rect kWindow{250, 0, 1548, 1536};
inline constexpr const char* kWindowName = "clip";
// The strip: one card per builder position, 300 apart; they arrive from the left and rest with
// positions 0 to 4 in the window.
inline constexpr double kCardSpacing = 300;
inline constexpr double kStripY = 1100;
constexpr eng::Vec2 cardStart(int position) { return {-(24 * kCardSpacing) - 150 + kCardSpacing * position, kStripY}; }
constexpr eng::Vec2 cardRest(int position) { return {400 + kCardSpacing * position, kStripY}; }

// The buttons, in one group at the origin.
inline constexpr layout::Button kHome{.picture = common::kHomePicture, .position = {120, 1416}};
inline constexpr layout::Button kStripBack{.picture = common::kBackArrowPicture, .position = {120, 1100}};
inline constexpr layout::Button kStripForward{.picture = common::kForwardArrowPicture, .position = {1928, 1100}};
inline constexpr layout::Button kStartAgain{.picture = "img/ui/button_grid.png", .position = {120, 120}};

// The hint: a pulsing circle and a pointing hand (its fingertip at its anchor) that show the first
// move, from one of the start points to daddy's fingertip.
inline constexpr layout::Sprite kHintCircle{.picture = "img/ui/circle.png", .z = HINT_Z, .tag = HINT_CIRCLE_TAG,
                                            .visible = false};
inline constexpr layout::Sprite kHintHand{.picture = "img/ui/hand.png", .anchor = {0.14, 0.91}, .scale = 0.5,
                                          .z = HINT_Z, .tag = HINT_HAND_TAG, .visible = false};
inline constexpr eng::Vec2 kHintStarts[10] = {{274, 1200}, {574, 1200}, {874, 1200}, {1174, 1200}, {1474, 1200},
                                              {1774, 1200}, {274, 850},  {574, 850},  {1474, 850},  {1774, 850}};
inline constexpr eng::Vec2 kHintReturn{1024, 1100};

// Every picture the builder names: the song's stage before its flower (its rainbow comes with a
// tap), the hand and what grows on it, the markers and prompts, the buttons and the hint (the cards
// and the dressed fingers follow the themes).
inline constexpr auto kPictures = layout::pictures(
    song::stageBesidesTheRainbow<kStageSprites>(), kHand, kPlayButton, kCaption,
    kMusicNote, layout::picturesOf<5>([](std::size_t i) { return kMembers[i].marker; }),
    layout::picturesOf<5>([](std::size_t i) { return prompt(int(i)); }), kHome, kStripBack, kStripForward,
    kStartAgain, kHintCircle, kHintHand, common::kBurstPictures);

}  // namespace play
