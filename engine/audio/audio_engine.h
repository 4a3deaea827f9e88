// AudioEngine: background music (one stream, once or looping), short effects and spoken lines (one
// at a time on a voice channel of their own), by asset path.
// Backends: SDL_mixer (a real device, or SDL's dummy driver headless) and a silent one; a tracing
// decorator records every call. A missing or undecodable sound is silent and reported once, with
// what is wrong with it.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {

class AssetSource;
class Trace;

class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    // 0.0 .. 1.0
    virtual void setBackgroundMusicVolume(double volume) = 0;
    virtual double getBackgroundMusicVolume() const = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    // Returns an id for the started effect, 0 when the sound is missing or does not decode (the
    // silent backend hands out ids too). pitch 1.0 = unchanged, pan -1..1 (0 = centre, full volume
    // on both sides), gain 0..1. When every channel is busy the effect started longest ago gives way.
    virtual unsigned playEffect(const std::string& path, bool loop = false, double pitch = 1.0,
                                double pan = 0.0, double gain = 1.0) = 0;
    // Plays a spoken line once on the voice channel, which holds one line at a time: a line still
    // speaking is cut off by the new one, while effects and music play on. Ids and failures as for
    // playEffect. A backend without a voice channel plays the line as an effect.
    virtual unsigned playVoice(const std::string& path, double gain = 1.0) {
        return playEffect(path, false, 1.0, 0.0, gain);
    }
    // Stops every effect and the voice.
    virtual void stopAllEffects() = 0;
};

// Called once per sound that cannot be played: its path, and an empty reason when there is no file
// at all (missing), otherwise what is wrong with the file ("not decodable (...)", "unreadable (...)",
// "not a file (a folder)", "not playable (...)").
using MissingSoundHandler = std::function<void(const std::string& path, const std::string& reason)>;

// SDL_mixer backend. assetRoot is prefixed to every path. Falls back to silence (and says so on
// stderr once) when no audio device can be opened; without a device a sound counts as playable when
// its file opens.
std::unique_ptr<AudioEngine> createMixerAudio(const std::string& assetRoot, MissingSoundHandler onMissing);
// Plays nothing, remembers the music state.
std::unique_ptr<AudioEngine> createSilentAudio();
// For a pack whose files come from a source (a web page's): a call on a sound still on its way
// fetches it and is carried out once it is here, in order; stopping the music or every effect drops
// what was still waiting.
std::unique_ptr<AudioEngine> createFetchingAudio(std::unique_ptr<AudioEngine> inner, AssetSource& source);
// Records every call in the trace ("music", "effect", "preload", "unload" events), then forwards it.
std::unique_ptr<AudioEngine> createTracingAudio(std::unique_ptr<AudioEngine> inner, Trace& trace);

}  // namespace eng
