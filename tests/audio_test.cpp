// Audio engine: the music state machine on every backend, missing sounds, the effect channel pool,
// unloading a playing effect, opening and closing the device repeatedly, and the tracing decorator.
// The SDL_mixer backend runs on SDL's dummy driver, which plays in real time without a sound card.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <thread>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/core/trace.h"
#include "scenes/layouts/CommonLayout.h"
#include "scenes/layouts/SongLayout.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A mono sine tone as a WAV file: 16-bit samples, or 8-bit ones (a small file of a long sound).
void writeTone(const std::string& file, double seconds, double hz = 440.0, uint32_t rate = 22050, int bits = 16) {
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    const uint32_t sampleBytes = bits / 8;
    std::vector<char> pcm(size_t(frames) * sampleBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        const double v = std::sin(2.0 * M_PI * hz * i / rate);
        if (bits == 8) {
            pcm[i] = static_cast<char>(static_cast<uint8_t>(128 + 40 * v));
        } else {
            const auto s16 = static_cast<int16_t>(8000.0 * v);
            std::memcpy(&pcm[size_t(i) * 2], &s16, 2);
        }
    }
    const uint32_t bytes = uint32_t(pcm.size());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * sampleBytes);
    u16(uint16_t(sampleBytes));
    u16(uint16_t(bits));
    out.write("data", 4);
    u32(bytes);
    out.write(pcm.data(), bytes);
}

// The temporary stream closes at the end of the statement, so the file is complete on return. The
// string carries its own length, so text with zero bytes in it is written whole.
void writeText(const std::string& file, const std::string& text) { std::ofstream(file) << text; }

// Polls every 5 ms until the condition holds or the time is up. The condition is tried before the
// clock is looked at, so it runs at least once, and the steady clock keeps the limit independent
// of changes to the system time.
bool waitFor(const std::function<bool()>& done, double seconds = 3.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Playing channels of the open device, by the byte length of the chunk they play (each test sound
// has its own length, so this tells which sounds are heard).
std::map<Uint32, int> playingByLength() {
    std::map<Uint32, int> out;
    // An argument of -1 asks for the number of channels without changing it.
    const int n = Mix_AllocateChannels(-1);
    for (int ch = 0; ch < n; ++ch)
        if (Mix_Playing(ch)) ++out[Mix_GetChunk(ch)->alen];
    return out;
}

// Mix_QuerySpec returns how many times the device has been opened, so 0 means closed; the null
// arguments skip the format details.
bool deviceOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

// Sound files in a temporary asset folder, and a record of the paths reported missing.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver has to be chosen before an engine initialises SDL audio, as SDL reads the
        // variable at that point.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The three lengths differ on purpose: playingByLength can tell the sounds apart only by
        // size. They also set the timing, with short.wav over in 0.15 seconds and the others
        // lasting well beyond it.
        writeTone(dir / "long.wav", 2.0);
        writeTone(dir / "short.wav", 0.15);
        writeTone(dir / "other.wav", 1.5, 660.0);
        writeText(dir / "garbage.wav", "this is not a sound file at all");
    }

    // Reports are counted per path, so a repeated report shows up as 2 instead of vanishing. The
    // callback points into the fixture, so the engine must be gone before the fixture is; the
    // tests hold it in a local variable.
    std::unique_ptr<eng::AudioEngine> mixer() {
        return eng::createMixerAudio(dir.path, [this](const std::string& p, const std::string& why) {
            ++missing[p];
            reasons[p] = why;
        });
    }

    // Loaded byte length of a test sound at the device's format (for playingByLength).
    static Uint32 loadedLength(const std::string& file) {
        // Mix_LoadWAV converts to the open device's format, so the length is comparable with a
        // playing chunk only while the same device stays open. Without a device the load fails and
        // the result is 0.
        Mix_Chunk* c = Mix_LoadWAV(file.c_str());
        const Uint32 n = c ? c->alen : 0;
        if (c) Mix_FreeChunk(c);
        return n;
    }

    TempDir dir{"audio"};
    std::map<std::string, int> missing;
    std::map<std::string, std::string> reasons;  // the last reason given for each path
};

enum class Backend { Silent, Mixer, MixerWithoutDevice };

const char* backendName(Backend b) {
    switch (b) {
        case Backend::Silent: return "Silent";
        case Backend::Mixer: return "Mixer";
        case Backend::MixerWithoutDevice: return "MixerWithoutDevice";
    }
    return "?";
}
// GoogleTest finds this by argument lookup, which is why it sits in the same namespace as Backend;
// failures then show the name of the backend.
void PrintTo(Backend b, std::ostream* os) { *os << backendName(b); }

class MusicStateTest : public AudioTest, public ::testing::WithParamInterface<Backend> {
protected:
    // Returns null when the backend cannot be set up in this process, and the caller must then
    // skip the test.
    std::unique_ptr<eng::AudioEngine> make() {
        switch (GetParam()) {
            case Backend::Silent: return eng::createSilentAudio();
            case Backend::Mixer: return mixer();
            case Backend::MixerWithoutDevice:
                // Once SDL audio is initialised, a changed driver name no longer has any effect,
                // so the case without a device could not be produced.
                if (SDL_WasInit(SDL_INIT_AUDIO)) return nullptr;
                // The unknown driver name must be in place while the engine is created, and the
                // dummy driver is put back at once so that later engines can open a device.
                setenv("SDL_AUDIODRIVER", "mobbity-no-such-driver", 1);
                auto a = mixer();
                setenv("SDL_AUDIODRIVER", "dummy", 1);
                return a;
        }
        return nullptr;
    }
};

TEST_P(MusicStateTest, PlayStopAndVolumeBehaveAlikeOnEveryBackend) {
    auto audio = make();
    if (!audio) GTEST_SKIP() << "SDL audio was left initialised by an earlier test in this process";
    EXPECT_EQ(deviceOpen(), GetParam() == Backend::Mixer);

    // One call and the music state expected right after it.
    struct Step {
        std::function<void(eng::AudioEngine&)> call;
        bool playing;
    };
    // The steps run in order on one engine, so each starts from the state the one before left.
    // They cover stopping twice, replacing a playing track without a stop, and effects, which must
    // leave the music state alone.
    const std::vector<Step> steps = {
        {[](eng::AudioEngine&) {}, false},
        {[](eng::AudioEngine& a) { a.playBackgroundMusic("long.wav", true); }, true},
        {[](eng::AudioEngine& a) { a.stopBackgroundMusic(); }, false},
        {[](eng::AudioEngine& a) { a.stopBackgroundMusic(); }, false},
        {[](eng::AudioEngine& a) { a.playBackgroundMusic("long.wav", false); }, true},
        {[](eng::AudioEngine& a) { a.playBackgroundMusic("other.wav", true); }, true},
        {[](eng::AudioEngine& a) { a.playEffect("short.wav"); }, true},
        {[](eng::AudioEngine& a) { a.stopAllEffects(); }, true},
        {[](eng::AudioEngine& a) { a.stopBackgroundMusic(); }, false},
        // A stream that cannot be heard keeps the state the game asked for.
        {[](eng::AudioEngine& a) { a.playBackgroundMusic("snd/none.mp3", true); }, true},
        {[](eng::AudioEngine& a) { a.stopBackgroundMusic(); }, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].call(*audio);
        EXPECT_EQ(audio->isBackgroundMusicPlaying(), steps[i].playing) << "after step " << i;
    }

    EXPECT_DOUBLE_EQ(audio->getBackgroundMusicVolume(), 1.0);
    // Input and expected result: values are clamped to 0..1, so 1.7 reads back as 1.0 and -0.2 as
    // 0.0. The closing 0.4 shows that the volume recovers from silence.
    const std::vector<std::pair<double, double>> volumes = {{0.4, 0.4}, {0.8, 0.8}, {1.7, 1.0}, {-0.2, 0.0}, {0.4, 0.4}};
    for (const auto& [in, out] : volumes) {
        audio->setBackgroundMusicVolume(in);
        EXPECT_DOUBLE_EQ(audio->getBackgroundMusicVolume(), out) << in;
        if (GetParam() == Backend::Mixer) {
            // Passing -1 reads SDL's volume without setting it. SDL counts in whole steps up to
            // 128, so 0.4 gives 51.2, rounded to 51, and 0.8 gives 102.4, rounded to 102.
            EXPECT_EQ(Mix_VolumeMusic(-1), std::lround(out * MIX_MAX_VOLUME)) << in;
        }
    }
}

// The last argument turns each parameter into the suffix of the test's name, which has to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Backends, MusicStateTest,
                         ::testing::Values(Backend::Silent, Backend::Mixer, Backend::MixerWithoutDevice),
                         [](const auto& info) { return std::string(backendName(info.param)); });

TEST_F(AudioTest, MusicPlayedOnceStopsPlayingWhenItEnds) {
    auto audio = mixer();
    ASSERT_TRUE(deviceOpen());
    audio->playBackgroundMusic("short.wav", false);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(waitFor([&] { return !audio->isBackgroundMusicPlaying(); }));

    audio->playBackgroundMusic("short.wav", true);
    // 400 ms is more than twice the 150 ms of the file, so without looping the music would have
    // ended by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(audio->isBackgroundMusicPlaying()) << "a loop goes on past the end of its file";
}

TEST_F(AudioTest, MissingOrUndecodableSoundIsReportedOnceThenSilent) {
    // An MP3 cut down to its tag and a few bytes of noise, and a folder where a sound should be.
    writeText(dir / "broken.mp3", std::string("ID3\x03\0\0\0\0\0\0", 10) + std::string(200, '\x55'));
    // This path exists but cannot be read as a file, which must be told apart from a missing one.
    fs::create_directories(dir / "folder.mp3");
    struct Case {
        const char* path;
        bool asMusic;
        const char* reason;  // what the report says is wrong: empty for a missing file
    };
    // Paths come up both as effect and as music, so the files a case disturbs have to be put back
    // for a later one.
    const std::vector<Case> cases = {
        {"snd/none.mp3", false, ""},  {"garbage.wav", false, "not decodable"}, {"snd/none.mp3", true, ""},
        {"garbage.wav", true, "not decodable"}, {"broken.mp3", false, "not decodable"},
        {"broken.mp3", true, "not decodable"},  {"folder.mp3", false, "not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.asMusic ? " as music" : " as effect"));
        missing.clear();
        reasons.clear();
        // Each case gets a new engine, because an engine remembers bad paths: after snd/none.mp3
        // failed as an effect, the same engine could stay quiet about it as music.
        auto audio = mixer();
        for (int i = 0; i < 3; ++i) {
            if (c.asMusic) {
                audio->playBackgroundMusic(c.path, true);
            } else {
                // Preloading and playing share one report: an effect is tried six times in these
                // three rounds and still counts once.
                audio->preloadEffect(c.path);
                EXPECT_EQ(audio->playEffect(c.path), 0u);
            }
        }
        // Once known bad, the path is not read again: a good file put there later stays unheard.
        fs::create_directories(fs::path(dir / c.path).parent_path());
        fs::copy_file(dir / "short.wav", dir / "fixed.wav", fs::copy_options::overwrite_existing);
        // The original is moved aside under a .bak name, if there is one, and the good copy takes
        // its path. For snd/none.mp3 there is nothing to save.
        const std::string saved = dir / (std::string(c.path) + ".bak");
        if (fs::exists(dir / c.path)) fs::rename(dir / c.path, saved);
        fs::rename(dir / "fixed.wav", dir / c.path);
        if (c.asMusic) audio->playBackgroundMusic(c.path, true);
        else EXPECT_EQ(audio->playEffect(c.path), 0u);
        EXPECT_TRUE(playingByLength().empty());
        EXPECT_FALSE(Mix_PlayingMusic());
        // Comparing the whole map also rules out reports for other paths.
        EXPECT_EQ(missing, (std::map<std::string, int>{{c.path, 1}}));
        // rfind with position 0 tests for a prefix, so details after the expected words are
        // allowed. An empty prefix matches anything, hence the exact check for missing files
        // below.
        EXPECT_EQ(reasons[c.path].rfind(c.reason, 0), 0u) << reasons[c.path];
        if (!*c.reason) {
            EXPECT_EQ(reasons[c.path], "");
        }
        // The engine goes first, so it no longer uses the file when the planted copy is removed
        // and the original comes back. That way garbage.wav is undecodable again for its music
        // case, and snd/none.mp3 is missing again.
        audio.reset();
        fs::remove_all(dir / c.path);
        if (fs::exists(saved)) fs::rename(saved, dir / c.path);
    }

    // A sound that is there plays and reports nothing.
    missing.clear();
    auto audio = mixer();
    EXPECT_NE(audio->playEffect("short.wav"), 0u);
    EXPECT_TRUE(missing.empty());
}

// Sounds far longer than the game's own (number sounds 2,000 times longer took 830 MB in five
// plays) are refused with the reason, before an effect is decoded whole, with a device or without.
TEST_F(AudioTest, SoundsBeyondTheLimitsAreRefusedWithTheReason) {
    writeTone(dir / "large.wav", 3.0);                    // 132 KB of 16-bit samples
    writeTone(dir / "long.wav8", 10.0, 440, 8000, 8);     // 80 KB, but ten seconds
    writeTone(dir / "music.wav", 150.0, 440, 22050, 16);  // 6.6 MB
    writeTone(dir / "at-the-limit.wav", 2.0);             // 88 KB, as music and as an effect
    struct Case {
        const char* path;
        bool asMusic;
        const char* reason;  // how it starts; empty: played
        bool needsDevice;    // only decoding tells
    };
    const Case cases[] = {
        {"large.wav", false, "too large (130 KB, the limit is 96 KB for an effect)", false},
        {"long.wav8", false, "too long (10.0 s, the limit is 6 s for an effect)", true},
        {"music.wav", true, "too large (6.31 MB, the limit is 6 MB for music)", false},
        {"large.wav", true, "", false},
        {"at-the-limit.wav", false, "", false},
    };
    for (const bool device : {true, false}) {
        if (!device && SDL_WasInit(SDL_INIT_AUDIO)) continue;  // left initialised by an earlier test
        for (const Case& c : cases) {
            if (c.needsDevice && !device) continue;
            SCOPED_TRACE(std::string(c.path) + (c.asMusic ? " as music" : " as an effect") +
                         (device ? "" : ", without a device"));
            missing.clear();
            reasons.clear();
            if (!device) setenv("SDL_AUDIODRIVER", "mobbity-no-such-driver", 1);
            auto audio = mixer();
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            ASSERT_EQ(deviceOpen(), device);
            if (c.asMusic) audio->playBackgroundMusic(c.path, true);
            else audio->playEffect(c.path);
            if (!*c.reason) {
                EXPECT_TRUE(missing.empty()) << reasons.begin()->second;
                continue;
            }
            EXPECT_EQ(missing, (std::map<std::string, int>{{c.path, 1}}));
            EXPECT_EQ(reasons[c.path], c.reason);
        }
    }
}

TEST_F(AudioTest, WithoutDeviceMissingFilesAreStillReportedOnce) {
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "SDL audio was left initialised by an earlier test";
    setenv("SDL_AUDIODRIVER", "mobbity-no-such-driver", 1);
    auto audio = mixer();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_FALSE(deviceOpen());
    for (int i = 0; i < 3; ++i) {
        audio->preloadEffect("snd/none.mp3");
        EXPECT_EQ(audio->playEffect("snd/none.mp3"), 0u);
        // A sound that exists still gets a nonzero id although nothing can be heard, so callers
        // see the same result as with a device.
        EXPECT_NE(audio->playEffect("short.wav"), 0u);
    }
    EXPECT_EQ(missing, (std::map<std::string, int>{{"snd/none.mp3", 1}}));
}

TEST_F(AudioTest, EffectsTakeFreeChannelsThenTheOldest) {
    auto audio = mixer();
    ASSERT_TRUE(deviceOpen());
    // The lengths are measured after the engine has opened the device, since loading needs its
    // format.
    const Uint32 lenLong = loadedLength(dir / "long.wav");
    const Uint32 lenOther = loadedLength(dir / "other.wav");
    const Uint32 lenShort = loadedLength(dir / "short.wav");

    std::vector<unsigned> ids;
    ids.push_back(audio->playEffect("long.wav", true));
    // One long sound and 31 others fill all 32 channels. They loop so that none ends by itself and
    // frees a channel during the test.
    for (int i = 0; i < 31; ++i) ids.push_back(audio->playEffect("other.wav", true));
    EXPECT_EQ(playingByLength(), (std::map<Uint32, int>{{lenLong, 1}, {lenOther, 31}}));

    // Every channel busy: the first sound started gives way to the new one.
    ids.push_back(audio->playEffect("short.wav", true));
    EXPECT_EQ(playingByLength(), (std::map<Uint32, int>{{lenOther, 31}, {lenShort, 1}}));

    // Ids must be nonzero, as 0 stands for failure, and must change from one call to the next,
    // even when a channel is taken over.
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NE(ids[i], 0u);
        if (i) {
            EXPECT_NE(ids[i], ids[i - 1]);
        }
    }
    audio->stopAllEffects();
    EXPECT_TRUE(playingByLength().empty());
}

TEST_F(AudioTest, TheVoiceChannelHoldsOneLineAndLeavesTheEffectsAlone) {
    auto audio = mixer();
    ASSERT_TRUE(deviceOpen());
    const Uint32 lenLong = loadedLength(dir / "long.wav");
    const Uint32 lenOther = loadedLength(dir / "other.wav");
    const Uint32 lenShort = loadedLength(dir / "short.wav");

    // Every effect channel busy: a voice still finds its own, and takes no effect's.
    for (int i = 0; i < 32; ++i) audio->playEffect("long.wav", true);
    EXPECT_NE(audio->playVoice("other.wav"), 0u);
    EXPECT_EQ(playingByLength(), (std::map<Uint32, int>{{lenLong, 32}, {lenOther, 1}}));
    // The next voice cuts off the one still speaking; a new effect leaves the voice alone.
    EXPECT_NE(audio->playVoice("short.wav", 0.5), 0u);
    EXPECT_EQ(playingByLength(), (std::map<Uint32, int>{{lenLong, 32}, {lenShort, 1}}));
    audio->playEffect("other.wav");
    EXPECT_EQ(playingByLength(), (std::map<Uint32, int>{{lenLong, 31}, {lenOther, 1}, {lenShort, 1}}));
    EXPECT_EQ(audio->playVoice("snd/none.mp3"), 0u);
    EXPECT_EQ(missing, (std::map<std::string, int>{{"snd/none.mp3", 1}}));
    audio->stopAllEffects();
    EXPECT_TRUE(playingByLength().empty());
}

TEST_F(AudioTest, GainBecomesTheChannelVolumeAndPitchResamples) {
    auto audio = mixer();
    ASSERT_TRUE(deviceOpen());
    const Uint32 len = loadedLength(dir / "long.wav");

    // Gain and the expected channel volume out of 128: 0.5 gives 64, and 2.0 is capped at 128. The
    // calls also pass a pan of 0.3, which must not alter this volume.
    const std::vector<std::pair<double, int>> gains = {{1.0, 128}, {0.5, 64}, {0.0, 0}, {2.0, 128}};
    for (const auto& [gain, volume] : gains) {
        audio->playEffect("long.wav", true, 1.0, 0.3, gain);
        int found = -1;
        // Stopping all effects at the end of each round leaves a single playing channel to find
        // here.
        for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
            if (Mix_Playing(ch)) found = ch;
        // This must stop the test when nothing plays: Mix_Volume takes -1 as all channels and
        // would return their average.
        ASSERT_GE(found, 0);
        EXPECT_EQ(Mix_Volume(found, -1), volume) << gain;
        audio->stopAllEffects();
    }

    // Twice the pitch: half as many samples (per frame of the device format).
    audio->playEffect("long.wav", false, 2.0);
    const auto playing = playingByLength();
    ASSERT_EQ(playing.size(), 1u);
    int freq = 0, chans = 0;
    Mix_QuerySpec(&freq, nullptr, &chans);
    // A frame is one 16-bit sample for each channel, so bytes are divided by 2 * chans. At 44100
    // Hz stereo, for example, the 2 second tone has 352800 bytes or 88200 frames, and 44100 are
    // expected at double pitch. The tolerance of 2 frames allows for rounding.
    const double frames = len / (2.0 * chans);
    EXPECT_NEAR(playing.begin()->first / (2.0 * chans), frames / 2.0, 2.0);
}

TEST_F(AudioTest, UnloadingAPlayingEffectLetsItFinish) {
    auto audio = mixer();
    ASSERT_TRUE(deviceOpen());
    const Uint32 lenLong = loadedLength(dir / "long.wav");
    const Uint32 lenShort = loadedLength(dir / "short.wav");

    audio->preloadEffect("long.wav");
    audio->playEffect("long.wav", true);
    audio->playEffect("short.wav");
    // Both sounds are unloaded while their channels still read the samples, so the memory has to
    // outlive the unload.
    audio->unloadEffect("long.wav");
    audio->unloadEffect("short.wav");
    EXPECT_EQ(playingByLength(), (std::map<Uint32, int>{{lenLong, 1}, {lenShort, 1}}));

    // The short one ends by itself, the loop keeps going; the next calls free what has finished.
    ASSERT_TRUE(waitFor([&] { return playingByLength().count(lenShort) == 0; }));
    // Any clean-up of the finished short sound must leave the loop's samples alone, which the next
    // check confirms.
    audio->preloadEffect("other.wav");
    EXPECT_EQ(playingByLength(), (std::map<Uint32, int>{{lenLong, 1}}));

    // Playing an unloaded path again reads it again: with the file gone, it is now missing.
    fs::remove(dir / "long.wav");
    // A nonzero id here would mean that the unloaded sound was still being served from memory. The
    // loop started earlier must go on regardless of this failure.
    EXPECT_EQ(audio->playEffect("long.wav"), 0u);
    EXPECT_EQ(missing, (std::map<std::string, int>{{"long.wav", 1}}));
    EXPECT_EQ(playingByLength(), (std::map<Uint32, int>{{lenLong, 1}}));

    audio->stopAllEffects();
    EXPECT_TRUE(playingByLength().empty());
    audio->playEffect("other.wav");  // a channel that held the retired loop is reused
    EXPECT_EQ(playingByLength().size(), 1u);
}

TEST_F(AudioTest, EnginesOpenAndCloseTheDeviceRepeatedly) {
    const Uint32 audioBefore = SDL_WasInit(SDL_INIT_AUDIO);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        auto audio = mixer();
        ASSERT_TRUE(deviceOpen());
        audio->playBackgroundMusic("long.wav", true);
        audio->setBackgroundMusicVolume(0.4);
        EXPECT_NE(audio->playEffect("short.wav"), 0u);
        audio->playEffect("other.wav", false, 1.5);
        audio->unloadEffect("other.wav");  // still playing when the engine goes
        EXPECT_TRUE(Mix_PlayingMusic());

        // A second engine while the first holds the device runs silent and leaves the device alone.
        auto second = mixer();
        second->playBackgroundMusic("long.wav", true);
        EXPECT_TRUE(second->isBackgroundMusicPlaying());
        second->stopBackgroundMusic();
        EXPECT_FALSE(second->isBackgroundMusicPlaying());
        second.reset();
        EXPECT_TRUE(deviceOpen());
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());

        audio.reset();
        EXPECT_FALSE(deviceOpen());
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), audioBefore);
    }
    EXPECT_TRUE(missing.empty());
}

#ifdef MOBBITY_TEST_ASSETS
// Every sound of the generated asset pack decodes (they are MP3, so this needs SDL_mixer's MP3
// support) and plays as music too.
// Every sound of the pack plays as music, and every one but the two pieces of music as an effect,
// within the limits.
TEST_F(AudioTest, AssetPackSoundsDecode) {
    const fs::path root = MOBBITY_TEST_ASSETS;
    if (!fs::is_directory(root / "snd")) GTEST_SKIP() << "no asset pack in " << root;
    auto audio = eng::createMixerAudio(root.string(), [this](const std::string& p, const std::string& why) {
        ++missing[p];
        reasons[p] = why;
    });
    ASSERT_TRUE(deviceOpen());
    int sounds = 0;
    for (const auto& e : fs::recursive_directory_iterator(root / "snd")) {
        if (e.path().extension() != ".mp3") continue;
        const std::string path = fs::relative(e.path(), root).generic_string();
        if (path != common::kBackgroundMusic && path != song::kSong) {
            EXPECT_NE(audio->playEffect(path), 0u) << path << ": " << reasons[path];
            audio->unloadEffect(path);
        }
        audio->playBackgroundMusic(path, true);
        EXPECT_TRUE(Mix_PlayingMusic()) << path;
        audio->stopBackgroundMusic();
        ++sounds;
    }
    EXPECT_GT(sounds, 0);
    EXPECT_TRUE(missing.empty()) << missing.begin()->first;
}
#endif

TEST(TracingAudio, RecordsEachCallAndForwardsIt) {
    eng::Trace trace;
    unsigned long long frame = 7;
    trace.setClock([] { return 1.5; }, [&] { return frame; });
    auto audio = eng::createTracingAudio(eng::createSilentAudio(), trace);

    using J = nlohmann::json;
    struct Case {
        std::function<void(eng::AudioEngine&)> call;
        J expected;  // null: nothing traced
    };
    const std::vector<Case> cases = {
        {[](eng::AudioEngine& a) { a.playBackgroundMusic("snd/backsound.mp3", true); },
         {{"ev", "music"}, {"op", "play"}, {"path", "snd/backsound.mp3"}, {"loop", true}}},
        {[](eng::AudioEngine& a) { a.playBackgroundMusic("snd/mobbity.mp3", false); },
         {{"ev", "music"}, {"op", "play"}, {"path", "snd/mobbity.mp3"}, {"loop", false}}},
        {[](eng::AudioEngine& a) { a.stopBackgroundMusic(); }, {{"ev", "music"}, {"op", "stop"}}},
        {[](eng::AudioEngine& a) { a.setBackgroundMusicVolume(0.4); },
         {{"ev", "music"}, {"op", "volume"}, {"value", 0.4}}},
        {[](eng::AudioEngine& a) { a.playEffect("snd/touch.mp3", false, 1.0, 0.0, 1.0); },
         {{"ev", "effect"}, {"path", "snd/touch.mp3"}}},
        {[](eng::AudioEngine& a) { a.playEffect("snd/pop.mp3", false, 1.2, -0.5, 0.25); },
         {{"ev", "effect"}, {"path", "snd/pop.mp3"}, {"pitch", 1.2}, {"pan", -0.5}, {"gain", 0.25}}},
        {[](eng::AudioEngine& a) { a.playEffect("snd/tick.mp3", true, 1.0, 0.0, 0.5); },
         {{"ev", "effect"}, {"path", "snd/tick.mp3"}, {"loop", true}, {"gain", 0.5}}},
        // A voice is heard as an effect; its trace line is an effect's.
        {[](eng::AudioEngine& a) { a.playVoice("snd/great.mp3"); }, {{"ev", "effect"}, {"path", "snd/great.mp3"}}},
        {[](eng::AudioEngine& a) { a.playVoice("snd/oops.mp3", 0.5); },
         {{"ev", "effect"}, {"path", "snd/oops.mp3"}, {"gain", 0.5}}},
        {[](eng::AudioEngine& a) { a.preloadEffect("snd/touch.mp3"); }, {{"ev", "preload"}, {"path", "snd/touch.mp3"}}},
        {[](eng::AudioEngine& a) { a.unloadEffect("snd/touch.mp3"); }, {{"ev", "unload"}, {"path", "snd/touch.mp3"}}},
        {[](eng::AudioEngine& a) { (void)a.isBackgroundMusicPlaying(); }, nullptr},
        {[](eng::AudioEngine& a) { (void)a.getBackgroundMusicVolume(); }, nullptr},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        trace.clear();
        cases[i].call(*audio);
        if (cases[i].expected.is_null()) {
            EXPECT_TRUE(trace.events().empty()) << "case " << i;
            continue;
        }
        ASSERT_EQ(trace.events().size(), 1u) << "case " << i;
        J e = trace.events()[0];
        EXPECT_EQ(e["t"], 1.5);
        EXPECT_EQ(e["frame"], 7);
        e.erase("t");
        e.erase("frame");
        EXPECT_EQ(e, cases[i].expected) << "case " << i;
    }

    // The inner engine got the calls.
    audio->playBackgroundMusic("snd/backsound.mp3", true);
    audio->setBackgroundMusicVolume(0.4);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_DOUBLE_EQ(audio->getBackgroundMusicVolume(), 0.4);
    EXPECT_NE(audio->playEffect("snd/touch.mp3"), 0u);
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

}  // namespace
