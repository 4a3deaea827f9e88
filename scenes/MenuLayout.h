// The title screen's layout as data: its scenery, the apples on the trees, the buttons, the exit
// dialog and the parent gate, and the game catalogue along the bottom.
#pragma once

#include "engine/core/geometry.h"

namespace menu {

struct Placed {
    const char* picture;
    eng::Vec2 position;
};

// Scenery, in the order it is added (z 0 unless said).
constexpr Placed kBackground{"img/ui/menu/bg.png", {1024, 768}};
constexpr Placed kCloud1{"img/ui/menu/cloud1.png", {2538, 914}};
constexpr Placed kCloud2{"img/ui/menu/cloud2.png", {3648, 900}};
constexpr Placed kRightTree2{"img/ui/menu/right_tree2.png", {1880, 900}};
constexpr Placed kRightTree1{"img/ui/menu/right_tree1.png", {1800, 1180}};
constexpr Placed kLeftTree2{"img/ui/menu/left_tree2.png", {204, 860}};
constexpr Placed kLeftTree1{"img/ui/menu/left_tree1.png", {304, 1180}};
constexpr Placed kBalloon{"img/ui/menu/title/balloon.png", {1024, 360}};  // anchor (0.5, 0)
constexpr Placed kBrick{"img/ui/menu/brick.png", {1024, 425}};
constexpr Placed kSnail{"img/ui/snail/1.png", {150, 80}};                  // z 4
constexpr Placed kBush1{"img/ui/menu/bush1.png", {150, 50}};               // z 4
constexpr Placed kBush2{"img/ui/menu/bush2.png", {300, 0}};                // z 4
constexpr Placed kTitle{"img/ui/menu/title/title.png", {1024, 1400}};      // z 11
// Children of the balloon, in its own space.
constexpr Placed kPlayButton{"img/ui/menu/title/button_play.png", {255, 683}};  // tag 1
constexpr Placed kMusicNote{"img/ui/menu/title/music-note.png", {267, 683}};    // tag 2

constexpr int kSceneryZ = 4;
constexpr int kCatalogueZ = 3;
constexpr int kButtonsZ = 10;
constexpr int kParticlesZ = 10;
constexpr int kTitleZ = 11;
constexpr int kGateZ = 12;
constexpr int kExitZ = 14;

// Clouds drift left by this much over 40 s and start again: cloud 1 where it began, cloud 2 higher.
constexpr eng::Vec2 kCloudDrift{-4096, 0};
constexpr double kCloudDriftSeconds = 40;
constexpr eng::Vec2 kCloud2Return{3648, 1300};

// The snail's home and its crawl.
constexpr eng::Vec2 kSnailHome{150, 80};
constexpr const char* kSnailFrames[4] = {"img/ui/snail/2.png", "img/ui/snail/3.png", "img/ui/snail/4.png",
                                         "img/ui/snail/5.png"};
// The crawl shows the frames 2, 3, 4, 5, 2, 5 (indices into kSnailFrames).
constexpr int kSnailCrawlOrder[6] = {0, 1, 2, 3, 0, 3};
constexpr double kSnailFrameSeconds = 0.2;
constexpr int kSnailCrawlRepeats = 10;
constexpr eng::Vec2 kSnailTrip{2048, 0};
constexpr double kSnailTripSeconds = 12;

constexpr int kAppleCount = 9;
struct Apple {
    eng::Vec2 position;
    double fallDistance;
    bool leftTree;
};
constexpr const char* kApplePicture = "img/ui/menu/apple.png";
constexpr Apple kApples[kAppleCount] = {
    {{135, 1041}, 1001, true},  {{243, 1267}, 1227, true},  {{369, 1155}, 1115, true},
    {{557, 1141}, 1101, true},  {{1445, 970}, 921, false},  {{1501, 1285}, 1245, false},
    {{1615, 1065}, 1025, false}, {{1791, 1269}, 1229, false}, {{1915, 1041}, 1001, false},
};

// Buttons of the menu's button group.
constexpr Placed kSoundOn{"img/ui/SoundOn.png", {1928, 1416}};
constexpr const char* kSoundOffPicture = "img/ui/soundOff.png";
constexpr Placed kRate{"img/ui/rate_us.png", {130, 1486}};
constexpr double kRateScale = 0.8;
constexpr Placed kPrevious{"img/ui/prev.png", {120, 470}};
constexpr Placed kNext{"img/ui/next.png", {1928, 470}};

// The exit dialog.
constexpr Placed kExitBackdrop{"img/lock/bg.png", {1024, 768}};
constexpr int kExitBackdropOpacity = 180;
constexpr Placed kExitBox{"img/exit/box.png", {1024, 768}};
constexpr Placed kExitClose{"img/lock/buy_close.png", {1625, 1120}};  // name "exit"
constexpr Placed kExitYes{"img/exit/yes.png", {1024, 680}};            // name "yes"
constexpr Placed kExitNo{"img/exit/no.png", {1024, 445}};              // name "no"

// The parent gate, by tag.
enum GateTag {
    GATE_ENTER = 10,
    GATE_CLEAR = 11,
    GATE_PADLOCK = 12,
    GATE_TITLE = 13,
    GATE_ANSWER_BOX = 14,
    GATE_BACK = 15,
    GATE_BACKDROP = 16,
};
constexpr Placed kGateBackdrop{"img/lock/bg.png", {1024, 768}};
constexpr int kGateBackdropOpacity = 120;
constexpr Placed kGatePadlock{"img/lock/padlock.png", {1024, 768}};
constexpr Placed kGateTitle{"img/lock/title.png", {1024, 1001}};
constexpr Placed kGateAnswerBox{"img/lock/textbox.png", {1024, 866}};
constexpr Placed kGateDigits[10] = {
    {"img/lock/0.png", {896, 365}}, {"img/lock/1.png", {896, 746}},  {"img/lock/2.png", {1024, 746}},
    {"img/lock/3.png", {1156, 746}}, {"img/lock/4.png", {896, 617}}, {"img/lock/5.png", {1024, 617}},
    {"img/lock/6.png", {1156, 617}}, {"img/lock/7.png", {896, 494}}, {"img/lock/8.png", {1024, 494}},
    {"img/lock/9.png", {1156, 494}},
};
constexpr Placed kGateClear{"img/lock/clear.png", {1024, 365}};
constexpr Placed kGateEnter{"img/lock/enter.png", {1154, 365}};
constexpr Placed kGateBack{"img/lock/back.png", {120, 100}};
constexpr const char* kGateFont = "img/lock/insanibu.ttf";
constexpr int kQuestionFontSize = 50;
constexpr eng::Vec2 kQuestionPosition{275, 680};  // in the padlock's space, red
constexpr int kAnswerFontSize = 45;
constexpr eng::Vec2 kAnswerPosition{119, 35};     // in the answer box's space, black
constexpr int kMaxTypedDigits = 2;

// The game catalogue: a strip of 1650 x 560 at (196, 240), nine cells of 550 x 560.
constexpr eng::Vec2 kStripPosition{196, 240};
constexpr eng::Size kStripSize{1650, 560};
constexpr eng::Size kCellSize{550, 560};
constexpr eng::Vec2 kThumbnailInCell{275, 280};
constexpr int kCellCount = 9;
constexpr double kStepSeconds = 0.5;
constexpr double kOpenGameFade = 0.2;

struct CatalogueEntry {
    const char* thumbnail;
    const char* scene;
};
constexpr CatalogueEntry kCatalogue[kCellCount] = {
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

// Sounds.
constexpr const char* kAppleSound = "snd/apple.mp3";
constexpr const char* kApple2Sound = "snd/apple2.mp3";
constexpr const char* kTreeSound = "snd/tree.mp3";
constexpr const char* kSnailSound = "snd/snail.mp3";
constexpr const char* kBackgroundMusic = "snd/backsound.mp3";
constexpr double kMusicVolume = 0.4;

}  // namespace menu
