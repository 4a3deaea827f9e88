/*
 * Each sound or prefetch call looks up its service afresh and does nothing when there is none, so
 * scenes can call these without checking. The spoken feedback picks a random path from a table
 * that fill() must have loaded first, then goes through playVoice.
 */
#include "app/SceneCommon.h"

#include <cstdlib>

#include "engine/audio/audio_engine.h"
#include "engine/core/services.h"
#include "engine/render/texture.h"

void playEffect(const std::string& path) {
    if (auto* a = eng::services().audio) a->playEffect(path, false, 1.0, 0.0, 1.0);
}

void playVoice(const std::string& path) {
    if (auto* a = eng::services().audio) a->playVoice(path, 1.0);
}

void prefetchPictures(const std::vector<std::string>& paths) {
    if (auto* t = eng::services().textures) t->prefetch(paths);
}

void FeedbackSounds::fill() {
    for (int i = 0; i < 4; ++i) praise[i] = common::kPraise[i];
    for (int i = 0; i < 2; ++i) tryAgain[i] = common::kTryAgain[i];
    for (int i = 0; i < 3; ++i) almost[i] = common::kAlmost[i];
    finished = common::kFinish;
}

// lrand48() is never negative, so the remainder is a valid index: a draw of 7 gives 7 % 4 = 3, the
// last line. Before fill() the path is an empty string.
void FeedbackSounds::sTrue() const { playVoice(praise[lrand48() % 4]); }
void FeedbackSounds::sFalse() const { playVoice(tryAgain[lrand48() % 2]); }
void FeedbackSounds::sAlmost() const { playVoice(almost[lrand48() % 3]); }
void FeedbackSounds::sFinish() const { playVoice(finished); }

void GameLayer::preloadSound() const {
    if (auto* a = eng::services().audio) a->preloadEffect(kTouchSound);
}

void GameLayer::unloadSound() const {
    if (auto* a = eng::services().audio) a->unloadEffect(kTouchSound);
}

void GameLayer::listenToDrags(std::function<bool(const eng::Touch&)> began, std::function<void(const eng::Touch&)> moved,
                              std::function<void(const eng::Touch&)> ended) {
    auto listener = eng::TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = std::move(began);
    listener->onTouchMoved = std::move(moved);
    // Copied before the next line moves it away; in the other order this would copy a moved-from
    // function, whose content is unspecified.
    listener->onTouchCancelled = ended;
    listener->onTouchEnded = std::move(ended);
    addTouchListener(listener);
}
