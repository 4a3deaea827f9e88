#include "scenes/SceneMenu.h"

#include "engine/core/sprite.h"

using namespace eng;

std::shared_ptr<SceneMenu> SceneMenu::create() {
    auto layer = std::make_shared<SceneMenu>();
    if (!layer->init()) return nullptr;
    return layer;
}

ScenePtr SceneMenu::createScene() {
    auto scene = Scene::create();
    scene->setName("SceneMenu");
    if (auto layer = create()) scene->addChild(layer);
    return scene;
}

bool SceneMenu::init() {
    if (!Layer::init()) return false;
    auto background = Sprite::create("img/ui/menu/bg.png");
    background->setPosition(1024, 768);
    addChild(background);
    opening();
    return true;
}
