// Platform: owns the services of one running application (stage, texture cache, audio, settings,
// URL opener, trace) and publishes them through services() for as long as it lives. Both shells (the
// window and the headless runner) build one; so do the tests, through the headless runner.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_engine.h"
#include "engine/core/asset_source.h"
#include "engine/core/stage.h"
#include "engine/core/trace.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/url_opener.h"
#include "engine/render/picture_loader.h"
#include "engine/render/texture.h"

namespace eng {

struct PlatformConfig {
    std::string assetRoot;       // folder holding img/ and snd/
    std::string dataDir;         // settings folder; empty: the user's data folder
    bool strictAssets = false;   // a missing picture is a failure
    enum class Audio { Device, Silent } audio = Audio::Device;
    bool headless = false;       // URLs are recorded, not opened
    // Where files not on disk yet come from (a web page's pack), and a decoder of pictures that works
    // without threads (the browser's); both null for a pack on disk.
    std::shared_ptr<AssetSource> assetSource;
    std::shared_ptr<const AsyncDecoder> pictureDecoder;
    // Called after each write of the settings (a web page writes its storage through then).
    std::function<void()> onSettingsWritten;
};

class Platform {
public:
    explicit Platform(const PlatformConfig& config);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Publishes this platform's services through services(). The constructor does it; a process
    // that runs several platforms side by side (tests) calls it before using each.
    void activate();

    Stage& stage() { return *stage_; }
    Trace& trace() { return trace_; }
    TextureCache& textures() { return *textures_; }
    AudioEngine& audio() { return *audio_; }
    SettingsStore& settings() { return *settings_; }
    UrlOpener& urls() { return *urls_; }
    const PlatformConfig& config() const { return config_; }
    // The platform clock in seconds that seeded randomness reads (services().secondsClock).
    void setSecondsClock(std::function<std::time_t()> clock);
    // Pictures (and fonts) that were asked for and missing or broken, in order.
    const std::vector<std::string>& missingPictures() const { return missingPictures_; }

    // Finds the asset pack: next to the executable ("assets", the build tree), or where the install
    // put it relative to the executable ("../share/mobbity/assets" by default). Empty when neither
    // holds a pack.
    static std::string findAssetRoot();
    // Why a folder is not an asset pack (one that holds img/ and snd/), or nothing when it is one.
    static std::string assetPackProblem(const std::string& dir);

private:
    // Logs an asset that cannot be used (reason empty: missing) and traces it as "missing".
    void reportAsset(const char* kind, const std::string& path, const std::string& reason);

    PlatformConfig config_;
    Trace trace_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<UrlOpener> urls_;
    std::unique_ptr<Stage> stage_;
    std::vector<std::string> missingPictures_;
    std::function<std::time_t()> secondsClock_;
};

}  // namespace eng
