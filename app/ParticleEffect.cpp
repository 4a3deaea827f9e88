// GlobalVar::particleEffect: the three celebration bursts, each a description file and a texture
// that replaces the one the description names (loaded once through the texture cache).
#include "app/GlobalVar.h"
#include "engine/core/sprite.h"
#include "engine/fx/particle_system.h"
#include "scenes/layouts/CommonLayout.h"

using common::Burst;
using common::kBursts;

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
