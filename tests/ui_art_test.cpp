// The title screen's interface pictures against the menu's layout: the buttons keep clear of the
// game strip and the screen edge, the parent gate's keys leave gaps and its question gets a calm
// place between the banner and the answer box, the exit dialog's buttons sit on its panel, the game
// cards fit their cells, and the gate's font is the house font itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "draw/canvas.h"
#include "draw/text.h"
#include "framework/registry.h"
#include "scenes/layouts/MenuLayout.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using artgen::Canvas;

namespace {

std::vector<std::uint8_t> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A box in screen points (or picture pixels), y up, edges exclusive at the top and right.
struct Rect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool inside(const Rect& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
};

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "[" << r.x0 << ".." << r.x1 << " x " << r.y0 << ".." << r.y1 << "]";
}

// The box of the pixels that show (alpha above a faint edge), in picture pixels, y up.
Rect visibleBox(const Canvas& c) {
    Rect r{1e9, 1e9, -1e9, -1e9};
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.alphaAt(x, y) > 8) {
                r.x0 = std::min(r.x0, double(x)), r.x1 = std::max(r.x1, x + 1.0);
                r.y0 = std::min(r.y0, double(y)), r.y1 = std::max(r.y1, y + 1.0);
            }
    return r;
}

// A picture box placed the game's way: centre anchor at `at`, scaled about it.
Rect onScreen(const Canvas& c, const Rect& inPicture, eng::Vec2 at, double scale = 1) {
    const double left = at.x - c.width() * scale / 2, bottom = at.y - c.height() * scale / 2;
    return {left + inPicture.x0 * scale, bottom + inPicture.y0 * scale, left + inPicture.x1 * scale,
            bottom + inPicture.y1 * scale};
}

// Straight RGB of the pixel whose bottom-left corner is (x, y).
struct Rgb {
    int r, g, b;
};
Rgb colourAt(const Canvas& c, int x, int y) {
    cairo_surface_flush(c.surface());
    const unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    const std::uint32_t px =
        *reinterpret_cast<const std::uint32_t*>(data + std::size_t(c.height() - 1 - y) * stride + 4 * x);
    const int a = px >> 24;
    auto un = [a](int v) { return a ? std::min(255, v * 255 / a) : 0; };
    return {un((px >> 16) & 255), un((px >> 8) & 255), un(px & 255)};
}

class UiArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<TempDir>("ui-art");
        for (const char* prefix : {"img/ui/", "img/lock/", "img/exit/"}) {
            const auto report = artgen::run(artgen::allAssets(), dir_->path, artgen::RunOptions{0, prefix, true});
            for (const auto& e : report.errors) ADD_FAILURE() << e;
        }
    }
    static void TearDownTestSuite() { dir_.reset(); }
    static std::unique_ptr<Canvas> picture(const std::string& path) {
        const auto bytes = readFile(dir_->path / path);
        if (bytes.empty()) throw std::runtime_error("missing " + path);
        return Canvas::fromPng(bytes);
    }
    // Where the picture's visible pixels land on screen.
    static Rect shown(const std::string& path, eng::Vec2 at, double scale = 1) {
        const auto c = picture(path);
        return onScreen(*c, visibleBox(*c), at, scale);
    }
    static std::unique_ptr<TempDir> dir_;
};
std::unique_ptr<TempDir> UiArt::dir_;

}  // namespace

TEST_F(UiArt, MenuButtonsStayOnScreenAndClearOfTheGameStrip) {
    using namespace menu;
    const Rect screen{0, 0, 2048, 1536};
    const Rect strip{kStripPosition.x, kStripPosition.y, kStripPosition.x + kStripSize.width,
                     kStripPosition.y + kStripSize.height};
    const auto on = picture(kSoundOn.picture), off = picture(kSoundOffPicture);
    EXPECT_EQ(on->width(), off->width());
    EXPECT_EQ(on->height(), off->height());
    EXPECT_NEAR(on->width(), 150, 10);
    struct Placed {
        const char* path;
        eng::Vec2 at;
        double scale;
    };
    for (const Placed& p : {Placed{kSoundOn.picture, kSoundOn.position, kSoundOn.scale},
                            Placed{kSoundOffPicture, kSoundOn.position, kSoundOn.scale},
                            Placed{kRate.picture, kRate.position, kRate.scale},
                            Placed{kPrevious.picture, kPrevious.position, kPrevious.scale},
                            Placed{kNext.picture, kNext.position, kNext.scale}}) {
        SCOPED_TRACE(p.path);
        // The whole touch box, not just the drawn part, must stay on screen and off the strip.
        const auto c = picture(p.path);
        const Rect box = onScreen(*c, {0, 0, double(c->width()), double(c->height())}, p.at, p.scale);
        EXPECT_TRUE(box.inside(screen)) << box;
        EXPECT_FALSE(box.overlaps(strip)) << box;
        // A round-cornered button: clear corners, solid middle.
        EXPECT_EQ(c->alphaAt(1, 1), 0);
        EXPECT_EQ(c->alphaAt(c->width() - 2, c->height() - 2), 0);
        EXPECT_EQ(c->alphaAt(c->width() / 2, c->height() / 2), 255);
    }
}

TEST_F(UiArt, GateKeysLeaveGapsAndLieOnTheLockBody) {
    using namespace menu;
    std::vector<std::pair<std::string, Rect>> keys;
    for (const auto& k : kGateKeypad) keys.push_back({k.picture, shown(k.picture, k.position)});
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // About 110 points, not so small that a finger misses it.
        EXPECT_GE(keys[i].second.x1 - keys[i].second.x0, 95) << keys[i].first;
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            const Rect& a = keys[i].second;
            Rect grown{a.x0 - 6, a.y0 - 6, a.x1 + 6, a.y1 + 6};
            EXPECT_FALSE(grown.overlaps(keys[j].second))
                << keys[i].first << " " << a << " and " << keys[j].first << " " << keys[j].second;
        }
    }
    // The keypad sits on the padlock's body: the lock is solid under every key's corners.
    const auto lock = picture(kGatePadlock.picture);
    const double left = kGatePadlock.position.x - lock->width() / 2.0;
    const double bottom = kGatePadlock.position.y - lock->height() / 2.0;
    for (const auto& [path, r] : keys)
        for (auto [x, y] : {std::pair{r.x0, r.y0}, {r.x1 - 1, r.y0}, {r.x0, r.y1 - 1}, {r.x1 - 1, r.y1 - 1}})
            EXPECT_EQ(lock->alphaAt(int(x - left), int(y - bottom)), 255) << path << " at " << x << "," << y;
    // The answer box too.
    const Rect answer = shown(kGateAnswerBox.picture, kGateAnswerBox.position);
    EXPECT_EQ(lock->alphaAt(int(answer.x0 - left), int(answer.y0 - bottom)), 255);
    EXPECT_EQ(lock->alphaAt(int(answer.x1 - 1 - left), int(answer.y1 - 1 - bottom)), 255);
}

TEST_F(UiArt, GateQuestionHasACalmPlaceBetweenTheBannerAndTheAnswerBox) {
    using namespace menu;
    const auto lock = picture(kGatePadlock.picture);
    // "5 X 5 =" at size 50: about 200 wide; its letters stand about 40 tall, their middle a few
    // points above the label's centre.
    const double halfW = 110, halfH = 22, rise = 4;
    const Rect inLock{kQuestion.position.x - halfW, kQuestion.position.y + rise - halfH,
                      kQuestion.position.x + halfW, kQuestion.position.y + rise + halfH};
    const Rect question = onScreen(*lock, inLock, kGatePadlock.position);
    // Centred on the screen, and nothing else of the gate over it.
    EXPECT_NEAR((question.x0 + question.x1) / 2, 1024, 1);
    for (const layout::Sprite* p : {&kGateTitle, &kGateAnswerBox}) {
        const auto c = picture(p->picture);
        const double left = p->position.x - c->width() / 2.0, bottom = p->position.y - c->height() / 2.0;
        int covered = 0;
        for (int y = int(question.y0); y < int(question.y1); ++y)
            for (int x = int(question.x0); x < int(question.x1); ++x) {
                const int px = int(x - left), py = int(y - bottom);
                if (px >= 0 && py >= 0 && px < c->width() && py < c->height()) covered += c->alphaAt(px, py) > 8;
            }
        EXPECT_EQ(covered, 0) << p->picture << " covers the question " << question;
    }
    const Rect answer = shown(kGateAnswerBox.picture, kGateAnswerBox.position);
    EXPECT_GT(question.y0, answer.y1) << "the question belongs above the typed answer";
    // Calm: one flat light colour under the red letters.
    const Rgb ref = colourAt(*lock, int(kQuestion.position.x), int(kQuestion.position.y));
    EXPECT_GT(ref.r + ref.g + ref.b, 3 * 200) << "the red question needs a light ground";
    for (int y = int(inLock.y0); y < int(inLock.y1); y += 3)
        for (int x = int(inLock.x0); x < int(inLock.x1); x += 5) {
            ASSERT_EQ(lock->alphaAt(x, y), 255) << x << "," << y;
            const Rgb p = colourAt(*lock, x, y);
            ASSERT_LE(std::abs(p.r - ref.r) + std::abs(p.g - ref.g) + std::abs(p.b - ref.b), 12)
                << "busy ground under the question at " << x << "," << y;
        }
}

TEST_F(UiArt, AnswerBoxIsTheSizeTheLabelExpectsAndWhiteWhereTheDigitsGo) {
    using namespace menu;
    const auto box = picture(kGateAnswerBox.picture);
    ASSERT_EQ(box->width(), 238);
    ASSERT_EQ(box->height(), 70);
    // Two digits of size 45 round (119, 35).
    for (int y = int(kAnswer.position.y) - 16; y <= int(kAnswer.position.y) + 16; y += 4)
        for (int x = int(kAnswer.position.x) - 45; x <= int(kAnswer.position.x) + 45; x += 5) {
            const Rgb p = colourAt(*box, x, y);
            ASSERT_EQ(box->alphaAt(x, y), 255);
            ASSERT_GT(std::min({p.r, p.g, p.b}), 235) << x << "," << y;
        }
}

TEST_F(UiArt, DialogBackdropIsAnOpaqueDarkScreen) {
    const auto bg = picture(menu::kExitBackdrop.picture);
    ASSERT_EQ(bg->width(), 2048);
    ASSERT_EQ(bg->height(), 1536);
    for (int y = 0; y < 1536; y += 97)
        for (int x = 0; x < 2048; x += 89) {
            ASSERT_EQ(bg->alphaAt(x, y), 255);
            const Rgb p = colourAt(*bg, x, y);
            ASSERT_LT(p.r + p.g + p.b, 3 * 60) << x << "," << y;
        }
}

TEST_F(UiArt, ExitDialogButtonsSitOnThePanelAndTheCloseButtonOnItsCorner) {
    using namespace menu;
    const auto boxPic = picture(kExitBox.picture);
    const Rect panel = shown(kExitBox.picture, kExitBox.position);
    const Rect yes = shown(kExitYes.picture, kExitYes.position);
    const Rect no = shown(kExitNo.picture, kExitNo.position);
    const Rect close = shown(kExitClose.picture, kExitClose.position);
    EXPECT_FALSE(yes.overlaps(no)) << yes << " " << no;
    const double left = kExitBox.position.x - boxPic->width() / 2.0;
    const double bottom = kExitBox.position.y - boxPic->height() / 2.0;
    for (const Rect& b : {yes, no})
        for (auto [x, y] : {std::pair{b.x0, b.y0}, {b.x1 - 1, b.y0}, {b.x0, b.y1 - 1}, {b.x1 - 1, b.y1 - 1}})
            EXPECT_EQ(boxPic->alphaAt(int(x - left), int(y - bottom)), 255) << "button corner off the panel at " << x << "," << y;
    // The close button straddles the panel's edge near its top-right corner.
    EXPECT_TRUE(close.overlaps(panel));
    EXPECT_GT(close.x1, panel.x1);
    EXPECT_GT(close.y1, panel.y1 - 60);
    EXPECT_GT(close.y0, yes.y1) << "the close button belongs up at the panel's top";
}

TEST_F(UiArt, GameCardsAreRoundedCardsThatFitTheirCellsEachInItsOwnColour) {
    std::set<std::tuple<int, int, int>> frames;
    for (const auto& entry : menu::kCatalogue) {
        SCOPED_TRACE(entry.thumbnail);
        const auto c = picture(entry.thumbnail);
        ASSERT_EQ(c->width(), 500);
        ASSERT_EQ(c->height(), 500);
        ASSERT_LE(c->width(), menu::kCellSize.width);
        ASSERT_LE(c->height(), menu::kCellSize.height);
        // Rounded corners, and nothing cut by the picture's edge.
        const Rect v = visibleBox(*c);
        EXPECT_GT(v.x0, 0);
        EXPECT_GT(v.y0, 0);
        EXPECT_LT(v.x1, 500);
        EXPECT_LT(v.y1, 500);
        for (auto [x, y] : {std::pair{4, 4}, {495, 4}, {4, 495}, {495, 495}}) EXPECT_EQ(c->alphaAt(x, y), 0);
        EXPECT_EQ(c->alphaAt(250, 250), 255);
        // The frame's colour, sampled on its top edge (inside the outline, clear of the light band).
        const Rgb f = colourAt(*c, 250, 500 - 24);
        frames.insert({f.r / 8, f.g / 8, f.b / 8});
    }
    EXPECT_EQ(frames.size(), std::size(menu::kCatalogue)) << "two games share a frame colour";
}

TEST_F(UiArt, GateFontIsTheHouseFontByteForByte) {
    const auto font = readFile(dir_->path / common::kLabelFont);
    ASSERT_FALSE(font.empty());
    EXPECT_EQ(font, readFile(artgen::houseFontFile()));
}
