// The gallery as data: its backdrop and caption, where each member's puppet and finger picture
// stand in their column, where the two host figures stand, the tags the scene finds them by, and
// how long each step shows. The gallery shows pictures other scenes own; it draws none of its own.
#pragma once

#include "scenes/layouts/CommonLayout.h"
#include "scenes/layouts/MenuLayout.h"
#include "scenes/layouts/Row.h"

namespace gallery {

// Tags of the layer's children. The puppets carry their member index (0 .. 4), the finger pictures
// FINGER_TAG plus theirs.
enum Tag { FINGER_TAG = 20, CAPTION_TAG = 99, BROTHER_TAG = 111, SISTER_TAG = 112 };
// Z-orders of the layer's children.
enum Z { BACKGROUND_Z = 0, CAPTION_Z = 1, CAST_Z = 2 };

// Each step (a theme, or the host figures after the last theme) shows this long.
inline constexpr double kSecondsPerStep = 2;

// The title menu's backdrop.
inline constexpr layout::Sprite kBackground{.picture = menu::kScenery[menu::BACKGROUND].picture,
                                            .position = menu::kScenery[menu::BACKGROUND].position, .z = BACKGROUND_Z};

// The caption at the top: the theme's index and display name, or who the hosts are.
struct Caption {
    eng::Vec2 position;
    const char* font;
    int size;
    eng::Color3B colour;
};
inline constexpr Caption kCaption{{1024, 1420}, common::kLabelFont, 64, {90, 58, 42}};

// One column a member: the puppet at 0.38 standing on its bottom middle, its finger picture below.
constexpr double columnX(int member) { return 224 + 400 * member; }
constexpr layout::Sprite puppet(int member) {
    return {.position = {columnX(member), 420}, .anchor = {0.5, 0}, .scale = 0.38, .z = CAST_Z, .tag = member};
}
constexpr layout::Sprite finger(int member) {
    return {.position = {columnX(member), 200}, .scale = 0.8, .z = CAST_Z, .tag = FINGER_TAG + member};
}

// The host figures, centred left and right of the middle.
inline constexpr layout::Sprite kBrother{.position = {700, 300}, .z = CAST_Z, .tag = BROTHER_TAG};
inline constexpr layout::Sprite kSister{.position = {1348, 300}, .z = CAST_Z, .tag = SISTER_TAG};

// The gallery's own picture; the cast's come from the puppet rigs and the host figures.
inline constexpr auto kPictures = layout::pictures(kBackground);

}  // namespace gallery
