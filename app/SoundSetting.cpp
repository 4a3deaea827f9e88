/*
 * Reads and writes the sound setting and drives the background music, but does not link the two:
 * playBackgroundLoop() never checks isSoundOn(), so that is left to the caller.
 */
#include "app/SoundSetting.h"

#include "engine/core/services.h"
#include "engine/platform/settings_store.h"

const char* const kSoundSettingKey = "sound";

bool isSoundOn() {
    auto* s = eng::services().settings;
    // Without a settings store, sound counts as on.
    return s ? s->getBool(kSoundSettingKey, true) : true;
}

void setSoundOn(bool on) {
    if (auto* s = eng::services().settings) s->setBool(kSoundSettingKey, on);
}

#include "engine/audio/audio_engine.h"
#include "scenes/layouts/CommonLayout.h"

void playBackgroundLoop() {
    if (auto* a = eng::services().audio) {
        // Set first, so the music starts at this volume.
        a->setBackgroundMusicVolume(common::kBackgroundMusicVolume);
        a->playBackgroundMusic(common::kBackgroundMusic, true);
    }
}

bool isBackgroundMusicPlaying() {
    auto* a = eng::services().audio;
    return a && a->isBackgroundMusicPlaying();
}

void stopBackgroundMusic() {
    if (auto* a = eng::services().audio) a->stopBackgroundMusic();
}
