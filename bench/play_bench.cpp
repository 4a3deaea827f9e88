// The family builder: the frame cost while the 24 cards of a turn slide into the window (48 card
// sprites moving, the stage, the hand and the prompt), beside the floor in engine_bench.cpp, and the
// scene's build time with a cold and a warm texture cache.
#include <benchmark/benchmark.h>

#include "app/GlobalVar.h"
#include "bench_world.h"
#include "engine/core/stage.h"
#include "scenes/ScenePlay.h"

using namespace eng;

namespace {

void BM_BuilderFrameWhileCardsSlideIn(benchmark::State& state) {
    OffscreenWorld w;
    if (!w.renderer) return state.SkipWithError("no offscreen GL renderer");
    Stage& stage = w.platform->stage();
    stage.runWithScene(ScenePlay::createScene());
    for (int f = 0; f < 12; ++f) stage.tick(1.0 / 60);  // the cards set off after 0.2 s
    // One iteration a frame, 120 of them: the two seconds the strip takes to arrive.
    for (auto _ : state) {
        stage.tick(1.0 / 60);
        stage.drawFrame(*w.renderer);
        readOnePixel(w.renderer->sdlRenderer());
    }
    state.counters["quads"] = double(w.renderer->quadsThisFrame());
}
BENCHMARK(BM_BuilderFrameWhileCardsSlideIn)->Unit(benchmark::kMillisecond)->Iterations(120);

void BM_BuilderBuildWarm(benchmark::State& state) {
    benchBuildWarm(state, [] { return ScenePlay::createScene(); });
}
BENCHMARK(BM_BuilderBuildWarm)->Unit(benchmark::kMillisecond);

void BM_BuilderBuildCold(benchmark::State& state) {
    benchBuildCold(state, [] { return ScenePlay::createScene(); });
}
BENCHMARK(BM_BuilderBuildCold)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
