// The SDL_mixer backend: one Mix_Music stream for the background music and Mix_Chunk effects cached
// by path, played on a fixed pool of mixing channels, and one more channel for the voice. When no
// device opens it keeps running as silence with the same music state, so the game behaves the same
// with or without a sound card.
#include "engine/audio/audio_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace eng {
namespace {

constexpr int kEffectChannels = 32;
constexpr int kVoiceChannel = kEffectChannels;  // the one channel past the effects' pool
constexpr int kChannels = kEffectChannels + 1;
constexpr int kFrequency = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;

// Written by SDL_mixer's channel-finished callback, which runs on the audio thread (or inside
// Mix_HaltChannel). The main thread only reads and clears them; everything else about channels is
// main-thread state of the engine that owns the device.
std::array<std::atomic<bool>, kChannels> g_channelDone;
std::atomic<bool> g_anyChannelDone{false};

void SDLCALL onChannelFinished(int channel) {
    if (channel >= 0 && channel < kChannels) g_channelDone[channel].store(true, std::memory_order_release);
    g_anyChannelDone.store(true, std::memory_order_release);
}

// The largest sounds read. The game's effects and spoken lines are short (the longest, 1.5 s, is a
// file of 24 KB); its two pieces of music are streamed from their files (the longer, 64 s, is 1.5 MB).
// Four times as much is room to spare. A file beyond the limits is refused with the reason, before it
// is decoded: an effect is decoded whole into memory, where a long one took hundreds of megabytes.
constexpr long long kMaxEffectFileBytes = 96 * 1024;
constexpr double kMaxEffectSeconds = 6;
constexpr long long kMaxMusicFileBytes = 6 * 1024 * 1024;

// A file's size in a few figures: "130 KB", "6.31 MB".
std::string sizeText(long long bytes) {
    char text[32];
    if (bytes < 1024 * 1024) std::snprintf(text, sizeof text, "%lld KB", (bytes + 1023) / 1024);
    else std::snprintf(text, sizeof text, "%.3g MB", double(bytes) / (1024 * 1024));
    return text;
}

// Why a sound file is too large to be read as an effect or as music, or nothing.
std::string tooLarge(const std::string& file, bool music) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";  // told apart elsewhere
    const long long limit = music ? kMaxMusicFileBytes : kMaxEffectFileBytes;
    if (st.st_size <= limit) return "";
    return "too large (" + sizeText(st.st_size) + ", the limit is " + sizeText(limit) + " for " +
           (music ? "music" : "an effect") + ")";
}

// Why a sound file that failed to load cannot be used: empty when there is nothing at the path,
// otherwise what lies there, or the decoder's complaint about a file that is there.
std::string failureOf(const std::string& file, const std::string& decoderError) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return "";
        return std::string("unreadable (") + std::strerror(errno) + ")";
    }
    if (S_ISDIR(st.st_mode)) return "not a file (a folder)";
    if (!S_ISREG(st.st_mode)) return "not a file";
    if (FILE* f = std::fopen(file.c_str(), "rb")) std::fclose(f);
    else return std::string("unreadable (") + std::strerror(errno) + ")";
    return "not decodable (" + (decoderError.empty() ? std::string("unknown format") : decoderError) + ")";
}

int toMixVolume(double v) {
    if (!(v >= 0.0)) return 0;  // also NaN
    return static_cast<int>(std::lround(std::min(v, 1.0) * MIX_MAX_VOLUME));
}

class MixerAudio;
// SDL_mixer has one device and one set of channels per process. The engine that opened it owns it
// until it is destroyed; an engine created meanwhile runs as silence.
MixerAudio* g_deviceOwner = nullptr;

class MixerAudio final : public AudioEngine {
public:
    MixerAudio(std::string assetRoot, MissingSoundHandler onMissing)
        : root_(std::move(assetRoot)), onMissing_(std::move(onMissing)) {
        if (!root_.empty() && root_.back() != '/') root_ += '/';
        openDevice();
    }

    ~MixerAudio() override {
        if (!device_) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_ChannelFinished(nullptr);
        for (auto& s : sounds_) s.second->freeChunks();
        for (auto& s : retired_) s->freeChunks();
        for (auto& m : music_) Mix_FreeMusic(m.second);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        for (auto& f : g_channelDone) f.store(false);
        g_anyChannelDone.store(false);
        g_deviceOwner = nullptr;
    }

    void playBackgroundMusic(const std::string& path, bool loop) override {
        reapChannels();
        if (device_) Mix_HaltMusic();
        musicRequested_ = true;
        musicAudible_ = false;
        if (!device_) {
            fileUsable(path, true);
            return;
        }
        Mix_Music* m = music(path);
        if (!m) return;
        if (Mix_PlayMusic(m, loop ? -1 : 0) == 0) {
            musicAudible_ = true;
        } else {
            // Loaded but refuses to play: treat it like an undecodable file from now on.
            const std::string why = std::string("not playable (") + Mix_GetError() + ")";
            Mix_FreeMusic(m);
            music_.erase(path);
            reportFailure(path, why);
        }
    }

    void stopBackgroundMusic() override {
        reapChannels();
        if (device_) Mix_HaltMusic();
        musicRequested_ = false;
        musicAudible_ = false;
    }

    bool isBackgroundMusicPlaying() const override {
        // A stream that really plays ends by itself when played once; one that cannot be heard
        // (no device, missing file) keeps the state it was asked for.
        if (musicAudible_) return Mix_PlayingMusic() != 0;
        return musicRequested_;
    }

    void setBackgroundMusicVolume(double volume) override {
        volume_ = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
        if (device_) Mix_VolumeMusic(toMixVolume(volume_));
    }

    double getBackgroundMusicVolume() const override { return volume_; }

    void preloadEffect(const std::string& path) override {
        reapChannels();
        if (device_) sound(path);
        else fileUsable(path, false);
    }

    void unloadEffect(const std::string& path) override {
        reapChannels();
        auto it = sounds_.find(path);
        if (it == sounds_.end()) return;
        std::unique_ptr<Sound> s = std::move(it->second);
        sounds_.erase(it);
        // A sound still playing is freed once its channel has finished, so it is not cut off.
        if (inUse(*s)) retired_.push_back(std::move(s));
        else s->freeChunks();
    }

    unsigned playEffect(const std::string& path, bool loop, double pitch, double pan, double gain) override {
        reapChannels();
        if (!device_) return fileUsable(path, false) ? nextId() : 0;
        Sound* s = sound(path);
        if (!s) return 0;
        return start(takeChannel(), chunkFor(*s, pitch), loop, pan, gain);
    }
    unsigned playVoice(const std::string& path, double gain) override {
        reapChannels();
        if (!device_) return fileUsable(path, false) ? nextId() : 0;
        Sound* s = sound(path);
        if (!s) return 0;
        Mix_HaltChannel(kVoiceChannel);  // the line still speaking gives way
        return start(kVoiceChannel, s->base, false, 0.0, gain);
    }

    void stopAllEffects() override {
        if (device_) Mix_HaltChannel(-1);
        reapChannels();
    }

private:
    // One decoded effect: the chunk as loaded, plus copies resampled for other pitches.
    struct Sound {
        struct Pitched {
            Mix_Chunk* chunk = nullptr;
            std::vector<Uint8> pcm;  // owned here; Mix_QuickLoad_RAW does not copy
        };
        Mix_Chunk* base = nullptr;
        std::map<long, Pitched> pitched;  // by pitch in thousandths

        bool uses(const Mix_Chunk* c) const {
            if (c == base) return true;
            for (const auto& p : pitched)
                if (p.second.chunk == c) return true;
            return false;
        }
        void freeChunks() {
            // Mix_FreeChunk halts any channel still playing the chunk before it returns.
            for (auto& p : pitched) Mix_FreeChunk(p.second.chunk);
            pitched.clear();
            if (base) Mix_FreeChunk(base);
            base = nullptr;
        }
    };

    // What this engine last started on each channel, and when (in play order).
    struct Channel {
        Mix_Chunk* chunk = nullptr;
        unsigned long long serial = 0;
    };

    void openDevice() {
        if (g_deviceOwner) {
            std::fprintf(stderr, "audio: the audio device is in use by another audio engine; sounds are silent\n");
            return;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "audio: no audio device (%s); sounds are silent\n", SDL_GetError());
            return;
        }
        const int codecs = Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kDeviceChannels, kBufferFrames) != 0) {
            std::fprintf(stderr, "audio: no audio device (%s); sounds are silent\n", Mix_GetError());
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        if (!(codecs & MIX_INIT_MP3))
            std::fprintf(stderr, "audio: no MP3 decoder (%s); MP3 sounds will be reported missing\n",
                         Mix_GetError());
        device_ = true;
        g_deviceOwner = this;
        Mix_QuerySpec(&frequency_, &format_, &deviceChannels_);
        for (auto& f : g_channelDone) f.store(false);
        g_anyChannelDone.store(false);
        Mix_AllocateChannels(kChannels);
        Mix_ChannelFinished(onChannelFinished);
        Mix_Volume(-1, MIX_MAX_VOLUME);
        Mix_VolumeMusic(toMixVolume(volume_));
    }

    std::string fullPath(const std::string& path) const { return root_ + path; }

    void reportFailure(const std::string& path, const std::string& reason) {
        failed_.insert(path);
        if (onMissing_) onMissing_(path, reason);
        else if (reason.empty()) std::fprintf(stderr, "audio: missing sound %s\n", path.c_str());
        else std::fprintf(stderr, "audio: sound %s: %s\n", path.c_str(), reason.c_str());
    }

    // Without a device nothing decodes, so a sound counts as usable when its file can be opened and
    // is within the limits.
    bool fileUsable(const std::string& path, bool music) {
        if (failed_.count(path)) return false;
        if (present_.count(path)) return true;
        const std::string file = fullPath(path);
        if (const std::string why = tooLarge(file, music); !why.empty()) {
            reportFailure(path, why);
            return false;
        }
        struct stat st {};
        SDL_RWops* rw = ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? SDL_RWFromFile(file.c_str(), "rb") : nullptr;
        if (!rw) {
            reportFailure(path, failureOf(file, ""));
            return false;
        }
        SDL_RWclose(rw);
        present_.insert(path);
        return true;
    }

    Mix_Music* music(const std::string& path) {
        if (failed_.count(path)) return nullptr;
        auto it = music_.find(path);
        if (it != music_.end()) return it->second;
        if (const std::string why = tooLarge(fullPath(path), true); !why.empty()) {
            reportFailure(path, why);
            return nullptr;
        }
        Mix_Music* m = Mix_LoadMUS(fullPath(path).c_str());
        if (!m) {
            reportFailure(path, failureOf(fullPath(path), Mix_GetError()));
            return nullptr;
        }
        music_[path] = m;
        return m;
    }

    Sound* sound(const std::string& path) {
        if (failed_.count(path)) return nullptr;
        auto it = sounds_.find(path);
        if (it != sounds_.end()) return it->second.get();
        if (const std::string why = tooLarge(fullPath(path), false); !why.empty()) {
            reportFailure(path, why);
            return nullptr;
        }
        Mix_Chunk* c = Mix_LoadWAV(fullPath(path).c_str());
        if (!c) {
            reportFailure(path, failureOf(fullPath(path), Mix_GetError()));
            return nullptr;
        }
        // A small file can still hold a long sound (a low bit rate, silence).
        const double bytesPerSecond = double(frequency_) * std::max(1, deviceChannels_) * (SDL_AUDIO_BITSIZE(format_) / 8);
        const double seconds = bytesPerSecond > 0 ? c->alen / bytesPerSecond : 0;
        if (seconds > kMaxEffectSeconds) {
            Mix_FreeChunk(c);
            char why[96];
            std::snprintf(why, sizeof why, "too long (%.1f s, the limit is %g s for an effect)", seconds, kMaxEffectSeconds);
            reportFailure(path, why);
            return nullptr;
        }
        auto s = std::make_unique<Sound>();
        s->base = c;
        Sound* raw = s.get();
        sounds_[path] = std::move(s);
        return raw;
    }

    // The chunk for a pitch other than 1: the samples resampled once (linear interpolation), which
    // shortens or lengthens the sound together with its pitch.
    Mix_Chunk* chunkFor(Sound& s, double pitch) {
        if (!(pitch > 0.0) || std::fabs(pitch - 1.0) < 1e-3 || format_ != AUDIO_S16SYS) return s.base;
        const long key = std::lround(std::clamp(pitch, 0.25, 4.0) * 1000.0);
        auto it = s.pitched.find(key);
        if (it != s.pitched.end()) return it->second.chunk;

        const double step = key / 1000.0;
        const int nch = std::max(1, deviceChannels_);
        const Sint16* in = reinterpret_cast<const Sint16*>(s.base->abuf);
        const size_t inFrames = s.base->alen / (sizeof(Sint16) * nch);
        const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(inFrames / step));
        Sound::Pitched p;
        p.pcm.resize(outFrames * nch * sizeof(Sint16));
        Sint16* out = reinterpret_cast<Sint16*>(p.pcm.data());
        for (size_t i = 0; i < outFrames; ++i) {
            const double at = i * step;
            const size_t i0 = std::min(static_cast<size_t>(at), inFrames ? inFrames - 1 : 0);
            const size_t i1 = std::min(i0 + 1, inFrames ? inFrames - 1 : 0);
            const double f = at - static_cast<double>(i0);
            for (int c = 0; c < nch; ++c) {
                const double a = inFrames ? in[i0 * nch + c] : 0.0;
                const double b = inFrames ? in[i1 * nch + c] : 0.0;
                out[i * nch + c] = static_cast<Sint16>(std::lround(a + (b - a) * f));
            }
        }
        p.chunk = Mix_QuickLoad_RAW(p.pcm.data(), static_cast<Uint32>(p.pcm.size()));
        if (!p.chunk) return s.base;
        Mix_Chunk* c = p.chunk;
        s.pitched[key] = std::move(p);  // moving the vector keeps its buffer where the chunk points
        return c;
    }

    unsigned start(int ch, Mix_Chunk* chunk, bool loop, double pan, double gain) {
        Mix_Volume(ch, toMixVolume(gain));
        applyPan(ch, pan);
        if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return 0;
        const bool replaced = channels_[ch].chunk != nullptr;
        channels_[ch] = {chunk, ++playSerial_};
        if (replaced) freeRetired();
        return nextId();
    }

    // A free effect channel, or when all are busy the one whose sound started longest ago.
    int takeChannel() {
        for (int ch = 0; ch < kEffectChannels; ++ch)
            if (!Mix_Playing(ch)) return ch;
        int oldest = 0;
        for (int ch = 1; ch < kEffectChannels; ++ch)
            if (channels_[ch].serial < channels_[oldest].serial) oldest = ch;
        Mix_HaltChannel(oldest);
        return oldest;
    }

    static void applyPan(int ch, double pan) {
        // Full volume on both sides at the centre (255/255 removes the panning effect); towards one
        // side the other one fades out.
        pan = std::isnan(pan) ? 0.0 : std::clamp(pan, -1.0, 1.0);
        const Uint8 left = static_cast<Uint8>(std::lround(255.0 * std::min(1.0, 1.0 - pan)));
        const Uint8 right = static_cast<Uint8>(std::lround(255.0 * std::min(1.0, 1.0 + pan)));
        Mix_SetPanning(ch, left, right);
    }

    // Takes note of channels the audio thread reported finished, then frees retired sounds that no
    // channel plays any more. A flag can be stale (the channel was started again since); the
    // channel's playing state decides.
    void reapChannels() {
        if (!device_ || !g_anyChannelDone.exchange(false, std::memory_order_acq_rel)) return;
        bool changed = false;
        for (int ch = 0; ch < kChannels; ++ch) {
            if (!g_channelDone[ch].exchange(false, std::memory_order_acq_rel)) continue;
            if (channels_[ch].chunk && !Mix_Playing(ch)) {
                channels_[ch].chunk = nullptr;
                changed = true;
            }
        }
        if (changed) freeRetired();
    }

    bool inUse(const Sound& s) const {
        for (const auto& c : channels_)
            if (c.chunk && s.uses(c.chunk)) return true;
        return false;
    }

    void freeRetired() {
        for (auto it = retired_.begin(); it != retired_.end();) {
            if (inUse(**it)) {
                ++it;
            } else {
                (*it)->freeChunks();
                it = retired_.erase(it);
            }
        }
    }

    unsigned nextId() {
        if (++lastId_ == 0) ++lastId_;
        return lastId_;
    }

    std::string root_;
    MissingSoundHandler onMissing_;
    bool device_ = false;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int deviceChannels_ = 0;

    std::map<std::string, Mix_Music*> music_;  // loaded streams, by path
    bool musicRequested_ = false;              // the state the game asked for
    bool musicAudible_ = false;                // a stream was started on the device
    double volume_ = 1.0;

    std::map<std::string, std::unique_ptr<Sound>> sounds_;
    std::vector<std::unique_ptr<Sound>> retired_;  // unloaded while playing
    std::array<Channel, kChannels> channels_{};
    unsigned long long playSerial_ = 0;
    unsigned lastId_ = 0;

    std::set<std::string> failed_;   // reported once, silent from then on
    std::set<std::string> present_;  // files seen to exist (silent mode)
};

}  // namespace

std::unique_ptr<AudioEngine> createMixerAudio(const std::string& assetRoot, MissingSoundHandler onMissing) {
    return std::make_unique<MixerAudio>(assetRoot, std::move(onMissing));
}

}  // namespace eng
