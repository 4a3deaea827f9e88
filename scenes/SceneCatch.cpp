/*
 * Deals levels of drifting puppets and matches dropped ones to silhouettes. build_game fills the
 * level's arrays and nodes, update_opsi moves the FLOATING puppets each frame, and the touch
 * handlers take one puppet through HELD to PLACED or back to FLOATING. After a correct drop,
 * check_completed either reopens touch or moves on to the next level or the finale. Nodes are
 * looked up by tag: a puppet's index, or SILHOUETTE_TAG plus the silhouette's.
 */
#include "scenes/SceneCatch.h"

#include <cstdlib>

#include "app/GlobalVar.h"
#include "app/LayoutNodes.h"
#include "app/SceneFactory.h"
#include "app/Shuffle.h"
#include "characters/Themes.h"
#include "engine/actions/actions.h"
#include "engine/core/stage.h"
#include "scenes/QuizHosts.h"
#include "scenes/SceneMenu.h"

using namespace eng;
using namespace catching;

ScenePtr SceneCatch::createScene() { return createSceneOf<SceneCatch>("SceneCatch"); }

bool SceneCatch::init() {
    if (!Layer::init()) return false;
    feedback_.fill();
    // Pictures are stored flat, five to a theme: theme 2, member 3 is index 13.
    for (int t = 0; t < whom::kThemeCount; ++t)
        for (int m = 0; m < 5; ++m) pictures_[5 * t + m] = themes::fingerPicture(whom::kThemes[t], m);
    home_ = makeButton(kHome, [this](Button* b) { defaultButtonCallback(b); });
    addChild(ButtonGroup::create({home_}), BUTTONS_Z);
    addSprite(*this, quiz::kTable);
    // The hosts stand where the other quiz games have them, but this game never shows them.
    addQuizHosts(*this, generator_);
    getChildByTag(quiz::BROTHER_TAG)->setVisible(false);
    getChildByTag(quiz::SISTER_TAG)->setVisible(false);
    addSprite(*this, kTitle);
    listenToDrags([this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
                  [this](const Touch& t) { onTouchEnded(t); });
    opening();
    // build_game indexes kLevelTable with level_, so it is set first.
    level_ = 0;
    build_game();
    return true;
}

void SceneCatch::init_position() {
    // The row is chosen by silhouette count, not by level: the first row with that count supplies
    // the places, and without a match positions_ stays as it was.
    for (const Level& l : kLevelTable)
        if (l.silhouettes == silhouettes_) {
            for (int k = 0; k < silhouettes_; ++k) positions_[k] = l.at[k];
            return;
        }
}

void SceneCatch::build_game() {
    silhouettes_ = kLevelTable[level_].silhouettes;
    puppets_ = kLevelTable[level_].puppets;
    init_position();
    int list[kPictures];
    for (int i = 0; i < kPictures; ++i) list[i] = i;
    shuffle(list, kPictures);
    for (int i = 0; i < puppets_; ++i) puppetPictures_[i] = list[i];
    // The silhouettes take the pictures of the first puppets, so a level needs at least as many
    // puppets as silhouettes. With 3 silhouettes and 5 puppets, puppets 0 to 2 have a home and 3
    // and 4 are decoys. The shuffled list holds each index once, so no two puppets share a
    // picture.
    for (int k = 0; k < silhouettes_; ++k) silhouettePictures_[k] = puppetPictures_[k];
    for (int k = 0; k < silhouettes_; ++k) {
        auto s = Sprite::create(pictures_[silhouettePictures_[k]]);
        s->setPosition(positions_[k]);
        s->setColor(Color3B::black());
        s->setScale(kScale);
        addChild(s, SILHOUETTE_Z, SILHOUETTE_TAG + k);
    }
    for (int i = 0; i < puppets_; ++i) {
        const long a = lrand48(), b = lrand48();
        auto p = Sprite::create(pictures_[puppetPictures_[i]]);
        // The centre starts at x 100 to 1947 and y 100 to 1435.
        p->setPosition(double(a % 1848 + 100), double(b % 1336 + 100));
        p->setScale(kScale);
        states_[i] = FLOATING;
        dx_[i] = lrand48() % 2 ? 1 : -1;
        dy_[i] = lrand48() % 2 ? 1 : -1;
        spin_[i] = lrand48() % 2 ? 1 : -1;
        addChild(p, PUPPET_Z, i);
    }
    // dealLevel rebuilds while the update is still running; the flag keeps it from being scheduled
    // twice.
    if (!updating_) {
        updating_ = true;
        scheduleUpdate([this](double dt) { update_opsi(float(dt)); });
    }
    bTouchF();
}

void SceneCatch::update_opsi(float) {
    // The time step is ignored, so puppets move a fixed distance per frame. HELD and PLACED ones
    // are skipped, which leaves their position to the drag and to the final glide.
    for (int i = 0; i < puppets_; ++i) {
        Node* p = puppet(i);
        if (!p || states_[i] != FLOATING) continue;
        double x = p->getPositionX() + kStep * dx_[i], y = p->getPositionY() + kStep * dy_[i];
        p->setRotation(p->getRotation() + kStep * spin_[i]);
        // Each bounce also pulls the puppet back to the edge, so it does not stay outside and flip
        // again on every frame. In a corner both axes bounce and the spin, reversed twice, keeps
        // its direction.
        if (x <= kMinX) {
            dx_[i] = -dx_[i];
            spin_[i] = -spin_[i];
            x = kMinX + 1;
        }
        if (x >= kMaxX) {
            dx_[i] = -dx_[i];
            spin_[i] = -spin_[i];
            x = kMaxX;
        }
        if (y <= kMinY) {
            dy_[i] = -dy_[i];
            spin_[i] = -spin_[i];
            y = kMinY + 1;
        }
        if (y >= kMaxY) {
            dy_[i] = -dy_[i];
            spin_[i] = -spin_[i];
            y = kMaxY - 1;
        }
        p->setPosition(x, y);
    }
}

bool SceneCatch::onTouchBegan(const Touch& t) {
    const Vec2 p = t.getLocation();
    addChild(GlobalVar::particleEffect(p, 1), PARTICLES_Z);
    if (!touchEnabled_) return true;
    for (int i = 0; i < puppets_; ++i) {
        Node* n = puppet(i);
        if (!n || states_[i] != FLOATING || !n->getBoundingBox().containsPoint(p)) continue;
        // Touch stays closed from here until the puppet is dropped without a match or
        // check_completed reopens it, so a second puppet cannot be picked up meanwhile.
        touchEnabled_ = false;
        dragging_ = true;
        dragged_ = i;
        states_[i] = HELD;
        playEffect(quiz::kPop);
        // The offset keeps the grabbed point under the finger: a puppet at (500, 400) touched at
        // (520, 390) gives (20, -10), and a move to (620, 490) puts it at (600, 500).
        dragOffset_ = p - n->getPosition();
        break;
    }
    return true;
}

void SceneCatch::onTouchMoved(const Touch& t) {
    if (dragging_) puppet(dragged_)->setPosition(t.getLocation() - dragOffset_);
}

void SceneCatch::onTouchEnded(const Touch&) {
    if (!dragging_) return;
    dragging_ = false;
    Node* held = puppet(dragged_);
    const Vec2 at = held->getPosition();
    bool taken = false;
    for (int k = 0; k < silhouettes_; ++k) {
        Node* s = silhouette(k);
        // The puppet's own position decides, not the finger's.
        if (!s || !s->getBoundingBox().containsPoint(at)) continue;
        if (puppetPictures_[dragged_] == silhouettePictures_[k]) {
            sTrue();
            // check_completed reads opacity 255 as still empty, so kFilledOpacity has to differ
            // from 255.
            s->setOpacity(kFilledOpacity);
            addChild(GlobalVar::particleEffect(positions_[k], 2), PARTICLES_Z);
            states_[dragged_] = PLACED;
            // The check comes 0.8 seconds after the drop: 0.3 for the glide and 0.5 of rest.
            held->runAction(act::sequence({act::spawn({act::moveTo(0.3, positions_[k]), act::rotateTo(0.3, 0)}),
                                           act::delay(0.5), act::callFunc([this] { check_completed(); })}));
            taken = true;
        } else {
            sFalse();
        }
    }
    if (!taken) {
        states_[dragged_] = FLOATING;
        bTouchF();
    }
}

void SceneCatch::removeLevel() {
    // Both loops cover the full array sizes, not the current counts, and skip tags with no node,
    // so they clear a level of any size.
    for (int i = 0; i < 5; ++i)
        if (Node* n = puppet(i)) n->removeFromParent(true);
    for (int k = 0; k < 4; ++k)
        if (Node* n = silhouette(k)) n->removeFromParent(true);
}

void SceneCatch::dealLevel(int level) {
    removeLevel();
    level_ = level;
    build_game();
}

void SceneCatch::check_completed() {
    for (int k = 0; k < silhouettes_; ++k)
        if (silhouette(k)->getOpacity() == 255) {
            bTouchF();
            return;
        }
    // Touch is still closed here and stays so until build_game opens it for the next level.
    ++level_;
    auto burst = [this](Vec2 at) { return act::callFunc([this, at] { addChild(GlobalVar::particleEffect(at, 2), PARTICLES_Z); }); };
    if (level_ == kLevels) {
        // The bursts come at 0, 0.5 and 1.0 seconds, and the scene closes at 3.0.
        runAction(act::sequence({burst({512, 600}), act::delay(0.5), burst({1024, 900}), act::delay(0.5),
                                 burst({1536, 600}), act::delay(2.0), act::callFunc([this] { closing(); })}));
        return;
    }
    runAction(act::sequence({act::delay(1.5), act::callFunc([this] {
                                 // The update stops and the flag is cleared together, so that
                                 // build_game schedules it afresh.
                                 unscheduleUpdate();
                                 updating_ = false;
                                 removeLevel();
                                 build_game();
                             })}));
}

void SceneCatch::closing() const {
    unloadSound();
    Stage::getInstance()->replaceScene(SceneMenu::createScene(), 0.5);
}

void SceneCatch::defaultButtonCallback(Button* sender) {
    sTouch();
    if (sender == home_.get()) Stage::getInstance()->replaceScene(SceneMenu::createScene(), 0.5);
}
