// The coloring book: the pixel test on a picture's own pixels, the page ring and the spread, the
// region files in their drawing order, a tap falling through an empty pixel to the region below,
// the tools' state machine, the trash on both halves of the spread, and colours lost on a page change.
#include <gtest/gtest.h>

#include "engine/core/services.h"
#include "engine/render/texture.h"
#include "scenes/SceneColoring.h"
#include "scenes/layouts/ColoringLayout.h"
#include "test_support.h"

using namespace coloring;

namespace {

// A 4 x 3 picture: all zero but for three pixels given as (row from the top, column, RGBA).
eng::Image tinyPicture() {
    eng::Image im;
    im.width = 4;
    im.height = 3;
    im.rgba.assign(4 * 3 * 4, 0);
    auto set = [&](int row, int column, std::array<uint8_t, 4> v) {
        for (int i = 0; i < 4; ++i) im.rgba[(row * 4 + column) * 4 + i] = v[i];
    };
    set(0, 0, {255, 255, 255, 255});  // the top-left pixel
    set(2, 3, {0, 0, 9, 0});           // the bottom-right pixel: clear, with a colour byte
    set(1, 1, {255, 255, 255, 128});   // the middle row, second column
    return im;
}

TEST(ColoringPixelTest, DecidesByTheFourBytesUnderThePoint) {
    const eng::Image im = tinyPicture();
    const struct {
        eng::Vec2 at;
        bool on;
        const char* why;
    } cases[] = {
        {{0.5, 2.5}, true, "the top-left pixel, seen from the bottom"},
        {{3.5, 0.5}, true, "alpha 0 with a colour byte counts"},
        {{1.5, 1.5}, true, "a half-transparent pixel"},
        {{2.5, 1.5}, false, "an all-zero pixel inside the picture"},
        {{0.5, 0}, true, "y = 0 turns over to the top row"},
        {{4, 2.5}, true, "x = W wraps to the first column"},
        {{4.01, 1}, false, "right of the picture"},
        {{1, -0.01}, false, "below it"},
        {{1, 3.01}, false, "above it"},
    };
    for (const auto& c : cases) EXPECT_EQ(SceneColoring::onPixel(im, c.at), c.on) << c.why;
    const unsigned char zero[4] = {0, 0, 0, 0}, alphaOnly[4] = {0, 0, 0, 1};
    EXPECT_TRUE(SceneColoring::isZeroPixel(zero));
    EXPECT_FALSE(SceneColoring::isZeroPixel(alphaOnly));
}

class Coloring : public ::testing::Test {
protected:
    std::unique_ptr<qa::Harness> h;
    void SetUp() override {
        h = startGame("SceneColoring");
        h->runFor(0.5);
    }
    SceneColoring* scene() const { return dynamic_cast<SceneColoring*>(h->layer()); }
    eng::Node* picture(int tag = BASE_TAG) const { return h->layer()->getChildByTag(tag); }
    eng::Node* region(int k, int tag = BASE_TAG) const { return picture(tag)->getChildByTag(k); }
    void tapAt(eng::Vec2 p) {
        h->tap(p.x, p.y);
        h->runFor(0.3);
    }
    void next() { tapAt(kNext.position); }
    void previous() { tapAt(kPrevious.position); }
    // A point of the layer where region k of the picture `tag` shows: its own filled pixel that no
    // region drawn over it covers.
    eng::Vec2 onRegion(int k, int tag = BASE_TAG) const {
        eng::Node* r = region(k, tag);
        const eng::Rect box = r->getBoundingBox();
        for (double y = box.midY(); y < box.maxY(); y += 3)
            for (int side : {-1, 1})
                for (double dx = 0; dx < box.size.width / 2; dx += 3) {
                    const eng::Vec2 world = picture(tag)->convertToWorldSpace({box.midX() + side * dx, y});
                    if (topmost(world, tag) == k) return world;
                }
        return {-1, -1};
    }
    // A point inside region k's box where its own pixel is empty but region `below` is filled and
    // nothing drawn over both covers it.
    eng::Vec2 throughRegion(int k, int below, int tag = BASE_TAG) const {
        eng::Node* r = region(k, tag);
        const eng::Image mine = decode(k, tag);
        const eng::Rect box = r->getBoundingBox();
        for (double y = box.minY() + 1; y < box.maxY(); y += 3)
            for (double x = box.minX() + 1; x < box.maxX(); x += 3) {
                const eng::Vec2 world = picture(tag)->convertToWorldSpace({x, y});
                if (SceneColoring::onPixel(mine, r->convertToNodeSpace(world))) continue;
                if (topmost(world, tag) == below) return world;
            }
        return {-1, -1};
    }
    eng::Image decode(int k, int tag) const {
        const int page = tag == RIGHT_BASE_TAG ? kSpreadRightPage : scene()->pageIndex();
        return eng::decodePicture(eng::services().textures->resolve(scene()->regionPicturePath(page, k)));
    }
    // The region a tap at a point of the layer lands on, found from the pictures themselves.
    int topmost(eng::Vec2 world, int tag) const {
        for (int k = int(picture(tag)->getChildrenCount()) - 2; k >= 0; --k) {
            eng::Node* r = region(k, tag);
            if (r && SceneColoring::onPixel(decode(k, tag), r->convertToNodeSpace(world))) return k;
        }
        return -1;
    }
    size_t effects(const char* path) { return effectsPlayed(*h, {path}); }
    eng::Vec2 crayonAt(int i) const { return scene()->crayon(i)->getPosition() + eng::Vec2{0, 60}; }
};

TEST_F(Coloring, PagesWalkARingAndPageOneIsTheSpread) {
    EXPECT_EQ(scene()->pageIndex(), 0);
    EXPECT_EQ(picture(RIGHT_BASE_TAG), nullptr);
    previous();
    EXPECT_EQ(scene()->pageIndex(), kRingPages - 1);
    next();
    EXPECT_EQ(scene()->pageIndex(), 0);
    next();
    EXPECT_EQ(scene()->pageIndex(), kSpreadPage);
    ASSERT_NE(picture(RIGHT_BASE_TAG), nullptr);
    EXPECT_EQ(picture(BASE_TAG)->getPosition(), kSpreadLeftAt);
    EXPECT_EQ(picture(RIGHT_BASE_TAG)->getPosition(), kSpreadRightAt);
    EXPECT_EQ(picture(BASE_TAG)->getChildrenCount(), size_t(kPages[kSpreadPage].regions + 1));
    EXPECT_EQ(picture(RIGHT_BASE_TAG)->getChildrenCount(), size_t(kPages[kSpreadRightPage].regions + 1));
    for (int i = 0; i < kRingPages - 1; ++i) next();
    EXPECT_EQ(scene()->pageIndex(), 0);
    EXPECT_EQ(effects(common::kTouchSound), size_t(kRingPages + 2));
}

TEST_F(Coloring, RegionFilesAreDrawnInTheirPagesOrder) {
    const struct {
        int page, region, file;
    } cases[] = {{0, 0, 14}, {0, 1, 15}, {0, 2, 10}, {0, 6, 9}, {0, 9, 1},    {0, 14, 6},   {11, 8, 10},
                 {11, 9, 9}, {11, 10, 12}, {11, 11, 11}, {12, 15, 19}, {12, 18, 16}, {12, 19, 20}, {2, 4, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(scene()->regionPicturePath(c.page, c.region), regionPicture(kPages[c.page].folder, c.file))
            << c.page << " " << c.region;
    EXPECT_EQ(scene()->regionPicturePath(0, 0), "img/coloring_book/1/14.png");
    // Region 0 drawn first, the overlay last, over every region.
    eng::Node* base = picture();
    EXPECT_EQ(base->getChildren().back()->getTag(), int(OVERLAY_TAG));
    EXPECT_EQ(base->getChildren().back()->getLocalZOrder(), int(OVERLAY_Z));
}

TEST_F(Coloring, ATapColorsTheRegionOnTopAndFallsThroughItsEmptyPixels) {
    const int top = kPages[0].regions - 1;
    const eng::Vec2 p = onRegion(top);
    ASSERT_GE(p.x, 0);
    tapAt(p);
    EXPECT_EQ(scene()->selectedRegion(), top);
    EXPECT_EQ(region(top)->getColor(), kPalette[0]);
    EXPECT_EQ(effects(kColoringSound), 1u);
    // Somewhere inside a region's box but off its shape the tap reaches the one below.
    bool fellThrough = false;
    for (int k = top; k > 0 && !fellThrough; --k)
        for (int below = k - 1; below >= 0 && !fellThrough; --below) {
            const eng::Vec2 q = throughRegion(k, below);
            if (q.x < 0) continue;
            tapAt(q);
            EXPECT_EQ(scene()->selectedRegion(), below);
            EXPECT_EQ(region(below)->getColor(), kPalette[0]);
            fellThrough = true;
        }
    EXPECT_TRUE(fellThrough) << "no region's box reaches over another's shape on page 0";
    // Off every region nothing is colored.
    const size_t swishes = effects(kColoringSound);
    tapAt(picture()->convertToWorldSpace({1, 1}));
    EXPECT_EQ(effects(kColoringSound), swishes);
}

TEST_F(Coloring, ToolsSwitchModesAndTheirAnimationsStopOnLeaving) {
    const eng::Vec2 p = onRegion(kPages[0].regions - 1);
    tapAt(kEraser.position);
    EXPECT_EQ(scene()->toolMode(), SceneColoring::ERASE_MODE);
    EXPECT_GT(scene()->eraserTool()->getNumberOfRunningActions(), 0u);
    tapAt(kEraser.position);  // again: the wiggle does not double
    EXPECT_EQ(scene()->eraserTool()->getNumberOfRunningActions(), 1u);
    tapAt(kRandom.position);
    EXPECT_EQ(scene()->toolMode(), SceneColoring::RANDOM_MODE);
    EXPECT_EQ(scene()->eraserTool()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(scene()->eraserTool()->getRotation(), 0);
    tapAt(p);
    EXPECT_EQ(effects(kColoringSound), 1u);
    EXPECT_EQ(scene()->colorIndex(), 0);  // the random colour leaves the crayon where it was
    tapAt(crayonAt(5));
    EXPECT_EQ(scene()->toolMode(), SceneColoring::COLOR_MODE);
    EXPECT_EQ(scene()->randomTool()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(scene()->randomTool()->getScaleX(), 1.0);
    EXPECT_EQ(scene()->colorIndex(), 5);
    EXPECT_DOUBLE_EQ(scene()->crayon(5)->getPositionY(), kCrayonRaise);
    EXPECT_DOUBLE_EQ(scene()->crayon(0)->getPositionY(), 0);
    tapAt(crayonAt(5));  // the chosen crayon again: lowered and raised at once, so it stays up
    EXPECT_DOUBLE_EQ(scene()->crayon(5)->getPositionY(), kCrayonRaise);
    tapAt(p);
    EXPECT_EQ(region(kPages[0].regions - 1)->getColor(), kPalette[5]);
    tapAt(kEraser.position);
    tapAt(p);
    EXPECT_EQ(region(kPages[0].regions - 1)->getColor(), eng::Color3B::white());
    EXPECT_EQ(effects(kSwapSound), 1u);
    EXPECT_EQ(effects(kTickSound), 6u);
}

TEST_F(Coloring, TheTrashClearsBothHalvesOfTheSpreadAndAPageChangeLosesTheColors) {
    next();
    const eng::Vec2 left = onRegion(0, BASE_TAG), right = onRegion(0, RIGHT_BASE_TAG);
    ASSERT_GE(left.x, 0);
    ASSERT_GE(right.x, 0);
    tapAt(left);
    tapAt(right);
    EXPECT_EQ(region(0, BASE_TAG)->getColor(), kPalette[0]);
    EXPECT_EQ(region(0, RIGHT_BASE_TAG)->getColor(), kPalette[0]);
    tapAt(kTrash.position);
    h->runFor(0.3);
    EXPECT_EQ(region(0, BASE_TAG)->getColor(), eng::Color3B::white());
    EXPECT_EQ(region(0, RIGHT_BASE_TAG)->getColor(), eng::Color3B::white());
    EXPECT_EQ(effects(kSwapSound), 1u);
    tapAt(left);
    next();
    previous();
    EXPECT_EQ(region(0, BASE_TAG)->getColor(), eng::Color3B::white());
}

TEST_F(Coloring, HomeLeavesAfterTheButtonsPulse) {
    tapAt(kHome.position);
    EXPECT_TRUE(h->trace().eventsNamed("transition").empty());
    h->runFor(0.2);
    auto tr = h->trace().eventsNamed("transition");
    ASSERT_EQ(tr.size(), 1u);
    EXPECT_EQ(tr[0]["to"], "SceneMenu");
    EXPECT_EQ(tr[0]["duration"], 0.5);
}

TEST_F(Coloring, OnePixelReadFromTheFileIsThePixelOfTheWholePicture) {
    for (int k : {0, 9, kPages[0].regions - 1}) {
        const std::string file = eng::services().textures->resolve(scene()->regionPicturePath(0, k));
        const eng::Image whole = eng::decodePicture(file);
        ASSERT_TRUE(whole.valid());
        for (int row = 0; row < whole.height; row += 7)
            for (int column = 0; column < whole.width; column += 5) {
                eng::PicturePixel one;
                ASSERT_TRUE(eng::decodePixel(file, row, column, one));
                EXPECT_EQ(one.width, whole.width);
                EXPECT_EQ(one.height, whole.height);
                for (int b = 0; b < 4; ++b)
                    ASSERT_EQ(one.rgba[b], whole.rgba[(size_t(row) * whole.width + column) * 4 + b]) << row << "," << column;
            }
        eng::PicturePixel outside;
        EXPECT_FALSE(eng::decodePixel(file, whole.height, 0, outside));
    }
}

}  // namespace
