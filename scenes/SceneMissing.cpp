/*
 * Runs a number puzzle as a chain of timed actions: create_game deals a round, the touch handlers
 * carry one tile, and ceckMissing, ceckComplete and CHECK_GAME judge the drop, the row and the
 * round in turn. Cards are not kept in fields but found by tag, row cards under their slot number
 * and tiles under TILE_TAG plus their index, so a round's nodes must be gone before the next is
 * dealt. touchEnabled_ gates the steps: picking up a tile closes it, and it stays closed until the
 * tile is home again, a placed tile has been judged or a new round is ready.
 */
#include "scenes/SceneMissing.h"

#include <cstdlib>

#include "app/GlobalVar.h"
#include "app/LayoutNodes.h"
#include "app/SceneFactory.h"
#include "engine/actions/actions.h"
#include "engine/core/services.h"
#include "engine/core/stage.h"
#include "scenes/QuizHosts.h"
#include "scenes/SceneMenu.h"

using namespace eng;
using namespace missing;

namespace {

ActionPtr pop() { return act::callFunc([] { playEffect(quiz::kPop); }); }

}  // namespace

ScenePtr SceneMissing::createScene() { return createSceneOf<SceneMissing>("SceneMissing"); }

bool SceneMissing::init() {
    if (!Layer::init()) return false;
    feedback_.fill();
    home_ = makeButton(kHome, [this](Button* b) { defaultButtonCallback(b); });
    addChild(ButtonGroup::create({home_}), BUTTONS_Z);
    listenToDrags([this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
                  [this](const Touch& t) { onTouchEnded(t); });
    addSprite(*this, quiz::kTable);
    addQuizHosts(*this, generator_);
    addSprite(*this, kTitle);
    create_game();
    return true;
}

void SceneMissing::create_game() {
    touchEnabled_ = dragging_ = false;
    srand48(static_cast<long>(platformSeconds()));
    missing_[0] = lrand48() % 4;
    do missing_[1] = lrand48() % 4;
    while (missing_[1] == missing_[0]);
    // c is 0 to 5, so the row runs from c + 1 to c + 4 and never passes 9. With c = 2 the row is
    // 3, 4, 5, 6, and gaps in slots 1 and 3 make 4 and 6 the answers.
    const int c = lrand48() % 6;
    for (int i = 0; i < 4; ++i) rowValues_[i] = c + 1 + i;
    answerTiles_[0] = lrand48() % 4;
    do answerTiles_[1] = lrand48() % 4;
    while (answerTiles_[1] == answerTiles_[0]);
    // -1 marks a tile without a value yet. It equals no card number, so taken() can scan all four
    // tiles while some are still unset.
    for (int& v : tileValues_) v = -1;
    tileValues_[answerTiles_[0]] = rowValues_[missing_[0]];
    tileValues_[answerTiles_[1]] = rowValues_[missing_[1]];
    for (int k = 0; k < 4; ++k) {
        if (k == answerTiles_[0] || k == answerTiles_[1]) continue;
        // A decoy may match neither a row number nor another tile, so a tile fits one gap at most.
        // The row uses four of the nine numbers, which leaves five for the two decoys, so the
        // redraw can always end.
        auto taken = [&](int v) {
            for (int r : rowValues_)
                if (r == v) return true;
            for (int j = 0; j < 4; ++j)
                if (j != k && tileValues_[j] == v) return true;
            return false;
        };
        int v = lrand48() % 9 + 1;
        while (taken(v)) v = lrand48() % 9 + 1;
        tileValues_[k] = v;
    }
    for (int i = 0; i < 4; ++i) {
        const bool gap = i == missing_[0] || i == missing_[1];
        auto card = Sprite::create(gap ? quiz::kQuestionCard : quiz::kNumberCards[rowValues_[i]]);
        card->setPosition(kRow[i].x, kRowStartY);
        card->setScale(kRowScale);
        addChild(card, CARD_Z, i);
        card->runAction(act::sequence({act::delay(i * 0.5), pop(), act::easeBackOut(act::moveTo(1.0, kRow[i]))}));
    }
    for (int k = 0; k < 4; ++k) {
        auto t = Sprite::create(quiz::kNumberCards[tileValues_[k]]);
        t->setPosition(kTiles[k].x, kTileStartY);
        addChild(t, CARD_Z, TILE_TAG + k);
        t->runAction(act::sequence({act::delay(2.0), act::delay(k * 0.5), pop(), act::jumpTo(1.0, kTiles[k], 200, 1),
                                    act::jumpBy(0.4, {0, 0}, 10, 1)}));
    }
    // Touch opens at 4.0 s, though the last tile only leaves at 3.5 s and settles at 4.9 s. The
    // position test in onTouchBegan covers the tiles that are still moving.
    runAction(act::sequence({act::delay(4.0), act::callFunc([this] { bTouchF(); })}));
}

bool SceneMissing::onTouchBegan(const Touch& t) {
    if (!touchEnabled_) return true;
    const Vec2 p = t.getLocation();
    addChild(GlobalVar::particleEffect(p, 1), PARTICLES_Z);
    for (int k = 0; k < 4; ++k) {
        Node* n = tile(k);
        // A tile can be taken only while it sits exactly on its home place, which also locks a
        // tile that already fills a gap.
        if (!n || !n->getBoundingBox().containsPoint(p) || n->getPosition() != kTiles[k]) continue;
        touchEnabled_ = false;
        dragged_ = k;
        dragging_ = true;
        dragOffset_ = p - n->getPosition();
        n->runAction(act::scaleTo(0.2, kRowScale));
    }
    return true;
}

void SceneMissing::onTouchMoved(const Touch& t) {
    if (dragging_) tile(dragged_)->setPosition(t.getLocation() - dragOffset_);
}

void SceneMissing::onTouchEnded(const Touch& t) {
    if (!dragging_) return;
    dragging_ = false;
    // The tile's position decides the drop, not the finger's. The question card stays beneath a
    // placed tile, so a filled gap can be hit again; no other tile has its number, so ceckMissing
    // sends the newcomer home.
    const Vec2 p = t.getLocation() - dragOffset_;
    for (int g = 0; g < 2; ++g) {
        Node* gap = rowCard(missing_[g]);
        if (!gap->getBoundingBox().containsPoint(p)) continue;
        filledGap_ = g;
        tile(dragged_)->runAction(
            act::sequence({act::moveTo(0.3, gap->getPosition()), act::callFunc([this] { ceckMissing(); })}));
        return;
    }
    sendHome(dragged_);
}

// Undoes the shrink from the pick-up as well as the move. Touch reopens only on arrival, when the
// tile passes the home test again.
void SceneMissing::sendHome(int k) {
    tile(k)->runAction(act::sequence({act::spawn({act::moveTo(0.3, kTiles[k]), act::scaleTo(0.3, 1)}),
                                      act::callFunc([this] { bTouchF(); })}));
}

void SceneMissing::ceckMissing() {
    if (tileValues_[dragged_] != rowValues_[missing_[filledGap_]]) {
        sFalse();
        sendHome(dragged_);
        return;
    }
    sTrue();
    addChild(GlobalVar::particleEffect(tile(dragged_)->getPosition(), 2), PARTICLES_Z);
    tile(dragged_)->runAction(act::sequence({act::delay(1.0), act::callFunc([this] { ceckComplete(); })}));
}

int SceneMissing::numberOf(const Node* n) const {
    const int tag = n->getTag();
    return tag < TILE_TAG ? rowValues_[tag] : tileValues_[tag - TILE_TAG];
}

void SceneMissing::ceckComplete() {
    // A move ends exactly on its target, so an answer tile that is off its home place has been
    // accepted by a gap. If either is still at home the round goes on.
    if (tile(answerTiles_[0])->getPosition() == kTiles[answerTiles_[0]] ||
        tile(answerTiles_[1])->getPosition() == kTiles[answerTiles_[1]]) {
        bTouchF();
        return;
    }
    for (int i = 0; i < 4; ++i) {
        Node* n = rowCard(i);
        if (i == missing_[0] || i == missing_[1])
            for (int k = 0; k < 4; ++k)
                if (tileValues_[k] == rowValues_[i]) n = tile(k);
        const int number = numberOf(n);
        // The counts start at 0, 0.5, 1.0 and 1.5 s. The fourth node also ends the round, about
        // 2.7 s after the start.
        std::vector<ActionPtr> steps{act::delay(i < 3 ? i * 0.5 : 1.5), act::callFunc([this, number] { sNumber(number); }),
                                     act::scaleTo(0.12, kCountScale), act::scaleTo(0.12, kRowScale)};
        if (i == 3) {
            steps.push_back(act::delay(1.0));
            steps.push_back(act::callFunc([this] {
                animWin();
                CHECK_GAME();
            }));
        }
        n->runAction(act::sequence(steps));
    }
}

void SceneMissing::CHECK_GAME() {
    ++gamesDone_;
    if (gamesDone_ == 3) {
        runAction(act::sequence({act::delay(1.0), act::callFunc([this] { Show_Particle(); })}));
        return;
    }
    // The next deal reuses these tags, and a leftover node could be found in place of a new one.
    for (int tag : {0, 1, 2, 3, int(TILE_TAG), TILE_TAG + 1, TILE_TAG + 2, TILE_TAG + 3})
        if (Node* n = getChildByTag(tag)) n->removeFromParent(true);
    // Runs on the scene, since the cards that carried the count have just been removed.
    runAction(act::sequence({act::delay(1.0), act::callFunc([this] { create_game(); })}));
}

void SceneMissing::animWin() { cheerQuizHosts(*this); }

void SceneMissing::Show_Particle() {
    animWin();
    auto burst = [this](Vec2 at) { return act::callFunc([this, at] { addChild(GlobalVar::particleEffect(at, 2), PARTICLES_Z); }); };
    // The bursts come at 0.5, 0.9 and 1.3 s, and the scene leaves at 5.3 s.
    runAction(act::sequence({act::delay(0.5), burst({512, 600}), act::delay(0.4), burst({1024, 900}), act::delay(0.4),
                             burst({1536, 600}), act::delay(4.0), act::callFunc([this] { Exit(); })}));
}

void SceneMissing::sNumber(int n) const {
    if (n >= 0 && n < quiz::kDigits) playVoice(quiz::kNumberSounds[n]);
}

void SceneMissing::Exit() { Stage::getInstance()->replaceScene(SceneMenu::createScene(), 0.5, Color3B::white()); }

void SceneMissing::defaultButtonCallback(Button* sender) {
    sTouch();
    if (sender == home_.get()) Exit();
}
