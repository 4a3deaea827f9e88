// The animal families as puppets, one big figure standing on each page (the rabbits are two): the
// panda daddy, the cat sister, the bear brother, the tiger mommy, the monkey baby, the rabbit mommy
// with her baby and the elephant daddy, drawn after the game's animal puppets with their ears,
// snouts, tails and their member's cue (a bow tie, a flower, a cap, a bow, a curl and a pacifier).
#include <algorithm>
#include <cmath>

#include "scenes/layouts/coloring/pages.h"
#include "scenes/layouts/coloring/pages_animals_kit.h"

namespace coloring {

namespace {

using namespace animals;

// The panda daddy holding a stalk of bamboo: black ears, arms, legs and shoulders, big black eye
// patches, bushy brows and a bow tie.
PageArt pandaDaddy() {
    PageArt art;
    art.size = {860, 1000};
    const double mid = 520;
    auto& R = art.regions;

    // The bamboo behind him, in his right paw: a stalk with its joints and a few leaves.
    {
        const double x0 = 190, x1 = 236, ground = 30, top = 900;
        Path stalk{{x0, ground}, {x1, ground}, {x1, top - 20}};
        for (const Vec2& q : arc({(x0 + x1) / 2, top - 20}, (x1 - x0) / 2, 0, 180)) stalk.push_back(q);
        stalk.push_back({x0, 850});
        for (const Vec2& q : leafEdge({x0, 850}, {x0 - 150, 940}, {x0, 828}, 32)) stalk.push_back(q);
        stalk.push_back({x0, 690});
        for (const Vec2& q : leafEdge({x0, 690}, {x0 - 160, 680}, {x0, 668}, 30)) stalk.push_back(q);
        stalk.push_back({x0, 520});
        for (const Vec2& q : leafEdge({x0, 520}, {x0 - 130, 456}, {x0, 498}, 28)) stalk.push_back(q);
        Region bamboo{stalk, {}, {}};
        for (double y : {180.0, 420.0, 610.0, 790.0})
            bamboo.lines.push_back(curve({{x0, y}, {(x0 + x1) / 2, y - 6}, {x1, y}}));
        bamboo.lines.push_back(curve({{x0 - 6, 840}, {x0 - 76, 886}, {x0 - 128, 926}}));
        bamboo.lines.push_back(curve({{x0 - 6, 679}, {x0 - 76, 678}, {x0 - 140, 680}}));
        bamboo.lines.push_back(curve({{x0 - 6, 509}, {x0 - 60, 484}, {x0 - 110, 464}}));
        R.push_back(bamboo);
    }

    // Legs with their feet, the soles' pads as lines.
    for (double side : {-1.0, 1.0}) {
        const Vec2 foot{mid + side * 96, 80};
        Region leg{legWithFoot({mid + side * 80, 230}, 62, foot, 84, 50, side), {}, {}};
        leg.lines.push_back(loop(ellipse({foot.x, foot.y - 6}, 34, 22)));
        R.push_back(leg);
    }

    // The body, its black band over the shoulders, and the tummy.
    const Path body = pear({mid, 340}, 188, 238);
    R.push_back({body, {}, {}});
    R.push_back({cutBy(body, sag(mid, 374, 60, 190), true), {}, {}});
    R.push_back({ellipse({mid, 270}, 110, 122), {}, {}});

    // Arms: his right reaches out to hold the bamboo, his left hangs by his side.
    {
        Region right{tube({{mid - 112, 470}, {mid - 214, 424}, {213, 366}}, 60, 56), {}, {}};
        right.lines.push_back(curve({{200, 322}, {206, 346}}));
        right.lines.push_back(curve({{224, 322}, {228, 346}}));
        R.push_back(right);
        Region left{tube({{mid + 110, 480}, {mid + 200, 400}, {mid + 236, 300}}, 60, 56), {}, {}};
        left.lines.push_back(curve({{mid + 222, 250}, {mid + 224, 274}}));
        left.lines.push_back(curve({{mid + 246, 252}, {mid + 246, 276}}));
        R.push_back(left);
    }

    // The bow tie under his chin.
    const Vec2 knot{mid, 446};
    for (double side : {-1.0, 1.0}) R.push_back({bowTieWing(knot, 170, 84, side), {}, {}});
    R.push_back({roundRect(knot, 44, 48, 14), {}, {}});

    // Ears, the head, the eye patches leaning out and down, and the eyes in them.
    for (double side : {-1.0, 1.0}) R.push_back({circle({mid + side * 176, 880}, 76), {}, {}});
    Region head{ellipse({mid, 710}, 262, 238), {}, {}};
    // Bushy brows above the patches.
    for (double side : {-1.0, 1.0}) {
        head.marks.push_back(blob({{mid + side * 52, 846}, {mid + side * 100, 872}, {mid + side * 158, 858},
                                   {mid + side * 156, 840}, {mid + side * 100, 850}, {mid + side * 56, 830}},
                                  0.8));
    }
    R.push_back(head);
    for (double side : {-1.0, 1.0})
        R.push_back({ellipse({mid + side * 104, 716}, 74, 90, side * -28), {}, {}});
    for (double side : {-1.0, 1.0}) {
        const Vec2 c{mid + side * 98, 728};
        R.push_back({ellipse(c, 42, 47), {}, {pupil(c, 42, 47, {0.1, -0.08})}});
    }

    // The muzzle with the nose and the smile, and rosy cheeks.
    Region muzzle{ellipse({mid, 596}, 104, 74), snoutMouth({mid, 612}, 92, 44), {}};
    R.push_back(muzzle);
    R.push_back({ellipse({mid, 634}, 32, 22), {}, {}});
    for (double side : {-1.0, 1.0}) R.push_back({ellipse({mid + side * 172, 610}, 32, 21), {}, {}});
    return art;
}

// The skull of a cat or a tiger: wide at the cheeks, a soft chin; the tiger's with a tuft at each
// cheek.
Path catSkull(Vec2 c, double rx, double ry, bool tufts) {
    const std::vector<Vec2> half =
        tufts ? std::vector<Vec2>{{0, 0.98}, {0.56, 0.9}, {0.88, 0.58}, {0.98, 0.1}, {0.96, -0.3}, {0.86, -0.4}, {0.92, -0.54},
                                  {0.66, -0.82}, {0.34, -0.96}, {0, -0.99}}
              : std::vector<Vec2>{{0, 0.98}, {0.55, 0.9}, {0.88, 0.6}, {0.99, 0.1}, {0.94, -0.42}, {0.68, -0.82}, {0.34, -0.96},
                                  {0, -0.99}};
    std::vector<Vec2> pts;
    for (const Vec2& u : half) pts.push_back({c.x + u.x * rx, c.y + u.y * ry});
    return symmetric(c.x, pts, 0.9);
}

// A pointed ear standing in the box `rx` x `ry` about `c`, its tip leaning out by `side`.
Path pointedEar(Vec2 c, double rx, double ry, double side, double shrink = 1) {
    const Vec2 tip{c.x + side * rx * 0.42, c.y + ry * 0.94}, a{c.x - rx * 0.94, c.y - ry * 0.9},
        b{c.x + rx * 0.94, c.y - ry * 0.9};
    if (shrink == 1) return polygon({a, tip, b}, std::min(rx, ry) * 0.34);
    const Vec2 k{c.x + side * rx * 0.12, c.y - ry * 0.25};
    return polygon({lerp(k, a, shrink), lerp(k, tip, shrink), lerp(k, b, shrink)}, std::min(rx, ry) * 0.22);
}

// The cat's muzzle: two round puffs over a small chin, as one shape about `c`.
Path catMuzzle(Vec2 c, double rx, double ry) {
    auto at = [&](double u, double v) { return Vec2{c.x + u * rx, c.y + v * ry}; };
    return symmetric(c.x, {at(0, 0.5), at(0.46, 0.74), at(0.9, 0.46), at(0.98, -0.04), at(0.72, -0.46), at(0.36, -0.7),
                           at(0, -0.84)},
                     0.95);
}

// A rounded triangle of a nose pointing down, `w` wide, its top edge at `top`.
Path catNose(Vec2 top, double w, double h) {
    return polygon({{top.x - w / 2, top.y}, {top.x + w / 2, top.y}, {top.x, top.y - h}}, h * 0.42);
}

// The cat sister: a tabby with pointed ears, a striped tail, a white tummy and muzzle, and a bow
// on her head.
PageArt catSister() {
    PageArt art;
    art.size = {900, 1000};
    const double mid = 400;
    auto& R = art.regions;

    // The tail curling up behind her, ringed, its tip pale.
    const std::vector<Vec2> tail{{mid + 90, 230}, {mid + 200, 160}, {mid + 320, 150}, {mid + 400, 220}, {mid + 410, 320},
                                 {mid + 370, 390}};
    Region tailR{tube(tail, 30, 24), {}, {}};
    for (double t : {0.3, 0.5, 0.7}) tailR.lines.push_back(across(tail, t, 30));
    tailR.lines.push_back(across(tail, 0.86, 26, 0.3));
    R.push_back(tailR);

    // Legs with white paws.
    for (double side : {-1.0, 1.0}) {
        const Vec2 foot{mid + side * 84, 76};
        Region leg{legWithFoot({mid + side * 70, 230}, 54, foot, 76, 46, side), {}, {}};
        for (double dx : {-22.0, 22.0})
            leg.lines.push_back(curve({{foot.x + dx, foot.y - 44}, {foot.x + dx * 0.9, foot.y - 18}}));
        R.push_back(leg);
    }

    // The body with its stripes, and the white tummy.
    const Path body = pear({mid, 335}, 172, 232);
    Region bodyR{body, {}, {}};
    for (double side : {-1.0, 1.0})
        for (double y : {360.0, 280.0}) bodyR.lines.push_back(stripeIn(body, y, side, 54, 8));
    R.push_back(bodyR);
    R.push_back({ellipse({mid, 300}, 106, 142), {}, {}});

    // Arms hanging out from the shoulders, white paws.
    for (double side : {-1.0, 1.0}) {
        const Vec2 paw{mid + side * 214, 340};
        const std::vector<Vec2> spine{{mid + side * 96, 480}, {mid + side * 178, 420}, paw};
        Region arm{tube(spine, 44, 46), {cuff(spine, 46, 40)}, {}};
        for (double dx : {-14.0, 14.0}) arm.lines.push_back(curve({{paw.x + dx, paw.y - 44}, {paw.x + dx, paw.y - 22}}));
        R.push_back(arm);
    }

    // Pointed ears, then the head with its tabby marks and its eyes.
    const Vec2 hc{mid, 680};
    const double hrx = 272, hry = 244;
    for (double side : {-1.0, 1.0}) {
        const Vec2 ec{mid + side * hrx * 0.6, hc.y + hry * 0.86};
        R.push_back({pointedEar(ec, 74, 90, side), {loop(pointedEar(ec, 74, 90, side, 0.56))}, {}});
    }
    const Path skull = catSkull(hc, hrx, hry, false);
    Region head{skull, {}, {}};
    head.lines.push_back(curve({{mid, hc.y + hry * 0.97}, {mid, hc.y + hry * 0.7}}));
    for (double side : {-1.0, 1.0}) {
        head.lines.push_back(curve({{mid + side * 52, hc.y + hry * 0.955}, {mid + side * 40, hc.y + hry * 0.74}}));
        head.lines.push_back(stripeIn(skull, hc.y + 56, side, 58, 6));
        head.lines.push_back(stripeIn(skull, hc.y + 12, side, 48, 4));
        const Vec2 e{mid + side * 102, hc.y + 92};
        catEyeOn(head, e, 52, 58);
    }
    R.push_back(head);

    // The white muzzle with whiskers and the smile, the pink nose, and the bow.
    const Vec2 mc{mid, hc.y - 72};
    Region muzzle{catMuzzle(mc, 126, 86), snoutMouth({mid, mc.y + 18}, 76, 48), {}};
    for (double side : {-1.0, 1.0}) whiskersOn(muzzle, {mid + side * 98, mc.y - 6}, 92, side);
    R.push_back(muzzle);
    R.push_back({catNose({mid, mc.y + 48}, 56, 38), {}, {}});
    R.push_back(hairBow({mid - 110, hc.y + hry * 0.84}, 176, 96, -12));
    return art;
}

// A round ear: its outline and the inner ear inside it.
Path roundEarInner(Vec2 c, double r) { return circle({c.x, c.y - r * 0.08}, r * 0.56); }

// A baseball cap about `c` (`w` x `h`): its peak reaching out to the left of the picture, and the
// crown over it, with its seam, its band and the button on top as lines.
Region capPeak(Vec2 c, double w, double h) {
    auto at = [&](double u, double v) { return Vec2{c.x + u * w / 2, c.y + v * h / 2}; };
    return {ellipse(at(-0.62, -0.56), w * 0.3, h * 0.2, -8), {}, {}};
}
Region capCrown(Vec2 c, double w, double h) {
    auto at = [&](double u, double v) { return Vec2{c.x + u * w / 2, c.y + v * h / 2}; };
    Region r{blob({at(-0.74, -0.66), at(-0.64, 0.3), at(-0.1, 0.92), at(0.5, 0.72), at(0.92, -0.1), at(0.88, -0.7),
                   at(0.1, -0.8)},
                  0.9),
             {}, {}};
    r.lines.push_back(curve({at(-0.74, -0.42), at(0.1, -0.5), at(0.9, -0.44)}));
    r.lines.push_back(curve({at(-0.08, 0.84), at(-0.02, 0.2), at(0.06, -0.46)}));
    r.lines.push_back(loop(ellipse(at(-0.08, 0.9), w * 0.05, h * 0.07)));
    return r;
}

// Pads on the sole of a bear's foot: a big one and three toes.
void padsOn(Region& on, Vec2 foot, double size) {
    on.lines.push_back(loop(ellipse({foot.x, foot.y - size * 0.2}, size * 0.42, size * 0.3)));
    for (double dx : {-0.42, 0.0, 0.42})
        on.lines.push_back(loop(circle({foot.x + dx * size, foot.y + size * 0.34 - std::abs(dx) * size * 0.2}, size * 0.13)));
}

// The bear brother: a round-eared brown bear with a light muzzle and tummy, freckles, rosy cheeks
// and his cap.
PageArt bearBrother() {
    PageArt art;
    art.size = {860, 1000};
    const double mid = 430;
    auto& R = art.regions;

    for (double side : {-1.0, 1.0}) {
        const Vec2 foot{mid + side * 90, 78};
        Region leg{legWithFoot({mid + side * 74, 226}, 58, foot, 84, 50, side), {}, {}};
        padsOn(leg, {foot.x, foot.y - 4}, 72);
        R.push_back(leg);
    }
    R.push_back({pear({mid, 334}, 184, 230), {}, {}});
    R.push_back({ellipse({mid, 292}, 118, 138), {}, {}});
    for (double side : {-1.0, 1.0}) {
        const Vec2 paw{mid + side * 226, 330};
        Region arm{tube({{mid + side * 100, 470}, {mid + side * 190, 414}, paw}, 52, 54), {}, {}};
        arm.lines.push_back(loop(ellipse({paw.x, paw.y - 8}, 26, 20)));
        R.push_back(arm);
    }

    const Vec2 hc{mid, 680};
    const double hrx = 270, hry = 246;
    const double er = hrx * 0.26;
    for (double side : {-1.0, 1.0}) R.push_back({circle({mid + side * hrx * 0.68, hc.y + hry * 0.8}, er), {}, {}});
    for (double side : {-1.0, 1.0}) R.push_back({roundEarInner({mid + side * hrx * 0.68, hc.y + hry * 0.8}, er), {}, {}});
    Region head{ellipse(hc, hrx, hry), {}, {}};
    for (double side : {-1.0, 1.0}) {
        eyeOn(head, {mid + side * 102, hc.y + 70}, 46, 52, {0.06, -0.08});
        frecklesOn(head, {mid + side * 152, hc.y - 4}, 22);
    }
    R.push_back(head);
    const Vec2 mc{mid, hc.y - 72};
    R.push_back({ellipse(mc, 116, 82), snoutMouth({mid, mc.y + 12}, 86, 50), {}});
    R.push_back({ellipse({mid, mc.y + 36}, 38, 26), {}, {}});
    for (double side : {-1.0, 1.0}) R.push_back({ellipse({mid + side * 184, hc.y - 50}, 34, 22), {}, {}});
    const Vec2 cc{mid + 16, hc.y + hry * 0.86};
    R.push_back(capPeak(cc, 330, 150));
    R.push_back(capCrown(cc, 330, 150));
    return art;
}

// The tiger mommy: orange and striped all over, white paws, feet, tummy and muzzle, a thick ringed
// tail, long lashes and a flower by her ear.
PageArt tigerMommy() {
    PageArt art;
    art.size = {900, 1000};
    const double mid = 400;
    auto& R = art.regions;

    // The thick tail, out and up, ringed, with a dark tip.
    const std::vector<Vec2> tail{{mid + 90, 230}, {mid + 200, 176}, {mid + 300, 200}, {mid + 356, 280}, {mid + 364, 390},
                                 {mid + 340, 470}};
    Region tailR{tube(tail, 34, 28), {}, {}};
    for (double t : {0.28, 0.46, 0.64}) tailR.lines.push_back(across(tail, t, 34));
    tailR.lines.push_back(across(tail, 0.84, 30, 0.3));
    R.push_back(tailR);

    // Legs, then the white feet.
    std::vector<Vec2> feet;
    for (double side : {-1.0, 1.0}) {
        const Vec2 hip{mid + side * 68, 250}, foot{mid + side * 84, 64};
        feet.push_back(foot);
        R.push_back({tube({hip, {foot.x, foot.y + 34}}, 52, 48), {}, {}});
    }
    for (const Vec2& f : feet) {
        Region foot{ellipse(f, 78, 44), {}, {}};
        for (double dx : {-24.0, 24.0}) foot.lines.push_back(curve({{f.x + dx, f.y - 40}, {f.x + dx * 0.9, f.y - 14}}));
        R.push_back(foot);
    }

    // The body, slim, striped at its sides, and the white tummy.
    const Path body = pear({mid, 368}, 170, 222, 0.76);
    Region bodyR{body, {}, {}};
    for (double side : {-1.0, 1.0})
        for (double y : {430.0, 350.0, 270.0}) bodyR.lines.push_back(stripeIn(body, y, side, 56, 10));
    R.push_back(bodyR);
    R.push_back({ellipse({mid, 334}, 102, 136), {}, {}});

    // Arms with stripes, then the white paws.
    std::vector<Vec2> paws;
    for (double side : {-1.0, 1.0}) {
        const Vec2 paw{mid + side * 214, 366};
        paws.push_back(paw);
        const std::vector<Vec2> spine{{mid + side * 96, 500}, {mid + side * 178, 446}, paw};
        Region arm{tube(spine, 44, 42), {}, {}};
        for (double t : {0.42, 0.62}) {
            const OnLine o = along(spine, t);
            const Vec2 out = o.normal * (o.normal.x * side > 0 ? 1.0 : -1.0);
            arm.lines.push_back(curve({o.at + out * 44, o.at + out * 12 + Vec2{0, 4}, o.at - out * 12}));
        }
        R.push_back(arm);
    }
    for (const Vec2& p : paws) {
        Region paw{circle(p, 48), {}, {}};
        for (double dx : {-15.0, 15.0}) paw.lines.push_back(curve({{p.x + dx, p.y - 46}, {p.x + dx, p.y - 22}}));
        R.push_back(paw);
    }

    // Round ears, the head with its stripes and lashed eyes, the white muzzle, the pink nose.
    const Vec2 hc{mid, 704};
    const double hrx = 266, hry = 234;
    for (double side : {-1.0, 1.0}) {
        const Vec2 ec{mid + side * hrx * 0.64, hc.y + hry * 0.8};
        R.push_back({circle(ec, 66), {loop(roundEarInner(ec, 66))}, {}});
    }
    const Path skull = catSkull(hc, hrx, hry, true);
    Region head{skull, {}, {}};
    head.lines.push_back(curve({{mid, hc.y + hry * 0.97}, {mid - 4, hc.y + hry * 0.8}, {mid, hc.y + hry * 0.64}}));
    for (double side : {-1.0, 1.0}) {
        head.lines.push_back(curve({{mid + side * 66, hc.y + hry * 0.955}, {mid + side * 48, hc.y + hry * 0.72}}));
        for (double y : {hc.y + 74, hc.y + 16, hc.y - 50}) head.lines.push_back(stripeIn(skull, y, side, 64, 8));
        const Vec2 e{mid + side * 104, hc.y + 80};
        catEyeOn(head, e, 50, 56);
        lashesOn(head, e, 50, 56, side);
    }
    R.push_back(head);
    const Vec2 mc{mid, hc.y - 76};
    Region muzzle{catMuzzle(mc, 132, 84), snoutMouth({mid, mc.y + 16}, 76, 48), {}};
    for (double side : {-1.0, 1.0}) whiskersOn(muzzle, {mid + side * 104, mc.y - 6}, 90, side);
    R.push_back(muzzle);
    R.push_back({catNose({mid, mc.y + 46}, 58, 38), {}, {}});

    const Vec2 fc{mid + 232, hc.y + 172};
    R.push_back({flowerPetals(fc, 64, 10), {}, {}});
    R.push_back({circle(fc, 22), {}, {}});
    return art;
}

// The monkey baby: big side ears, a pale heart-shaped face and muzzle, a long tail curling at its
// end, the curl of hair on top and the pacifier.
PageArt monkeyBaby() {
    PageArt art;
    art.size = {900, 1000};
    const double mid = 400;
    auto& R = art.regions;

    // The long thin tail, out to the right and curling up at its end.
    R.push_back({tube({{mid + 130, 180}, {mid + 250, 120}, {mid + 360, 150}, {mid + 426, 236}, {mid + 420, 320},
                       {mid + 376, 350}, {mid + 346, 316}, {mid + 368, 284}, {mid + 402, 298}},
                      17, 14),
                 {}, {}});

    // Short legs and round feet with toes.
    for (double side : {-1.0, 1.0}) {
        const Vec2 foot{mid + side * 104, 76};
        Region leg{legWithFoot({mid + side * 86, 200}, 60, foot, 88, 48, side), {}, {}};
        leg.lines.push_back(acrossAt(leg.shape, foot.y + 26, 10));
        for (double dx : {-26.0, 26.0}) leg.lines.push_back(curve({{foot.x + dx, foot.y - 46}, {foot.x + dx * 0.9, foot.y - 20}}));
        R.push_back(leg);
    }

    // The round body and the pale tummy.
    R.push_back({pear({mid, 296}, 196, 204, 0.84), {}, {}});
    R.push_back({ellipse({mid, 274}, 128, 138), {}, {}});

    // Arms out to the sides, pale hands.
    for (double side : {-1.0, 1.0}) {
        const Vec2 paw{mid + side * 250, 300};
        const std::vector<Vec2> spine{{mid + side * 120, 430}, {mid + side * 210, 380}, paw};
        Region arm{tube(spine, 48, 52), {cuff(spine, 52, 44)}, {}};
        for (double dx : {-16.0, 16.0}) arm.lines.push_back(curve({{paw.x + dx, paw.y - 50}, {paw.x + dx, paw.y - 26}}));
        R.push_back(arm);
    }

    // Ears at the sides of the head and the pale inside of each.
    const Vec2 hc{mid, 650};
    const double hrx = 252, hry = 276;
    const double er = 84;
    for (double side : {-1.0, 1.0}) R.push_back({circle({mid + side * hrx, hc.y + 30}, er), {}, {}});
    for (double side : {-1.0, 1.0}) R.push_back({circle({mid + side * (hrx + 8), hc.y + 28}, er * 0.58), {}, {}});

    // The head with its curl of hair, the heart-shaped face with the eyes, the muzzle.
    Region head{ellipse(hc, hrx, hry), {}, {}};
    head.lines.push_back(curve({{mid - 6, hc.y + hry - 4}, {mid - 26, hc.y + hry + 30}, {mid + 6, hc.y + hry + 58},
                                {mid + 40, hc.y + hry + 40}, {mid + 30, hc.y + hry + 14}, {mid + 12, hc.y + hry + 24}}));
    R.push_back(head);
    auto on = [&](double u, double v) { return Vec2{mid + u * hrx, hc.y + v * hry}; };
    Region face{symmetric(mid, {on(0, 0.54), on(0.36, 0.7), on(0.72, 0.48), on(0.8, 0.04), on(0.7, -0.5), on(0.36, -0.84),
                                on(0, -0.9)},
                          0.95),
                {}, {}};
    for (double side : {-1.0, 1.0}) eyeOn(face, on(side * 0.36, 0.2), 56, 62, {0.04, -0.06}, 0.62);
    R.push_back(face);
    const Vec2 mc = on(0, -0.44);
    Region muzzle{ellipse(mc, 128, 88), {}, {}};
    for (double side : {-1.0, 1.0}) muzzle.marks.push_back(ellipse({mid + side * 16, mc.y + 52}, 8, 11));
    R.push_back(muzzle);
    R.push_back(pacifier({mid, mc.y - 20}, 172, 74));
    return art;
}

// A rabbit's long ear standing up from `base`, `w` wide and `h` tall, leaning by `degrees`; its
// pink inside as a line.
Region longEar(Vec2 base, double w, double h, double degrees) {
    auto at = [&](double u, double v) { return Vec2{base.x + u * w / 2, base.y + v * h}; };
    Region r{blob({at(0, 1), at(0.62, 0.9), at(0.92, 0.56), at(0.8, 0.12), at(0.5, -0.04), at(-0.5, -0.04), at(-0.8, 0.12),
                   at(-0.92, 0.56), at(-0.62, 0.9)},
                  0.95),
             {}, {}};
    r.lines.push_back(loop(blob({at(0, 0.9), at(0.4, 0.8), at(0.52, 0.5), at(0.36, 0.18), at(0, 0.12), at(-0.36, 0.18),
                                 at(-0.52, 0.5), at(-0.4, 0.8)},
                                0.95)));
    r.shape = turned(r.shape, base, degrees);
    r.lines[0] = turned(r.lines[0], base, degrees);
    return r;
}

// A rabbit's face about `c`, `w` x `h`: round, a little wider at the cheeks.
Path rabbitFace(Vec2 c, double w, double h) {
    auto at = [&](double u, double v) { return Vec2{c.x + u * w / 2, c.y + v * h / 2}; };
    return symmetric(c.x, {at(0, 1), at(0.72, 0.82), at(1.0, 0.06), at(0.88, -0.6), at(0.44, -0.96), at(0, -1)}, 0.95);
}

// A rabbit's muzzle: two white puffs side by side as one shape, whiskers out of each side and the
// two front teeth under it.
Region rabbitMuzzle(Vec2 c, double w, double h, bool teeth) {
    auto at = [&](double u, double v) { return Vec2{c.x + u * w / 2, c.y + v * h / 2}; };
    Region r{symmetric(c.x, {at(0, 0.66), at(0.46, 0.98), at(0.92, 0.6), at(0.94, -0.46), at(0.5, -0.98), at(0, -0.7)}, 0.95),
             {}, {}};
    r.lines.push_back(curve({at(0, 0.62), at(0, -0.68)}));
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i) {
            const Vec2 from = at(side * 0.84, 0.3 - 0.34 * i);
            const Vec2 to{from.x + side * w * 0.56, from.y + h * (0.3 - 0.3 * i)};
            r.lines.push_back(curve({from, lerp(from, to, 0.5) + Vec2{0, h * 0.05}, to}));
        }
    if (teeth)
        for (double side : {-1.0, 1.0})
            r.lines.push_back(loop(roundRect(at(side * 0.13, -0.98 - 0.34), w * 0.13, h * 0.5, w * 0.03)));
    return r;
}

// The rabbit mommy holding her baby's hand: long-eared lilac bunnies with white muzzles, tummies
// and feet; mommy wears a flower by her ear, the baby has a curl and a pacifier.
PageArt rabbitMommyAndBaby() {
    PageArt art;
    art.size = {1040, 1000};
    auto& R = art.regions;

    // Mommy.
    {
        const double mid = 330;
        for (double side : {-1.0, 1.0}) {
            const Vec2 foot{mid + side * 86, 70};
            Region leg{legWithFoot({mid + side * 64, 200}, 52, foot, 88, 44, side), {}, {}};
            leg.lines.push_back(loop(ellipse({foot.x, foot.y - 8}, 30, 20)));
            R.push_back(leg);
        }
        R.push_back({pear({mid, 306}, 156, 204, 0.72), {}, {}});
        R.push_back({ellipse({mid, 286}, 98, 128), {}, {}});
        // Her right arm hangs by her side; her left reaches down to the baby's hand.
        {
            const Vec2 paw{mid - 196, 300};
            const std::vector<Vec2> spine{{mid - 90, 440}, {mid - 164, 392}, paw};
            R.push_back({tube(spine, 42, 42), {cuff(spine, 42, 36)}, {}});
        }
        {
            const std::vector<Vec2> spine{{mid + 90, 440}, {mid + 180, 380}, {mid + 256, 316}};
            R.push_back({tube(spine, 42, 42), {cuff(spine, 42, 36)}, {}});
        }
        for (double side : {-1.0, 1.0}) R.push_back(longEar({mid + side * 60, 700}, 112, 290, side * 10));
        const Vec2 hc{mid, 590};
        Region head{rabbitFace(hc, 350, 270), {}, {}};
        for (double side : {-1.0, 1.0}) {
            const Vec2 e{mid + side * 72, hc.y + 34};
            eyeOn(head, e, 36, 42, {0.06, -0.08});
            lashesOn(head, e, 36, 42, side);
        }
        R.push_back(head);
        R.push_back(rabbitMuzzle({mid, hc.y - 46}, 136, 70, true));
        R.push_back({catNose({mid, hc.y - 2}, 50, 34), {}, {}});
        Region flower{flowerPetals({mid + 124, hc.y + 122}, 60, 20), {loop(circle({mid + 124, hc.y + 122}, 20))}, {}};
        R.push_back(flower);
    }

    // The baby, beside her on the right.
    {
        const double mid = 770;
        for (double side : {-1.0, 1.0}) {
            const Vec2 foot{mid + side * 58, 58};
            Region leg{legWithFoot({mid + side * 42, 130}, 38, foot, 62, 34, side), {}, {}};
            leg.lines.push_back(loop(ellipse({foot.x, foot.y - 6}, 22, 14)));
            R.push_back(leg);
        }
        R.push_back({pear({mid, 196}, 116, 126, 0.8), {}, {}});
        {
            const std::vector<Vec2> spine{{mid - 60, 270}, {mid - 130, 270}, {mid - 186, 300}};
            R.push_back({tube(spine, 34, 36), {}, {}});
        }
        {
            const std::vector<Vec2> spine{{mid + 60, 270}, {mid + 120, 236}, {mid + 144, 180}};
            R.push_back({tube(spine, 34, 36), {cuff(spine, 36, 30)}, {}});
        }
        for (double side : {-1.0, 1.0}) R.push_back(longEar({mid + side * 40, 470}, 80, 190, side * 14));
        const Vec2 hc{mid, 400};
        Region head{rabbitFace(hc, 270, 210), {}, {}};
        for (double side : {-1.0, 1.0}) eyeOn(head, {mid + side * 56, hc.y + 34}, 32, 36, {0.06, -0.08}, 0.64);
        head.lines.push_back(curve({{mid - 4, hc.y + 102}, {mid - 18, hc.y + 128}, {mid + 4, hc.y + 146},
                                    {mid + 26, hc.y + 132}, {mid + 16, hc.y + 116}, {mid + 4, hc.y + 124}}));
        R.push_back(head);
        Region muzzle = rabbitMuzzle({mid, hc.y - 18}, 104, 50, false);
        muzzle.marks.push_back(catNose({mid, hc.y + 12}, 30, 22));
        R.push_back(muzzle);
        R.push_back(pacifier({mid, hc.y - 56}, 100, 44));
    }
    return art;
}

// An elephant's big ear flap beside the head (`side` -1: on the left), and its pink inside.
Path earFlap(Vec2 c, double rx, double ry, double side, double k = 1) {
    auto at = [&](double u, double v) { return Vec2{c.x + side * u * rx * k, c.y + v * ry * k}; };
    std::vector<Vec2> pts{at(0.6, 0.9), at(-0.1, 1.0), at(-0.8, 0.8), at(-1.0, 0.1), at(-0.8, -0.6), at(-0.2, -1.0), at(0.5, -0.8),
                          at(0.9, -0.1)};
    if (side > 0) std::reverse(pts.begin(), pts.end());
    return blob(pts, 0.95);
}

// A pillar of a leg standing on the ground, with three toenails.
Region pillarLeg(Vec2 top, double w, double ground) {
    Region r{blob({{top.x - w / 2, top.y}, {top.x + w / 2, top.y}, {top.x + w * 0.52, (top.y + ground) / 2},
                   {top.x + w * 0.5, ground + 12}, {top.x + w * 0.36, ground}, {top.x - w * 0.36, ground},
                   {top.x - w * 0.5, ground + 12}, {top.x - w * 0.52, (top.y + ground) / 2}},
                  0.8),
             {}, {}};
    for (int i = -1; i <= 1; ++i)
        r.lines.push_back(loop(ellipse({top.x + i * w * 0.28, ground + w * 0.1}, w * 0.11, w * 0.09)));
    return r;
}

// The elephant daddy: big ear flaps, a long trunk curling out, pillar legs with toenails, a thin
// tufted tail, bushy brows and a bow tie.
PageArt elephantDaddy() {
    PageArt art;
    art.size = {1000, 1000};
    const double mid = 480;
    auto& R = art.regions;

    // The thin tail with its tuft, out at his left.
    const std::vector<Vec2> tail{{mid + 150, 250}, {mid + 230, 220}, {mid + 262, 150}};
    R.push_back({tube(tail, 17, 13), {}, {}});
    R.push_back({blob({{mid + 248, 168}, {mid + 286, 150}, {mid + 300, 106}, {mid + 270, 88}, {mid + 238, 100}, {mid + 232, 140}},
                      0.9),
                 {curve({{mid + 262, 140}, {mid + 266, 104}})},
                 {}});

    for (double side : {-1.0, 1.0}) R.push_back(pillarLeg({mid + side * 92, 240}, 136, 30));

    const Path body = pear({mid, 356}, 214, 250, 0.82);
    R.push_back({body, {}, {}});
    R.push_back({ellipse({mid, 318}, 130, 152), {}, {}});

    for (double side : {-1.0, 1.0}) {
        const Vec2 paw{mid + side * 262, 290};
        const std::vector<Vec2> spine{{mid + side * 136, 500}, {mid + side * 226, 420}, paw};
        Region arm{tube(spine, 56, 54), {}, {}};
        for (int i = -1; i <= 1; ++i)
            arm.lines.push_back(loop(ellipse({paw.x + i * 24, paw.y - 38}, 11, 9)));
        R.push_back(arm);
    }

    // The bow tie under his chin, peeping out either side of the trunk.
    const Vec2 knot{mid, 504};
    R.push_back({symmetric(mid, {{mid, knot.y + 18}, {mid + 62, knot.y + 46}, {mid + 112, knot.y + 46}, {mid + 120, knot.y},
                                 {mid + 112, knot.y - 46}, {mid + 62, knot.y - 46}, {mid, knot.y - 18}},
                           0.6),
                 {loop(roundRect(knot, 48, 52, 14))}, {}});

    const Vec2 hc{mid, 730};
    for (double side : {-1.0, 1.0}) R.push_back({earFlap({mid + side * 250, hc.y}, 190, 210, side), {}, {}});
    for (double side : {-1.0, 1.0}) R.push_back({earFlap({mid + side * 262, hc.y - 4}, 190, 210, side, 0.7), {}, {}});

    // The head with the trunk hanging out of it and curling out to his left at its end: one shape,
    // the trunk's sides drawn up the face, its wrinkles and nostrils, the smile either side of it.
    const Path face = symmetric(mid, {{mid, hc.y + 200}, {mid + 150, hc.y + 176}, {mid + 212, hc.y + 40}, {mid + 184, hc.y - 110},
                                      {mid + 90, hc.y - 182}, {mid, hc.y - 196}},
                                0.95);
    const std::vector<Vec2> trunk{{mid, hc.y - 30}, {mid, hc.y - 130}, {mid + 6, hc.y - 214}, {mid + 40, hc.y - 274},
                                  {mid + 98, hc.y - 290}, {mid + 136, hc.y - 254}};
    Region head{unite(face, tube(trunk, 54, 32)), {}, {}};
    const auto [rightSide, leftSide] = tubeSides(trunk, 54, 32);
    for (const Path* side : {&rightSide, &leftSide}) {
        Path up = insidePart(*side, face);
        // The sides part a little at the top, into the face.
        const double dir = side == &rightSide ? 1 : -1;
        up.insert(up.begin(), up.front() + Vec2{dir * 24, 24});
        head.lines.push_back(curve({up.front(), up[up.size() / 3], up[2 * up.size() / 3], up.back()}));
    }
    for (double t : {0.16, 0.23, 0.3}) head.lines.push_back(across(trunk, t, 50, 0.25));
    const OnLine tip = along(trunk, 1);
    for (double side : {-1.0, 1.0}) head.marks.push_back(circle(tip.at + tip.normal * (side * 11) + Vec2{6, -4}, 6));
    for (double side : {-1.0, 1.0}) {
        const Vec2 e{mid + side * 94, hc.y + 60};
        eyeOn(head, e, 36, 42, {0.06, -0.1});
        head.marks.push_back(blob({{e.x - side * 40, e.y + 60}, {e.x + side * 4, e.y + 82}, {e.x + side * 50, e.y + 68},
                                   {e.x + side * 48, e.y + 54}, {e.x + side * 4, e.y + 64}, {e.x - side * 38, e.y + 46}},
                                  0.8));
        head.lines.push_back(curve({{mid + side * 64, hc.y - 98}, {mid + side * 92, hc.y - 118}, {mid + side * 128, hc.y - 104}}));
    }
    R.push_back(head);
    for (double side : {-1.0, 1.0}) R.push_back({ellipse({mid + side * 140, hc.y - 34}, 32, 21), {}, {}});
    return art;
}

}  // namespace

PageArt folder13() { return pandaDaddy(); }
PageArt folder14() { return catSister(); }
PageArt folder15() { return bearBrother(); }
PageArt folder16() { return tigerMommy(); }
PageArt folder17() { return monkeyBaby(); }
PageArt folder18() { return rabbitMommyAndBaby(); }
PageArt folder19() { return elephantDaddy(); }

}  // namespace coloring
