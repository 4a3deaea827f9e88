#include "scenes/SceneSplash.h"

#include "app/SceneFactory.h"
#include "engine/actions/actions.h"
#include "engine/core/stage.h"
#include "scenes/SceneMenu.h"

using namespace eng;

namespace {

struct Placement {
    const char* picture;
    Vec2 anchor;
    Vec2 position;
};

// Mascot parts in the mascot's own 600 x 500 space, in drawing order.
const Placement kTail{"img/mascot/mub_tail.png", {0, 0}, {435, 382}};
const Placement kMouth{"img/mascot/mub_mouth.png", {1, 1}, {90, 258}};
const Placement kBody{"img/mascot/mub_body.png", {0.5, 0.5}, {317, 201}};
const Placement kHead{"img/mascot/mub_head.png", {0.5, 0.5}, {191, 336}};

constexpr Size kMascotSize{600, 500};
constexpr Vec2 kMascotStart{1024, 1856};  // above the top edge; it lands with its base at y = 656
constexpr double kMouthClosedScale = 0.5;

const Placement kFirstWord{"img/mascot/zarkel_txt.png", {0.5, 0.5}, {822, 488}};
const Placement kSecondWord{"img/mascot/mub_txt.png", {0.5, 0.5}, {1290, 488}};

SpritePtr place(const Placement& p) {
    auto s = Sprite::create(p.picture);
    s->setAnchorPoint(p.anchor);
    s->setPosition(p.position);
    return s;
}

// The three little turns of a word as it settles.
ActionPtr wobble() {
    return act::sequence({act::rotateBy(0.07, 10), act::rotateBy(0.14, -20), act::rotateBy(0.07, 10)});
}

}  // namespace

ScenePtr SceneSplash::createScene() { return createSceneOf<SceneSplash>("SceneSplash"); }

bool SceneSplash::init() {
    if (!Layer::init()) return false;

    auto background = Sprite::create("img/mascot/bg.png");
    background->setPosition(1024, 768);
    addChild(background);

    mascot_ = Sprite::create();
    mascot_->setContentSize(kMascotSize);
    mascot_->setAnchorPoint({0.5, 0});
    mascot_->setPosition(kMascotStart);
    tail_ = place(kTail);
    mouth_ = place(kMouth);
    mouth_->setScale(kMouthClosedScale);
    body_ = place(kBody);
    head_ = place(kHead);
    mascot_->addChild(tail_);
    mascot_->addChild(mouth_);
    mascot_->addChild(body_);
    mascot_->addChild(head_);
    addChild(mascot_);

    firstWord_ = place(kFirstWord);
    secondWord_ = place(kSecondWord);
    for (auto& word : {firstWord_, secondWord_}) {
        word->setScale(0);
        word->setOpacity(0);
        addChild(word);
    }

    animMub();
    return true;
}

void SceneSplash::animMub() {
    mascot_->runAction(act::sequence({
        act::delay(0.6),
        act::easeOut(act::moveBy(0.5, {0, -1200}), 0.5),
        act::callFunc([this] { sFall(); }),
        act::scaleTo(0.1, 1.4, 0.7),
        act::scaleTo(0.1, 1),
        act::callFunc([this] { animMouth(); }),
    }));
}

void SceneSplash::animMouth() {
    std::vector<ActionPtr> steps;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) steps.push_back(act::delay(0.15));
        steps.push_back(act::scaleTo(0.15, 1));
        steps.push_back(act::callFunc([this] { sMouth(); }));
        steps.push_back(act::scaleTo(0.15, kMouthClosedScale));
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
    secondWord_->runAction(act::sequence({
        act::delay(0.4),
        act::spawn({act::easeBackOut(act::scaleTo(0.4, 1)), act::fadeIn(0.5)}),
        wobble(),
        act::delay(0.6),
        act::callFunc([this] { animTail(); }),
    }));
}

void SceneSplash::animTail() {
    tail_->runAction(act::sequence({
        act::callFunc([this] { sTail(); }),
        act::rotateBy(0.15, -10),
        act::rotateBy(0.15, 10),
        act::callFunc([this] { sTail(); }),
        act::callFunc([this] { sHead(); }),
        act::rotateBy(0.15, -10),
        act::rotateBy(0.15, 10),
        act::delay(0.7),
        act::callFunc([this] { animHead(); }),
    }));
}

void SceneSplash::animHead() {
    head_->runAction(act::sequence({
        act::rotateBy(1.75, 20),
        act::rotateBy(0.5, -20),
        act::delay(0.4),
        act::callFunc([this] { NextScene(); }),
    }));
}

void SceneSplash::NextScene() { Stage::getInstance()->replaceScene(SceneMenu::createScene(), 0.5); }

void SceneSplash::sFall() const { playEffect("snd/mascot/fall.mp3"); }
void SceneSplash::sMouth() const { playEffect("snd/mascot/mouth.mp3"); }
void SceneSplash::sZarkelMub() const { playEffect("snd/mascot/zarkel_mub.mp3"); }
void SceneSplash::sTail() const { playEffect("snd/mascot/tail.mp3"); }
void SceneSplash::sHead() const { playEffect("snd/mascot/moo.mp3"); }
