// The quiz games' pictures as generated (assets/quiz_table.cpp, quiz_titles.cpp, memory_cards.cpp,
// number_cards.cpp), seen at the places the descriptions put them: the table is a whole opaque screen
// that lies calm under every card place, the titles stay on screen clear of the home button, the
// memory cards of every level keep clear of each other, of the hosts and of the title, with every
// memory theme's puppet standing inside the face, and the number cards keep clear of each other, the
// title and the hosts in the row and among the tiles at every scale they show at, the question mark
// plainly a gap; and the spoken numbers are short words at the voices' loudness.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "characters/HostFigures.h"
#include "characters/PuppetRig.h"
#include "characters/Themes.h"
#include "draw/canvas.h"
#include "draw/quiz_kit.h"
#include "framework/registry.h"
#include "generated_pictures.h"
#include "scenes/layouts/MathLayout.h"
#include "scenes/layouts/MemoryLayout.h"
#include "scenes/layouts/MissingLayout.h"
#include "scenes/layouts/WhomLayout.h"
#include "sound/loudness.h"
#include "sound/mp3.h"

using namespace artgen;
namespace qa = artgen::quizart;

namespace {

const testart::GeneratedPictures generated({"img/memory_finger/", "img/math_finger/", "img/ui/characters/"});

using testart::colourAt;

// The screen box of a picture's ink (alpha above 16), the picture centred at `at` and scaled by
// `scale`.
Box inkOnScreen(const Canvas& c, Vec at, double scale) {
    int x0 = c.width(), y0 = c.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.alphaAt(x, y) > 16)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    auto sx = [&](double x) { return at.x + (x - c.width() / 2.0) * scale; };
    auto sy = [&](double y) { return at.y + (y - c.height() / 2.0) * scale; };
    return {sx(x0), sy(y0), sx(x1 + 1), sy(y1 + 1)};
}

// Whether any pixel of a host in either pose (alpha above 16), standing where its row puts it, lies
// in the box.
bool hostIn(const Box& b) {
    const layout::Sprite* rows[2] = {&quiz::kBrother, &quiz::kSister};
    for (int f = 0; f < hosts::FIGURES; ++f)
        for (const char* picture : hosts::kFigures[f].poses) {
            const Canvas& pose = generated(picture);
            const Vec origin{rows[f]->position.x - rows[f]->anchor.x * pose.width(),
                             rows[f]->position.y - rows[f]->anchor.y * pose.height()};
            for (int y = std::max(0, int(b.y0 - origin.y)); y < std::min(pose.height(), int(b.y1 - origin.y) + 1); ++y)
                for (int x = std::max(0, int(b.x0 - origin.x)); x < std::min(pose.width(), int(b.x1 - origin.x) + 1);
                     ++x)
                    if (pose.alphaAt(x, y) > 16) return true;
        }
    return false;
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

TEST(QuizArt, EveryCardOfEveryLevelLiesOnTheRugsField) {
    // All round the edge of each card, as large as it shows, the rug's field: not its border, not
    // the skirting board. The memory cards at every level's places, the whose-finger cards as they
    // pulse, the number cards of the missing numbers' row as they are counted, its tiles and the
    // finger math's cards as they grow when tapped.
    const Canvas& table = generated(qa::kTable.path);
    const std::array<int, 3> field = colourAt(table, 1024, 700);
    struct Card {
        Vec at;
        double w, h;
    };
    std::vector<Card> cards;
    for (const memory::Level& level : memory::kLayouts)
        for (int i = 0; i < level.cards; ++i) cards.push_back({vec(level.at[i]), qa::kCardW, qa::kCardH});
    for (eng::Vec2 p : whom::kCards)
        cards.push_back({vec(p), qa::kMemberW * qa::kTappedScale, qa::kMemberH * qa::kTappedScale});
    const double counted = missing::kCountScale;
    for (eng::Vec2 p : missing::kRow) cards.push_back({vec(p), qa::kNumberW * counted, qa::kNumberH * counted});
    for (eng::Vec2 p : missing::kTiles) cards.push_back({vec(p), double(qa::kNumberW), double(qa::kNumberH)});
    for (eng::Vec2 p : math::kCards)
        cards.push_back({vec(p), qa::kNumberW * qa::kTappedScale, qa::kNumberH * qa::kTappedScale});
    for (const Card& c : cards) {
        SCOPED_TRACE(testing::Message() << "card at " << c.at.x << "," << c.at.y);
        int off = 0;
        for (double u = 0; u <= 1.0001; u += 0.05)
            for (const Vec edge : {Vec{u, 0}, Vec{u, 1}, Vec{0, u}, Vec{1, u}}) {
                const int x = int(c.at.x + (edge.x - 0.5) * c.w), y = int(c.at.y + (edge.y - 0.5) * c.h);
                const std::array<int, 3> seen = colourAt(table, x, y);
                int d = 0;
                for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(seen[k] - field[k]));
                off += d > 24;
            }
        EXPECT_EQ(off, 0);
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
        EXPECT_GE(ink.y1 - ink.y0, 100);
    }
}

TEST(QuizArt, MemoryCardsOfEveryLevelKeepClearOfEachOtherTheHostsAndTheTitle) {
    const Canvas& face = generated(memory::kFace);
    EXPECT_EQ(face.width(), qa::kCardW);
    EXPECT_EQ(face.height(), qa::kCardH);
    EXPECT_EQ(testart::touchingEdges(face), 0);
    for (const char* path : memory::kBacks) {
        SCOPED_TRACE(path);
        const Canvas& back = generated(path);
        ASSERT_EQ(back.width(), face.width());
        ASSERT_EQ(back.height(), face.height());
        // The face, centred on its back, hides it: no edge of the back peeks out round it.
        int peeking = 0;
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x) peeking += back.alphaAt(x, y) > face.alphaAt(x, y) + 8;
        EXPECT_EQ(peeking, 0);
    }
    const double w = face.width(), h = face.height();
    const Box title =
        inkOnScreen(generated(memory::kTitle.picture), vec(memory::kTitle.position), memory::kTitle.scale);
    for (int level = 0; level < memory::kLevels; ++level) {
        const memory::Level& l = memory::kLayouts[level];
        for (int i = 0; i < l.cards; ++i) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", card " << i);
            const Vec at = vec(l.at[i]);
            for (int j = i + 1; j < l.cards; ++j) {
                const double apartX = std::abs(l.at[j].x - at.x) - w, apartY = std::abs(l.at[j].y - at.y) - h;
                EXPECT_GE(std::max(apartX, apartY), qa::kCardGap) << "card " << j;
            }
            const Box grown{at.x - w / 2 - qa::kCardGap, at.y - h / 2 - qa::kCardGap, at.x + w / 2 + qa::kCardGap,
                            at.y + h / 2 + qa::kCardGap};
            EXPECT_GE(grown.x0, 0);
            EXPECT_LE(grown.x1, qa::kScreenW);
            // The cards lie over the title: the top row stays below its lettering.
            if (grown.x1 > title.x0 && grown.x0 < title.x1) {
                EXPECT_LT(at.y + h / 2 + qa::kTitleGap, title.y0);
            }
        }
    }
}

// Every puppet the memory cards draw from, by its rig's part boxes at rest, stands on the face where
// the memory scene puts it (on the bottom middle, lifted and scaled as its description says), within
// its sides; only the tallest heads and hats may peek a little over its top edge, and a tail a little
// past a side.
TEST(QuizArt, EveryMemoryPuppetStandsInsideTheFace) {
    const double top = qa::kCardH + 30;
    const double left = qa::kCardInset + qa::kCardRim - 20, right = qa::kCardW - qa::kCardInset - qa::kCardRim + 20;
    // The feet stand on the card, above its outline.
    EXPECT_GE(memory::kPuppetLift, qa::kCardInset + qa::kCardInk / 2);
    for (int theme : themes::kMemoryThemes)
        for (int member = 0; member < themes::kMemberCount; ++member) {
            const rig::Puppet& p = *rig::puppet(theme, member);
            SCOPED_TRACE(p.folder());
            // The parts' pictures in the container's space, a nested part's within its parent's.
            std::vector<Box> boxes;
            for (const rig::Part& part : p.parts) {
                const Vec origin = part.parent < 0 ? Vec{} : Vec{boxes[part.parent].x0, boxes[part.parent].y0};
                const double x0 = origin.x + part.box.position.x - part.box.anchor.x * part.box.size.width;
                const double y0 = origin.y + part.box.position.y - part.box.anchor.y * part.box.size.height;
                boxes.push_back({x0, y0, x0 + part.box.size.width, y0 + part.box.size.height});
            }
            // The container stands on the face's bottom middle.
            auto onFace = [&](Vec v) {
                return Vec{qa::kCardW / 2.0 + (v.x - p.size.width / 2) * memory::kPuppetScale,
                           memory::kPuppetLift + v.y * memory::kPuppetScale};
            };
            for (const Box& b : boxes) {
                const Vec lo = onFace({b.x0, b.y0}), hi = onFace({b.x1, b.y1});
                EXPECT_LE(hi.y, top);
                EXPECT_GE(lo.x, left);
                EXPECT_LE(hi.x, right);
            }
        }
}

TEST(QuizArt, NumberCardsKeepClearInTheRowAndAmongTheTilesAtEveryScaleTheyShowAt) {
    std::vector<const char*> cards(std::begin(quiz::kNumberCards), std::end(quiz::kNumberCards));
    cards.push_back(quiz::kQuestionCard);
    for (const char* path : cards) {
        SCOPED_TRACE(path);
        const Canvas& c = generated(path);
        EXPECT_EQ(c.width(), qa::kNumberW);
        EXPECT_EQ(c.height(), qa::kNumberH);
        EXPECT_EQ(testart::touchingEdges(c), 0);
    }
    const double w = qa::kNumberW, h = qa::kNumberH;
    // Where each card shows, at its largest: one of the row counted aloud, one tile dragged (a
    // dragged tile grows to the row's scale).
    struct Line {
        const eng::Vec2* at;
        double scale, largest;
    };
    const Box title =
        inkOnScreen(generated(missing::kTitle.picture), vec(missing::kTitle.position), missing::kTitle.scale);
    for (const Line& line : {Line{missing::kRow, missing::kRowScale, missing::kCountScale},
                             Line{missing::kTiles, 1, missing::kRowScale}}) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << (line.at == missing::kRow ? "row " : "tile ") << i);
            const Vec at = vec(line.at[i]);
            if (i > 0) {
                EXPECT_GE(at.x - line.at[i - 1].x - w * (line.scale + line.largest) / 2, qa::kNumberGap);
            }
            const double hw = w * line.largest / 2, hh = h * line.largest / 2;
            const Box box{at.x - hw, at.y - hh, at.x + hw, at.y + hh};
            EXPECT_GE(box.x0, 0);
            EXPECT_LE(box.x1, qa::kScreenW);
            EXPECT_GE(box.y0, 0);
            EXPECT_LT(box.y1 + qa::kTitleGap, title.y0);
            EXPECT_FALSE(hostIn(box));
        }
    }
    // Before they arrive, the row waits wholly above the screen and the tiles wholly below it.
    EXPECT_GE(missing::kRowStartY - h * missing::kRowScale / 2, qa::kScreenH);
    EXPECT_LE(missing::kTileStartY + h / 2, 0);
    // The row, grown while counted, stays above the tiles grown while dragged.
    EXPECT_GE(
        missing::kRow[0].y - h * missing::kCountScale / 2 - (missing::kTiles[0].y + h * missing::kRowScale / 2),
        qa::kNumberGap);
    // The question mark is a gap, not a card: the table shows through it, and its outline is dashed.
    const Canvas& gap = generated(quiz::kQuestionCard);
    EXPECT_LT(gap.alphaAt(int(w * 0.2), int(h * 0.2)), 160);
    int dashes = 0;
    for (int x = 1; x < gap.width(); ++x)
        dashes += gap.alphaAt(x, int(qa::kNumberInset)) > 200 && gap.alphaAt(x - 1, int(qa::kNumberInset)) <= 200;
    EXPECT_GE(dashes, 3);
    for (int d = 0; d < quiz::kDigits; ++d)
        EXPECT_EQ(generated(quiz::kNumberCards[d]).alphaAt(int(w * 0.2), int(h * 0.2)), 255) << d;
}

TEST(QuizArt, NumbersAreSpokenAsShortWordsAtTheVoicesLoudness) {
    std::map<std::string, Sound> spoken;
    for (const Job& job : allAssets().jobs())
        if (job.paths.size() == 1 && job.paths[0].rfind("snd/number/", 0) == 0) {
            Output out;
            job.make(out);
            for (const auto& [path, bytes] : out.files()) spoken[path] = decodeMp3(bytes);
        }
    for (int d = 0; d < quiz::kDigits; ++d) {
        SCOPED_TRACE(quiz::kNumberSounds[d]);
        ASSERT_EQ(spoken.count(quiz::kNumberSounds[d]), 1u);
        const Sound& s = spoken[quiz::kNumberSounds[d]];
        EXPECT_GT(s.seconds(), 0.2);
        EXPECT_LT(s.seconds(), 1.2);
        EXPECT_LT(peak(s), 0.98);
        const double l = loudness(s);
        EXPECT_LT(l, targetLoudness(Level::Voice) + 1);
        if (20 * std::log10(peak(s)) < kPeakCeilingDb - 1.5) {  // not held down by the peak ceiling
            EXPECT_GT(l, targetLoudness(Level::Voice) - 1);
        }
        // Each number its own word.
        for (int e = 0; e < d; ++e) EXPECT_NE(s.samples, spoken[quiz::kNumberSounds[e]].samples) << e;
    }
}
