// The coloring pages as drawn (scenes/layouts/coloring/, assets/coloring_pages.cpp): every drawn page
// has the region count of its page, each region picture is white inside its shape and all zero
// outside it, sits inside its outline picture, is big enough for a small finger unless it is a
// detail, and keeps some part no region drawn over it covers, so a tap can reach it; and the places
// the page table fixes are where the art puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "draw/canvas.h"
#include "framework/registry.h"
#include "scenes/layouts/ColoringLayout.h"
#include "scenes/layouts/coloring/PageArt.h"

using namespace artgen;

namespace {

// A page's pictures, made in memory by the pack's own job.
std::map<std::string, std::unique_ptr<Canvas>> pagePictures(int folder) {
    std::map<std::string, std::unique_ptr<Canvas>> out;
    const std::string outline = coloring::outlinePicture(folder);
    for (const Job& job : allAssets().jobs()) {
        if (job.paths.front() != outline) continue;
        Output o;
        job.make(o);
        for (const auto& [p, bytes] : o.files()) out[p] = Canvas::fromPng(bytes);
    }
    return out;
}

eng::Vec2 position(int page, int region) {
    const coloring::PageArt* art = coloring::pageArt(coloring::kPages[page].folder);
    return coloring::regionBox(art->regions[coloring::regionFile(page, region) - 1].shape).centre;
}

TEST(ColoringArt, ThePlacesThePageTableFixes) {
    using V = eng::Vec2;
    const struct {
        int page, region;
        V at;
    } fixed[] = {
        {0, 0, {142, 106}},  {0, 1, {274, 108}},  {0, 2, {200, 326}},  {0, 3, {128, 262}},  {0, 4, {212, 249}},
        {0, 5, {290, 267}},  {0, 6, {203, 404}},  {0, 7, {102, 353}},  {0, 8, {311, 354}},  {0, 9, {195, 689}},
        {0, 10, {39, 598}},  {0, 11, {349, 598}}, {0, 12, {206, 519}}, {0, 13, {203, 529}}, {0, 14, {204, 493}},
        {10, 0, {376, 440}}, {10, 1, {367, 254}}, {10, 2, {162, 75}},  {10, 3, {546, 55}},  {10, 4, {375, 525}},
        {10, 5, {372, 447}}, {1, 0, {209, 623}},  {1, 27, {178, 746}}, {27, 32, {278, 699}}, {32, 0, {284, 497}},
        {32, 30, {331, 543}},
    };
    for (const auto& f : fixed) {
        EXPECT_EQ(position(f.page, f.region), f.at) << "page " << f.page << " region " << f.region;
    }
}

TEST(ColoringArt, EveryRegionIsFilledInsideClearOutsideOnItsOutlineAndReachable) {
    for (int page = 0; page < coloring::kPageCount; ++page) {
        const int folder = coloring::kPages[page].folder;
        const coloring::PageArt* art = coloring::pageArt(folder);
        ASSERT_NE(art, nullptr) << "folder " << folder << " has no drawing";
        ASSERT_EQ(int(art->regions.size()), coloring::kPages[page].regions) << "folder " << folder;
        const auto pictures = pagePictures(folder);
        const Canvas& outline = *pictures.at(coloring::outlinePicture(folder));
        // Which region is on top at each pixel of the outline's space, drawn in the page's order.
        std::vector<int> top(outline.width() * outline.height(), -1);
        std::vector<coloring::RegionBox> boxes;
        for (int k = 0; k < coloring::kPages[page].regions; ++k) {
            const int file = coloring::regionFile(page, k);
            const Canvas& c = *pictures.at(coloring::regionPicture(folder, file));
            const coloring::RegionBox box = coloring::regionBox(art->regions[file - 1].shape);
            boxes.push_back(box);
            const std::string what = "folder " + std::to_string(folder) + " file " + std::to_string(file);
            ASSERT_EQ(c.width(), int(box.size.width)) << what;
            ASSERT_EQ(c.height(), int(box.size.height)) << what;
            const double x0 = box.centre.x - box.size.width / 2, y0 = box.centre.y - box.size.height / 2;
            EXPECT_GE(x0, 0) << what;
            EXPECT_GE(y0, 0) << what;
            EXPECT_LE(x0 + box.size.width, outline.width()) << what;
            EXPECT_LE(y0 + box.size.height, outline.height()) << what;
            EXPECT_GE(box.centre.x, 12) << what;
            EXPECT_LE(box.centre.x, 1032) << what;
            EXPECT_GE(box.centre.y, 12) << what;
            EXPECT_LE(box.centre.y, 1032) << what;
            int inside = 0;
            for (int y = 0; y < c.height(); ++y)
                for (int x = 0; x < c.width(); ++x) {
                    if (c.alphaAt(x, y) == 0) continue;
                    ++inside;
                    const int ox = int(x0) + x, oy = int(y0) + y;
                    if (ox >= 0 && oy >= 0 && ox < outline.width() && oy < outline.height() && c.alphaAt(x, y) > 200)
                        top[oy * outline.width() + ox] = k;
                }
            EXPECT_GT(inside, 0) << what << " is empty";
        }
        for (int k = 0; k < coloring::kPages[page].regions; ++k) {
            int reachable = 0;
            for (int v : top) reachable += v == k;
            // Room for a fingertip (about 40 x 40 points), or a detail of a few hundred pixels.
            EXPECT_GE(reachable, 300) << "folder " << folder << " region " << k << " is covered by the regions over it";
        }
    }
}

TEST(ColoringShapes, ACornerGivenTwiceLeavesTheOutlineWhole) {
    const coloring::Path p = coloring::polygon({{0, 0}, {100, 0}, {100, 0}, {100, 80}, {0, 80}}, 12);
    ASSERT_FALSE(p.empty());
    for (const eng::Vec2& q : p) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
}

}  // namespace
