/*
 * Runs an endless slide show: a repeating action calls showNext(), which shows the step held in
 * step_, advances it and decodes the pictures of the step to come. Showing a step first clears the
 * cast before it by tag, so the fixed tags stand for one cast at a time. stepPictures() has to
 * list what showTheme() and showHosts() put up; a picture left out there is not decoded ahead.
 */
#include "scenes/SceneGallery.h"

#include "app/GlobalVar.h"
#include "app/LayoutNodes.h"
#include "app/SceneFactory.h"
#include "characters/Themes.h"
#include "engine/actions/actions.h"
#include "engine/core/stage.h"
#include "scenes/layouts/GalleryLayout.h"

using namespace eng;

namespace {

constexpr int kHostStep = themes::kThemeCount;  // after the last theme

}  // namespace

ScenePtr SceneGallery::createScene() { return createSceneOf<SceneGallery>("SceneGallery"); }

bool SceneGallery::init() {
    if (!Layer::init()) return false;
    addSprite(*this, gallery::kBackground);
    const gallery::Caption& c = gallery::kCaption;
    caption_ = Label::createWithTTF("", c.font, c.size);
    caption_->setTextColor(c.colour);
    caption_->setPosition(c.position);
    addChild(caption_, gallery::CAPTION_Z, gallery::CAPTION_TAG);
    prefetchPictures(gallery::kPictures);
    // Step 0 has no step before it to decode its pictures, so that is done here.
    prefetchPictures(stepPictures(0));
    runAction(act::repeatForever(
        act::sequence({act::callFunc([this] { showNext(); }), act::delay(gallery::kSecondsPerStep)})));
    return true;
}

void SceneGallery::showNext() {
    if (step_ == kHostStep) showHosts();
    else showTheme(step_);
    // The wrap is over kHostStep + 1 steps, since the hosts take a turn too: 30 (last theme), 31
    // (hosts), then 0.
    step_ = (step_ + 1) % (kHostStep + 1);
    // The cast that went takes its pictures with it (they come back, decoded again, with its theme's
    // next turn); the next step's are decoded while this one shows.
    Stage::getInstance()->requestRelease();
    prefetchPictures(stepPictures(step_));
}

std::vector<std::string> SceneGallery::stepPictures(int step) {
    std::vector<std::string> paths;
    if (step == kHostStep) {
        for (int type : {1, 2})
            for (const std::string& p : CharacterGenerator::hostPictures(type)) paths.push_back(p);
        return paths;
    }
    for (int m = 0; m < themes::kMemberCount; ++m) {
        for (const std::string& p : CharacterGenerator::puppetPictures(step, m)) paths.push_back(p);
        paths.push_back(themes::fingerPicture(step, m));
    }
    return paths;
}

void SceneGallery::clearCast() {
    for (int tag = 0; tag < themes::kMemberCount; ++tag) {
        while (Node* n = getChildByTag(tag)) n->removeFromParent();
        while (Node* n = getChildByTag(gallery::FINGER_TAG + tag)) n->removeFromParent();
    }
    for (int tag : {gallery::BROTHER_TAG, gallery::SISTER_TAG})
        while (Node* n = getChildByTag(tag)) n->removeFromParent();
}

void SceneGallery::showTheme(int theme) {
    clearCast();
    // getCharacter() is given only the member, so the theme has to be in the shared IDX_FINGER
    // before the puppets are made. It is left changed afterwards.
    for (int& t : GlobalVar::IDX_FINGER) t = theme;
    for (int m = 0; m < themes::kMemberCount; ++m) {
        addSprite(*this, generator_.getCharacter(m), gallery::puppet(m));
        addSprite(*this, gallery::finger(m), themes::fingerPicture(theme, m));
    }
    caption_->setString(std::to_string(theme) + "  " + themes::displayName(theme));
}

void SceneGallery::showHosts() {
    clearCast();
    addSprite(*this, generator_.getCharacter2(1), gallery::kBrother);
    addSprite(*this, generator_.getCharacter2(2), gallery::kSister);
    caption_->setString("brother and sister");
}
