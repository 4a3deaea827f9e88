// GlobalVar: the process-wide game state the scenes hand to one another. Static members only; never
// instantiated.
#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace GlobalVar {

// Costume theme index (0 .. 30) worn by each family member: 0 daddy, 1 mommy, 2 brother, 3 sister,
// 4 baby. All 0 (the human family) at launch.
extern int IDX_FINGER[5];
// How the song scene is entered: 0 from the menu's play button, 1 from the family builder, 2 from the
// catalogue (straight onto the theme grid).
extern int MAIN_SONG;

// A celebration burst, ready to add (usually at z 10) at a point of the layer it is added to; it
// removes itself when its last particle has died. Type 1: the touch sparkle; 2: a success; 5: a
// matched pair of cards or a cheer.
std::shared_ptr<eng::Node> particleEffect(eng::Vec2 position, int type);

}  // namespace GlobalVar
