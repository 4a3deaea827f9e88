// The one persistent setting: "sound", whether the looping background music plays (true when never
// set). Short effects and the song play whatever it holds.
#pragma once

extern const char* const kSoundSettingKey;  // "sound"

bool isSoundOn();
// Written at once.
void setSoundOn(bool on);

// The looping background music of the menu and the games: volume 0.4, "snd/backsound.mp3", looping.
void playBackgroundLoop();
bool isBackgroundMusicPlaying();
void stopBackgroundMusic();
