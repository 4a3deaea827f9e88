// The brother and sister who host the quiz games: placed on either side of the table, and their
// cheer (a jump while the second pose shows for a second, with a burst at each) after a right answer.
#pragma once

#include <functional>

#include "characters/CharacterGenerator.h"
#include "engine/core/node.h"

// Adds both hosts to the layer where the quiz games stand them.
void addQuizHosts(eng::Node& layer, const CharacterGenerator& generator);
// The hosts cheer; `then` runs when the sister's second pose hides again.
void cheerQuizHosts(eng::Node& layer, std::function<void()> then = nullptr);
