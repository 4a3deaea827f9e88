// The coloring book: what a tap on a page costs (the region test decodes the region's picture every
// time), as the median and the 99th percentile over many taps on the page with the most regions,
// beside the floor in engine_bench.cpp; the scene's build time cold and warm; and a page change.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <vector>

#include "bench_world.h"
#include "engine/core/stage.h"
#include "scenes/SceneColoring.h"

using namespace eng;

namespace {

void tapAt(Stage& stage, Vec2 p) {
    stage.touchBegan(p);
    stage.touchEnded(p);
}

// Presses next until the page shown is `page`.
void turnTo(Stage& stage, SceneColoring& book, int page) {
    while (book.pageIndex() != page) tapAt(stage, coloring::kNext.position);
}

void BM_ColoringTapOnTheBusiestPage(benchmark::State& state) {
    OffscreenWorld w;
    Stage& stage = w.platform->stage();
    stage.runWithScene(SceneColoring::createScene());
    stage.tick(1.0 / 60);
    auto* book = dynamic_cast<SceneColoring*>(stage.getRunningScene()->getChildren().front().get());
    if (!book) return state.SkipWithError("no coloring book");
    turnTo(stage, *book, 27);  // 33 regions
    const Rect page = book->getChildByTag(coloring::BASE_TAG)->getBoundingBox();
    std::vector<double> ms;
    unsigned long long i = 0;
    for (auto _ : state) {
        // Taps spread over the page on a fixed grid of odd steps.
        const Vec2 p{page.minX() + std::fmod(i * 37.0, page.size.width), page.minY() + std::fmod(i * 53.0, page.size.height)};
        ++i;
        const auto t0 = std::chrono::steady_clock::now();
        tapAt(stage, p);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}
BENCHMARK(BM_ColoringTapOnTheBusiestPage)->Unit(benchmark::kMillisecond)->Iterations(2000);

void BM_ColoringBuildWarm(benchmark::State& state) {
    benchBuildWarm(state, [] { return SceneColoring::createScene(); });
}
BENCHMARK(BM_ColoringBuildWarm)->Unit(benchmark::kMillisecond);

void BM_ColoringBuildCold(benchmark::State& state) {
    benchBuildCold(state, [] { return SceneColoring::createScene(); });
}
BENCHMARK(BM_ColoringBuildCold)->Unit(benchmark::kMillisecond)->Iterations(10);

// A press of next: the shown pictures replaced by the next page's (every page visited once).
void BM_ColoringPageChange(benchmark::State& state) {
    OffscreenWorld w;
    Stage& stage = w.platform->stage();
    stage.runWithScene(SceneColoring::createScene());
    stage.tick(1.0 / 60);
    for (auto _ : state) tapAt(stage, coloring::kNext.position);
}
BENCHMARK(BM_ColoringPageChange)->Unit(benchmark::kMillisecond)->Iterations(64);

}  // namespace
