/*
 * Opens a window and drives the application in it until the stage ends. The stage builds its view
 * through a factory set before launch, so launching is what creates the window, and the loop then
 * handles events, ticks and draws in that order. Failing to start video or events returns 1 at
 * once; a failed launch skips the loop but still passes through the closing steps.
 */
#include "engine/platform/window_shell.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/services.h"
#include "engine/platform/application.h"
#include "engine/platform/display.h"
#include "engine/platform/interrupt.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl_events.h"
#include "engine/platform/sdl_view.h"
#include "engine/render/sdl_renderer.h"

namespace eng {

int runWindowShell(Application& app, Platform& platform, const WindowShellOptions& options) {
    if (const std::string why = startDisplayVideo(); !why.empty()) {
        std::fprintf(stderr, "cannot open a window: %s\n", why.c_str());
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot start the event system: %s\n", SDL_GetError());
        return 1;
    }
    Stage& stage = platform.stage();
    SdlView* view = nullptr;
    stage.setViewFactory([&](const std::string& name) -> std::unique_ptr<View> {
        auto r = SdlRenderer::createWindow(name, options.width, options.height, options.fullscreen, platform.textures());
        // A plain view stands in, so the stage gets no null, while `view` stays null and fails the
        // launch check.
        if (!r) return std::make_unique<View>(name);
        auto v = std::make_unique<SdlView>(name, std::move(r));
        view = v.get();
        return v;
    });
    platform.setSecondsClock([] { return std::time(nullptr); });

    int code = 0;
    if (!app.applicationDidFinishLaunching() || !view) {
        std::fprintf(stderr, "the game could not open its window\n");
        code = 1;
    }
    SDL_Window* window = view ? view->sdl()->window() : nullptr;
    if (window) {
        if (SDL_Surface* icon = IMG_Load(platform.textures().resolve("img/icon.png").c_str())) {
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        }
    }

    SdlEvents events(stage, app);
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    double nextFrame = last / freq;
    while (code == 0 && !stage.isEnding()) {
        if (interruptSignal()) {
            stage.end();
            break;
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) events.handle(e, window);
        if (stage.isEnding()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = (now - last) / freq;
        last = now;
        if (events.inBackground() || !stage.isAnimating()) {
            // A null event leaves what arrived in the queue for the poll above; the 100 ms limit
            // lets an interrupt be noticed, and resetting `last` keeps the idle time out of dt.
            SDL_WaitEventTimeout(nullptr, 100);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        // A long stall (a dragged window, a debugger) must not make the game jump ahead.
        stage.tick(std::min(dt, 0.1));
        if (Renderer* r = view ? view->renderer() : nullptr) stage.drawFrame(*r);
        // vsync paces the loop; without it, sleep until this frame's slot is over, keeping the slots
        // on a fixed grid so the rate holds at the frame interval on average.
        if (!view || !view->sdl()->hasVsync()) {
            const double interval = stage.getAnimationInterval();
            // A late frame drops missed slots: with slot 10.000, interval 0.016 and now 10.200,
            // this gives 10.184, already past, so there is no wait and no burst of catch-up
            // frames.
            nextFrame = std::max(nextFrame + interval, now / freq - interval);
            double wait = nextFrame - double(SDL_GetPerformanceCounter()) / freq;
            if (wait > 0) SDL_Delay(Uint32(wait * 1000));
        }
    }
    if (auto* t = services().trace) t->emit("exit");
    // The factory holds references to this function's locals, so it must go before they do.
    stage.setViewFactory(nullptr);
    return code;
}

}  // namespace eng
