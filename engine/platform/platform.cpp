#include "engine/platform/platform.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// What kind of asset a path of the texture cache names, for its report: the cache holds pictures,
// fonts and (for their reports only) particle descriptions.
const char* assetKind(const std::string& path) {
    auto endsWith = [&](const char* suffix) {
        const size_t n = std::strlen(suffix);
        return path.size() >= n && path.compare(path.size() - n, n, suffix) == 0;
    };
    if (endsWith(".ttf") || endsWith(".otf") || endsWith(".ttc")) return "font";
    if (endsWith(".plist")) return "particle description";
    return "picture";
}

bool isDir(const std::string& p) {
    struct stat st {};
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

// Where an installed game keeps its pack, relative to the folder of the executable; the build
// passes the one its install layout gives (bin/ -> share/mobbity/assets by default).
#ifndef MOBBITY_INSTALLED_ASSETS
#define MOBBITY_INSTALLED_ASSETS "../share/mobbity/assets"
#endif

std::string Platform::findAssetRoot() {
    // SDL reads the executable's real location (/proc/self/exe), so a symlink on the PATH or a
    // relocated install prefix leads to the same pack.
    char* base = SDL_GetBasePath();
    std::string dir = base ? base : "./";
    SDL_free(base);
    for (const char* rel : {"assets", MOBBITY_INSTALLED_ASSETS}) {
        std::string p = dir + rel;
        if (assetPackProblem(p).empty()) return p;
    }
    return "";
}

std::string Platform::assetPackProblem(const std::string& dir) {
    struct stat st {};
    if (stat(dir.c_str(), &st) != 0) return std::string("cannot see it: ") + std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return "it is not a folder";
    const bool img = isDir(dir + "/img"), snd = isDir(dir + "/snd");
    if (img && snd) return "";
    return std::string("it holds no ") + (!img && !snd ? "img/ and snd/ folders" : !img ? "img/ folder" : "snd/ folder");
}

Platform::Platform(const PlatformConfig& config) : config_(config) {
    textures_ = std::make_unique<TextureCache>(config_.assetRoot);
    textures_->setSource(config_.assetSource.get());
    textures_->setAsyncDecoder(config_.pictureDecoder);
    textures_->setMissingHandler([this](const std::string& path) {
        missingPictures_.push_back(path);
        reportAsset(assetKind(path), path, assetFailure(textures_->resolve(path)));
    });
    auto onMissingSound = [this](const std::string& path, const std::string& reason) {
        reportAsset("sound", path, reason);
    };
    std::unique_ptr<AudioEngine> backend = config_.audio == PlatformConfig::Audio::Device
                                               ? createMixerAudio(config_.assetRoot, onMissingSound)
                                               : createSilentAudio();
    if (config_.assetSource) backend = createFetchingAudio(std::move(backend), *config_.assetSource);
    audio_ = createTracingAudio(std::move(backend), trace_);
    auto logSettings = [this](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        trace_.emit("log", {{"text", line}});
    };
    std::string noFolder;
    settings_ = std::make_unique<SettingsStore>(
        config_.dataDir.empty() ? SettingsStore::defaultDataDir(&noFolder) : config_.dataDir, logSettings);
    if (settings_->inMemoryOnly())
        logSettings("settings: no user data folder (" + noFolder +
                    "): the settings are kept in memory for this run; --data-dir DIR keeps them in DIR");
    settings_->setWriteObserver([this](const std::string& key, bool value, const std::string& error) {
        nlohmann::json fields = {{"key", key}, {"value", value}};
        if (!error.empty()) {
            fields["ok"] = false;
            fields["error"] = error;
        }
        trace_.emit("setting", std::move(fields));
        if (config_.onSettingsWritten) config_.onSettingsWritten();
    });
    urls_ = std::make_unique<TracingUrlOpener>(config_.headless ? createRecordingUrlOpener() : createSystemUrlOpener(),
                                               trace_);
    stage_ = std::make_unique<Stage>();
    stage_->setSceneObserver([this](Scene& s) {
        trace_.emit("scene", {{"name", s.getName()}});
        // A scene that starts without a fade (the first one) is drawn at the next frame: its
        // pictures are decoded side by side from now on rather than one by one by that frame.
        if (!stage_->isInTransition()) textures_->prefetch(picturesOf(s), true);
    });
    stage_->setTransitionObserver([this](Scene& s, double duration, Color3B c) {
        trace_.emit("transition", {{"to", s.getName()},
                                   {"duration", duration},
                                   {"color", c == Color3B::white() ? "white" : "black"}});
        // What the incoming scene draws first is decoded while the old one fades out, ahead of
        // everything; the rest of its pictures wait until the old one is gone at the fade's end, so
        // that the two scenes' pictures are not in memory together.
        textures_->holdPrefetches();
        textures_->prefetch(picturesOf(s), true);
    });
    // A scene that is gone takes the pictures only it showed with it.
    stage_->setSceneReleaseObserver([this] { textures_->releaseUnused(); });

    activate();
}

// A missing asset keeps its plain event ({"ev":"missing","path":...}); one that is there but cannot
// be used says why in a "reason" field, so whatever counts missing assets counts broken ones too.
void Platform::reportAsset(const char* kind, const std::string& path, const std::string& reason) {
    if (reason.empty()) {
        std::fprintf(stderr, "missing %s: %s\n", kind, path.c_str());
        trace_.emit("missing", {{"path", path}});
    } else {
        std::fprintf(stderr, "unusable %s: %s: %s\n", kind, path.c_str(), reason.c_str());
        trace_.emit("missing", {{"path", path}, {"reason", reason}});
    }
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
