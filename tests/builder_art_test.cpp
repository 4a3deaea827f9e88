// The family builder's pictures as generated (assets/builder_*.cpp), seen at the places its
// description puts them: the prompts keep clear of the home button.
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

// The builder's own pictures, and those it shows them with: the corner buttons.
const testart::GeneratedPictures generated({play::kMembers[0].prompt, play::kMembers[1].prompt, play::kMembers[2].prompt,
                                            play::kMembers[3].prompt, play::kMembers[4].prompt, play::kHome.picture});

using testart::touchingEdges;

// Where the scene shows a picture's pixel (x, y), for a sprite row (unturned).
Vec onScreen(const Canvas& c, const layout::Sprite& row, double x, double y) {
    return {row.position.x + (x - row.anchor.x * c.width()) * row.scale,
            row.position.y + (y - row.anchor.y * c.height()) * row.scale};
}

}  // namespace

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
