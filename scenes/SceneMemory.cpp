/*
 * Plays the pairs game level by level. resetCard deals a level, onTouchBegan turns two cards,
 * ceckCard compares them, and ceckComplete counts what is matched and calls resetCard again, which
 * leaves for the menu after the last level. A card is found by its tag, which is its slot number
 * and also its index in values_ and positions_. Its state lives in the nodes: a visible face means
 * turned up, and a z-order other than CARD_Z means matched.
 */
#include "scenes/SceneMemory.h"

#include <cstdlib>

#include "app/GlobalVar.h"
#include "app/LayoutNodes.h"
#include "app/SceneFactory.h"
#include "app/Shuffle.h"
#include "characters/Themes.h"
#include "engine/actions/actions.h"
#include "engine/core/stage.h"
#include "scenes/SceneMenu.h"

using namespace eng;
using namespace memory;

ScenePtr SceneMemory::createScene() { return createSceneOf<SceneMemory>("SceneMemory"); }

bool SceneMemory::init() {
    if (!Layer::init()) return false;
    initSrc();
    home_ = makeButton(kHome, [this](Button* b) { defaultButtonCallback(b); });
    addChild(ButtonGroup::create({home_}), BUTTONS_Z);
    addSprite(*this, quiz::kTable);
    addSprite(*this, kTitle);
    auto listener = TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](const Touch& t) { return onTouchBegan(t); };
    addTouchListener(listener);
    opening();
    touchEnabled_ = false;
    resetGame();
    return true;
}

void SceneMemory::initSrc() {
    // One draw for the whole family, written to the shared theme table before generator_ makes a
    // puppet.
    const int theme = themes::kMemoryThemes[lrand48() % themes::kMemoryCount];
    // Every puppet of the game wears it, and the family keeps it after the game.
    for (int& t : GlobalVar::IDX_FINGER) t = theme;
    for (int i = 0; i < 2; ++i) backs_[i] = kBacks[i];
    feedback_.fill();
}

void SceneMemory::resetGame() {
    // resetCard adds one before it deals, so -1 makes the first deal level 0.
    level_ = -1;
    for (int m = 0; m < 5; ++m) deck_[m] = m;
    // Shuffled once a game, not once a level: a level with n pairs takes the first n entries, so
    // the members of one level come back in the next with one more.
    shuffle(deck_, 5);
    resetCard();
}

// A level out of range leaves the count and the positions as they were.
void SceneMemory::resetPosition(int level) {
    if (level < 0 || level >= kLevels) return;
    count_ = kLayouts[level].cards;
    for (int i = 0; i < count_; ++i) positions_[i] = kLayouts[level].at[i];
}

// The card is at zero width after 0.2 s, so whoever runs this swaps the face at that moment, by a
// delay of 0.2.
ActionPtr SceneMemory::turn() { return act::sequence({act::scaleTo(0.2, 0, 1), act::scaleTo(0.2, 1)}); }

void SceneMemory::resetCard() {
    ++level_;
    if (level_ > kLevels - 1) {
        closing();
        return;
    }
    resetPosition(level_);
    open_ = 0;
    // Goes through kMaxCards slots, not count_, which already belongs to the new level. The -1
    // marks a slot as free for the deal below.
    for (int slot = 0; slot < kMaxCards; ++slot) {
        values_[slot] = -1;
        if (Node* old = getChildByTag(slot)) old->removeFromParent(true);
    }
    for (int k = 0; k < count_ / 2; ++k) {
        for (int copy = 0; copy < 2; ++copy) {
            // Draws again until the slot is free. The copies never outnumber the slots, so a free
            // one is left for each draw.
            int slot = lrand48() % count_;
            while (values_[slot] != -1) slot = lrand48() % count_;
            values_[slot] = deck_[k];
        }
    }
    // One back for the whole level, so the backs give no hint about the pairs.
    const std::string& back = backs_[lrand48() % 2];
    for (int j = 0; j < count_; ++j) {
        auto card = Sprite::create(back);
        auto face = Sprite::create(kFace);
        auto puppet = generator_.getCharacter(values_[j]);
        if (Node* mouth = puppet->getChildByTag(2)) mouth->stopActionByTag(1);  // no talking on a card
        const Size size = card->getContentSize();
        puppet->setAnchorPoint({0.5, 0});
        puppet->setPosition(size.width * 0.5, kPuppetLift);
        puppet->setScale(kPuppetScale);
        face->setPosition(size.width * 0.5, size.height * 0.5);
        face->addChild(puppet);
        face->setVisible(false);
        // As a child of the card, the face is squeezed, moved and spun along with it.
        card->addChild(face, 0, FACE_TAG);
        card->setPosition(positions_[j]);
        addChild(card, CARD_Z, j);
    }
    bTouchF();
}

bool SceneMemory::onTouchBegan(const Touch& t) {
    const Vec2 p = t.getLocation();
    addChild(GlobalVar::particleEffect(p, 1), PARTICLES_Z);
    if (!touchEnabled_) return true;
    for (int i = 0; i < count_; ++i) {
        Node* card = getChildByTag(i);
        if (!card) continue;
        Node* face = card->getChildByTag(FACE_TAG);
        // Skips cards already turned up, so one card can't be both halves of a pair, and matched
        // ones still flying off.
        if (!card->getBoundingBox().containsPoint(p) || face->isVisible() || card->getLocalZOrder() != CARD_Z) continue;
        sTouch();
        ++open_;
        touchEnabled_ = false;
        card->runAction(turn());
        if (open_ == 1) {
            first_ = i;
            face->runAction(act::sequence({act::delay(0.2), act::show(), act::callFunc([this] { bTouchF(); })}));
        } else {
            open_ = 0;
            second_ = i;
            // The second face shows at 0.2 s and stays for 0.5 s, so the child sees it before the
            // two are compared.
            face->runAction(act::sequence({act::delay(0.2), act::show(), act::delay(0.5),
                                           act::callFunc([this] { ceckCard(); }), act::callFunc([this] { bTouchF(); })}));
        }
    }
    return true;
}

void SceneMemory::ceckCard() {
    Node* a = getChildByTag(first_);
    Node* b = getChildByTag(second_);
    if (values_[first_] == values_[second_]) {
        sTrue();
        addChild(GlobalVar::particleEffect(a->getPosition(), 5), PARTICLES_Z);
        addChild(GlobalVar::particleEffect(b->getPosition(), 5), PARTICLES_Z);
        // The new z-order is the mark of a matched card, read by onTouchBegan and ceckComplete,
        // besides drawing it over the others.
        a->setLocalZOrder(MATCHED_Z);
        b->setLocalZOrder(MATCHED_Z);
        auto flyOff = [](double degrees) {
            return act::spawn({act::easeOut(act::moveBy(1.0, {0, -1500}), 0.5),
                               act::easeOut(act::rotateBy(1.0, degrees), 0.5)});
        };
        a->runAction(act::sequence({flyOff(-180), act::hide()}));
        // Starts 0.1 s after the first card, so the check at 1.1 s comes when both have been
        // hidden.
        b->runAction(act::sequence({act::delay(0.1), flyOff(180), act::hide(), act::callFunc([this] { ceckComplete(); })}));
        return;
    }
    sFalse();
    a->runAction(turn());
    b->runAction(turn());
    // Both faces hide at 0.2 s, when the turn has squeezed the cards to nothing.
    a->getChildByTag(FACE_TAG)->runAction(act::sequence({act::delay(0.2), act::hide(), act::callFunc([this] { bTouchF(); })}));
    b->getChildByTag(FACE_TAG)->runAction(act::sequence({act::delay(0.2), act::hide()}));
}

void SceneMemory::ceckComplete() {
    int matched = 0;
    for (int i = 0; i < count_; ++i)
        if (Node* card = getChildByTag(i); card && card->getLocalZOrder() != CARD_Z) ++matched;
    const bool done = matched == count_;
    // With four cards, the first pair gives 2 == 4 - 2 and plays the "almost" sound; the second
    // gives 4 and ends the level.
    if (matched == count_ - 2) sAlmost();
    else if (matched == count_) sFinish();
    if (done) runAction(act::sequence({act::delay(0.5), act::callFunc([this] { resetCard(); })}));
}

void SceneMemory::closing() const {
    unloadSound();
    Stage::getInstance()->replaceScene(SceneMenu::createScene(), 0.5);
}

void SceneMemory::defaultButtonCallback(Button* sender) {
    if (sender != home_.get()) return;
    sTouch();
    Stage::getInstance()->replaceScene(SceneMenu::createScene(), 0.5);
}
