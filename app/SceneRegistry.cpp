#include "app/SceneRegistry.h"

#include <functional>
#include <utility>

#include "scenes/SceneGallery.h"
#include "scenes/SceneMainSong.h"
#include "scenes/SceneMenu.h"
#include "scenes/ScenePuzzle.h"
#include "scenes/SceneSplash.h"

namespace {
const std::vector<std::pair<std::string, std::function<eng::ScenePtr()>>>& registry() {
    static const std::vector<std::pair<std::string, std::function<eng::ScenePtr()>>> r = {
        {"SceneSplash", &SceneSplash::createScene},
        {"SceneMenu", &SceneMenu::createScene},
        {"SceneGallery", &SceneGallery::createScene},
        {"SceneMainSong", &SceneMainSong::createScene},
        {"ScenePuzzle", &ScenePuzzle::createScene},
    };
    return r;
}
}  // namespace

eng::ScenePtr createSceneByName(const std::string& name) {
    for (const auto& [n, make] : registry())
        if (n == name) return make();
    return nullptr;
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : registry()) names.push_back(entry.first);
    return names;
}
