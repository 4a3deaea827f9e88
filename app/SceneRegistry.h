// The scenes by class name, for starting a run on a given scene (development and tests).
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.h"

// A new scene of that class, or null for an unknown name. The pictures its description lists are
// handed to the texture cache's worker first, so they decode while it is built and faded in.
eng::ScenePtr createSceneByName(const std::string& name);
// The pictures a scene's description lists (empty for an unknown name).
const std::vector<std::string>& scenePictures(const std::string& name);
std::vector<std::string> sceneNames();
