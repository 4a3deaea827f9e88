// createSceneOf: the construction every scene class's createScene uses. An empty scene named after the
// scene class, holding one new layer; when the layer's init fails the scene stays empty.
#pragma once

#include <memory>

#include "engine/core/scene.h"

template <class LayerClass>
eng::ScenePtr createSceneOf(const char* sceneName) {
    auto scene = eng::Scene::create();
    scene->setName(sceneName);
    auto layer = std::make_shared<LayerClass>();
    if (layer->init()) scene->addChild(layer);
    return scene;
}
