/*
 * Deals a figure puzzle, judges every drop and moves on to the next one. Pieces and their hidden
 * markers are looked up by child tag, i and TARGET_TAG + i, so a tag decides which part a node
 * plays. Picking a piece up clears touchEnabled_; release leads through ceckCard either to
 * ceckComplete or to a flight back to the tray, and touches open again at the end of that path.
 * Changing the puzzle takes ChangeImage first and resetCard second, because the deal reads the
 * tables ChangeImage fills.
 */
#include "scenes/ScenePuzzle.h"

#include <cstdlib>

#include "app/GlobalVar.h"
#include "app/LayoutNodes.h"
#include "app/SceneFactory.h"
#include "engine/actions/actions.h"
#include "engine/core/stage.h"
#include "scenes/SceneMenu.h"

using namespace eng;
using namespace puzzle;

ScenePtr ScenePuzzle::createScene() { return createSceneOf<ScenePuzzle>("ScenePuzzle"); }

bool ScenePuzzle::init() {
    if (!Layer::init()) return false;
    initSrc();
    auto cb = [this](Button* b) { defaultButtonCallback(b); };
    previous_ = makeButton(kPrevious, cb);
    next_ = makeButton(kNext, cb);
    home_ = makeButton(kHome, cb);
    addChild(ButtonGroup::create({previous_, next_, home_}), BUTTONS_Z);
    addSprite(*this, kTitle);
    addSprite(*this, kBackground);

    listenToDrags([this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
                  [this](const Touch& t) { onTouchEnded(t); });

    opening();
    touchEnabled_ = false;
    resetCard();
    return true;
}

void ScenePuzzle::initSrc() {
    puzzle_ = 0;
    ChangeImage();
    feedback_.fill();
}

// Overwrites count_, targets and trays while the old pieces are still on the layer, so resetCard
// has to follow before anything else uses them.
void ScenePuzzle::ChangeImage() {
    const Puzzle& p = kPuzzles[puzzle_];
    count_ = p.pieces;
    for (int i = 0; i < count_; ++i) {
        targets_[i] = p.parts[i].target;
        piecePictures_[i] = piecePicture(p, i);
    }
    silhouette_ = silhouettePicture(p);
    member_ = p.member;
    // The puppet of the finished puzzle wears the puzzle's costume.
    GlobalVar::IDX_FINGER[member_] = p.theme;
    const Vec2* tray = count_ <= 7 ? kTray7 : kTray8;
    for (int i = 0; i < count_; ++i) trays_[i] = tray[i];
}

// Fits the piece's unscaled size into the tray box, by width first and by height if that is still
// too tall. For a box of 200 x 200, a 400 x 600 piece gets 0.5, would stand 300 high, and so ends
// at 200 / 600 = 0.33. Small pieces are enlarged, as nothing caps the scale at 1. A missing or
// empty piece gives 1.
double ScenePuzzle::trayScale(int i) const {
    const Node* n = piece(i);
    if (!n) return 1;
    const Size size = n->getContentSize();
    if (size.width <= 0 || size.height <= 0) return 1;
    double scale = kTrayBox.width / size.width;
    if (scale * size.height > kTrayBox.height) scale = kTrayBox.height / size.height;
    return scale;
}

bool ScenePuzzle::isPlaced(int i) const {
    const Node* p = piece(i);
    const Node* m = marker(i);
    // Exact equality: a piece counts once its move has ended on the marker's own coordinates, not
    // when it merely lies close.
    return p && m && p->getPosition() == m->getPosition();
}

int ScenePuzzle::placedCount() const {
    int placed = 0;
    for (int i = 0; i < count_; ++i) placed += isPlaced(i);
    return placed;
}

void ScenePuzzle::resetCard() {
    // The silhouette is the sign of an earlier deal; the first call, from init, finds none and
    // clears nothing.
    if (Node* old = getChildByTag(SILHOUETTE_TAG)) {
        old->removeFromParent(true);
        // Runs over all ten possible tags because count_ already belongs to the new puzzle: going
        // from 8 pieces to 6, a loop to count_ would leave 6 and 7 behind.
        for (int i = 0; i < 10; ++i) {
            if (!getChildByTag(i)) continue;
            while (Node* n = getChildByTag(i)) n->removeFromParent(true);
            while (Node* n = getChildByTag(TARGET_TAG + i)) n->removeFromParent(true);
        }
    }
    // A random order: each piece drawn into a free cell of the table.
    for (int i = 0; i < count_; ++i) traySlot_[i] = -1;
    for (int i = 0; i < count_; ++i) {
        // Draws again until the cell is free. Fewer than count_ cells are taken at each draw, so
        // one is always left. The result is a permutation, which is why it can be read below as
        // the cell of piece i: with {2, 0, 1}, piece 0 lies in trays_[2].
        int cell = lrand48() % count_;
        while (traySlot_[cell] != -1) cell = lrand48() % count_;
        traySlot_[cell] = i;
    }
    for (int i = 0; i < count_; ++i) {
        auto target = Sprite::create(piecePictures_[i]);
        target->setPosition(targets_[i]);
        target->setColor(Color3B::black());
        // Never shown, but its position and full-size bounding box are what a drop is tested
        // against.
        target->setVisible(false);
        addChild(target, PIECE_Z, TARGET_TAG + i);
        auto p = Sprite::create(piecePictures_[i]);
        p->setPosition(trays_[traySlot_[i]]);
        p->setScale(0);
        addChild(p, PIECE_Z, i);
        p->runAction(act::spawn({act::easeBackOut(act::scaleTo(1, trayScale(i))), act::rotateBy(1, 360)}));
    }
    auto silhouette = Sprite::create(silhouette_);
    silhouette->setPosition(kSilhouetteAt);
    addChild(silhouette, SILHOUETTE_Z, SILHOUETTE_TAG);
    bTouchF();
}

// Touches --------------------------------------------------------------------------------------------

bool ScenePuzzle::onTouchBegan(const Touch& t) {
    if (!touchEnabled_) return true;
    const Vec2 p = t.getLocation();
    for (int i = 0; i < count_; ++i) {
        Node* n = piece(i);
        if (!n || !n->getBoundingBox().containsPoint(p) || isPlaced(i)) continue;
        sTouch();
        // Blocks further pick-ups and the previous and next buttons, so no new deal can remove the
        // piece while it is held or moving.
        touchEnabled_ = false;
        selected_ = i;
        dragging_ = true;
        n->runAction(act::scaleTo(0.2, 1.0));
        // Keeps the piece from jumping to the finger: grabbed at (320, 230) while standing at
        // (300, 200), the offset is (20, 30), and a finger at (520, 430) puts it at (500, 400).
        grabOffset_ = p - n->getPosition();
    }
    return true;
}

void ScenePuzzle::onTouchMoved(const Touch& t) {
    if (dragging_) piece(selected_)->setPosition(t.getLocation() - grabOffset_);
}

void ScenePuzzle::onTouchEnded(const Touch&) {
    if (!dragging_) return;
    dragging_ = false;
    ceckCard();
}

void ScenePuzzle::ceckCard() {
    Node* held = piece(selected_);
    const Vec2 at = held->getPosition();
    // The piece's position is tested, not the finger's, and anywhere inside the marker's box is
    // close enough.
    if (marker(selected_)->getBoundingBox().containsPoint(at)) {
        sTrue();
        // ceckComplete waits for the move to end, since isPlaced would not yet count this piece.
        held->runAction(act::sequence({act::moveTo(0.2, marker(selected_)->getPosition()),
                                       act::callFunc([this] { ceckComplete(); })}));
        return;
    }
    sFalse();
    const Puzzle& p = kPuzzles[puzzle_];
    // A negative pairA means the puzzle has no interchangeable pieces.
    if (p.pairA >= 0 && (selected_ == p.pairA || selected_ == p.pairB)) {
        const int partner = selected_ == p.pairA ? p.pairB : p.pairA;
        if (!isPlaced(partner) && marker(partner)->getBoundingBox().containsPoint(at)) {
            // The two pieces trade places in the puzzle: each now plays the other's part.
            Node* other = piece(partner);
            // With a pair 2 and 3, piece 2 dropped on marker 3 becomes piece 3, and the other now
            // belongs on marker 2. traySlot_ stays as it is, so a later miss sends that other
            // piece to the cell the held one has left.
            other->setTag(selected_);
            held->setTag(partner);
            selected_ = partner;
            held->runAction(act::sequence({act::moveTo(0.2, marker(partner)->getPosition()),
                                           act::callFunc([this] { ceckComplete(); })}));
            return;
        }
    }
    held->runAction(act::sequence({act::spawn({act::scaleTo(0.5, trayScale(selected_)),
                                               act::moveTo(0.5, trays_[traySlot_[selected_]])}),
                                   act::callFunc([this] { bTouchF(); })}));
}

void ScenePuzzle::ceckComplete() {
    addChild(GlobalVar::particleEffect(piece(selected_)->getPosition(), 2), PARTICLES_Z);
    const int placed = placedCount();
    if (count_ == placed + 1) {
        runAction(act::sequence({act::delay(0.5), act::callFunc([this] { sAlmost(); })}));
    }
    // Returns with touches still off; they stay off through the puppet's jump until resetCard
    // opens them for the next puzzle.
    if (placed == count_) {
        runAction(act::sequence({act::delay(0.5), act::callFunc([this] { sFinish(); })}));
        animasiSelesai();
        return;
    }
    bTouchF();
}

void ScenePuzzle::animasiSelesai() {
    getChildByTag(SILHOUETTE_TAG)->setVisible(false);
    // Hidden rather than removed: resetCard finds them by tag and clears them with the next deal.
    for (int i = 0; i < count_; ++i) piece(i)->setVisible(false);
    auto puppet = generator_.getCharacter(member_);
    if (Node* mouth = puppet->getChildByTag(2)) mouth->stopActionByTag(1);
    puppet->setPosition(kPuppetAt);
    addChild(puppet, PUPPET_Z);
    // The next puzzle is dealt 4.6 seconds after the jump begins, and the puppet leaves right
    // after that.
    puppet->runAction(act::sequence({act::jumpBy(2.6, {0, 0}, 60, 2), act::delay(2.0),
                                     act::callFunc([this] { next(); }), act::removeSelf()}));
}

void ScenePuzzle::next() {
    // Wraps round: the last index, kPuzzleCount - 1, is followed by 0, and prev goes from 0 back
    // to the last.
    puzzle_ = puzzle_ + 1 > kPuzzleCount - 1 ? 0 : puzzle_ + 1;
    ChangeImage();
    resetCard();
}

void ScenePuzzle::prev() {
    puzzle_ = puzzle_ - 1 < 0 ? kPuzzleCount - 1 : puzzle_ - 1;
    ChangeImage();
    resetCard();
}

// Home works at any time, even during a drag or the final jump; the step buttons need touches to
// be open.
void ScenePuzzle::defaultButtonCallback(Button* sender) {
    if (sender == home_.get()) {
        sTouch();
        Stage::getInstance()->replaceScene(SceneMenu::createScene(), 0.5);
    } else if (sender == previous_.get()) {
        if (touchEnabled_) prev();
    } else if (sender == next_.get()) {
        if (touchEnabled_) next();
    }
}
