// The puppets' looping motions by name, and the small builder the rig families use to list parts.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "characters/PuppetRig.h"

namespace rig {

Motion nod();
Motion sway();
Motion swing(double angle);
Motion easedSwing(double angle);
Motion reverseEasedSwing(double angle);
Motion pausedSwing(double angle, double pause);
Motion bounce();
Motion bob();
Motion squash(double sx, double sy);
Motion shuttle(eng::Vec2 v);
Motion doubleShuttle(eng::Vec2 v, eng::Vec2 w);
Motion shuttleTo(eng::Vec2 p, eng::Vec2 q);
Motion blink(std::vector<std::string> frames, double frameTime, double pause = 3);
// "eye2.png", "eye3.png", "eye2.png", "eye1.png" at 0.125 with a pause of 3.
Motion defaultBlink();
// The six-frame blink: "eye2.png", "eye3.png", "eye4.png", "eye3.png", "eye2.png", "eye1.png".
Motion sixFrameBlink(double frameTime);
// The talking action: the second picture (the open mouth), then the base picture (the closed
// one), frameTime each. With `half` and `round` the part can also sing in time: its mouths are
// base, half, second, round.
Motion talk(const std::string& second, const std::string& base, double frameTime = 0.4, const std::string& half = "",
            const std::string& round = "");
// "mouth2.png", "mouth1.png" at 0.4, singing with "mouth3.png" (half open) and "mouth4.png" (round).
Motion defaultTalk();
// A motion that is the talking action (action tag 1) of the part that runs it.
Motion talking(Motion m);

// Appends parts to a puppet in drawing order.
class PartList {
public:
    explicit PartList(Puppet& p) : p_(p) {}
    Part& add(const std::string& file, std::initializer_list<Motion> motions = {}, int tag = -1, int z = 0);
    // Inserts before the part with this file (which must be there).
    Part& insertBefore(const std::string& before, const std::string& file, std::initializer_list<Motion> motions = {},
                       int tag = -1, int z = 0);
    Part* find(const std::string& file);

private:
    Puppet& p_;
};

// The structure of each rig family (parts, order, tags, z-orders, motions; boxes come from the art
// layouts).
void costumeStructure(Puppet& p);
void animalStructure(Puppet& p);
void penguinStructure(Puppet& p);
void robotStructure(Puppet& p);
void dinosaurStructure(Puppet& p);
void monstersStructure(Puppet& p);

}  // namespace rig
