// Scene changes and the window's frame, beside the floor of engine_bench.cpp (200 quads straight to
// SDL, BM_SdlFloor200Quads):
// - the frame that first shows the menu after the splash, and the gallery's frame that shows its
//   second theme, with the pictures decoded on that frame (the uploader detached: no prefetching)
//   and with them prefetched while the splash or the first theme played. Each run starts from a
//   fresh cache; the runs before the timed frame draw every frame, as a window does, and give the
//   worker the time the real scene gives it (its seconds are much longer than a decode);
// - the menu's frame in a window, drawn straight into the back buffer and through a frame-sized
//   render target first;
// - a full-screen opaque picture drawn with blending and without.
// The window's and the picture's figures count the CPU time of the whole process, Mesa's
// rasterising threads included (what "cores busy" is made of), beside the wall time.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "app/GameHooks.h"
#include "engine/core/stage.h"
#include "engine/render/picture_loader.h"
#include "engine/render/sdl_renderer.h"
#include "qa/harness.h"
#include "scenes/SceneMainSong.h"
#include "scenes/SceneMenu.h"
#include "scenes/layouts/GalleryLayout.h"
#include "scenes/layouts/MenuLayout.h"
#include "scenes/layouts/SongLayout.h"
#include "bench_world.h"

using namespace eng;

namespace {

// One headless run drawn offscreen every frame.
struct DrawnRun {
    std::unique_ptr<qa::Harness> harness;
    std::unique_ptr<SdlRenderer> renderer;

    explicit DrawnRun(const std::string& scene, bool prefetch) {
        qa::HeadlessOptions o = benchGameOptions();
        o.scene = scene;
        harness = std::make_unique<qa::Harness>(gameHooks(), o);
        harness->launch();
        renderer = SdlRenderer::createOffscreen(kBenchWidth, kBenchHeight, harness->platform().textures());
        if (renderer && !prefetch) harness->platform().textures().detachUploader(renderer.get());
    }
    ~DrawnRun() {
        renderer.reset();
        harness.reset();
    }
    void step(bool draw) {
        harness->step();
        if (PictureLoader* l = harness->platform().textures().loader()) l->drain();
        if (!draw) return;
        harness->stage().drawFrame(*renderer);
        readOnePixel(renderer->sdlRenderer());  // nothing of this frame is left for the timed one
    }
    // Counts what the frame did with pictures: decoded there, taken from the worker and uploaded.
    void timedFrame(benchmark::State& state, size_t& decoded, size_t& taken) {
        harness->step();
        state.ResumeTiming();
        harness->stage().drawFrame(*renderer);
        readOnePixel(renderer->sdlRenderer());
        state.PauseTiming();
        decoded += renderer->pictureWork().decoded;
        taken += renderer->pictureWork().prefetched;
    }
};

// Times, in each iteration, the frame that a fresh run starting on firstScene (the splash when
// empty) reaches after advance(run), decoding ahead or not (the argument "prefetch"), and counts the
// pictures that frame decoded itself and took from the worker.
template <typename Advance>
void timeOneFrame(benchmark::State& state, const char* firstScene, Advance advance) {
    SdlVideo video;
    if (!video.ok()) return state.SkipWithError("no video");
    const bool prefetch = state.range(0) != 0;
    size_t decoded = 0, taken = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DrawnRun run(firstScene, prefetch);
        if (!run.renderer) return state.SkipWithError("no offscreen GL renderer");
        advance(run);
        run.timedFrame(state, decoded, taken);
        state.ResumeTiming();
    }
    state.counters["decoded"] = double(decoded) / double(state.iterations());
    state.counters["taken"] = double(taken) / double(state.iterations());
}

// The splash to the frame that first draws the menu: the fade's second half (0.5 s, 60 frames a
// second) starts 15 frames after it was asked for.
void BM_MenuFirstFrameAfterSplash(benchmark::State& state) {
    timeOneFrame(state, "", [](DrawnRun& run) {
        run.step(true);  // the splash's pictures are uploaded on its first frame
        while (run.harness->scene()->getName() != "SceneMenu") run.step(run.harness->time() > 7);
        for (int f = 1; f < 15; ++f) run.step(true);
    });
}
BENCHMARK(BM_MenuFirstFrameAfterSplash)->Arg(0)->Arg(1)->ArgName("prefetch")->Unit(benchmark::kMillisecond)->Iterations(8);

// The gallery's change from its first theme to its second (at 2 s).
void BM_GalleryThemeChange(benchmark::State& state) {
    timeOneFrame(state, "SceneGallery", [](DrawnRun& run) {
        while (run.harness->time() < gallery::kSecondsPerStep - 1.5 / 60) run.step(true);
    });
}
BENCHMARK(BM_GalleryThemeChange)->Arg(0)->Arg(1)->ArgName("prefetch")->Unit(benchmark::kMillisecond)->Iterations(8);

// A scene in a window of the bench's size (on the offscreen video driver), presented every frame,
// drawn straight to the back buffer (target:0) or through a frame-sized target (target:1): the menu,
// or the song in its first verse, the daddy puppet singing over the stage (scene:1).
void BM_WindowFrame(benchmark::State& state) {
    OffscreenWorld w;
    if (!w.renderer) return state.SkipWithError("no offscreen GL renderer");
    auto window = SdlRenderer::createWindow("bench", kBenchWidth, kBenchHeight, false, w.platform->textures());
    if (!window) return state.SkipWithError("no window");
    SDL_RenderSetVSync(window->sdlRenderer(), 0);
    window->setFrameTarget(state.range(1) != 0);
    Stage& stage = w.platform->stage();
    const bool song = state.range(0) != 0;
    stage.runWithScene(song ? SceneMainSong::createScene() : SceneMenu::createScene());
    // Into the scene's steady state: the song to the middle of its first verse.
    const double warmUp = song ? song::verseStart(0) + 3 : 10.0 / 60;
    for (double t = 0; t < warmUp; t += 1.0 / 60) {
        stage.tick(1.0 / 60);
        stage.drawFrame(*window);
        readOnePixel(window->sdlRenderer());
    }
    for (auto _ : state) {
        stage.tick(1.0 / 60);
        stage.drawFrame(*window);
        readOnePixel(window->sdlRenderer());
    }
    state.counters["quads"] = double(window->quadsThisFrame());
}
BENCHMARK(BM_WindowFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"scene", "target"})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The menu's backdrop (opaque, 2048 x 1536) over the whole frame, ten times a frame, with SDL's
// premultiplied blending and with none.
void BM_OpaqueBackdrop(benchmark::State& state) {
    OffscreenWorld w;
    if (!w.renderer) return state.SkipWithError("no offscreen GL renderer");
    SDL_Renderer* r = w.renderer->sdlRenderer();
    SDL_Texture* tex = IMG_LoadTexture(r, w.platform->textures().resolve(menu::kScenery[menu::BACKGROUND].picture).c_str());
    if (!tex) return state.SkipWithError("picture missing");
    SDL_SetTextureBlendMode(tex, state.range(0) ? SDL_ComposeCustomBlendMode(
                                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)
                                                : SDL_BLENDMODE_NONE);
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kBenchWidth, kBenchHeight);
    for (auto _ : state) {
        SDL_SetRenderTarget(r, target);
        for (int i = 0; i < 10; ++i) SDL_RenderCopy(r, tex, nullptr, nullptr);
        readOnePixel(r);
    }
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(target);
    SDL_DestroyTexture(tex);
}
BENCHMARK(BM_OpaqueBackdrop)->Arg(0)->Arg(1)->ArgName("blend")->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
