#include "app/SceneCommon.h"

#include <cstdlib>

#include "engine/audio/audio_engine.h"
#include "engine/core/services.h"

const char* const kTouchSound = "snd/touch.mp3";

void playEffect(const std::string& path) {
    if (auto* a = eng::services().audio) a->playEffect(path, false, 1.0, 0.0, 1.0);
}

void FeedbackSounds::fill() {
    praise[0] = "snd/awesome.mp3";
    praise[1] = "snd/good_job.mp3";
    praise[2] = "snd/great.mp3";
    praise[3] = "snd/yeah.mp3";
    tryAgain[0] = "snd/oops.mp3";
    tryAgain[1] = "snd/try_again.mp3";
    almost[0] = "snd/almost.mp3";
    almost[1] = "snd/you're_almost_there.mp3";
    almost[2] = "snd/you're_on_a_roll.mp3";
    finished = "snd/wow_you_did_it.mp3";
}

void FeedbackSounds::sTrue() const { playEffect(praise[lrand48() % 4]); }
void FeedbackSounds::sFalse() const { playEffect(tryAgain[lrand48() % 2]); }
void FeedbackSounds::sAlmost() const { playEffect(almost[lrand48() % 3]); }
void FeedbackSounds::sFinish() const { playEffect(finished); }

void GameLayer::preloadSound() const {
    if (auto* a = eng::services().audio) a->preloadEffect(kTouchSound);
}

void GameLayer::unloadSound() const {
    if (auto* a = eng::services().audio) a->unloadEffect(kTouchSound);
}

eng::ImageButtonPtr GameLayer::makeHomeButton(eng::Vec2 position, eng::Color3B pressedTint,
                                              eng::ButtonCallback callback) {
    auto b = eng::ImageButton::create("img/ui/home.png", pressedTint, std::move(callback));
    b->setPosition(position);
    return b;
}
