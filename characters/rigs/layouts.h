// The art layouts of the puppets, one provider per group of themes: for a theme and member, the box
// (picture size, anchor, position) of every part file and frame the puppet uses. The asset generator
// draws each picture to its box; the game places each part by it.
#pragma once

#include "characters/PuppetRig.h"

#include <string>

namespace rig {

// Which build of a member a layout gives: the puppet's, which for a member a figure puzzle pictures
// is laid out from the puzzle (see characters/rigs/puzzle_cut.h), or the member's own build, which
// the finger pictures and the host figures are drawn from.
enum class Fit { Puzzle, Own };

// The costume family: human (0), cowboy (13), Thai (15), India (16), hero (17), Indonesia (18),
// Japanese (19), and the world costumes 23 .. 30.
Boxes costumeBoxes(int theme, int member, Fit fit = Fit::Puzzle);
// Animals: panda (2), cat (3), bear (4), pig (5), tiger (6), monkey (7).
Boxes animalBoxesA(int theme, int member, Fit fit = Fit::Puzzle);
// Animals: rabbit (8), dog (9), horse (10), elephant (11), owl (12), koala (14).
Boxes animalBoxesB(int theme, int member, Fit fit = Fit::Puzzle);
// The rigs of their own: penguin (1), robot (20), dinosaur (21), monsters (22).
Boxes specialBoxes(int theme, int member);

// How a part of a puppet with a rig of its own is moved for its puzzle: its picture moved by
// `shift` to where its piece centres in the solved figure, or, for a leg, moved across and grown by
// `growth` at its top (its foot stays on the floor). The art draws the part moved alike.
struct SpecialMove {
    eng::Vec2 shift;
    double growth = 0;
};
SpecialMove specialMove(int theme, int member, const std::string& file);

}  // namespace rig
