// The figure puzzle as data: the seventeen puzzles (each a family member in a costume, cut into its
// body parts, with where each piece sits when the figure is whole), the tray the pieces wait in, the
// silhouette's place, the buttons and the pictures. The puzzle scene builds from it; the asset
// generator draws each silhouette and head piece from the very pieces placed at their targets.
#pragma once

#include <string>

#include "characters/Themes.h"
#include "scenes/layouts/CommonLayout.h"
#include "scenes/layouts/Row.h"

namespace puzzle {

// Tags: piece i carries i, its target marker TARGET_TAG + i, the silhouette SILHOUETTE_TAG.
enum Tag { TARGET_TAG = 10, SILHOUETTE_TAG = 100 };
enum Z { BACKGROUND_Z = 0, BUTTONS_Z = 1, SILHOUETTE_Z = 1, PIECE_Z = 2, TITLE_Z = 5, PARTICLES_Z = 10,
         PUPPET_Z = 10 };

inline constexpr int kMaxPieces = 8;
// The part a head piece stands for: the whole head (with its eyes, mouth and what it wears) as one
// picture of the puzzle's own.
inline constexpr const char* kHeadPart = "head";

struct Piece {
    const char* part;   // the puppet's part picture, without ".png"
    eng::Vec2 target;   // where its centre sits when the figure is whole
};
struct Puzzle {
    themes::Member member;
    int theme;
    const char* name;
    int pieces;
    Piece parts[kMaxPieces];
    int pairA = -1, pairB = -1;  // two pieces that may take each other's places
};

inline constexpr int kPuzzleCount = 17;
inline constexpr Puzzle kPuzzles[kPuzzleCount] = {
    {themes::SISTER, 20, "robot_sister", 6,
     {{"leg_l", {1246, 555}}, {"leg_r", {1098, 555}}, {"hand_r", {1047, 753}}, {"hand_l", {1296, 751}},
      {"head", {1165, 952}}, {"body", {1170, 728}}}},
    // Its back and leg differ in shape, so they are no pair: swapped, the figure would be wrong.
    {themes::DADDY, 17, "hero_daddy", 8,
     {{"back", {1173, 749}}, {"leg", {1168, 537}}, {"hand_r1", {1091, 854}}, {"hand_l1", {1256, 854}},
      {"body", {1175, 814}}, {"hand_r2", {1088, 761}}, {"hand_l2", {1260, 761}}, {"head", {1166, 1040}}}},
    {themes::BROTHER, 3, "cat_brother", 7,
     {{"tail", {1315, 578}}, {"foot_l", {1237, 530}}, {"foot_r", {1076, 532}}, {"hand_l", {1279, 707}},
      {"hand_r", {1035, 717}}, {"body", {1157, 692}}, {"head", {1153, 954}}},
     1, 2},
    {themes::MOMMY, 21, "dinosaur_mommy", 6,
     {{"leg_r", {1108, 577}}, {"leg_l", {1241, 577}}, {"arm_r", {1064, 734}}, {"arm_l", {1289, 734}},
      {"body", {1178, 745}}, {"head", {1178, 953}}}},
    {themes::BABY, 4, "bear_baby", 6,
     {{"foot_l", {1115, 521}}, {"foot_r", {1257, 523}}, {"hand_r", {1021, 687}}, {"hand_l", {1339, 677}},
      {"body", {1175, 660}}, {"head", {1183, 910}}}},
    {themes::MOMMY, 10, "horse_mommy", 7,
     {{"tail", {1319, 554}}, {"foot_l", {1119, 545}}, {"foot_r", {1235, 543}}, {"hand_r", {1025, 737}},
      {"hand_l", {1319, 738}}, {"body", {1175, 730}}, {"head", {1175, 955}}}},
    {themes::BROTHER, 0, "human_brother", 7,
     {{"hand_r1", {1087, 854}}, {"hand_l1", {1235, 852}}, {"body", {1167, 822}}, {"leg", {1179, 543}},
      {"hand_l2", {1264, 747}}, {"hand_r2", {1057, 754}}, {"head", {1169, 1039}}}},
    {themes::BROTHER, 2, "panda_brother", 6,
     {{"foot_r", {1085, 546}}, {"foot_l", {1255, 547}}, {"hand_r", {1033, 801}}, {"hand_l", {1311, 802}},
      {"body", {1165, 720}}, {"head", {1169, 1014}}}},
    {themes::DADDY, 6, "tiger_daddy", 7,
     {{"tail", {1321, 543}}, {"foot_r", {1009, 481}}, {"foot_l", {1197, 478}}, {"hand_r", {969, 716}},
      {"hand_l", {1243, 710}}, {"body", {1101, 707}}, {"head", {1103, 985}}}},
    {themes::DADDY, 13, "cowboy_daddy", 7,
     {{"leg", {1177, 508}}, {"hand_l1", {1258, 842}}, {"hand_r1", {1087, 836}}, {"body", {1178, 792}},
      {"hand_l2", {1263, 735}}, {"hand_r2", {1085, 735}}, {"head", {1189, 1040}}}},
    {themes::BABY, 16, "india_baby", 8,
     {{"foot_r", {1131, 622}}, {"foot_l", {1220, 622}}, {"hand_r1", {1118, 780}}, {"hand_l1", {1234, 780}},
      {"body", {1174, 741}}, {"hand_r2", {1108, 734}}, {"hand_l2", {1244, 734}}, {"head", {1172, 899}}}},
    {themes::BROTHER, 18, "indonesia_brother", 7,
     {{"leg", {1168, 525}}, {"hand_r1", {1094, 855}}, {"hand_l1", {1262, 849}}, {"body", {1174, 804}},
      {"hand_r2", {1072, 746}}, {"hand_l2", {1282, 746}}, {"head", {1179, 1036}}}},
    {themes::SISTER, 19, "japanese_sister", 7,
     {{"hand_r1", {1110, 825}}, {"hand_l1", {1239, 825}}, {"body", {1170, 800}}, {"leg", {1174, 598}},
      {"hand_r2", {1029, 746}}, {"hand_l2", {1320, 746}}, {"head", {1190, 1040}}}},
    {themes::MOMMY, 14, "koala_mommy", 6,
     {{"leg_r", {1114, 579}}, {"leg_l", {1235, 579}}, {"hand_r", {1060, 752}}, {"hand_l", {1281, 752}},
      {"body", {1170, 740}}, {"head", {1168, 947}}}},
    {themes::DADDY, 25, "mexico_daddy", 7,
     {{"leg", {1174, 504}}, {"hand_r1", {1082, 827}}, {"hand_l1", {1260, 832}}, {"body", {1175, 780}},
      {"hand_r2", {1078, 725}}, {"hand_l2", {1263, 728}}, {"head", {1176, 1038}}}},
    {themes::MOMMY, 15, "thai_mommy", 8,
     {{"back", {1246, 649}}, {"leg", {1177, 539}}, {"hand_r1", {1112, 827}}, {"hand_l1", {1245, 823}},
      {"body", {1178, 817}}, {"hand_r2", {1018, 846}}, {"hand_l2", {1327, 848}}, {"head", {1183, 1041}}}},
    {themes::BROTHER, 26, "jamican_brother", 7,
     {{"leg", {1172, 528}}, {"hand_r1", {1094, 855}}, {"hand_l1", {1259, 852}}, {"body", {1177, 807}},
      {"hand_r2", {1072, 746}}, {"hand_l2", {1282, 746}}, {"head", {1176, 1027}}}},
};

// The pictures: a body part is the puppet's own ("img/animation/<folder>/<member>/<part>.png"), the
// head piece and the silhouette the puzzle's ("img/puzzle/<name>_head.png", "img/puzzle/<name>.png").
inline std::string silhouettePicture(const Puzzle& p) { return std::string("img/puzzle/") + p.name + ".png"; }
inline std::string headPicture(const Puzzle& p) { return std::string("img/puzzle/") + p.name + "_head.png"; }
inline std::string piecePicture(const Puzzle& p, int i) {
    const std::string part = p.parts[i].part;
    if (part == kHeadPart) return headPicture(p);
    return std::string("img/animation/") + themes::kFolders[p.theme] + "/" + themes::kMemberNames[p.member] + "/" +
           part + ".png";
}

// The silhouette stands in the middle; the finished puppet jumps 100 points higher.
inline constexpr eng::Vec2 kSilhouetteAt{1174, 768};
inline constexpr eng::Vec2 kPuppetAt{1174, 868};

// The tray down the left and along the bottom: seven slots for up to seven pieces, eight for eight.
inline constexpr eng::Vec2 kTray7[7] = {{175, 1118}, {175, 818}, {175, 518}, {574, 138},
                                        {874, 138},  {1174, 138}, {1574, 138}};
inline constexpr eng::Vec2 kTray8[8] = {{175, 1118}, {175, 818}, {175, 518}, {400, 138},
                                        {700, 138},  {1000, 138}, {1300, 138}, {1600, 138}};
// A piece waits in the tray scaled to fit this box.
inline constexpr eng::Size kTrayBox{230, 250};

inline constexpr layout::Sprite kBackground{.picture = "img/puzzle/bg.png", .position = {1024, 768}, .z = BACKGROUND_Z};
inline constexpr layout::Sprite kTitle{.picture = "img/puzzle/title.png", .position = {1174, 1450}, .z = TITLE_Z};
inline constexpr const layout::Button& kPrevious = common::kBookPrevious;
inline constexpr const layout::Button& kNext = common::kBookNext;
inline constexpr const layout::Button& kHome = common::kBookHome;

// The puzzle's own pictures (the pieces are the puzzle's puppet's parts).
inline constexpr auto kPictures =
    layout::pictures(kBackground, kTitle, kPrevious, kNext, kHome, common::kBurstPictures);

}  // namespace puzzle
