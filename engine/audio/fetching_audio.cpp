// The fetching decorator: for a pack whose files come from an AssetSource (a web page's), a call on a
// sound whose file is still on its way fetches it and is carried out when it is there, in the order
// the calls came. The shell holds the frame loop meanwhile, so the sound starts when the game goes on,
// in step with what the game shows (the song's show with its music). A sound the pack does not hold
// goes straight through, to be reported missing by the engine inside.
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/audio_engine.h"
#include "engine/core/asset_source.h"

namespace eng {
namespace {

class FetchingAudio final : public AudioEngine {
public:
    FetchingAudio(std::unique_ptr<AudioEngine> inner, AssetSource& source)
        : inner_(std::move(inner)), source_(source), alive_(std::make_shared<bool>(true)) {}

    void playBackgroundMusic(const std::string& path, bool loop) override {
        ++musicCall_;
        if (ready(path)) {
            musicPending_ = false;
            inner_->playBackgroundMusic(path, loop);
            return;
        }
        // Whatever played goes now, as a new play stops it; the new music starts when it is here,
        // unless it was stopped or replaced by then.
        inner_->stopBackgroundMusic();
        musicPending_ = true;
        const unsigned call = musicCall_;
        whenHere(path, [this, path, loop, call] {
            if (call != musicCall_) return;
            musicPending_ = false;
            inner_->playBackgroundMusic(path, loop);
        });
    }
    void stopBackgroundMusic() override {
        ++musicCall_;
        musicPending_ = false;
        inner_->stopBackgroundMusic();
    }
    bool isBackgroundMusicPlaying() const override { return musicPending_ || inner_->isBackgroundMusicPlaying(); }
    void setBackgroundMusicVolume(double volume) override { inner_->setBackgroundMusicVolume(volume); }
    double getBackgroundMusicVolume() const override { return inner_->getBackgroundMusicVolume(); }

    void preloadEffect(const std::string& path) override {
        if (ready(path)) {
            inner_->preloadEffect(path);
            return;
        }
        const unsigned call = effectCall_;
        whenHere(path, [this, path, call] {
            if (call == effectCall_) inner_->preloadEffect(path);
        });
    }
    void unloadEffect(const std::string& path) override { inner_->unloadEffect(path); }
    unsigned playEffect(const std::string& path, bool loop, double pitch, double pan, double gain) override {
        if (ready(path)) return inner_->playEffect(path, loop, pitch, pan, gain);
        const unsigned call = effectCall_;
        whenHere(path, [this, path, loop, pitch, pan, gain, call] {
            if (call == effectCall_) inner_->playEffect(path, loop, pitch, pan, gain);
        });
        return ++pendingIds_ | 0x80000000u;  // the inner engine's ids stay below
    }
    unsigned playVoice(const std::string& path, double gain) override {
        if (ready(path)) return inner_->playVoice(path, gain);
        const unsigned call = effectCall_;
        whenHere(path, [this, path, gain, call] {
            if (call == effectCall_) inner_->playVoice(path, gain);
        });
        return ++pendingIds_ | 0x80000000u;
    }
    void stopAllEffects() override {
        ++effectCall_;  // effects still on their way are not started any more
        inner_->stopAllEffects();
    }

private:
    // Whether the call can go straight through: the file is here, or the pack has no such file.
    bool ready(const std::string& path) const { return source_.available(path) || !source_.listed(path); }
    template <class F>
    void whenHere(const std::string& path, F&& then) {
        std::weak_ptr<bool> alive = alive_;
        source_.fetch(path, [alive, then = std::forward<F>(then)](bool) {
            // A file that could not be had goes through too: the engine inside reports it.
            if (!alive.expired()) then();
        });
    }

    std::unique_ptr<AudioEngine> inner_;
    AssetSource& source_;
    std::shared_ptr<bool> alive_;  // the callbacks of fetches still under way check it
    bool musicPending_ = false;
    unsigned musicCall_ = 0, effectCall_ = 0, pendingIds_ = 0;
};

}  // namespace

std::unique_ptr<AudioEngine> createFetchingAudio(std::unique_ptr<AudioEngine> inner, AssetSource& source) {
    return std::make_unique<FetchingAudio>(std::move(inner), source);
}

}  // namespace eng
