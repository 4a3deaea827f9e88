/*
 * Lets the child dress a hand's five fingers one turn at a time by dragging a picture from a
 * sliding strip to the fingertip, then offers the song. resetFinger starts each turn: it advances
 * member_, deals the cards and opens touch once they have arrived; pickUp, onTouchMoved and drop
 * carry the choice, and a good drop calls resetFinger again until completeFamily ends the game.
 * Each card exists twice under one tag, a visible copy inside the clipping window and a hidden one
 * on the scene for dragging, and both must be moved together. Clouds, trees and bird react on
 * their own, behind separate ready flags.
 */
#include "scenes/ScenePlay.h"

#include <cstdlib>

#include "app/GlobalVar.h"
#include "app/LayoutNodes.h"
#include "app/SceneFactory.h"
#include "characters/Themes.h"
#include "engine/actions/actions.h"
#include "engine/core/stage.h"
#include "scenes/SceneMainSong.h"
#include "scenes/SceneMenu.h"

using namespace eng;
using namespace play;

namespace {

// The stage's clouds drift across the sky as in the song show, so the child can reach them.
constexpr Vec2 kCloudDrift{-4096, 0};
constexpr double kCloudDriftSeconds = 45;
// Indexed like the clouds from CLOUD1 on, which therefore have to stay consecutive in the stage
// table.
constexpr double kCloudSquash[3] = {0.6, 0.8, 0.4};  // the scale each cloud squashes to

constexpr double kHintDelay = 3;
// The cards wait 0.2 s and slide for 2 s, so they rest at 2.2 s. Opening earlier would let a slide
// still running on the held copy pull against the finger. Change it together with the timing in
// dealCards.
constexpr double kCardsArrive = 2.22;  // cards may be picked up this long after a turn starts
constexpr double kPageSeconds = 0.3;
constexpr double kBirdFrameSeconds = 0.2;

Sprite* cloud(const SpritePtr (&stage)[kStageSprites], int i) { return stage[song::CLOUD1 + i].get(); }

ActionPtr forever(std::vector<ActionPtr> steps) { return act::repeatForever(act::sequence(std::move(steps))); }

}  // namespace

ScenePtr ScenePlay::createScene() { return createSceneOf<ScenePlay>("ScenePlay"); }

// The order matters at the end: resetFinger deals the first cards into window_ and lights the
// first marker, so both have to exist by then.
bool ScenePlay::init() {
    if (!Layer::init()) return false;
    initSrc();
    buildButtons();
    buildStage();
    buildHand();
    for (int m = 0; m < themes::kMemberCount; ++m) markers_[m] = addSprite(*this, kMembers[m].marker);

    listenToDrags([this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
                  [this](const Touch& t) { onTouchEnded(t); });

    buildHint();
    window_ = ClippingRect::create(kWindow);
    window_->setName(kWindowName);
    addChild(window_, WINDOW_Z);
    resetFinger();
    return true;
}

void ScenePlay::initSrc() {
    feedback_.fill();
    cardCount_ = themes::kBuilderCount;
    // One before the first member, because resetFinger increments before it does anything else.
    member_ = -1;
    page_ = 0;
    touchAllowed_ = dragging_ = false;
    cloudsReady_ = treesReady_ = true;
}

// Building -------------------------------------------------------------------------------------------

void ScenePlay::buildButtons() {
    auto cb = [this](Button* b) { defaultButtonCallback(b); };
    home_ = makeButton(kHome, cb);
    stripBack_ = makeButton(kStripBack, cb);
    stripForward_ = makeButton(kStripForward, cb);
    startAgain_ = makeButton(kStartAgain, cb);
    addChild(ButtonGroup::create({home_, stripBack_, stripForward_, startAgain_}), BUTTONS_Z);
}

void ScenePlay::buildStage() {
    for (int i = 0; i < kStageSprites; ++i) stage_[i] = addSprite(*this, song::kStage[i]);
    // Each cloud drifts for 45 s, jumps back to its layout position and starts over. The drift is
    // relative, so without the jump the cloud would move further away on each pass.
    for (int i = 0; i < 3; ++i)
        cloud(stage_, i)->runAction(forever(
            {act::moveBy(kCloudDriftSeconds, kCloudDrift), act::place(song::kStage[song::CLOUD1 + i].position)}));
}

void ScenePlay::buildHand() {
    hand_ = addSprite(*this, kHand);
    playButton_ = makeSprite(kPlayButton);
    const Size button = playButton_->getContentSize();
    auto caption = makeSprite(kCaption);
    caption->setPosition(button.width / 2, button.height);  // on the button's top edge
    playButton_->addChild(caption, kCaption.z, kCaption.tag);
    // As children of the hand, the button and the note swing with it when completeFamily sets it
    // rocking. That is why touchPlay has to convert its point into the hand's space.
    hand_->addChild(playButton_, kPlayButton.z);
    musicNote_ = makeSprite(kMusicNote);
    hand_->addChild(musicNote_, kMusicNote.z);
}

void ScenePlay::buildHint() {
    addSprite(*this, kHintCircle);
    addSprite(*this, kHintHand);
    scheduleOnce([this] { showHint(); }, kHintDelay);
}

void ScenePlay::showHint() {
    Node* circle = getChildByTag(HINT_CIRCLE_TAG);
    Node* pointer = getChildByTag(HINT_HAND_TAG);
    if (!circle || !pointer) return;  // the second turn has already begun
    const Vec2 start = kHintStarts[lrand48() % 10];
    circle->runAction(forever({act::scaleTo(0.5, 0.4), act::scaleTo(0.5, 0.5)}));
    for (Node* n : {circle, pointer}) {
        n->setPosition(start);
        n->setVisible(true);
        // One loop takes 3 s. Only the first starts from the random point; after that both sprites
        // are put at kHintReturn. They run the same steps from the same place, so they stay
        // together.
        n->runAction(forever({act::delay(1), act::moveTo(1, kMembers[themes::DADDY].fingertip), act::delay(1),
                              act::place(kHintReturn)}));
    }
}

// Turns ----------------------------------------------------------------------------------------------

void ScenePlay::resetFinger() {
    // member_ is the finger now being dressed, 0 to 4. The value 5 means all are done, and
    // touchAllowed_ then stays false, as no turn is left to open it.
    ++member_;
    if (member_ == 1) {
        for (int tag : {HINT_CIRCLE_TAG, HINT_HAND_TAG})
            if (Node* n = getChildByTag(tag)) n->removeFromParent();
    }
    if (member_ >= 1 && member_ <= 5) {
        Sprite* done = markers_[member_ - 1].get();
        done->stopAllActions();
        done->setVisible(false);
    }
    if (member_ <= 4) {
        Sprite* marker = markers_[member_].get();
        marker->setVisible(true);
        marker->runAction(forever({act::fadeOut(0.4), act::fadeIn(0.4)}));
        if (Node* old = getChildByTag(PROMPT_TAG)) old->removeFromParent();
        auto ask = addSprite(*this, prompt(member_));
        ask->runAction(act::easeBackOut(act::moveTo(0.5, kPromptAt)));
        // Dealing first clears the old cards, including the one just dropped on the fingertip.
        // dressFinger then puts the same picture back as part of the hand.
        dealCards();
        if (member_ > 0) dressFinger(member_ - 1);
        page_ = 0;
        runAction(act::sequence({act::delay(kCardsArrive), act::callFunc([this] { bTouchF(); })}));
    } else if (member_ == 5) {
        completeFamily();
    }
}

// Visits both copies of each card, the scene's and the window's. except is a strip index, and both
// copies of that card are skipped.
void ScenePlay::eachCard(const std::function<void(Node*)>& f, int except) const {
    for (int t = 0; t < cardCount_; ++t) {
        if (t == except) continue;
        for (Node* card : {getChildByTag(t), window_->getChildByTag(t)})
            if (card) f(card);
    }
}

void ScenePlay::removeCards() {
    eachCard([](Node* card) { card->removeFromParent(); });
    for (int t = 0; t < cardCount_; ++t)
        if (Node* zone = getChildByTag(DROP_ZONE_TAG + t)) zone->removeFromParent();
}

void ScenePlay::dealCards() {
    removeCards();
    // Taken from card 0 and applied to all of them, so the cards keep the spacing they start with.
    const Vec2 slide = cardRest(0) - cardStart(0);
    for (int t = 0; t < cardCount_; ++t) {
        const std::string finger = themes::fingerPicture(themes::kBuilderThemes[t], member_);
        auto held = Sprite::create(finger);
        auto shown = Sprite::create(finger);
        for (auto& card : {held, shown}) {
            card->setPosition(cardStart(t));
            card->runAction(act::sequence({act::delay(0.2), act::moveBy(2, slide)}));
        }
        // The held copy makes the same slide unseen. It belongs to the scene because the window
        // would clip it as soon as it was dragged out.
        held->setVisible(false);
        addChild(held, CARD_Z, t);
        window_->addChild(shown, 0, t);
    }
    // Never shown: the zone only lends its bounding box to drop(), placed and turned like the
    // finger. Its picture has nothing to do with which card is accepted; any theme may be dropped
    // here.
    auto zone = Sprite::create(themes::fingerPicture(themes::kBuilderThemes[member_], member_));
    zone->setPosition(kMembers[member_].fingertip);
    zone->setRotation(kMembers[member_].angle);
    zone->setVisible(false);
    addChild(zone, DROP_ZONE_Z, DROP_ZONE_TAG + member_);
}

void ScenePlay::dressFinger(int member) {
    auto finger = Sprite::create(themes::fingerPicture(themes::kBuilderThemes[chosen_[member]], member));
    // kMembers gives the fingertip in scene coordinates. Converting it to the hand's space lets
    // the picture follow the hand when it rocks.
    finger->setPosition(hand_->convertToNodeSpace(convertToWorldSpace(kMembers[member].fingertip)));
    finger->setRotation(kMembers[member].angle);
    hand_->addChild(finger, DRESSED_FINGER_Z, DRESSED_FINGER_TAG + member);
}

void ScenePlay::completeFamily() {
    removeCards();
    dressFinger(themes::BABY);
    // Nothing is left to drop: the last prompt flies back up out of sight and the strip's arrows
    // go, so only the play button growing on the hand asks for a touch.
    if (Node* ask = getChildByTag(PROMPT_TAG)) ask->runAction(act::easeBackIn(act::moveTo(0.5, prompt(themes::BABY).position)));
    stripBack_->setVisible(false);
    stripForward_->setVisible(false);
    musicNote_->runAction(act::sequence({act::easeBackOut(act::scaleTo(0.3, 1)), act::callFunc([this] {
                                             musicNote_->runAction(
                                                 forever({act::moveBy(1, {0, 20}), act::moveBy(1, {0, -20})}));
                                         })}));
    playButton_->runAction(forever({act::scaleTo(0.5, 1.05), act::scaleTo(0.5, 0.98)}));
    // The turns of 10, -20 and 10 degrees add up to zero, so the 12 s loop ends at the angle where
    // it began and never creeps.
    hand_->runAction(forever({act::rotateBy(3, 10), act::rotateBy(6, -20), act::rotateBy(3, 10)}));
}

// Touches --------------------------------------------------------------------------------------------

bool ScenePlay::onTouchBegan(const Touch& t) {
    const Vec2 p = t.getLocation();
    addChild(GlobalVar::particleEffect(p, 1), PARTICLES_Z);
    if (touchAllowed_) pickUp(p);
    touchPlay(p);
    if (cloudsReady_) touchClouds(p);
    if (treesReady_) touchTrees(p);
    return true;
}

void ScenePlay::pickUp(Vec2 p) {
    const Vec2 inWindow = window_->convertToNodeSpace(p);
    for (int t = 0; t < cardCount_; ++t) {
        Node* shown = window_->getChildByTag(t);
        if (!shown || !shown->getBoundingBox().containsPoint(inWindow)) continue;
        Node* held = getChildByTag(t);
        // Closed from here until a missed card is back in the strip or the next turn has dealt.
        // This also blocks the strip's arrows, so pickUpPoint_ stays valid during the drag.
        touchAllowed_ = false;
        bMoveF();
        // The shown card's position is in window space, while the held copy lives on the scene.
        // Going through world space puts the copy exactly over the card it replaces.
        const Vec2 at = convertToNodeSpace(window_->convertToWorldSpace(shown->getPosition()));
        held->setPosition(at);
        chosen_[member_] = t;
        grabOffset_ = p - at;
        pickUpPoint_ = at;
        held->setVisible(true);
        shown->setVisible(false);
        return;
    }
}

bool ScenePlay::touchPlay(Vec2 p) {
    // A button that has not grown yet has nothing to hit.
    if (playButton_->getScaleX() == 0) return false;
    Node* caption = playButton_->getChildByTag(CAPTION_TAG);
    // The caption is tested separately because it sits on the button's top edge and sticks out of
    // its box. Each box is tested in its own parent's space: the hand's for the button, the
    // button's for the caption.
    if (!playButton_->getBoundingBox().containsPoint(hand_->convertToNodeSpace(p)) &&
        !caption->getBoundingBox().containsPoint(playButton_->convertToNodeSpace(p)))
        return false;
    sTouch();
    GlobalVar::MAIN_SONG = 1;
    Stage::getInstance()->replaceScene(SceneMainSong::createScene(), 0.5);
    return true;
}

void ScenePlay::touchClouds(Vec2 p) {
    for (int i = 0; i < 3; ++i) {
        Sprite* c = cloud(stage_, i);
        if (!c->getBoundingBox().containsPoint(p)) continue;
        cloudsReady_ = false;
        prefetchPictures(song::kRainbowPictures);
        // The squash runs beside the endless drift without disturbing it, as one changes scale and
        // the other position. The flag returns 5 s after the rainbow starts, which keeps a second
        // rainbow from overlapping the first.
        c->runAction(act::sequence({act::scaleTo(0.2, kCloudSquash[i]), act::scaleTo(0.2, song::kStage[song::CLOUD1 + i].scale),
                                    act::callFunc([this] { animasiRainbow(); }), act::delay(5),
                                    act::callFunc([this] { bCloudF(); })}));
        return;
    }
}

void ScenePlay::touchTrees(Vec2 p) {
    using song::TREE1, song::TREE2, song::TREE3;
    if (!stage(TREE1)->getBoundingBox().containsPoint(p) && !stage(TREE2)->getBoundingBox().containsPoint(p) &&
        !stage(TREE3)->getBoundingBox().containsPoint(p))
        return;
    treesReady_ = false;
    auto shake = [](Vec2 d) { return act::repeat(act::sequence({act::moveBy(0.2, d), act::moveBy(0.2, -d)}), 4); };
    stage(TREE1)->runAction(shake({20, 0}));
    stage(TREE2)->runAction(shake({0, 10}));
    // All three shakes last 4 x 0.4 = 1.6 s, so the end of the third stands for all of them.
    stage(TREE3)->runAction(act::sequence({shake({-20, 0}), act::callFunc([this] { bTreeF(); })}));
    // The trees are ready again after 1.6 s but the flight takes 10 s, so the bird may still be
    // away. It leaves its perch after 0.4 s and is put back exactly there, which makes the
    // position a reliable sign that it is free.
    if (stage(song::BIRD)->getPosition() == song::kStage[song::BIRD].position) flyBird();
}

void ScenePlay::flyBird() {
    Sprite* bird = stage(song::BIRD);
    const Size size = bird->getContentSize();
    std::vector<SpriteFrame> frames;
    for (int i : song::kWingBeat)
        frames.push_back(SpriteFrame::fromFile(song::kBirdFrames[i], Rect(0, 0, size.width, size.height)));
    // A leg is one 2.4 s hop with two runs of the wing frames. Four legs carry the bird 2400 to
    // the left and 800 up before it is put back.
    auto leg = act::spawn({act::jumpBy(2.4, {-600, 200}, 100, 1), act::repeat(act::animate(frames, kBirdFrameSeconds), 2)});
    bird->runAction(act::sequence({act::delay(0.4), act::repeat(leg, 4), act::place(song::kStage[song::BIRD].position)}));
}

void ScenePlay::animasiRainbow() {
    // Each band takes 4 s after its own delay of i / 7 s; band 6, for example, would end at about
    // 4.86 s. Longer fades or further bands need a longer wait in touchClouds.
    for (int i = 0; i < song::kRainbowBands; ++i)
        stage(song::StageSprite(song::RAINBOW1 + i))
            ->runAction(act::sequence({act::delay(i / 7.0), act::fadeIn(1), act::delay(2), act::fadeOut(1)}));
}

void ScenePlay::onTouchMoved(const Touch& t) {
    if (!dragging_) return;
    getChildByTag(chosen_[member_])->setPosition(t.getLocation() - grabOffset_);
}

// The point of release is ignored: drop() judges the card where the last move left it.
void ScenePlay::onTouchEnded(const Touch&) {
    if (!dragging_) return;
    dragging_ = false;
    drop();
}

void ScenePlay::drop() {
    const int chosen = chosen_[member_];
    Node* held = getChildByTag(chosen);
    Node* zone = getChildByTag(DROP_ZONE_TAG + member_);
    if (!zone->getBoundingBox().containsPoint(held->getPosition())) {
        sFalse();
        // A miss swaps the copies back only after the card has flown home, so it seems to slip
        // into the strip. chosen is captured by value for the delayed step.
        held->runAction(act::sequence({act::moveTo(0.3, pickUpPoint_), act::callFunc([this, chosen] {
                                           window_->getChildByTag(chosen)->setVisible(true);
                                           getChildByTag(chosen)->setVisible(false);
                                           bTouchF();
                                       })}));
        return;
    }
    const Member& m = kMembers[member_];
    // Stores the theme, not the strip index, in a global that outlives this scene.
    GlobalVar::IDX_FINGER[member_] = themes::kBuilderThemes[chosen];
    // The next turn starts after 2.3 s, when the other cards have finished their 2 s flight and
    // can be removed out of sight.
    held->runAction(act::sequence({act::spawn({act::rotateBy(0.3, m.angle), act::moveTo(0.3, m.fingertip)}),
                                   act::delay(2), act::callFunc([this] { resetFinger(); })}));
    const Vec2 away{cardCount_ * kCardSpacing + 1024, 0};
    eachCard([&](Node* card) { card->runAction(act::moveBy(2, away)); }, chosen);
    if (member_ <= themes::BROTHER) sTrue();
    else if (member_ == themes::SISTER) sAlmost();
    else sFinish();
}

// Buttons --------------------------------------------------------------------------------------------

void ScenePlay::pageStrip(int step) {
    page_ += step;
    touchAllowed_ = false;
    const Vec2 shift{-step * kCardSpacing, 0};
    eachCard([&](Node* card) { card->runAction(act::moveBy(kPageSeconds, shift)); });
    runAction(act::sequence({act::delay(0.31), act::callFunc([this] { bTouchF(); })}));
}

void ScenePlay::defaultButtonCallback(Button* sender) {
    sTouch();
    if (sender == home_.get()) {
        Stage::getInstance()->replaceScene(SceneMenu::createScene(), 0.5);
    } else if (sender == startAgain_.get()) {
        Stage::getInstance()->replaceScene(createScene(), 0.5);
    } else if (sender == stripBack_.get()) {
        // page_ starts each turn at 0 and changes by twos, so passing this test means it is at
        // least 2 and cannot go negative.
        if (touchAllowed_ && page_ >= 1) pageStrip(-2);
    } else if (sender == stripForward_.get()) {
        // With ten cards, for example, forward works at pages 0, 2 and 4 and stops at 6.
        if (touchAllowed_ && page_ < cardCount_ - 5) pageStrip(+2);
    }
}
