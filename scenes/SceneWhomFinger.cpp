/*
 * Deals the quiz's hand and asks about its fingers one at a time. RandomIdx builds a hand with all
 * five puppets hidden and shuffles the members into order_; resetFinger then steps counter_
 * through that order and shows the one finger it points to. Both find the hand by HAND_TAG, so
 * RandomIdx must have run before resetFinger.
 */
#include "scenes/SceneWhomFinger.h"

#include <cstdlib>

#include "app/LayoutNodes.h"
#include "app/SceneFactory.h"
#include "characters/Themes.h"
#include "engine/actions/actions.h"
#include "engine/core/stage.h"
#include "scenes/QuizHosts.h"
#include "scenes/SceneMenu.h"

using namespace eng;
using namespace whom;

ScenePtr SceneWhomFinger::createScene() { return createSceneOf<SceneWhomFinger>("SceneWhomFinger"); }

bool SceneWhomFinger::init() {
    if (!Layer::init()) return false;
    buildQuiz(kTitle, kHome, [this](Button* b) { defaultButtonCallback(b); });
    return true;
}

void SceneWhomFinger::RandomIdx() {
    // The old hand goes first, so that HAND_TAG finds only the new one.
    if (Node* old = getChildByTag(HAND_TAG)) old->removeFromParent(true);
    theme_ = kThemes[lrand48() % kThemeCount];
    for (int m = 0; m < 5; ++m) fingers_[m] = themes::fingerPicture(theme_, m);
    auto hand = makeSprite(kHand);
    for (int m = 0; m < 5; ++m) {
        auto finger = Sprite::create(fingers_[m]);
        finger->setPosition(kFingerAt[m]);
        finger->setRotation(kFingerTilt[m]);
        finger->setVisible(false);
        // The tag is the member index, which resetFinger uses to pick the finger to show.
        hand->addChild(finger, 0, m);
    }
    // The sway adds up to zero (10 - 20 + 10), so it repeats every 4 seconds without drifting.
    hand->runAction(act::repeatForever(act::sequence({act::rotateBy(1.0, 10), act::rotateBy(2.0, -20), act::rotateBy(1.0, 10)})));
    addChild(hand, kHand.z, kHand.tag);
    counter_ = -1;
    for (int& o : order_) o = -1;
    for (int i = 0; i < 5; ++i) {
        // Draws until a free slot (-1) turns up, which gives each member exactly one turn: if
        // member 0 draws slot 3, it is the answer when counter_ is 3.
        int s = lrand48() % 5;
        while (order_[s] != -1) s = lrand48() % 5;
        order_[s] = i;
    }
}

void SceneWhomFinger::newRun() {
    sFinish();
    RandomIdx();
}

void SceneWhomFinger::resetFinger() {
    const int before = counter_;
    nextQuestion(kMemberCards, kCards, kCardDrop);
    if (counter_ <= before) return;  // a new run has dealt its first question
    Node* hand = getChildByTag(HAND_TAG);
    const int answer = order_[counter_];
    for (int m = 0; m < 5; ++m) hand->getChildByTag(m)->setVisible(m == answer);
    // Touch opens 3 seconds after the hand starts to grow: 1 to grow and 2 of waiting.
    hand->runAction(act::sequence({act::easeBackOut(act::scaleTo(1.0, 1.0)), act::delay(2.0),
                                   act::callFunc([this] { bTouchF(); })}));
}

void SceneWhomFinger::sendHandAway() {
    if (Node* hand = getChildByTag(HAND_TAG)) hand->runAction(act::easeBackIn(act::scaleTo(1.0, 0)));
}

void SceneWhomFinger::defaultButtonCallback(Button* sender) {
    sTouch();
    if (sender == home_.get()) Stage::getInstance()->replaceScene(SceneMenu::createScene(), 0.2);
}
