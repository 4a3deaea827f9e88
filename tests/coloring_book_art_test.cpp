// The coloring book's own pictures (assets/coloring_*.cpp) at the places its description puts them:
// the desk lays a white sheet under every page and calm, light grounds under the tools and the
// crayons; the title stays whole above the page and clear of the home button; each crayon's wax is
// exactly its palette colour, and the crayons stand apart with the raised one still under the page;
// the tools are round buttons with clear gaps between them, the home button and the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "draw/coloring_kit.h"
#include "framework/registry.h"
#include "scenes/layouts/ColoringLayout.h"

using namespace artgen;
namespace bk = artgen::book;
using bk::grown;

namespace artgen {
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1 << "]";
}
}  // namespace artgen

namespace {

// The book's own pictures (not the pages' folders) and the home button beside its tools.
bool ours(const std::string& path) {
    const std::string desk = coloring::kBackground.picture, folder = desk.substr(0, desk.rfind('/') + 1);
    return path == common::kHomePicture ||
           (path.rfind(folder, 0) == 0 && path.find('/', folder.size()) == std::string::npos);
}

// Made once in memory by the pack's own jobs.
const Canvas& picture(const std::string& path) {
    static std::map<std::string, std::unique_ptr<Canvas>> all;
    static std::once_flag once;
    std::call_once(once, [] {
        for (const Job& job : allAssets().jobs()) {
            if (job.paths.empty() || !ours(job.paths.front())) continue;
            Output out;
            job.make(out);
            for (const auto& [p, bytes] : out.files()) all[p] = Canvas::fromPng(bytes);
        }
    });
    auto it = all.find(path);
    if (it == all.end()) throw std::runtime_error("no picture " + path);
    return *it->second;
}

// Straight RGB of the pixel whose bottom-left corner is (x, y).
struct Rgb {
    int r, g, b;
    double lightness() const { return (0.3 * r + 0.59 * g + 0.11 * b) / 255; }
    int distance(Rgb o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};
std::ostream& operator<<(std::ostream& os, Rgb c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

Rgb colourAt(const Canvas& c, int x, int y) {
    cairo_surface_flush(c.surface());
    const unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    const std::uint32_t px =
        *reinterpret_cast<const std::uint32_t*>(data + std::size_t(c.height() - 1 - y) * stride + 4 * x);
    const int a = px >> 24;
    auto un = [a](int v) { return a ? std::min(255, (v * 255 + a / 2) / a) : 0; };
    return {un((px >> 16) & 255), un((px >> 8) & 255), un(px & 255)};
}

bool overlaps(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
Box around(Vec at, double size) { return {at.x - size / 2, at.y - size / 2, at.x + size / 2, at.y + size / 2}; }

// Where the picture's pixels that show (above a faint edge) land, placed by its anchor at `at`.
Box shown(const Canvas& c, Vec at, Vec anchor = {0.5, 0.5}) {
    Box r{1e9, 1e9, -1e9, -1e9};
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.alphaAt(x, y) > 8) {
                r.x0 = std::min(r.x0, double(x)), r.x1 = std::max(r.x1, x + 1.0);
                r.y0 = std::min(r.y0, double(y)), r.y1 = std::max(r.y1, y + 1.0);
            }
    const double left = at.x - anchor.x * c.width(), bottom = at.y - anchor.y * c.height();
    return {left + r.x0, bottom + r.y0, left + r.x1, bottom + r.y1};
}

// How many border pixels are more than faintly covered.
int touchingEdges(const Canvas& c, bool bottom = true) {
    int n = 0;
    for (int x = 0; x < c.width(); ++x) n += c.alphaAt(x, c.height() - 1) > 8 || (bottom && c.alphaAt(x, 0) > 8);
    for (int y = 0; y < c.height(); ++y) n += c.alphaAt(0, y) > 8 || c.alphaAt(c.width() - 1, y) > 8;
    return n;
}

// The room the pages take and the corner buttons, which nothing of the book's own may enter.
const Box kPages[] = {bk::kPageArea, bk::kSpreadArea};
const Box kCornerButtons[] = {around(bk::kHomeAt, bk::kCornerButtonSize), around(bk::kPreviousAt, bk::kCornerButtonSize),
                              around(bk::kNextAt, bk::kCornerButtonSize)};

const Spot kTools[] = {bk::kTrash, bk::kEraser, bk::kRandom};

}  // namespace

TEST(ColoringBookArt, DeskLaysAWhiteSheetUnderThePagesAndCalmLightGroundsUnderToolsAndCrayons) {
    const Canvas& desk = picture(bk::kDesk.path);
    ASSERT_EQ(desk.width(), bk::kScreenW);
    ASSERT_EQ(desk.height(), bk::kScreenH);
    for (int y = 0; y < desk.height(); y += 31)
        for (int x = 0; x < desk.width(); x += 37) ASSERT_EQ(desk.alphaAt(x, y), 255) << x << "," << y;
    // Paper white wherever a page (or a half of the spread) may reach, so its white regions are
    // one with the sheet and its dark lines stand out.
    for (const Box& page : kPages)
        for (double y = page.y0; y < page.y1; y += 23)
            for (double x = page.x0; x < page.x1; x += 29) {
                const Rgb p = colourAt(desk, int(x), int(y));
                ASSERT_GE(std::min({p.r, p.g, p.b}), 250) << x << "," << y << " " << p;
            }
    // Under each round tool and a margin round it one even ground, nothing drawn there to muddle
    // the button.
    for (const Spot& tool : kTools) {
        SCOPED_TRACE(tool.path);
        const double r = tool.w / 2.0 + 10;
        const Rgb ground = colourAt(desk, int(tool.at.x), int(tool.at.y));
        for (double y = -r; y < r; y += 7)
            for (double x = -r; x < r; x += 7)
                if (std::hypot(x, y) <= r) {
                    ASSERT_LE(colourAt(desk, int(tool.at.x + x), int(tool.at.y + y)).distance(ground), 9) << x << "," << y;
                }
    }
    // Under the crayons, resting or raised, a light ground that the dark grey and the navy crayon
    // stand out from, and the tray even where it holds their feet.
    const Rgb tray = colourAt(desk, int(bk::crayon(0).at.x), 90);
    for (int i = 0; i < coloring::kCrayons; ++i) {
        const Spot s = bk::crayon(i);
        for (double y = 0; y < bk::kCrayonH + coloring::kCrayonRaise; y += 5)
            for (double x = s.at.x - bk::kCrayonW / 2.0; x < s.at.x + bk::kCrayonW / 2.0; x += 6) {
                const Rgb p = colourAt(desk, int(x), int(y));
                ASSERT_GE(p.lightness(), 0.72) << i << " at " << x << "," << y << " " << p;
                if (y > 10 && y < bk::kTrayTop - 30) {
                    ASSERT_LE(p.distance(tray), 9) << i << " at " << x << "," << y;
                }
            }
    }
}

TEST(ColoringBookArt, TitleStaysWholeAboveThePageAndClearOfTheHomeButton) {
    const Canvas& title = picture(bk::kTitle.path);
    EXPECT_EQ(touchingEdges(title), 0);
    const Box box = shown(title, bk::kTitle.at);
    EXPECT_GE(box.x0, 0) << box;
    EXPECT_LE(box.x1, bk::kScreenW) << box;
    EXPECT_LE(box.y1, bk::kScreenH) << box;
    for (const Box& page : kPages) EXPECT_GE(box.y0, page.y1) << box;
    for (const Box& button : kCornerButtons) EXPECT_FALSE(overlaps(box, grown(button, 16))) << box;
    // Large enough to read across the room.
    EXPECT_GT(box.x1 - box.x0, 500) << box;
    EXPECT_GT(box.y1 - box.y0, 90) << box;
}

TEST(ColoringBookArt, CrayonsShowTheirPaletteColourAndStandApartUnderThePage) {
    std::vector<Box> resting;
    for (int i = 0; i < coloring::kCrayons; ++i) {
        SCOPED_TRACE(i);
        const Spot s = bk::crayon(i);
        const Canvas& c = picture(s.path);
        ASSERT_LE(c.width(), 84);
        ASSERT_GE(c.height(), 240);
        ASSERT_LE(c.height(), 300);
        EXPECT_EQ(touchingEdges(c, false), 0);
        // The wax, the wrapper and the tip carry the very colour the crayon paints with.
        const eng::Color3B want = coloring::kPalette[i];
        for (double y : bk::kCrayonPlainY)
            for (int dx : {-6, 0, 6}) {
                const int x = c.width() / 2 + dx;
                ASSERT_EQ(c.alphaAt(x, int(y)), 255) << x << "," << y;
                const Rgb p = colourAt(c, x, int(y));
                EXPECT_LE(p.distance({want.r, want.g, want.b}), 3) << x << "," << y << " " << p;
            }
        // Standing on the bottom edge, its top low enough to leave the page clear when raised.
        const Box rest = shown(c, s.at, s.anchor);
        EXPECT_LE(rest.y0, 4) << rest;
        EXPECT_LE(rest.y1, 300) << rest;
        const Box raised{rest.x0, rest.y0 + coloring::kCrayonRaise, rest.x1, rest.y1 + coloring::kCrayonRaise};
        for (const Box& page : kPages) EXPECT_LT(raised.y1, page.y0 - 10) << raised;
        for (const Box& button : kCornerButtons) EXPECT_FALSE(overlaps(raised, grown(button, 16))) << raised;
        resting.push_back(rest);
    }
    // A gap between neighbours, so a finger knows which one it takes.
    for (std::size_t i = 1; i < resting.size(); ++i)
        EXPECT_GE(resting[i].x0 - resting[i - 1].x1, 6) << resting[i - 1] << " " << resting[i];
}

TEST(ColoringBookArt, ToolsAreRoundButtonsWithClearGapsOffThePage) {
    std::vector<std::pair<std::string, Box>> buttons;
    for (const Spot& tool : kTools) {
        SCOPED_TRACE(tool.path);
        const Canvas& c = picture(tool.path);
        EXPECT_EQ(c.width(), c.height());
        EXPECT_GE(c.width(), 150);
        EXPECT_LE(c.width(), 170);
        EXPECT_EQ(touchingEdges(c), 0);
        // Round: clear corners, a solid middle.
        for (auto [x, y] : {std::pair{6, 6}, {c.width() - 7, 6}, {6, c.height() - 7}, {c.width() - 7, c.height() - 7}})
            EXPECT_EQ(c.alphaAt(x, y), 0) << x << "," << y;
        EXPECT_EQ(c.alphaAt(c.width() / 2, c.height() / 2), 255);
        const Box box = shown(c, tool.at);
        for (const Box& page : kPages) EXPECT_FALSE(overlaps(box, grown(page, 40))) << box;
        buttons.push_back({tool.path, box});
    }
    buttons.push_back({common::kHomePicture, shown(picture(common::kHomePicture), bk::kHomeAt)});
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(overlaps(grown(buttons[i].second, 20), buttons[j].second))
                << buttons[i].first << " " << buttons[i].second << " and " << buttons[j].first << " " << buttons[j].second;
}
