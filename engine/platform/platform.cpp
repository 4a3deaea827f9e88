#include "engine/platform/platform.h"

#include <SDL.h>

#include <cstdio>
#include <sys/stat.h>

#include "engine/core/scene_pictures.h"
#include "engine/core/services.h"

namespace eng {

namespace {

// Records every address in the trace ("url" events) before the platform opens it.
class TracingUrlOpener : public UrlOpener {
public:
    TracingUrlOpener(std::unique_ptr<UrlOpener> inner, Trace& trace) : inner_(std::move(inner)), trace_(trace) {}
    bool open(const std::string& url) override {
        trace_.emit("url", {{"url", url}});
        return inner_->open(url);
    }

private:
    std::unique_ptr<UrlOpener> inner_;
    Trace& trace_;
};

bool isDir(const std::string& p) {
    struct stat st {};
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

std::string Platform::findAssetRoot() {
    char* base = SDL_GetBasePath();
    std::string dir = base ? base : "./";
    SDL_free(base);
    for (const char* rel : {"assets", "../share/mobbity/assets"}) {
        std::string p = dir + rel;
        if (isDir(p)) return p;
    }
    return "";
}

Platform::Platform(const PlatformConfig& config) : config_(config) {
    textures_ = std::make_unique<TextureCache>(config_.assetRoot);
    textures_->setMissingHandler([this](const std::string& path) {
        missingPictures_.push_back(path);
        std::fprintf(stderr, "missing picture: %s\n", path.c_str());
        trace_.emit("missing", {{"path", path}});
    });
    auto onMissingSound = [this](const std::string& path) {
        std::fprintf(stderr, "missing sound: %s\n", path.c_str());
        trace_.emit("missing", {{"path", path}});
    };
    std::unique_ptr<AudioEngine> backend = config_.audio == PlatformConfig::Audio::Device
                                               ? createMixerAudio(config_.assetRoot, onMissingSound)
                                               : createSilentAudio();
    audio_ = createTracingAudio(std::move(backend), trace_);
    settings_ = std::make_unique<SettingsStore>(config_.dataDir.empty() ? SettingsStore::defaultDataDir()
                                                                        : config_.dataDir);
    settings_->setWriteObserver([this](const std::string& key, bool value) {
        trace_.emit("setting", {{"key", key}, {"value", value}});
    });
    urls_ = std::make_unique<TracingUrlOpener>(config_.headless ? createRecordingUrlOpener() : createSystemUrlOpener(),
                                               trace_);
    stage_ = std::make_unique<Stage>();
    stage_->setSceneObserver([this](Scene& s) { trace_.emit("scene", {{"name", s.getName()}}); });
    stage_->setTransitionObserver([this](Scene& s, double duration, Color3B c) {
        trace_.emit("transition", {{"to", s.getName()},
                                   {"duration", duration},
                                   {"color", c == Color3B::white() ? "white" : "black"}});
        // What the incoming scene shows first is decoded while the old one fades out.
        textures_->prefetch(picturesOf(s));
    });
    // A scene that is gone takes the pictures only it showed with it.
    stage_->setSceneReleaseObserver([this] { textures_->releaseUnused(); });

    activate();
}

void Platform::activate() {
    Services& sv = services();
    if (sv.stage == stage_.get()) return;
    sv.textures = textures_.get();
    sv.audio = audio_.get();
    sv.settings = settings_.get();
    sv.urls = urls_.get();
    sv.trace = &trace_;
    sv.stage = stage_.get();
    sv.strictAssets = config_.strictAssets;
    sv.secondsClock = secondsClock_;
}

void Platform::setSecondsClock(std::function<std::time_t()> clock) {
    secondsClock_ = std::move(clock);
    if (services().stage == stage_.get()) services().secondsClock = secondsClock_;
}

Platform::~Platform() {
    // The scenes go first: their destructors may still use the services.
    activate();
    stage_.reset();
    services() = Services{};
}

}  // namespace eng
