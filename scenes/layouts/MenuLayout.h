// The title screen as data: the orchard in the order the scene adds it (the apples hanging in its
// trees, the balloon with the play button and its note), the scenery's motions, the buttons, the
// game catalogue along the bottom and the games it opens, the parent gate before the store page,
// the exit dialog, and the sounds the scenery makes. The menu scene builds its nodes from these
// rows; the asset generator draws each picture to fit where its row puts it.
#pragma once

#include <cstddef>

#include "scenes/layouts/CommonLayout.h"
#include "scenes/layouts/Row.h"

namespace menu {

// Z-orders of the layer's children: the orchard's back at 0, the strip over it, the snail, apples
// and bushes in front of the strip, then the buttons, the sparkles, the title and the dialogs.
enum Z { CATALOGUE_Z = 3, SCENERY_Z = 4, BUTTONS_Z = 10, PARTICLES_Z = 10, TITLE_Z = 11, GATE_Z = 12, EXIT_Z = 14 };
// Tags of the balloon's children.
enum BalloonTag { PLAY_BUTTON_TAG = 1, MUSIC_NOTE_TAG = 2 };

// ---------------------------------------------------------------------------------------------
// The orchard

// The apples: where each hangs, how far it falls onto the meadow when touched, and which trees it
// sways with when they shake (the left ones, or the right).
inline constexpr const char* kApplePicture = "img/ui/menu/apple.png";
inline constexpr int kAppleCount = 9;
struct Apple {
    eng::Vec2 position;
    double fallDistance;
    bool leftTree;
};
inline constexpr Apple kApples[kAppleCount] = {
    {{135, 1041}, 1001, true},  {{243, 1267}, 1227, true},  {{369, 1155}, 1115, true},
    {{557, 1141}, 1101, true},  {{1445, 970}, 921, false},  {{1501, 1285}, 1245, false},
    {{1615, 1065}, 1025, false}, {{1791, 1269}, 1229, false}, {{1915, 1041}, 1001, false},
};
constexpr layout::Sprite apple(int i) {
    return {.picture = kApplePicture, .position = kApples[i].position, .z = SCENERY_Z};
}

// The orchard, in the order it is added.
enum ScenerySprite { BACKGROUND, CLOUD1, CLOUD2, RIGHT_TREE2, RIGHT_TREE1, LEFT_TREE2, LEFT_TREE1, BALLOON, BRICK,
                     SNAIL, APPLE1, BUSH1 = APPLE1 + kAppleCount, BUSH2, TITLE, SCENERY_SPRITES };
inline constexpr layout::Sprite kScenery[SCENERY_SPRITES] = {
    {.picture = "img/ui/menu/bg.png", .position = {1024, 768}},
    {.picture = "img/ui/menu/cloud1.png", .position = {2538, 914}},  // off the right edge, drifting in
    {.picture = "img/ui/menu/cloud2.png", .position = {3648, 900}},
    {.picture = "img/ui/menu/right_tree2.png", .position = {1880, 900}},  // each back tree behind its canopy
    {.picture = "img/ui/menu/right_tree1.png", .position = {1800, 1180}},
    {.picture = "img/ui/menu/left_tree2.png", .position = {204, 860}},
    {.picture = "img/ui/menu/left_tree1.png", .position = {304, 1180}},
    {.picture = "img/ui/menu/title/balloon.png", .position = {1024, 360}, .anchor = {0.5, 0}},  // swings on its foot
    {.picture = "img/ui/menu/brick.png", .position = {1024, 425}},
    {.picture = "img/ui/snail/1.png", .position = {150, 80}, .z = SCENERY_Z},  // at home behind the bushes
    apple(0), apple(1), apple(2), apple(3), apple(4), apple(5), apple(6), apple(7), apple(8),
    {.picture = "img/ui/menu/bush1.png", .position = {150, 50}, .z = SCENERY_Z},
    {.picture = "img/ui/menu/bush2.png", .position = {300, 0}, .z = SCENERY_Z},
    {.picture = "img/ui/menu/title/title.png", .position = {1024, 1400}, .z = TITLE_Z},
};

// The balloon's children, in its picture's own space: the play button on the envelope's middle
// and the little music note at its upper right.
inline constexpr layout::Sprite kPlayButton{.picture = "img/ui/menu/title/button_play.png", .position = {255, 683},
                                            .tag = PLAY_BUTTON_TAG};
inline constexpr layout::Sprite kMusicNote{.picture = "img/ui/menu/title/music-note.png", .position = {267, 683},
                                           .tag = MUSIC_NOTE_TAG};

// The scenery's motions. The clouds drift left by kCloudDrift over kCloudDriftSeconds and start
// again: cloud 1 where it began, cloud 2 higher. The title and the note bob up and back, 2 s and
// 1 s each way.
inline constexpr eng::Vec2 kCloudDrift{-4096, 0};
inline constexpr double kCloudDriftSeconds = 40;
inline constexpr eng::Vec2 kCloud2Return{3648, 1300};
inline constexpr eng::Vec2 kTitleBob{0, 30};
inline constexpr eng::Vec2 kNoteBob{0, 20};

// The snail's crawl from its home: frames 2, 3, 4, 5, 2, 5 (indices into kSnailFrames), ten times
// over, while it crosses the screen; then it is back home.
inline constexpr eng::Vec2 kSnailHome = kScenery[SNAIL].position;
inline constexpr const char* kSnailFrames[4] = {"img/ui/snail/2.png", "img/ui/snail/3.png", "img/ui/snail/4.png",
                                                "img/ui/snail/5.png"};
inline constexpr int kSnailCrawlOrder[6] = {0, 1, 2, 3, 0, 3};
inline constexpr double kSnailFrameSeconds = 0.2;
inline constexpr int kSnailCrawlRepeats = 10;
inline constexpr eng::Vec2 kSnailTrip{2048, 0};
inline constexpr double kSnailTripSeconds = 12;

// What the scenery sounds like: an apple letting go and landing, a shaken tree, the snail's slide.
inline constexpr const char* kAppleSound = "snd/apple.mp3";
inline constexpr const char* kApple2Sound = "snd/apple2.mp3";
inline constexpr const char* kTreeSound = "snd/tree.mp3";
inline constexpr const char* kSnailSound = "snd/snail.mp3";

// ---------------------------------------------------------------------------------------------
// The buttons, in this order in one group at BUTTONS_Z: the sound switch (a toggle of the on and
// the off picture, its pressed copies untinted), the rate button in the corner, the arrows beside
// the strip.

inline constexpr layout::Button kSoundOn{.picture = "img/ui/SoundOn.png", .position = {1928, 1416},
                                         .pressedTint = eng::Color3B::white()};
inline constexpr const char* kSoundOffPicture = "img/ui/soundOff.png";
inline constexpr layout::Button kRate{.picture = "img/ui/rate_us.png", .position = {130, 1486}, .scale = 0.8};
inline constexpr layout::Button kPrevious{.picture = "img/ui/prev.png", .position = {120, 470}};
inline constexpr layout::Button kNext{.picture = "img/ui/next.png", .position = {1928, 470}};

// ---------------------------------------------------------------------------------------------
// The game catalogue: a strip showing three of its nine cells at a time, stepped a cell at a time
// by the arrows; a cell holds its game's thumbnail in its middle and opens the game's scene.

inline constexpr int kCellCount = 9;
inline constexpr int kCellsShown = 3;
inline constexpr eng::Size kCellSize{550, 560};
inline constexpr eng::Vec2 kStripPosition{196, 240};
inline constexpr eng::Size kStripSize{kCellsShown * kCellSize.width, kCellSize.height};
inline constexpr double kStepSeconds = 0.5;
inline constexpr double kOpenGameFade = 0.2;

struct Game {
    const char* thumbnail;
    const char* scene;
};
inline constexpr Game kCatalogue[kCellCount] = {
    {"img/ui/thumbnail/finger_family.png", "SceneMainSong"},
    {"img/ui/thumbnail/build_family.png", "ScenePlay"},
    {"img/ui/thumbnail/puzzle.png", "ScenePuzzle"},
    {"img/ui/thumbnail/coloring.png", "SceneColoring"},
    {"img/ui/thumbnail/missing.png", "SceneMissing"},
    {"img/ui/thumbnail/memory.png", "SceneMemory"},
    {"img/ui/thumbnail/finger_math.png", "SceneMathFinger"},
    {"img/ui/thumbnail/moving-puzzle.png", "SceneCatch"},
    {"img/ui/thumbnail/finger_quiz.png", "SceneWhomFinger"},
};
// Game i's thumbnail in its cell.
constexpr layout::Sprite thumbnail(std::size_t i) {
    return {.picture = kCatalogue[i].thumbnail, .position = {kCellSize.width / 2, kCellSize.height / 2}};
}

// ---------------------------------------------------------------------------------------------
// The dialogs: the parent gate (at GATE_Z) and the exit dialog (at EXIT_Z), hidden until asked
// for, each over the same dark screen that takes the touches meant for the menu beneath.

inline constexpr const char* kBackdropPicture = "img/lock/bg.png";
inline constexpr eng::Vec2 kScreenCentre{1024, 768};

// The parent gate's children by tag; a digit key is tagged with its digit.
enum GateTag { GATE_ENTER = 10, GATE_CLEAR, GATE_PADLOCK, GATE_TITLE, GATE_ANSWER_BOX, GATE_BACK, GATE_BACKDROP };

// The gate in the order it is added: the backdrop (a touch on it closes the gate), the padlock
// with the question on it, the title banner, the answer box, the keypad and the back button.
inline constexpr layout::Button kGateBackdrop{.picture = kBackdropPicture, .position = kScreenCentre,
                                              .tag = GATE_BACKDROP, .opacity = 120};
inline constexpr layout::Sprite kGatePadlock{.picture = "img/lock/padlock.png", .position = kScreenCentre,
                                             .tag = GATE_PADLOCK};
inline constexpr layout::Sprite kGateTitle{.picture = "img/lock/title.png", .position = {1024, 1001},
                                           .tag = GATE_TITLE};
inline constexpr layout::Sprite kGateAnswerBox{.picture = "img/lock/textbox.png", .position = {1024, 866},
                                               .tag = GATE_ANSWER_BOX};
// The keypad as it reads: 1 to 9 in rows from the top, then 0, clear and enter along the bottom.
enum GateKey { KEY_1, KEY_0 = KEY_1 + 9, KEY_CLEAR, KEY_ENTER, GATE_KEYS };
constexpr layout::Button key(const char* picture, eng::Vec2 at, int tag) {
    return {.picture = picture, .position = at, .tag = tag};
}
inline constexpr layout::Button kGateKeypad[GATE_KEYS] = {
    key("img/lock/1.png", {896, 746}, 1),  key("img/lock/2.png", {1024, 746}, 2), key("img/lock/3.png", {1156, 746}, 3),
    key("img/lock/4.png", {896, 617}, 4),  key("img/lock/5.png", {1024, 617}, 5), key("img/lock/6.png", {1156, 617}, 6),
    key("img/lock/7.png", {896, 494}, 7),  key("img/lock/8.png", {1024, 494}, 8), key("img/lock/9.png", {1156, 494}, 9),
    key("img/lock/0.png", {896, 365}, 0),  key("img/lock/clear.png", {1024, 365}, GATE_CLEAR),
    key("img/lock/enter.png", {1154, 365}, GATE_ENTER),
};
constexpr const layout::Button& digitKey(int digit) { return kGateKeypad[digit == 0 ? KEY_0 : KEY_1 + digit - 1]; }
inline constexpr layout::Button kGateBack{.picture = "img/lock/back.png", .position = {120, 100}, .tag = GATE_BACK};

// The gate's two labels in common::kLabelFont: the question ("3 X 4 =", red) in the padlock's
// space, the typed answer (black, at most kMaxTypedDigits) in the answer box's.
struct Caption {
    eng::Vec2 position;
    int fontSize;
    eng::Color3B colour;
};
inline constexpr Caption kQuestion{{275, 680}, 50, {255, 0, 0}};
inline constexpr Caption kAnswer{{119, 35}, 45, {0, 0, 0}};
inline constexpr int kMaxTypedDigits = 2;

// The exit dialog in the order it is added: the backdrop (a button that does nothing and has no
// pressed copy), the panel, and its buttons told apart by name: close, yes (the store page) and
// no (quit).
inline constexpr layout::Sprite kExitBackdrop{.picture = kBackdropPicture, .position = kScreenCentre, .opacity = 180};
inline constexpr layout::Sprite kExitBox{.picture = "img/exit/box.png", .position = kScreenCentre};
inline constexpr layout::Button kExitClose{.picture = "img/lock/buy_close.png", .position = {1625, 1120},
                                           .name = "exit", .pressedTint = layout::kPressedTintGrey};
inline constexpr layout::Button kExitYes{.picture = "img/exit/yes.png", .position = {1024, 680}, .name = "yes",
                                         .pressedTint = layout::kPressedTintGrey};
inline constexpr layout::Button kExitNo{.picture = "img/exit/no.png", .position = {1024, 445}, .name = "no",
                                        .pressedTint = layout::kPressedTintGrey};

// ---------------------------------------------------------------------------------------------
// Every picture the menu shows as it opens, for decoding them before: its dialogs' are left to the
// first time a grown-up opens one (they would hold 20 MB on the GPU for a rare visit).
inline constexpr auto kPictures =
    layout::pictures(kScenery, kPlayButton, kMusicNote, kSnailFrames, kSoundOn, kSoundOffPicture, kRate, kPrevious,
                     kNext, layout::picturesOf<kCellCount>(thumbnail), common::kBurstPictures);

}  // namespace menu
