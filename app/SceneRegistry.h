// The scenes by class name, for starting a run on a given scene (development and tests).
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.h"

// A new scene of that class, or null for an unknown name.
eng::ScenePtr createSceneByName(const std::string& name);
std::vector<std::string> sceneNames();
