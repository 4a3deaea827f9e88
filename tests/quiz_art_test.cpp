// The quiz games' pictures as generated (assets/quiz_*.cpp), seen at the places the descriptions put
// them: the table is a whole opaque screen that lies calm under every card place, and the titles stay
// on screen clear of the home button.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "draw/canvas.h"
#include "draw/quiz_kit.h"
#include "generated_pictures.h"
#include "scenes/layouts/MemoryLayout.h"
#include "scenes/layouts/MissingLayout.h"

using namespace artgen;
namespace qa = artgen::quizart;

namespace {

const testart::GeneratedPictures generated({"img/memory_finger/", "img/math_finger/"});

// The straight colour of an opaque pixel whose bottom-left corner is (x, y).
std::array<int, 3> colourAt(const Canvas& c, int x, int y) {
    cairo_surface_flush(c.surface());
    const unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    const auto px = *reinterpret_cast<const std::uint32_t*>(data + (c.height() - 1 - y) * stride + 4 * x);
    return {int(px >> 16 & 0xff), int(px >> 8 & 0xff), int(px & 0xff)};
}

// The screen box of a picture's ink (alpha above 16), the picture centred at `at` and scaled by
// `scale`.
Box inkOnScreen(const Canvas& c, Vec at, double scale) {
    int x0 = c.width(), y0 = c.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.alphaAt(x, y) > 16) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    auto sx = [&](double x) { return at.x + (x - c.width() / 2.0) * scale; };
    auto sy = [&](double y) { return at.y + (y - c.height() / 2.0) * scale; };
    return {sx(x0), sy(y0), sx(x1 + 1), sy(y1 + 1)};
}

// Every place a quiz game puts a card: the memory cards of every level, the missing numbers' row
// and tiles.
std::vector<Vec> cardPlaces() {
    std::vector<Vec> at;
    for (const memory::Level& level : memory::kLayouts)
        for (int i = 0; i < level.cards; ++i) at.push_back(vec(level.at[i]));
    for (eng::Vec2 p : missing::kRow) at.push_back(vec(p));
    for (eng::Vec2 p : missing::kTiles) at.push_back(vec(p));
    return at;
}

}  // namespace

TEST(QuizArt, TableIsAWholeScreenLyingCalmUnderEveryCardPlace) {
    const Canvas& table = generated(qa::kTable.path);
    ASSERT_EQ(table.width(), qa::kScreenW);
    ASSERT_EQ(table.height(), qa::kScreenH);
    for (int y = 0; y < table.height(); y += 29)
        for (int x = 0; x < table.width(); x += 31) ASSERT_EQ(table.alphaAt(x, y), 255) << x << "," << y;
    // Round the middle of every card place the rug shows one quiet colour: no line, pattern or toy
    // that would compete with the cards and the puppets on them.
    const std::array<int, 3> field = colourAt(table, 1024, 700);
    for (Vec at : cardPlaces())
        for (double dy = -70; dy <= 70; dy += 10)
            for (double dx = -100; dx <= 100; dx += 10) {
                const std::array<int, 3> c = colourAt(table, int(at.x + dx), int(at.y + dy));
                int off = 0;
                for (int k = 0; k < 3; ++k) off = std::max(off, std::abs(c[k] - field[k]));
                ASSERT_LE(off, 24) << at.x + dx << "," << at.y + dy;
            }
}

TEST(QuizArt, TitlesStayOnScreenClearOfTheHomeButton) {
    for (const layout::Sprite& row : {memory::kTitle, missing::kTitle}) {
        SCOPED_TRACE(row.picture);
        const Canvas& title = generated(row.picture);
        EXPECT_EQ(testart::touchingEdges(title), 0);
        const Box ink = inkOnScreen(title, vec(row.position), row.scale);
        EXPECT_GE(ink.x0, 0);
        EXPECT_LE(ink.x1, qa::kScreenW);
        EXPECT_LE(ink.y1, qa::kScreenH);
        // Left of the title only the home button, and the title keeps its distance from it.
        EXPECT_GT(ink.x0, qa::kHomeAt.x + qa::kHomeSize / 2.0 + qa::kButtonGap);
        // Big enough to read from across the table.
        EXPECT_GT(ink.y1 - ink.y0, 110);
    }
}
