/*
 * Supplies the question side of a quiz whose cards and taps the base class handles. RandomIdx
 * shuffles the counts into order_ and rewinds counter_; resetFinger then raises the hand for
 * order_[counter_], and touches open once it is up. The hand is found again by HAND_TAG, so only
 * one may exist at a time.
 */
#include "scenes/SceneMathFinger.h"

#include "app/LayoutNodes.h"
#include "app/SceneFactory.h"
#include "app/Shuffle.h"
#include "engine/actions/actions.h"
#include "engine/core/stage.h"
#include "scenes/QuizHosts.h"
#include "scenes/SceneMenu.h"

using namespace eng;
using namespace math;

namespace {
// Number card v shows the number v + 1.
constexpr const char* kNumbers[5] = {quiz::kNumberCards[1], quiz::kNumberCards[2], quiz::kNumberCards[3],
                                     quiz::kNumberCards[4], quiz::kNumberCards[5]};
}  // namespace

ScenePtr SceneMathFinger::createScene() { return createSceneOf<SceneMathFinger>("SceneMathFinger"); }

bool SceneMathFinger::init() {
    if (!Layer::init()) return false;
    buildQuiz(kTitle, kHome, [this](Button* b) { defaultButtonCallback(b); });
    return true;
}

void SceneMathFinger::RandomIdx() {
    // Set one before the first entry, not on it.
    counter_ = -1;
    for (int v = 0; v < kCounts; ++v) order_[v] = v;
    shuffle(order_, kCounts);
}

void SceneMathFinger::resetFinger() {
    // The old hand must go before nextQuestion, since a hand found afterwards is taken as one just
    // dealt by a nested call.
    if (Node* old = getChildByTag(HAND_TAG)) old->removeFromParent(true);
    nextQuestion(kNumbers, kCards, kCardDrop);
    if (counter_ > 4 || getChildByTag(HAND_TAG)) return;  // a new run has dealt its first question
    auto hand = Sprite::create(kHands[order_[counter_]]);
    hand->setAnchorPoint(kHandAnchor);
    hand->setPosition(kHandAt - Vec2{0, kHandRise});
    addChild(hand, HAND_Z, HAND_TAG);
    hand->runAction(act::sequence({act::easeBackOut(act::moveTo(1.0, kHandAt)), act::delay(2.0),
                                   act::callFunc([this] { bTouchF(); })}));
    // The turns cancel out (10 - 20 + 10 = 0), so the sway never creeps to one side.
    hand->runAction(act::repeatForever(act::sequence({act::rotateBy(1.0, 10), act::rotateBy(2.0, -20), act::rotateBy(1.0, 10)})));
}

void SceneMathFinger::sendHandAway() {
    if (Node* hand = getChildByTag(HAND_TAG)) hand->runAction(act::easeBackIn(act::moveBy(1.4, {0, -kHandRise})));
}

ActionPtr SceneMathFinger::whileTapped(int value) {
    return act::callFunc([this, value] { sNumber(value); });
}

void SceneMathFinger::sNumber(int v) const {
    // Values count from 0, sounds from 1: value 2 plays kNumberSounds[3].
    if (v >= 0 && v < kCounts) playVoice(quiz::kNumberSounds[v + 1]);
}

void SceneMathFinger::defaultButtonCallback(Button* sender) {
    sTouch();
    if (sender == home_.get()) Stage::getInstance()->replaceScene(SceneMenu::createScene(), 0.5);
}
