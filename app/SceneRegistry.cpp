#include "app/SceneRegistry.h"

#include <functional>
#include <utility>

#include "scenes/SceneCatch.h"
#include "scenes/SceneColoring.h"
#include "scenes/SceneGallery.h"
#include "scenes/SceneMainSong.h"
#include "scenes/SceneMathFinger.h"
#include "scenes/SceneMemory.h"
#include "scenes/SceneMenu.h"
#include "scenes/SceneMissing.h"
#include "scenes/ScenePlay.h"
#include "scenes/ScenePuzzle.h"
#include "scenes/SceneSplash.h"
#include "scenes/SceneWhomFinger.h"

namespace {
const std::vector<std::pair<std::string, std::function<eng::ScenePtr()>>>& registry() {
    static const std::vector<std::pair<std::string, std::function<eng::ScenePtr()>>> r = {
        {"SceneSplash", &SceneSplash::createScene},
        {"SceneMenu", &SceneMenu::createScene},
        {"SceneGallery", &SceneGallery::createScene},
        {"SceneMainSong", &SceneMainSong::createScene},
        {"SceneMemory", &SceneMemory::createScene},
        {"SceneMissing", &SceneMissing::createScene},
        {"ScenePlay", &ScenePlay::createScene},
        {"SceneColoring", &SceneColoring::createScene},
        {"ScenePuzzle", &ScenePuzzle::createScene},
        {"SceneMathFinger", &SceneMathFinger::createScene},
        {"SceneWhomFinger", &SceneWhomFinger::createScene},
        {"SceneCatch", &SceneCatch::createScene},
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
