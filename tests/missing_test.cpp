// The missing numbers on the headless runner: every row's deal, the 4 s the row and tiles take to
// arrive, drops on the right gap, the wrong gap and beside both, a placed tile staying put, the row
// counted aloud in order and time, and the finale that leads back to the menu after three rows.
#include <gtest/gtest.h>

#include <set>

#include "scenes/SceneMissing.h"
#include "scenes/layouts/MissingLayout.h"
#include "test_support.h"

using namespace missing;

namespace {

class Missing : public ::testing::Test {
protected:
    std::unique_ptr<qa::Harness> h;
    void SetUp() override { h = startGame("SceneMissing"); }
    SceneMissing* scene() const { return dynamic_cast<SceneMissing*>(h->layer()); }
    eng::Node* tile(int k) const { return h->layer()->getChildByTag(TILE_TAG + k); }
    void drag(eng::Vec2 from, eng::Vec2 to) { dragTouch(*h, from, to); }
    // The tile that holds the number of gap g, and one that fits no gap.
    int answer(int g) const { return scene()->answerTile(g); }
    int distractor() const {
        for (int k = 0; k < 4; ++k)
            if (k != answer(0) && k != answer(1)) return k;
        return -1;
    }
    eng::Vec2 gap(int g) const { return kRow[scene()->missingSlot(g)]; }
    size_t effects(std::initializer_list<std::string> paths) { return effectsPlayed(*h, paths); }
    size_t bursts() const { return burstsIn(h->layer()); }
    // Fills both gaps of the row on the table and waits for it to be counted and the next dealt.
    void solveRow() {
        for (int g = 0; g < 2; ++g) {
            drag(kTiles[answer(g)], gap(g));
            h->runFor(0.3 + 1.0 + kOneFrame);
        }
    }
};

TEST_F(Missing, RowsAreFourNumbersInARowWithTwoGapsAndTwoOtherTiles) {
    for (int row = 0; row < 3; ++row) {
        h->runFor(4 + kOneFrame);
        ASSERT_TRUE(scene()->isTouchEnabled()) << row;
        h->runFor(0.9);  // the last tile lands and hops
        EXPECT_NE(scene()->missingSlot(0), scene()->missingSlot(1));
        EXPECT_NE(answer(0), answer(1));
        for (int i = 1; i < 4; ++i) EXPECT_EQ(scene()->rowValue(i), scene()->rowValue(0) + i);
        EXPECT_GE(scene()->rowValue(0), 1);
        EXPECT_LE(scene()->rowValue(3), 9);
        std::set<int> tiles;
        for (int k = 0; k < 4; ++k) {
            tiles.insert(scene()->tileValue(k));
            EXPECT_EQ(tile(k)->getPosition(), kTiles[k]);
            bool inRow = false;
            for (int i = 0; i < 4; ++i) inRow |= scene()->rowValue(i) == scene()->tileValue(k);
            EXPECT_EQ(inRow, k == answer(0) || k == answer(1)) << "tile " << k;
        }
        EXPECT_EQ(tiles.size(), 4u);
        for (int g = 0; g < 2; ++g) EXPECT_EQ(scene()->tileValue(answer(g)), scene()->rowValue(scene()->missingSlot(g)));
        solveRow();
        h->runFor(2.7 + 1.0);
    }
    EXPECT_EQ(scene()->gamesDone(), 3);
    h->runFor(1.0 + 5.3 + 0.3);
    auto tr = h->trace().eventsNamed("transition");
    ASSERT_EQ(tr.size(), 1u);
    EXPECT_EQ(tr[0]["to"], "SceneMenu");
    EXPECT_EQ(tr[0]["color"], "white");
}

TEST_F(Missing, NothingAnswersWhileTheRowArrives) {
    h->runFor(3.9);
    drag(kTiles[0], gap(0));
    EXPECT_FALSE(scene()->isDragging());
    EXPECT_EQ(bursts(), 0u);
    EXPECT_EQ(tile(0)->getPosition(), kTiles[0]);
}

TEST_F(Missing, DropsOnTheRightGapStayAndAllOthersGoBack) {
    h->runFor(5);
    const size_t tryAgain = effects({common::kTryAgain[0], common::kTryAgain[1]});
    // Beside both gaps: back home silently.
    drag(kTiles[answer(0)], {1024, 650});
    h->runFor(0.3 + kOneFrame);
    EXPECT_EQ(tile(answer(0))->getPosition(), kTiles[answer(0)]);
    EXPECT_TRUE(scene()->isTouchEnabled());
    // The right number on the other gap, and a number of no gap: judged wrong, back home.
    for (int k : {answer(0), distractor()}) {
        drag(kTiles[k], gap(k == answer(0) ? 1 : 0));
        h->runFor(0.3 + 0.3 + kOneFrame);
        EXPECT_EQ(tile(k)->getPosition(), kTiles[k]);
        EXPECT_DOUBLE_EQ(tile(k)->getScaleX(), 1);
    }
    EXPECT_EQ(effects({common::kTryAgain[0], common::kTryAgain[1]}), tryAgain + 2);
    // The right gap: it stays, big, and cannot be picked again.
    drag(kTiles[answer(0)], gap(0));
    h->runFor(0.3 + 1.0 + kOneFrame);
    EXPECT_EQ(tile(answer(0))->getPosition(), gap(0));
    EXPECT_DOUBLE_EQ(tile(answer(0))->getScaleX(), kRowScale);
    EXPECT_TRUE(scene()->isTouchEnabled());
    drag(gap(0), {1024, 650});
    EXPECT_EQ(tile(answer(0))->getPosition(), gap(0));
}

TEST_F(Missing, AFullRowIsCountedAloudInOrder) {
    h->runFor(5);
    solveRow();
    const double counted = h->time() - kOneFrame;
    h->runFor(2.0);
    std::vector<std::pair<double, std::string>> numbers;
    for (const auto& e : h->trace().eventsNamed("effect")) {
        const std::string path = e["path"];
        if (path.rfind("snd/number/", 0) == 0) numbers.push_back({e["t"].get<double>(), path});
    }
    ASSERT_EQ(numbers.size(), 4u);
    const double after[4] = {0, 0.5, 1.0, 1.5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(numbers[i].second, quiz::kNumberSounds[scene()->rowValue(i)]) << i;
        EXPECT_NEAR(numbers[i].first - counted, after[i], 2.0 / 60) << i;
    }
}

}  // namespace
