// The particle system node: emission over the description's duration, the motion of each particle
// (gravity, radial and tangential acceleration, drag), its look over its life, drawing one quad per
// particle, and the removal of a finished burst. The description format is in
// particle_description.cpp.
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/services.h"
#include "engine/core/sprite.h"
#include "engine/core/stage.h"

namespace eng {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Sums of 1/60 s steps carry rounding: a particle of 0.5 s life dies after exactly 30 frames, a
// 0.1 s emission ends after exactly 6, and a budget of rate x time this close to the next whole
// particle counts it, so rate x duration particles come out.
constexpr double kTimeEpsilon = 1e-9;

uint64_t splitMix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// The seed of a new system. With a running stage it depends only on the stage's frame count and the
// system's order among those created in that frame, so two identical runs (also two runs in one
// process) see identical bursts. Without a stage, a process-wide count of systems.
uint64_t nextSeed() {
    static uint64_t systems = 0;
    static const Stage* lastStage = nullptr;
    static unsigned long long lastFrame = ~0ull, lastTick = ~0ull;
    static uint64_t ordinal = 0;
    ++systems;
    if (const Stage* stage = services().stage) {
        const unsigned long long frame = stage->getFrameCount(), tick = currentTick();
        if (stage != lastStage || frame != lastFrame || tick != lastTick) {
            lastStage = stage;
            lastFrame = frame;
            lastTick = tick;
            ordinal = 0;
        }
        return splitMix((uint64_t(frame) << 16) ^ ordinal++);
    }
    return splitMix(0x5eed000000000000ull + systems);
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
uint8_t toByte(double v) { return uint8_t(std::lround(clamp01(v) * 255)); }

}  // namespace

// Particle --------------------------------------------------------------------------------------------

double Particle::size() const { return lerp(startSize, endSize, clamp01(progress())); }
double Particle::spin() const { return lerp(startSpin, endSpin, clamp01(progress())); }

RgbaF Particle::color() const {
    const double hold = clamp01(colorHold);
    const double t = hold < 1 ? clamp01((progress() - hold) / (1 - hold)) : 0;
    return {lerp(startColor.r, endColor.r, t), lerp(startColor.g, endColor.g, t), lerp(startColor.b, endColor.b, t),
            lerp(startColor.a, endColor.a, t)};
}

// Creation --------------------------------------------------------------------------------------------

ParticleSystem::ParticleSystem() { setRandomSeed(nextSeed()); }

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& descriptionPath) {
    auto s = createWithDescription(loadParticleDescription(descriptionPath));
    s->descriptionPath_ = descriptionPath;
    return s;
}

std::shared_ptr<ParticleSystem> ParticleSystem::createWithDescription(std::shared_ptr<const ParticleDescription> d) {
    auto s = std::make_shared<ParticleSystem>();
    s->description_ = std::move(d);
    s->blend_ = s->description_ && s->description_->additive ? BlendMode::Additive : BlendMode::Normal;
    if (s->description_) s->particles_.reserve(size_t(std::min(s->description_->maxParticles, 256)));
    s->resetSystem();
    return s;
}

void ParticleSystem::setRandomSeed(uint64_t seed) {
    rng_ = splitMix(seed);
    if (rng_ == 0) rng_ = 0x2545f4914f6cdd1dull;  // xorshift never leaves zero
}

double ParticleSystem::random() {
    // xorshift64*
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    const uint64_t out = rng_ * 0x2545f4914f6cdd1dull;
    return double(out >> 11) * (1.0 / 9007199254740992.0);
}

double ParticleSystem::signedRandom() { return 2 * random() - 1; }

// Texture ---------------------------------------------------------------------------------------------

void ParticleSystem::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    textureSetByCaller_ = texture_ != nullptr;
}

TexturePtr ParticleSystem::getTexture() {
    if (!texture_ && !textureSetByCaller_ && description_ && !description_->texture.empty())
        texture_ = loadTexture(description_->texture);
    return texture_;
}

// Lifecycle -------------------------------------------------------------------------------------------

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    emitBudget_ = 0;
    active_ = description_ != nullptr;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitBudget_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Scheduled on entering, so a system removed with clean-up and added again runs on.
    if (!hasUpdate()) scheduleUpdate([this](double dt) { update(dt); });
    // The picture is looked up now, so a missing one is reported even by runs that never draw.
    getTexture();
}

// Simulation ------------------------------------------------------------------------------------------

void ParticleSystem::emitOne() {
    const ParticleDescription& d = *description_;
    Particle p;
    // The order of the draws is fixed: it is what makes a seed repeat.
    p.life = vary(d.life);
    p.position = {d.positionVarianceX * signedRandom(), d.positionVarianceY * signedRandom()};
    const double angle = vary(d.angle) * kPi / 180;
    const double speed = vary(d.speed);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAcceleration = vary(d.radialAcceleration);
    p.tangentialAcceleration = vary(d.tangentialAcceleration);
    p.startSize = std::max(0.0, vary(d.startSize));
    p.endSize = d.hasEndSize ? std::max(0.0, vary(d.endSize)) : p.startSize;
    p.startSpin = vary(d.startSpin);
    p.endSpin = d.hasEndSpin ? vary(d.endSpin) : p.startSpin;
    RgbaF base = d.startColor;
    if (!d.startPalette.empty()) {
        const size_t pick = std::min(d.startPalette.size() - 1, size_t(random() * double(d.startPalette.size())));
        base = {d.startPalette[pick].r, d.startPalette[pick].g, d.startPalette[pick].b, d.startColor.a};
    }
    const double start[4] = {base.r, base.g, base.b, base.a};
    const double startVar[4] = {d.startColorVariance.r, d.startColorVariance.g, d.startColorVariance.b,
                                d.startColorVariance.a};
    const double end[4] = {d.endColor.r, d.endColor.g, d.endColor.b, d.endColor.a};
    const double endVar[4] = {d.endColorVariance.r, d.endColorVariance.g, d.endColorVariance.b, d.endColorVariance.a};
    double s[4], e[4];
    for (int i = 0; i < 4; ++i) {
        s[i] = clamp01(start[i] + startVar[i] * signedRandom());
        e[i] = (d.endColorChannels >> i) & 1u ? clamp01(end[i] + endVar[i] * signedRandom()) : s[i];
    }
    p.colorHold = d.colorHold;
    p.startColor = {s[0], s[1], s[2], s[3]};
    p.endColor = {e[0], e[1], e[2], e[3]};
    if (p.life > 0) particles_.push_back(p);
}

void ParticleSystem::update(double dt) {
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;  // also NaN
    // Age and move the living particles; the dead leave in order, so the draw order stays stable.
    if (description_ && !particles_.empty()) {
        const ParticleDescription& d = *description_;
        const double damping = d.drag > 0 ? std::exp(-d.drag * dt) : 1;
        for (Particle& p : particles_) {
            p.age += dt;
            if (p.age >= p.life - kTimeEpsilon) continue;
            const double len = p.position.length();
            const Vec2 radial = len > 0 ? p.position * (1 / len) : Vec2{};
            const Vec2 tangent{-radial.y, radial.x};
            const Vec2 accel = Vec2{d.gravityX, d.gravityY} + radial * p.radialAcceleration +
                               tangent * p.tangentialAcceleration;
            p.velocity = (p.velocity + accel * dt) * damping;
            p.position += p.velocity * dt;
        }
        particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                        [](const Particle& p) { return p.age >= p.life - kTimeEpsilon; }),
                         particles_.end());
    }

    // Emit for the part of this frame that lies within the duration.
    if (active_ && description_) {
        const ParticleDescription& d = *description_;
        const double window = d.isFinite() ? std::clamp(d.duration - elapsed_, 0.0, dt) : dt;
        emitBudget_ += d.emissionRate * window;
        // At most what the cap leaves room for, in at most maxParticles tries (a particle whose
        // varied life comes out as none is not kept); the whole particles due beyond that are
        // dropped at once, so the work of a frame never grows with the rate.
        const size_t cap = size_t(d.maxParticles);
        for (size_t tries = 0; emitBudget_ >= 1 - kTimeEpsilon && particles_.size() < cap && tries < cap; ++tries) {
            emitBudget_ -= 1;
            emitOne();
        }
        if (emitBudget_ >= 1 - kTimeEpsilon)
            emitBudget_ = std::max(0.0, emitBudget_ - std::floor(emitBudget_ + kTimeEpsilon));
        elapsed_ += dt;
        if (d.isFinite() && elapsed_ >= d.duration - kTimeEpsilon) stopSystem();
    }

    // The stage holds this node for the frame, so removing it here leaves nothing dangling.
    if (autoRemove_ && isFinished() && getParent()) removeFromParent(true);
}

// Drawing ---------------------------------------------------------------------------------------------

void ParticleSystem::draw(Renderer& r, const Affine& m) {
    if (particles_.empty() || opacity_ == 0) return;
    const TexturePtr tex = getTexture();
    if (!tex || !tex->valid) return;
    const double tintR = color_.r / 255.0, tintG = color_.g / 255.0, tintB = color_.b / 255.0;
    const double opacity = opacity_ / 255.0;
    DrawQuad q;
    q.texture = tex.get();
    q.srcW = tex->width;
    q.srcH = tex->height;
    q.blend = blend_;
    for (const Particle& p : particles_) {
        const double half = p.size() / 2;
        const RgbaF c = p.color();
        const uint8_t alpha = toByte(c.a * opacity);
        if (half <= 0 || alpha == 0) continue;
        // The square turned clockwise by its spin about the particle's centre.
        const double rad = p.spin() * kPi / 180;
        const double cs = std::cos(rad), sn = std::sin(rad);
        const Vec2 ax{half * cs, -half * sn};  // the turned +x half-side
        const Vec2 ay{half * sn, half * cs};   // the turned +y half-side
        q.corners[0] = m.apply(p.position - ax - ay);
        q.corners[1] = m.apply(p.position + ax - ay);
        q.corners[2] = m.apply(p.position + ax + ay);
        q.corners[3] = m.apply(p.position - ax + ay);
        q.color = Color4B(toByte(c.r * tintR), toByte(c.g * tintG), toByte(c.b * tintB), alpha);
        r.drawQuad(q);
    }
}

void ParticleSystem::describe(nlohmann::json& out) const {
    if (texture_) out["picture"] = texture_->path;
    else if (description_ && !description_->texture.empty()) out["picture"] = description_->texture;
}

}  // namespace eng
