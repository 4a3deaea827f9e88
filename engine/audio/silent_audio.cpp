// The silent backend: no device at all. It keeps the music state the game asks for (playing after a
// play, stopped after a stop; a stream played once stays "playing" until it is stopped, since
// nothing here measures time) and hands out effect ids (a voice is an effect here), so game logic runs
// as it would with sound.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_engine.h"

namespace eng {
namespace {

class SilentAudio final : public AudioEngine {
public:
    void playBackgroundMusic(const std::string&, bool) override { playing_ = true; }
    void stopBackgroundMusic() override { playing_ = false; }
    bool isBackgroundMusicPlaying() const override { return playing_; }
    void setBackgroundMusicVolume(double volume) override {
        volume_ = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
    }
    double getBackgroundMusicVolume() const override { return volume_; }
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
    unsigned playEffect(const std::string&, bool, double, double, double) override {
        if (++lastId_ == 0) ++lastId_;
        return lastId_;
    }
    void stopAllEffects() override {}

private:
    bool playing_ = false;
    double volume_ = 1.0;
    unsigned lastId_ = 0;
};

}  // namespace

std::unique_ptr<AudioEngine> createSilentAudio() { return std::make_unique<SilentAudio>(); }

}  // namespace eng
