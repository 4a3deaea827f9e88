// The coloring book as data: the page table (which folder each page shows, how many regions it has
// and in which order their files are drawn), where the pages stand, the palette of twelve crayons,
// the tools, the buttons and the sounds. The coloring scene builds from it; the asset generator
// draws every page (scenes/layouts/coloring/) and picture to the same paths.
#pragma once

#include <string>

#include "scenes/layouts/CommonLayout.h"
#include "scenes/layouts/Row.h"

namespace coloring {

// Tags: the shown picture is the layer's child BASE_TAG (the left half of the spread too) or
// RIGHT_BASE_TAG; its regions are its children tagged with their region index, its overlay is the
// child OVERLAY_TAG.
enum Tag { BASE_TAG = 100, RIGHT_BASE_TAG = 101, OVERLAY_TAG = 100 };
// Z-orders on the layer, and of a region and the overlay on their base.
enum Z { BACKGROUND_Z = 0, CRAYON_Z = 0, TOOL_Z = 0, BUTTONS_Z = 1, TITLE_Z = 3, PAGE_Z = 3, REGION_Z = 1,
         OVERLAY_Z = 2 };

// The pages: 0 .. 31 form the ring the buttons walk; 32 shows only as the right half of page 1.
inline constexpr int kPageCount = 33;
inline constexpr int kRingPages = 32;
inline constexpr int kMaxRegions = 33;
inline constexpr int kSpreadPage = 1, kSpreadRightPage = 32;

// A page: its folder, its region count, and the region files by region index (none: 1, 2, ... in
// order).
struct Page {
    int folder;
    int regions;
    const int* files = nullptr;
};
inline constexpr int kPage0Files[15] = {14, 15, 10, 11, 12, 13, 9, 7, 8, 1, 2, 3, 4, 5, 6};
inline constexpr int kPage11Files[15] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 12, 11, 13, 14, 15};
inline constexpr int kPage12Files[25] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                         14, 15, 19, 18, 17, 16, 20, 21, 22, 23, 24, 25};
inline constexpr Page kPages[kPageCount] = {
    {1, 15, kPage0Files}, {8, 28}, {17, 15}, {21, 25}, {23, 16}, {22, 14}, {25, 11}, {28, 26}, {29, 19},
    {2, 23},  {3, 6},  {4, 15, kPage11Files}, {5, 25, kPage12Files}, {7, 23}, {9, 24}, {10, 22}, {11, 18},
    {12, 19}, {13, 22}, {14, 13}, {15, 17}, {16, 18}, {18, 22}, {19, 16}, {20, 19}, {24, 13}, {26, 23},
    {27, 33}, {30, 16}, {31, 32}, {32, 20}, {33, 28}, {6, 31},
};
constexpr int regionFile(int page, int region) {
    return kPages[page].files ? kPages[page].files[region] : region + 1;
}
inline std::string outlinePicture(int folder) { return "img/coloring_book/" + std::to_string(folder) + "/0.png"; }
inline std::string regionPicture(int folder, int file) {
    return "img/coloring_book/" + std::to_string(folder) + "/" + std::to_string(file) + ".png";
}

// Where a page's outline stands: alone, or as the two halves of the spread.
inline constexpr eng::Vec2 kPageAt{1174, 868};
inline constexpr eng::Vec2 kSpreadLeftAt{874, 868}, kSpreadRightAt{1474, 868};

inline constexpr layout::Sprite kBackground{.picture = "img/coloring_book/bg.png", .position = {1024, 768},
                                            .z = BACKGROUND_Z};
inline constexpr layout::Sprite kTitle{.picture = "img/coloring_book/title.png", .position = {1174, 1450},
                                       .z = TITLE_Z};

// The buttons, in one group at z BUTTONS_Z.
inline constexpr const layout::Button& kPrevious = common::kBookPrevious;
inline constexpr const layout::Button& kNext = common::kBookNext;
inline constexpr const layout::Button& kHome = common::kBookHome;

// The palette: crayon i shows colour i.
inline constexpr int kCrayons = 12;
inline constexpr eng::Color3B kPalette[kCrayons] = {
    {51, 51, 51}, {0, 0, 153},   {0, 0, 204},   {0, 204, 255}, {0, 153, 51},   {0, 204, 0},
    {255, 255, 0}, {255, 102, 0}, {255, 0, 0},  {255, 0, 204}, {255, 153, 153}, {153, 0, 0},
};
// The crayons stand on the bottom edge side by side; the chosen one stands kCrayonRaise higher.
constexpr layout::Sprite crayon(const char* picture, int i) {
    return {.picture = picture, .position = {600.0 + 91 * i, 0}, .anchor = {0.5, 0}, .z = CRAYON_Z};
}
inline constexpr layout::Sprite kCrayonRows[kCrayons] = {
    crayon("img/coloring_book/1.png", 0),   crayon("img/coloring_book/2.png", 1),
    crayon("img/coloring_book/3.png", 2),   crayon("img/coloring_book/4.png", 3),
    crayon("img/coloring_book/5.png", 4),   crayon("img/coloring_book/6.png", 5),
    crayon("img/coloring_book/7.png", 6),   crayon("img/coloring_book/8.png", 7),
    crayon("img/coloring_book/9.png", 8),   crayon("img/coloring_book/10.png", 9),
    crayon("img/coloring_book/11.png", 10), crayon("img/coloring_book/12.png", 11),
};
inline constexpr double kCrayonRaise = 50;

// The tools down the left side, in the order they are added.
inline constexpr layout::Sprite kTrash{.picture = "img/coloring_book/trash.png", .position = {175, 1068}, .z = TOOL_Z};
inline constexpr layout::Sprite kEraser{.picture = "img/coloring_book/eraser.png", .position = {175, 868}, .z = TOOL_Z};
inline constexpr layout::Sprite kRandom{.picture = "img/coloring_book/random.png", .position = {175, 668}, .z = TOOL_Z};

// Sounds.
inline constexpr const char* kColoringSound = "snd/coloring.mp3";
inline constexpr const char* kSwapSound = "snd/swap.mp3";
inline constexpr const char* kTickSound = "snd/color_select.mp3";

// The book's own pictures (the pages are drawn in memory from their regions).
inline constexpr auto kPictures = layout::pictures(kBackground, kTitle, kPrevious, kNext, kHome, kCrayonRows, kTrash,
                                                   kEraser, kRandom, common::kBurstPictures);

}  // namespace coloring
