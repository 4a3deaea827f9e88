// What the benchmarks share: the platform services on the generated asset pack with silent audio,
// the headless game's options for the same, an offscreen GL renderer, and a read-back of one pixel
// that makes the GPU finish its frame.
#pragma once

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "engine/platform/platform.h"
#include "engine/render/sdl_renderer.h"
#include "qa/harness.h"

constexpr int kBenchWidth = 1024, kBenchHeight = 768;

// The whole game run headless on the generated asset pack, without a sound device.
inline qa::HeadlessOptions benchGameOptions() {
    qa::HeadlessOptions o;
    o.assets = MOBBITY_TEST_ASSETS;
    o.deviceAudio = false;
    return o;
}

struct OffscreenWorld {
    eng::SdlVideo video;
    std::unique_ptr<eng::Platform> platform;
    std::unique_ptr<eng::SdlRenderer> renderer;
    OffscreenWorld() {
        eng::PlatformConfig c;
        c.assetRoot = MOBBITY_TEST_ASSETS;
        c.audio = eng::PlatformConfig::Audio::Silent;
        c.headless = true;
        c.dataDir = "/tmp/mobbity-bench";
        platform = std::make_unique<eng::Platform>(c);
        if (video.ok()) renderer = eng::SdlRenderer::createOffscreen(kBenchWidth, kBenchHeight, platform->textures());
    }
};

// A scene's build time once its pictures are in the texture cache (the first build warms it).
template <class Make>
void benchBuildWarm(benchmark::State& state, Make make) {
    OffscreenWorld w;
    auto first = make();
    for (auto _ : state) benchmark::DoNotOptimize(make());
}

// The same with a fresh texture cache each time (every picture's size read from its file).
template <class Make>
void benchBuildCold(benchmark::State& state, Make make) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<OffscreenWorld>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(make());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

inline void readOnePixel(SDL_Renderer* r) {
    Uint32 px = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
    benchmark::DoNotOptimize(px);
}
