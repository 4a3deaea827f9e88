#include "scenes/SceneGallery.h"

#include "app/GlobalVar.h"
#include "app/SceneFactory.h"
#include "characters/Themes.h"
#include "engine/actions/actions.h"

using namespace eng;

namespace {

constexpr double kSecondsPerStep = 2;
constexpr int kHostStep = themes::kThemeCount;  // after the last theme
constexpr double kPuppetScale = 0.38;
constexpr double kPuppetY = 420;
constexpr double kFingerY = 200;
constexpr double kFingerScale = 0.8;
constexpr int kFingerTagBase = 20;
constexpr int kCaptionTag = 99;
constexpr int kBrotherTag = 111, kSisterTag = 112;
constexpr Vec2 kBrotherAt{700, 300}, kSisterAt{1348, 300};

double columnX(int member) { return 224 + 400 * member; }

}  // namespace

ScenePtr SceneGallery::createScene() { return createSceneOf<SceneGallery>("SceneGallery"); }

bool SceneGallery::init() {
    if (!Layer::init()) return false;
    auto background = Sprite::create("img/ui/menu/bg.png");
    background->setPosition(1024, 768);
    addChild(background);
    caption_ = Label::createWithTTF("", "img/lock/insanibu.ttf", 64);
    caption_->setTextColor({90, 58, 42});
    caption_->setPosition(1024, 1420);
    addChild(caption_, 1, kCaptionTag);
    runAction(act::repeatForever(act::sequence({act::callFunc([this] { showNext(); }), act::delay(kSecondsPerStep)})));
    return true;
}

void SceneGallery::showNext() {
    if (step_ == kHostStep) showHosts();
    else showTheme(step_);
    step_ = (step_ + 1) % (kHostStep + 1);
}

void SceneGallery::clearCast() {
    for (int tag = 0; tag < themes::kMemberCount; ++tag) {
        while (Node* n = getChildByTag(tag)) n->removeFromParent();
        while (Node* n = getChildByTag(kFingerTagBase + tag)) n->removeFromParent();
    }
    for (int tag : {kBrotherTag, kSisterTag})
        while (Node* n = getChildByTag(tag)) n->removeFromParent();
}

void SceneGallery::showTheme(int theme) {
    clearCast();
    for (int& t : GlobalVar::IDX_FINGER) t = theme;
    for (int m = 0; m < themes::kMemberCount; ++m) {
        auto puppet = generator_.getCharacter(m);
        puppet->setAnchorPoint({0.5, 0});
        puppet->setScale(kPuppetScale);
        puppet->setPosition(columnX(m), kPuppetY);
        addChild(puppet, 2, m);
        auto finger = Sprite::create(themes::fingerPicture(theme, m));
        finger->setScale(kFingerScale);
        finger->setPosition(columnX(m), kFingerY);
        addChild(finger, 2, kFingerTagBase + m);
    }
    caption_->setString(std::to_string(theme) + "  " + themes::kFolders[theme]);
}

void SceneGallery::showHosts() {
    clearCast();
    auto brother = generator_.getCharacter2(1);
    auto sister = generator_.getCharacter2(2);
    brother->setPosition(kBrotherAt);
    sister->setPosition(kSisterAt);
    addChild(brother, 2, kBrotherTag);
    addChild(sister, 2, kSisterTag);
    caption_->setString("brother and sister");
}
