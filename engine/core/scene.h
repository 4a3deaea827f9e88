// Scene and Layer: a scene is the root of what the stage shows; a layer is a full-screen node a scene
// holds (game screens are layers). Both cover the 2048 x 1536 design area with their origin at the
// bottom-left corner.
#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"

namespace eng {

constexpr double kDesignWidth = 2048;
constexpr double kDesignHeight = 1536;

class Scene : public Node {
public:
    Scene() { contentSize_ = {kDesignWidth, kDesignHeight}; }
    static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }
    const char* className() const override { return "Scene"; }
};

class Layer : public Node {
public:
    Layer() { contentSize_ = {kDesignWidth, kDesignHeight}; }
    // Base initialisation of a layer; subclasses call it first from their init.
    virtual bool init() { return true; }
    const char* className() const override { return "Layer"; }
};

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace eng
