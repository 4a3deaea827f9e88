// TrueType labels: their size from the font (headless, before anything is drawn) and its agreement
// with the picture they rasterise to, the dump, rasterising only on change, fonts shared per path and
// size, SDL_ttf started and stopped with its fonts, a missing font logged once and drawing nothing,
// and a real offscreen frame of labels whose GPU copies do not pile up as their text changes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/label.h"
#include "qa/dump.h"
#include "temp_dir.h"

using namespace eng;

namespace {

namespace fs = std::filesystem;

constexpr const char* kDebianFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr const char* kFont = "img/lock/round.ttf";

// A headless platform whose asset root is a temporary folder holding Debian's Comfortaa as kFont.
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kDebianFont)) << "fonts-comfortaa is not installed";
        fs::create_directories(tmp / "img/lock");
        fs::copy_file(kDebianFont, tmp / kFont);
        platform = makePlatform();
    }
    void TearDown() override { platform.reset(); }
    std::unique_ptr<Platform> makePlatform() const {
        PlatformConfig c;
        c.assetRoot = tmp.path.string();
        c.dataDir = tmp / "data";
        c.audio = PlatformConfig::Audio::Silent;
        c.headless = true;
        return std::make_unique<Platform>(c);
    }
    std::vector<std::string> missing() const {
        std::vector<std::string> out;
        for (const auto& e : platform->trace().eventsNamed("missing")) out.push_back(e["path"]);
        return out;
    }

    TempDir tmp{"label"};
    std::unique_ptr<Platform> platform;
};

TEST_F(LabelTest, SizeComesFromTheFontAndIsTheSizeOfItsPicture) {
    struct Case {
        const char* text;
        int size;
    };
    const Case cases[] = {{"3 X 4 =", 50}, {"12", 45}, {"7", 45}, {"Grüße ä", 30}, {"two\nlines here", 40},
                          {"3 X 4 =", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto l = Label::createWithTTF(c.text, kFont, c.size);
        ASSERT_TRUE(l->hasFont());
        const Size s = l->getContentSize();
        EXPECT_GT(s.width, 0);
        // A line of Comfortaa is a little over one em high.
        const int lines = std::string(c.text).find('\n') == std::string::npos ? 1 : 2;
        EXPECT_GE(s.height, c.size * lines);
        EXPECT_LE(s.height, c.size * 1.5 * lines);
        const TexturePtr& t = l->getTexture();
        ASSERT_TRUE(t && t->valid);
        EXPECT_EQ(t->width, s.width);
        EXPECT_EQ(t->height, s.height);
    }
    // Wider with more text and with a bigger font, in proportion; lines are centred on the widest.
    auto digit = Label::createWithTTF("7", kFont, 45), two = Label::createWithTTF("12", kFont, 45);
    EXPECT_GT(two->getContentSize().width, digit->getContentSize().width * 1.4);
    auto small = Label::createWithTTF("3 X 4 =", kFont, 50), big = Label::createWithTTF("3 X 4 =", kFont, 100);
    EXPECT_NEAR(big->getContentSize().width / small->getContentSize().width, 2.0, 0.1);
    auto longest = Label::createWithTTF("lines here", kFont, 40), both = Label::createWithTTF("two\nlines here", kFont, 40);
    EXPECT_EQ(both->getContentSize().width, longest->getContentSize().width);
    EXPECT_GT(both->getContentSize().height, longest->getContentSize().height * 1.8);

    // An empty text is 0 wide and keeps the line's height; it has no picture.
    auto empty = Label::createWithTTF("", kFont, 45);
    EXPECT_EQ(empty->getContentSize().width, 0);
    EXPECT_EQ(empty->getContentSize().height, two->getContentSize().height);
    EXPECT_EQ(empty->getTexture(), nullptr);
    empty->setString("12");
    EXPECT_EQ(empty->getContentSize(), two->getContentSize());
    EXPECT_EQ(empty->getAnchorPoint(), Vec2(0.5, 0.5));
}

TEST_F(LabelTest, ThePictureIsWhiteTextOnTransparentWithInkWhereTheGlyphsAre) {
    auto l = Label::createWithTTF("I", kFont, 80);
    const TexturePtr& t = l->getTexture();
    ASSERT_TRUE(t && t->pixels);
    const Image& img = *t->pixels;
    // A single upright stroke: the middle column is inked, the outer columns are not.
    int inkedMiddle = 0, inkedEdges = 0;
    for (int y = 0; y < img.height; ++y) {
        inkedMiddle += img.rgba[(size_t(y) * img.width + img.width / 2) * 4 + 3] > 200;
        inkedEdges += img.rgba[(size_t(y) * img.width) * 4 + 3] > 200;
        inkedEdges += img.rgba[(size_t(y) * img.width + img.width - 1) * 4 + 3] > 200;
    }
    EXPECT_GT(inkedMiddle, 40);
    EXPECT_EQ(inkedEdges, 0);
    for (size_t i = 0; i < img.rgba.size(); i += 4) ASSERT_EQ(img.rgba[i] + img.rgba[i + 1] + img.rgba[i + 2], 3 * 255);
}

TEST_F(LabelTest, TheDumpShowsTheTextFontAndColour) {
    auto l = Label::createWithTTF("3 X 4 =", kFont, 50);
    l->setTextColor({255, 0, 0});
    const auto j = qa::dumpNode(*l);
    EXPECT_EQ(j["class"], "Label");
    EXPECT_EQ(j["text"], "3 X 4 =");
    EXPECT_EQ(j["font"], kFont);
    EXPECT_EQ(j["fontSize"], 50);
    EXPECT_EQ(j["color"], nlohmann::json::array({255, 0, 0}));
    EXPECT_EQ(j["size"][0], l->getContentSize().width);
    l->setString("");
    EXPECT_EQ(qa::dumpNode(*l)["text"], "");
}

TEST_F(LabelTest, TextIsRasterisedAgainOnlyWhenTheTextOrTheFontChanges) {
    auto l = Label::createWithTTF("5", kFont, 45);
    const TexturePtr first = l->getTexture();
    ASSERT_TRUE(first);
    EXPECT_EQ(l->getTexture(), first);
    l->setTextColor({0, 0, 0});
    l->setOpacity(100);
    l->setString("5");
    l->setFont(kFont, 45);
    EXPECT_EQ(l->getTexture(), first);
    l->setString("56");
    const TexturePtr second = l->getTexture();
    EXPECT_NE(second, first);
    EXPECT_GT(second->width, first->width);
    l->setFont(kFont, 90);
    EXPECT_NE(l->getTexture(), second);
    EXPECT_GT(l->getTexture()->height, second->height);
    l->setString("");
    EXPECT_EQ(l->getTexture(), nullptr);
}

TEST_F(LabelTest, FontsAreOpenedOncePerPathAndSizeAndSdlTtfIsBalancedAcrossPlatforms) {
    const int base = TTF_WasInit();
    TextureCache& cache = platform->textures();
    FontPtr f50 = cache.font(kFont, 50);
    ASSERT_TRUE(f50);
    EXPECT_EQ(cache.font(kFont, 50), f50);
    EXPECT_NE(cache.font(kFont, 45), f50);
    EXPECT_EQ(f50.use_count(), 2);  // the cache's and this one: labels below share it
    auto a = Label::createWithTTF("1", kFont, 50), b = Label::createWithTTF("2", kFont, 50);
    EXPECT_EQ(f50.use_count(), 4);

    // SDL_ttf runs while any font is open, whichever platform opened it, and stops with the last.
    a.reset();
    b.reset();
    EXPECT_GT(TTF_WasInit(), base);
    f50.reset();
    LabelPtr survivor = Label::createWithTTF("still here", kFont, 30);
    platform.reset();
    EXPECT_GT(TTF_WasInit(), base);  // the font held by the label
    for (int round = 0; round < 2; ++round) {
        auto other = makePlatform();
        auto l = Label::createWithTTF("again", kFont, 40);
        EXPECT_GT(l->getContentSize().width, 0);
        EXPECT_TRUE(l->getTexture());
    }
    survivor->setString("and after");  // its font outlived its cache
    EXPECT_TRUE(survivor->getTexture());
    survivor.reset();
    EXPECT_EQ(TTF_WasInit(), base);
    platform = makePlatform();
    EXPECT_GT(Label::createWithTTF("x", kFont, 20)->getContentSize().width, 0);
}

TEST_F(LabelTest, AMissingFontIsLoggedOnceAndItsLabelsDrawNothing) {
    auto scene = Scene::create();
    std::vector<LabelPtr> labels;
    for (int size : {50, 45, 50}) {
        labels.push_back(Label::createWithTTF("3 X 4 =", "img/lock/none.ttf", size));
        scene->addChild(labels.back());
    }
    labels[0]->setString("12");
    labels[1]->setFont("img/lock/none.ttf", 60);
    for (const auto& l : labels) {
        EXPECT_FALSE(l->hasFont());
        EXPECT_EQ(l->getContentSize(), Size(0, 0));
        EXPECT_EQ(l->getTexture(), nullptr);
        EXPECT_EQ(qa::dumpNode(*l)["text"], l->getString());
    }
    NullRenderer r;
    r.beginFrame();
    scene->visit(r, Affine::identity());
    EXPECT_EQ(r.quadsThisFrame(), 0u);
    EXPECT_EQ(missing(), std::vector<std::string>{"img/lock/none.ttf"});
    EXPECT_EQ(platform->missingPictures(), std::vector<std::string>{"img/lock/none.ttf"});
    // A label can move on to a font that exists; the missing one is not reported again.
    labels[0]->setFont(kFont, 50);
    EXPECT_TRUE(labels[0]->hasFont());
    EXPECT_EQ(missing().size(), 1u);
}

// A real frame ---------------------------------------------------------------------------------------

TEST_F(LabelTest, LabelsDrawTintedWhereTheyStandAndKeepOneGpuCopyWhileTheirTextChanges) {
    SdlVideo video;
    if (!video.ok()) GTEST_SKIP() << "no video: " << SDL_GetError();
    auto renderer = SdlRenderer::createOffscreen(512, 384, platform->textures());
    if (!renderer) GTEST_SKIP() << "no offscreen GL renderer";

    auto scene = Scene::create();
    auto question = Label::createWithTTF("3 X 4 =", kFont, 200);
    question->setTextColor({255, 0, 0});
    question->setPosition(1024, 1000);
    scene->addChild(question);
    auto counter = Label::createWithTTF("0", kFont, 160);
    counter->setTextColor({0, 255, 0});
    counter->setPosition(1024, 400);
    scene->addChild(counter);

    for (int frame = 0; frame < 40; ++frame) {
        counter->setString(std::to_string(frame * 7));
        renderer->beginFrame();
        scene->visit(*renderer, Affine::identity());
        renderer->endFrame();
        ASSERT_LE(renderer->uploadedTextures(), 2u) << "frame " << frame;
    }
    EXPECT_EQ(renderer->uploadedTextures(), 2u);
    const std::string file = tmp / "labels.png";
    ASSERT_TRUE(renderer->saveScreenshot(file));
    if (const char* dir = std::getenv("MOBBITY_SHOTS_DIR")) {
        std::error_code ec;
        fs::copy_file(file, std::string(dir) + "/labels.png", fs::copy_options::overwrite_existing, ec);
    }
    const Image img = decodePicture(file);
    ASSERT_TRUE(img.valid());

    // Red ink only inside the question's box, green only inside the counter's; black elsewhere.
    auto box = [&](const Label& l) {
        const Rect b = l.getBoundingBox();
        return Rect(b.minX() * 512 / 2048, 384 - b.maxY() * 384 / 1536, b.size.width / 4, b.size.height / 4);
    };
    const Rect q = box(*question), c = box(*counter);
    int red = 0, green = 0, stray = 0;
    double redX = 0, redY = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = &img.rgba[(size_t(y) * img.width + x) * 4];
            const Vec2 at(x + 0.5, y + 0.5);
            if (p[0] > 200 && p[1] < 40 && p[2] < 40) {
                ++red;
                redX += at.x;
                redY += at.y;
                if (!q.containsPoint(at)) ++stray;
            } else if (p[1] > 200 && p[0] < 40 && p[2] < 40) {
                ++green;
                if (!c.containsPoint(at)) ++stray;
            } else if (p[0] + p[1] + p[2] > 24 && !q.containsPoint(at) && !c.containsPoint(at)) {
                ++stray;
            }
        }
    EXPECT_GT(red, 1000);
    EXPECT_GT(green, 300);
    EXPECT_EQ(stray, 0);
    // The question's ink is centred on where it stands: (1024, 1000) is pixel (256, 134).
    EXPECT_NEAR(redX / red, 256, 12);
    EXPECT_NEAR(redY / red, 134, 12);
}

}  // namespace
