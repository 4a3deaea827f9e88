// The song show's stage: the sky with its smiling sun, the drifting cloud a child can squash, the
// seven bands of the rainbow it lights, the distant mountains, the meadow the family stands on,
// the tree of the little grove on the right, the bird that flies out of it (four frames of a wing
// beat), the tall flower at the bottom right and the bee that visits it (four frames too).
//
// The backdrop layers are drawn in screen coordinates (enterScreen) at the place the scene puts
// them, so their edges meet where they overlap on screen: the rainbow's feet hide behind the
// mountains, the mountains' foot behind the meadow, and the meadow rises under the grove so the
// three trees stand on it. The middle and left of the meadow stay calm for the puppets.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/face.h"
#include "draw/orchard_kit.h"
#include "draw/paint.h"
#include "draw/scenery.h"
#include "draw/stage_kit.h"
#include "framework/registry.h"

using namespace artgen;
using namespace artgen::stage;

namespace {

const Ink kInk{palette::ink, 7};

// ---------------------------------------------------------------------------------------------
// The sky

constexpr Vec kSun{1900, 1436};
constexpr double kSunR = 84;

void sky(Canvas& c) {
    verticalGradient(c, {{560, Colour::hex(0xf0fbff)},
                         {930, Colour::hex(0xcdeeff)},
                         {kScreenH, Colour::hex(0x6cbdf0)}});
    glow(c, {900, 1000}, 1100, Colour::hex(0xffffff, 0.28));
    // The sun in the top-right corner, away from the lines and the home button: soft rays and a
    // warm glow round a smiling face.
    sunburst(c, kSun, 640, 18, Colour::hex(0xfff8d0, 0.5), 6);
    glow(c, kSun, 330, Colour::hex(0xfff1b0, 0.85));
    const Colour rim = Colour::hex(0xe8902a);
    toon(c, circle(kSun, kSunR), Toon(Colour::hex(0xffd84a)).shadow(0.1).outline({rim, 7}).with([&](Canvas& k) {
        fill(k, circle({kSun.x - 18, kSun.y + 22}, kSunR * 0.72), Colour::hex(0xfff0a0, 0.55));
    }));
    sleepyFace(c, {kSun.x, kSun.y + 4}, 60, {Colour::hex(0x9a4a1c), 6}, Colour::hex(0xff9f7a));
}

// ---------------------------------------------------------------------------------------------
// The cloud

namespace cloudLook {
constexpr Colour white = Colour::hex(0xffffff);
constexpr Colour shade = Colour::hex(0xdfe9fb);
constexpr Colour line = Colour::hex(0x8fb9e3);
}  // namespace cloudLook

void cloud(Canvas& c) {
    const Shape s = puffyCloud({{26, 96}, {68, 166}, {150, 222}, {262, 244}, {364, 212}, {442, 166}, {494, 100}}, 40);
    softShadow(c, s, {6, -10}, Colour::hex(0x26305e, 0.12), 8);
    fill(c, s, cloudLook::white);
    // The underside in a cool soft shade, following the base's bulges, and a little light on top.
    edgeBand(c, s, {-12, 40}, cloudLook::shade);
    edgeBand(c, s, {10, -16}, Colour::hex(0xf6fbff));
    outline(c, s, {cloudLook::line, 6});
    sleepyFace(c, {262, 132}, 74, {Colour::hex(0x5a6fa8), 6}, Colour::hex(0xffb3c6));
}

// ---------------------------------------------------------------------------------------------
// The rainbow: one band per picture, red outermost, each band tucked 2 px under the next so that
// the lit rainbow shows no seams.

constexpr Colour kRainbow[kRainbowBands] = {
    Colour::hex(0xf25a54), Colour::hex(0xff9d3a), Colour::hex(0xffd84a), Colour::hex(0x74cc52),
    Colour::hex(0x47a6f2), Colour::hex(0x6673ea), Colour::hex(0xa678e2)};
constexpr double kRainbowOuter = 842, kBandWidth = 44, kBandTuck = 2;

void rainbowBand(Canvas& c, int band) {
    const double outer = kRainbowOuter - band * kBandWidth;
    const double inner = outer - kBandWidth - (band + 1 < kRainbowBands ? kBandTuck : 0);
    const Colour k = kRainbow[band];
    const Shape ring = halfRing(kRainbowCentre, inner, outer);
    fill(c, ring, k);
    clipped(c, ring, [&] {
        // A lighter line along the band's outer part gives it a soft glassy look.
        fill(c, halfRing(kRainbowCentre, outer - kBandWidth * 0.42, outer - kBandWidth * 0.18),
             highlightOf(k, 0.7));
    });
}

// ---------------------------------------------------------------------------------------------
// The mountains: three soft ranges, paler and bluer with distance, their foot behind the meadow.

// The crest of the far range on screen, valley and peak by turns: rounded peaks, the highest
// ones capped with snow.
const std::vector<Vec> kFarPeaks = {{-60, 890}, {170, 1050}, {400, 915}, {640, 1078}, {900, 950},
                                    {1120, 1030}, {1330, 925}, {1560, 1066}, {1800, 940}, {1960, 1040},
                                    {2110, 910}};

void mountains(Canvas& c) {
    enterScreen(c, kMountain.at);
    const Ink far{Colour::hex(0x6f7fb8, 0.6), 5};
    std::vector<Vec> outlinePts = kFarPeaks;
    outlinePts.push_back({2110, 300});
    outlinePts.push_back({-60, 300});
    const Shape back = roundedPolygon(outlinePts, 36);
    toon(c, back, Toon(Colour::hex(0xb7c8f3)).shadow(0.02).noGlint().outline(far).with([&](Canvas& k) {
        // Each peak lit on its left flank, the highest capped with snow.
        for (std::size_t i = 1; i + 1 < kFarPeaks.size(); i += 2) {
            const Vec peak = kFarPeaks[i], left = kFarPeaks[i - 1], right = kFarPeaks[i + 1];
            const Vec foot{peak.x + (right.x - peak.x) * 0.12, std::min(left.y, right.y) - 150};
            fill(k, roundedPolygon({left, peak + Vec{0, 30}, foot}, 24), Colour::hex(0xcfdbf9));
            if (peak.y < 1045) continue;
            const double drop = 62;
            const Vec l = peak + (left - peak) * (drop / (peak.y - left.y));
            const Vec r = peak + (right - peak) * (drop / (peak.y - right.y));
            const double y = peak.y - drop;
            fill(k, roundedPolygon({l + Vec{-30, -10}, peak + Vec{0, 40}, r + Vec{30, -10}, {r.x - 4, y - 6},
                                    {peak.x + (r.x - peak.x) * 0.45, y + 16}, {peak.x + 4, y - 14},
                                    {peak.x + (l.x - peak.x) * 0.5, y + 14}, {l.x + 4, y - 6}},
                                   7),
                 Colour::hex(0xf7faff));
        }
    }));
    const Ink mid{Colour::hex(0x4f8f86, 0.5), 5};
    const Shape middle = hill(c, {{0, 850}, {240, 905}, {520, 848}, {840, 920}, {1150, 858}, {1460, 915},
                                  {1760, 852}, {2048, 900}});
    toon(c, middle, Toon(Colour::hex(0xa9dcc0)).shadow(0).noGlint().outline(mid).with([&](Canvas& k) {
        edgeBand(k, middle, {10, -22}, Colour::hex(0xbfe8d0));
    }));
    const Ink nearInk{Colour::hex(0x4a8f3a, 0.55), 5};
    const Shape front = hill(c, {{0, 730}, {380, 790}, {800, 724}, {1230, 800}, {1660, 735}, {2048, 776}});
    toon(c, front, Toon(Colour::hex(0x9fd98a)).shadow(0).noGlint().outline(nearInk).with([&](Canvas& k) {
        edgeBand(k, front, {8, -20}, Colour::hex(0xb2e39d));
    }));
}

// ---------------------------------------------------------------------------------------------
// The meadow

namespace meadow {
constexpr Colour top = Colour::hex(0x93da5e);
constexpr Colour low = Colour::hex(0x6cc13e);
constexpr Colour crest = Colour::hex(0xa6e474);
constexpr Colour line = Colour::hex(0x4c9a2c);
constexpr Colour tuft = Colour::hex(0x58ad33);
}  // namespace meadow

// The crest of the meadow on screen: low and even across the middle and left where the family
// stands, rising on the right under the grove so that every tree's foot is on the grass.
const std::vector<Vec> kMeadowCrest = {{0, 508}, {360, 524}, {760, 500}, {1160, 510},
                                       {1480, 548}, {1760, 582}, {2048, 590}};

void smallFlower(Canvas& c, Vec at, double r, Colour petals) {
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5 + 0.4;
        fill(c, circle({at.x + std::cos(a) * r, at.y + std::sin(a) * r}, r * 0.72), petals);
    }
    fill(c, circle(at, r * 0.6), palette::yellow);
    outline(c, circle(at, r * 0.6), {shadowOf(palette::orange, 1.2), 2});
}

void land(Canvas& c) {
    enterScreen(c, kLand.at, kLand.anchor);
    const Shape ground = hill(c, kMeadowCrest);
    fillGradient(c, ground, {0, 590}, meadow::top, {0, 0}, meadow::low);
    clipped(c, ground, [&] {
        // Sunlight along the crest, and broad soft folds of the ground for depth.
        edgeBand(c, ground, {0, -22}, meadow::crest);
        fill(c, hill(c, {{0, 300}, {620, 350}, {1300, 310}, {2048, 372}}), Colour::hex(0x5fb836, 0.2));
        fill(c, hill(c, {{0, 120}, {800, 160}, {1500, 118}, {2048, 150}}), Colour::hex(0x5fb836, 0.18));
    });
    outline(c, ground, {meadow::line, 6});
    Rng rng("song meadow");
    grassTufts(c, rng, ground, 14, 540, 120, meadow::tuft, 30);
    // Flowers only at the two sides, beyond where the puppets stand.
    const double calmLeft = kVersePuppet.x - kPuppetW / 2.0;
    const double calmRight = kFamilyX[4] + kPuppetW * kFamilyScale / 2;
    const Colour petals[] = {palette::white, Colour::hex(0xffc4d8), Colour::hex(0xfff2a8)};
    for (int i = 0; i < 18; ++i) {
        const bool left = i % 3 == 0;
        const double x = left ? rng.uniform(24, calmLeft - 24) : rng.uniform(calmRight + 16, kScreenW - 18);
        const double y = rng.uniform(30, left ? 460 : 520);
        const double r = rng.uniform(9, 13) * (1 - 0.3 * y / 560);
        smallFlower(c, {x, y}, r, petals[i % 3]);
    }
}

// ---------------------------------------------------------------------------------------------
// The tree

namespace tree {
constexpr Colour leaf = Colour::hex(0x5dbb40);
constexpr Colour bark = Colour::hex(0x9a6340);
constexpr Colour barkLine = Colour::hex(0x70442c);
constexpr Colour blossom = Colour::hex(0xffd0e0);
}  // namespace tree

void treePicture(Canvas& c) {
    const double cx = kTreeW / 2.0;
    Rng rng("song tree");
    // The trunk: a tapering band flaring at its foot, with two short boughs into the crown.
    for (const auto& bough : {std::vector<Vec>{{cx - 6, 250}, {cx - 50, 300}, {cx - 90, 340}},
                              std::vector<Vec>{{cx + 6, 270}, {cx + 52, 318}, {cx + 96, 350}}}) {
        stroke(c, curve(bough), palette::ink, 26 + 2 * kInk.width);
        stroke(c, curve(bough), tree::bark, 26);
    }
    const Shape trunk = blob({{cx - 52, 2}, {cx - 30, 40}, {cx - 26, 160}, {cx - 24, 300}, {cx + 24, 300},
                              {cx + 26, 160}, {cx + 32, 40}, {cx + 56, 2}},
                             0.7);
    toon(c, trunk, Toon(tree::bark).shadow(0.24).noGlint().outline(kInk).with([&](Canvas& k) {
        for (double x : {-10.0, 8.0}) stroke(k, curve({{cx + x, 30}, {cx + x * 1.3, 140}, {cx + x, 260}}), tree::barkLine, 4);
        toon(k, ellipse({cx + 4, 180}, 9, 13), Toon(tree::barkLine).shadow(0).noGlint().outline({palette::ink, 5}));
    }));
    // The crown: a lumpy round top of overlapping leaf clusters, sunlit along its upper left.
    const std::vector<Vec> round = {{cx - 170, 380}, {cx - 148, 490}, {cx - 80, 570}, {cx, 596},
                                    {cx + 88, 572}, {cx + 152, 494}, {cx + 172, 390}, {cx + 130, 296},
                                    {cx + 36, 258}, {cx - 54, 262}, {cx - 140, 298}};
    const Shape crown = foliage(round, 74, rng);
    const Colour light = highlightOf(tree::leaf, 0.5), deep = shadowOf(tree::leaf, 0.55);
    toon(c, crown, Toon(tree::leaf).shadow(0.12).noGlint().outline(kInk).with([&](Canvas& k) {
        edgeBand(k, crown, {14, -20}, light);
        const Vec clusters[] = {{cx - 76, 468}, {cx + 64, 484}, {cx - 8, 380}, {cx + 96, 364}, {cx - 106, 350}};
        for (const Vec& m : clusters) {
            const double rx = rng.uniform(62, 80), ry = rx * rng.uniform(0.6, 0.72);
            const Shape cluster = foliage({{m.x - rx, m.y}, {m.x - rx * 0.5, m.y + ry}, {m.x + rx * 0.5, m.y + ry},
                                           {m.x + rx, m.y}, {m.x + rx * 0.4, m.y - ry * 0.8}, {m.x - rx * 0.4, m.y - ry * 0.8}},
                                          36, rng, 0.34);
            fill(k, translated(cluster, {4, -10}), deep);
            fill(k, cluster, tree::leaf);
            edgeBand(k, cluster, {5, -8}, light.withAlpha(0.6));
        }
    }));
    leafMarks(c, crown, rng, 12, 34, shadowOf(tree::leaf, 1.4), 4);
    // Little blossoms dotted over the crown.
    const Vec blossoms[] = {{cx - 118, 420}, {cx - 36, 530}, {cx + 56, 420}, {cx + 126, 460}, {cx - 56, 322},
                            {cx + 40, 312}, {cx + 96, 540}, {cx - 128, 512}};
    for (const Vec& b : blossoms) smallFlower(c, b, 10, tree::blossom);
    // A few tufts of grass round the foot, so the tree stands in the meadow.
    for (const auto& [x, len] : {std::pair{cx - 66, 26.0}, {cx - 40, 18.0}, {cx + 44, 22.0}, {cx + 72, 28.0}}) {
        for (int b = -1; b <= 1; ++b) {
            const double lean = b * 0.42 + 0.05 * (x > cx ? 1 : -1);
            const Vec base{x + b * 5, 1}, tip{base.x + std::sin(lean) * len, 1 + std::cos(lean) * len * (b ? 0.8 : 1)};
            stroke(c, curve({base, (base + tip) * 0.5 + Vec{lean * 3, 0}, tip}), meadow::tuft, 5);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The bird: a round little robin facing left, its wings raised further in each frame.

namespace bird {
constexpr Colour body = Colour::hex(0xff7656);
constexpr Colour belly = Colour::hex(0xfff0d8);
constexpr Colour wing = Colour::hex(0xe25a3e);
constexpr Colour beak = Colour::hex(0xffb52e);
constexpr Vec shoulder{88, 74};
// How far the wings are raised in each frame, degrees up from lying back along the body.
constexpr double raise[4] = {0, 44, 84, 118};
}  // namespace bird

// A wing of three rounded feathers fanned from `root`, the longest lying `degreesUp` above the
// line back along the body (a little below the horizontal at rest).
void birdWing(Canvas& c, Vec root, double degreesUp, Colour colour, const Ink& ink) {
    std::vector<Shape> feathers;
    const double lengths[3] = {40, 33, 26};
    for (int i = 0; i < 3; ++i) {
        const double a = (degreesUp - 14 - 16 * i) * M_PI / 180;  // anticlockwise from +x
        const Vec d{std::cos(a), std::sin(a)};
        feathers.push_back(taper(root, root + d * lengths[i], 13, 8));
    }
    for (const Shape& f : feathers) stroke(c, f, ink.colour, 2 * ink.width);
    for (const Shape& f : feathers) fill(c, f, colour);
    // Fine lines between the feathers.
    for (int i = 1; i < 3; ++i) clipped(c, feathers[i - 1], [&] { stroke(c, feathers[i], shadowOf(colour, 1.4), 3); });
}

void birdFrame(Canvas& c, int frame) {
    const Ink ink{palette::ink, 5};
    const double turn = bird::raise[frame];
    const Vec s = bird::shoulder;
    // Once the wings are raised, the far one shows behind the body.
    if (frame > 0) birdWing(c, {s.x - 8, s.y + 8}, turn + 14, shadowOf(bird::wing, 1.25), ink);
    // The tail feathers behind the body.
    const Shape tail = blob({{110, 62}, {140, 84}, {148, 78}, {144, 62}, {150, 50}, {136, 44}, {112, 46}}, 0.8);
    toon(c, tail, Toon(bird::wing).shadow(0.12).noGlint().outline(ink));
    // Body and head as one round shape, the head at the left.
    const Shape body = blob({{40, 84}, {60, 98}, {86, 96}, {110, 82}, {124, 58}, {116, 32}, {90, 16},
                             {60, 16}, {38, 32}, {30, 58}},
                            1);
    toon(c, body, Toon(bird::body).shadow(0.14).outline(ink).with([&](Canvas& k) {
        fill(k, ellipse({64, 34}, 34, 24, -10), bird::belly);
    }));
    // The beak, pointing left.
    const Shape beak = roundedPolygon({{36, 74}, {14, 65}, {36, 56}}, 4);
    toon(c, beak, Toon(bird::beak).shadow(0.2).noGlint().outline(ink));
    EyeStyle eyes;
    eyes.ink = {palette::ink, 4};
    eye(c, {54, 72}, 11, EyeState::Open, {-0.4, 0.1}, eyes);
    cheek(c, {54, 54}, 9, 6);
    // The near wing turns about its root at the shoulder: folded back along the body at rest,
    // then up over the back.
    birdWing(c, s, turn, bird::wing, ink);
}

// ---------------------------------------------------------------------------------------------
// The flower: a tall stem curving up from its anchor to a big smiling bloom; the bee lands on the
// top of the bloom at kBeeAtFlower.

namespace flower {
constexpr Colour petal = Colour::hex(0xff7fb4);
constexpr Colour centre = Colour::hex(0xffc93c);
constexpr Colour stem = Colour::hex(0x5cb83a);
constexpr Colour leaf = Colour::hex(0x6cc644);
constexpr double scale = kFlower.scale;
// The ink is drawn twice as wide, so it shows at the house weight at half scale.
const Ink ink{palette::ink, 7 / scale};
}  // namespace flower

// Where a point of the screen falls in the flower's picture (the flower at rest).
Vec inFlower(Vec screen) {
    return {kFlower.anchor.x * kFlower.w + (screen.x - kFlower.at.x) / kFlower.scale,
            kFlower.anchor.y * kFlower.h + (screen.y - kFlower.at.y) / kFlower.scale};
}

// The bloom's centre: a little right of and under the bee's landing point, low enough that the
// bee's feet rest on the upper left petals and the face stays in view, and far enough right that
// the theme grid's bottom right card keeps clear of the petals.
Vec bloomCentre() { return inFlower(kBeeAtFlower) + Vec{26, -216}; }
constexpr double kPetalReach = 122;

void flowerPicture(Canvas& c) {
    const Ink& ink = flower::ink;
    const Vec root{kFlower.anchor.x * kFlower.w, -10};
    const Vec bloom = bloomCentre();
    // The stem, bending up and over to the bloom.
    const Shape stem = curve({root, {root.x + 6, 120}, {root.x - 40, 260}, {bloom.x + 70, 360}, bloom});
    // Leaves, one to each side.
    const Shape rightLeaf = blob({{root.x, 120}, {root.x + 60, 168}, {root.x + 150, 196}, {root.x + 178, 190},
                                  {root.x + 140, 140}, {root.x + 70, 112}},
                                 0.9);
    const Shape leftLeaf = blob({{root.x - 24, 236}, {root.x - 90, 290}, {root.x - 176, 312}, {root.x - 196, 302},
                                 {root.x - 156, 252}, {root.x - 80, 226}},
                                0.9);
    for (const Shape* leaf : {&rightLeaf, &leftLeaf})
        toon(c, *leaf, Toon(flower::leaf).shadow(0.16).noGlint().outline(ink));
    stroke(c, curve({{root.x + 12, 134}, {root.x + 80, 164}, {root.x + 156, 188}}), shadowOf(flower::leaf, 1.5), 6);
    stroke(c, curve({{root.x - 30, 248}, {root.x - 100, 276}, {root.x - 180, 302}}), shadowOf(flower::leaf, 1.5), 6);
    stroke(c, stem, palette::ink, 30 + 2 * ink.width);
    stroke(c, stem, flower::stem, 30);
    stroke(c, curve({{root.x - 6, 20}, {root.x - 2, 120}, {root.x - 46, 250}}), highlightOf(flower::stem, 0.8), 7);

    // Eight round petals, then the face in the middle.
    std::vector<Shape> petals;
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4 + M_PI / 8;
        const Vec at{bloom.x + std::cos(a) * kPetalReach * 0.58, bloom.y + std::sin(a) * kPetalReach * 0.58};
        petals.push_back(ellipse(at, kPetalReach * 0.42, kPetalReach * 0.3, -a * 180 / M_PI));
    }
    for (const Shape& p : petals) stroke(c, p, ink.colour, 2 * ink.width);
    for (const Shape& p : petals)
        toon(c, p, Toon(flower::petal).shadow(0.14).noGlint().noOutline().with([&](Canvas& k) {
            fill(k, translated(p, {-6, 8}), Colour{1, 1, 1, 0.18});
        }));
    for (const Shape& p : petals) stroke(c, p, shadowOf(flower::petal, 1.3), 3);
    const double r = kPetalReach * 0.5;
    toon(c, circle(bloom, r), Toon(flower::centre).shadow(0.12).outline(ink));
    EyeStyle eyes;
    eyes.ink = {palette::ink, 8};
    eye(c, {bloom.x - r * 0.36, bloom.y + r * 0.12}, r * 0.22, EyeState::Open, {0.0, 0.3}, eyes);
    eye(c, {bloom.x + r * 0.36, bloom.y + r * 0.12}, r * 0.22, EyeState::Open, {0.0, 0.3}, eyes);
    cheek(c, {bloom.x - r * 0.62, bloom.y - r * 0.24}, r * 0.18, r * 0.12);
    cheek(c, {bloom.x + r * 0.62, bloom.y - r * 0.24}, r * 0.18, r * 0.12);
    openMouth(c, {bloom.x, bloom.y - r * 0.38}, r * 0.42, r * 0.28, {palette::ink, 8});
}

// ---------------------------------------------------------------------------------------------
// The bee: round and striped, facing left, its wings beating up in each frame.

namespace bee {
constexpr Colour body = Colour::hex(0xffd23f);
constexpr Colour stripe = Colour::hex(0x4a2a22);
constexpr Colour wing = Colour::hex(0xeaf7ff, 0.92);
constexpr Vec centre{66, 40};
constexpr double rx = 40, ry = 31;
// How far each wing leans back from upright in each frame, degrees: folded back at rest, then
// rising to stand straight up.
constexpr double lean[4] = {58, 36, 14, -8};
}  // namespace bee

void beeFrame(Canvas& c, int frame) {
    const Ink ink{palette::ink, 5};
    const Vec m = bee::centre;
    auto wingAt = [&](Vec root, double degrees, double size) {
        const Shape w = rotated(ellipse({root.x, root.y + size}, size * 0.62, size), root, degrees);
        toon(c, w, Toon(bee::wing).shadow(0.08).noGlint().outline({palette::ink, 4}).with([&](Canvas& k) {
            stroke(k, rotated(curve({{root.x, root.y + 4}, {root.x, root.y + size * 1.5}}), root, degrees),
                   Colour::hex(0xb9dcf2), 3);
        }));
    };
    // The far wing first, behind the body.
    wingAt({m.x + 14, m.y + bee::ry - 6}, bee::lean[frame] + 14, 16);
    // Legs under the body, then the stinger, then the body with its stripes.
    for (double x : {m.x - 16, m.x + 2, m.x + 18}) stroke(c, curve({{x, m.y - bee::ry + 6}, {x - 2, 6}}), palette::ink, 5);
    const Shape sting = roundedPolygon({{m.x + bee::rx - 6, m.y + 8}, {m.x + bee::rx + 18, m.y - 2}, {m.x + bee::rx - 6, m.y - 10}}, 3);
    toon(c, sting, Toon(Colour::hex(0x6a4a3a)).shadow(0).noGlint().outline(ink));
    const Shape body = ellipse(m, bee::rx, bee::ry);
    toon(c, body, Toon(bee::body).shadow(0.14).outline(ink).with([&](Canvas& k) {
        for (double x : {m.x + 4, m.x + 27}) fill(k, roundRect(x - 7, m.y - 40, 13, 80, 6), bee::stripe);
    }));
    // The antennae and the face on the left of the body.
    for (const auto& [base, tip] : {std::pair<Vec, Vec>{{m.x - 28, m.y + 22}, {m.x - 42, m.y + 46}},
                                    {{m.x - 18, m.y + 27}, {m.x - 22, m.y + 52}}}) {
        stroke(c, curve({base, {(base.x + tip.x) / 2 - 4, (base.y + tip.y) / 2 + 2}, tip}), palette::ink, 4);
        fill(c, circle(tip, 5.5), palette::ink);
    }
    EyeStyle eyes;
    eyes.ink = {palette::ink, 3.5};
    eye(c, {m.x - 26, m.y + 6}, 10, EyeState::Open, {-0.4, 0.1}, eyes);
    cheek(c, {m.x - 30, m.y - 12}, 8, 5);
    smile(c, {m.x - 18, m.y - 12}, 12, 5, {palette::ink, 3.5});
    // The near wing over the body.
    wingAt({m.x + 4, m.y + bee::ry - 4}, bee::lean[frame], 19);
}

}  // namespace

ARTGEN_FAMILY(song_stage) {
    r.picture(kSky.path, kSky.w, kSky.h, sky);
    r.picture(kCloudPath, kCloudW, kCloudH, cloud);
    for (int i = 0; i < kRainbowBands; ++i)
        r.picture(song::kStage[song::RAINBOW1 + i].picture, kRainbowW, kRainbowH,
                  [i](Canvas& c) { rainbowBand(c, i); });
    r.picture(kMountain.path, kMountain.w, kMountain.h, mountains);
    r.picture(kLand.path, kLand.w, kLand.h, land);
    r.picture(kTreePath, kTreeW, kTreeH, treePicture);
    r.picture(kFlower.path, kFlower.w, kFlower.h, flowerPicture);
    for (int i = 0; i < 4; ++i) {
        r.picture(song::kBirdFrames[i], kBirdW, kBirdH, [i](Canvas& c) { birdFrame(c, i); });
        r.picture(song::kBeeFrames[i], kBeeW, kBeeH,
                  [i](Canvas& c) { beeFrame(c, i); });
    }
}
