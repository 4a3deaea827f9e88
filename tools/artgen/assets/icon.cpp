// The game's emblem, used as the window icon and as the desktop's icon of the game: a hand whose
// five fingers wear the finger family's puppets (daddy on the thumb through baby on the little
// finger), on a sunny rounded tile.
#include <cmath>
#include <string>

#include "draw/face.h"
#include "draw/paint.h"
#include "framework/registry.h"

using namespace artgen;

namespace {

constexpr Colour kSkin = Colour::hex(0xffd2b0);
constexpr Colour kHair = Colour::hex(0x7b4a32);

struct Puppet {
    Vec base, tip;      // finger from knuckle to tip
    double radius;      // half the finger's width
    Colour coat;
    Colour hair;
    bool longHair;
};

void puppet(Canvas& c, const Puppet& p, const Ink& ink) {
    toon(c, capsule(p.base, p.tip, p.radius), Toon(p.coat).shadow(0.22).noGlint().outline(ink));
    // The face sits just below the fingertip, turned along the finger.
    const double angle = std::atan2(p.tip.x - p.base.x, p.tip.y - p.base.y) * 180 / M_PI;
    const double len = std::hypot(p.tip.x - p.base.x, p.tip.y - p.base.y);
    const Vec dir{(p.tip.x - p.base.x) / len, (p.tip.y - p.base.y) / len};
    const Vec face = p.tip - dir * (p.radius * 0.25);
    const double fr = p.radius * 0.86;
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        cairo_translate(cr, face.x, face.y);
        cairo_rotate(cr, -angle * M_PI / 180);
        const Vec o{0, 0};
        if (p.longHair)
            toon(c, roundRect(-fr * 1.12, -fr * 0.9, fr * 2.24, fr * 1.9, fr), Toon(p.hair).noGlint().shadow(0).outline(ink));
        toon(c, circle(o, fr), Toon(kSkin).noGlint().shadow(0.08).outline(ink));
        // Hair across the top of the head.
        clipped(c, circle(o, fr), [&] {
            fill(c, ellipse({0, fr * 0.95}, fr * 1.1, fr * 0.55), p.hair);
        });
        outline(c, circle(o, fr), ink);
        EyeStyle eyes;
        eyes.sclera = false;
        eyes.ink = {palette::ink, 2};
        eye(c, {-fr * 0.36, -fr * 0.02}, fr * 0.19, EyeState::Open, {}, eyes);
        eye(c, {fr * 0.36, -fr * 0.02}, fr * 0.19, EyeState::Open, {}, eyes);
        cheek(c, {-fr * 0.6, -fr * 0.38}, fr * 0.2, fr * 0.13);
        cheek(c, {fr * 0.6, -fr * 0.38}, fr * 0.2, fr * 0.13);
        smile(c, {0, -fr * 0.42}, fr * 0.5, fr * 0.2, {palette::ink, std::max(2.5, fr * 0.1)});
    });
}

// The emblem is drawn on a 256-unit square.
constexpr int kEmblemSize = 256;

// The sky behind the hand, over a shape.
void sky(Canvas& c, const Shape& area) {
    const double W = kEmblemSize;
    fillGradient(c, area, {0, W}, Colour::hex(0x9fe0ff), {0, 0}, Colour::hex(0xfff1a8));
    clipped(c, area, [&] { fill(c, circle({W * 0.5, W * 0.62}, W * 0.42), Colour{1, 1, 1, 0.35}); });
}

void hand(Canvas& c) {
    const Ink ink{palette::ink, 6};
    const Puppet family[] = {
        {{70, 86}, {40, 142}, 19, palette::blue, kHair, false},            // daddy, the thumb
        {{94, 112}, {84, 196}, 18, palette::magenta, kHair, true},         // mommy
        {{127, 116}, {128, 212}, 18, palette::green, kHair, false},        // brother
        {{160, 112}, {170, 194}, 17, palette::purple, Colour::hex(0xf2b632), true},  // sister
        {{190, 100}, {208, 160}, 15, palette::orange, Colour::hex(0xf2b632), false}, // baby
    };
    for (const auto& p : family) puppet(c, p, ink);
    // The palm over the fingers' roots.
    const Shape palm = blob({{70, 112}, {130, 124}, {196, 110}, {200, 60}, {170, 24}, {100, 22},
                             {66, 58}});
    toon(c, palm, Toon(kSkin).shadow(0.12).noGlint().outline(ink));
    stroke(c, curve({{96, 96}, {128, 104}, {166, 96}}), shadowOf(kSkin, 1.6), 4);
}

void emblem(Canvas& c) {
    const double W = kEmblemSize;
    const Shape tile = roundRect(6, 6, W - 12, W - 12, 58);
    sky(c, tile);
    outline(c, tile, {palette::ink, 6});
    hand(c);
}

// For a home screen that cuts the icon to its own shape (a circle, a squircle): the sky to every
// edge and the hand inside the middle 80 %, the part every such shape keeps.
void fullBleedEmblem(Canvas& c) {
    const double W = kEmblemSize;
    cairo_scale(c.cr(), c.width() / W, c.height() / W);
    sky(c, roundRect(0, 0, W, W, 0));
    cairo_translate(c.cr(), W * 0.17, W * 0.15);
    cairo_scale(c.cr(), 0.66, 0.66);
    hand(c);
}

// The emblem drawn on a canvas of any size.
void scaledEmblem(Canvas& c) {
    cairo_scale(c.cr(), c.width() / double(kEmblemSize), c.height() / double(kEmblemSize));
    emblem(c);
}

}  // namespace

ARTGEN_FAMILY(icon) { r.picture("img/icon.png", kEmblemSize, kEmblemSize, emblem); }

// The icon theme's sizes (hicolor: 48 for menus up to 512 for software centres) and the scalable
// one; the build installs them under the application's id.
// The web app's: the tile at the sizes a browser installs (192 and 512), the full-bleed one for
// shaped home-screen icons, and a small one for the tab.
const Registry& artgen::webIcons() {
    static const Registry registry = [] {
        Registry r;
        for (int px : {32, 192, 512}) r.picture("icon-" + std::to_string(px) + ".png", px, px, scaledEmblem);
        r.picture("maskable-512.png", 512, 512, fullBleedEmblem);
        r.picture("apple-touch-icon.png", 180, 180, fullBleedEmblem);
        return r;
    }();
    return registry;
}

const Registry& artgen::desktopIcons() {
    static const Registry registry = [] {
        Registry r;
        for (int px : {48, 64, 128, 256, 512})
            r.picture("icon-" + std::to_string(px) + ".png", px, px, px == kEmblemSize ? emblem : scaledEmblem);
        r.svgPicture("icon.svg", kEmblemSize, kEmblemSize, emblem);
        return r;
    }();
    return registry;
}
