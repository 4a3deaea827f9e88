// The floating puppet catch: the frame cost at its last level (five floating puppets, four
// silhouettes, a burst), beside the floor in engine_bench.cpp, and the build times of the three
// quizzes with a cold and a warm texture cache.
#include <benchmark/benchmark.h>

#include "app/GlobalVar.h"
#include "bench_world.h"
#include "engine/core/stage.h"
#include "scenes/SceneCatch.h"
#include "scenes/SceneMathFinger.h"
#include "scenes/SceneWhomFinger.h"

using namespace eng;

namespace {

void BM_CatchFrameAtTheLastLevel(benchmark::State& state) {
    OffscreenWorld w;
    if (!w.renderer) return state.SkipWithError("no offscreen GL renderer");
    Stage& stage = w.platform->stage();
    stage.runWithScene(SceneCatch::createScene());
    stage.tick(1.0 / 60);
    auto* game = dynamic_cast<SceneCatch*>(stage.getRunningScene()->getChildren().front().get());
    if (!game) return state.SkipWithError("no catch scene");
    game->dealLevel(catching::kLevels - 1);
    game->addChild(GlobalVar::particleEffect({1024, 768}, 2), catching::PARTICLES_Z);
    for (auto _ : state) {
        stage.tick(1.0 / 60);
        stage.drawFrame(*w.renderer);
        readOnePixel(w.renderer->sdlRenderer());
    }
    state.counters["quads"] = double(w.renderer->quadsThisFrame());
}
BENCHMARK(BM_CatchFrameAtTheLastLevel)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_CatchBuildCold(benchmark::State& state) {
    benchBuildCold(state, [] { return SceneCatch::createScene(); });
}
BENCHMARK(BM_CatchBuildCold)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MathFingerBuildCold(benchmark::State& state) {
    benchBuildCold(state, [] { return SceneMathFinger::createScene(); });
}
BENCHMARK(BM_MathFingerBuildCold)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WhomFingerBuildCold(benchmark::State& state) {
    benchBuildCold(state, [] { return SceneWhomFinger::createScene(); });
}
BENCHMARK(BM_WhomFingerBuildCold)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
