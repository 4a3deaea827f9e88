// The song show as data: the stage in the order the scene adds it, the hand and the fingers on it,
// the lines, the buttons, the theme grid's places, the bird's and the bee's wing frames, where the
// family stands, and the timeline the song's music keeps to. The song scene builds its nodes from
// these rows; the asset generator draws each picture to fit where its row puts it.
#pragma once

#include "scenes/layouts/CommonLayout.h"
#include "scenes/layouts/Row.h"

namespace song {

// Tags of the layer's children. The intro and finale puppets carry their member index (0 .. 4).
enum Tag { VERSE_PUPPET_TAG = 1, HAND_TAG = 2, LINE_TAG = 123 };
// Z-orders of the layer's children.
enum Z { STAGE_Z = 0, HAND_Z = 2, LINE_Z = 3, DECOR_Z = 4, BUTTONS_Z = 5, PARTICLES_Z = 10 };

// The bird's and the bee's wing beats: four pictures each, the first the one they rest on. A beat
// shows them in the order of kWingBeat.
inline constexpr const char* kBirdFrames[4] = {"img/ui/bird/1.png", "img/ui/bird/2.png", "img/ui/bird/3.png",
                                               "img/ui/bird/4.png"};
inline constexpr const char* kBeeFrames[4] = {"img/ui/bee/1.png", "img/ui/bee/2.png", "img/ui/bee/3.png",
                                              "img/ui/bee/4.png"};
inline constexpr int kWingBeat[6] = {1, 2, 3, 2, 1, 0};

inline constexpr const char* kCloudPicture = "img/ui/awan.png";
inline constexpr const char* kTreePicture = "img/ui/tree.png";
inline constexpr int kRainbowBands = 7;
inline constexpr eng::Vec2 kRainbowAt{1024, 1068};
constexpr layout::Sprite rainbowBand(const char* picture) {
    return {.picture = picture, .position = kRainbowAt, .opacity = 0};
}

// The stage, in the order it is added.
enum StageSprite { SKY, CLOUD1, CLOUD2, CLOUD3, RAINBOW1, MOUNTAIN = RAINBOW1 + kRainbowBands, LAND, TREE1, TREE3,
                   TREE2, BIRD, FLOWER, BEE, STAGE_SPRITES };
inline constexpr layout::Sprite kStage[STAGE_SPRITES] = {
    {.picture = "img/ui/bgSky.png", .position = {1024, 1536}, .anchor = {0.5, 1}},
    {.picture = kCloudPicture, .position = {2448, 1200}, .scale = 0.8},
    {.picture = kCloudPicture, .position = {3072, 1400}},
    {.picture = kCloudPicture, .position = {3672, 1100}, .scale = 0.5},
    rainbowBand("img/ui/rainbow/1.png"),
    rainbowBand("img/ui/rainbow/2.png"),
    rainbowBand("img/ui/rainbow/3.png"),
    rainbowBand("img/ui/rainbow/4.png"),
    rainbowBand("img/ui/rainbow/5.png"),
    rainbowBand("img/ui/rainbow/6.png"),
    rainbowBand("img/ui/rainbow/7.png"),
    {.picture = "img/ui/bgMountain.png", .position = {1024, 740}},
    {.picture = "img/ui/bgLand.png", .position = {1024, 0}, .anchor = {0.5, 0}},
    {.picture = kTreePicture, .position = {1648, 868}},
    {.picture = kTreePicture, .position = {1948, 888}},
    {.picture = kTreePicture, .position = {1800, 800}},  // in front of the other two
    {.picture = kBirdFrames[0], .position = {2248, 800}},  // just off the right edge
    {.picture = "img/ui/flower.png", .position = {1948, -10}, .anchor = {0.66, 0}, .scale = 0.5, .z = DECOR_Z},
    {.picture = kBeeFrames[0], .position = {1124, 1736}, .z = DECOR_Z, .flipX = true},  // above the top edge
};
// Where the bee lands on the flower.
inline constexpr eng::Vec2 kBeeAtFlower{1848, 310};

// The hand, invisible until a verse pops it, and the five fingers on it (in its own space, hidden,
// tagged with their member); each finger shows its member's finger picture in the member's theme.
inline constexpr layout::Sprite kHand{.picture = "img/hand.png", .position = {1230, 320}, .anchor = {0.5, 0},
                                      .scale = 0, .z = HAND_Z, .tag = HAND_TAG};
inline constexpr layout::Sprite kFingers[5] = {
    {.position = {13, 366}, .tag = 0, .rotation = -50, .visible = false},
    {.position = {173, 710}, .tag = 1, .rotation = -12, .visible = false},
    {.position = {389, 796}, .tag = 2, .rotation = 3, .visible = false},
    {.position = {644, 730}, .tag = 3, .rotation = 20, .visible = false},
    {.position = {805, 488}, .tag = 4, .rotation = 40, .visible = false},
};
// In the ending the hand comes up in the middle, at 0.8.
inline constexpr eng::Vec2 kHandInEnding{1024, 520};
inline constexpr double kHandScaleInEnding = 0.8;

// The lines: only one is shown at a time (tag LINE_TAG); each new one replaces the last.
constexpr layout::Sprite line(const char* picture, eng::Vec2 at = {1024, 1326}, int opacity = 255) {
    return {.picture = picture, .position = at, .z = LINE_Z, .tag = LINE_TAG, .opacity = opacity};
}
inline constexpr layout::Sprite kVerseLines[5] = {line("img/ui/lyric1.png"), line("img/ui/lyric2.png"),
                                                  line("img/ui/lyric3.png"), line("img/ui/lyric4.png"),
                                                  line("img/ui/lyric5.png")};
inline constexpr layout::Sprite kHereLine = line("img/ui/lyric6.png");
inline constexpr layout::Sprite kEndLine = line("img/ui/lyric_end.png", {1024, 1400}, 0);  // fades in
inline constexpr layout::Sprite kCodaLine = line("img/ui/lyric_coda.png", {1024, 1400});   // the closing "la la la"
inline constexpr layout::Sprite kGridTitle = line("img/ui/thumbnail/grid/title.png", {1024, 1426});

// The buttons, in this order in one group at z BUTTONS_Z.
inline constexpr layout::Button kHome{.picture = common::kHomePicture, .position = {120, 1416}};
inline constexpr layout::Button kGridButton{.picture = "img/ui/button_grid.png", .position = {120, 120}};
inline constexpr layout::Button kPreviousPage{.picture = "img/ui/prev3.png", .position = {90, 778}, .visible = false};
inline constexpr layout::Button kNextPage{.picture = "img/ui/next3.png", .position = {1958, 778}, .visible = false};

// The theme grid: 27 thumbnails (themes::kGridThemes) on three pages of 3 x 3, built three page
// widths to the left of their places and hidden until the grid flies in.
inline constexpr int kThumbnails = 27;
inline constexpr double kPageWidth = 2048;
constexpr eng::Vec2 gridPosition(int i) {
    const int page = i / 9, row = (i % 9) / 3, column = i % 3;
    return {424.0 + 600 * column + kPageWidth * page, 1168.0 - 390 * row};
}
constexpr layout::Sprite thumbnail(int i) {
    return {.position = gridPosition(i) - eng::Vec2{3 * kPageWidth, 0}, .z = DECOR_Z, .visible = false};
}

// Where the family stands: the five at half size side by side (standing on their bottom middle),
// and the big verse puppet on the left, rising from below the screen.
inline constexpr double kFamilyX[5] = {464, 744, 1024, 1304, 1584};
inline constexpr double kFamilyScale = 0.5;
inline constexpr double kIntroBelow = -800, kIntroStand = 200;
inline constexpr double kFinaleBelow = -720, kFinaleStand = 80;
inline constexpr eng::Vec2 kVerseStart{512, -1800}, kVerseStage{512, 50};

// The song and the show's timeline, which its music keeps to: the verses start kIntroSeconds in
// and every kVerseSeconds after, the ending follows the fifth, the grid kEndingSeconds later.
inline constexpr const char* kSong = "snd/mobbity.mp3";
inline constexpr double kSongVolume = 0.8;
inline constexpr double kIntroSeconds = 9.5, kVerseSeconds = 9, kEndingSeconds = 10;
constexpr double verseStart(int member) { return kIntroSeconds + member * kVerseSeconds; }
inline constexpr double kEndingStart = kIntroSeconds + 5 * kVerseSeconds;
inline constexpr double kGridStart = kEndingStart + kEndingSeconds;
// Within a verse the answer "Here I am" is sung this long after the question; within the ending
// the closing "la la la" this long after "Finger family".
inline constexpr double kAnswerAfter = 5, kCodaAfter = 5;

// The sung syllables, as the singers' mouths show them: each syllable's note length (in eighths,
// a quarter of a second) and the mouth it is sung with, a rest with the mouth closed. The verse
// puppet sings its question from the moment its verse starts and the answer kAnswerAfter later.
// The family of the intro and of the ending only sways: their mouths stay still.
enum Mouth { CLOSED, HALF, OPEN, ROUND, MOUTH_SHAPES };
struct Syllable {
    double eighths;
    Mouth mouth;
};
inline constexpr double kEighth = 0.25;  // seconds
// "Daddy finger, daddy finger, where are you?": the member's name (its two syllables' mouths by
// member), "fing gur", the same again, then "where are you" and the bar the music box fills.
constexpr Syllable eighth(Mouth m) { return {1, m}; }
inline constexpr Mouth kNameMouths[5][2] = {{OPEN, HALF}, {OPEN, HALF}, {OPEN, HALF}, {HALF, OPEN}, {OPEN, HALF}};
struct Question {
    Syllable syllables[12];
};
constexpr Question question(int member) {
    const Syllable name[2] = {eighth(kNameMouths[member][0]), eighth(kNameMouths[member][1])};
    return {{name[0], name[1], eighth(HALF), eighth(OPEN), name[0], name[1], eighth(HALF), eighth(OPEN), {2, OPEN},
             {2, OPEN}, {4, ROUND}, {4, CLOSED}}};
}
// "Here I am, here I am. How do you do?"
inline constexpr Syllable kAnswer[] = {eighth(HALF), eighth(OPEN), {2, OPEN}, eighth(HALF), eighth(OPEN), {2, OPEN},
                                       eighth(OPEN), eighth(ROUND), {2, ROUND}, {2, ROUND}, {2, CLOSED}};
// The rainbow shows only when a cloud is tapped: its bands (38 MB of pixels) are decoded then, in the
// cloud's squash before the first band fades in, rather than with the scene.
inline constexpr auto kRainbowPictures =
    layout::picturesOf<kRainbowBands>([](std::size_t i) { return kStage[RAINBOW1 + i]; });
// The stage's pictures up to `Count`, but the rainbow's.
template <std::size_t Count>
constexpr layout::Pictures<Count - kRainbowBands> stageBesidesTheRainbow() {
    return layout::picturesOf<Count - kRainbowBands>(
        [](std::size_t i) { return kStage[i < RAINBOW1 ? i : i + kRainbowBands]; });
}

// Every picture of the show but the rainbow, the fingers, puppets and grid thumbnails (which follow
// the themes), and the fixed pictures the grid brings: decoded while the ending plays,
// kGridPrefetchLead before the grid flies in.
inline constexpr auto kPictures =
    layout::pictures(stageBesidesTheRainbow<STAGE_SPRITES>(), kBirdFrames, kBeeFrames, kHand, kVerseLines, kHereLine,
                     kEndLine, kGridTitle, kHome, kGridButton, kPreviousPage, kNextPage, common::kBurstPictures);
inline constexpr auto kGridPictures = layout::pictures(kGridTitle, kPreviousPage, kNextPage);
inline constexpr double kGridPrefetchLead = 3;

}  // namespace song
