// The art layouts of the puppets, one provider per group of themes: for a theme and member, the box
// (picture size, anchor, position) of every part file and frame the puppet uses. The asset generator
// draws each picture to its box; the game places each part by it.
#pragma once

#include "characters/PuppetRig.h"

namespace rig {

// The costume family: human (0), cowboy (13), Thai (15), India (16), hero (17), Indonesia (18),
// Japanese (19), and the world costumes 23 .. 30.
Boxes costumeBoxes(int theme, int member);
// Animals: panda (2), cat (3), bear (4), pig (5), tiger (6), monkey (7).
Boxes animalBoxesA(int theme, int member);
// Animals: rabbit (8), dog (9), horse (10), elephant (11), owl (12), koala (14).
Boxes animalBoxesB(int theme, int member);
// The rigs of their own: penguin (1), robot (20), dinosaur (21), monsters (22).
Boxes specialBoxes(int theme, int member);

}  // namespace rig
