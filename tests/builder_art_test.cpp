// The family builder's pictures as generated (assets/builder_*.cpp), seen at the places its
// description puts them: each finger marker glows round its own finger of the big hand, the
// pointing hand's fingertip is its anchor, the prompts keep clear of the home button, the strip's
// arrows stay beside the card window, the hint's ring is round, and the caption floats over the
// play button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "draw/canvas.h"
#include "draw/stage_kit.h"
#include "generated_pictures.h"
#include "scenes/layouts/PlayLayout.h"

using namespace artgen;
namespace st = artgen::stage;

namespace {

// The builder's own pictures, and those it shows them with: the hand, the play button and the
// corner buttons.
const testart::GeneratedPictures generated({
    play::kMembers[0].marker.picture, play::kMembers[1].marker.picture, play::kMembers[2].marker.picture,
    play::kMembers[3].marker.picture, play::kMembers[4].marker.picture, play::kMembers[0].prompt,
    play::kMembers[1].prompt, play::kMembers[2].prompt, play::kMembers[3].prompt, play::kMembers[4].prompt,
    play::kHintCircle.picture, play::kHintHand.picture, play::kStripBack.picture, play::kStripForward.picture,
    play::kCaption.picture, play::kPlayButton.picture, play::kHand.picture, play::kHome.picture,
    play::kStartAgain.picture});

using testart::touchingEdges;

// A picture shown by a sprite row (unturned): the alpha it shows at a point of the parent's space.
int alphaAt(const Canvas& c, const layout::Sprite& row, Vec p) {
    const eng::Vec2 q = row.inPicture({p.x, p.y}, {double(c.width()), double(c.height())});
    return c.alphaAt(int(std::floor(q.x)), int(std::floor(q.y)));
}

// Where the scene shows a picture's pixel (x, y), for a sprite row (unturned).
Vec onScreen(const Canvas& c, const layout::Sprite& row, double x, double y) {
    return {row.position.x + (x - row.anchor.x * c.width()) * row.scale,
            row.position.y + (y - row.anchor.y * c.height()) * row.scale};
}

// The fingertips in the builder: each member's puppet point and turn, in the scene.
struct Cap {
    Vec at;
    Vec up, side;  // along the finger toward its tip, and across it to the right
};
Cap builderCap(int m) {
    const Vec up = st::direction(play::kMembers[m].angle);
    return {vec(play::kMembers[m].fingertip), up, {up.y, -up.x}};
}

}  // namespace

TEST(BuilderArt, MarkersGlowRoundTheirOwnFinger) {
    const Canvas& hand = generated(play::kHand.picture);
    for (int m = 0; m < 5; ++m) {
        SCOPED_TRACE(testing::Message() << "member " << m);
        const layout::Sprite& row = play::kMembers[m].marker;
        const Canvas& marker = generated(row.picture);
        EXPECT_EQ(touchingEdges(marker), 0);
        const Cap cap = builderCap(m);
        // Across the finger, from just below the puppet's point down to where the palm begins: the
        // finger's own ink edges, found on the hand, have the marker's bright band right outside
        // them on both sides and its light wash between them, and the glow ends soon after.
        for (double along = -20; along >= -120; along -= 20) {
            SCOPED_TRACE(testing::Message() << "at " << along);
            const Vec mid = cap.at + cap.up * along;
            auto handAt = [&](double across) { return alphaAt(hand, play::kHand, mid + cap.side * across); };
            auto markerAt = [&](double across) { return alphaAt(marker, row, mid + cap.side * across); };
            ASSERT_EQ(handAt(0), 255);
            double left = 0, right = 0;
            while (handAt(left - 1) >= 128 && left > -120) --left;
            while (handAt(right + 1) >= 128 && right < 120) ++right;
            for (double d = 3; d <= 8; ++d) {
                EXPECT_GE(markerAt(left - d), 200) << "left, " << d << " out";
                EXPECT_GE(markerAt(right + d), 200) << "right, " << d << " out";
            }
            for (double across = left + 12; across <= right - 12; across += 4) {
                EXPECT_GE(markerAt(across), 40) << across;
                EXPECT_LE(markerAt(across), 160) << across;
            }
            EXPECT_LT(markerAt(left - 50), 16);
            EXPECT_LT(markerAt(right + 50), 16);
        }
        // Nothing of the marker beyond the fingertip's glow.
        EXPECT_EQ(alphaAt(marker, row, cap.at + cap.up * 60), 0);
    }
}

TEST(BuilderArt, PointingHandsFingertipIsItsAnchor) {
    const layout::Sprite& row = play::kHintHand;
    const Canvas& pointer = generated(row.picture);
    EXPECT_EQ(touchingEdges(pointer), 0);
    const Vec anchor{row.anchor.x * pointer.width(), row.anchor.y * pointer.height()};
    // The hand's bulk lies behind its fingertip: the fingertip is the hand's furthest point in the
    // direction it points in, from its middle through the anchor.
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < pointer.height(); ++y)
        for (int x = 0; x < pointer.width(); ++x)
            if (pointer.alphaAt(x, y) >= 128) sx += x, sy += y, ++n;
    ASSERT_GT(n, 0);
    const Vec middle{sx / n, sy / n}, d = anchor - middle;
    const double len = std::hypot(d.x, d.y);
    const Vec dir = d * (1 / len);
    EXPECT_LT(dir.x, -0.3);  // to the left
    EXPECT_GT(dir.y, 0.5);   // and up
    Vec furthest = middle;
    double best = -1e9;
    for (int y = 0; y < pointer.height(); ++y)
        for (int x = 0; x < pointer.width(); ++x) {
            const double reach = (x + 0.5 - middle.x) * dir.x + (y + 0.5 - middle.y) * dir.y;
            if (pointer.alphaAt(x, y) >= 128 && reach > best) best = reach, furthest = {x + 0.5, y + 0.5};
        }
    EXPECT_NEAR(furthest.x, anchor.x, 9);
    EXPECT_NEAR(furthest.y, anchor.y, 9);
    // Skin right behind the tip.
    const Vec inside = anchor - dir * 12;
    EXPECT_EQ(pointer.alphaAt(int(inside.x), int(inside.y)), 255);
}

TEST(BuilderArt, PromptsKeepClearOfTheHomeButton) {
    const layout::Button& home = play::kHome;
    const double half = generated(home.picture).width() / 2.0 + st::kButtonGap;
    for (int m = 0; m < 5; ++m) {
        SCOPED_TRACE(play::kMembers[m].prompt);
        const Canvas& c = generated(play::kMembers[m].prompt);
        EXPECT_EQ(touchingEdges(c), 0);
        // It drops in from wholly above the screen to rest wholly on it.
        layout::Sprite resting = play::prompt(m);
        EXPECT_GE(resting.position.y - c.height() / 2.0, st::kScreenH);
        resting.position = play::kPromptAt;
        const Vec low = onScreen(c, resting, 0, 0), high = onScreen(c, resting, c.width(), c.height());
        EXPECT_GE(low.x, 0);
        EXPECT_LE(high.x, st::kScreenW);
        EXPECT_LE(high.y, st::kScreenH);
        int inside = 0, wide = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                if (c.alphaAt(x, y) < 16) continue;
                const Vec p = onScreen(c, resting, x + 0.5, y + 0.5);
                inside += std::abs(p.x - home.position.x) < half && std::abs(p.y - home.position.y) < half;
                wide = std::max(wide, x);
            }
        EXPECT_EQ(inside, 0);
        EXPECT_GT(wide, c.width() * 0.9);  // a banner across the top
    }
}

TEST(BuilderArt, StripArrowsStayBesideTheCardWindow) {
    const double homeHalf = generated(play::kHome.picture).height() / 2.0;
    const double startAgainHalf = generated(play::kStartAgain.picture).height() / 2.0;
    for (const layout::Button* b : {&play::kStripBack, &play::kStripForward}) {
        SCOPED_TRACE(b->picture);
        const Canvas& c = generated(b->picture);
        EXPECT_EQ(touchingEdges(c), 0);
        const double x0 = b->position.x - c.width() / 2.0, x1 = x0 + c.width();
        EXPECT_TRUE(x1 <= play::kWindow.origin.x || x0 >= play::kWindow.origin.x + play::kWindow.size.width);
        // Clear of the buttons above and below them, and a big target beside the cards.
        const double y1 = b->position.y + c.height() / 2.0, y0 = y1 - c.height();
        EXPECT_LT(y1, play::kHome.position.y - homeHalf - st::kButtonGap);
        EXPECT_GT(y0, play::kStartAgain.position.y + startAgainHalf + st::kButtonGap);
        EXPECT_GE(c.height(), st::kFingerH * 0.6);
    }
}

TEST(BuilderArt, HintRingIsRoundWithABrightBand) {
    const Canvas& ring = generated(play::kHintCircle.picture);
    EXPECT_EQ(touchingEdges(ring), 0);
    EXPECT_EQ(ring.width(), ring.height());
    // Light in the middle; out along every direction the band is fully bright somewhere.
    const double mid = ring.width() / 2.0;
    EXPECT_LT(ring.alphaAt(int(mid), int(mid)), 64);
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        int best = 0;
        for (double r = mid * 0.4; r < mid; r += 1)
            best = std::max(best, ring.alphaAt(int(mid + r * std::cos(a)), int(mid + r * std::sin(a))));
        EXPECT_EQ(best, 255) << k;
    }
}

TEST(BuilderArt, CaptionFloatsJustOverThePlayButton) {
    const Canvas& caption = generated(play::kCaption.picture);
    const Canvas& button = generated(play::kPlayButton.picture);
    EXPECT_EQ(touchingEdges(caption), 0);
    int buttonTop = 0, captionBottom = caption.height();
    for (int y = 0; y < button.height(); ++y)
        for (int x = 0; x < button.width(); ++x)
            if (button.alphaAt(x, y) >= 128) buttonTop = std::max(buttonTop, y);
    for (int y = 0; y < caption.height(); ++y)
        for (int x = 0; x < caption.width(); ++x)
            if (caption.alphaAt(x, y) >= 128) captionBottom = std::min(captionBottom, y);
    // In the button's space the caption's anchor is the button's top middle.
    const double captionBase = button.height() - play::kCaption.anchor.y * caption.height();
    EXPECT_GT(captionBase + captionBottom, buttonTop + 4);
    EXPECT_LT(captionBase + captionBottom, buttonTop + 60);
}
