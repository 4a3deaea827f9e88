/*
 * Runs the start menu: an animated landscape that answers touches, a sliding strip of games, and
 * two overlays, the exit dialog and the parent gate. Scene touches go through onTouchBegan to the
 * play button, apples, trees and bush, where flags hold off a second shake until the first ends.
 * Buttons go to one of three call-backs. Rating, and leaving through the exit dialog, both set
 * gateFor_ and open the gate, whose Enter key reads it to choose the store page. Games are opened
 * by scene name through the registry.
 */
#include "scenes/SceneMenu.h"

#include <cstdio>
#include <cstdlib>

#include "app/GlobalVar.h"
#include "app/LayoutNodes.h"
#include "app/SceneRegistry.h"
#include "app/SoundSetting.h"
#include "app/StoreLinks.h"
#include "engine/actions/actions.h"
#include "engine/core/services.h"
#include "engine/core/stage.h"

using namespace eng;
using namespace menu;

namespace {

// A shake: move by d and back, three times, 0.2 s a move.
ActionPtr shake(Vec2 d) { return act::repeat(act::sequence({act::moveBy(0.2, d), act::moveBy(0.2, -d)}), 3); }

ActionPtr forever(std::vector<ActionPtr> steps) { return act::repeatForever(act::sequence(std::move(steps))); }

std::string formatInt(int v) {
    // Room for any 32-bit value: the longest, -2147483648, takes 11 characters and the terminator.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", v);
    return buf;
}

std::shared_ptr<Label> caption(const Caption& c) {
    auto label = Label::createWithTTF("", common::kLabelFont, c.fontSize);
    label->setTextColor(c.colour);
    label->setPosition(c.position);
    return label;
}

}  // namespace

std::shared_ptr<SceneMenu> SceneMenu::create() {
    auto layer = std::make_shared<SceneMenu>();
    if (!layer->init()) return nullptr;
    return layer;
}

// If the layer fails to initialise, the caller still gets a scene, but an empty one.
ScenePtr SceneMenu::createScene() {
    auto scene = Scene::create();
    scene->setName("SceneMenu");
    if (auto layer = create()) scene->addChild(layer);
    return scene;
}

bool SceneMenu::init() {
    if (!Layer::init()) return false;
    // The shake flags start raised; a lowered one would make its trees or bush ignore touches.
    bTouch_ = bTreeL_ = bTreeR_ = bBush_ = true;
    buildButtons();
    buildScenery();

    auto listener = TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](const Touch& t) { return onTouchBegan(t); };
    addTouchListener(listener);

    buildCatalogue();
    buildParentGate();
    buildExitDialog();

    auto keys = KeyListener::create();
    keys->onKeyReleased = [this](KeyCode k) { onKeyReleased(k); };
    addKeyListener(keys);
    bTouchF();
    opening();
    return true;
}

// Building --------------------------------------------------------------------------------------------

void SceneMenu::buildButtons() {
    auto cb = [this](Button* b) { defaultButtonCallback(b); };
    soundSwitch_ = ToggleButton::create(cb, {kSoundOn.picture, kSoundOffPicture}, kSoundOn.pressedTint);
    soundSwitch_->setPosition(kSoundOn.position);
    if (isSoundOn()) {
        // Index 0 is the sound-on picture and 1 the sound-off one, in the order given to create;
        // defaultButtonCallback relies on the same numbering.
        soundSwitch_->setSelectedIndex(0);
        // Music that is already playing is left alone, so coming back to the menu does not start
        // it again.
        if (!isBackgroundMusicPlaying()) playBackgroundLoop();
    } else {
        soundSwitch_->setSelectedIndex(1);
    }
    rateButton_ = makeButton(kRate, cb);
    previousButton_ = makeButton(kPrevious, cb);
    nextButton_ = makeButton(kNext, cb);
    buttons_ = ButtonGroup::create({soundSwitch_, rateButton_, previousButton_, nextButton_});
    addChild(buttons_, BUTTONS_Z);
}

void SceneMenu::buildScenery() {
    // The rows of kScenery must stand in the order of ScenerySprite, because scenery() looks
    // sprites up by that index.
    for (int i = 0; i < SCENERY_SPRITES; ++i) scenery_[i] = addSprite(*this, kScenery[i]);
    // Children of the balloon, so they swing with it and their positions are measured in its
    // space.
    playButton_ = addSprite(*scenery(BALLOON), kPlayButton);
    musicNote_ = addSprite(*scenery(BALLOON), kMusicNote);

    scenery(CLOUD1)->runAction(
        forever({act::moveBy(kCloudDriftSeconds, kCloudDrift), act::place(kScenery[CLOUD1].position)}));
    // Unlike the first cloud, this one does not jump back to its layout position: the first drift
    // starts there, all later ones from kCloud2Return.
    scenery(CLOUD2)->runAction(forever({act::moveBy(kCloudDriftSeconds, kCloudDrift), act::place(kCloud2Return)}));
    scenery(TITLE)->runAction(forever({act::moveBy(2, kTitleBob), act::moveBy(2, -kTitleBob)}));
    // 10 - 20 + 10 = 0, so a 16-second round ends at the angle where it began. A sum other than
    // zero would add up with each repeat and slowly turn the balloon over.
    scenery(BALLOON)->runAction(forever({act::rotateBy(4, 10), act::rotateBy(8, -20), act::rotateBy(4, 10)}));
    playButton_->runAction(forever({act::scaleTo(0.5, 0.93), act::scaleTo(0.5, 1.0)}));
    musicNote_->runAction(forever({act::moveBy(1, kNoteBob), act::moveBy(1, -kNoteBob)}));
}

void SceneMenu::buildCatalogue() {
    catalogue_ = TableView::create(this, kStripSize);
    catalogue_->setDelegate(this);
    catalogue_->setPosition(kStripPosition);
    addChild(catalogue_, CATALOGUE_Z);
    // The strip gets its cells through the table methods further down, which this layer answers as
    // the data source.
    catalogue_->reloadData();
}

void SceneMenu::buildParentGate() {
    auto cb = [this](Button* b) { LockButtonCallback(b); };
    parentGate_ = ButtonGroup::create();
    // Every child keeps its row's tag: the call-back tells the buttons apart by it.
    parentGate_->addChild(makeButton(kGateBackdrop, cb));
    auto padlock = addSprite(*parentGate_, kGatePadlock);
    // The question hangs on the padlock and the answer on its box, so both captions are placed
    // relative to those sprites.
    questionLabel_ = caption(kQuestion);
    padlock->addChild(questionLabel_);
    addSprite(*parentGate_, kGateTitle);
    auto answerBox = addSprite(*parentGate_, kGateAnswerBox);
    answerLabel_ = caption(kAnswer);
    answerBox->addChild(answerLabel_);
    for (const layout::Button& key : kGateKeypad) parentGate_->addChild(makeButton(key, cb));
    parentGate_->addChild(makeButton(kGateBack, cb));
    parentGate_->setVisible(false);
    addChild(parentGate_, GATE_Z);
}

void SceneMenu::buildExitDialog() {
    auto cb = [this](Button* b) { ExitButtonCallback(b); };
    exitDialog_ = ButtonGroup::create();
    // The backdrop is a button that does nothing and has no pressed copy: it takes the touches meant
    // for what lies beneath.
    auto backdrop = ImageButton::create(makeSprite(kExitBackdrop), nullptr, nullptr);
    backdrop->setPosition(kExitBackdrop.position);
    exitDialog_->addButton(backdrop);
    addSprite(*exitDialog_, kExitBox);
    for (const layout::Button* b : {&kExitClose, &kExitYes, &kExitNo}) exitDialog_->addButton(makeButton(*b, cb));
    exitDialog_->setVisible(false);
    addChild(exitDialog_, EXIT_Z);
}

// The scenery -----------------------------------------------------------------------------------------

bool SceneMenu::onTouchBegan(const Touch& touch) {
    // The order settles overlaps. Apples come before trees, so touching a hanging apple drops it
    // instead of shaking the tree behind it; the bush is tried only when none of these took the
    // touch. A tree that is still shaking does not take it, so the touch passes on to the next
    // test. The play button's result is not used, and the sparkle appears in either case.
    const Vec2 p = touch.getLocation();
    touchPlayButton(p);
    addChild(GlobalVar::particleEffect(p, 1), PARTICLES_Z);
    if (touchApples(p) || touchLeftTrees(p) || touchRightTrees(p)) return true;
    touchBush(p);
    return true;
}

bool SceneMenu::touchPlayButton(Vec2 p) {
    // Tested in the balloon's own space, so the button is found wherever the balloon has swung.
    if (!playButton_->getBoundingBox().containsPoint(scenery(BALLOON)->convertToNodeSpace(p))) return false;
    for (int& theme : GlobalVar::IDX_FINGER) theme = 0;
    // 0 for the play button; the first catalogue entry opens with 2 instead.
    GlobalVar::MAIN_SONG = 0;
    if (auto song = createSceneByName("SceneMainSong")) Stage::getInstance()->replaceScene(song, 0.5);
    return true;
}

bool SceneMenu::touchApples(Vec2 p) {
    for (int i = 0; i < kAppleCount; ++i) {
        Sprite* apple = hangingApple(i);
        // A fallen apple keeps its 1-degree mark for good.
        if (apple->getRotation() != 0 || !apple->getBoundingBox().containsPoint(p)) continue;
        animApple(apple, kApples[i].fallDistance);
        return true;
    }
    return false;
}

void SceneMenu::animApple(Sprite* apple, double fallDistance) {
    // The tilt marks the apple as taken, and zero rotation means it still hangs. The wobble below
    // swings between 1 and 6 degrees and ends at 1, so the mark is never lost on the way. The
    // apple is faded out but not removed, which keeps it within reach of hangingApple, where the
    // mark makes touches and tree shakes pass it over.
    apple->setRotation(1);
    sApple();
    std::vector<ActionPtr> steps;
    for (int i = 0; i < 3; ++i) {
        steps.push_back(act::rotateBy(0.1, 5));
        steps.push_back(act::rotateBy(0.1, -5));
    }
    steps.push_back(act::easeOut(act::moveBy(1, {0, -fallDistance}), 0.5));
    steps.push_back(act::callFunc([this] { sApple2(); }));
    // A hop on the spot, 30 high, as the apple hits the ground.
    steps.push_back(act::jumpBy(0.4, {0, 0}, 30, 1));
    steps.push_back(act::delay(1));
    steps.push_back(act::fadeOut(0.3));
    apple->runAction(act::sequence(steps));
}

bool SceneMenu::eitherHolds(ScenerySprite a, ScenerySprite b, Vec2 p) const {
    return scenery(a)->getBoundingBox().containsPoint(p) || scenery(b)->getBoundingBox().containsPoint(p);
}

bool SceneMenu::touchLeftTrees(Vec2 p) {
    // The flag is lowered for the length of one shake, six moves of 0.2 s or 1.2 s in all, so that
    // touches in between cannot pile up more shakes.
    if (!eitherHolds(LEFT_TREE1, LEFT_TREE2, p) || !bTreeL_) return false;
    bTreeL_ = false;
    sTree();
    scenery(LEFT_TREE1)->runAction(shake({20, 0}));
    // Both trees shake equally long, so the end of this one can raise the flag for the pair.
    scenery(LEFT_TREE2)->runAction(act::sequence({shake({15, 0}), act::callFunc([this] { bTreeLF(); })}));
    for (int i = 0; i < kAppleCount; ++i)
        if (kApples[i].leftTree && hangingApple(i)->getRotation() == 0) hangingApple(i)->runAction(shake({20, 0}));
    return true;
}

bool SceneMenu::touchRightTrees(Vec2 p) {
    if (!eitherHolds(RIGHT_TREE1, RIGHT_TREE2, p) || !bTreeR_) return false;
    bTreeR_ = false;
    sTree();
    // The mirror of the left side: the first push goes the other way, and only apples not marked
    // leftTree join in.
    scenery(RIGHT_TREE1)->runAction(shake({-20, 0}));
    scenery(RIGHT_TREE2)->runAction(act::sequence({shake({-15, 0}), act::callFunc([this] { bTreeRF(); })}));
    for (int i = 0; i < kAppleCount; ++i)
        if (!kApples[i].leftTree && hangingApple(i)->getRotation() == 0) hangingApple(i)->runAction(shake({-15, 0}));
    return true;
}

bool SceneMenu::touchBush(Vec2 p) {
    if (!eitherHolds(BUSH1, BUSH2, p) || !bBush_) return false;
    bBush_ = false;
    scenery(BUSH1)->runAction(shake({-20, -20}));
    scenery(BUSH2)->runAction(act::sequence({shake({-20, -20}), act::callFunc([this] { bBushF(); })}));
    // The snail sets out only from home. An exact comparison works because animSnail finishes by
    // placing it on kSnailHome itself, not by moving it back; while it is under way the bush
    // shakes without starting a second trip.
    if (scenery(SNAIL)->getPosition() == kSnailHome) animSnail();
    return true;
}

void SceneMenu::animSnail() {
    Sprite* snail = scenery(SNAIL);
    const Size size = snail->getContentSize();
    std::vector<SpriteFrame> frames;
    // kSnailCrawlOrder holds indices into kSnailFrames, so a picture can be used more than once in
    // a crawl.
    for (int i : kSnailCrawlOrder)
        frames.push_back(SpriteFrame::fromFile(kSnailFrames[i], Rect(0, 0, size.width, size.height)));
    std::vector<ActionPtr> crawl;
    for (int i = 0; i < kSnailCrawlRepeats; ++i) {
        crawl.push_back(act::callFunc([this] { sSnail(); }));
        crawl.push_back(act::animate(frames, kSnailFrameSeconds));
    }
    // The trip and the crawl run side by side, and the jump home waits until both are over.
    snail->runAction(act::sequence({
        act::spawn({act::moveBy(kSnailTripSeconds, kSnailTrip), act::sequence(crawl)}),
        act::place(kSnailHome),
    }));
}

// Keys and buttons ------------------------------------------------------------------------------------

void SceneMenu::onKeyReleased(KeyCode key) {
    // The sound answers any released key, but only Back opens or closes the dialog.
    sTouch();
    if (key == KeyCode::Back) exitDialog_->setVisible(!exitDialog_->isVisible());
}

void SceneMenu::defaultButtonCallback(Button* b) {
    sTouch();
    if (!bTouch_) return;
    if (b == soundSwitch_.get()) {
        // The switch has already turned to its new state.
        if (soundSwitch_->getSelectedIndex() == 1) {
            setSoundOn(false);
            stopBackgroundMusic();
        } else {
            setSoundOn(true);
            if (!isBackgroundMusicPlaying()) playBackgroundLoop();
        }
    } else if (b == rateButton_.get()) {
        // Set before the gate opens, because the question is the same for both purposes and Enter
        // has only this to tell them apart.
        gateFor_ = GateFor::RATING;
        ShowLock();
    } else if (b == previousButton_.get()) {
        stepCatalogue(+1);
    } else if (b == nextButton_.get()) {
        stepCatalogue(-1);
    }
}

void SceneMenu::ExitButtonCallback(Button* b) {
    sTouch();
    // These buttons are told apart by name, whereas the gate goes by tag.
    const std::string& name = b->getName();
    if (name == kExitClose.name) {
        exitDialog_->setVisible(false);
    } else if (name == kExitYes.name) {
        // A child must not leave the game for a web page alone: a grown-up answers the gate first.
        // The dialog gives way to it, and closing the gate closes both.
        exitDialog_->setVisible(false);
        gateFor_ = GateFor::LEAVING;
        ShowLock();
    } else if (name == kExitNo.name) {
        Stage::getInstance()->end();
    }
}

// The parent gate -------------------------------------------------------------------------------------

void SceneMenu::ShowLock() {
    // Factors run from 1 to 5, so the answer lies between 1 and 25 and needs at most two digits.
    int x = lrand48() % 5 + 1;
    int y = lrand48() % 5 + 1;
    expectedAnswer_ = x * y;
    // The gate is hidden and shown again, never rebuilt, so what was typed last time has to be
    // cleared here.
    digitsTyped_ = 0;
    parentGate_->setVisible(true);
    char question[32];
    std::snprintf(question, sizeof question, "%d X %d =", x, y);
    questionLabel_->setString(question);
    typedDigits_.clear();
    answerLabel_->setString("");
}

void SceneMenu::LockButtonCallback(Button* b) {
    const int tag = b->getTag();
    // The tags 0 to 9 are the digits themselves, which is why the tag can be appended as text.
    if (tag >= 0 && tag <= 9) {
        sTouch();
        if (digitsTyped_ >= kMaxTypedDigits) return;
        ++digitsTyped_;
        typedDigits_ += formatInt(tag);
        answerLabel_->setString(typedDigits_);
    } else if (tag == GATE_ENTER) {
        // Enter does nothing until a digit is typed; otherwise the empty text would count as a
        // wrong answer and close the gate.
        if (digitsTyped_ == 0) return;
        sTouch();
        // Compared as text, so a leading zero never matches.
        if (formatInt(expectedAnswer_) != typedDigits_) parentGate_->setVisible(false);
        else if (gateFor_ == GateFor::LEAVING) leaveForTheStore();
        else rate();
    } else if (tag == GATE_CLEAR) {
        sTouch();
        digitsTyped_ = 0;
        typedDigits_.clear();
        answerLabel_->setString("");
    } else if (tag == GATE_BACK || tag == GATE_BACKDROP) {
        parentGate_->setVisible(false);
    }
}

void SceneMenu::rate() { openStorePage(kRateStoreUrl); }

void SceneMenu::leaveForTheStore() { openStorePage(kExitStoreUrl); }

// The catalogue ---------------------------------------------------------------------------------------

size_t SceneMenu::numberOfCellsInTableView(TableView*) { return kCellCount; }

Size SceneMenu::tableCellSizeForIndex(TableView*, size_t) { return kCellSize; }

std::shared_ptr<TableViewCell> SceneMenu::tableCellAtIndex(TableView*, size_t idx) {
    // A new cell is built on each request, and an index past the end gets one without a picture.
    auto cell = CustomTableViewCell::create();
    if (idx < static_cast<size_t>(kCellCount)) addSprite(*cell, thumbnail(idx));
    return cell;
}

void SceneMenu::tableCellTouched(TableView*, TableViewCell* cell) {
    closing();
    openCatalogueGame(cell->getIdx());
}

// Does nothing for an index past the end or a scene the registry cannot make, so the menu stays
// up. Only index 0 touches MAIN_SONG.
void SceneMenu::openCatalogueGame(size_t index) {
    if (index >= static_cast<size_t>(kCellCount)) return;
    if (index == 0) GlobalVar::MAIN_SONG = 2;
    if (auto scene = createSceneByName(kCatalogue[index].scene))
        Stage::getInstance()->replaceScene(scene, kOpenGameFade);
}

// direction +1: previous (towards the first game), -1: next.
void SceneMenu::stepCatalogue(int direction) {
    bTouch_ = false;
    // The offset is 0 at the first game and grows negative towards the last, so k is minus the
    // number of cells scrolled past. The cast drops the fraction: with cells 200 wide, an offset
    // of -500 gives k = -2, so next slides to -600 and previous to -200, both on a cell edge.
    const int k = static_cast<int>(catalogue_->getContentOffset().x / kCellSize.width);
    // Going back stops at 0. Going on stops when the last cells fill the strip: 8 games with 3
    // shown would end at -5.
    const int end = direction > 0 ? 0 : -(kCellCount - kCellsShown);
    if (k == end) {
        bTouchF();
        return;
    }
    catalogue_->setContentOffsetInDuration({(k + direction) * kCellSize.width, 0}, kStepSeconds);
    // Waits as long as the slide takes, so a further tap cannot read an offset that is still
    // moving.
    runAction(act::sequence({act::delay(kStepSeconds), act::callFunc([this] { bTouchF(); })}));
}

// Sounds ----------------------------------------------------------------------------------------------

void SceneMenu::sApple() const { playEffect(kAppleSound); }
void SceneMenu::sApple2() const { playEffect(kApple2Sound); }
void SceneMenu::sTree() const { playEffect(kTreeSound); }
// Called at the start of each crawl round, so it sounds kSnailCrawlRepeats times a trip.
void SceneMenu::sSnail() const { playEffect(kSnailSound); }
