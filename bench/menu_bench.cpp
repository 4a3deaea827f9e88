// The title menu: the frame cost (actions, updates and draw submission, read back so the GPU has
// drawn it) with twenty touch sparkles alive, beside the floor of engine_bench.cpp (200 quads
// straight to SDL), and the time to build the menu with the texture cache warm.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "app/GlobalVar.h"
#include "engine/core/stage.h"
#include "engine/platform/platform.h"
#include "engine/render/sdl_renderer.h"
#include "scenes/SceneMenu.h"
#include "bench_world.h"

using namespace eng;

namespace {

constexpr size_t kSparkles = 20;

size_t sparklesIn(Node& layer) {
    size_t n = 0;
    for (const auto& c : layer.getChildren()) n += std::string(c->className()) == "ParticleSystem";
    return n;
}

void BM_MenuFrameWith20Sparkles(benchmark::State& state) {
    OffscreenWorld w;
    if (!w.renderer) return state.SkipWithError("no offscreen GL renderer");
    Stage& stage = w.platform->stage();
    stage.runWithScene(SceneMenu::createScene());
    Node* layer = stage.getRunningScene()->getChildren().front().get();
    int i = 0;
    // Warm up to a steady twenty.
    for (int f = 0; f < 120; ++f) {
        if (sparklesIn(*layer) < kSparkles)
            layer->addChild(GlobalVar::particleEffect({200.0 + (i++ % 16) * 100, 1300}, 1), menu::PARTICLES_Z);
        stage.tick(1.0 / 60);
    }
    size_t alive = 0, frames = 0;
    for (auto _ : state) {
        if (sparklesIn(*layer) < kSparkles)
            layer->addChild(GlobalVar::particleEffect({200.0 + (i++ % 16) * 100, 1300}, 1), menu::PARTICLES_Z);
        stage.tick(1.0 / 60);
        stage.drawFrame(*w.renderer);
        readOnePixel(w.renderer->sdlRenderer());
        alive += sparklesIn(*layer);
        ++frames;
    }
    state.counters["sparkles"] = frames ? double(alive) / frames : 0;
    state.counters["quads"] = double(w.renderer->quadsThisFrame());
}
BENCHMARK(BM_MenuFrameWith20Sparkles)->Unit(benchmark::kMillisecond);

// Building the whole menu (scenery, buttons, gate, dialog, the nine cells) once its pictures are in
// the texture cache.
void BM_MenuBuildWarm(benchmark::State& state) {
    benchBuildWarm(state, [] { return SceneMenu::createScene(); });
}
BENCHMARK(BM_MenuBuildWarm)->Unit(benchmark::kMillisecond);

// The same with a fresh texture cache each time (every picture's size read from its file).
void BM_MenuBuildCold(benchmark::State& state) {
    benchBuildCold(state, [] { return SceneMenu::createScene(); });
}
BENCHMARK(BM_MenuBuildCold)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
