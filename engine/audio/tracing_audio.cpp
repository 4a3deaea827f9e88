// The tracing decorator: every call that changes what is heard becomes a trace event ("music",
// "effect" for effects and voices alike, "preload", "unload") before it is forwarded, so a "missing"
// event the inner engine causes follows the call that caused it. Queries and stopAllEffects (which has no event of its own) are
// forwarded untraced. Values are recorded as the game passed them.
#include "engine/audio/audio_engine.h"
#include "engine/core/trace.h"

namespace eng {
namespace {

class TracingAudio final : public AudioEngine {
public:
    TracingAudio(std::unique_ptr<AudioEngine> inner, Trace& trace) : inner_(std::move(inner)), trace_(trace) {}

    void playBackgroundMusic(const std::string& path, bool loop) override {
        trace_.emit("music", {{"op", "play"}, {"path", path}, {"loop", loop}});
        inner_->playBackgroundMusic(path, loop);
    }
    void stopBackgroundMusic() override {
        trace_.emit("music", {{"op", "stop"}});
        inner_->stopBackgroundMusic();
    }
    bool isBackgroundMusicPlaying() const override { return inner_->isBackgroundMusicPlaying(); }
    void setBackgroundMusicVolume(double volume) override {
        trace_.emit("music", {{"op", "volume"}, {"value", volume}});
        inner_->setBackgroundMusicVolume(volume);
    }
    double getBackgroundMusicVolume() const override { return inner_->getBackgroundMusicVolume(); }
    void preloadEffect(const std::string& path) override {
        trace_.emit("preload", {{"path", path}});
        inner_->preloadEffect(path);
    }
    void unloadEffect(const std::string& path) override {
        trace_.emit("unload", {{"path", path}});
        inner_->unloadEffect(path);
    }
    unsigned playEffect(const std::string& path, bool loop, double pitch, double pan, double gain) override {
        // Only what differs from a plain one-shot effect is written, so the usual line stays short.
        nlohmann::json f = {{"path", path}};
        if (loop) f["loop"] = true;
        if (pitch != 1.0) f["pitch"] = pitch;
        if (pan != 0.0) f["pan"] = pan;
        if (gain != 1.0) f["gain"] = gain;
        trace_.emit("effect", std::move(f));
        return inner_->playEffect(path, loop, pitch, pan, gain);
    }
    unsigned playVoice(const std::string& path, double gain) override {
        // Traced as the effect it is to a listener: the voice channel only decides what it cuts off.
        nlohmann::json f = {{"path", path}};
        if (gain != 1.0) f["gain"] = gain;
        trace_.emit("effect", std::move(f));
        return inner_->playVoice(path, gain);
    }
    void stopAllEffects() override { inner_->stopAllEffects(); }

private:
    std::unique_ptr<AudioEngine> inner_;
    Trace& trace_;
};

}  // namespace

std::unique_ptr<AudioEngine> createTracingAudio(std::unique_ptr<AudioEngine> inner, Trace& trace) {
    return std::make_unique<TracingAudio>(std::move(inner), trace);
}

}  // namespace eng
