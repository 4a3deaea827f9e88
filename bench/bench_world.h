// What the benchmarks share: the platform services on the generated asset pack with silent audio,
// an offscreen GL renderer, and a read-back of one pixel that makes the GPU finish its frame.
#pragma once

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "engine/platform/platform.h"
#include "engine/render/sdl_renderer.h"

constexpr int kBenchWidth = 1024, kBenchHeight = 768;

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

inline void readOnePixel(SDL_Renderer* r) {
    Uint32 px = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
    benchmark::DoNotOptimize(px);
}
