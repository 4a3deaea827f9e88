// Particle systems: a node that emits, moves and draws many small textured quads, built from a
// particle description file (a property list, see particle_description.cpp for the format). The
// fx subsystem owns the descriptions (parsed once per file and shared), each system's particles and
// their simulation, and the system's own random generator, so bursts never touch the game's random
// stream and repeat exactly in headless runs. A finite burst can remove itself from its parent once it
// has finished emitting and its last particle has died.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace eng {

// A channel value with its variance: each particle draws value + variance * u, u uniform in [-1, 1).
struct Varied {
    double value = 0;
    double variance = 0;
};

struct RgbaF {
    double r = 1, g = 1, b = 1, a = 1;
};

// What a description file may ask for: what the pack's largest bursts ask for (90 particles, 360 a
// second, for 0.25 s, each living up to 1.5 s and up to 94 points wide), with room for about twice as
// much in each. Together that is some sixteen times the drawing of the largest burst; more than that
// stalls frames once a child taps quickly (the limits before, 10,000 particles living an hour, took
// one menu tap to 65 ms frames). A file beyond them is refused when it is read.
struct ParticleLimits {
    static constexpr int kMaxParticles = 200;
    static constexpr double kMaxEmissionRate = 750;  // particles a second, given or by default
    static constexpr double kMinTime = 0.01;         // seconds, of emission and of a life
    static constexpr double kMaxDuration = 0.5;      // seconds of emission (-1, until stopped, too)
    static constexpr double kMaxLife = 3;            // seconds, a life with its variance
    static constexpr double kMaxSize = 200;          // points, a start or end size with its variance
};

// What a description file says (keys and units in particle_description.cpp).
struct ParticleDescription {
    double duration = 0;          // seconds of emission; -1: emits until stopped
    int maxParticles = 0;         // most particles alive at once
    double emissionRate = 0;      // particles per second
    Varied life;                  // seconds
    double positionVarianceX = 0, positionVarianceY = 0;  // points around the system's origin
    Varied angle;                 // degrees counter-clockwise from +x (90 is straight up)
    Varied speed;                 // points per second
    double gravityX = 0, gravityY = 0;  // points per second squared
    Varied radialAcceleration;    // away from the origin (negative pulls back)
    Varied tangentialAcceleration;  // counter-clockwise around the origin
    double drag = 0;              // velocity lost per second, as a rate (v' = -drag * v)
    Varied startSize, endSize;    // points (the particle's side)
    bool hasEndSize = false;      // false: each particle keeps its start size
    Varied startSpin, endSpin;    // degrees, positive clockwise on screen, like node rotation
    bool hasEndSpin = false;      // false: each particle keeps its start spin
    RgbaF startColor, endColor;   // 0..1 per channel
    double colorHold = 0;         // fraction of its life a particle keeps its start colour
    RgbaF startColorVariance{0, 0, 0, 0}, endColorVariance{0, 0, 0, 0};
    std::vector<RgbaF> startPalette;  // when not empty: each particle's start red, green and blue are
                                      // one of these (picked at random), spread by the variances
    unsigned endColorChannels = 0;  // bit i set: channel i (r, g, b, a) has an end value; the others
                                    // keep each particle's start value
    bool additive = false;        // additive blending instead of normal alpha blending
    std::string texture;          // asset path of the texture used when the caller sets none
    std::vector<std::string> unknownKeys;  // keys this parser does not know (ignored)

    bool isFinite() const { return duration >= 0; }
};

// Parses the text of a description file. On failure returns nothing and says why in `error`.
std::optional<ParticleDescription> parseParticleDescription(const std::string& xml, std::string* error = nullptr);

// The description of an asset path, read and parsed on first request and shared afterwards (a
// failure is remembered too, so a broken file is read once). The path resolves against the running
// application's asset root. Null when the file is missing or malformed; `error` says why. A failure
// is reported as a missing asset through the texture cache (once per path), or logged once when
// there is no texture cache.
std::shared_ptr<const ParticleDescription> loadParticleDescription(const std::string& path,
                                                                   std::string* error = nullptr);

// One live particle, in the system's own coordinate space.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    double radialAcceleration = 0, tangentialAcceleration = 0;
    double age = 0, life = 0;
    double startSize = 0, endSize = 0;
    double startSpin = 0, endSpin = 0;
    RgbaF startColor, endColor;
    double colorHold = 0;  // fraction of the life spent at the start colour

    // Fraction of its life lived, 0 at birth, 1 at death.
    double progress() const { return life > 0 ? age / life : 1; }
    double size() const;
    double spin() const;
    RgbaF color() const;
};

class ParticleSystem : public Node {
public:
    // A system from a description file. A missing or malformed file is logged once (as a missing
    // asset) and gives an empty system that finishes at once.
    static std::shared_ptr<ParticleSystem> create(const std::string& descriptionPath);
    // A system from a description already in hand (null: an empty system).
    static std::shared_ptr<ParticleSystem> createWithDescription(std::shared_ptr<const ParticleDescription> d);

    ParticleSystem();
    const char* className() const override { return "ParticleSystem"; }

    // The description's texture is loaded through the texture cache when the system first needs it,
    // unless a texture was set here first. Null restores the description's texture.
    void setTexture(TexturePtr texture);
    TexturePtr getTexture();
    void setBlendMode(BlendMode m) { blend_ = m; }
    BlendMode getBlendMode() const { return blend_; }

    // Removes the system from its parent (with clean-up) in the frame where it has finished emitting
    // and its last particle has died.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    // Still emitting (within its duration and not stopped).
    bool isActive() const { return active_; }
    // Done emitting and no particle left.
    bool isFinished() const { return !active_ && particles_.empty(); }
    size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    double getDuration() const { return description_ ? description_->duration : 0; }
    // Seconds of emission so far.
    double getElapsed() const { return elapsed_; }
    const std::shared_ptr<const ParticleDescription>& getDescription() const { return description_; }
    const std::string& getDescriptionPath() const { return descriptionPath_; }

    // Starts over: clears the particles and emits again from the start of the duration.
    void resetSystem();
    // Stops emitting; the particles alive finish their lives.
    void stopSystem();

    // The system's random generator. Each system is seeded on creation from the running stage's
    // frame count and its order among the systems made in that frame (or from a process-wide count
    // when there is no stage), so identical runs give identical bursts and two bursts made in one
    // frame still differ. Setting a seed makes a system repeat exactly.
    void setRandomSeed(uint64_t seed);

    // One step of the simulation: ages and moves the particles, emits new ones, and removes the
    // system when it has finished and is marked to. Called by the per-frame update; a caller that
    // steps a system by hand holds it by a shared pointer meanwhile, as the stage does.
    void update(double dt);

    void onEnter() override;
    void draw(Renderer& r, const Affine& nodeToWorld) override;
    void describe(nlohmann::json& out) const override;

private:
    void emitOne();
    double random();        // uniform in [0, 1)
    double signedRandom();  // uniform in [-1, 1)
    double vary(const Varied& v) { return v.value + v.variance * signedRandom(); }

    std::shared_ptr<const ParticleDescription> description_;
    std::string descriptionPath_;
    TexturePtr texture_;
    bool textureSetByCaller_ = false;
    BlendMode blend_ = BlendMode::Normal;
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    double emitBudget_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
    bool removed_ = false;
    uint64_t rng_ = 1;
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

}  // namespace eng
