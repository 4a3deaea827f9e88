#include "app/SoundSetting.h"

#include "engine/core/services.h"
#include "engine/platform/settings_store.h"

const char* const kSoundSettingKey = "sound";

bool isSoundOn() {
    auto* s = eng::services().settings;
    return s ? s->getBool(kSoundSettingKey, true) : true;
}

void setSoundOn(bool on) {
    if (auto* s = eng::services().settings) s->setBool(kSoundSettingKey, on);
}
