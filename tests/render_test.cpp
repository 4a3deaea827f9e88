// Pictures and drawing: sizes read from PNG, BMP and JPEG headers, the size limit, decoding, what a
// failure says is wrong, the texture cache (each path read once, missing, broken and oversized files
// reported once, paths with spaces), and real frames drawn offscreen on the GL renderer and read
// back from their screenshots: rotation, tint, flip, source rectangles, nested clips, fades,
// premultiplied blending, and the stretch of design space onto any output size.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sdl_renderer.h"
#include "engine/render/texture.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::Color4B;
using eng::DrawQuad;
using eng::Image;
using eng::Rect;
using eng::SdlRenderer;
using eng::TextureCache;
using eng::Vec2;

struct Rgba {
    uint8_t r, g, b, a;
};

// Writes a PNG (or BMP) of the given pixels, rows top to bottom, creating folders on the way.
void writePicture(const std::string& file, int w, int h, const std::vector<Rgba>& px, bool bmp = false) {
    fs::create_directories(fs::path(file).parent_path());
    std::vector<Rgba> copy = px;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    const int rc = bmp ? SDL_SaveBMP(s, file.c_str()) : IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    ASSERT_EQ(rc, 0) << SDL_GetError();
}

void writeBytes(const std::string& file, const std::string& bytes) {
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A PNG chunk: length, type, data and checksum.
std::string pngChunk(const std::string& type, const std::string& data) {
    auto be32 = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    const std::string body = type + data;
    return be32(uint32_t(data.size())) + body +
           be32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// A PNG whose chunks are all whole (signature, IHDR saying w x h, image data, end, every checksum
// right) but whose image data is garbage: sized and found usable without decoding, and undecodable.
void writeBrokenPng(const TempDir& tmp, const std::string& file, int w, int h) {
    const std::string good = tmp / "broken-source.png";
    writePicture(good, w, h, std::vector<Rgba>(size_t(w) * h, Rgba{1, 2, 3, 255}));
    writeBytes(file, readBytes(good).substr(0, 33) + pngChunk("IDAT", std::string(64, '\x7f')) + pngChunk("IEND", ""));
    fs::remove(good);
}

// The chunks of a PNG file after its signature, in order, as (offset, type).
std::vector<std::pair<size_t, std::string>> pngChunks(const std::string& png) {
    std::vector<std::pair<size_t, std::string>> out;
    for (size_t at = 8; at + 8 <= png.size();) {
        const auto* p = reinterpret_cast<const unsigned char*>(png.data() + at);
        const size_t length = (size_t(p[0]) << 24) | (size_t(p[1]) << 16) | (size_t(p[2]) << 8) | p[3];
        out.emplace_back(at, png.substr(at + 4, 4));
        at += 12 + length;
    }
    return out;
}

// Picture files ---------------------------------------------------------------------------------------

TEST(PictureFiles, SizeComesFromTheHeader) {
    TempDir tmp{"render"};
    writePicture(tmp / "ok.png", 37, 21, std::vector<Rgba>(37 * 21, Rgba{9, 9, 9, 255}));
    writeBrokenPng(tmp, tmp / "header only.png", 640, 480);
    writePicture(tmp / "picture.bmp", 5, 3, std::vector<Rgba>(15, Rgba{200, 0, 0, 255}), true);
    writeBytes(tmp / "notes.png", "just some words, long enough to fill a header");
    writeBytes(tmp / "short.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0d", 12));
    writeBytes(tmp / "empty.png", "");

    struct Case {
        const char* file;
        bool ok;
        int w, h;
    };
    const Case cases[] = {
        {"ok.png", true, 37, 21},     {"header only.png", true, 640, 480}, {"picture.bmp", true, 5, 3},
        {"notes.png", false, 0, 0},   {"short.png", false, 0, 0},          {"empty.png", false, 0, 0},
        {"absent.png", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        int w = -1, h = -1;
        EXPECT_EQ(eng::readPictureSize(tmp / c.file, w, h), c.ok);
        if (c.ok) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        }
    }
    EXPECT_FALSE(eng::decodePicture(tmp / "header only.png").valid());
}

TEST(PictureFiles, DecodingGivesStraightRgbaRowsTopToBottom) {
    TempDir tmp{"render"};
    const std::vector<Rgba> px = {{255, 0, 0, 255},   {0, 255, 0, 255}, {0, 0, 255, 255},
                                  {10, 20, 30, 128}, {0, 0, 0, 0},     {255, 255, 255, 1}};
    writePicture(tmp / "p.png", 3, 2, px);
    Image img = eng::decodePicture(tmp / "p.png");
    ASSERT_TRUE(img.valid());
    EXPECT_EQ(img.width, 3);
    EXPECT_EQ(img.height, 2);
    ASSERT_EQ(img.rgba.size(), 3u * 2 * 4);
    for (size_t i = 0; i < px.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(img.rgba[i * 4 + 0], px[i].r);
        EXPECT_EQ(img.rgba[i * 4 + 1], px[i].g);
        EXPECT_EQ(img.rgba[i * 4 + 2], px[i].b);
        EXPECT_EQ(img.rgba[i * 4 + 3], px[i].a);
    }
}

// The header of a picture claiming w x h and nothing after it: a PNG (signature and IHDR chunk), a
// BMP (file header and the info header's start) or a JPEG (start of image and a baseline frame).
std::string pictureHeader(const std::string& format, uint32_t w, uint32_t h) {
    auto be32 = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    if (format == "png") return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) +
                                std::string("\x08\x06\0\0\0", 5) + be32(0);
    if (format == "bmp") return "BM" + le32(0) + le32(0) + le32(54) + le32(40) + le32(w) + le32(h) + std::string(28, '\0');
    // JPEG: an application segment first, then the frame: precision 8, height, width.
    return std::string("\xff\xd8\xff\xe0\0\x06JFXX\xff\xc0\0\x11\x08", 15) + char(h >> 8) + char(h) + char(w >> 8) +
           char(w) + std::string("\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 10);
}

TEST(PictureFiles, PicturesLargerThanTheLimitAreRefusedFromTheirHeaders) {
    TempDir tmp{"render"};
    struct Case {
        const char* format;
        uint32_t w, h;
        bool ok;
    };
    const Case cases[] = {
        {"png", 60000, 60000, false}, {"png", 8192, 8192, true}, {"png", 8193, 16, false}, {"png", 16, 8193, false},
        {"bmp", 60000, 60000, false}, {"bmp", 8192, 100, true},  {"jpg", 60000, 60000, false},
        {"jpg", 640, 480, true},
    };
    for (const Case& c : cases) {
        const std::string file = tmp / (std::string(c.format) + std::to_string(c.w) + "x" + std::to_string(c.h));
        SCOPED_TRACE(file);
        writeBytes(file, pictureHeader(c.format, c.w, c.h));
        int w = 0, h = 0;
        ASSERT_EQ(eng::readPictureSize(file, w, h), c.ok);
        if (c.ok) {
            EXPECT_EQ(w, int(c.w));
            EXPECT_EQ(h, int(c.h));
            continue;
        }
        EXPECT_EQ(eng::assetFailure(file), "too large (" + std::to_string(c.w) + " x " + std::to_string(c.h) +
                                               ", the limit is 8192 on a side)");
        EXPECT_FALSE(eng::decodePicture(file).valid());
        eng::PicturePixel px;
        EXPECT_FALSE(eng::decodePixel(file, 0, 0, px));
    }
}

TEST(PictureFiles, AFailureSaysWhatIsWrongWithTheFile) {
    TempDir tmp{"render"};
    writeBytes(tmp / "notes.png", "just some words, long enough to fill a header");
    writeBrokenPng(tmp, tmp / "broken.png", 64, 32);
    writeBytes(tmp / "font.ttf", "not a font either, only words");
    fs::create_directories(tmp / "folder.png");
    // A PNG cut short in a chunk that claims 494 MB, and a picture format the game does not read
    // whose header claims a size its reader would try to allocate whole.
    writeBytes(tmp / "cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x52\0\0\0\x44"
                                            "\x08\x06\0\0\0\x12\xa3\x62\x1d\x74RNSbKGD",
                                            41));
    writeBytes(tmp / "gimp.xcf", std::string("gimp xcf \0\x0d\x0d\n\x1a\x0d\0\xea\x60\x0f", 19));

    int w = 0, h = 0;
    EXPECT_FALSE(eng::readPictureSize(tmp / "notes.png", w, h));
    EXPECT_FALSE(eng::readPictureSize(tmp / "folder.png", w, h));
    EXPECT_FALSE(eng::decodePicture(tmp / "broken.png").valid());
    EXPECT_FALSE(eng::decodePicture(tmp / "cut.png").valid());
    EXPECT_FALSE(eng::decodePicture(tmp / "gimp.xcf").valid());
    EXPECT_EQ(eng::Font::open(tmp / "font.ttf", 20), nullptr);
    EXPECT_EQ(eng::Font::open(tmp / "none.ttf", 20), nullptr);
    const struct {
        const char* file;
        const char* reason;  // how it starts; empty: missing
    } cases[] = {
        {"none.png", ""},
        {"none.ttf", ""},
        {"notes.png", "not a picture"},
        {"folder.png", "not a file"},
        {"broken.png", "not decodable"},
        {"cut.png", "not decodable"},
        {"gimp.xcf", "not a picture"},
        {"font.ttf", "not a font"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string why = eng::assetFailure(tmp / c.file);
        EXPECT_EQ(why.rfind(c.reason, 0), 0u) << why;
        if (!*c.reason) {
            EXPECT_EQ(why, "");
        }
    }
}

// Texture cache ---------------------------------------------------------------------------------------

class TextureCacheTest : public ::testing::Test {
protected:
    TextureCacheTest() : cache(tmp.path) {
        cache.setMissingHandler([this](const std::string& p) { reported.push_back(p); });
    }
    TempDir tmp{"render"};
    TextureCache cache;
    std::vector<std::string> reported;
};

TEST_F(TextureCacheTest, PathWithSpaceAndApostropheIsReadOnceAndShared) {
    const std::string path = "img/finger/2_koala bear/baby's.png";
    writePicture(tmp / path, 40, 30, std::vector<Rgba>(40 * 30, Rgba{1, 1, 1, 255}));
    eng::TexturePtr t = cache.get(path);
    ASSERT_TRUE(t->valid);
    EXPECT_EQ(t->width, 40);
    EXPECT_EQ(t->height, 30);
    EXPECT_EQ(t->path, path);
    EXPECT_EQ(t->filePath, tmp / path);
    // The disk is not asked again: the file going away changes nothing.
    fs::remove(tmp / path);
    EXPECT_EQ(cache.get(path), t);
    EXPECT_TRUE(t->valid);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_TRUE(reported.empty());
}

TEST_F(TextureCacheTest, MissingPictureIsReportedOnceAndIsSmallAndInvalid) {
    eng::TexturePtr t = cache.get("img/none.png");
    EXPECT_FALSE(t->valid);
    EXPECT_EQ(t->width, eng::Texture::kMissingSize);
    EXPECT_EQ(t->height, eng::Texture::kMissingSize);
    EXPECT_EQ(cache.get("img/none.png"), t);
    EXPECT_FALSE(cache.pixels("img/none.png").valid());
    cache.reportBroken("img/none.png");
    EXPECT_EQ(reported, std::vector<std::string>{"img/none.png"});
}

TEST_F(TextureCacheTest, PixelsAreDecodedOnceAndKept) {
    writePicture(tmp / "img/p.png", 2, 1, {{255, 128, 0, 255}, {0, 0, 255, 64}});
    const Image& img = cache.pixels("img/p.png");
    ASSERT_TRUE(img.valid());
    EXPECT_EQ(img.rgba, (std::vector<uint8_t>{255, 128, 0, 255, 0, 0, 255, 64}));
    fs::remove(tmp / "img/p.png");
    EXPECT_EQ(&cache.pixels("img/p.png"), &img);
    EXPECT_TRUE(cache.get("img/p.png")->valid);
    EXPECT_TRUE(reported.empty());
}

TEST_F(TextureCacheTest, PictureLargerThanTheLimitIsReportedOnceAndDrawnAsMissing) {
    writeBytes(tmp / "img/huge.png", pictureHeader("png", 60000, 60000) + std::string(64, '\x7f'));
    eng::TexturePtr t = cache.get("img/huge.png");
    EXPECT_FALSE(t->valid);
    EXPECT_EQ(t->width, eng::Texture::kMissingSize);
    EXPECT_EQ(t->height, eng::Texture::kMissingSize);
    EXPECT_FALSE(cache.pixels("img/huge.png").valid());
    EXPECT_EQ(reported, std::vector<std::string>{"img/huge.png"});
}

// Whether a picture is usable does not wait for its pixels: a headless run that draws nothing found
// a puzzle piece cut in half usable, one that draws found it damaged. Every damage that decoding
// would find in a PNG's structure is found when the picture is first asked for.
TEST_F(TextureCacheTest, ADamagedPngIsFoundWhenFirstAskedForBeforeAnythingDecodesIt) {
    writePicture(tmp / "good.png", 64, 48, std::vector<Rgba>(64 * 48, Rgba{200, 100, 50, 255}));
    const std::string good = readBytes(tmp / "good.png");
    const auto chunks = pngChunks(good);
    size_t idat = 0, iend = 0;
    for (const auto& [at, type] : chunks) {
        if (type == "IDAT" && !idat) idat = at;
        if (type == "IEND") iend = at;
    }
    ASSERT_TRUE(idat && iend);
    std::string flippedData = good, withText = good.substr(0, iend) + pngChunk("tEXt", std::string("Comment\0hi", 10));
    flippedData[idat + 10] ^= 0x40;
    withText += good.substr(iend);
    std::string flippedText = withText;
    flippedText[iend + 12] ^= 0x40;  // in the comment's text
    struct Case {
        const char* name;
        std::string bytes;
        const char* damage;  // the reason's end; empty: usable
    };
    const Case cases[] = {
        {"whole", good, ""},
        {"cut in half", good.substr(0, good.size() / 2), "cut short, in its IDAT chunk)"},
        // (libpng stops at the last row and never looks for the end: it would draw this one.)
        {"cut before its end", good.substr(0, iend), "cut short, before its end)"},
        {"a byte of its image data changed", flippedData, "a wrong checksum in its IDAT chunk)"},
        {"no image data", good.substr(0, idat) + good.substr(iend), "no image data)"},
        // Damage in a chunk it can do without is no damage: libpng skips such a chunk too.
        {"a byte of a comment changed", flippedText, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("img/") + c.name + ".png";
        writeBytes(tmp / path, c.bytes);
        reported.clear();
        eng::TexturePtr t = cache.get(path);
        const bool usable = !*c.damage;
        EXPECT_EQ(t->valid, usable);
        if (usable) {
            EXPECT_EQ(t->width, 64);
            EXPECT_TRUE(cache.pixels(path).valid());
            EXPECT_TRUE(reported.empty());
            continue;
        }
        EXPECT_EQ(reported, std::vector<std::string>{path});
        const std::string why = eng::assetFailure(tmp / path);
        EXPECT_EQ(why.rfind("not decodable (a damaged PNG: ", 0), 0u) << why;
        EXPECT_EQ(why.substr(why.size() - std::strlen(c.damage)), c.damage) << why;
        if (c.bytes.size() != iend) {
            EXPECT_FALSE(eng::decodePicture(tmp / path).valid()) << "decoding agrees";
        }
    }
}

// Image data that does not inflate is found only by decoding.
TEST_F(TextureCacheTest, FileThatFailsToDecodeIsReportedOnceAndKeepsItsSize) {
    writeBrokenPng(tmp, tmp / "img/broken.png", 640, 480);
    eng::TexturePtr t = cache.get("img/broken.png");
    EXPECT_TRUE(t->valid);  // the header is fine
    EXPECT_FALSE(cache.pixels("img/broken.png").valid());
    EXPECT_FALSE(t->valid);
    EXPECT_EQ(t->width, 640);
    EXPECT_EQ(t->height, 480);
    cache.reportBroken("img/broken.png");  // the renderer finding it too
    EXPECT_EQ(reported, std::vector<std::string>{"img/broken.png"});
}

// Offscreen frames ------------------------------------------------------------------------------------

// Per channel: linear filtering and 8-bit rounding of blended colours.
constexpr int kTolerance = 8;

struct Rgb {
    int r, g, b;
};

// A picture's corners (bottom-left, bottom-right, top-right, top-left) for a w x h box centred on c,
// turned clockwise on screen by the given degrees.
DrawQuad quadAround(Vec2 c, double w, double h, double degrees = 0, Color4B color = {}) {
    DrawQuad q;
    const double a = degrees * M_PI / 180, cs = std::cos(a), sn = std::sin(a);
    const Vec2 local[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    for (int i = 0; i < 4; ++i)
        q.corners[i] = {c.x + local[i].x * cs + local[i].y * sn, c.y - local[i].x * sn + local[i].y * cs};
    q.color = color;
    return q;
}

DrawQuad quadOver(const Rect& r, Color4B color = {}) {
    return quadAround({r.midX(), r.midY()}, r.size.width, r.size.height, 0, color);
}

// Over white at alpha 128, as the fade transitions draw it.
Rgb halfFadedToWhite(Rgb c) {
    auto f = [](int v) { return int(std::lround(v + (255 - v) * 128 / 255.0)); };
    return {f(c.r), f(c.g), f(c.b)};
}

::testing::AssertionResult pixelIs(const Image& img, int x, int y, Rgb want) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height)
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is outside the frame";
    const uint8_t* p = &img.rgba[(size_t(y) * img.width + x) * 4];
    if (std::abs(p[0] - want.r) <= kTolerance && std::abs(p[1] - want.g) <= kTolerance &&
        std::abs(p[2] - want.b) <= kTolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(p[0]) << "," << int(p[1])
                                         << "," << int(p[2]) << ", wanted " << want.r << "," << want.g << ","
                                         << want.b;
}

class OffscreenRender : public ::testing::Test {
protected:
    OffscreenRender() : cache(tmp.path) {
        cache.setMissingHandler([this](const std::string& p) { reported.push_back(p); });
    }

    // False (the test then skips) when this machine has no offscreen GL.
    bool start(int w, int h) {
        video = std::make_unique<eng::SdlVideo>();
        if (!video->ok()) {
            why = std::string("no video subsystem: ") + SDL_GetError();
            return false;
        }
        renderer = SdlRenderer::createOffscreen(w, h, cache);
        if (!renderer) {
            why = std::string("no offscreen GL renderer: ") + SDL_GetError();
            return false;
        }
        return true;
    }

    Image shot() {
        const std::string file = tmp / "shot.png";
        if (!renderer->saveScreenshot(file)) return {};
        return eng::decodePicture(file);
    }

    // Declared first so that it goes last: the renderer's window and textures before the video system.
    std::unique_ptr<eng::SdlVideo> video;
    TempDir tmp{"render"};
    TextureCache cache;
    std::vector<std::string> reported;
    std::unique_ptr<SdlRenderer> renderer;
    std::string why;
};

TEST_F(OffscreenRender, RotatedTintedFlippedClippedAndFadedQuadsLandWhereTheyShould) {
    if (!start(256, 192)) GTEST_SKIP() << why;
    EXPECT_TRUE(renderer->isGL()) << renderer->driverName();
    EXPECT_TRUE(renderer->premultiplied());
    // 16 x 8: the left half opaque white, the right half fully transparent.
    std::vector<Rgba> half(16 * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) half[y * 16 + x] = x < 8 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0};
    writePicture(tmp / "img/half.png", 16, 8, half);
    eng::TexturePtr tex = cache.get("img/half.png");
    ASSERT_TRUE(tex->valid);

    renderer->beginFrame();
    // A 400-point red square turned 45 degrees: a diamond around (512, 1024), i.e. pixel (64, 64).
    renderer->drawQuad(quadAround({512, 1024}, 400, 400, 45, {255, 0, 0, 255}));
    // The whole picture tinted green and flipped: the opaque half lands on the right.
    DrawQuad flipped = quadOver(Rect(1100, 900, 800, 400), {0, 255, 0, 255});
    flipped.texture = tex.get();
    flipped.srcW = 16;
    flipped.srcH = 8;
    flipped.flipX = true;
    renderer->drawQuad(flipped);
    // Only the opaque half as the source: green all across.
    DrawQuad part = quadOver(Rect(1100, 200, 400, 300), {0, 255, 0, 255});
    part.texture = tex.get();
    part.srcW = 8;
    part.srcH = 8;
    renderer->drawQuad(part);
    // Nested clips intersect to 400..700 x 300..500; a clip disjoint from them shows nothing.
    renderer->pushClip(Rect(100, 100, 600, 400));
    renderer->pushClip(Rect(400, 300, 600, 500));
    renderer->drawQuad(quadOver(Rect(0, 0, 1024, 700), {0, 0, 255, 255}));
    renderer->pushClip(Rect(1500, 1300, 100, 100));
    renderer->drawQuad(quadOver(Rect(0, 0, 2048, 1536), {0, 0, 255, 255}));
    renderer->popClip();
    renderer->popClip();
    renderer->popClip();
    // A half-way fade through white over everything (clips are gone).
    renderer->drawQuad(quadOver(Rect(0, 0, 2048, 1536), {255, 255, 255, 128}));
    EXPECT_EQ(renderer->quadsThisFrame(), 6u);
    renderer->endFrame();
    EXPECT_EQ(renderer->uploadedTextures(), 1u);

    Image img = shot();
    ASSERT_TRUE(img.valid());
    EXPECT_EQ(img.width, 256);
    EXPECT_EQ(img.height, 192);
    const Rgb black = halfFadedToWhite({0, 0, 0}), red = halfFadedToWhite({255, 0, 0}),
              green = halfFadedToWhite({0, 255, 0}), blue = halfFadedToWhite({0, 0, 255});
    struct Probe {
        int x, y;
        Rgb want;
        const char* what;
    };
    const Probe probes[] = {
        {64, 64, red, "diamond centre"},
        {94, 64, red, "diamond tip, outside the unturned square"},
        {64, 34, red, "diamond top tip"},
        {86, 86, black, "unturned square's corner, outside the diamond"},
        {212, 55, green, "flipped picture, opaque half"},
        {162, 55, black, "flipped picture, transparent half"},
        {145, 148, green, "source rectangle, left"},
        {180, 148, green, "source rectangle, right"},
        {68, 142, blue, "inside both clips"},
        {40, 142, black, "inside the outer clip only"},
        {68, 160, black, "below the inner clip"},
        {100, 142, black, "inside the inner clip only"},
        {240, 10, black, "under the disjoint clip"},
    };
    for (const Probe& p : probes) EXPECT_TRUE(pixelIs(img, p.x, p.y, p.want)) << p.what;
    EXPECT_TRUE(reported.empty());
}

TEST_F(OffscreenRender, DesignCornersLandOnOutputCornersWhateverTheAspect) {
    if (!start(400, 100)) GTEST_SKIP() << why;
    renderer->beginFrame();
    renderer->drawQuad(quadOver(Rect(0, 0, 64, 64), {255, 0, 0, 255}));
    renderer->drawQuad(quadOver(Rect(1984, 0, 64, 64), {0, 255, 0, 255}));
    renderer->drawQuad(quadOver(Rect(1984, 1472, 64, 64), {0, 0, 255, 255}));
    renderer->drawQuad(quadOver(Rect(0, 1472, 64, 64), {255, 255, 255, 255}));
    renderer->endFrame();
    Image img = shot();
    ASSERT_TRUE(img.valid());
    EXPECT_EQ(img.width, 400);
    EXPECT_EQ(img.height, 100);
    // 64 points are 12.5 pixels across and 4.2 pixels down here.
    struct Probe {
        int x, y;
        Rgb want;
    };
    const Probe probes[] = {
        {0, 99, {255, 0, 0}},    {11, 99, {255, 0, 0}}, {0, 96, {255, 0, 0}},      {14, 99, {0, 0, 0}},
        {0, 94, {0, 0, 0}},      {399, 99, {0, 255, 0}}, {399, 0, {0, 0, 255}},    {388, 3, {0, 0, 255}},
        {0, 0, {255, 255, 255}}, {200, 50, {0, 0, 0}},   {386, 0, {0, 0, 0}},      {399, 5, {0, 0, 0}},
    };
    for (const Probe& p : probes) EXPECT_TRUE(pixelIs(img, p.x, p.y, p.want));
}

TEST_F(OffscreenRender, BlendingIsPremultipliedSoEdgesAndFadesKeepTheirColour) {
    if (!start(256, 192)) GTEST_SKIP() << why;
    writePicture(tmp / "img/edge.png", 2, 1, {{255, 0, 0, 255}, {0, 0, 0, 0}});
    writePicture(tmp / "img/white.png", 4, 4, std::vector<Rgba>(16, Rgba{255, 255, 255, 255}));
    // Two texels over the left half: red up to pixel 32, transparent from pixel 96, filtered between.
    DrawQuad edge = quadOver(Rect(0, 0, 1024, 1536));
    edge.texture = cache.get("img/edge.png").get();
    const Rect right(1024, 0, 1024, 1536);

    renderer->beginFrame();
    // Left: the magnified edge over white. Right: over green, a white picture added in red and one
    // at half opacity tinted blue.
    renderer->drawQuad(quadOver(Rect(0, 0, 1024, 1536), {255, 255, 255, 255}));
    renderer->drawQuad(edge);
    renderer->drawQuad(quadOver(right, {0, 128, 0, 255}));
    DrawQuad add = quadOver(Rect(1024, 768, 1024, 768), {255, 0, 0, 255});
    add.texture = cache.get("img/white.png").get();
    add.blend = eng::BlendMode::Additive;
    renderer->drawQuad(add);
    DrawQuad faded = quadOver(Rect(1024, 0, 1024, 768), {0, 0, 255, 128});
    faded.texture = add.texture;
    renderer->drawQuad(faded);
    renderer->endFrame();

    Image img = shot();
    ASSERT_TRUE(img.valid());
    // Filtering between opaque red and transparent texels must not darken the red channel over white.
    for (int x = 0; x < 128; x += 3) {
        const uint8_t r = img.rgba[(size_t(96) * img.width + x) * 4];
        EXPECT_GE(r, 255 - kTolerance) << "dark fringe at x = " << x;
    }
    EXPECT_TRUE(pixelIs(img, 4, 96, {255, 0, 0}));
    EXPECT_TRUE(pixelIs(img, 124, 96, {255, 255, 255}));
    EXPECT_TRUE(pixelIs(img, 192, 48, {255, 128, 0})) << "additive";
    EXPECT_TRUE(pixelIs(img, 192, 144, {0, 64, 128})) << "half opacity";
}

TEST_F(OffscreenRender, PictureThatFailsToDecodeDrawsNothingAndIsReportedOnce) {
    if (!start(256, 192)) GTEST_SKIP() << why;
    writeBrokenPng(tmp, tmp / "img/broken.png", 64, 64);
    eng::TexturePtr broken = cache.get("img/broken.png");
    eng::TexturePtr missing = cache.get("img/missing.png");
    ASSERT_TRUE(broken->valid);
    for (int frame = 0; frame < 2; ++frame) {
        renderer->beginFrame();
        for (const eng::Texture* t : {broken.get(), missing.get()}) {
            DrawQuad q = quadOver(Rect(0, 0, 2048, 1536));
            q.texture = t;
            renderer->drawQuad(q);
        }
        renderer->endFrame();
    }
    EXPECT_FALSE(broken->valid);
    EXPECT_EQ(reported, (std::vector<std::string>{"img/missing.png", "img/broken.png"}));
    Image img = shot();
    ASSERT_TRUE(img.valid());
    EXPECT_TRUE(pixelIs(img, 128, 96, {0, 0, 0}));
}

}  // namespace

// Pictures go up a band of rows at a time and the bands' memory is given back as they go: each band
// must land where it belongs, and pixels made in memory (shared with their Texture) must survive.
TEST_F(OffscreenRender, APictureTallerThanAnUploadBandLandsWholeAndOneMadeInMemoryKeepsItsPixels) {
    if (!start(256, 192)) GTEST_SKIP() << why;
    // Four stripes, top to bottom, across bands of 512 rows that end elsewhere (the last one short).
    constexpr int kW = 512, kH = 1800;
    static_assert(SdlRenderer::kUploadBandBytes / (kW * 4) == 512);
    const Rgb stripes[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
    std::vector<Rgba> px(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Rgb c = stripes[y * 4 / kH];
            px[size_t(y) * kW + x] = Rgba{uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), 255};
        }
    writePicture(tmp / "img/stripes.png", kW, kH, px);
    Image inMemory = eng::decodePicture(tmp / "img/stripes.png");
    ASSERT_TRUE(inMemory.valid());
    const std::vector<uint8_t> original = inMemory.rgba;
    eng::TexturePtr fromFile = cache.get("img/stripes.png"), made = eng::Texture::fromImage(std::move(inMemory));

    for (const eng::TexturePtr& t : {fromFile, made}) {
        renderer->beginFrame();
        DrawQuad q = quadOver(Rect(0, 0, 2048, 1536), {255, 255, 255, 255});
        q.texture = t.get();
        q.srcW = kW;
        q.srcH = kH;
        renderer->drawQuad(q);
        renderer->endFrame();
        Image img = shot();
        ASSERT_TRUE(img.valid());
        for (int i = 0; i < 4; ++i) {
            const int y = int((i + 0.5) * img.height / 4);
            EXPECT_TRUE(pixelIs(img, 128, y, stripes[i])) << "stripe " << i << (t == made ? ", made in memory" : "");
        }
    }
    EXPECT_TRUE(made->pixels->rgba == original) << "a picture made in memory is copied, not used up";
    EXPECT_TRUE(reported.empty());
}

TEST_F(OffscreenRender, TheCopiesOfManyGoneTexturesAreFreedOverAFewFrames) {
    if (!start(64, 48)) GTEST_SKIP() << why;
    // A scene's worth of pictures: eight of 4 MB, twice what one frame frees.
    constexpr int kSide = 1024, kCount = 8;
    std::vector<eng::TexturePtr> textures;
    for (int i = 0; i < kCount; ++i) {
        Image img;
        img.width = img.height = kSide;
        img.rgba.assign(size_t(kSide) * kSide * 4, 255);
        textures.push_back(eng::Texture::fromImage(std::move(img)));
    }
    static_assert(size_t(kSide) * kSide * 4 * kCount == 2 * SdlRenderer::kReleaseBytesPerFrame);
    renderer->beginFrame();
    for (const auto& t : textures) {
        DrawQuad q = quadOver(Rect(0, 0, 100, 100), {255, 255, 255, 255});
        q.texture = t.get();
        renderer->drawQuad(q);
    }
    renderer->endFrame();
    ASSERT_EQ(renderer->uploadedTextures(), size_t(kCount));
    textures.clear();
    renderer->beginFrame();
    renderer->endFrame();
    EXPECT_EQ(renderer->uploadedTextures(), size_t(kCount / 2));
    renderer->beginFrame();
    renderer->endFrame();
    EXPECT_EQ(renderer->uploadedTextures(), 0u);
}
