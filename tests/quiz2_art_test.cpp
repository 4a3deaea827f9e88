// The finger math's, whose-finger quiz's and puppet catch's pictures as generated (math_hands.cpp,
// whom_cards.cpp, quiz_titles.cpp), seen at the places the descriptions put them: each counting
// hand raises as many separate fingers as it counts (the thumb only at five) and stays under the
// number cards as they grow when tapped, the member cards are one size and keep apart as one pulses,
// and the titles keep clear of the home button and of the cards below them, the memory title
// lettered as large as the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/HostFigures.h"
#include "draw/canvas.h"
#include "draw/quiz_kit.h"
#include "draw/stage_kit.h"
#include "generated_pictures.h"

using namespace artgen;
namespace qa = artgen::quizart;

namespace {

const testart::GeneratedPictures generated({"img/math_finger/", "img/whom_finger/", "img/memory_finger/title"});

// The screen box of a picture's ink (alpha above 16), placed at `at` by `anchor`, scaled by `scale`.
Box inkOnScreen(const Canvas& c, Vec at, Vec anchor = {0.5, 0.5}, double scale = 1) {
    int x0 = c.width(), y0 = c.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.alphaAt(x, y) > 16)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    auto sx = [&](double x) { return at.x + (x - c.width() * anchor.x) * scale; };
    auto sy = [&](double y) { return at.y + (y - c.height() * anchor.y) * scale; };
    return {sx(x0), sy(y0), sx(x1 + 1), sy(y1 + 1)};
}

// The separate opaque stretches met walking an arc about the palm, from the thumb's side (the left,
// a little below level) over the top to the little finger's; with the angle (degrees, 0 to the
// right, counter-clockwise) at which the first begins.
struct Crossing {
    int runs = 0;
    double firstAt = -1;
};
Crossing fingersCrossed(const Canvas& hand) {
    const Vec centre{hand.width() / 2.0, hand.height() / 3.0};
    const double r = hand.height() * 0.37;
    Crossing out;
    bool inside = false;
    for (double deg = 200; deg >= -20; deg -= 0.25) {
        const double a = deg * M_PI / 180;
        const int x = int(centre.x + r * std::cos(a)), y = int(centre.y + r * std::sin(a));
        const bool opaque = x >= 0 && y >= 0 && x < hand.width() && y < hand.height() && hand.alphaAt(x, y) > 128;
        if (opaque && !inside) {
            if (out.runs++ == 0) out.firstAt = deg;
        }
        inside = opaque;
    }
    return out;
}

}  // namespace

TEST(Quiz2Art, EachHandRaisesItsCountOfSeparateFingersTheThumbOnlyAtFive) {
    for (int i = 0; i < math::kCounts; ++i) {
        SCOPED_TRACE(math::kHands[i]);
        const Canvas& hand = generated(math::kHands[i]);
        EXPECT_EQ(hand.width(), qa::kHandW);
        EXPECT_EQ(hand.height(), qa::kHandH);
        EXPECT_EQ(testart::touchingEdges(hand, false), 0);
        // The wrist stands on the bottom edge's middle.
        EXPECT_GT(hand.alphaAt(hand.width() / 2, 12), 200);
        const Crossing crossing = fingersCrossed(hand);
        EXPECT_EQ(crossing.runs, i + 1);
        // The thumb comes last: it stands out at the left only when all five are up.
        if (i + 1 < 5)
            EXPECT_LT(crossing.firstAt, 140);
        else
            EXPECT_GT(crossing.firstAt, 140);
    }
}

TEST(Quiz2Art, HandsStayUnderTheTappedNumberCardsAndClearOfTheHosts) {
    const Canvas& card = generated(quiz::kNumberCards[1]);
    const double cardsBottom = math::kCards[0].y - card.height() * qa::kTappedScale / 2;
    for (const char* path : math::kHands) {
        SCOPED_TRACE(path);
        const Box ink = inkOnScreen(generated(path), vec(math::kHandAt), vec(math::kHandAnchor));
        EXPECT_LT(ink.y1, cardsBottom - 20);
        EXPECT_GT(ink.x0, 0);
        EXPECT_LT(ink.x1, qa::kScreenW);
        const double half = std::max(hosts::kFigures[hosts::BROTHER_FIGURE].size.width,
                                     hosts::kFigures[hosts::SISTER_FIGURE].size.width) / 2;
        for (const layout::Sprite& host : {quiz::kBrother, quiz::kSister}) {
            EXPECT_TRUE(ink.x1 < host.position.x - half || ink.x0 > host.position.x + half) << host.position.x;
        }
    }
}

TEST(Quiz2Art, MemberCardsAreOneSizeAndKeepApartAsOnePulses) {
    std::string previous;
    for (const char* path : whom::kMemberCards) {
        SCOPED_TRACE(path);
        const Canvas& card = generated(path);
        EXPECT_EQ(card.width(), qa::kMemberW);
        EXPECT_EQ(card.height(), qa::kMemberH);
        EXPECT_EQ(testart::touchingEdges(card), 0);
        // Whole cards: opaque in the middle.
        EXPECT_EQ(card.alphaAt(card.width() / 2, card.height() / 2), 255);
        for (int k = 0; k + 1 < 3; ++k) {
            const Box a = inkOnScreen(card, vec(whom::kCards[k]), {0.5, 0.5}, qa::kTappedScale);
            const double gap = whom::kCards[k + 1].x - whom::kCards[k].x - (a.x1 - a.x0);
            EXPECT_GE(gap, qa::kMemberGap);
        }
    }
}

TEST(Quiz2Art, TitlesKeepClearOfTheHomeButtonAndTheCards) {
    const double mathCards = math::kCards[0].y + generated(quiz::kNumberCards[1]).height() * qa::kTappedScale / 2;
    const double whomCards = whom::kCards[0].y + generated(whom::kMemberCards[0]).height() * qa::kTappedScale / 2;
    // The catch's highest silhouette, a finger picture at the catch's scale.
    const double catchTop = catching::kLevelTable[catching::kLevels - 1].at[0].y + stage::kFingerH * catching::kScale / 2;
    const struct {
        const layout::Sprite& row;
        double below;
    } titles[] = {{math::kTitle, mathCards}, {whom::kTitle, whomCards}, {catching::kTitle, catchTop}};
    for (const auto& t : titles) {
        SCOPED_TRACE(t.row.picture);
        const Canvas& title = generated(t.row.picture);
        EXPECT_EQ(testart::touchingEdges(title), 0);
        const Box ink = inkOnScreen(title, vec(t.row.position));
        EXPECT_GT(ink.x0, qa::kHomeAt.x + qa::kHomeSize / 2.0 + qa::kButtonGap);
        EXPECT_LT(ink.x1, qa::kScreenW);
        EXPECT_LT(ink.y1, qa::kScreenH);
        EXPECT_GT(ink.y0, t.below + qa::kTitleGap / 2);
        EXPECT_GE(ink.y1 - ink.y0, 100);
    }
}

TEST(Quiz2Art, TheMemoryTitleIsLetteredAsLargeAsTheWhoseFingerTitle) {
    // Its lettering keeps above the memory cards' top row and is still as tall as the others'.
    const Box memory = inkOnScreen(generated(memory::kTitle.picture), vec(memory::kTitle.position));
    const Box whom = inkOnScreen(generated(whom::kTitle.picture), vec(whom::kTitle.position));
    EXPECT_NEAR(memory.y1 - memory.y0, whom.y1 - whom.y0, 8);
    EXPECT_GE(memory.x1 - memory.x0, 0.9 * (whom.x1 - whom.x0));
}
