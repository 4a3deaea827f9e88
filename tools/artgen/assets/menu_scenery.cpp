// The title screen's orchard: drifting clouds, the two apple trees (a back tree with its trunk and
// a front canopy each), the hot-air balloon that carries the play button and its little music
// note, the brick garden wall behind the game strip, the apples, the bushes round the snail's
// home, the snail itself (resting, and four crawl frames) and the bubbly title.
//
// Every picture of the orchard's scenery is drawn in screen coordinates (enterScreen), at the place
// its row of the menu's description puts it (scenes/layouts/MenuLayout.h), so canopies can be shaped
// round the apples hanging in them; the balloon's envelope is shaped round the play button, its row
// placing it in the balloon's space. Canopies hold no painted apples: the apples are the scene's
// own sprites.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "draw/face.h"
#include "draw/orchard_kit.h"
#include "draw/paint.h"
#include "draw/scenery.h"
#include "draw/spot.h"
#include "draw/text.h"
#include "framework/registry.h"
#include "scenes/layouts/MenuLayout.h"

using namespace artgen;

namespace {

// The scenery where the menu's rows place it, at the sizes it is drawn at.
constexpr Spot kCloud1 = spot(menu::kScenery[menu::CLOUD1], 450, 230);
constexpr Spot kCloud2 = spot(menu::kScenery[menu::CLOUD2], 380, 200);
constexpr Spot kRightTree2 = spot(menu::kScenery[menu::RIGHT_TREE2], 440, 720);
constexpr Spot kRightTree1 = spot(menu::kScenery[menu::RIGHT_TREE1], 900, 600);
constexpr Spot kLeftTree2 = spot(menu::kScenery[menu::LEFT_TREE2], 440, 700);
constexpr Spot kLeftTree1 = spot(menu::kScenery[menu::LEFT_TREE1], 700, 520);
constexpr Spot kBrick = spot(menu::kScenery[menu::BRICK], 2048, 260);
constexpr Spot kBush1 = spot(menu::kScenery[menu::BUSH1], 260, 116);
constexpr Spot kBush2 = spot(menu::kScenery[menu::BUSH2], 276, 210);
// Pictures that move about (or whose size follows their content) are drawn in their own space.
constexpr int kAppleW = 90, kAppleH = 95;
// The balloon hangs by its bottom centre; the play button and the note are its children, placed
// in its picture's own space.
constexpr Spot kBalloon = spot(menu::kScenery[menu::BALLOON], 510, 980);
constexpr Spot kPlayButton = spot(menu::kPlayButton, 230, 230);
constexpr Spot kMusicNote = spot(menu::kMusicNote, 340, 360);
constexpr int kSnailW = 170, kSnailH = 120;

const Ink kInk{palette::ink, 7};

// ---------------------------------------------------------------------------------------------
// Clouds

namespace sky {
constexpr Colour cloud = Colour::hex(0xffffff);
constexpr Colour cloudShade = Colour::hex(0xdfe9fb);
constexpr Colour cloudLine = Colour::hex(0x9cc3e6);
}  // namespace sky

// A cloud: big round puffs along the top over a flatter, gently scalloped base. `puffs` are the
// cusps between the top puffs, left to right; the base runs back under them.
void cloud(Canvas& c, const std::vector<Vec>& puffs, double baseY) {
    std::vector<Vec> ring = puffs;
    const Vec first = puffs.front(), last = puffs.back();
    // The base, right to left, with small bulges.
    const int n = int((last.x - first.x) / 34);
    for (int i = 1; i < n; ++i)
        ring.push_back({last.x - (last.x - first.x) * i / n, baseY + 12 * std::sin(M_PI * i / n)});
    // scallop() bulges each edge by the same fraction of its length, so the long edges along the
    // top make the big puffs.
    const Shape s = scallop(ring, 0.42);
    fill(c, s, sky::cloud);
    // The underside in a cool soft shade, following the base's bulges.
    edgeBand(c, s, {-10, 34}, sky::cloudShade);
    outline(c, s, {sky::cloudLine, 5});
}

void cloud1(Canvas& c) {
    cloud(c, {{28, 70}, {70, 128}, {150, 176}, {252, 190}, {336, 152}, {392, 120}, {422, 72}}, 28);
}

void cloud2(Canvas& c) {
    cloud(c, {{26, 66}, {72, 118}, {160, 158}, {256, 150}, {318, 112}, {354, 64}}, 26);
}

// ---------------------------------------------------------------------------------------------
// Trees

namespace tree {
constexpr Colour leaf = Colour::hex(0x63c043);
constexpr Colour leafBack = Colour::hex(0x3f9a3a);
constexpr Colour bark = Colour::hex(0x9a6340);
constexpr Colour barkLine = Colour::hex(0x70442c);
}  // namespace tree

// A front canopy: a generous lumpy crown in fresh green, built of leaf clusters that overlap
// (each with its sunlit top and a soft shade under it), a soft shade under the whole crown and
// leaf marks.
void canopy(Canvas& c, const std::vector<Vec>& controls, const char* seed) {
    Rng rng(seed);
    const Shape crown = foliage(controls, 78, rng);
    const Box box = extents(c, crown);
    const Colour light = highlightOf(tree::leaf, 0.5), deep = shadowOf(tree::leaf, 0.55);
    toon(c, crown, Toon(tree::leaf).shadow(0.1).noGlint().outline(kInk).with([&](Canvas& k) {
        // Sunlit lobes along the upper left.
        edgeBand(k, crown, {16, -22}, light);
        // Clusters in rows from the top down, so lower ones overlap the ones above.
        const int rows = 2;
        for (int row = 0; row < rows; ++row) {
            const double y = box.y1 - box.height() * (0.36 + 0.3 * row);
            const int across = int(box.width() / 230);
            for (int i = 0; i < across; ++i) {
                const double x = box.x0 + box.width() * (i + 0.5 + 0.3 * rng.signedUnit() + (row % 2) * 0.5) / (across + 0.5);
                const double rx = rng.uniform(90, 115), ry = rx * rng.uniform(0.55, 0.7);
                const Shape cluster = foliage({{x - rx, y}, {x - rx * 0.5, y + ry}, {x + rx * 0.5, y + ry},
                                               {x + rx, y}, {x + rx * 0.4, y - ry * 0.8}, {x - rx * 0.4, y - ry * 0.8}},
                                              44, rng, 0.34);
                fill(k, translated(cluster, {4, -12}), deep);
                fill(k, cluster, tree::leaf);
                edgeBand(k, cluster, {6, -9}, light.withAlpha(0.55));
            }
        }
    }));
    leafMarks(c, crown, rng, 18, 40, shadowOf(tree::leaf, 1.4), 5);
}

// A back tree: the trunk rising from behind the wall, its branches, and a deeper green crown
// behind the front canopy. `trunk` runs from the root up to the fork; `branches` from the fork.
void backTree(Canvas& c, const std::vector<Vec>& crown, const std::vector<Vec>& trunk,
              const std::vector<std::vector<Vec>>& branches, double trunkWidth, const char* seed) {
    Rng rng(seed);
    const Shape back = foliage(crown, 84, rng);
    toon(c, back, Toon(tree::leafBack).shadow(0.1).noGlint().outline(kInk));
    leafMarks(c, back, rng, 14, 48, shadowOf(tree::leafBack, 1.3), 5);
    for (const auto& b : branches) {
        stroke(c, curve(b), palette::ink, trunkWidth * 0.34 + 2 * kInk.width);
        stroke(c, curve(b), tree::bark, trunkWidth * 0.34);
    }
    // The trunk: a tapering band, flaring at the root.
    std::vector<Vec> left, right;
    for (std::size_t i = 0; i < trunk.size(); ++i) {
        const double t = double(i) / (trunk.size() - 1);
        const double half = trunkWidth * (0.5 - 0.18 * t) * (i == 0 ? 1.25 : 1);
        const Vec a = trunk[std::min(i + 1, trunk.size() - 1)] - trunk[i == 0 ? 0 : i - 1];
        const double l = std::hypot(a.x, a.y);
        const Vec n{-a.y / l, a.x / l};
        left.push_back(trunk[i] + n * half);
        right.push_back(trunk[i] - n * half);
    }
    const Shape band = [left, right](cairo_t* cr) {
        cairo_new_sub_path(cr);
        splineThrough(cr, left);
        std::vector<Vec> back(right.rbegin(), right.rend());
        splineThrough(cr, back);
        cairo_close_path(cr);
    };
    toon(c, band, Toon(tree::bark).shadow(0.22).noGlint().outline(kInk).with([&](Canvas& k) {
        // Bark: a few long soft grooves along the trunk.
        for (double side : {-0.22, 0.12, 0.3}) {
            std::vector<Vec> groove;
            for (std::size_t i = 0; i + 1 < trunk.size(); ++i) {
                const Vec mid = (left[i] + right[i]) * 0.5;
                groove.push_back(mid + (left[i] - right[i]) * side);
            }
            stroke(k, curve(groove), tree::barkLine, 4);
        }
    }));
    // A knot hole, a friendly detail a child can find.
    const Vec knot = (left[1] + right[1]) * 0.5 + (trunk[2] - trunk[1]) * 0.5;
    toon(c, ellipse(knot, trunkWidth * 0.1, trunkWidth * 0.14),
         Toon(tree::barkLine).shadow(0).noGlint().outline({palette::ink, 5}));
}

void leftTree1(Canvas& c) {
    enterScreen(c, kLeftTree1.at, kLeftTree1.anchor);
    canopy(c,
           {{-60, 985}, {40, 960}, {150, 975}, {260, 955}, {380, 985}, {490, 1012}, {580, 1052},
            {622, 1140}, {600, 1240}, {520, 1322}, {420, 1372}, {300, 1394}, {180, 1376},
            {80, 1328}, {-10, 1258}, {-60, 1120}},
           "menu left canopy");
}

void leftTree2(Canvas& c) {
    enterScreen(c, kLeftTree2.at, kLeftTree2.anchor);
    backTree(c, {{-40, 905}, {60, 880}, {170, 900}, {290, 885}, {372, 925}, {370, 1080},
                 {300, 1160}, {150, 1166}, {0, 1140}, {-40, 1040}},
             {{150, 520}, {142, 650}, {158, 780}, {196, 880}, {226, 960}},
             {{{218, 930}, {170, 1000}, {110, 1060}}, {{222, 940}, {290, 985}, {350, 1030}}}, 104,
             "menu left back tree");
}

void rightTree1(Canvas& c) {
    enterScreen(c, kRightTree1.at, kRightTree1.anchor);
    canopy(c,
           {{1410, 932}, {1470, 905}, {1560, 960}, {1680, 985}, {1800, 962}, {1920, 978},
            {2040, 962}, {2160, 992}, {2220, 1100}, {2200, 1220}, {2080, 1268}, {1960, 1292},
            {1850, 1336}, {1720, 1402}, {1600, 1414}, {1490, 1382}, {1412, 1300}, {1394, 1160},
            {1394, 1040}},
           "menu right canopy");
}

void rightTree2(Canvas& c) {
    enterScreen(c, kRightTree2.at, kRightTree2.anchor);
    backTree(c, {{1716, 920}, {1790, 885}, {1900, 900}, {2010, 880}, {2100, 930}, {2100, 1100},
                 {2020, 1190}, {1860, 1204}, {1740, 1166}, {1712, 1050}},
             {{1950, 550}, {1958, 680}, {1940, 800}, {1900, 900}, {1872, 970}},
             {{{1880, 950}, {1820, 1010}, {1760, 1060}}, {{1884, 960}, {1950, 1010}, {2010, 1060}}},
             108, "menu right back tree");
}

// ---------------------------------------------------------------------------------------------
// The apple

void apple(Canvas& c) {
    const Colour red = Colour::hex(0xe8433f), stem = Colour::hex(0x7a4a2c);
    const Colour leafGreen = Colour::hex(0x6cc644);
    const Ink ink{palette::ink, 5};
    // Stem and leaf first, so the apple's shoulders overlap their roots.
    toon(c, capsule({44, 66}, {49, 86}, 4.5), Toon(stem).shadow(0).noGlint().outline(ink));
    const Shape leaf = blob({{49, 80}, {60, 90}, {76, 90}, {82, 84}, {72, 76}, {58, 75}}, 0.9);
    toon(c, leaf, Toon(leafGreen).shadow(0.2).noGlint().outline(ink));
    stroke(c, curve({{52, 81}, {64, 84}, {76, 85}}), shadowOf(leafGreen, 1.6), 2.5);
    // Two shoulders and a rounder bottom, with a dip where the stem goes in.
    const Shape body = blob({{45, 68}, {60, 75}, {78, 68}, {85, 48}, {78, 22}, {60, 8}, {45, 11},
                             {30, 8}, {12, 22}, {5, 48}, {12, 68}, {30, 75}},
                            0.95);
    toon(c, body, Toon(red).shadow(0.16).outline(ink).with([&](Canvas& k) {
        fill(k, ellipse({32, 44}, 14, 20, -10), Colour{1, 1, 1, 0.14});
    }));
}

// ---------------------------------------------------------------------------------------------
// Bushes

namespace bush {
constexpr Colour green = Colour::hex(0x4fae3a);
}  // namespace bush

void flower(Canvas& c, Vec at, double r, Colour petals) {
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5 + 0.3;
        fill(c, circle({at.x + std::cos(a) * r, at.y + std::sin(a) * r}, r * 0.72), petals);
    }
    fill(c, circle(at, r * 0.6), palette::yellow);
    outline(c, circle(at, r * 0.6), {shadowOf(palette::orange, 1.2), 2});
}

void bushPicture(Canvas& c, const Spot& s, const std::vector<Vec>& dome, const char* seed,
                 const std::vector<Vec>& flowers) {
    enterScreen(c, s.at, s.anchor);
    Rng rng(seed);
    const Shape shape = foliage(dome, 56, rng, 0.36);
    toon(c, shape, Toon(bush::green).shadow(0.16).noGlint().outline(kInk).with([&](Canvas& k) {
        leafMarks(k, shape, rng, 8, 34, shadowOf(bush::green, 1.4), 4);
    }));
    const Colour petals[] = {palette::white, Colour::hex(0xffc4d8)};
    for (std::size_t i = 0; i < flowers.size(); ++i) flower(c, flowers[i], 9, petals[i % 2]);
}

void bush1(Canvas& c) {
    // A round bush whose foot runs below the screen's bottom edge; its top hides the resting
    // snail all but the crown of its shell and the tips of its eyes.
    bushPicture(c, kBush1,
                {{54, -40}, {52, 20}, {76, 64}, {132, 82}, {196, 76}, {238, 48}, {248, 0},
                 {248, -40}},
                "menu bush 1", {{92, 50}, {206, 40}});
}

void bush2(Canvas& c) {
    bushPicture(c, kBush2,
                {{196, -120}, {194, 0}, {222, 56}, {288, 76}, {360, 70}, {404, 40}, {412, -20},
                 {412, -120}},
                "menu bush 2", {{268, 48}, {370, 32}});
}

// ---------------------------------------------------------------------------------------------
// The brick wall

void brickWall(Canvas& c) {
    enterScreen(c, kBrick.at, kBrick.anchor);
    const double x0 = -20, x1 = 2068, bottom = 295, top = 542;
    const double capTop = 548, capBottom = 506;
    const Colour mortar = Colour::hex(0xf4dcc0);
    const Colour bricks[] = {Colour::hex(0xe08a5f), Colour::hex(0xd97d55), Colour::hex(0xe5966a),
                             Colour::hex(0xdb8459)};
    const Colour brickLine = Colour::hex(0xae5a3c);
    const Shape body = roundRect(x0, bottom + 22, x1 - x0, top - bottom - 22, 0);
    Rng rng("menu brick wall");
    toon(c, body, Toon(mortar).shadow(0).noGlint().outline(kInk).with([&](Canvas& k) {
        // Running bond: four courses, each offset half a brick from the one below.
        const double courseH = (capBottom - bottom) / 4, brickW = 128, gap = 7;
        for (int row = 0; row < 4; ++row) {
            const double y = bottom + row * courseH + gap / 2;
            for (double x = x0 - (row % 2 ? brickW / 2 : 0); x < x1; x += brickW) {
                const Colour b = bricks[int(rng.uniform(0, 4))];
                const Shape brick = roundRect(x + gap / 2, y, brickW - gap, courseH - gap, 9);
                toon(k, brick, Toon(b).shadow(0.16).noGlint().outline({brickLine, 3}).with([&](Canvas& kk) {
                    fill(kk, roundRect(x + gap / 2 + 8, y + courseH - gap - 12, brickW - gap - 30, 6, 3),
                         Colour{1, 1, 1, 0.22});
                }));
            }
        }
    }));
    // Capstones along the top, a little wider than the wall.
    const Colour stone = Colour::hex(0xeed3ae);
    for (double x = x0 - 40; x < x1; x += 160) {
        const Shape cap = roundRect(x + 3, capBottom, 154, capTop - capBottom, 14);
        toon(c, cap, Toon(stone).shadow(0.2).noGlint().outline({palette::ink, 6}));
    }
    // The meadow's grass grows up against the foot of the wall and hides it: a lumpy fringe in
    // the meadow's own green there, bulging up over the bricks and down into the meadow, with a
    // few tufts standing up out of it.
    std::vector<Vec> fringe;
    for (double x = x0; x <= x1; x += 26) fringe.push_back({x, bottom + 34 + 4 * std::sin(x * 0.031)});
    for (double x = x1; x >= x0; x -= 30) fringe.push_back({x, bottom + 17 + 3 * std::sin(x * 0.05)});
    const Shape grass = scallop(fringe, 0.3);
    fill(c, grass, Colour::hex(0x7ccb4b));
    grassTufts(c, rng, grass, bottom + 20, bottom + 36, 70, Colour::hex(0x5aae33), 28);
}

// ---------------------------------------------------------------------------------------------
// The balloon, its play button and its music note

namespace balloon {
// The envelope is widest across the play button's middle.
constexpr double centreX = kPlayButton.at.x, roundY = kPlayButton.at.y;
constexpr double rx = 248, ry = 262, mouthY = 352, mouthHalf = 62;
constexpr Colour gores[] = {Colour::hex(0xf0504a), Colour::hex(0xffd23f), Colour::hex(0x3d9df2),
                            Colour::hex(0xfff3dc), Colour::hex(0x3d9df2), Colour::hex(0xffd23f),
                            Colour::hex(0xf0504a)};
constexpr Colour band = Colour::hex(0x9b6bdf);
constexpr Colour wicker = Colour::hex(0xd18f52);
}  // namespace balloon

// Half the envelope's width at height y: a round dome above the widest line, narrowing smoothly
// to the mouth below it.
double envelopeHalfWidth(double y) {
    using namespace balloon;
    if (y >= roundY) {
        const double t = std::min(1.0, (y - roundY) / ry);
        return rx * std::sqrt(std::max(0.0, 1 - t * t));
    }
    const double t = std::clamp((y - mouthY) / (roundY - mouthY), 0.0, 1.0);
    return mouthHalf + (rx - mouthHalf) * std::sin(t * M_PI / 2);
}

// The region between two gore lines u0 < u1 (-1: the left edge, 1: the right edge).
Shape gore(double u0, double u1) {
    return [u0, u1](cairo_t* cr) {
        using namespace balloon;
        const int steps = 120;
        const double top = roundY + ry;
        cairo_new_sub_path(cr);
        for (int i = 0; i <= steps; ++i) {
            const double y = mouthY + (top - mouthY) * i / steps;
            cairo_line_to(cr, centreX + u0 * envelopeHalfWidth(y), y);
        }
        for (int i = steps; i >= 0; --i) {
            const double y = mouthY + (top - mouthY) * i / steps;
            cairo_line_to(cr, centreX + u1 * envelopeHalfWidth(y), y);
        }
        cairo_close_path(cr);
    };
}

void balloonPicture(Canvas& c) {
    using namespace balloon;
    const Ink ink{palette::ink, 8};
    // Ropes from the mouth down to the basket.
    for (const auto& [a, b] : {std::pair<Vec, Vec>{{198, 350}, {196, 104}},
                               {{238, 346}, {230, 104}},
                               {{272, 346}, {280, 104}},
                               {{312, 350}, {314, 104}}})
        stroke(c, curve({a, b}), palette::ink, 5);
    // The wicker basket.
    const Shape basket = roundedPolygon({{192, 12}, {318, 12}, {330, 100}, {180, 100}}, 16);
    toon(c, basket, Toon(wicker).shadow(0.2).noGlint().outline(ink).with([&](Canvas& k) {
        for (double y = 30; y < 100; y += 18) stroke(k, curve({{170, y}, {340, y}}), shadowOf(wicker, 1.5), 4);
        for (double x = 200; x < 320; x += 22) stroke(k, curve({{x, 0}, {x + 4, 100}}), shadowOf(wicker, 1.2), 3);
    }));
    toon(c, roundRect(170, 92, 170, 24, 12), Toon(shadowOf(wicker, 1.3)).shadow(0).noGlint().outline(ink));

    // The envelope: seven gores from crown to mouth, one shape for shading and outline.
    const Shape envelope = gore(-1, 1);
    toon(c, envelope, Toon(gores[3]).shadow(0.12).noGlint().outline(ink).with([&](Canvas& k) {
        const int n = int(std::size(gores));
        for (int i = 0; i < n; ++i) fill(k, gore(-1 + 2.0 * i / n, -1 + 2.0 * (i + 1) / n), gores[i]);
        for (int i = 1; i < n; ++i) {
            const double u = -1 + 2.0 * i / n;
            std::vector<Vec> line;
            for (double y = mouthY; y <= roundY + ry; y += 8) line.push_back({centreX + u * envelopeHalfWidth(y), y});
            stroke(k, curve(line), Colour::hex(0x4a2a22, 0.35), 3);
        }
        // A purple band with white dots low round the envelope, and a scalloped fringe below it.
        const double bandY = 452, bandH = 44;
        fill(k, roundRect(0, bandY, kBalloon.w, bandH, 0), band);
        stroke(k, curve({{0, bandY}, {double(kBalloon.w), bandY}}), palette::ink, 5);
        stroke(k, curve({{0, bandY + bandH}, {double(kBalloon.w), bandY + bandH}}), palette::ink, 5);
        for (double x = 30; x < kBalloon.w; x += 44) fill(k, circle({x, bandY + bandH / 2}, 7), palette::white);
        // A soft sheen down the left side of the envelope.
        fill(k, ellipse({150, 790}, 36, 110, 22), Colour{1, 1, 1, 0.28});
    }));
    // The skirt at the mouth.
    toon(c, roundRect(centreX - mouthHalf - 8, mouthY - 24, 2 * mouthHalf + 16, 34, 12),
         Toon(Colour::hex(0xc2413c)).shadow(0.15).noGlint().outline(ink));
}

void playButton(Canvas& c) {
    const Vec m{kPlayButton.w / 2.0, kPlayButton.h / 2.0};
    softShadow(c, circle(m, 100), {3, -5}, Colour::hex(0x26305e, 0.3), 5);
    toon(c, circle(m, 103), Toon(palette::white).shadow(0.1).noGlint().outline({palette::ink, 7}));
    const Colour green = Colour::hex(0x4fc23a);
    toon(c, circle(m, 86), Toon(green).shadow(0.14).noGlint().outline({palette::ink, 6}).with([&](Canvas& k) {
        fill(k, ellipse({m.x - 6, m.y + 48}, 60, 30, -8), Colour{1, 1, 1, 0.26});
    }));
    // The play triangle, nudged right so it looks centred.
    const Vec o{m.x + 8, m.y};
    toon(c, roundedPolygon({{o.x - 30, o.y - 42}, {o.x + 42, o.y}, {o.x - 30, o.y + 42}}, 13),
         Toon(palette::white).shadow(0.12).noGlint().outline({palette::ink, 6}));
}

// The note shows at the play button's upper right: its picture is centred on its place, beside the
// button's, so the note itself is drawn off-centre, toward the picture's upper right.
void musicNote(Canvas& c) {
    const Vec picAt{kMusicNote.at.x - kMusicNote.w / 2.0, kMusicNote.at.y - kMusicNote.h / 2.0};
    cairo_translate(c.cr(), -picAt.x, -picAt.y);  // balloon coordinates from here on
    const Vec head{kPlayButton.at.x + 86, kPlayButton.at.y + 50};
    const Colour pink = Colour::hex(0xf2508c);
    const Ink ink{palette::ink, 6};
    // Stem and flag, then the head over the stem's foot.
    const Vec stemFoot{head.x + 25, head.y + 8}, stemTop{head.x + 27, head.y + 104};
    const Shape stem = capsule(stemFoot, stemTop, 7.5);
    const Shape flag = blob({{stemTop.x - 5, stemTop.y + 5}, {stemTop.x + 22, stemTop.y - 10},
                             {stemTop.x + 44, stemTop.y - 38}, {stemTop.x + 38, stemTop.y - 68},
                             {stemTop.x + 28, stemTop.y - 44}, {stemTop.x + 4, stemTop.y - 36}},
                            0.8);
    toon(c, group({stem, flag}), Toon(pink).shadow(0.15).noGlint().outline(ink));
    const Shape noteHead = ellipse(head, 33, 25, -18);
    toon(c, noteHead, Toon(pink).shadow(0.16).outline(ink));
    // A small happy face on the head.
    EyeStyle eyes;
    eyes.sclera = false;
    eyes.ink = {palette::ink, 0};
    eye(c, {head.x - 10, head.y + 5}, 5, EyeState::Open, {}, eyes);
    eye(c, {head.x + 10, head.y + 8}, 5, EyeState::Open, {}, eyes);
    cheek(c, {head.x - 20, head.y - 5}, 7, 4.5, Colour::hex(0xffd0dc));
    smile(c, {head.x + 1, head.y - 6}, 14, 6, {palette::ink, 3.5});
}

// ---------------------------------------------------------------------------------------------
// The title

// The lettering's picture, shadow included: wide and tall, yet with room above it for the title's
// bob of 30 px from y 1400 without leaving the screen.
constexpr double kTitleWidth = 1100, kTitleHeight = 212;

void titlePicture(Registry& r) {
    const std::string text = "Finger Family";
    constexpr double pad = 4;
    // The largest lettering whose picture fits the title's width.
    const BubblyStyle style = fitted(text, rainbowTitle(300, 12), kTitleWidth - 2 * pad, kTitleHeight - 2 * pad);
    const TextSize size = measureBubbly(text, style);
    const int w = int(std::ceil(size.width + 2 * pad)), h = int(std::ceil(size.height + 2 * pad));
    r.picture(menu::kScenery[menu::TITLE].picture, w, h,
              [=](Canvas& c) { drawBubbly(c, text, {w / 2.0, h / 2.0}, style); });
}

// ---------------------------------------------------------------------------------------------
// The snail

namespace snail {
constexpr Colour body = Colour::hex(0xc6e86f);
constexpr Colour shell = Colour::hex(0xff9a4a);
constexpr Colour spiral = Colour::hex(0xffd36b);
}  // namespace snail

struct SnailPose {
    double stretch;      // 0: bunched up, 1: stretched out
    double shellLift;    // the shell rides up and down a little
    double farStalk, nearStalk;  // eye stalk leans, degrees forward of upright
    EyeState eyes;
};

void drawSnail(Canvas& c, const SnailPose& p) {
    const Ink ink{palette::ink, 5};
    const double head = 140 + 12 * p.stretch;   // front of the face
    const double tail = 18 - 10 * p.stretch;    // tip of the tail
    const double hump = 4 * (1 - p.stretch);    // a bunched body rises a little
    fill(c, ellipse({(head + tail) / 2, 8}, (head - tail) / 2 + 4, 5), Colour::hex(0x26305e, 0.16));

    // Eye stalks rise from the top of the head: the far one first, a shade darker.
    const Vec farBase{head - 32, 58 + hump}, nearBase{head - 18, 60 + hump};
    auto tip = [](Vec base, double lean, double len) {
        const double a = lean * M_PI / 180;
        return Vec{base.x + std::sin(a) * len, base.y + std::cos(a) * len};
    };
    const Vec farEye = tip(farBase, p.farStalk, 34), nearEye = tip(nearBase, p.nearStalk, 36);
    const Colour farBody = shadowOf(snail::body, 0.6);
    EyeStyle eyes;
    eyes.ink = ink;
    eyes.lid = farBody;
    toon(c, capsule(farBase, farEye, 4.5), Toon(farBody).shadow(0).noGlint().outline(ink));
    eye(c, farEye, 9, p.eyes, {0.6, 0}, eyes);

    // The body: a long foot rising at the front into a round head, all one shape.
    const Shape bodyShape =
        blob({{tail, 8}, {tail + 12, 14}, {50, 20 + hump}, {head - 52, 26 + hump},
              {head - 44, 46 + hump}, {head - 34, 62 + hump}, {head - 16, 68 + hump},
              {head - 3, 56 + hump}, {head, 36 + hump / 2}, {head - 6, 14}, {head - 24, 6},
              {80, 4}, {tail + 24, 5}},
             0.95);
    toon(c, bodyShape, Toon(snail::body).shadow(0.16).outline(ink));
    cheek(c, {head - 20, 32 + hump}, 8, 5);
    smile(c, {head - 9, 38 + hump}, 13, 5, {palette::ink, 3.5});

    eyes.lid = snail::body;
    toon(c, capsule(nearBase, nearEye, 5), Toon(snail::body).shadow(0).noGlint().outline(ink));
    eye(c, nearEye, 10, p.eyes, {0.6, 0}, eyes);

    // The shell on its back, with a spiral winding in.
    const Vec sc{64 + 4 * p.stretch, 58 + p.shellLift + hump};
    const double r = 40;
    const Shape shellShape = ellipse(sc, r, r * 0.96);
    toon(c, shellShape, Toon(snail::shell).shadow(0.16).outline(ink).with([&](Canvas& k) {
        std::vector<Vec> coil;
        for (double a = 0; a < 4.2 * M_PI; a += 0.2) {
            const double rr = r * (0.95 - a / (4.6 * M_PI));
            coil.push_back({sc.x + 2 + std::cos(a + M_PI) * rr * 0.96, sc.y - 2 + std::sin(a + M_PI) * rr});
        }
        std::reverse(coil.begin(), coil.end());
        stroke(k, curve(coil), snail::spiral, 10);
        stroke(k, curve(coil), shadowOf(snail::shell, 1.4), 3.5);
    }));
}

// Frame 1 rests; frames 2 to 5 crawl: bunched, stretching, stretched, drawing the tail in.
const SnailPose kSnailPoses[5] = {
    {0.4, 0, -6, 6, EyeState::Open},
    {0.0, 2, -12, 0, EyeState::Open},
    {0.5, 1, -4, 9, EyeState::Open},
    {1.0, -1, 5, 15, EyeState::Open},
    {0.55, 0, -1, 11, EyeState::Open},
};

}  // namespace

ARTGEN_FAMILY(menu_scenery) {
    picture(r, kCloud1, cloud1);
    picture(r, kCloud2, cloud2);
    picture(r, kRightTree2, rightTree2);
    picture(r, kRightTree1, rightTree1);
    picture(r, kLeftTree2, leftTree2);
    picture(r, kLeftTree1, leftTree1);
    picture(r, kBrick, brickWall);
    picture(r, kBush1, bush1);
    picture(r, kBush2, bush2);
    r.picture(menu::kApplePicture, kAppleW, kAppleH, apple);
    picture(r, kBalloon, balloonPicture);
    picture(r, kPlayButton, playButton);
    picture(r, kMusicNote, musicNote);
    titlePicture(r);
    // The resting snail's own picture, then its crawl's frames.
    static_assert(std::size(menu::kSnailFrames) + 1 == std::size(kSnailPoses));
    for (std::size_t i = 0; i < std::size(kSnailPoses); ++i) {
        const SnailPose pose = kSnailPoses[i];
        const char* path = i == 0 ? menu::kScenery[menu::SNAIL].picture : menu::kSnailFrames[i - 1];
        r.picture(path, kSnailW, kSnailH, [pose](Canvas& c) { drawSnail(c, pose); });
    }
}
