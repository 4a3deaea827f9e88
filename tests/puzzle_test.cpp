// The figure puzzle on the headless runner: the ring of seventeen puzzles and the theme each sets,
// the tray's layouts and scale, drops that snap (the target's edge included) or fly back, a placed
// piece staying put, the cat's feet taking each other's places, the buttons ignored while a piece
// moves or the show runs, and the almost and finish voices with the next deal after the puppet's jump.
#include <gtest/gtest.h>

#include <set>

#include "app/GlobalVar.h"
#include "scenes/ScenePuzzle.h"
#include "scenes/layouts/PuzzleLayout.h"
#include "test_support.h"

using namespace puzzle;

namespace {

class Puzzle : public ::testing::Test {
protected:
    std::unique_ptr<qa::Harness> h;
    void SetUp() override {
        h = startGame("ScenePuzzle");
        h->runFor(1.1);  // the pieces have spun into the tray
    }
    ScenePuzzle* scene() const { return dynamic_cast<ScenePuzzle*>(h->layer()); }
    eng::Node* piece(int i) const { return h->layer()->getChildByTag(i); }
    eng::Node* marker(int i) const { return h->layer()->getChildByTag(TARGET_TAG + i); }
    void drag(eng::Vec2 from, eng::Vec2 to) { dragTouch(*h, from, to); }
    // Drags piece i from the tray so that its centre lands on `to`.
    void dropPiece(int i, eng::Vec2 to) { drag(scene()->trayPosition(i), to); }
    void press(const layout::Button& b) {
        h->tap(b.position.x, b.position.y);
        h->step();
    }
    void goTo(int index) {
        while (scene()->puzzleIndex() != index) {
            press(kNext);
            h->runFor(1.1);
        }
    }
    size_t effects(std::initializer_list<const char*> paths) {
        size_t n = 0;
        for (const auto& e : h->trace().eventsNamed("effect"))
            for (const char* p : paths) n += e["path"] == p;
        return n;
    }
};

TEST_F(Puzzle, TheRingStartsAtTheRobotSisterAndEachPuzzleDressesItsMember) {
    EXPECT_EQ(scene()->puzzleIndex(), 0);
    EXPECT_EQ(GlobalVar::IDX_FINGER[themes::SISTER], 20);
    press(kPrevious);
    EXPECT_EQ(scene()->puzzleIndex(), kPuzzleCount - 1);
    press(kNext);
    EXPECT_EQ(scene()->puzzleIndex(), 0);
    for (int p = 1; p < kPuzzleCount; ++p) {
        press(kNext);
        ASSERT_EQ(scene()->puzzleIndex(), p);
        EXPECT_EQ(GlobalVar::IDX_FINGER[kPuzzles[p].member], kPuzzles[p].theme) << p;
        EXPECT_EQ(scene()->pieceCount(), kPuzzles[p].pieces);
        EXPECT_EQ(pictureOf(h->layer()->getChildByTag(SILHOUETTE_TAG)), silhouettePicture(kPuzzles[p]));
    }
    press(kNext);
    EXPECT_EQ(scene()->puzzleIndex(), 0);
}

TEST_F(Puzzle, PiecesWaitInTheTrayScaledIntoItsBox) {
    const struct {
        int puzzle;
        const eng::Vec2* tray;
    } cases[] = {{0, kTray7}, {2, kTray7}, {1, kTray8}};
    for (const auto& c : cases) {
        goTo(c.puzzle);
        h->runFor(1.1);
        const int n = scene()->pieceCount();
        std::set<std::pair<double, double>> used, expected;
        for (int i = 0; i < n; ++i) {
            used.insert({piece(i)->getPositionX(), piece(i)->getPositionY()});
            expected.insert({c.tray[i].x, c.tray[i].y});
            const eng::Rect box = piece(i)->getBoundingBox();
            EXPECT_LE(box.size.width, kTrayBox.width + 1) << c.puzzle << " " << i;
            EXPECT_LE(box.size.height, kTrayBox.height + 1) << c.puzzle << " " << i;
            EXPECT_TRUE(box.size.width >= kTrayBox.width - 1 || box.size.height >= kTrayBox.height - 1);
        }
        EXPECT_EQ(used, expected) << "puzzle " << c.puzzle;
    }
}

TEST_F(Puzzle, APieceSnapsOnItsTargetsEdgeAndFliesBackFromElsewhere) {
    const eng::Rect target = marker(0)->getBoundingBox();
    const size_t tryAgain = effects({common::kTryAgain[0], common::kTryAgain[1]});
    dropPiece(0, {target.maxX() + 1, target.midY()});
    EXPECT_FALSE(scene()->isTouchEnabled());
    press(kNext);  // ignored while the piece flies back
    EXPECT_EQ(scene()->puzzleIndex(), 0);
    h->runFor(0.5 + kOneFrame);
    EXPECT_EQ(piece(0)->getPosition(), scene()->trayPosition(0));
    EXPECT_DOUBLE_EQ(piece(0)->getScaleX(), scene()->trayScale(0));
    EXPECT_EQ(effects({common::kTryAgain[0], common::kTryAgain[1]}), tryAgain + 1);
    EXPECT_TRUE(scene()->isTouchEnabled());
    dropPiece(0, {target.maxX(), target.maxY()});
    press(kNext);  // ignored while it snaps
    h->runFor(0.2 + kOneFrame);
    EXPECT_TRUE(scene()->isPlaced(0));
    EXPECT_EQ(scene()->puzzleIndex(), 0);
    drag(marker(0)->getPosition(), {1600, 1200});  // a placed piece stays
    EXPECT_TRUE(scene()->isPlaced(0));
    EXPECT_FALSE(scene()->isDragging());
}

TEST_F(Puzzle, TheCatsFeetTakeEachOthersPlaces) {
    for (int first : {1, 2}) {
        goTo(2);
        if (first == 2) {  // once more from a fresh deal
            press(kNext);
            h->runFor(1.1);
            goTo(2);
        }
        h->runFor(1.1);
        const int other = first == 1 ? 2 : 1;
        eng::Node* dragged = piece(first);
        dropPiece(first, marker(other)->getPosition());
        h->runFor(0.2 + kOneFrame);
        // The dragged foot plays the other's part now, and sits in its place.
        EXPECT_EQ(dragged->getTag(), other);
        EXPECT_TRUE(scene()->isPlaced(other));
        EXPECT_FALSE(scene()->isPlaced(first));
        // The other foot, still in the tray, now goes to the dragged one's place.
        drag(piece(first)->getPosition(), marker(first)->getPosition());
        h->runFor(0.2 + kOneFrame);
        EXPECT_TRUE(scene()->isPlaced(first));
    }
}

TEST_F(Puzzle, TheLastPiecesSayAlmostThenFinishedAndThePuppetJumpsBeforeTheNextDeal) {
    const int n = scene()->pieceCount();
    for (int i = 0; i < n; ++i) {
        dropPiece(i, marker(i)->getPosition());
        h->runFor(0.2 + kOneFrame);
        if (i == n - 2) {
            EXPECT_EQ(effects({common::kAlmost[0], common::kAlmost[1], common::kAlmost[2]}), 0u);
            h->runFor(0.5);
            EXPECT_EQ(effects({common::kAlmost[0], common::kAlmost[1], common::kAlmost[2]}), 1u);
        }
    }
    // The show: the pieces are gone, the puppet jumps, the buttons wait.
    EXPECT_FALSE(h->layer()->getChildByTag(SILHOUETTE_TAG)->isVisible());
    press(kNext);
    EXPECT_EQ(scene()->puzzleIndex(), 0);
    h->runFor(0.5);
    EXPECT_EQ(effects({common::kFinish}), 1u);
    h->runFor(4.6 - 0.5 - 2 * kOneFrame - 0.2);
    EXPECT_EQ(scene()->puzzleIndex(), 0);
    h->runFor(0.3);
    EXPECT_EQ(scene()->puzzleIndex(), 1);
    EXPECT_TRUE(scene()->isTouchEnabled());
}

}  // namespace
