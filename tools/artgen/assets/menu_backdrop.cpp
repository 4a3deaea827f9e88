// The title screen's orchard backdrop: a soft sky, distant hills and the grassy meadow the menu's
// trees, wall, snail and catalogue stand on. Only the landscape; every object on it is its own
// picture.
#include "draw/paint.h"
#include "draw/scenery.h"
#include "draw/spot.h"
#include "framework/registry.h"
#include "scenes/layouts/MenuLayout.h"

using namespace artgen;

namespace {

void backdrop(Canvas& c) {
    verticalGradient(c, {{700, Colour::hex(0xe9f9ff)},
                         {1000, Colour::hex(0xc4ebff)},
                         {1536, Colour::hex(0x79c6f5)}});
    glow(c, {1024, 1250}, 900, Colour::hex(0xffffff, 0.35));

    // Farthest hills: pale and a little blue with distance.
    fill(c, hill(c, {{0, 860}, {320, 930}, {760, 870}, {1180, 960}, {1620, 880}, {2048, 940}}),
         Colour::hex(0xb9e2c4));
    // Nearer hills.
    const Shape mid = hill(c, {{0, 760}, {420, 840}, {980, 750}, {1460, 815}, {2048, 745}});
    fill(c, mid, Colour::hex(0x9fd98a));
    clipped(c, mid, [&] { fill(c, translated(mid, {0, -22}), Colour::hex(0x93d27c)); });

    // The meadow, from the bottom edge up to a gently rolling horizon at about y = 620.
    const Shape meadow = hill(c, {{0, 610}, {560, 650}, {1120, 612}, {1640, 645}, {2048, 615}});
    fillGradient(c, meadow, {0, 650}, Colour::hex(0x8fd65c), {0, 0}, Colour::hex(0x69bf3c));
    clipped(c, meadow, [&] {
        fill(c, translated(meadow, {0, -18}), Colour::hex(0x86cf53, 0.7));
        // Broad soft folds of the ground for depth.
        fill(c, hill(c, {{0, 330}, {700, 410}, {1350, 340}, {2048, 400}}),
             Colour::hex(0x5fb836, 0.25));
    });
    Rng rng("menu meadow");
    grassTufts(c, rng, meadow, 10, 600, 160, Colour::hex(0x5aae33), 30);
}

}  // namespace

ARTGEN_FAMILY(menu_backdrop) { picture(r, spot(menu::kScenery[menu::BACKGROUND], 2048, 1536), backdrop); }
