/*
 * Drives the game from the page's animation frames, so no call here blocks. runWebShell() builds
 * the view and the event handling and registers WebShell::frame(), which handles events, waits for
 * files and for the play button, then ticks and draws. finish() is the way out both for a failed
 * start and for a game that ends. runOnAnimationFrames() is a smaller loop that leaves ticking and
 * drawing to its caller.
 */
#include "engine/web/web_shell.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/services.h"
#include "engine/core/stage.h"
#include "engine/platform/application.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl_events.h"
#include "engine/platform/sdl_view.h"
#include "engine/render/sdl_renderer.h"
#include "engine/web/page.h"

namespace eng {

namespace {

// Whether every file asked for is here and every picture asked for ahead is decoded.
bool packSettled(Platform& p) {
    const AssetSource* source = p.config().assetSource.get();
    if (source && source->inFlight() > 0) return false;
    const PictureLoader* loader = p.textures().loader();
    // No loader means no pictures are decoded ahead, which counts as settled.
    return !loader || loader->pending() == 0;
}

bool filesHere(Platform& p) {
    const AssetSource* source = p.config().assetSource.get();
    return !source || source->inFlight() == 0;
}

struct WebShell {
    std::unique_ptr<Application> app;
    std::unique_ptr<Platform> platform;
    std::function<void(int)> ended;
    SdlView* view = nullptr;
    std::unique_ptr<SdlEvents> events;
    bool offered = false, started = false, holding = false;
    double last = 0;  // ms of the page's clock

    void setHolding(bool on) {
        // frame() calls this on every pass once started; only a change goes on to the events and
        // the page.
        if (on == holding) return;
        holding = on;
        events->setInputEnabled(!on);
        page::holding(on);
    }

    void frame() {
        platform->activate();
        Stage& stage = platform->stage();
        SDL_Window* window = view ? view->sdl()->window() : nullptr;
        SDL_Event e;
        while (SDL_PollEvent(&e)) events->handle(e, window);
        // finish() destroys the platform, and stage with it, so nothing may follow in this frame.
        if (stage.isEnding()) return finish(0);
        platform->textures().pumpPrefetches();
        const double now = emscripten_get_now();
        const bool waitingForFiles = !filesHere(*platform);
        if ((!started || waitingForFiles) && view) view->sdl()->uploadAhead();
        if (!started) {
            // The first screen is offered once all it shows is here and decoded.
            if (!offered && packSettled(*platform)) {
                offered = true;
                page::readyToStart();
            }
            // Moving last along while waiting keeps the wait out of the first tick.
            last = now;
            return;
        }
        setHolding(waitingForFiles);
        if (holding || events->inBackground() || !stage.isAnimating()) {
            last = now;
            return;
        }
        // A long stall (a tab left and come back to) must not make the game jump ahead.
        stage.tick(std::min((now - last) / 1000.0, 0.1));
        // With frames 16 ms apart the tick gets 0.016 s; after a stall of 5000 ms it gets 0.1 s
        // and the rest is dropped, as last moves to now either way.
        last = now;
        if (Renderer* r = view ? view->renderer() : nullptr) stage.drawFrame(*r);
    }

    void finish(int code) {
        emscripten_cancel_main_loop();
        if (auto* t = services().trace) t->emit("exit");
        // The factory captures the shell and the platform, so it goes before they are taken apart.
        platform->stage().setViewFactory(nullptr);
        // The app goes before the platform it runs on, and before the trace closes, so events from
        // its teardown can still be written.
        app.reset();
        platform->trace().closeFile();
        platform.reset();
        // Moved out first, so the callback runs once and the shell no longer holds it.
        auto done = std::move(ended);
        if (done) done(code);
    }
};

WebShell* g_shell = nullptr;

}  // namespace

std::unique_ptr<SdlRenderer> createCanvasRenderer(TextureCache& cache) {
    return SdlRenderer::createWindow("Mobbity", 1024, 768, false, cache);
}

void runWebShell(std::unique_ptr<Application> app, std::unique_ptr<Platform> platform,
                 std::function<void(int code)> ended) {
    auto* shell = new WebShell;  // lives as long as the page: its frames run it
    g_shell = shell;
    shell->app = std::move(app);
    shell->platform = std::move(platform);
    shell->ended = std::move(ended);
    Platform& p = *shell->platform;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot start the video system: %s\n", SDL_GetError());
        return shell->finish(1);
    }
    p.stage().setViewFactory([shell, &p](const std::string& name) -> std::unique_ptr<View> {
        auto r = createCanvasRenderer(p.textures());
        // A plain View keeps the launch going but leaves shell->view null, which the check after
        // the launch turns into exit code 1.
        if (!r) return std::make_unique<View>(name);
        auto v = std::make_unique<SdlView>(name, std::move(r));
        shell->view = v.get();
        return v;
    });
    p.setSecondsClock([] { return std::time(nullptr); });
    shell->events = std::make_unique<SdlEvents>(p.stage(), *shell->app);
    if (!shell->app->applicationDidFinishLaunching() || !shell->view) {
        std::fprintf(stderr, "the game could not draw in the page\n");
        return shell->finish(1);
    }
    // A rate of 0 follows the browser's animation frames; the last 0 makes the call return instead
    // of simulating an endless loop.
    emscripten_set_main_loop_arg([](void* s) { static_cast<WebShell*>(s)->frame(); }, shell, 0, 0);
}

void runOnAnimationFrames(Platform& platform, std::function<bool()> frame, std::function<void()> done) {
    struct Loop {
        Platform* platform;
        std::function<bool()> frame;
        std::function<void()> done;
    };
    // On the heap because this function returns before the first frame; the loop deletes it when
    // frame() returns false.
    auto* loop = new Loop{&platform, std::move(frame), std::move(done)};
    emscripten_set_main_loop_arg(
        [](void* arg) {
            auto* l = static_cast<Loop*>(arg);
            l->platform->activate();
            l->platform->textures().pumpPrefetches();
            if (!filesHere(*l->platform)) {
                page::holding(true);
                return;
            }
            page::holding(false);
            if (l->frame()) return;
            emscripten_cancel_main_loop();
            // Moved out because it lives in the Loop deleted next; it runs last, when this loop is
            // already cancelled.
            auto done = std::move(l->done);
            delete l;
            if (done) done();
        },
        loop, 0, 0);
}

}  // namespace eng

// The player pressed the page's play button: the game's first frame comes next.
extern "C" EMSCRIPTEN_KEEPALIVE void mobbity_start() {
    // Only sets a flag, which the next frame() reads; without a shell the press does nothing.
    if (eng::g_shell) eng::g_shell->started = true;
}
