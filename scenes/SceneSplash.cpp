/*
 * Plays the logo as one chain of timed actions started by init. Each stage runs a sequence whose
 * last callback starts the following stage, so the order lives in the sequences and no state flag
 * is kept. Along that path the mascot, mouth, words, tail and head take 1.3 + 1.2 + 1.78 + 1.3 +
 * 2.65 = 8.23 seconds, so changing one duration shifts everything after it.
 */
#include "scenes/SceneSplash.h"

#include "app/LayoutNodes.h"
#include "app/SceneFactory.h"
#include "engine/actions/actions.h"
#include "engine/core/stage.h"
#include "scenes/SceneMenu.h"
#include "scenes/layouts/MenuLayout.h"
#include "scenes/layouts/SplashLayout.h"

using namespace eng;

namespace {

// The three little turns of a word as it settles.
ActionPtr wobble() {
    constexpr double turn = splash::kWordWobbleDegrees;
    // The turns are relative and cancel out (t - 2t + t = 0), so the word ends at the angle it
    // began with, after 0.28 seconds.
    return act::sequence({act::rotateBy(0.07, turn), act::rotateBy(0.14, -2 * turn), act::rotateBy(0.07, turn)});
}

}  // namespace

ScenePtr SceneSplash::createScene() { return createSceneOf<SceneSplash>("SceneSplash"); }

bool SceneSplash::init() {
    if (!Layer::init()) return false;

    addSprite(*this, splash::kBackground);

    mascot_ = addSprite(*this, splash::kMascot);
    mascot_->setContentSize(splash::kMascotSize);
    // The parts are children of the mascot, so its fall and squash carry them along while each can
    // still turn or scale by itself.
    tail_ = addSprite(*mascot_, splash::kParts[splash::TAIL]);
    mouth_ = addSprite(*mascot_, splash::kParts[splash::MOUTH]);
    body_ = addSprite(*mascot_, splash::kParts[splash::BODY]);
    head_ = addSprite(*mascot_, splash::kParts[splash::HEAD]);

    firstWord_ = addSprite(*this, splash::kWords[splash::FIRST_WORD]);
    secondWord_ = addSprite(*this, splash::kWords[splash::SECOND_WORD]);

    animMub();
    return true;
}

void SceneSplash::animMub() {
    // The move is relative, so it ends at kMascotLanded only because the mascot starts at
    // kMascot.position. The landing squash goes wide and flat (1.4 by 0.7), then back to 1.
    mascot_->runAction(act::sequence({
        // The menu comes next: its pictures are decoded while the mascot plays.
        act::callFunc([] { prefetchPictures(menu::kPictures); }),
        act::delay(0.6),
        act::easeOut(act::moveBy(0.5, splash::kMascotLanded - splash::kMascot.position), 0.5),
        act::callFunc([this] { sFall(); }),
        act::scaleTo(0.1, 1.4, 0.7),
        act::scaleTo(0.1, 1),
        act::callFunc([this] { animMouth(); }),
    }));
}

void SceneSplash::animMouth() {
    std::vector<ActionPtr> steps;
    for (int i = 0; i < 3; ++i) {
        // Only the second and third openings have a pause before them: 3 x 0.3 + 2 x 0.15 = 1.2
        // seconds.
        if (i > 0) steps.push_back(act::delay(0.15));
        steps.push_back(act::scaleTo(0.15, 1));
        steps.push_back(act::callFunc([this] { sMouth(); }));
        steps.push_back(act::scaleTo(0.15, splash::kMouthClosedScale));
    }
    steps.push_back(act::callFunc([this] { animText(); }));
    mouth_->runAction(act::sequence(steps));
}

void SceneSplash::animText() {
    firstWord_->runAction(act::sequence({
        act::callFunc([this] { sZarkelMub(); }),
        act::spawn({act::easeBackOut(act::scaleTo(0.4, 1)), act::fadeIn(0.4)}),
        wobble(),
    }));
    // Both words run at once on their own nodes; this one ends last, so it carries the chain on.
    // Its spawn lasts as long as the longer action, the 0.5 fade, and the wobble waits for that.
    secondWord_->runAction(act::sequence({
        act::delay(0.4),
        act::spawn({act::easeBackOut(act::scaleTo(0.4, 1)), act::fadeIn(0.5)}),
        wobble(),
        act::delay(0.6),
        act::callFunc([this] { animTail(); }),
    }));
}

void SceneSplash::animTail() {
    // Each wag turns out and back by the same angle, so the tail comes to rest where it began.
    tail_->runAction(act::sequence({
        act::callFunc([this] { sTail(); }),
        act::rotateBy(0.15, splash::kTailWagDegrees),
        act::rotateBy(0.15, -splash::kTailWagDegrees),
        act::callFunc([this] { sTail(); }),
        act::callFunc([this] { sHead(); }),
        act::rotateBy(0.15, splash::kTailWagDegrees),
        act::rotateBy(0.15, -splash::kTailWagDegrees),
        act::delay(0.7),
        act::callFunc([this] { animHead(); }),
    }));
}

void SceneSplash::animHead() {
    head_->runAction(act::sequence({
        act::rotateBy(1.75, splash::kHeadTiltDegrees),
        act::rotateBy(0.5, -splash::kHeadTiltDegrees),
        act::delay(0.4),
        act::callFunc([this] { NextScene(); }),
    }));
}

void SceneSplash::NextScene() { Stage::getInstance()->replaceScene(SceneMenu::createScene(), 0.5); }

void SceneSplash::sFall() const { playEffect(splash::kFallSound); }
void SceneSplash::sMouth() const { playEffect(splash::kMouthSound); }
void SceneSplash::sZarkelMub() const { playEffect(splash::kNameSound); }
void SceneSplash::sTail() const { playEffect(splash::kTailSound); }
void SceneSplash::sHead() const { playEffect(splash::kMooSound); }
