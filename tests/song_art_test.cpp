// The song show's art as a child meets it, measured on the generated pictures: every letter of the
// lines stands out from its ribbon (WCAG contrast, 3:1 at least, the lighter tops of the letters
// included), the members' colours stay apart for a child with deuteranopia, the theme cards differ
// from each other at the size they are shown, and every singing puppet's four mouths are four
// different pictures in one box.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/PuppetRig.h"
#include "characters/Themes.h"
#include "draw/canvas.h"
#include "generated_pictures.h"
#include "scenes/layouts/SongLayout.h"

using namespace artgen;

namespace {

const testart::GeneratedPictures lines({"img/ui/lyric"});

std::unique_ptr<Canvas> fromPack(const std::string& path) {
    std::ifstream in(std::filesystem::path(MOBBITY_TEST_ASSETS) / path, std::ios::binary);
    return Canvas::fromPng({std::istreambuf_iterator<char>(in), {}});
}

using Rgb = std::array<int, 3>;

// Straight colours and alphas of a whole picture, rows from the bottom.
struct Pixels {
    int w, h;
    std::vector<Rgb> rgb;
    std::vector<int> alpha;
    explicit Pixels(const Canvas& c) : w(c.width()), h(c.height()), rgb(std::size_t(w) * h), alpha(std::size_t(w) * h) {
        cairo_surface_flush(c.surface());
        const unsigned char* data = cairo_image_surface_get_data(c.surface());
        const int stride = cairo_image_surface_get_stride(c.surface());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto px = *reinterpret_cast<const std::uint32_t*>(data + (h - 1 - y) * stride + 4 * x);
                const int a = int(px >> 24);
                auto un = [a](std::uint32_t v) { return a ? std::min(255, int(v * 255 / a)) : 0; };
                rgb[i(x, y)] = {un(px >> 16 & 0xff), un(px >> 8 & 0xff), un(px & 0xff)};
                alpha[i(x, y)] = a;
            }
    }
    std::size_t i(int x, int y) const { return std::size_t(y) * w + x; }
};

double channel(int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(const Rgb& c) { return 0.2126 * channel(c[0]) + 0.7152 * channel(c[1]) + 0.0722 * channel(c[2]); }
double contrast(const Rgb& a, const Rgb& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
int distance(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// The letters of a line picture: the lettering is the house sticker style, each letter's fill
// inside a white rim inside the ink outline, so a fill is a patch of colour that touches only the
// rim (the ribbon's stitches and shading lie on the band itself, the hearts and the tails inside
// the ink outline). Each letter's core, two pixels in from its edge, leaves out the blend into the
// rim.
struct Letter {
    int left = 1 << 30;
    std::vector<Rgb> core;
};
struct Lettering {
    Rgb band;
    std::vector<Letter> letters;  // left to right
};

Lettering letteringOf(const Canvas& c) {
    const Pixels p(c);
    // The band: the commonest opaque colour.
    std::map<Rgb, int> counts;
    for (std::size_t k = 0; k < p.rgb.size(); ++k)
        if (p.alpha[k] == 255) ++counts[p.rgb[k]];
    Lettering out;
    out.band = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    enum Kind { NONE, BAND, RIM, INK, COLOUR };
    std::vector<Kind> kind(p.rgb.size(), NONE);
    for (std::size_t k = 0; k < p.rgb.size(); ++k) {
        const Rgb& v = p.rgb[k];
        if (p.alpha[k] < 250) kind[k] = NONE;
        else if (distance(v, out.band) <= 1) kind[k] = BAND;
        else if (luminance(v) < 0.035) kind[k] = INK;
        else if (std::max({v[0], v[1], v[2]}) - std::min({v[0], v[1], v[2]}) < 40) kind[k] = RIM;  // white, or its blend into the ink
        else kind[k] = COLOUR;
    }
    std::vector<int> seen(p.rgb.size(), 0);
    for (int y0 = 0; y0 < p.h; ++y0)
        for (int x0 = 0; x0 < p.w; ++x0) {
            if (kind[p.i(x0, y0)] != COLOUR || seen[p.i(x0, y0)]) continue;
            std::vector<std::pair<int, int>> patch, todo{{x0, y0}};
            seen[p.i(x0, y0)] = 1;
            bool onBand = false;
            while (!todo.empty()) {
                auto [x, y] = todo.back();
                todo.pop_back();
                patch.push_back({x, y});
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= p.w || ny >= p.h) continue;
                    const Kind k = kind[p.i(nx, ny)];
                    onBand = onBand || k == BAND || k == NONE || k == INK;
                    if (k == COLOUR && !seen[p.i(nx, ny)]) seen[p.i(nx, ny)] = 1, todo.push_back({nx, ny});
                }
            }
            if (onBand || patch.size() < 60) continue;
            Letter letter;
            for (auto [x, y] : patch) {
                bool inner = true;
                for (int dy = -2; dy <= 2 && inner; ++dy)
                    for (int dx = -2; dx <= 2 && inner; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        inner = nx >= 0 && ny >= 0 && nx < p.w && ny < p.h && kind[p.i(nx, ny)] == COLOUR;
                    }
                if (inner) letter.core.push_back(p.rgb[p.i(x, y)]);
                letter.left = std::min(letter.left, x);
            }
            if (!letter.core.empty()) out.letters.push_back(std::move(letter));
        }
    std::sort(out.letters.begin(), out.letters.end(), [](const Letter& a, const Letter& b) { return a.left < b.left; });
    return out;
}

// The fill a letter is painted in: its commonest core colour (the letters lighten only at the top).
Rgb fillOf(const Letter& l) {
    std::map<Rgb, int> counts;
    for (const Rgb& c : l.core) ++counts[c];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// CIELAB of a colour as a viewer with deuteranopia sees it (Machado, Oliveira and Fernandes 2009,
// severity 1, applied to linear RGB).
std::array<double, 3> deuteranopeLab(const Rgb& c) {
    const double r = channel(c[0]), g = channel(c[1]), b = channel(c[2]);
    auto clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
    const double R = clamp(0.367322 * r + 0.860646 * g - 0.227968 * b);
    const double G = clamp(0.280085 * r + 0.672501 * g + 0.047413 * b);
    const double B = clamp(-0.011820 * r + 0.042940 * g + 0.968881 * b);
    const double X = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047, Y = 0.2126 * R + 0.7152 * G + 0.0722 * B,
                 Z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}
double deltaE(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

const char* const kLinePictures[] = {song::kVerseLines[0].picture, song::kVerseLines[1].picture,
                                     song::kVerseLines[2].picture, song::kVerseLines[3].picture,
                                     song::kVerseLines[4].picture, song::kHereLine.picture,
                                     song::kEndLine.picture,       song::kCodaLine.picture};

}  // namespace

TEST(SongArt, EveryLetterOfTheLinesStandsOutFromItsRibbon) {
    for (const char* path : kLinePictures) {
        SCOPED_TRACE(path);
        const Lettering l = letteringOf(lines(path));
        // Most letters are found (a few tiny ones, commas and dots, may be too small to measure).
        EXPECT_GE(l.letters.size(), 15u);
        for (const Letter& letter : l.letters) {
            // The fill at its lightest, leaving out the odd pixel blended into the rim at a sharp
            // corner (the lightest 2 %).
            std::vector<double> c;
            for (const Rgb& v : letter.core) c.push_back(contrast(v, l.band));
            std::sort(c.begin(), c.end());
            EXPECT_GE(c[c.size() / 50], 3.0) << "the letter at x " << letter.left;
        }
    }
}

TEST(SongArt, MembersColoursStayApartForADeuteranope) {
    // Each verse line starts with its member's name and ends with the words' colour ("you?").
    std::vector<std::array<double, 3>> seen;
    for (int m = 0; m < 5; ++m) {
        const Lettering l = letteringOf(lines(song::kVerseLines[m].picture));
        ASSERT_GE(l.letters.size(), 2u);
        if (m == 0) seen.push_back(deuteranopeLab(fillOf(l.letters.back())));  // the words
        seen.push_back(deuteranopeLab(fillOf(l.letters.front())));
    }
    for (std::size_t a = 0; a < seen.size(); ++a)
        for (std::size_t b = a + 1; b < seen.size(); ++b)
            EXPECT_GE(deltaE(seen[a], seen[b]), 20) << (a == 0 ? "the words" : themes::kMemberNames[a - 1]) << " and "
                                                    << themes::kMemberNames[b - 1];
}

TEST(SongArt, ThemeCardsDifferFromEachOtherAtCardSize) {
    // Each card as a child sees it on the grid: averaged over 8 x 6 tiles.
    constexpr int kTilesX = 8, kTilesY = 6;
    std::vector<std::vector<std::array<double, 3>>> cards;
    for (int slot = 0; slot < themes::kGridCount; ++slot) {
        const auto card = fromPack(themes::gridThumbnailPicture(themes::kGridThemes[slot]));
        ASSERT_NE(card, nullptr);
        const Pixels p(*card);
        std::vector<std::array<double, 3>> tiles(kTilesX * kTilesY, {0, 0, 0});
        std::vector<int> n(tiles.size(), 0);
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                const std::size_t t = std::size_t(y * kTilesY / p.h) * kTilesX + x * kTilesX / p.w;
                for (int k = 0; k < 3; ++k) tiles[t][k] += p.rgb[p.i(x, y)][k] * p.alpha[p.i(x, y)] / 255.0;
                ++n[t];
            }
        for (std::size_t t = 0; t < tiles.size(); ++t)
            for (double& v : tiles[t]) v /= n[t];
        cards.push_back(tiles);
    }
    for (int a = 0; a < themes::kGridCount; ++a)
        for (int b = a + 1; b < themes::kGridCount; ++b) {
            double sum = 0;
            for (std::size_t t = 0; t < cards[a].size(); ++t)
                sum += std::hypot(cards[a][t][0] - cards[b][t][0], cards[a][t][1] - cards[b][t][1],
                                  cards[a][t][2] - cards[b][t][2]);
            EXPECT_GE(sum / cards[a].size(), 26) << themes::kFolders[themes::kGridThemes[a]] << " and "
                                                 << themes::kFolders[themes::kGridThemes[b]];
        }
}

TEST(SongArt, EverySingingMouthHasFourShapesInOneBox) {
    int singers = 0;
    for (int t = 0; t < themes::kThemeCount; ++t)
        for (int m = 0; m < themes::kMemberCount; ++m) {
            const rig::Puppet& p = *rig::puppet(t, m);
            const rig::Part* part = rig::singingPart(p);
            // Every grown-up sings but the robots, whose smile lights up on their face plate (most
            // babies keep their pacifiers in).
            if (m != themes::BABY) {
                EXPECT_EQ(part != nullptr, t != 20) << p.folder();
            }
            if (!part) continue;
            ++singers;
            const auto& files = *rig::mouthsOf(*part);
            ASSERT_EQ(files.size(), std::size_t(song::MOUTH_SHAPES));
            EXPECT_EQ(files[song::CLOSED], part->file);
            std::vector<std::unique_ptr<Canvas>> shapes;
            for (const std::string& f : files) {
                shapes.push_back(fromPack(p.folder() + f));
                ASSERT_NE(shapes.back(), nullptr) << p.folder() + f;
                EXPECT_EQ(shapes.back()->width(), int(std::lround(part->box.size.width)));
                EXPECT_EQ(shapes.back()->height(), int(std::lround(part->box.size.height)));
            }
            // Each shape shows a mouth of its own: any two differ over a patch, not a few pixels.
            SCOPED_TRACE(p.folder());
            std::vector<Pixels> px;
            for (const auto& s : shapes) px.emplace_back(*s);
            for (int a = 0; a < song::MOUTH_SHAPES; ++a)
                for (int b = a + 1; b < song::MOUTH_SHAPES; ++b) {
                    long changed = 0;
                    for (std::size_t k = 0; k < px[a].rgb.size(); ++k)
                        changed += std::abs(px[a].alpha[k] - px[b].alpha[k]) > 64 ||
                                   (px[a].alpha[k] > 128 && px[b].alpha[k] > 128 && distance(px[a].rgb[k], px[b].rgb[k]) > 64);
                    EXPECT_GT(changed, 60) << files[a] << " and " << files[b];
                }
        }
    EXPECT_GT(singers, 100);
}
