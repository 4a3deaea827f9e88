/*
 * Runs the card part of a quiz whose concrete scene supplies the run order and the hand. buildQuiz
 * sets up the layer and calls resetFinger a second later; nextQuestion deals the cards, and a tap
 * pulses one and ends in checkAnswer. A right answer leads back to resetFinger through the hosts'
 * cheer. Cards are found again by tags 0 to 2, which double as indices into cardValues_ and
 * cardSlots_.
 */
#include "scenes/FingerQuiz.h"

#include <cstdlib>

#include "app/GlobalVar.h"
#include "app/LayoutNodes.h"
#include "engine/actions/actions.h"
#include "scenes/QuizHosts.h"
#include "scenes/layouts/QuizLayout.h"

using namespace eng;

namespace {
constexpr int kCardZ = 3;
constexpr int kParticlesZ = 10;
}  // namespace

void FingerQuiz::sPop() const { playEffect(quiz::kPop); }

void FingerQuiz::buildQuiz(const layout::Sprite& title, const layout::Button& homeButton,
                           std::function<void(Button*)> home) {
    constexpr int kButtonsZ = 1;
    feedback_.fill();
    addSprite(*this, title);
    home_ = makeButton(homeButton, std::move(home));
    addChild(ButtonGroup::create({home_}), kButtonsZ);
    addSprite(*this, quiz::kTable);
    addQuizHosts(*this, generator_);
    auto listener = TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](const Touch& t) { return onTouchBegan(t); };
    addTouchListener(listener);
    preloadSound();
    RandomIdx();
    runAction(act::sequence({act::delay(1.0), act::callFunc([this] { resetFinger(); })}));
}

void FingerQuiz::nextQuestion(const char* const (&cardPictures)[5], const Vec2 (&cardAt)[3], double drop) {
    touchEnabled_ = false;
    ++counter_;
    // The new cards reuse these tags, so the old ones must go first or getChildByTag could return
    // a stale card.
    for (int tag : {0, 1, 2})
        if (Node* old = getChildByTag(tag)) old->removeFromParent(true);
    // counter_ starts at -1, so the first call asks question 0; a value of 5 is past the end of
    // order_ and must not reach the lookup below.
    if (counter_ > 4) {
        newRun();
        resetFinger();
        return;
    }
    const int answer = order_[counter_];
    cardValues_[0] = answer;
    cardValues_[1] = lrand48() % 5;
    cardValues_[2] = lrand48() % 5;
    while (cardValues_[1] == answer) cardValues_[1] = lrand48() % 5;
    while (cardValues_[2] == answer || cardValues_[2] == cardValues_[1]) cardValues_[2] = lrand48() % 5;
    // With slots drawn as 2, 2, 0, card 1 is redrawn to 0 or 1, and card 2 changes too if card 1
    // took 0.
    for (int& s : cardSlots_) s = lrand48() % 3;
    while (cardSlots_[1] == cardSlots_[0]) cardSlots_[1] = lrand48() % 3;
    while (cardSlots_[2] == cardSlots_[0] || cardSlots_[2] == cardSlots_[1]) cardSlots_[2] = lrand48() % 3;
    for (int i = 0; i < 3; ++i) {
        auto card = Sprite::create(cardPictures[cardValues_[i]]);
        const Vec2 at = cardAt[cardSlots_[i]];
        card->setPosition(at + Vec2{0, drop});
        addChild(card, kCardZ, i);
        // Slots 0, 1 and 2 start moving after 2.0, 2.3 and 2.6 seconds, whatever the card's index.
        card->runAction(act::sequence({act::delay(2.0 + cardSlots_[i] * 0.3), act::callFunc([this] { sPop(); }),
                                       act::easeBackOut(act::moveTo(1.0, at))}));
    }
}

bool FingerQuiz::onTouchBegan(const Touch& t) {
    const Vec2 p = t.getLocation();
    addChild(GlobalVar::particleEffect(p, 1), kParticlesZ);
    if (!touchEnabled_) return true;
    for (int i = 0; i < 3; ++i) {
        Node* card = getChildByTag(i);
        if (!card || !card->getBoundingBox().containsPoint(p)) continue;
        sTouch();
        chosen_ = i;
        std::vector<ActionPtr> pulse{act::scaleTo(0.2, 0.8)};
        if (ActionPtr say = whileTapped(cardValues_[i])) pulse.push_back(say);
        pulse.push_back(act::scaleTo(0.2, 1.2));
        pulse.push_back(act::scaleTo(0.2, 1.0));
        pulse.push_back(act::callFunc([this] { checkAnswer(); }));
        card->runAction(act::sequence(pulse));
        break;
    }
    return true;
}

void FingerQuiz::checkAnswer() {
    // nextQuestion puts the answer in card 0, so the index alone decides.
    if (chosen_ != 0) {
        sFalse();
        bTouchF();
        return;
    }
    sTrue();
    sendHandAway();
    cheerQuizHosts(*this, [this] { resetFinger(); });
}
