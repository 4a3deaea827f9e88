// Frame cost of the engine (actions, updates and draw submission) for a scene of 200 animated
// sprites, beside the floor: the same 200 quads submitted straight to SDL on the same renderer.
// Both end the frame by reading one pixel back, so the GPU (Mesa's llvmpipe here) has really drawn
// it. And the cold start: services, launch, first scene built and its first frame drawn.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <vector>

#include "app/GameHooks.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/platform/platform.h"
#include "engine/render/sdl_renderer.h"
#include "qa/harness.h"
#include "bench_world.h"

using namespace eng;

namespace {

constexpr int kSprites = 200;
constexpr int kWidth = kBenchWidth, kHeight = kBenchHeight;
const char* const kPicture = "img/ui/home.png";

Vec2 spot(int i) { return {100.0 + (i % 20) * 92, 150.0 + (i / 20) * 120}; }

void BM_EngineFrame200Sprites(benchmark::State& state) {
    OffscreenWorld w;
    if (!w.renderer) return state.SkipWithError("no offscreen GL renderer");
    auto scene = Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        auto s = Sprite::create(kPicture);
        s->setPosition(spot(i));
        s->setColor({255, 220, 200});
        s->runAction(act::repeatForever(act::sequence({act::rotateBy(1, 30), act::rotateBy(1, -30)})));
        s->runAction(act::repeatForever(act::sequence({act::moveBy(0.5, {0, 20}), act::moveBy(0.5, {0, -20})})));
        scene->addChild(s);
    }
    w.platform->stage().runWithScene(scene);
    for (auto _ : state) {
        w.platform->stage().tick(1.0 / 60);
        w.platform->stage().drawFrame(*w.renderer);
        readOnePixel(w.renderer->sdlRenderer());
    }
    state.counters["quads"] = double(w.renderer->quadsThisFrame());
}
BENCHMARK(BM_EngineFrame200Sprites)->Unit(benchmark::kMillisecond);

// The same picture, positions, tint and motion, with the transforms computed by hand and the quads
// handed to SDL_RenderGeometry one by one into a frame-sized target.
void BM_SdlFloor200Quads(benchmark::State& state) {
    OffscreenWorld w;
    if (!w.renderer) return state.SkipWithError("no offscreen GL renderer");
    SDL_Renderer* r = w.renderer->sdlRenderer();
    SDL_Texture* tex = IMG_LoadTexture(r, w.platform->textures().resolve(kPicture).c_str());
    if (!tex) return state.SkipWithError("picture missing");
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    double t = 0;
    for (auto _ : state) {
        t += 1.0 / 60;
        SDL_SetRenderTarget(r, target);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        double phase = std::fmod(t, 2.0);
        double angle = phase < 1 ? 30 * phase : 30 - 30 * (phase - 1);
        double bob = std::fmod(t, 1.0);
        double dy = bob < 0.5 ? 40 * bob : 20 - 40 * (bob - 0.5);
        double rad = -angle * M_PI / 180, cs = std::cos(rad), sn = std::sin(rad);
        for (int i = 0; i < kSprites; ++i) {
            Vec2 c = spot(i) + Vec2{0, dy};
            SDL_Vertex v[4];
            const double lx[4] = {-tw / 2.0, tw / 2.0, tw / 2.0, -tw / 2.0};
            const double ly[4] = {-th / 2.0, -th / 2.0, th / 2.0, th / 2.0};
            const float u[4] = {0, 1, 1, 0}, vv[4] = {1, 1, 0, 0};
            for (int k = 0; k < 4; ++k) {
                double x = c.x + cs * lx[k] - sn * ly[k];
                double y = c.y + sn * lx[k] + cs * ly[k];
                v[k].position = {float(x * kWidth / 2048), float((1536 - y) * kHeight / 1536)};
                v[k].color = {255, 220, 200, 255};
                v[k].tex_coord = {u[k], vv[k]};
            }
            SDL_RenderGeometry(r, tex, v, 4, idx, 6);
        }
        readOnePixel(r);
    }
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(target);
    SDL_DestroyTexture(tex);
    state.counters["quads"] = kSprites;
}
BENCHMARK(BM_SdlFloor200Quads)->Unit(benchmark::kMillisecond);

// From nothing to the splash's first frame drawn offscreen: services, launch, scene build, one
// frame, texture loading and upload (a fresh cache every time).
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    SdlVideo video;
    if (!video.ok()) return state.SkipWithError("no video");
    for (auto _ : state) {
        qa::HeadlessOptions o = benchGameOptions();
        qa::Harness h(gameHooks(), o);
        h.launch();
        h.step();
        auto r = SdlRenderer::createOffscreen(kWidth, kHeight, h.platform().textures());
        h.stage().drawFrame(*r);
        readOnePixel(r->sdlRenderer());
    }
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();  // one main for every benchmark file in bench/
