// The song scene's theme grid: one card per offered costume theme ("img/ui/thumbnail/grid/<name>"),
// showing that theme's whole family as the five finger puppets the game puts on the hand. The
// puppets are the finger pictures themselves: the card's job runs the jobs that draw them (they are
// deterministic, so the card is too) and stands them side by side, daddy tallest to baby smallest,
// filling the card like a family photo.
//
// A child who cannot read tells the cards apart by more than the costumes, which can look alike
// at card size: every theme's card has a frame colour, a pale ground and a small scattered motif
// of its own (hearts for the human family, cherry blossoms for the Japanese one, lanterns for the
// Chinese one, snowflakes for the Inuit one ...), peeking out round the family's heads.
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "characters/Themes.h"
#include "draw/canvas.h"
#include "draw/color.h"
#include "draw/paint.h"
#include "draw/shapes.h"
#include "framework/registry.h"

using namespace artgen;

namespace {

// A little smaller than their places allow: the meadow's flower stands in front of the bottom
// right card, and the card keeps clear of its bloom.
constexpr int kCardW = 460, kCardH = 270;
constexpr double kInset = 8, kFrame = 20;  // the card's edge inside the picture, the frame's width
constexpr double kCorner = 62;            // the card's round corners

enum class Motif {
    Hearts, Bolts, Gears, Stars, Zigzags, Horseshoes, Cacti, Suns, Batik, Leaves, Drops, Spots, Honeycomb,
    Bananas, Stripes, Moons, Paws, Carrots, Blossoms, Clouds, Lanterns, Lotus, DotRings, Diamonds, Polka,
    Snowflakes, Eggs
};

struct CardLook {
    Colour frame, ground, motif;
    Motif shape;
};

constexpr CardLook look(std::uint32_t frame, std::uint32_t ground, std::uint32_t motif, Motif shape) {
    return {Colour::hex(frame), Colour::hex(ground), Colour::hex(motif), shape};
}

// Each theme's card, by theme index (penguin, panda, pig and dog are not offered in the grid).
CardLook cardLook(int theme) {
    switch (theme) {
    case 0: return look(0xff6f91, 0xffe6ee, 0xffa8bf, Motif::Hearts);        // human
    case 3: return look(0xf06eaa, 0xfde8f3, 0xf5a9cd, Motif::Paws);          // cat
    case 4: return look(0xd99a1e, 0xfcefcf, 0xf0c35a, Motif::Honeycomb);     // bear
    case 6: return look(0xff7d1a, 0xffe9d6, 0xffb277, Motif::Stripes);       // tiger
    case 7: return look(0x00a0b0, 0xdff6f7, 0xf0c800, Motif::Bananas);       // monkey
    case 8: return look(0x7cb342, 0xeef7dc, 0xff9f43, Motif::Carrots);       // rabbit
    case 10: return look(0x8d6e4a, 0xf1ebdd, 0xc7a77f, Motif::Horseshoes);   // horse
    case 11: return look(0x3d9df2, 0xe2f0fd, 0x93c8f7, Motif::Drops);        // elephant
    case 12: return look(0x2f3c73, 0x3b4a86, 0xffe28a, Motif::Moons);        // owl: a night sky
    case 13: return look(0xa9652e, 0xf6e6cf, 0xd9a86a, Motif::Stars);        // cowboy
    case 14: return look(0x6d8b8f, 0xe6eeee, 0x8fb79a, Motif::Leaves);       // koala
    case 15: return look(0x8e3bb5, 0xf3e4f8, 0xf28ab8, Motif::Lotus);        // Thai
    case 16: return look(0xc2187a, 0xe0f4f4, 0xff8f00, Motif::DotRings);     // India: a peacock ground
    case 17: return look(0xf5a000, 0xfff4c2, 0xffc94a, Motif::Bolts);        // hero
    case 18: return look(0x7b4b2a, 0xf4e3cf, 0xb98558, Motif::Batik);        // Indonesian
    case 19: return look(0x3f51b5, 0xeef0ff, 0xf48fb1, Motif::Blossoms);     // Japanese
    case 20: return look(0x6f85a0, 0xe3eaf2, 0xa9b8ca, Motif::Gears);        // robot
    case 21: return look(0x43a047, 0xe6f6da, 0xa8d88a, Motif::Eggs);         // dinosaur
    case 22: return look(0xa24ee0, 0xf0e2ff, 0xcf9cf5, Motif::Spots);        // monsters
    case 23: return look(0xd9573b, 0xfde6da, 0xf09a7e, Motif::Zigzags);      // Native American
    case 24: return look(0xe0a800, 0xfff3c4, 0x2e9d5b, Motif::Diamonds);     // African
    case 25: return look(0x1fa37a, 0xfff0dc, 0x6cc68e, Motif::Cacti);        // Mexican
    case 26: return look(0x2a9d3f, 0xfff8cc, 0xf5c400, Motif::Suns);         // Jamaican
    case 27: return look(0xc62828, 0xfff1c4, 0xe53935, Motif::Lanterns);     // Chinese
    case 28: return look(0x00897b, 0xdff3ef, 0xffffff, Motif::Clouds);       // Korean
    case 29: return look(0x3a3340, 0xffe6e3, 0xe5534f, Motif::Polka);        // Spanish
    case 30: return look(0x29a9e0, 0xdff4fd, 0xffffff, Motif::Snowflakes);   // Inuit
    default: return look(0x9b9b9b, 0xf2f2f2, 0xcccccc, Motif::Spots);
    }
}

// One motif about `at`, about `r` in radius, turned by `turn` degrees.
void motif(Canvas& c, Motif m, Vec at, double r, Colour col, double turn) {
    auto spin = [&](const Shape& s) { return rotated(s, at, turn); };
    auto put = [&](const Shape& s) { fill(c, spin(s), col); };
    auto line = [&](std::vector<Vec> pts, double w) { stroke(c, spin(curve(std::move(pts))), col, w); };
    auto polygon = [&](int n, double r0, double r1, double round, double phase) {
        std::vector<Vec> pts;
        for (int k = 0; k < 2 * n; ++k) {
            const double a = phase + k * M_PI / n, rr = k % 2 ? r1 : r0;
            pts.push_back({at.x + rr * std::sin(a), at.y + rr * std::cos(a)});
        }
        return roundedPolygon(pts, round);
    };
    auto petals = [&](int n, double reach, double pr) {
        std::vector<Shape> ps;
        for (int k = 0; k < n; ++k) {
            const double a = k * 2 * M_PI / n;
            ps.push_back(circle({at.x + reach * std::sin(a), at.y + reach * std::cos(a)}, pr));
        }
        return group(ps);
    };
    switch (m) {
    case Motif::Hearts: put(heart(at, r * 1.8)); break;
    case Motif::Bolts:
        put(roundedPolygon({{at.x + r * 0.2, at.y + r}, {at.x - r * 0.55, at.y - r * 0.05}, {at.x - r * 0.02, at.y - r * 0.05},
                            {at.x - r * 0.25, at.y - r}, {at.x + r * 0.6, at.y + r * 0.15}, {at.x + r * 0.08, at.y + r * 0.15}},
                           r * 0.08));
        break;
    case Motif::Gears:
        put(polygon(8, r, r * 0.72, r * 0.12, 0));
        fill(c, circle(at, r * 0.3), Colour{1, 1, 1, 0.55});
        break;
    case Motif::Stars: put(polygon(5, r, r * 0.45, r * 0.1, 0)); break;
    case Motif::Zigzags:
        line({{at.x - r * 1.2, at.y}, {at.x - r * 0.6, at.y + r * 0.6}, {at.x, at.y}, {at.x + r * 0.6, at.y + r * 0.6},
              {at.x + r * 1.2, at.y}},
             r * 0.34);
        break;
    case Motif::Horseshoes: {
        std::vector<Vec> arc;
        for (int k = 0; k <= 12; ++k) {
            const double a = M_PI * (-0.15 + 1.3 * k / 12.0);
            arc.push_back({at.x + r * 0.75 * std::cos(a), at.y - r * 0.2 + r * 0.85 * std::sin(a)});
        }
        stroke(c, spin(curve(arc)), col, r * 0.36);
        break;
    }
    case Motif::Cacti:
        put(group({capsule({at.x, at.y - r}, {at.x, at.y + r}, r * 0.3),
                   capsule({at.x - r * 0.6, at.y + r * 0.35}, {at.x - r * 0.6, at.y - r * 0.1}, r * 0.22),
                   capsule({at.x - r * 0.6, at.y - r * 0.1}, {at.x, at.y - r * 0.1}, r * 0.22),
                   capsule({at.x + r * 0.6, at.y + r * 0.6}, {at.x + r * 0.6, at.y + r * 0.15}, r * 0.22),
                   capsule({at.x + r * 0.6, at.y + r * 0.15}, {at.x, at.y + r * 0.15}, r * 0.22)}));
        break;
    case Motif::Suns:
        put(circle(at, r * 0.55));
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            const Vec d{std::sin(a), std::cos(a)};
            stroke(c, spin(curve({at + d * (r * 0.75), at + d * r})), col, r * 0.18);
        }
        break;
    case Motif::Batik:
        put(group({ellipse({at.x, at.y + r * 0.55}, r * 0.3, r * 0.5), ellipse({at.x, at.y - r * 0.55}, r * 0.3, r * 0.5),
                   ellipse({at.x + r * 0.55, at.y}, r * 0.5, r * 0.3), ellipse({at.x - r * 0.55, at.y}, r * 0.5, r * 0.3)}));
        fill(c, circle(at, r * 0.2), Colour{1, 1, 1, 0.6});
        break;
    case Motif::Leaves:
        put(blob({{at.x, at.y - r}, {at.x + r * 0.5, at.y}, {at.x, at.y + r}, {at.x - r * 0.5, at.y}}, 0.9));
        break;
    case Motif::Drops:
        put(blob({{at.x, at.y + r}, {at.x + r * 0.55, at.y - r * 0.25}, {at.x, at.y - r * 0.75}, {at.x - r * 0.55, at.y - r * 0.25}},
                 0.8));
        break;
    case Motif::Spots: put(circle(at, r * 0.6)); put(circle(at + Vec{r * 0.75, r * 0.55}, r * 0.25)); break;
    case Motif::Honeycomb: put(polygon(3, r * 0.85, r * 0.85, r * 0.12, 0)); break;
    case Motif::Bananas:
        put(blob({{at.x - r, at.y + r * 0.3}, {at.x, at.y - r * 0.55}, {at.x + r, at.y + r * 0.3}, {at.x + r * 0.8, at.y + r * 0.45},
                  {at.x, at.y - r * 0.1}, {at.x - r * 0.8, at.y + r * 0.45}},
                 0.8));
        break;
    case Motif::Stripes: line({{at.x - r * 0.9, at.y - r * 0.3}, {at.x - r * 0.1, at.y + r * 0.2}, {at.x + r * 0.9, at.y - r * 0.1}}, r * 0.3); break;
    case Motif::Moons:
        // A crescent moon (the night ground bites it), a twinkle beside it.
        put(circle(at, r * 0.8));
        fill(c, spin(circle(at + Vec{r * 0.38, r * 0.25}, r * 0.66)), cardLook(12).ground);
        fill(c, translated(polygon(4, r * 0.45, r * 0.12, r * 0.03, 0), {r * 0.95, r * 0.7}), col);
        break;
    case Motif::Paws:
        put(ellipse({at.x, at.y - r * 0.3}, r * 0.5, r * 0.4));
        for (double a : {-0.9, -0.3, 0.3, 0.9})
            put(circle({at.x + r * 0.72 * std::sin(a), at.y + r * 0.05 + r * 0.55 * std::cos(a)}, r * 0.2));
        break;
    case Motif::Carrots:
        put(blob({{at.x - r * 0.35, at.y + r * 0.45}, {at.x + r * 0.35, at.y + r * 0.45}, {at.x, at.y - r}}, 0.6));
        stroke(c, spin(curve({{at.x, at.y + r * 0.45}, {at.x - r * 0.2, at.y + r}})), Colour::hex(0x4cc46a), r * 0.2);
        stroke(c, spin(curve({{at.x, at.y + r * 0.45}, {at.x + r * 0.25, at.y + r * 0.95}})), Colour::hex(0x4cc46a), r * 0.2);
        break;
    case Motif::Blossoms:
        put(petals(5, r * 0.5, r * 0.42));
        fill(c, circle(at, r * 0.22), Colour::hex(0xfff3a0));
        break;
    case Motif::Clouds:
        put(group({circle({at.x - r * 0.5, at.y}, r * 0.42), circle({at.x + r * 0.05, at.y + r * 0.2}, r * 0.55),
                   circle({at.x + r * 0.6, at.y - r * 0.02}, r * 0.38), roundRect(at.x - r * 0.9, at.y - r * 0.4, r * 1.8, r * 0.45, r * 0.2)}));
        break;
    case Motif::Lanterns:
        put(ellipse(at, r * 0.62, r * 0.72));
        fill(c, roundRect(at.x - r * 0.3, at.y + r * 0.6, r * 0.6, r * 0.24, r * 0.06), Colour::hex(0xf5b400));
        fill(c, roundRect(at.x - r * 0.3, at.y - r * 0.84, r * 0.6, r * 0.24, r * 0.06), Colour::hex(0xf5b400));
        stroke(c, curve({{at.x, at.y - r * 0.84}, {at.x, at.y - r * 1.15}}), Colour::hex(0xf5b400), r * 0.1);
        break;
    case Motif::Lotus:
        put(group({blob({{at.x, at.y + r}, {at.x + r * 0.3, at.y}, {at.x, at.y - r * 0.5}, {at.x - r * 0.3, at.y}}, 0.8),
                   rotated(blob({{at.x, at.y + r * 0.8}, {at.x + r * 0.28, at.y}, {at.x, at.y - r * 0.5}, {at.x - r * 0.28, at.y}}, 0.8),
                           {at.x, at.y - r * 0.5}, -45),
                   rotated(blob({{at.x, at.y + r * 0.8}, {at.x + r * 0.28, at.y}, {at.x, at.y - r * 0.5}, {at.x - r * 0.28, at.y}}, 0.8),
                           {at.x, at.y - r * 0.5}, 45)}));
        break;
    case Motif::DotRings:
        put(circle(at, r * 0.25));
        put(petals(8, r * 0.7, r * 0.16));
        break;
    case Motif::Diamonds: put(polygon(2, r, r * 0.55, r * 0.08, 0)); break;
    case Motif::Polka: put(circle(at, r * 0.55)); break;
    case Motif::Snowflakes:
        for (int k = 0; k < 3; ++k) {
            const double a = turn * M_PI / 180 + k * M_PI / 3;
            const Vec d{std::sin(a), std::cos(a)};
            stroke(c, curve({at - d * r, at + d * r}), col, r * 0.16);
        }
        fill(c, circle(at, r * 0.2), col);
        break;
    case Motif::Eggs:
        put(ellipse(at, r * 0.55, r * 0.72));
        fill(c, circle(at + Vec{-r * 0.15, r * 0.2}, r * 0.12), Colour{1, 1, 1, 0.6});
        fill(c, circle(at + Vec{r * 0.2, -r * 0.15}, r * 0.1), Colour{1, 1, 1, 0.6});
        break;
    }
}

Bytes fingerPicture(const std::string& path) {
    for (const Job& job : allAssets().jobs())
        for (const auto& p : job.paths)
            if (p == path) {
                Output out;
                job.make(out);
                auto it = out.files().find(path);
                if (it == out.files().end()) throw std::runtime_error(path + ": its job did not write it");
                return it->second;
            }
    throw std::runtime_error(path + ": no job draws it");
}

// The family as it stands on the card: each member's scale (the finger pictures are all one size,
// 190 x 250, the puppet itself about 150 x 238 of it, an animal's ears a little wider).
constexpr double kScale[5] = {0.95, 0.9, 0.86, 0.82, 0.77};

// The columns of a picture that carry the puppet (alpha above a trace), and the highest row.
struct Columns {
    int left, right, top;
};
Columns inkColumns(const Canvas& p) {
    Columns c{p.width(), -1, 0};
    for (int x = 0; x < p.width(); ++x)
        for (int y = 0; y < p.height(); y += 2)
            if (p.alphaAt(x, y) > 24) {
                c.left = std::min(c.left, x), c.right = std::max(c.right, x), c.top = std::max(c.top, y);
            }
    return c;
}

void drawCard(Canvas& c, int theme) {
    const CardLook k = cardLook(theme);
    const Shape card = roundRect(kInset, kInset, kCardW - 2 * kInset, kCardH - 2 * kInset, kCorner);
    toon(c, card, Toon(k.frame).shadow(0.05));
    const double g = kInset + kFrame;
    const Shape ground = roundRect(g, g, kCardW - 2 * g, kCardH - 2 * g, kCorner - kFrame + 4);
    fill(c, ground, k.ground);
    // The motif: a loose lattice of little shapes, every other row shifted, each turned a little.
    clipped(c, ground, [&] {
        const double step = 62;
        int n = 0;
        for (double y = g + 26; y < kCardH - g + 20; y += step * 0.82)
            for (double x = g + ((int(std::lround((y - g) / (step * 0.82))) % 2) ? step / 2 : 0) + 8; x < kCardW - g + 20; x += step) {
                motif(c, k.shape, {x, y}, 17, k.motif, (n * 37) % 50 - 25);
                ++n;
            }
    });
    // The family, side by side from daddy to baby, overlapping as much as it takes to fill the
    // card's width and no more.
    std::unique_ptr<Canvas> fingers[5];
    Columns shown[5];
    double total = 0;
    for (int m = 0; m < themes::kMemberCount; ++m) {
        fingers[m] = Canvas::fromPng(fingerPicture(themes::fingerPicture(theme, m)));
        if (!fingers[m]) throw std::runtime_error("a finger picture of theme " + std::to_string(theme) + " does not decode");
        shown[m] = inkColumns(*fingers[m]);
        total += (shown[m].right + 1 - shown[m].left) * kScale[m];
    }
    // Wide-eared families stand a little smaller, so that no one hides more than half of the
    // smallest one's width.
    const double span = kCardW - 2 * g - 8;
    const double smallest = (shown[4].right + 1 - shown[4].left) * kScale[4];
    double tallest = 0;
    for (int m = 0; m < themes::kMemberCount; ++m) tallest = std::max(tallest, (shown[m].top + 1) * kScale[m]);
    const double fit = std::min({1.0, span / (total - 2 * smallest), (kCardH - 2 * g - 2) / tallest});
    const double overlap = std::max(0.0, (total * fit - span) / 4);
    double left = g + 4;
    for (int m = 0; m < themes::kMemberCount; ++m) {
        const double s = kScale[m] * fit, w = (shown[m].right + 1 - shown[m].left) * s;
        // The picture's left edge where its puppet's left edge is to go.
        placePicture(c, *fingers[m], {left - shown[m].left * s, g - 1}, {0, 0}, {s, s});
        left += w - overlap;
    }
}

}  // namespace

ARTGEN_FAMILY(grid_thumbnails) {
    for (int slot = 0; slot < themes::kGridCount; ++slot) {
        const int theme = themes::kGridThemes[slot];
        r.picture(themes::gridThumbnailPicture(theme), kCardW, kCardH, [theme](Canvas& c) { drawCard(c, theme); });
    }
}
