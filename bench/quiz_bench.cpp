// The quiz games: the memory cards' busiest frame (the last level, ten cards with their puppets
// turned face up) beside the floor in engine_bench.cpp, and the build time of the memory cards and
// the missing numbers with a cold and a warm texture cache.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "engine/core/stage.h"
#include "scenes/SceneMemory.h"
#include "scenes/SceneMissing.h"

using namespace eng;

namespace {

void BM_MemoryFrameAtTheLastLevel(benchmark::State& state) {
    OffscreenWorld w;
    if (!w.renderer) return state.SkipWithError("no offscreen GL renderer");
    Stage& stage = w.platform->stage();
    stage.runWithScene(SceneMemory::createScene());
    stage.tick(1.0 / 60);
    auto* memory = dynamic_cast<SceneMemory*>(stage.getRunningScene()->getChildren().front().get());
    if (!memory) return state.SkipWithError("no memory scene");
    while (memory->level() < memory::kLevels - 1) memory->resetCard();
    // Every face up, so all ten puppets are drawn and moving.
    for (int i = 0; i < memory->cardCount(); ++i)
        memory->getChildByTag(i)->getChildByTag(memory::FACE_TAG)->setVisible(true);
    for (int f = 0; f < 30; ++f) stage.tick(1.0 / 60);
    for (auto _ : state) {
        stage.tick(1.0 / 60);
        stage.drawFrame(*w.renderer);
        readOnePixel(w.renderer->sdlRenderer());
    }
    state.counters["quads"] = double(w.renderer->quadsThisFrame());
}
BENCHMARK(BM_MemoryFrameAtTheLastLevel)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_MemoryBuildWarm(benchmark::State& state) {
    benchBuildWarm(state, [] { return SceneMemory::createScene(); });
}
BENCHMARK(BM_MemoryBuildWarm)->Unit(benchmark::kMillisecond);

void BM_MemoryBuildCold(benchmark::State& state) {
    benchBuildCold(state, [] { return SceneMemory::createScene(); });
}
BENCHMARK(BM_MemoryBuildCold)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MissingBuildWarm(benchmark::State& state) {
    benchBuildWarm(state, [] { return SceneMissing::createScene(); });
}
BENCHMARK(BM_MissingBuildWarm)->Unit(benchmark::kMillisecond);

void BM_MissingBuildCold(benchmark::State& state) {
    benchBuildCold(state, [] { return SceneMissing::createScene(); });
}
BENCHMARK(BM_MissingBuildCold)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
