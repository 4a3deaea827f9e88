// The number cards of the quiz games: the digits 0 to 9, each a big white numeral with the ink
// outline on a card of its own bright colour, with as many dots below it as it counts (so a child
// who does not know the numeral yet can count it); and the question mark that stands for a gap in
// the row: a see-through card with a dashed outline round a big orange "?", a place waiting to be
// filled. All share one size (draw/quiz_kit.h).
#include <algorithm>
#include <string>

#include "draw/paint.h"
#include "draw/quiz_kit.h"
#include "draw/text.h"
#include "draw/ui_kit.h"
#include "framework/registry.h"

using namespace artgen;
using namespace artgen::quizart;

namespace {

constexpr Vec kMiddle{kNumberW / 2.0, kNumberH / 2.0};
constexpr Vec kNumeralAt{kMiddle.x, 160};  // the numeral's ink box centre, above the dots
constexpr double kNumeralBox = 156;        // the tallest numeral fills this height

const Colour kCardColours[quiz::kDigits] = {
    Colour::hex(0xf0504a), Colour::hex(0xff9a2e), Colour::hex(0xe8b21f), Colour::hex(0x6cc644), Colour::hex(0x2ec4b6),
    Colour::hex(0x3d9df2), Colour::hex(0x6673ea), Colour::hex(0x9b6bdf), Colour::hex(0xf2508c), Colour::hex(0xff7b5c)};

Shape body() {
    return roundRect(kNumberInset, kNumberInset, kNumberW - 2 * kNumberInset, kNumberH - 2 * kNumberInset,
                     kNumberRadius);
}

TextStyle numeralStyle(double size) { return ui::buttonLettering(size, 9); }

// One em size for every numeral, so the cards read alike: the largest at which each fits its box.
double numeralSize() {
    return largestSize(300, [](double size) {
        for (int d = 0; d < quiz::kDigits; ++d) {
            const TextSize t = measureText(std::to_string(d), numeralStyle(size));
            if (t.width > kNumberW - 56 || t.height > kNumeralBox) return false;
        }
        return true;
    });
}

// `n` dots in up to two rows of five, centred under the numeral.
void dots(Canvas& c, int n) {
    constexpr double r = 11, step = 31;
    const int rows = n > 5 ? 2 : 1;
    for (int row = 0; row < rows; ++row) {
        const int inRow = row == 0 ? std::min(n, 5) : n - 5;
        const double y = rows == 1 ? 46 : 62 - row * 29;
        for (int i = 0; i < inRow; ++i) {
            const Vec at{kMiddle.x + (i - (inRow - 1) / 2.0) * step, y};
            toon(c, circle(at, r), Toon(palette::white).shadow(0.1).noGlint().outline({palette::ink, 4}));
        }
    }
}

void numberCard(Canvas& c, int digit, double size) {
    ui::buttonBody(c, body(), kCardColours[digit], kNumberInk);
    drawText(c, std::to_string(digit), kNumeralAt, numeralStyle(size));
    dots(c, digit);
}

// The gap: a faint white card, its outline dashed, the question mark big in the middle.
void questionCard(Canvas& c) {
    fill(c, body(), Colour::hex(0xffffff, 0.5));
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        const double dash[] = {26, 17};
        cairo_set_dash(cr, dash, 2, 8);
        stroke(c, body(), palette::ink, kNumberInk);
    });
    ui::drawQuestionMark(c, {kMiddle.x, kMiddle.y + 2}, 190, palette::orange, 8);
}

}  // namespace

ARTGEN_FAMILY(number_cards) {
    const double size = numeralSize();
    for (int d = 0; d < quiz::kDigits; ++d)
        r.picture(quiz::kNumberCards[d], kNumberW, kNumberH, [d, size](Canvas& c) { numberCard(c, d, size); });
    r.picture(quiz::kQuestionCard, kNumberW, kNumberH, questionCard);
}
