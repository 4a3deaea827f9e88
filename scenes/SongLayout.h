// The song show's stage, hand, lines, buttons and theme grid as data, and the timeline's constants.
#pragma once

#include "engine/core/geometry.h"

namespace song {

// A picture and where it stands. The anchor is not part of the data, so code placing a picture has
// to set the one noted beside its entry.
struct Placed {
    const char* picture;
    eng::Vec2 position;
};

constexpr Placed kSky{"img/ui/bgSky.png", {1024, 1536}};  // anchor (0.5, 1)
constexpr const char* kCloudPicture = "img/ui/awan.png";
struct Cloud {
    eng::Vec2 position;
    double scale, smallScale;
};
// The clouds start to the right of the 2048 wide stage. Adding kCloudDrift puts even the farthest
// one left of it: 3672 - 4096 = -424.
constexpr Cloud kClouds[3] = {{{2448, 1200}, 0.8, 0.6}, {{3072, 1400}, 1.0, 0.8}, {{3672, 1100}, 0.5, 0.4}};
constexpr eng::Vec2 kCloudDrift{-4096, 0};
constexpr double kCloudDriftSeconds = 45;
constexpr int kRainbowBands = 7;
constexpr eng::Vec2 kRainbowAt{1024, 1068};
constexpr Placed kMountain{"img/ui/bgMountain.png", {1024, 740}};
constexpr Placed kLand{"img/ui/bgLand.png", {1024, 0}};  // anchor (0.5, 0)
constexpr const char* kTreePicture = "img/ui/tree.png";
constexpr eng::Vec2 kTree1{1648, 868}, kTree2{1800, 800}, kTree3{1948, 888};
constexpr Placed kBird{"img/ui/bird/1.png", {2248, 800}};
constexpr eng::Vec2 kBirdTurn{-200, 1300};
constexpr Placed kFlower{"img/ui/flower.png", {1948, -10}};  // anchor (0.66, 0), scale 0.5
constexpr eng::Vec2 kFlowerAnchor{0.66, 0};
constexpr double kFlowerScale = 0.5;
constexpr Placed kBee{"img/ui/bee/1.png", {1124, 1736}};  // mirrored
constexpr eng::Vec2 kBeeAtFlower{1848, 310};
// The frames run up to 4 and back to 1, the picture the bird starts with, so a repeated cycle has
// no jump. At kWingFrameSeconds a frame, six frames take 0.6 seconds.
constexpr const char* kBirdWings[6] = {"img/ui/bird/2.png", "img/ui/bird/3.png", "img/ui/bird/4.png",
                                       "img/ui/bird/3.png", "img/ui/bird/2.png", "img/ui/bird/1.png"};
constexpr const char* kBeeWings[6] = {"img/ui/bee/2.png", "img/ui/bee/3.png", "img/ui/bee/4.png",
                                      "img/ui/bee/3.png", "img/ui/bee/2.png", "img/ui/bee/1.png"};
constexpr double kWingFrameSeconds = 0.1;

// The hand and its fingers (positions in the hand's own space).
constexpr Placed kHand{"img/hand.png", {1230, 320}};  // anchor (0.5, 0), scale 0 until a verse
constexpr eng::Vec2 kHandInEnding{1024, 520};
struct Finger {
    eng::Vec2 position;
    double rotation;
};
// Ordered from left to right across the hand, with the tilt growing from -50 to 40 so that the
// fingers fan out.
constexpr Finger kFingers[5] = {{{13, 366}, -50}, {{173, 710}, -12}, {{389, 796}, 3}, {{644, 730}, 20}, {{805, 488}, 40}};

// Lines.
constexpr const char* kVerseLines[5] = {"img/ui/lyric1.png", "img/ui/lyric2.png", "img/ui/lyric3.png",
                                        "img/ui/lyric4.png", "img/ui/lyric5.png"};
constexpr const char* kHereLine = "img/ui/lyric6.png";
constexpr const char* kEndLine = "img/ui/lyric_end.png";
constexpr const char* kGridTitle = "img/ui/thumbnail/grid/title.png";
constexpr eng::Vec2 kLineAt{1024, 1326}, kEndLineAt{1024, 1400}, kGridTitleAt{1024, 1426};

// Buttons, in their menu at z 5.
constexpr Placed kHome{"img/ui/home.png", {120, 1416}};
constexpr Placed kGridButton{"img/ui/button_grid.png", {120, 120}};
constexpr Placed kPreviousPage{"img/ui/prev3.png", {90, 778}};
constexpr Placed kNextPage{"img/ui/next3.png", {1958, 778}};

// Tags and z-orders.
constexpr int kVersePuppetTag = 1;
constexpr int kHandTag = 2;
constexpr int kLineTag = 123;
// Higher values draw in front, so particles cover the buttons, and a line covers the hand.
constexpr int kHandZ = 2, kLineZ = 3, kDecorZ = 4, kButtonsZ = 5, kParticlesZ = 10;

// The timeline.
constexpr const char* kSong = "snd/mobbity.mp3";
constexpr double kSongVolume = 0.8;
constexpr double kIntroSeconds = 9.5, kVerseSeconds = 9, kEndingSeconds = 10;
// Spaced 280 apart and centred on x 1024, the middle of the stage.
constexpr double kFamilyX[5] = {464, 744, 1024, 1304, 1584};
constexpr double kFamilyScale = 0.5;
// Both share x 512, so going from start to stage is a straight rise of 1850.
constexpr eng::Vec2 kVerseStart{512, -1800}, kVerseStage{512, 50};
struct VerseDelays {
    double d1, d2;
};
// Each pair adds up to 8 seconds, except the third with 7.8, so both delays fit inside
// kVerseSeconds and leave at least a second over. Keep that margin when changing one.
constexpr VerseDelays kVerseDelays[5] = {{4.5, 3.5}, {4.5, 3.5}, {4.5, 3.3}, {4.3, 3.7}, {4.0, 4.0}};

// The theme grid: three pages of 3 x 3, built three page widths to the left.
constexpr int kThumbnails = 27;
constexpr double kGridFlyIn = 2;
constexpr double kPageWidth = 2048;
constexpr double kSwipe = 40;
// Takes a thumbnail index from 0 to 26, filling each page row by row from the top left. Index 14
// is on page 1, row 1, column 2, which gives x = 424 + 1200 + 2048 = 3672 and y = 1168 - 390 =
// 778. The middle column of page 0 falls on x 1024, and the middle row is level with the page
// arrows.
inline eng::Vec2 gridPosition(int i) {
    const int page = i / 9, row = (i % 9) / 3, column = i % 3;
    return {424.0 + 600 * column + kPageWidth * page, 1168.0 - 390 * row};
}

}  // namespace song
