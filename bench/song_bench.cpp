// The song show: the frame cost at its busiest moment (the ending: five puppets, the hand with its
// five fingers, the line, the stage and the 27 thumbnails built), beside the floor in
// engine_bench.cpp, and the scene's build time with a cold and a warm texture cache.
#include <benchmark/benchmark.h>

#include "app/GlobalVar.h"
#include "bench_world.h"
#include "engine/core/stage.h"
#include "scenes/SceneMainSong.h"

using namespace eng;

namespace {

void BM_SongFrameAtTheEnding(benchmark::State& state) {
    OffscreenWorld w;
    if (!w.renderer) return state.SkipWithError("no offscreen GL renderer");
    for (int& t : GlobalVar::IDX_FINGER) t = 0;
    GlobalVar::MAIN_SONG = 0;
    Stage& stage = w.platform->stage();
    stage.runWithScene(SceneMainSong::createScene());
    for (int f = 0; f < 57 * 60; ++f) stage.tick(1.0 / 60);  // 57 s: the ending is on stage
    for (auto _ : state) {
        stage.tick(1.0 / 60);
        stage.drawFrame(*w.renderer);
        readOnePixel(w.renderer->sdlRenderer());
    }
    state.counters["quads"] = double(w.renderer->quadsThisFrame());
}
BENCHMARK(BM_SongFrameAtTheEnding)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_SongBuildWarm(benchmark::State& state) {
    GlobalVar::MAIN_SONG = 0;
    benchBuildWarm(state, [] { return SceneMainSong::createScene(); });
}
BENCHMARK(BM_SongBuildWarm)->Unit(benchmark::kMillisecond);

void BM_SongBuildCold(benchmark::State& state) {
    GlobalVar::MAIN_SONG = 0;
    benchBuildCold(state, [] { return SceneMainSong::createScene(); });
}
BENCHMARK(BM_SongBuildCold)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
