// The floating puppet catch as data: the levels (how many silhouettes and floating puppets, where the
// silhouettes stand), the box the puppets float in, and the title. The scene builds from it; the
// asset generator draws the title. The puppets are the finger pictures of the whose-finger themes.
#pragma once

#include "scenes/layouts/QuizLayout.h"
#include "scenes/layouts/WhomLayout.h"

namespace catching {

enum Z { TABLE_Z = 0, BUTTONS_Z = 1, SILHOUETTE_Z = 2, TITLE_Z = 3, PUPPET_Z = 3, PARTICLES_Z = 10 };
// The floating puppets carry their index, the silhouettes SILHOUETTE_TAG + theirs.
enum Tag { SILHOUETTE_TAG = 10 };

inline constexpr layout::Sprite kTitle{.picture = "img/memory_finger/title-moving.png", .position = {1024, 1380},
                                       .z = TITLE_Z};
inline constexpr layout::Button kHome{.picture = common::kHomePicture, .position = quiz::kHomeAt};

inline constexpr int kLevels = 5;
struct Level {
    int silhouettes, puppets;
    eng::Vec2 at[4];
};
inline constexpr Level kLevelTable[kLevels] = {
    {2, 2, {{824, 768}, {1224, 768}}},
    {2, 4, {{824, 768}, {1224, 768}}},
    {3, 3, {{724, 868}, {1324, 868}, {1024, 468}}},
    {3, 4, {{724, 868}, {1324, 868}, {1024, 468}}},
    {4, 5, {{1024, 1050}, {724, 750}, {1324, 750}, {1024, 450}}},
};
// Puppets and silhouettes show the finger pictures at this scale; a placed silhouette dims to this.
inline constexpr double kScale = 1.5;
inline constexpr int kFilledOpacity = 244;
// The floating puppets stay inside x 100 .. 1948, y 100 .. 1436, moving 2 points and turning 2
// degrees a frame.
inline constexpr double kMinX = 100, kMaxX = 1948, kMinY = 100, kMaxY = 1436, kStep = 2;

// Every picture the catch names (its puppets are the whose-finger themes' finger pictures).
inline constexpr auto kPictures = layout::pictures(quiz::kTable, kTitle, kHome, common::kBurstPictures);

}  // namespace catching
