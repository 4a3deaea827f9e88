#include "scenes/SceneMenu.h"

#include <cstdio>
#include <cstdlib>

#include "app/GlobalVar.h"
#include "app/SceneRegistry.h"
#include "app/SoundSetting.h"
#include "app/StoreLinks.h"
#include "engine/actions/actions.h"
#include "engine/core/services.h"
#include "engine/core/stage.h"

using namespace eng;
using namespace menu;

namespace {

SpritePtr place(const Placed& p) {
    auto s = Sprite::create(p.picture);
    s->setPosition(p.position);
    return s;
}

ImageButtonPtr button(const Placed& p, Color3B tint, ButtonCallback cb) {
    auto b = ImageButton::create(p.picture, tint, std::move(cb));
    b->setPosition(p.position);
    return b;
}

// A shake: move by d and back, three times, 0.2 s a move.
ActionPtr shake(Vec2 d) { return act::repeat(act::sequence({act::moveBy(0.2, d), act::moveBy(0.2, -d)}), 3); }

ActionPtr forever(std::vector<ActionPtr> steps) { return act::repeatForever(act::sequence(std::move(steps))); }

std::string formatInt(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", v);
    return buf;
}

}  // namespace

std::shared_ptr<SceneMenu> SceneMenu::create() {
    auto layer = std::make_shared<SceneMenu>();
    if (!layer->init()) return nullptr;
    return layer;
}

ScenePtr SceneMenu::createScene() {
    auto scene = Scene::create();
    scene->setName("SceneMenu");
    if (auto layer = create()) scene->addChild(layer);
    return scene;
}

bool SceneMenu::init() {
    if (!Layer::init()) return false;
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
    auto on = ImageButton::create(Sprite::create(kSoundOn.picture), Sprite::create(kSoundOn.picture), nullptr);
    auto off = ImageButton::create(Sprite::create(kSoundOffPicture), Sprite::create(kSoundOffPicture), nullptr);
    soundSwitch_ = ToggleButton::create(cb, {on, off});
    soundSwitch_->setPosition(kSoundOn.position);
    if (isSoundOn()) {
        soundSwitch_->setSelectedIndex(0);
        if (!isBackgroundMusicPlaying()) playBackgroundLoop();
    } else {
        soundSwitch_->setSelectedIndex(1);
    }
    rateButton_ = button(kRate, kPressedTint, cb);
    rateButton_->setScale(kRateScale);
    previousButton_ = button(kPrevious, kPressedTint, cb);
    nextButton_ = button(kNext, kPressedTint, cb);
    buttons_ = ButtonGroup::create({soundSwitch_, rateButton_, previousButton_, nextButton_});
    addChild(buttons_, kButtonsZ);
}

void SceneMenu::buildScenery() {
    background_ = place(kBackground);
    cloud1_ = place(kCloud1);
    cloud2_ = place(kCloud2);
    rightTree2_ = place(kRightTree2);
    rightTree1_ = place(kRightTree1);
    leftTree2_ = place(kLeftTree2);
    leftTree1_ = place(kLeftTree1);
    balloon_ = place(kBalloon);
    balloon_->setAnchorPoint({0.5, 0});
    brick_ = place(kBrick);
    for (auto& s : {background_, cloud1_, cloud2_, rightTree2_, rightTree1_, leftTree2_, leftTree1_, balloon_, brick_})
        addChild(s);

    snail_ = place(kSnail);
    addChild(snail_, kSceneryZ);
    for (int i = 0; i < kAppleCount; ++i) {
        apples_[i] = Sprite::create(kApplePicture);
        apples_[i]->setPosition(kApples[i].position);
        addChild(apples_[i], kSceneryZ);
    }
    bush1_ = place(kBush1);
    bush2_ = place(kBush2);
    addChild(bush1_, kSceneryZ);
    addChild(bush2_, kSceneryZ);
    title_ = place(kTitle);
    addChild(title_, kTitleZ);

    playButton_ = place(kPlayButton);
    balloon_->addChild(playButton_, 0, 1);
    musicNote_ = place(kMusicNote);
    balloon_->addChild(musicNote_, 0, 2);

    cloud1_->runAction(forever({act::moveBy(kCloudDriftSeconds, kCloudDrift), act::place(kCloud1.position)}));
    cloud2_->runAction(forever({act::moveBy(kCloudDriftSeconds, kCloudDrift), act::place(kCloud2Return)}));
    title_->runAction(forever({act::moveBy(2, {0, 30}), act::moveBy(2, {0, -30})}));
    balloon_->runAction(forever({act::rotateBy(4, 10), act::rotateBy(8, -20), act::rotateBy(4, 10)}));
    playButton_->runAction(forever({act::scaleTo(0.5, 0.93), act::scaleTo(0.5, 1.0)}));
    musicNote_->runAction(forever({act::moveBy(1, {0, 20}), act::moveBy(1, {0, -20})}));
}

void SceneMenu::buildCatalogue() {
    catalogue_ = TableView::create(this, kStripSize);
    catalogue_->setDelegate(this);
    catalogue_->setPosition(kStripPosition);
    addChild(catalogue_, kCatalogueZ);
    catalogue_->reloadData();
}

void SceneMenu::buildParentGate() {
    auto cb = [this](Button* b) { LockButtonCallback(b); };
    parentGate_ = ButtonGroup::create();
    auto backdrop = button(kGateBackdrop, kPressedTint, cb);
    backdrop->normalImage()->setOpacity(kGateBackdropOpacity);
    backdrop->pressedImage()->setOpacity(kGateBackdropOpacity);
    parentGate_->addButton(backdrop, 0, GATE_BACKDROP);

    auto padlock = place(kGatePadlock);
    parentGate_->addChild(padlock, 0, GATE_PADLOCK);
    questionLabel_ = Label::createWithTTF("", kGateFont, kQuestionFontSize);
    questionLabel_->setTextColor({255, 0, 0});
    questionLabel_->setPosition(kQuestionPosition);
    padlock->addChild(questionLabel_);

    parentGate_->addChild(place(kGateTitle), 0, GATE_TITLE);
    auto answerBox = place(kGateAnswerBox);
    parentGate_->addChild(answerBox, 0, GATE_ANSWER_BOX);
    answerLabel_ = Label::createWithTTF("", kGateFont, kAnswerFontSize);
    answerLabel_->setTextColor({0, 0, 0});
    answerLabel_->setPosition(kAnswerPosition);
    answerBox->addChild(answerLabel_);

    for (int d = 1; d <= 9; ++d) parentGate_->addButton(button(kGateDigits[d], kPressedTint, cb), 0, d);
    parentGate_->addButton(button(kGateDigits[0], kPressedTint, cb), 0, 0);
    parentGate_->addButton(button(kGateClear, kPressedTint, cb), 0, GATE_CLEAR);
    parentGate_->addButton(button(kGateEnter, kPressedTint, cb), 0, GATE_ENTER);
    parentGate_->addButton(button(kGateBack, kPressedTint, cb), 0, GATE_BACK);
    parentGate_->setVisible(false);
    addChild(parentGate_, kGateZ);
}

void SceneMenu::buildExitDialog() {
    auto cb = [this](Button* b) { ExitButtonCallback(b); };
    exitDialog_ = ButtonGroup::create();
    // The backdrop is a button that does nothing: it takes the touches meant for what lies beneath.
    auto backdrop = ImageButton::create(Sprite::create(kExitBackdrop.picture), nullptr, nullptr);
    backdrop->setPosition(kExitBackdrop.position);
    backdrop->normalImage()->setOpacity(kExitBackdropOpacity);
    exitDialog_->addButton(backdrop);
    exitDialog_->addChild(place(kExitBox));
    struct Named {
        const Placed& item;
        const char* name;
    };
    for (const Named& n : {Named{kExitClose, "exit"}, Named{kExitYes, "yes"}, Named{kExitNo, "no"}}) {
        auto b = button(n.item, kPressedTintGrey, cb);
        b->setName(n.name);
        exitDialog_->addButton(b);
    }
    exitDialog_->setVisible(false);
    addChild(exitDialog_, kExitZ);
}

// The scenery -----------------------------------------------------------------------------------------

bool SceneMenu::onTouchBegan(const Touch& touch) {
    const Vec2 p = touch.getLocation();
    touchPlayButton(p);
    addChild(GlobalVar::particleEffect(p, 1), kParticlesZ);
    if (touchApples(p) || touchLeftTrees(p) || touchRightTrees(p)) return true;
    touchBush(p);
    return true;
}

bool SceneMenu::touchPlayButton(Vec2 p) {
    // Tested in the balloon's own space, so the button is found wherever the balloon has swung.
    if (!playButton_->getBoundingBox().containsPoint(balloon_->convertToNodeSpace(p))) return false;
    for (int& theme : GlobalVar::IDX_FINGER) theme = 0;
    GlobalVar::MAIN_SONG = 0;
    if (auto song = createSceneByName("SceneMainSong")) Stage::getInstance()->replaceScene(song, 0.5);
    return true;
}

bool SceneMenu::touchApples(Vec2 p) {
    for (int i = 0; i < kAppleCount; ++i) {
        Sprite* apple = apples_[i].get();
        // A fallen apple keeps its 1-degree mark for good.
        if (apple->getRotation() != 0 || !apple->getBoundingBox().containsPoint(p)) continue;
        animApple(apple, kApples[i].fallDistance);
        return true;
    }
    return false;
}

void SceneMenu::animApple(Sprite* apple, double fallDistance) {
    apple->setRotation(1);
    sApple();
    std::vector<ActionPtr> steps;
    for (int i = 0; i < 3; ++i) {
        steps.push_back(act::rotateBy(0.1, 5));
        steps.push_back(act::rotateBy(0.1, -5));
    }
    steps.push_back(act::easeOut(act::moveBy(1, {0, -fallDistance}), 0.5));
    steps.push_back(act::callFunc([this] { sApple2(); }));
    steps.push_back(act::jumpBy(0.4, {0, 0}, 30, 1));
    steps.push_back(act::delay(1));
    steps.push_back(act::fadeOut(0.3));
    apple->runAction(act::sequence(steps));
}

bool SceneMenu::touchLeftTrees(Vec2 p) {
    if (!(leftTree1_->getBoundingBox().containsPoint(p) || leftTree2_->getBoundingBox().containsPoint(p)) || !bTreeL_)
        return false;
    bTreeL_ = false;
    sTree();
    leftTree1_->runAction(shake({20, 0}));
    leftTree2_->runAction(act::sequence({shake({15, 0}), act::callFunc([this] { bTreeLF(); })}));
    for (int i = 0; i < kAppleCount; ++i)
        if (kApples[i].leftTree && apples_[i]->getRotation() == 0) apples_[i]->runAction(shake({20, 0}));
    return true;
}

bool SceneMenu::touchRightTrees(Vec2 p) {
    if (!(rightTree1_->getBoundingBox().containsPoint(p) || rightTree2_->getBoundingBox().containsPoint(p)) ||
        !bTreeR_)
        return false;
    bTreeR_ = false;
    sTree();
    rightTree1_->runAction(shake({-20, 0}));
    rightTree2_->runAction(act::sequence({shake({-15, 0}), act::callFunc([this] { bTreeRF(); })}));
    for (int i = 0; i < kAppleCount; ++i)
        if (!kApples[i].leftTree && apples_[i]->getRotation() == 0) apples_[i]->runAction(shake({-15, 0}));
    return true;
}

bool SceneMenu::touchBush(Vec2 p) {
    if (!(bush1_->getBoundingBox().containsPoint(p) || bush2_->getBoundingBox().containsPoint(p)) || !bBush_)
        return false;
    bBush_ = false;
    bush1_->runAction(shake({-20, -20}));
    bush2_->runAction(act::sequence({shake({-20, -20}), act::callFunc([this] { bBushF(); })}));
    if (snail_->getPosition() == kSnailHome) animSnail();
    return true;
}

void SceneMenu::animSnail() {
    const Size size = snail_->getContentSize();
    std::vector<SpriteFrame> frames;
    for (int i : kSnailCrawlOrder)
        frames.push_back(SpriteFrame::fromFile(kSnailFrames[i], Rect(0, 0, size.width, size.height)));
    std::vector<ActionPtr> crawl;
    for (int i = 0; i < kSnailCrawlRepeats; ++i) {
        crawl.push_back(act::callFunc([this] { sSnail(); }));
        crawl.push_back(act::animate(frames, kSnailFrameSeconds));
    }
    snail_->runAction(act::sequence({
        act::spawn({act::moveBy(kSnailTripSeconds, kSnailTrip), act::sequence(crawl)}),
        act::place(kSnailHome),
    }));
}

// Keys and buttons ------------------------------------------------------------------------------------

void SceneMenu::onKeyReleased(KeyCode key) {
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
        ShowLock();
    } else if (b == previousButton_.get()) {
        stepCatalogue(+1);
    } else if (b == nextButton_.get()) {
        stepCatalogue(-1);
    }
}

void SceneMenu::ExitButtonCallback(Button* b) {
    sTouch();
    const std::string& name = b->getName();
    if (name == "exit") {
        exitDialog_->setVisible(false);
    } else if (name == "yes") {
        openStorePage(kExitStoreUrl);
    } else if (name == "no") {
        Stage::getInstance()->end();
    }
}

// The parent gate -------------------------------------------------------------------------------------

void SceneMenu::ShowLock() {
    int x = lrand48() % 5 + 1;
    int y = lrand48() % 5 + 1;
    expectedAnswer_ = x * y;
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
    if (tag >= 0 && tag <= 9) {
        sTouch();
        if (digitsTyped_ >= kMaxTypedDigits) return;
        ++digitsTyped_;
        typedDigits_ += formatInt(tag);
        answerLabel_->setString(typedDigits_);
    } else if (tag == GATE_ENTER) {
        if (digitsTyped_ == 0) return;
        sTouch();
        // Compared as text, so a leading zero never matches.
        if (formatInt(expectedAnswer_) == typedDigits_) rate();
        else parentGate_->setVisible(false);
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

// The catalogue ---------------------------------------------------------------------------------------

size_t SceneMenu::numberOfCellsInTableView(TableView*) { return kCellCount; }

Size SceneMenu::tableCellSizeForIndex(TableView*, size_t) { return kCellSize; }

std::shared_ptr<TableViewCell> SceneMenu::tableCellAtIndex(TableView*, size_t idx) {
    auto cell = CustomTableViewCell::create();
    if (idx < static_cast<size_t>(kCellCount)) {
        auto thumbnail = Sprite::create(kCatalogue[idx].thumbnail);
        thumbnail->setPosition(kThumbnailInCell);
        cell->addChild(thumbnail);
    }
    return cell;
}

void SceneMenu::tableCellTouched(TableView*, TableViewCell* cell) {
    closing();
    openCatalogueGame(cell->getIdx());
}

void SceneMenu::openCatalogueGame(size_t index) {
    if (index >= static_cast<size_t>(kCellCount)) return;
    if (index == 0) GlobalVar::MAIN_SONG = 2;
    if (auto scene = createSceneByName(kCatalogue[index].scene))
        Stage::getInstance()->replaceScene(scene, kOpenGameFade);
}

// direction +1: previous (towards the first game), -1: next.
void SceneMenu::stepCatalogue(int direction) {
    bTouch_ = false;
    const int k = static_cast<int>(catalogue_->getContentOffset().x / kCellSize.width);
    const int end = direction > 0 ? 0 : -(kCellCount - 3);
    if (k == end) {
        bTouchF();
        return;
    }
    catalogue_->setContentOffsetInDuration({(k + direction) * kCellSize.width, 0}, kStepSeconds);
    runAction(act::sequence({act::delay(kStepSeconds), act::callFunc([this] { bTouchF(); })}));
}

// Sounds ----------------------------------------------------------------------------------------------

void SceneMenu::sApple() const { playEffect(kAppleSound); }
void SceneMenu::sApple2() const { playEffect(kApple2Sound); }
void SceneMenu::sTree() const { playEffect(kTreeSound); }
void SceneMenu::sSnail() const { playEffect(kSnailSound); }
