// The figure puzzle's play table: the backdrop (a warm wooden table with a soft felt mat in the
// middle for the silhouette, a tray down the left and one along the bottom where the pieces wait,
// a few toy blocks in the free corner) and the bubbly "Puzzle" title above the mat. Everything is
// placed from the puzzle's description, so the mat and trays sit under the silhouette and the tray
// slots wherever the game puts them.
#include <algorithm>
#include <cmath>
#include <string>

#include "draw/paint.h"
#include "draw/scenery.h"
#include "draw/shapes.h"
#include "draw/spot.h"
#include "draw/text.h"
#include "framework/registry.h"
#include "framework/rng.h"
#include "scenes/layouts/PuzzleLayout.h"

using namespace artgen;

namespace {

constexpr int kW = 2048, kH = 1536;

constexpr Colour kWood = Colour::hex(0xf0c48a);
constexpr Colour kWoodDeep = Colour::hex(0xe2ab6c);
constexpr Colour kGrain = Colour::hex(0xc98d4f);
constexpr Colour kMat = Colour::hex(0xdff4ec);
constexpr Colour kMatEdge = Colour::hex(0x9fd9c4);
constexpr Colour kTray = Colour::hex(0xfff4e2);
constexpr Colour kTrayEdge = Colour::hex(0xd99e62);
constexpr Colour kStitch = Colour::hex(0xffffff, 0.85);

// The tray slots' reach: every slot of both tray layouts with the box a waiting piece fits in.
struct Area {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    void add(eng::Vec2 c, double hw, double hh) {
        x0 = std::min(x0, c.x - hw), y0 = std::min(y0, c.y - hh), x1 = std::max(x1, c.x + hw), y1 = std::max(y1, c.y + hh);
    }
};

// The left tray holds the slots above the bottom row, the bottom tray the rest; each holds the
// whole box a waiting piece fits in, with a rim round it.
void trays(Area& column, Area& row) {
    const double hw = puzzle::kTrayBox.width / 2 + 14, hh = puzzle::kTrayBox.height / 2 + 10;
    auto add = [&](eng::Vec2 slot) {
        if (slot.y > puzzle::kTray7[3].y + hh) column.add(slot, hw, hh);
        else row.add(slot, hw, hh);
    };
    for (eng::Vec2 s : puzzle::kTray7) add(s);
    for (eng::Vec2 s : puzzle::kTray8) add(s);
}

// The felt mat under the silhouette: from behind the bottom tray's top edge (the tallest figures'
// feet come down to it) to just under the title, wide enough for the widest figure, centred where
// the silhouette stands.
Area matArea(const Area& column, const Area& row) {
    Area m;
    m.y0 = row.y1 - 40;
    m.y1 = puzzle::kTitle.position.y - 120;
    const double half = std::min(puzzle::kSilhouetteAt.x - column.x1 - 90, 560.0);
    m.x0 = puzzle::kSilhouetteAt.x - half, m.x1 = puzzle::kSilhouetteAt.x + half;
    return m;
}

void table(Canvas& c) {
    verticalGradient(c, {{0, kWoodDeep}, {700, kWood}, {1536, Colour::hex(0xf6d3a0)}});
    // Broad planks running across, each with a soft seam and a little grain.
    Rng rng("puzzle table");
    for (double y = 170; y < kH; y += 240) {
        const double wob = rng.uniform(-6, 6);
        stroke(c, curve({{-20, y + wob}, {700, y - wob}, {1400, y + wob * 0.5}, {2070, y - wob}}), Colour::hex(0xb97c42, 0.35), 5);
        for (int k = 0; k < 5; ++k) {
            const double gy = y - rng.uniform(40, 200), gx = rng.uniform(0, kW), len = rng.uniform(160, 420);
            stroke(c, curve({{gx, gy}, {gx + len * 0.5, gy + rng.uniform(-8, 8)}, {gx + len, gy}}), kGrain.withAlpha(0.18), 4);
        }
    }
    glow(c, {1174, 820}, 1100, Colour::hex(0xffffff, 0.22));
}

void panel(Canvas& c, const Area& a, double radius, Colour fillColour, Colour edge) {
    // A soft shadow under it, then the panel with an inset stitched border.
    fill(c, roundRect(a.x0 + 8, a.y0 - 12, a.x1 - a.x0, a.y1 - a.y0, radius), Colour::hex(0x6b3f1d, 0.16));
    toon(c, roundRect(a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0, radius), Toon(fillColour).shadow(0.04).noGlint().outline({edge, 8}));
    const double in = 22;
    const double w = a.x1 - a.x0 - 2 * in, h = a.y1 - a.y0 - 2 * in;
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        const double dash[] = {18, 14};
        cairo_set_dash(cr, dash, 2, 0);
        stroke(c, roundRect(a.x0 + in, a.y0 + in, w, h, std::max(8.0, radius - in)), kStitch, 4);
    });
}

// The mat's faint pattern of little stars and dots.
void matPattern(Canvas& c, const Area& m) {
    Rng rng("puzzle mat");
    clipped(c, roundRect(m.x0, m.y0, m.x1 - m.x0, m.y1 - m.y0, 60), [&] {
        for (double y = m.y0 + 60; y < m.y1; y += 120)
            for (double x = m.x0 + 60 + (int((y - m.y0) / 120) % 2) * 60; x < m.x1; x += 120) {
                const Vec at{x + rng.uniform(-10, 10), y + rng.uniform(-10, 10)};
                if (rng.unit() < 0.5) fill(c, circle(at, 7), kMatEdge.withAlpha(0.35));
                else fill(c, heart(at, 20), Colour::hex(0xffb3c7, 0.35));
            }
    });
}

// A wooden toy block with a star on its face.
void block(Canvas& c, Vec at, double size, double tilt, Colour colour, Colour star) {
    const Shape face = rotated(roundRect(at.x - size / 2, at.y - size / 2, size, size, size * 0.18), at, tilt);
    toon(c, face, Toon(colour).shadow(0.16).outline({palette::ink, 7}));
    std::vector<Vec> points;
    for (int i = 0; i < 10; ++i) {
        const double a = M_PI / 2 + i * M_PI / 5, r = (i % 2 ? 0.17 : 0.36) * size;
        points.push_back(rotatedClockwise({at.x + std::cos(a) * r, at.y + std::sin(a) * r}, at, tilt));
    }
    toon(c, roundedPolygon(points, 4), Toon(star).shadow(0.1).noGlint().outline({palette::ink, 5}));
}

void backdrop(Canvas& c) {
    table(c);
    Area column, row;
    trays(column, row);
    const Area mat = matArea(column, row);
    panel(c, mat, 60, kMat, kMatEdge);
    matPattern(c, mat);
    panel(c, column, 46, kTray, kTrayEdge);
    panel(c, row, 46, kTray, kTrayEdge);
    // Toy blocks stacked in the free corner right of the mat, clear of the next button.
    const double x = (mat.x1 + kW) / 2;
    block(c, {x - 30, puzzle::kNext.position.y + 260}, 130, -6, palette::red, palette::yellow);
    block(c, {x + 40, puzzle::kNext.position.y + 392}, 120, 8, Colour::hex(0x3d9bff), palette::white);
    block(c, {x - 10, puzzle::kNext.position.y + 520}, 112, -3, Colour::hex(0x4cc46a), palette::yellow);
}

// The title: the largest bubbly lettering that fits over the mat, wide but low enough to stay
// clear of the top edge where it stands.
void titlePicture(Registry& r) {
    const std::string text = "Puzzle";
    constexpr double pad = 4, maxW = 720;
    const double maxH = 2 * (kH - puzzle::kTitle.position.y) - 8;
    const BubblyStyle style = fitted(text, rainbowTitle(240, 10), maxW - 2 * pad, maxH - 2 * pad);
    const TextSize size = measureBubbly(text, style);
    const int w = int(std::ceil(size.width + 2 * pad)), h = int(std::ceil(size.height + 2 * pad));
    r.picture(puzzle::kTitle.picture, w, h, [=](Canvas& c) { drawBubbly(c, text, {w / 2.0, h / 2.0}, style); });
}

}  // namespace

ARTGEN_FAMILY(puzzle_desk) {
    picture(r, spot(puzzle::kBackground, kW, kH), backdrop);
    titlePicture(r);
}
