// The family puppets: the time to build one (every theme, so the median and the slowest theme can
// be read off), and the frame cost of 25 puppets on stage (five of each member, all moving), beside
// the floor in engine_bench.cpp.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "characters/CharacterGenerator.h"
#include "characters/Themes.h"
#include "engine/core/stage.h"

using namespace eng;

namespace {

void BM_BuildPuppet(benchmark::State& state) {
    OffscreenWorld w;  // the texture cache, warm after the first build
    CharacterGenerator g;
    const int theme = static_cast<int>(state.range(0));
    for (int m = 0; m < 5; ++m) g.puppet(theme, m);
    int m = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.puppet(theme, m));
        m = (m + 1) % 5;
    }
    state.SetLabel(themes::kFolders[theme]);
}
BENCHMARK(BM_BuildPuppet)->DenseRange(0, themes::kThemeCount - 1)->Unit(benchmark::kMicrosecond);

void BM_Frame25Puppets(benchmark::State& state) {
    OffscreenWorld w;
    if (!w.renderer) return state.SkipWithError("no offscreen GL renderer");
    CharacterGenerator g;
    auto scene = Scene::create();
    const int kThemes[5] = {0, 3, 13, 21, 11};
    for (int i = 0; i < 25; ++i) {
        const int m = i % 5;
        auto p = g.puppet(kThemes[i / 5], m);
        p->setAnchorPoint({0.5, 0});
        p->setScale(0.3);
        p->setPosition(200.0 + (i % 5) * 400, 80.0 + (i / 5) * 290);
        scene->addChild(p);
    }
    w.platform->stage().runWithScene(scene);
    for (int f = 0; f < 30; ++f) w.platform->stage().tick(1.0 / 60);
    for (auto _ : state) {
        w.platform->stage().tick(1.0 / 60);
        w.platform->stage().drawFrame(*w.renderer);
        readOnePixel(w.renderer->sdlRenderer());
    }
    state.counters["quads"] = double(w.renderer->quadsThisFrame());
}
BENCHMARK(BM_Frame25Puppets)->Unit(benchmark::kMillisecond);

}  // namespace
