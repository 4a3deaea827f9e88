// GlobalVar::particleEffect: the three celebration bursts, each a description file and a texture
// that replaces the one the description names (loaded once through the texture cache).
#include "app/GlobalVar.h"
#include "engine/core/sprite.h"
#include "engine/fx/particle_system.h"

namespace {

struct Burst {
    int type;
    const char* description;
    const char* texture;
};

constexpr Burst kBursts[] = {
    {1, "img/particles/mobbity_particle1.plist", "img/particles/particle1.png"},
    {2, "img/particles/mobbity_particle2.plist", "img/particles/particle3.png"},
    {5, "img/particles/mobbity_particle2.plist", "img/particles/particle5.png"},
};

}  // namespace

std::shared_ptr<eng::Node> GlobalVar::particleEffect(eng::Vec2 position, int type) {
    const Burst* burst = &kBursts[0];
    for (const Burst& b : kBursts)
        if (b.type == type) burst = &b;
    auto system = eng::ParticleSystem::create(burst->description);
    system->setTexture(eng::loadTexture(burst->texture));
    system->setPosition(position);
    system->setAutoRemoveOnFinish(true);
    return system;
}
