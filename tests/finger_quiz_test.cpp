// The finger math and the whose-finger quiz on the headless runner, by the rules they share (one
// table of both scenes): three different cards with the right one in any slot, every count or
// member once per run and a fresh order after it, the 3 s appearance that only sparkles, a wrong tap
// answered at once again; and what each has of its own: the numbers said aloud, the one finger on
// the whose-finger hand at its place and tilt, the completion voice once a run.
#include <gtest/gtest.h>

#include <set>

#include "characters/Themes.h"
#include "scenes/SceneMathFinger.h"
#include "scenes/SceneWhomFinger.h"
#include "scenes/layouts/MathLayout.h"
#include "scenes/layouts/WhomLayout.h"
#include "test_support.h"

namespace {

struct Quiz {
    const char* scene;
    const eng::Vec2* cards;
};
const Quiz kQuizzes[] = {{"SceneMathFinger", math::kCards}, {"SceneWhomFinger", whom::kCards}};

class FingerQuizzes : public ::testing::TestWithParam<Quiz> {
protected:
    std::unique_ptr<qa::Harness> h;
    void SetUp() override { h = startGame(GetParam().scene); }
    FingerQuiz* quiz() const { return dynamic_cast<FingerQuiz*>(h->layer()); }
    eng::Vec2 cardAt(int card) const { return GetParam().cards[quiz()->cardSlot(card)]; }
    void tapCard(int card) {
        const eng::Vec2 p = cardAt(card);
        h->tap(p.x, p.y);
    }
    // Waits for the question to be open, taps the right card and waits for the next question.
    void answer() {
        while (!quiz()->isTouchEnabled()) h->step();
        tapCard(0);
        h->runFor(0.6 + 1.0 + 0.1);
    }
};

TEST_P(FingerQuizzes, ThreeDifferentCardsTheRightOneAnywhereEachAnswerOnceARun) {
    h->runFor(1.0 + kOneFrame);  // the first question is dealt
    std::set<int> slotsOfTheRightCard;
    for (int run = 0; run < 2; ++run) {
        std::set<int> asked;
        for (int q = 0; q < 5; ++q) {
            EXPECT_EQ(quiz()->questionCounter(), q);
            std::set<int> values{quiz()->cardValue(0), quiz()->cardValue(1), quiz()->cardValue(2)};
            std::set<int> slots{quiz()->cardSlot(0), quiz()->cardSlot(1), quiz()->cardSlot(2)};
            EXPECT_EQ(values.size(), 3u);
            EXPECT_EQ(slots.size(), 3u);
            for (int v : values) EXPECT_TRUE(v >= 0 && v < 5);
            EXPECT_EQ(quiz()->cardValue(0), quiz()->answerAt(q));
            asked.insert(quiz()->cardValue(0));
            slotsOfTheRightCard.insert(quiz()->cardSlot(0));
            answer();
        }
        EXPECT_EQ(asked.size(), 5u) << "run " << run;
    }
    EXPECT_GT(slotsOfTheRightCard.size(), 1u);
}

TEST_P(FingerQuizzes, TheAppearanceOnlySparklesAndAWrongTapCanBeTriedAgainAtOnce) {
    h->runFor(1.0 + 2.9);  // 0.1 s before the question opens
    EXPECT_FALSE(quiz()->isTouchEnabled());
    const size_t clicks = effectsPlayed(*h, {common::kTouchSound});
    tapCard(1);
    EXPECT_EQ(effectsPlayed(*h, {common::kTouchSound}), clicks);
    EXPECT_GT(burstsIn(h->layer()), 0u);
    h->runFor(0.2);
    ASSERT_TRUE(quiz()->isTouchEnabled());
    tapCard(1);
    h->runFor(0.6 + kOneFrame);
    EXPECT_EQ(effectsPlayed(*h, {common::kTryAgain[0], common::kTryAgain[1]}), 1u);
    EXPECT_EQ(quiz()->questionCounter(), 0);
    tapCard(0);
    h->runFor(0.6 + kOneFrame);
    EXPECT_EQ(effectsPlayed(*h, {common::kPraise[0], common::kPraise[1], common::kPraise[2], common::kPraise[3]}), 1u);
    h->runFor(1.1);
    EXPECT_EQ(quiz()->questionCounter(), 1);
}

INSTANTIATE_TEST_SUITE_P(Quizzes, FingerQuizzes, ::testing::ValuesIn(kQuizzes),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(MathFinger, ATappedCardSaysItsNumberAndTheHandShowsTheCount) {
    auto h = startGame("SceneMathFinger");
    h->runFor(4.0 + kOneFrame);
    auto* quiz = dynamic_cast<SceneMathFinger*>(h->layer());
    EXPECT_EQ(pictureOf(h->layer()->getChildByTag(math::HAND_TAG)), math::kHands[quiz->answerAt(0)]);
    const eng::Vec2 p = math::kCards[quiz->cardSlot(2)];
    h->tap(p.x, p.y);
    h->runFor(0.3);
    EXPECT_EQ(effectsPlayed(*h, {quiz::kNumberSounds[quiz->cardValue(2) + 1]}), 1u);
}

TEST(WhomFinger, OneFingerAtItsPlaceAndTiltAndTheCompletionVoiceOnceARun) {
    auto h = startGame("SceneWhomFinger");
    auto* quiz = dynamic_cast<SceneWhomFinger*>(h->layer());
    for (int q = 0; q < 6; ++q) {
        h->runFor(q == 0 ? 1.0 + kOneFrame : 0.0);
        while (!quiz->isTouchEnabled()) h->step();
        eng::Node* hand = h->layer()->getChildByTag(whom::HAND_TAG);
        const int member = quiz->cardValue(0);
        for (int m = 0; m < 5; ++m) {
            eng::Node* finger = hand->getChildByTag(m);
            EXPECT_EQ(finger->isVisible(), m == member);
            EXPECT_EQ(finger->getPosition(), whom::kFingerAt[m]);
            EXPECT_EQ(finger->getRotation(), whom::kFingerTilt[m]);
        }
        EXPECT_EQ(pictureOf(hand->getChildByTag(member)), themes::fingerPicture(quiz->theme(), member));
        EXPECT_EQ(effectsPlayed(*h, {common::kFinish}), q < 5 ? 0u : 1u) << q;
        const eng::Vec2 p = whom::kCards[quiz->cardSlot(0)];
        h->tap(p.x, p.y);
        h->runFor(1.7);
    }
}

}  // namespace
