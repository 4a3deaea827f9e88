// The studio mascot, Mub the cow: the four part pictures the splash animates (tail, mouth, body,
// head). Every part is drawn in the mascot's own coordinates (mascot_layout.h), so the parts join
// into one cow wherever the splash's rows place them.
#include "assets/mascot_layout.h"
#include "draw/face.h"
#include "draw/paint.h"
#include "framework/registry.h"

using namespace artgen;
using namespace artgen::mascot;
using splash::BODY, splash::HEAD, splash::MOUTH, splash::TAIL;

namespace {

namespace cow {
constexpr Colour hide = Colour::hex(0xfffaf0);
constexpr Colour spot = Colour::hex(0x7b4a32);
constexpr Colour muzzle = Colour::hex(0xffb2c2);
constexpr Colour nostril = Colour::hex(0xc25a74);
constexpr Colour hoof = Colour::hex(0x6a4232);
constexpr Colour horn = Colour::hex(0xffe09a);
constexpr Colour innerEar = Colour::hex(0xff9fb5);
}  // namespace cow

const Ink kInk{palette::ink, 7};

// Sets the canvas up so that drawing happens in mascot coordinates for this part.
void enter(Canvas& c, splash::Part p) {
    const Vec origin = corner(part(p));
    cairo_translate(c.cr(), -origin.x, -origin.y);
}

// The torso outline, shared by the body and (as the edge the tail grows from) the tail.
Shape torso() {
    return blob({{100, 250}, {128, 328}, {210, 372}, {330, 387}, {450, 391}, {528, 370},
                 {563, 300}, {555, 200}, {510, 136}, {400, 113}, {260, 113}, {152, 128},
                 {104, 180}});
}

void leg(Canvas& c, double x, bool far) {
    const Colour skin = far ? shadowOf(cow::hide, 0.45) : cow::hide;
    const Shape shape = roundRect(x - 31, 6, 62, 150, 26);
    toon(c, shape, Toon(skin).noGlint().shadow(0.18).outline(kInk).with([x](Canvas& k) {
        fill(k, roundRect(x - 40, -10, 80, 46, 0), cow::hoof);
        stroke(k, curve({{x - 34, 36}, {x + 34, 36}}), palette::ink, 6);
    }));
}

void drawBody(Canvas& c) {
    enter(c, BODY);
    leg(c, 222, true);
    leg(c, 392, true);
    // A small pink udder between the back legs.
    toon(c, blob({{420, 118}, {475, 118}, {470, 92}, {447, 80}, {424, 92}}),
         Toon(cow::muzzle).noGlint().outline(kInk));
    for (double x : {436.0, 458.0})
        toon(c, capsule({x, 84}, {x, 68}, 6), Toon(cow::muzzle).shadow(0).noGlint().outline({palette::ink, 5}));
    leg(c, 150, false);
    leg(c, 505, false);
    toon(c, torso(), Toon(cow::hide).shadow(0.09).outline(kInk).with([](Canvas& k) {
        fill(k, blob({{300, 330}, {350, 372}, {410, 350}, {402, 290}, {340, 270}, {292, 290}}), cow::spot);
        fill(k, blob({{480, 260}, {530, 285}, {580, 250}, {572, 180}, {515, 175}, {485, 210}}), cow::spot);
        fill(k, blob({{215, 205}, {250, 220}, {272, 190}, {250, 160}, {218, 170}}), cow::spot);
        fill(k, blob({{180, 400}, {235, 395}, {240, 345}, {195, 330}, {160, 355}}), cow::spot);
    }));
}

void drawTail(Canvas& c) {
    enter(c, TAIL);
    const Shape tail = curve({{452, 380}, {490, 398}, {516, 424}, {530, 450}, {546, 464}});
    stroke(c, tail, palette::ink, 17 + 2 * kInk.width);
    stroke(c, tail, cow::hide, 17);
    // The tuft: rounded locks fanning out up and to the right.
    const Shape tuft = blob({{530, 458}, {536, 482}, {556, 492}, {566, 480}, {586, 484},
                             {582, 464}, {590, 446}, {568, 444}, {556, 436}, {542, 446}},
                            0.9);
    toon(c, tuft, Toon(cow::spot).shadow(0.2).outline(kInk));
}

void drawMouth(Canvas& c) {
    enter(c, MOUTH);
    // A lower jaw: pink chin round a dark open mouth with the tongue. At half size only the chin
    // shows below the muzzle; at full size the open mouth does.
    const Shape jaw = blob({{87, 254}, {36, 252}, {10, 222}, {18, 180}, {50, 162}, {82, 165},
                            {88, 205}});
    const Shape opening = blob({{84, 246}, {40, 244}, {21, 218}, {29, 186}, {55, 174}, {80, 180},
                                {85, 214}});
    toon(c, jaw, Toon(cow::muzzle).noGlint().shadow(0.1).outline(kInk).with([&](Canvas& k) {
        fill(k, opening, palette::mouthInside);
        clipped(k, opening, [&] { fill(k, ellipse({50, 184}, 27, 15, -15), palette::tongue); });
        outline(k, opening, {palette::ink, 5});
    }));
}

void drawHead(Canvas& c) {
    enter(c, HEAD);
    // Horns and ears sit behind the head.
    for (double side : {-1.0, 1.0}) {
        // A short horn curving outward, drawn for the right side and mirrored for the left.
        const double x = 205 + side * 50;
        const Shape horn = blob({{x - 15, 436}, {x - 4, 468}, {x + 12, 490}, {x + 19, 466},
                                 {x + 15, 436}},
                                0.8);
        toon(c, side < 0 ? scaled(horn, {x, 0}, -1, 1) : horn,
             Toon(cow::horn).shadow(0.25).noGlint().outline(kInk));
    }
    const Shape leftEar = ellipse({72, 416}, 44, 22, -18);
    const Shape rightEar = ellipse({312, 438}, 38, 20, 22);
    for (const Shape* ear : {&leftEar, &rightEar}) {
        toon(c, *ear, Toon(cow::hide).noGlint().outline(kInk));
    }
    fill(c, ellipse({64, 414}, 26, 11, -18), cow::innerEar);
    fill(c, ellipse({318, 438}, 22, 10, 22), cow::innerEar);

    const Shape head = blob({{205, 456}, {290, 438}, {328, 372}, {305, 300}, {240, 266},
                             {160, 270}, {95, 312}, {88, 390}, {125, 443}});
    toon(c, head, Toon(cow::hide).shadow(0.08).outline(kInk).with([](Canvas& k) {
        fill(k, blob({{232, 450}, {300, 445}, {330, 395}, {298, 372}, {252, 382}, {228, 418}}), cow::spot);
    }));
    // A little fringe curl between the horns.
    toon(c, blob({{180, 445}, {196, 470}, {214, 462}, {226, 474}, {234, 450}, {210, 438}}, 0.9),
         Toon(cow::spot).shadow(0.15).noGlint().outline(kInk));

    cheek(c, {100, 340}, 22, 15);
    cheek(c, {282, 328}, 26, 17);

    const Shape snout = ellipse({124, 264}, 98, 64, -6);
    toon(c, snout, Toon(cow::muzzle).shadow(0.12).outline(kInk));
    fill(c, ellipse({86, 282}, 10, 14, -10), cow::nostril);
    fill(c, ellipse({156, 287}, 10, 14, 10), cow::nostril);
    smile(c, {124, 234}, 64, 16, {palette::ink, 6});

    EyeStyle eyes;
    eyes.lid = cow::hide;
    eyes.ink = kInk;
    eye(c, {165, 386}, 30, EyeState::Open, {-0.35, 0.1}, eyes);
    eye(c, {252, 393}, 30, EyeState::Open, {-0.35, 0.1}, eyes);
}

}  // namespace

ARTGEN_FAMILY(mascot) {
    picture(r, part(TAIL), drawTail);
    picture(r, part(MOUTH), drawMouth);
    picture(r, part(BODY), drawBody);
    picture(r, part(HEAD), drawHead);
}
