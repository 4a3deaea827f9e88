// The figure puzzle's pictures against the puzzle table and the puppet rigs, over all seventeen
// puzzles: the pieces placed at their targets cover their silhouette and stay inside it, the
// solved figure is the member's puppet at rest (the rig lays those puppets out from the same
// targets) and holds together, every piece fits its tray box without an empty rim and waits inside
// its tray in any slot, and the two
// pieces that may take each other's places fit either place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/PuppetRig.h"
#include "characters/rigs/puzzle_cut.h"
#include "draw/canvas.h"
#include "generated_pictures.h"
#include "puppet_art_support.h"
#include "scenes/layouts/PuzzleLayout.h"

using namespace artgen;
using namespace puppetart;

namespace {

// A picture of the generated pack, read once.
const Canvas& packed(const std::string& path) {
    static std::map<std::string, std::unique_ptr<Canvas>> cache;
    auto it = cache.find(path);
    if (it == cache.end()) {
        std::ifstream in(std::string(MOBBITY_TEST_ASSETS) + "/" + path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        std::unique_ptr<Canvas> c = bytes.empty() ? std::make_unique<Canvas>(1, 1) : Canvas::fromPng(bytes);
        if (bytes.empty()) ADD_FAILURE() << "not in the pack: " << path;
        it = cache.emplace(path, std::move(c)).first;
    }
    return *it->second;
}

// The pieces of a puzzle laid at places (design points) into a canvas of `w` x `h` whose
// bottom-left corner is the design point `origin`.
std::unique_ptr<Canvas> laid(const puzzle::Puzzle& z, const std::vector<eng::Vec2>& places, int w, int h, Vec origin) {
    auto c = std::make_unique<Canvas>(w, h);
    for (int i = 0; i < z.pieces; ++i)
        placePicture(*c, packed(puzzle::piecePicture(z, i)), {places[std::size_t(i)].x - origin.x, places[std::size_t(i)].y - origin.y});
    return c;
}

std::vector<eng::Vec2> targets(const puzzle::Puzzle& z) {
    std::vector<eng::Vec2> t;
    for (int i = 0; i < z.pieces; ++i) t.push_back(z.parts[i].target);
    return t;
}

// Where the silhouette's pixels lie in design space.
Vec silhouetteOrigin(const Canvas& s) {
    return {puzzle::kSilhouetteAt.x - s.width() / 2.0, puzzle::kSilhouetteAt.y - s.height() / 2.0};
}

struct Fit {
    int uncovered = 0;  // silhouette pixels the pieces do not cover as densely: a dark rim or a gap
    int outside = 0;    // piece ink with no silhouette within a pixel
};

Fit fitOf(const Alpha& silhouette, const Alpha& pieces) {
    Fit f;
    for (int y = 0; y < silhouette.h; ++y)
        for (int x = 0; x < silhouette.w; ++x) {
            if (silhouette.at(x, y) > pieces.at(x, y) + 24) ++f.uncovered;
            if (pieces.at(x, y) < 128) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = silhouette.at(x + dx, y + dy) > 0;
            f.outside += !near;
        }
    return f;
}

class PuzzleArt : public ::testing::TestWithParam<int> {
protected:
    const puzzle::Puzzle& z = puzzle::kPuzzles[GetParam()];
};

std::string nameOf(const ::testing::TestParamInfo<int>& info) { return puzzle::kPuzzles[info.param].name; }

}  // namespace

TEST_P(PuzzleArt, PiecesAtTheirTargetsCoverTheSilhouetteAndStayInsideIt) {
    const Canvas& s = packed(puzzle::silhouettePicture(z));
    EXPECT_EQ(s.width() % 2, 0) << "the silhouette's corner falls between pixels";
    EXPECT_EQ(s.height() % 2, 0) << "the silhouette's corner falls between pixels";
    const Alpha silhouette(s);
    const Alpha pieces(*laid(z, targets(z), s.width(), s.height(), silhouetteOrigin(s)));
    const Fit f = fitOf(silhouette, pieces);
    EXPECT_EQ(f.uncovered, 0);
    EXPECT_EQ(f.outside, 0);
    EXPECT_EQ(puppetart::pieces(pieces), 1) << "the solved figure falls apart";
}

TEST_P(PuzzleArt, TheSolvedFigureIsThePuppetAtRest) {
    const rig::Puppet& p = *rig::puppet(z.theme, z.member);
    const int w = int(p.size.width), h = int(p.size.height);
    Canvas puppet(w, h);
    for (int i : rig::drawingOrder(p)) {
        const eng::Rect r = rig::partArea(p, i);
        placePicture(puppet, packed(p.folder() + p.parts[std::size_t(i)].file), {r.minX(), r.minY()}, {0, 0});
    }
    const eng::Vec2 o = rig::containerOrigin(z);
    const Alpha rest(puppet), solved(*laid(z, targets(z), w, h, {o.x, o.y}));
    int differ = 0, ink = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            ink += rest.at(x, y) >= 128;
            differ += std::abs(rest.at(x, y) - solved.at(x, y)) > 96;
        }
    ASSERT_GT(ink, 10000);
    EXPECT_LT(differ, ink / 500) << "the pieces at their targets are not the puppet";
    // Standing on its container's floor.
    EXPECT_LE(bounds(rest, 128).y0, 16);
}

TEST_P(PuzzleArt, EveryPieceFitsItsTrayBoxWithoutAnEmptyRim) {
    for (int i = 0; i < z.pieces; ++i) {
        const std::string path = puzzle::piecePicture(z, i);
        SCOPED_TRACE(path);
        const Canvas& c = packed(path);
        double scale = puzzle::kTrayBox.width / c.width();
        if (scale * c.height() > puzzle::kTrayBox.height) scale = puzzle::kTrayBox.height / c.height();
        // Big enough in the tray to tell what it is, and filled to its edges so the touch box and
        // the tray slot are the piece's.
        EXPECT_GE(scale, 0.38);
        const Bounds b = bounds(Alpha(c), 0);
        ASSERT_FALSE(b.empty());
        EXPECT_LE(b.x0 + (c.width() - 1 - b.x1), 60);
        EXPECT_LE(b.y0 + (c.height() - 1 - b.y1), 60);
    }
}

TEST_P(PuzzleArt, EveryPieceWaitsInsideItsTrayWhicheverSlotItIsDealtTo) {
    // Over every pixel of a waiting piece's ink the table shows its tray's pale floor, not the rim
    // nor the wood around it (the two are far apart in blue).
    const Canvas& table = packed(puzzle::kBackground.picture);
    const eng::Vec2* slots = z.pieces > 7 ? puzzle::kTray8 : puzzle::kTray7;
    for (int i = 0; i < z.pieces; ++i) {
        const Canvas& c = packed(puzzle::piecePicture(z, i));
        double scale = puzzle::kTrayBox.width / c.width();
        if (scale * c.height() > puzzle::kTrayBox.height) scale = puzzle::kTrayBox.height / c.height();
        for (int s = 0; s < z.pieces; ++s) {
            int over = 0;
            for (int y = 0; y < c.height(); y += 3)
                for (int x = 0; x < c.width(); x += 3) {
                    if (c.alphaAt(x, y) < 128) continue;
                    const int sx = int(slots[s].x + (x + 0.5 - c.width() / 2.0) * scale);
                    const int sy = int(slots[s].y + (y + 0.5 - c.height() / 2.0) * scale);
                    if (sx < 0 || sy < 0 || sx >= table.width() || sy >= table.height()) ++over;
                    else over += testart::colourAt(table, sx, sy)[2] < 180;
                }
            EXPECT_EQ(over, 0) << puzzle::piecePicture(z, i) << " in slot " << s;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllPuzzles, PuzzleArt, ::testing::Range(0, puzzle::kPuzzleCount), nameOf);

TEST(PuzzleArtPair, TheInterchangeablePiecesFitEachOthersPlaces) {
    int pairs = 0;
    for (const puzzle::Puzzle& z : puzzle::kPuzzles) {
        if (z.pairA < 0) continue;
        ++pairs;
        SCOPED_TRACE(z.name);
        const Canvas& a = packed(puzzle::piecePicture(z, z.pairA));
        const Canvas& b = packed(puzzle::piecePicture(z, z.pairB));
        EXPECT_EQ(a.width(), b.width());
        EXPECT_EQ(a.height(), b.height());
        // Swapped, the figure still covers its silhouette with nothing sticking out.
        std::vector<eng::Vec2> places = targets(z);
        std::swap(places[std::size_t(z.pairA)], places[std::size_t(z.pairB)]);
        const Canvas& s = packed(puzzle::silhouettePicture(z));
        const Fit f = fitOf(Alpha(s), Alpha(*laid(z, places, s.width(), s.height(), silhouetteOrigin(s))));
        EXPECT_LE(f.uncovered, 40);
        EXPECT_LE(f.outside, 40);
    }
    EXPECT_EQ(pairs, 1);
}
