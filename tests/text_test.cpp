// The generator's text module: its measurer agrees with the ink it draws however long the line,
// its fitter finds the largest size that fits, and words are picked out letter by letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "draw/canvas.h"
#include "draw/text.h"

using namespace artgen;

namespace {

// The box of the pixels that hold any ink, in pixels from the bottom-left corner.
struct Ink {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
};

Ink inkOf(const Canvas& c) {
    Ink k;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.alphaAt(x, y) > 0)
                k = {std::min(k.x0, x), std::min(k.y0, y), std::max(k.x1, x), std::max(k.y1, y)};
    return k;
}

// Draws with `draw` at the middle of a canvas `pad` pixels larger all round than `size` and
// checks that the ink fills the measured box: as wide and tall, and centred.
template <class Draw>
void expectInkFillsMeasure(TextSize size, Draw&& draw, const std::string& what) {
    constexpr int pad = 20;
    Canvas c(int(std::ceil(size.width)) + 2 * pad, int(std::ceil(size.height)) + 2 * pad);
    draw(c, Vec{c.width() / 2.0, c.height() / 2.0});
    const Ink k = inkOf(c);
    ASSERT_GE(k.x1, 0) << what << ": nothing drawn";
    // Partly covered edge pixels count as ink, so the ink may be up to a pixel or two wider.
    EXPECT_NEAR(k.width(), size.width, 2) << what;
    EXPECT_NEAR(k.height(), size.height, 2) << what;
    EXPECT_NEAR(k.x0, c.width() - 1 - k.x1, 1) << what << ": off centre across";
    EXPECT_NEAR(k.y0, c.height() - 1 - k.y1, 1) << what << ": off centre up and down";
}

TextStyle lineStyle(double size) {
    TextStyle s;
    s.size = size;
    s.outline = {palette::ink, 8};
    s.rim = 5;
    s.tracking = 1;
    return s;
}

}  // namespace

// cairo leaves glyphs some ten em outside a bounded surface out of the paths it makes; a line of
// more than twenty em shows whether the measurer or the centring ever work on one.
TEST(Lettering, MeasuresWordsAndLongLinesAsWideAsTheInkTheyDrawAndCentresThem) {
    const std::string line = "Brother finger, brother finger, where are you?";
    for (const std::string& text : {std::string("Mub"), line}) {
        const TextStyle style = lineStyle(60);
        const TextSize size = measureText(text, style);
        expectInkFillsMeasure(size, [&](Canvas& c, Vec at) { drawText(c, text, at, style); }, text);
    }
    EXPECT_GT(measureText(line, lineStyle(60)).width, 20 * 60);

    const BubblyStyle bubbly = rainbowTitle(60, 8);
    const TextSize size = measureBubbly(line, bubbly);
    EXPECT_GT(size.width, 20 * 60);
    expectInkFillsMeasure(size, [&](Canvas& c, Vec at) { drawBubbly(c, line, at, bubbly); }, "bubbly");
}

TEST(Lettering, FitsAtTheLargestWholeSizeThatFitsTheBox) {
    const std::string text = "Finger family, we love you!";
    const TextSize full = measureText(text, lineStyle(100));
    // Too wide at 100: the width decides.
    const TextStyle byWidth = fitted(text, lineStyle(100), full.width * 0.6, 1e9);
    EXPECT_EQ(byWidth.size, std::floor(byWidth.size));
    EXPECT_LE(measureText(text, byWidth).width, full.width * 0.6);
    EXPECT_GT(measureText(text, lineStyle(byWidth.size + 1)).width, full.width * 0.6);
    // Too tall: the height decides.
    const TextStyle byHeight = fitted(text, lineStyle(100), 1e9, 60);
    EXPECT_LE(measureText(text, byHeight).height, 60);
    EXPECT_GT(measureText(text, lineStyle(byHeight.size + 1)).height, 60);
    // A style that fits keeps its size, whole or not.
    EXPECT_EQ(fitted(text, lineStyle(42.5), full.width, 1e9).size, 42.5);

    // Bubbly lettering fits by its own ink box, shadow included.
    const TextSize title = measureBubbly(text, rainbowTitle(100, 8));
    const BubblyStyle bubbly = fitted(text, rainbowTitle(100, 8), title.width / 2, title.height);
    EXPECT_LE(measureBubbly(text, bubbly).width, title.width / 2);
    EXPECT_GT(measureBubbly(text, rainbowTitle(bubbly.size + 1, 8)).width, title.width / 2);
}

TEST(Lettering, PicksOutEveryOccurrenceOfAWordInAnyCase) {
    const Colour plain = palette::orange, word = palette::blue;
    const std::string text = "Baby finger, baby finger";
    const std::vector<Colour> colours = wordColours(text, plain, "BABY", word);
    ASSERT_EQ(colours.size(), text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool inWord = i < 4 || (i >= 13 && i < 17);
        EXPECT_EQ(colours[i].b, (inWord ? word : plain).b) << i;
    }
    for (const Colour& c : wordColours(text, plain, "", word)) EXPECT_EQ(c.b, plain.b);
}
