// The figure puzzle: the frame cost while a deal's pieces spin into the tray, beside the floor in
// engine_bench.cpp, and a deal (the scene's build, which deals the first puzzle) with a cold and a
// warm texture cache.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "engine/core/stage.h"
#include "scenes/ScenePuzzle.h"

using namespace eng;

namespace {

void BM_PuzzleFrameWhilePiecesSpinIn(benchmark::State& state) {
    OffscreenWorld w;
    if (!w.renderer) return state.SkipWithError("no offscreen GL renderer");
    Stage& stage = w.platform->stage();
    stage.runWithScene(ScenePuzzle::createScene());
    // One iteration a frame, 60 of them: the second the pieces take to spin in.
    for (auto _ : state) {
        stage.tick(1.0 / 60);
        stage.drawFrame(*w.renderer);
        readOnePixel(w.renderer->sdlRenderer());
    }
    state.counters["quads"] = double(w.renderer->quadsThisFrame());
}
BENCHMARK(BM_PuzzleFrameWhilePiecesSpinIn)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_PuzzleDealWarm(benchmark::State& state) {
    benchBuildWarm(state, [] { return ScenePuzzle::createScene(); });
}
BENCHMARK(BM_PuzzleDealWarm)->Unit(benchmark::kMillisecond);

void BM_PuzzleDealCold(benchmark::State& state) {
    benchBuildCold(state, [] { return ScenePuzzle::createScene(); });
}
BENCHMARK(BM_PuzzleDealCold)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
