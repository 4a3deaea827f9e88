// Art layout of the puppets of this group of themes (see layouts.h).
#include "characters/rigs/layouts.h"

namespace rig {

Boxes animalBoxesB(int theme, int member) {
    (void)theme;
    (void)member;
    return {};
}

}  // namespace rig
