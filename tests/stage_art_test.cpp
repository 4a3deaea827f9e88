// The song show's stage, hand and lines as generated (assets/song_*.cpp, assets/hand.cpp), seen at
// the places the song scene shows them (its description): the layers meet where they overlap (the
// rainbow's cut feet and the mountains' foot stay hidden, the trees stand on the meadow), every
// theme's finger puppets sit like caps on the hand's fingertips, where the song puts them and where
// the family builder does, the bee lands on the bloom, the lines keep clear of the home button, and
// no sprite is cut by its edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "characters/Themes.h"
#include "draw/canvas.h"
#include "draw/stage_kit.h"
#include "generated_pictures.h"
#include "scenes/layouts/PlayLayout.h"
#include "scenes/layouts/SongLayout.h"

using namespace artgen;
namespace st = artgen::stage;

namespace {

// The stage's pictures.
const testart::GeneratedPictures generated({"img/ui/bgSky", "img/ui/awan", "img/ui/rainbow/", "img/ui/bgMountain",
                                            "img/ui/bgLand", "img/ui/tree", "img/ui/bird/", "img/ui/flower",
                                            "img/ui/bee/", "img/hand.png", "img/ui/lyric", "img/ui/thumbnail/grid/title",
                                            "img/ui/button_grid", "img/ui/prev3", "img/ui/next3"});

// The alpha a picture placed by `anchor` at `at` (scaled by `scale`) shows at a screen point.
int alphaOnScreen(const Canvas& c, Vec at, Vec anchor, Vec screen, double scale = 1) {
    const double x = anchor.x * c.width() + (screen.x - at.x) / scale;
    const double y = anchor.y * c.height() + (screen.y - at.y) / scale;
    return c.alphaAt(int(std::floor(x)), int(std::floor(y)));
}

int alphaOnScreen(const Canvas& c, const st::Spot& s, Vec screen) {
    return alphaOnScreen(c, s.at, s.anchor, screen, s.scale);
}

using testart::touchingEdges;

// Both scenes' puppets on finger i of the hand picture: the song's at its finger rows, in the
// hand's own space, and the builder's at its fingertips in the scene, where the hand stands
// unturned on its row.
struct Caps {
    st::Fingertip song, builder;
};
Caps capsOn(const Canvas& hand, int i) {
    const Vec origin{play::kHand.position.x - play::kHand.anchor.x * hand.width(),
                     play::kHand.position.y - play::kHand.anchor.y * hand.height()};
    return {st::kFingertips[i], {vec(play::kMembers[i].fingertip) - origin, play::kMembers[i].angle}};
}

// A finger puppet from the built pack (the puppets' own tests check them against their rigs).
std::unique_ptr<Canvas> fromPack(const std::string& path) {
    std::ifstream in(std::filesystem::path(MOBBITY_TEST_ASSETS) / path, std::ios::binary);
    return Canvas::fromPng({std::istreambuf_iterator<char>(in), {}});
}

}  // namespace

TEST(StageArt, BackdropLayersCoverTheScreenAndHideEachOthersEdges) {
    const Canvas& sky = generated(st::kSky.path);
    const Canvas& mountains = generated(st::kMountain.path);
    const Canvas& land = generated(st::kLand.path);
    ASSERT_EQ(sky.width(), st::kScreenW);
    ASSERT_EQ(sky.height(), st::kScreenH);
    for (int y = 0; y < sky.height(); y += 31)
        for (int x = 0; x < sky.width(); x += 37) ASSERT_EQ(sky.alphaAt(x, y), 255) << x << "," << y;
    for (int x = 0; x < st::kScreenW; x += 8) {
        // The meadow is solid from the bottom of the screen up to its crest, and the mountains
        // reach down behind that crest, so no sky shows between the two.
        int crest = 0;
        while (alphaOnScreen(land, st::kLand, {x + 0.5, crest + 1.5}) == 255) ++crest;
        ASSERT_GT(crest, 400) << x;
        for (int y = 0; y < crest; y += 6) ASSERT_EQ(alphaOnScreen(land, st::kLand, {x + 0.5, y + 0.5}), 255) << x << "," << y;
        const double mountainFoot = st::kMountain.at.y - mountains.height() / 2.0;
        EXPECT_LT(mountainFoot, crest - 40) << x;
        for (double y = mountainFoot + 1; y < crest + 10; y += 5)
            ASSERT_EQ(alphaOnScreen(mountains, st::kMountain, {x + 0.5, y}), 255) << x << "," << y;
    }
    // The rainbow's bands end in a straight cut along their pictures' bottom edge: the mountains
    // hide it.
    for (int band = 1; band <= st::kRainbowBands; ++band) {
        const Canvas& b = generated("img/ui/rainbow/" + std::to_string(band) + ".png");
        for (int x = 0; x < b.width(); ++x)
            for (int y = 0; y < 6; ++y) {
                if (b.alphaAt(x, y) == 0) continue;
                const Vec screen{st::kRainbowAt.x - b.width() / 2.0 + x + 0.5, st::kRainbowAt.y - b.height() / 2.0 + y + 0.5};
                ASSERT_EQ(alphaOnScreen(mountains, st::kMountain, screen), 255) << band << ": " << x << "," << y;
            }
    }
    // Each tree's foot, the bottom middle of its picture, stands on the grass.
    for (Vec t : st::kTrees)
        EXPECT_EQ(alphaOnScreen(land, st::kLand, {t.x, t.y - st::kTreeH / 2.0 + 4}), 255) << t.x;
}

TEST(StageArt, RainbowBandsAreConcentricArcsThatMeetWithoutGaps) {
    // Up the middle of the pictures: one run of each band, violet innermost, red outermost, each
    // band reaching under the next one in so that no sky shows between them.
    int innerFrom = -1, innerTo = -1;
    for (int band = st::kRainbowBands; band >= 1; --band) {
        SCOPED_TRACE(band);
        const Canvas& b = generated("img/ui/rainbow/" + std::to_string(band) + ".png");
        ASSERT_EQ(b.width(), st::kRainbowW);
        ASSERT_EQ(b.height(), st::kRainbowH);
        const int x = b.width() / 2;
        int from = -1, to = -1, runs = 0;
        for (int y = 0; y < b.height(); ++y) {
            const bool on = b.alphaAt(x, y) >= 128;
            if (on && (y == 0 || b.alphaAt(x, y - 1) < 128)) ++runs, from = y;
            if (on) to = y;
        }
        EXPECT_EQ(runs, 1);
        if (innerTo >= 0) {
            EXPECT_LE(from, innerTo + 1) << "a gap inside the band";
            EXPECT_GT(from, innerFrom + 20);
            EXPECT_GT(to, innerTo + 20);
        }
        innerFrom = from, innerTo = to;
        // The same arc on its side, at the same radius; the middle of the arch is clear.
        const int r = (from + to) / 2;
        EXPECT_GE(b.alphaAt(x + int(r * std::sin(1.2)), int(r * std::cos(1.2))), 128);
        EXPECT_EQ(b.alphaAt(x, from / 2), 0);
    }
    // The red band's top nearly fills the pictures' height.
    EXPECT_GT(innerTo, st::kRainbowH * 0.95);
    EXPECT_LT(innerTo, st::kRainbowH - 1);
}

TEST(StageArt, FingerPuppetsSitLikeCapsOnTheFingertips) {
    const Canvas& hand = generated(st::kHand.path);
    ASSERT_EQ(hand.width(), st::kHand.w);
    ASSERT_EQ(hand.height(), st::kHand.h);
    EXPECT_EQ(touchingEdges(hand), 0);
    for (int i = 0; i < 5; ++i) {
        const Caps both = capsOn(hand, i);
        const st::Fingertip caps[2] = {both.song, both.builder};
        for (const st::Fingertip& f : caps) {
            SCOPED_TRACE(testing::Message() << "finger " << i << (&f == caps ? " in the song" : " in the builder"));
            const Vec up = st::direction(f.degrees), side{up.y, -up.x};
            auto at = [&](double along, double across) {
                const Vec p = f.at + up * along + side * across;
                return hand.alphaAt(int(std::floor(p.x)), int(std::floor(p.y)));
            };
            // The finger reaches up into the sleeve and ends inside it, under the puppet's head.
            EXPECT_EQ(at(-20, 0), 255);
            EXPECT_EQ(at(8, 0), 0);
            // Under the sleeve, up to its open end, the finger is narrower than the sleeve and
            // inside it.
            for (double along = -st::kSleeveDepth; along < -20; along += 10) {
                double from = 0, to = 0;
                while (at(along, from - 1) >= 128 && from > -st::kFingerW) --from;
                while (at(along, to + 1) >= 128 && to < st::kFingerW) ++to;
                const double wide = to - from + 1;
                EXPECT_LE(wide, st::kSleeveWidth - 2) << "at " << along;
                EXPECT_GT(wide, st::kSleeveWidth * 0.7) << "at " << along;
                EXPECT_GT(from, -st::kSleeveWidth / 2) << "at " << along;
                EXPECT_LT(to, st::kSleeveWidth / 2) << "at " << along;
            }
            // Below the sleeve the bare finger goes on down into the palm.
            for (double along = -st::kSleeveDepth - 10; along > -st::kSleeveDepth - 80; along -= 10)
                EXPECT_EQ(at(along, 0), 255) << along;
        }
    }
    // The wrist: the middle of the bottom edge, the sprite's anchor, is the hand's.
    EXPECT_EQ(hand.alphaAt(hand.width() / 2, 8), 255);
}

// Every theme's finger puppets on the big hand, in the song and in the builder: wherever the hand
// shows inside a puppet's picture near its finger, the puppet covers it fully, so the finger goes
// up into the sleeve and no skin peeks out beside or above it. Only below the sleeve's open end
// does it show.
TEST(StageArt, EveryPuppetCapsItsFingerInBothScenes) {
    const Canvas& hand = generated(st::kHand.path);
    constexpr double w = st::kFingerW, h = st::kFingerH;
    constexpr double kRim = 20;  // the sleeve's rim rounds off toward its sides this far up
    for (int m = 0; m < themes::kMemberCount; ++m) {
        const Caps both = capsOn(hand, m);
        for (int t = 0; t < themes::kThemeCount; ++t) {
            const std::string path = themes::fingerPicture(t, m);
            if (path.empty()) continue;
            SCOPED_TRACE(path);
            const auto puppet = fromPack(path);
            ASSERT_EQ(puppet->width(), w);
            ASSERT_EQ(puppet->height(), h);
            // The sleeve's open end: the lowest row the puppet covers down its middle.
            int open = 0;
            while (open < h / 2 && puppet->alphaAt(int(w / 2), open) < 250) ++open;
            for (const st::Fingertip& cap : {both.song, both.builder}) {
                const Vec up = st::direction(cap.degrees), side{up.y, -up.x};
                int bare = 0;
                for (double v = open - h / 2 + kRim; v < h / 2; v += 2)
                    for (double u = -80; u <= 80; u += 2) {
                        const Vec p = cap.at + side * u + up * v;
                        if (hand.alphaAt(int(std::floor(p.x)), int(std::floor(p.y))) < 128) continue;
                        bare += puppet->alphaAt(int(std::floor(w / 2 + u)), int(std::floor(h / 2 + v))) < 250;
                    }
                EXPECT_EQ(bare, 0) << (&cap == &both.song ? "in the song" : "in the builder");
            }
        }
    }
}

TEST(StageArt, BeeLandsOnTheBloomAndFlowerStaysOnScreen) {
    const Canvas& flower = generated(st::kFlower.path);
    const Canvas& bee = generated("img/ui/bee/1.png");
    ASSERT_EQ(flower.width(), st::kFlower.w);
    ASSERT_EQ(flower.height(), st::kFlower.h);
    // The bee's feet: the lowest row of its picture with ink in it.
    int feet = 0;
    while (feet < bee.height()) {
        bool any = false;
        for (int x = 0; x < bee.width(); ++x) any = any || bee.alphaAt(x, feet) >= 128;
        if (any) break;
        ++feet;
    }
    ASSERT_LT(feet, bee.height() / 4);
    const Vec under{st::kBeeAtFlower.x, st::kBeeAtFlower.y - bee.height() / 2.0 + feet};
    for (double dx : {-20.0, 0.0, 20.0})
        EXPECT_EQ(alphaOnScreen(flower, st::kFlower, under + Vec{dx, -4}), 255) << dx;
    // The whole flower shows between the screen's sides, its stem running off the bottom.
    const double left = st::kFlower.at.x - st::kFlower.anchor.x * flower.width() * st::kFlower.scale;
    const double right = left + flower.width() * st::kFlower.scale;
    EXPECT_GE(left, 0);
    EXPECT_LE(right, st::kScreenW);
    EXPECT_EQ(touchingEdges(flower, false), 0);
}

TEST(StageArt, TheFlowerLeavesEveryThemeCardInSight) {
    // Drawn after the cards, the flower would cover what it overlaps: no card's ink comes within
    // kGap of the flower's ink, wherever a card stands on its page.
    constexpr double kGap = 6;
    const Canvas& flower = generated(st::kFlower.path);
    const double fx0 = st::kFlower.at.x - st::kFlower.anchor.x * flower.width() * st::kFlower.scale;
    const double fy0 = st::kFlower.at.y - st::kFlower.anchor.y * flower.height() * st::kFlower.scale;
    const double fx1 = fx0 + flower.width() * st::kFlower.scale, fy1 = fy0 + flower.height() * st::kFlower.scale;
    auto flowerNear = [&](Vec p) {
        for (double dy = -kGap; dy <= kGap; dy += 2)
            for (double dx = -kGap; dx <= kGap; dx += 2)
                if (alphaOnScreen(flower, st::kFlower, p + Vec{dx, dy}) > 16) return true;
        return false;
    };
    for (int i = 0; i < song::kThumbnails; ++i) {
        const std::unique_ptr<Canvas> card = fromPack(themes::gridThumbnailPicture(themes::kGridThemes[i]));
        ASSERT_NE(card, nullptr) << i;
        const Vec at = vec(song::gridPosition(i)) - Vec{song::kPageWidth * (i / 9), 0};
        const Vec corner{at.x - card->width() / 2.0, at.y - card->height() / 2.0};
        const double x0 = std::max(corner.x, fx0 - kGap), x1 = std::min(corner.x + card->width(), fx1 + kGap);
        const double y0 = std::max(corner.y, fy0 - kGap), y1 = std::min(corner.y + card->height(), fy1 + kGap);
        int touching = 0;
        for (double y = std::floor(y0) + 0.5; y < y1; ++y)
            for (double x = std::floor(x0) + 0.5; x < x1; ++x)
                if (alphaOnScreen(*card, corner, {0, 0}, {x, y}) > 16 && flowerNear({x, y})) ++touching;
        EXPECT_EQ(touching, 0) << "card " << i;
    }
}

TEST(StageArt, SpritesAreWholeAndWingFramesMatch) {
    const struct {
        std::string path;
        int w, h;
        bool bottom;  // whether the bottom edge must be clear too
    } sprites[] = {
        {st::kCloudPath, st::kCloudW, st::kCloudH, true},
        {st::kTreePath, st::kTreeW, st::kTreeH, false},  // the trunk stands on the bottom edge
        {song::kBirdFrames[0], st::kBirdW, st::kBirdH, true}, {song::kBirdFrames[1], st::kBirdW, st::kBirdH, true},
        {song::kBirdFrames[2], st::kBirdW, st::kBirdH, true}, {song::kBirdFrames[3], st::kBirdW, st::kBirdH, true},
        {song::kBeeFrames[0], st::kBeeW, st::kBeeH, true},    {song::kBeeFrames[1], st::kBeeW, st::kBeeH, true},
        {song::kBeeFrames[2], st::kBeeW, st::kBeeH, true},    {song::kBeeFrames[3], st::kBeeW, st::kBeeH, true},
        {st::kGridButton.path, st::kGridButton.w, st::kGridButton.h, true},
        {st::kPreviousPage.path, st::kPreviousPage.w, st::kPreviousPage.h, true},
        {st::kNextPage.path, st::kNextPage.w, st::kNextPage.h, true},
        {"img/ui/thumbnail/grid/title.png", st::kGridTitleW, st::kGridTitleH, true},
    };
    for (const auto& s : sprites) {
        SCOPED_TRACE(s.path);
        const Canvas& c = generated(s.path);
        EXPECT_EQ(c.width(), s.w);
        EXPECT_EQ(c.height(), s.h);
        EXPECT_EQ(touchingEdges(c, s.bottom), 0);
    }
    // A wing beat: every frame differs from the resting one.
    for (const char* who : {"bird", "bee"})
        for (int f = 2; f <= 4; ++f) {
            const Canvas& rest = generated(std::string("img/ui/") + who + "/1.png");
            const Canvas& frame = generated(std::string("img/ui/") + who + "/" + std::to_string(f) + ".png");
            int changed = 0;
            for (int y = 0; y < rest.height(); ++y)
                for (int x = 0; x < rest.width(); ++x) changed += std::abs(rest.alphaAt(x, y) - frame.alphaAt(x, y)) > 64;
            EXPECT_GT(changed, 150) << who << " " << f;
        }
}

TEST(StageArt, LinesSpanTheTopAndKeepClearOfTheHomeButton) {
    const double homeHalf = st::kHomeSize / 2.0;
    const struct {
        std::string path;
        Vec at;
    } lines[] = {{"img/ui/lyric1.png", st::kLineAt}, {"img/ui/lyric2.png", st::kLineAt}, {"img/ui/lyric3.png", st::kLineAt},
                 {"img/ui/lyric4.png", st::kLineAt}, {"img/ui/lyric5.png", st::kLineAt}, {"img/ui/lyric6.png", st::kLineAt},
                 {"img/ui/lyric_end.png", st::kEndLineAt}, {song::kCodaLine.picture, st::kEndLineAt},
                 {"img/ui/thumbnail/grid/title.png", st::kGridTitleAt}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.path);
        const Canvas& c = generated(l.path);
        EXPECT_EQ(touchingEdges(c), 0);
        const double x0 = l.at.x - c.width() / 2.0, y0 = l.at.y - c.height() / 2.0;
        EXPECT_GE(x0, 0);
        EXPECT_LE(y0 + c.height(), st::kScreenH);
        // Nothing inside the home button's box, grown by the gap the lines keep.
        int inside = 0, wide = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                if (c.alphaAt(x, y) < 16) continue;
                const double sx = x0 + x + 0.5, sy = y0 + y + 0.5;
                inside += std::abs(sx - st::kHomeAt.x) < homeHalf + st::kButtonGap &&
                          std::abs(sy - st::kHomeAt.y) < homeHalf + st::kButtonGap;
                wide = std::max(wide, x);
            }
        EXPECT_EQ(inside, 0);
        // A banner across the top: most of the picture's width carries it.
        EXPECT_GT(wide, c.width() * 0.9);
    }
}
