#include "qa/web/web_runs.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/platform/platform.h"
#include "engine/render/sdl_renderer.h"
#include "engine/web/browser_pictures.h"
#include "engine/web/page.h"
#include "engine/web/web_asset_source.h"
#include "engine/web/web_shell.h"
#include "qa/script_runner.h"

namespace qa {

namespace {

// The page's pack: its index and boot files are in the in-memory file system already.
std::shared_ptr<eng::WebAssetSource> openPack(const std::string& root) {
    auto source = std::make_shared<eng::WebAssetSource>(root);
    if (!source->ok()) {
        std::fprintf(stderr, "mobbity: %s\n", source->error().c_str());
        return nullptr;
    }
    return source;
}

std::string packRoot(const WebRun& run) { return run.assets.empty() ? "/assets" : run.assets; }

}  // namespace

int runWebPlay(const WebRun& run, const GameHooks& hooks) {
    auto source = openPack(packRoot(run));
    if (!source) return 1;
    eng::PlatformConfig config;
    config.assetRoot = packRoot(run);
    config.dataDir = run.dataDir.empty() ? eng::page::dataFolder() : run.dataDir;
    config.strictAssets = run.strictAssets;
    config.assetSource = source;
    config.pictureDecoder = eng::browserPictureDecoder(*source);
    config.onSettingsWritten = [] { eng::page::persistStorage(); };
    auto platform = std::make_unique<eng::Platform>(config);
    eng::Platform& p = *platform;
    p.trace().setKeepInMemory(false);
    if (!run.trace.empty()) {
        if (!p.trace().openFile(run.trace)) {
            std::fprintf(stderr, "mobbity: %s\n", p.trace().error().c_str());
            return 1;
        }
        p.trace().setClock([&p] { return p.stage().getStageTime(); }, [&p] { return p.stage().getFrameCount(); });
    }
    eng::runWebShell(hooks.makeApp(run.scene), std::move(platform), [](int code) { eng::page::ended(code); });
    return 0;
}

int runWebScripted(WebRun run, const GameHooks& hooks) {
    auto source = openPack(packRoot(run));
    if (!source) return 1;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "mobbity: cannot start the video system: %s\n", SDL_GetError());
        return 1;
    }
    HeadlessOptions o;
    o.assets = packRoot(run);
    o.dataDir = run.dataDir;
    o.scene = run.scene;
    o.tracePath = run.trace;
    o.strictAssets = run.strictAssets;
    o.draw = true;  // on the canvas, so the run can be watched
    o.keepTrace = false;
    o.assetSource = source;
    o.pictureDecoder = eng::browserPictureDecoder(*source);
    o.makeRenderer = [](eng::TextureCache& cache) {
        auto r = eng::createCanvasRenderer(cache);
        if (r) r->setFrameTarget(true);  // shots read the frame back
        return r;
    };
    // Lives as long as the page: its frames play the run, and its canvas shows the last frame after.
    auto* harness = new Harness(hooks, o);
    if (!harness->launch()) {
        std::fprintf(stderr, "mobbity: the game did not start: %s\n", harness->launchError().c_str());
        delete harness;
        return 1;
    }
    auto* runner = new ScriptRunner(*harness, std::move(run.script), run.seconds, run.strictAssets);
    const bool realClock = run.realClock;
    double last = emscripten_get_now();
    eng::runOnAnimationFrames(
        harness->platform(),
        [runner, realClock, last]() mutable {
            // One step a frame on the fixed clock; on the real one, as many as the time since the last
            // frame holds (at most six, after a stall).
            int steps = 1;
            if (realClock) {
                const double now = emscripten_get_now();
                steps = std::min(6, int((now - last) / (Harness::kFrame * 1000.0)));
                last += steps * Harness::kFrame * 1000.0;
                if (now - last > 100) last = now;
            }
            for (int i = 0; i < steps; ++i)
                if (!runner->advance()) return false;
            return true;
        },
        [runner] {
            const int code = runner->finish();
            delete runner;
            // The harness stays, so that the page goes on showing the run's last frame.
            eng::page::ended(code);
        });
    return 0;
}

}  // namespace qa
