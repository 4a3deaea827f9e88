// Fuzzes the particle description reader: any bytes, read as a description file, must give either an
// error or a description in the documented ranges; a system built from that description must then
// emit, move and draw through a second of frames (and a stop and a restart) in bounded time,
// never holding more particles than the description allows.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/fx/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "fuzz_support.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// A second of the fixed clock, then a third of one stopped and one restarted. Each frame may emit and
// move up to maxParticles particles, so the longest legitimate input stays near a second under the
// sanitizers, well inside the fuzzer's time-out.
constexpr int kFrames = 60;
constexpr int kAfterFrames = 20;

// A channel's spread is a finite number, never negative.
bool spreadOk(const eng::Varied& v) { return std::isfinite(v.value) && std::isfinite(v.variance) && v.variance >= 0; }

bool channelOk(double c) { return c >= 0 && c <= 1; }

// The ranges particle_description.cpp documents for a description it accepts.
void checkDescription(const eng::ParticleDescription& d) {
    using Limits = eng::ParticleLimits;
    FUZZ_CHECK(d.duration == -1 || (d.duration >= Limits::kMinTime && d.duration <= Limits::kMaxDuration));
    FUZZ_CHECK(d.maxParticles >= 1 && d.maxParticles <= Limits::kMaxParticles);
    FUZZ_CHECK(d.emissionRate > 0 && d.emissionRate <= Limits::kMaxEmissionRate);
    FUZZ_CHECK(spreadOk(d.life) && d.life.value >= Limits::kMinTime && d.life.value + d.life.variance <= Limits::kMaxLife);
    FUZZ_CHECK(spreadOk(d.startSize) && d.startSize.value >= 0 &&
               d.startSize.value + d.startSize.variance <= Limits::kMaxSize);
    FUZZ_CHECK(spreadOk(d.endSize) &&
               (!d.hasEndSize || (d.endSize.value >= 0 && d.endSize.value + d.endSize.variance <= Limits::kMaxSize)));
    FUZZ_CHECK(spreadOk(d.angle) && spreadOk(d.speed) && spreadOk(d.startSpin) && spreadOk(d.endSpin));
    FUZZ_CHECK(spreadOk(d.radialAcceleration) && spreadOk(d.tangentialAcceleration));
    FUZZ_CHECK(d.positionVarianceX >= 0 && d.positionVarianceY >= 0);
    FUZZ_CHECK(std::isfinite(d.drag) && d.drag >= 0);
    FUZZ_CHECK(d.colorHold >= 0 && d.colorHold <= 1);
    FUZZ_CHECK(channelOk(d.startColor.r) && channelOk(d.startColor.g) && channelOk(d.startColor.b) &&
               channelOk(d.startColor.a));
    FUZZ_CHECK(d.endColorChannels < 16);
    for (const eng::RgbaF& c : d.startPalette) FUZZ_CHECK(channelOk(c.r) && channelOk(c.g) && channelOk(c.b));
}

// A picture that draws, so every particle reaches the renderer.
const eng::TexturePtr& texture() {
    static const eng::TexturePtr t = [] {
        eng::Image img;
        img.width = img.height = 4;
        img.rgba.assign(4 * 4 * 4, 255);
        return eng::Texture::fromImage(std::move(img), "fuzz particle");
    }();
    return t;
}

void run(eng::ParticleSystem& s, eng::Renderer& r, int maxParticles, int frames) {
    for (int i = 0; i < frames; ++i) {
        s.update(kFrame);
        FUZZ_CHECK(s.getParticleCount() <= size_t(maxParticles));
        if (i % 10 == 0) {
            r.beginFrame();
            s.draw(r, eng::Affine::identity());
            r.endFrame();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto parsed = eng::parseParticleDescription(xml, &error);
    if (!parsed) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    checkDescription(*parsed);

    auto d = std::make_shared<const eng::ParticleDescription>(*parsed);
    auto system = eng::ParticleSystem::createWithDescription(d);
    FUZZ_CHECK(system != nullptr);
    system->setTexture(texture());
    system->setRandomSeed(size);
    eng::NullRenderer renderer;
    run(*system, renderer, d->maxParticles, kFrames);
    if (!d->isFinite()) FUZZ_CHECK(system->isActive());
    system->stopSystem();
    run(*system, renderer, d->maxParticles, kAfterFrames);
    system->resetSystem();
    FUZZ_CHECK(system->getParticleCount() == 0);
    run(*system, renderer, d->maxParticles, kAfterFrames);
    return 0;
}
