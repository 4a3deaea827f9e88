// The memory cards on the headless runner: the deal of every level, turning two cards, a match
// flying off and a miss turning back, the flag while cards turn and wait to be judged, the almost and
// finish voices, the next level after the last pair, and the way back to the menu after the fourth.
#include <gtest/gtest.h>

#include <set>

#include "app/GlobalVar.h"
#include "scenes/SceneMemory.h"
#include "scenes/layouts/MemoryLayout.h"
#include "test_support.h"

using namespace memory;

namespace {

class Memory : public ::testing::Test {
protected:
    std::unique_ptr<qa::Harness> h;
    void SetUp() override {
        h = startGame("SceneMemory");
        h->step();
    }
    SceneMemory* scene() const { return dynamic_cast<SceneMemory*>(h->layer()); }
    eng::Node* card(int slot) const { return h->layer()->getChildByTag(slot); }
    bool faceUp(int slot) const { return card(slot)->getChildByTag(FACE_TAG)->isVisible(); }
    void tapCard(int slot) {
        const eng::Vec2 p = scene()->cardPosition(slot);
        h->tap(p.x, p.y);
    }
    // The slots of one pair, and a slot of another member.
    std::pair<int, int> pairOf(int member) const {
        int a = -1, b = -1;
        for (int i = 0; i < scene()->cardCount(); ++i)
            if (scene()->cardValue(i) == member) (a < 0 ? a : b) = i;
        return {a, b};
    }
    // Turns both cards of every pair of the level, waiting for each to be judged.
    void solveLevel() {
        std::set<int> members;
        for (int i = 0; i < scene()->cardCount(); ++i) members.insert(scene()->cardValue(i));
        for (int m : members) {
            auto [a, b] = pairOf(m);
            tapCard(a);
            h->runFor(0.25);
            tapCard(b);
            h->runFor(0.75);
        }
    }
    size_t effects(std::initializer_list<std::string> paths) { return effectsPlayed(*h, paths); }
    size_t bursts() const { return burstsIn(h->layer()); }
};

TEST_F(Memory, EachLevelDealsItsPairsFromTheDeckWithOneBackPicture) {
    const int theme = GlobalVar::IDX_FINGER[0];
    for (int m = 1; m < 5; ++m) EXPECT_EQ(GlobalVar::IDX_FINGER[m], theme);  // one costume for the family
    for (int level = 0; level < kLevels; ++level) {
        ASSERT_EQ(scene()->level(), level);
        const int cards = kLayouts[level].cards;
        ASSERT_EQ(scene()->cardCount(), cards);
        std::map<int, int> perMember;
        std::set<std::string> backs;
        for (int i = 0; i < cards; ++i) {
            ++perMember[scene()->cardValue(i)];
            EXPECT_EQ(card(i)->getPosition(), kLayouts[level].at[i]);
            backs.insert(pictureOf(card(i)));
            EXPECT_FALSE(faceUp(i));
        }
        EXPECT_EQ(perMember.size(), size_t(cards / 2));
        for (const auto& [member, n] : perMember) EXPECT_EQ(n, 2) << "member " << member;
        EXPECT_EQ(backs.size(), 1u);
        EXPECT_EQ(card(cards), nullptr);
        solveLevel();
        h->runFor(1.2);  // the last pair flies off, then the next level 0.5 s later
    }
    // After the fourth level the game goes back to the menu by itself.
    auto tr = h->trace().eventsNamed("transition");
    ASSERT_EQ(tr.size(), 1u);
    EXPECT_EQ(tr[0]["to"], "SceneMenu");
    EXPECT_EQ(tr[0]["duration"], 0.5);
}

TEST_F(Memory, TwoCardsTurnAtATimeAndAreJudgedAfterTheyShow) {
    auto [a, b] = pairOf(scene()->cardValue(0));
    const int other = a == 0 ? (b == 1 ? 2 : 1) : 0;
    const int miss = scene()->cardValue(other) == scene()->cardValue(a) ? -1 : other;
    ASSERT_GE(miss, 0);
    tapCard(a);
    EXPECT_FALSE(scene()->isTouchEnabled());  // the turn runs
    tapCard(miss);
    h->runFor(0.1);
    EXPECT_FALSE(faceUp(miss));  // ignored while the first card turns
    h->runFor(0.15);
    EXPECT_TRUE(faceUp(a));
    EXPECT_TRUE(scene()->isTouchEnabled());
    tapCard(a);  // a turned card does nothing
    h->runFor(0.05);
    EXPECT_TRUE(scene()->isTouchEnabled());
    tapCard(miss);
    h->runFor(0.5);
    EXPECT_FALSE(scene()->isTouchEnabled());  // both shown, waiting to be judged
    EXPECT_TRUE(faceUp(miss));
    const size_t tryAgain = effects({common::kTryAgain[0], common::kTryAgain[1]});
    h->runFor(0.25);
    EXPECT_EQ(effects({common::kTryAgain[0], common::kTryAgain[1]}), tryAgain + 1);
    EXPECT_TRUE(scene()->isTouchEnabled());
    h->runFor(0.3);
    EXPECT_FALSE(faceUp(a));
    EXPECT_FALSE(faceUp(miss));
    EXPECT_EQ(card(a)->getLocalZOrder(), int(CARD_Z));
}

TEST_F(Memory, APairFliesOffAndTheFirstLevelSaysAlmostThenFinished) {
    const int first = scene()->cardValue(0);
    auto [a, b] = pairOf(first);
    tapCard(a);
    h->runFor(0.25);
    tapCard(b);
    h->runFor(0.75);
    EXPECT_EQ(card(a)->getLocalZOrder(), int(MATCHED_Z));
    EXPECT_EQ(card(b)->getLocalZOrder(), int(MATCHED_Z));
    h->runFor(1.2);
    EXPECT_FALSE(card(a)->isVisible());
    EXPECT_EQ(effects({common::kAlmost[0], common::kAlmost[1], common::kAlmost[2]}), 1u);
    // Touching the empty place, or nothing at all, only sparkles.
    const size_t clicks = effects({common::kTouchSound});
    const size_t sparkles = bursts();
    tapCard(a);
    h->tap(1024, 768);
    EXPECT_EQ(effects({common::kTouchSound}), clicks);
    EXPECT_EQ(bursts(), sparkles + 2);
    int other = 0;
    while (scene()->cardValue(other) == first) ++other;
    auto [c, d] = pairOf(scene()->cardValue(other));
    tapCard(c);
    h->runFor(0.25);
    tapCard(d);
    h->runFor(0.7 + 1.1 + kOneFrame);  // judged, then the second card's flight
    EXPECT_EQ(effects({common::kFinish}), 1u);
    EXPECT_EQ(scene()->level(), 0);
    h->runFor(0.5);
    EXPECT_EQ(scene()->level(), 1);
}

}  // namespace
