// Memory of a tour of every scene, drawn offscreen every frame as a window draws it: the splash into
// the menu, then each scene of the registry from the menu and back to the menu (each for
// kSecondsPerScene; the song until its grid has flown in, with a cloud tapped for its rainbow; the
// gallery through all its steps). Counters: the highest resident set size sampled every frame
// during the tour (MB, read from /proc/self/statm; the label says in which scene), the process's
// peak (getrusage), the textures in the cache and on the GPU at the end. With release:0 the stage's
// release of a replaced scene's pictures is switched off, as the cache was before (every picture
// kept); workers:1 decodes on one thread, as a two-core machine does (0: this machine's default).
// Run each argument in a process of its own for the peak
// (--benchmark_filter=BM_TourMemory/release:1/prefetch:1/workers:0).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <memory>

#include "app/GameHooks.h"
#include "app/SceneRegistry.h"
#include "engine/core/stage.h"
#include "engine/render/sdl_renderer.h"
#include "qa/harness.h"
#include "scenes/layouts/GalleryLayout.h"
#include "scenes/layouts/SongLayout.h"
#include "characters/Themes.h"
#include "bench_world.h"

using namespace eng;

namespace {

constexpr double kSecondsPerScene = 10;
// Where the first cloud drifts to by then, in the song.
constexpr double kCloudTapAt = 6;
constexpr eng::Vec2 kCloudAtTheTap{1902, 1200};

double residentMB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

void BM_TourMemory(benchmark::State& state) {
    SdlVideo video;
    if (!video.ok()) return state.SkipWithError("no video");
    const bool release = state.range(0) != 0, prefetch = state.range(1) != 0;
    const unsigned workers = unsigned(state.range(2));
    for (auto _ : state) {
        qa::HeadlessOptions o = benchGameOptions();
        qa::Harness h(gameHooks(), o);
        h.launch();
        auto r = SdlRenderer::createOffscreen(kBenchWidth, kBenchHeight, h.platform().textures());
        if (!r) return state.SkipWithError("no offscreen GL renderer");
        if (!release) h.stage().setSceneReleaseObserver(nullptr);
        if (!prefetch) h.platform().textures().detachUploader(r.get());
        h.platform().textures().setPrefetchWorkers(workers);
        double highest = 0;
        std::string where, from = "SceneSplash";
        long long frames = 0;
        auto play = [&](double seconds) {
            const double until = h.time() + seconds;
            while (h.time() < until - 1e-9) {
                h.step();
                h.stage().drawFrame(*r);
                ++frames;
                if (const double now = residentMB(); now > highest) {
                    highest = now;
                    where = h.scene()->getName() + (h.stage().isInTransition() ? " (fading in from " + from + ")" : "");
                }
            }
        };
        auto open = [&](const std::string& name) {
            from = h.scene()->getName();
            h.stage().replaceScene(createSceneByName(name), 0.5);
        };
        play(9);  // the splash, into the menu
        for (const std::string& name : sceneNames()) {
            if (name == "SceneSplash" || name == "SceneMenu") continue;
            open(name);
            double seconds = kSecondsPerScene;
            if (name == "SceneMainSong") {
                // A cloud tapped brings the rainbow, the most the song holds until it goes.
                play(kCloudTapAt);
                h.tap(kCloudAtTheTap.x, kCloudAtTheTap.y);
                seconds = song::kGridStart + 3 - kCloudTapAt;
            }
            if (name == "SceneGallery") seconds = (themes::kThemeCount + 1) * gallery::kSecondsPerStep;
            play(seconds);
            open("SceneMenu");
            play(2);
        }
        state.counters["resident_max_MB"] = highest;
        state.SetLabel("highest in " + where);
        state.counters["peak_rss_MB"] = peakMB();
        state.counters["textures_cached"] = double(h.platform().textures().size());
        state.counters["textures_on_gpu"] = double(r->uploadedTextures());
        state.counters["gpu_MB"] = double(r->uploadedBytes()) / (1024.0 * 1024.0);
        state.counters["frames"] = double(frames);
        r.reset();
    }
}
BENCHMARK(BM_TourMemory)
    ->Args({0, 1, 0})
    ->Args({1, 0, 0})
    ->Args({1, 1, 0})
    ->Args({1, 1, 1})
    ->ArgNames({"release", "prefetch", "workers"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
