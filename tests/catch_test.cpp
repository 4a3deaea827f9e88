// The floating puppet catch on the headless runner: the deal of every level with one puppet for each
// silhouette, drops on the right silhouette, the wrong one and none, the edges that hold a floating
// puppet and turn its spin, a placed puppet upright, and the finale that leads back to the menu.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "scenes/SceneCatch.h"
#include "scenes/layouts/CatchLayout.h"
#include "test_support.h"

using namespace catching;

namespace {

class Catch : public ::testing::Test {
protected:
    std::unique_ptr<qa::Harness> h;
    void SetUp() override {
        h = startGame("SceneCatch");
        h->step();
    }
    SceneCatch* scene() const { return dynamic_cast<SceneCatch*>(h->layer()); }
    eng::Node* puppet(int i) const { return h->layer()->getChildByTag(i); }
    eng::Node* silhouette(int k) const { return h->layer()->getChildByTag(SILHOUETTE_TAG + k); }
    // Catches puppet i where it floats now and drops it at `to`.
    void dropAt(int i, eng::Vec2 to) {
        dragTouch(*h, puppet(i)->getPosition(), to);
    }
    // The puppet that belongs to silhouette k.
    int owner(int k) const {
        for (int i = 0; i < scene()->puppetCount(); ++i)
            if (scene()->puppetPicture(i) == scene()->silhouettePicture(k)) return i;
        return -1;
    }
    void solveLevel() {
        for (int k = 0; k < scene()->silhouetteCount(); ++k) {
            dropAt(owner(k), silhouette(k)->getPosition());
            h->runFor(0.3 + 0.5 + kOneFrame);
        }
        h->runFor(1.5 + kOneFrame);
    }
};

TEST_F(Catch, EachLevelDealsDifferentPuppetsOneForEachSilhouetteAndTheLastLeadsToTheMenu) {
    for (int level = 0; level < kLevels; ++level) {
        ASSERT_EQ(scene()->level(), level);
        const Level& l = kLevelTable[level];
        ASSERT_EQ(scene()->silhouetteCount(), l.silhouettes);
        ASSERT_EQ(scene()->puppetCount(), l.puppets);
        std::set<int> pictures;
        for (int i = 0; i < l.puppets; ++i) pictures.insert(scene()->puppetPicture(i));
        EXPECT_EQ(pictures.size(), size_t(l.puppets));
        for (int k = 0; k < l.silhouettes; ++k) {
            EXPECT_EQ(silhouette(k)->getPosition(), l.at[k]);
            EXPECT_EQ(silhouette(k)->getColor(), eng::Color3B::black());
            int matches = 0;
            for (int i = 0; i < l.puppets; ++i) matches += scene()->puppetPicture(i) == scene()->silhouettePicture(k);
            EXPECT_EQ(matches, 1);
        }
        solveLevel();
    }
    h->runFor(3.0);
    auto tr = h->trace().eventsNamed("transition");
    ASSERT_EQ(tr.size(), 1u);
    EXPECT_EQ(tr[0]["to"], "SceneMenu");
}

TEST_F(Catch, ARightDropFillsAWrongOneFloatsOnWithTryAgainANoneDropSilently) {
    // Level 0: two silhouettes, their two puppets.
    const int first = owner(0), second = owner(1);
    const eng::Vec2 beside{1024, 1300};
    dropAt(first, beside);
    EXPECT_EQ(scene()->state(first), SceneCatch::FLOATING);
    EXPECT_TRUE(scene()->isTouchEnabled());
    EXPECT_EQ(effectsPlayed(*h, {common::kTryAgain[0], common::kTryAgain[1]}), 0u);
    EXPECT_NE(puppet(first)->getPosition(), beside);  // floating on from where it was dropped
    EXPECT_NEAR(puppet(first)->getPosition().distance(beside), 2 * std::sqrt(2.0), 1e-9);
    dropAt(second, silhouette(0)->getPosition());
    EXPECT_EQ(effectsPlayed(*h, {common::kTryAgain[0], common::kTryAgain[1]}), 1u);
    EXPECT_EQ(scene()->state(second), SceneCatch::FLOATING);
    EXPECT_EQ(silhouette(0)->getOpacity(), 255);
    dropAt(first, silhouette(0)->getPosition());
    EXPECT_EQ(scene()->state(first), SceneCatch::PLACED);
    EXPECT_EQ(silhouette(0)->getOpacity(), kFilledOpacity);
    h->runFor(0.3 + kOneFrame);
    EXPECT_EQ(puppet(first)->getPosition(), silhouette(0)->getPosition());
    EXPECT_EQ(puppet(first)->getRotation(), 0);
}

TEST_F(Catch, TheEdgesHoldAFloatingPuppetAndTurnItsSpin) {
    const struct {
        eng::Vec2 at, expected;
    } cases[] = {
        {{20, 700}, {kMinX + 1, -1}}, {{2040, 700}, {kMaxX, -1}}, {{900, 20}, {-1, kMinY + 1}}, {{900, 1530}, {-1, kMaxY - 1}}};
    for (const auto& c : cases) {
        const int i = owner(0);
        const eng::Vec2 from = puppet(i)->getPosition();
        h->down(from.x, from.y);
        h->step();
        h->move(c.at.x, c.at.y);
        h->step();
        h->up(c.at.x, c.at.y);  // dropped outside the box: set onto its edge on the next frame
        const double r0 = puppet(i)->getRotation();
        h->step();
        const eng::Vec2 p = puppet(i)->getPosition();
        if (c.expected.x >= 0) {
            EXPECT_EQ(p.x, c.expected.x);
        }
        if (c.expected.y >= 0) {
            EXPECT_EQ(p.y, c.expected.y);
        }
        const double r1 = puppet(i)->getRotation();
        h->step();
        EXPECT_DOUBLE_EQ(puppet(i)->getRotation() - r1, -(r1 - r0)) << "the bounce turns the spin";
    }
    // However long the run, a floating puppet never leaves the box.
    h->runFor(20);
    for (int i = 0; i < scene()->puppetCount(); ++i) {
        const eng::Vec2 p = puppet(i)->getPosition();
        EXPECT_GE(p.x, kMinX);
        EXPECT_LE(p.x, kMaxX);
        EXPECT_GE(p.y, kMinY);
        EXPECT_LE(p.y, kMaxY);
    }
}

}  // namespace
