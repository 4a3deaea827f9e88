/*
 * Runs the game without a window, one fixed frame at a time, for a caller that sends input and
 * looks at the result. launch() must succeed before step(), the input methods or shot() are used;
 * step() then ticks the stage and, with the draw option, draws it. The time spent on input and
 * frames is measured with the wall clock, while the game sees only the run's own clock. The scene,
 * node and dump methods read the state between steps.
 */
#include "qa/harness.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/render/sdl_renderer.h"
#include "qa/dump.h"

namespace qa {

namespace {

// A view that draws nothing by itself; screenshots are drawn by the harness on demand.
class HeadlessView : public eng::View {
public:
    using eng::View::View;
};

using WallClock = std::chrono::steady_clock;

double msSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

std::string makeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mobbity-run-XXXXXX").string();
    // mkdtemp() writes the final name over the X's in place, hence the string that can be changed;
    // an empty result means failure.
    if (!mkdtemp(tmpl.data())) return "";
    return tmpl;
}

}  // namespace

Harness::Harness(GameHooks hooks, HeadlessOptions options)
    : hooks_(std::move(hooks)), options_(std::move(options)) {}

Harness::~Harness() {
    if (platform_) platform_->activate();
    // The app goes first, as it runs on the platform; the renderer next, as it was made with the
    // platform's textures; video stops when both are gone.
    app_.reset();
    renderer_.reset();
    platform_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Only a folder made by launch() is removed, never one the caller named. The error code keeps
    // a failed removal from throwing out of the destructor.
    if (ownsDataDir_ && !dataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

bool Harness::launch() {
    eng::PlatformConfig config;
    config.assetRoot = options_.assets.empty() ? eng::Platform::findAssetRoot() : options_.assets;
    dataDir_ = options_.dataDir;
    if (dataDir_.empty()) {
        dataDir_ = makeTempDir();
        ownsDataDir_ = true;
    }
    config.dataDir = dataDir_;
    config.strictAssets = options_.strictAssets;
    config.headless = true;
    config.audio = options_.deviceAudio ? eng::PlatformConfig::Audio::Device : eng::PlatformConfig::Audio::Silent;
    // Set before the platform is made. The final 0 leaves a driver alone that the environment
    // already names.
    if (options_.deviceAudio && !options_.makeRenderer) setenv("SDL_AUDIODRIVER", "dummy", 0);
    config.assetSource = options_.assetSource;
    config.pictureDecoder = options_.pictureDecoder;
    platform_ = std::make_unique<eng::Platform>(config);

    eng::Trace& trace = platform_->trace();
    trace.setKeepInMemory(options_.keepTrace);
    trace.setClock([this] { return time(); }, [this] { return frame(); });
    if (!options_.tracePath.empty() && !trace.openFile(options_.tracePath)) {
        launchError_ = trace.error();
        return false;
    }
    // Made now so that a missing renderer fails the launch; step() does not look at what
    // drawFrame() returns.
    if (options_.draw && !ensureRenderer()) {
        launchError_ = "no offscreen renderer to draw the frames with";
        return false;
    }
    // Seeded randomness follows the run's clock, so runs repeat.
    platform_->setSecondsClock([this] { return static_cast<std::time_t>(std::floor(time() + 1e-9)); });
    // Set before the app launches, so that a view it asks for is the one that draws nothing.
    platform_->stage().setViewFactory([](const std::string& name) { return std::make_unique<HeadlessView>(name); });

    app_ = hooks_.makeApp(options_.scene);
    if (!app_ || !app_->applicationDidFinishLaunching()) {
        launchError_ = "the game's launch failed";
        return false;
    }
    return true;
}

unsigned long long Harness::frame() const { return platform_ ? platform_->stage().getFrameCount() : 0; }

void Harness::step() {
    platform_->activate();
    // Counted before the early return, so steps spent in the background count too.
    ++steps_;
    eng::Stage& s = stage();
    if (background_ || !s.isAnimating()) return;  // the frame loop stands still, as in the window
    const auto start = WallClock::now();
    s.tick(kFrame);
    if (options_.draw) drawFrame();
    // The window handles the touches that came in, ticks and draws in one pass of its loop.
    const double ms = inputMs_ + msSince(start);
    // Input is charged to the next frame that ticks: 2 ms of touches and 5 ms of tick and drawing
    // count as 7 ms, and the sum starts again from zero.
    inputMs_ = 0;
    eng::Scene* running = s.getRunningScene();
    frameStats_.add(ms, running ? running->getName() : std::string(), s.getFrameCount());
}

// The small slack keeps a time that rounding left a hair below t from costing an extra step.
void Harness::runUntil(double t) {
    while (time() < t - 1e-9 && !ended()) step();
}

template <class F>
void Harness::input(F&& handle) {
    platform_->activate();
    const auto start = WallClock::now();
    handle();
    // Added up, since several inputs can come between two steps.
    inputMs_ += msSince(start);
}

void Harness::down(double x, double y) { input([&] { stage().touchBegan({x, y}); }); }
void Harness::move(double x, double y) { input([&] { stage().touchMoved({x, y}); }); }
void Harness::up(double x, double y) { input([&] { stage().touchEnded({x, y}); }); }

// The finger stays down for one frame; the release is handled here, but its frame is left to the
// next step().
void Harness::tap(double x, double y) {
    down(x, y);
    step();
    up(x, y);
}

void Harness::keyBack() {
    input([&] { stage().keyReleased(eng::KeyCode::Back); });
}

void Harness::background() {
    // A repeated call is ignored, so the app is told once for each change.
    if (background_) return;
    platform_->activate();
    background_ = true;
    app_->applicationDidEnterBackground();
}

void Harness::foreground() {
    if (!background_) return;
    platform_->activate();
    background_ = false;
    app_->applicationWillEnterForeground();
}

eng::Scene* Harness::scene() const { return platform_ ? platform_->stage().getRunningScene() : nullptr; }

eng::Node* Harness::layer() const {
    eng::Scene* s = scene();
    if (!s || s->getChildren().empty()) return nullptr;
    return s->getChildren().front().get();
}

// Walks down from layer(), one tag a level: {3, 7} is the child tagged 7 of the child tagged 3. A
// missing level gives null, and an empty list gives the layer itself.
eng::Node* Harness::nodeByTags(std::initializer_list<int> tags) const {
    eng::Node* n = layer();
    for (int t : tags) {
        if (!n) return nullptr;
        n = n->getChildByTag(t);
    }
    return n;
}

bool Harness::ended() const { return platform_ && platform_->stage().isEnding(); }

nlohmann::json Harness::dump() const {
    nlohmann::json j;
    j["t"] = time();
    j["frame"] = frame();
    eng::Scene* s = scene();
    j["scene"] = s ? dumpNode(*s) : nlohmann::json(nullptr);
    j["globals"] = hooks_.globals ? hooks_.globals() : nlohmann::json::object();
    return j;
}

bool Harness::ensureRenderer() {
    if (renderer_) return true;
    if (options_.makeRenderer) {
        renderer_ = options_.makeRenderer(platform_->textures());
        return renderer_ != nullptr;
    }
    if (!videoStarted_) {
        if (!eng::SdlRenderer::initOffscreenVideo()) return false;
        // Kept even if creating the renderer then fails: a later try does not start video twice,
        // and the destructor stops it once.
        videoStarted_ = true;
    }
    renderer_ = eng::SdlRenderer::createOffscreen(options_.width, options_.height, platform_->textures());
    return renderer_ != nullptr;
}

bool Harness::drawFrame() {
    platform_->activate();
    if (!ensureRenderer()) return false;
    platform_->stage().drawFrame(*renderer_);
    if (!renderer_->isOffscreen()) return true;  // a window's frame is finished by presenting it
    // Reading a pixel back waits until the GPU has drawn the frame, as presenting it does in a window.
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    // One pixel of four bytes, which is also the length of the row.
    SDL_RenderReadPixels(renderer_->sdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    return true;
}

// Draws the stage as it stands, without a tick, so a shot does not move the game on.
bool Harness::shot(const std::string& path) { return drawFrame() && renderer_->saveScreenshot(path); }

nlohmann::json Harness::framesSummary() const {
    nlohmann::json j = frameStats_.summary();
    j["drawn"] = options_.draw;
    return j;
}

bool Harness::endTrace() {
    eng::Trace& t = trace();
    // Both events go in before the file closes, "frames" last, as the usage text promises.
    t.emit("exit");
    t.emit("frames", framesSummary());
    return t.closeFile();
}

}  // namespace qa
