#include "engine/render/texture.h"

#include "engine/core/asset_source.h"

#include "engine/render/picture_check.h"
#include "engine/render/picture_loader.h"

#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <utility>

namespace eng {

// Failures of asset files ------------------------------------------------------------------------------

namespace {

// Why each file that failed could not be used, by file path. The readers below may run on any thread.
std::mutex g_failuresMutex;
std::unordered_map<std::string, std::string> g_failures;

// Nothing at all at the path (a folder on the way counts as nothing too).
bool absent(const std::string& filePath) {
    struct stat st {};
    return ::stat(filePath.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

// A file that exists but could not be opened: why, from errno.
std::string unopenable() { return std::string("unreadable (") + std::strerror(errno) + ")"; }

}  // namespace

void noteAssetFailure(const std::string& filePath, const std::string& reason) {
    std::lock_guard<std::mutex> lock(g_failuresMutex);
    if (reason.empty()) {
        if (!g_failures.empty()) g_failures.erase(filePath);
    } else {
        g_failures[filePath] = reason;
    }
}

std::string assetFailure(const std::string& filePath) {
    struct stat st {};
    if (::stat(filePath.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return "";
        return unopenable();
    }
    if (S_ISDIR(st.st_mode)) return "not a file (a folder)";
    if (!S_ISREG(st.st_mode)) return "not a file";
    {
        std::lock_guard<std::mutex> lock(g_failuresMutex);
        auto it = g_failures.find(filePath);
        if (it != g_failures.end()) return it->second;
    }
    return "not usable";
}

// Picture files ----------------------------------------------------------------------------------------

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t bigEndian16(const unsigned char* p) { return (uint32_t(p[0]) << 8) | uint32_t(p[1]); }
uint32_t littleEndian32(const unsigned char* p) {
    return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[0]);
}
uint32_t littleEndian16(const unsigned char* p) { return (uint32_t(p[1]) << 8) | uint32_t(p[0]); }

std::string tooLarge(uint32_t w, uint32_t h) {
    return "too large (" + std::to_string(w) + " x " + std::to_string(h) + ", the limit is " +
           std::to_string(kMaxPictureSide) + " on a side)";
}

// A JPEG's size from its first frame header (SOF0..SOF15 but DHT, JPG and DAC), found by walking the
// markers from the start of the file; false when a scan or the end comes first.
bool jpegSize(std::ifstream& in, uint32_t& w, uint32_t& h) {
    in.clear();
    in.seekg(2);
    for (int markers = 0; markers < 4096 && in; ++markers) {
        if (in.get() != 0xff) return false;
        int m = in.get();
        while (m == 0xff) m = in.get();  // fill bytes
        if (m == EOF) return false;
        if (m == 0x01 || (m >= 0xd0 && m <= 0xd8)) continue;  // markers without a segment
        if (m == 0xd9 || m == 0xda) return false;              // the end, or a scan before any frame
        unsigned char len[2];
        if (!in.read(reinterpret_cast<char*>(len), 2)) return false;
        const uint32_t length = bigEndian16(len);
        if (length < 2) return false;
        if (m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc) {
            unsigned char frame[5];  // precision, height, width
            if (length < 7 || !in.read(reinterpret_cast<char*>(frame), 5)) return false;
            h = bigEndian16(frame + 1);
            w = bigEndian16(frame + 3);
            return true;
        }
        in.seekg(std::streamoff(length) - 2, std::ios::cur);
    }
    return false;
}

enum class PictureFormat { Png, Jpeg, Bmp };

// The size a picture file's header claims and the file's format, with the reason when it is not a
// picture we read.
bool headerSize(const std::string& filePath, uint32_t& w, uint32_t& h, PictureFormat& format, std::string& why) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        why = absent(filePath) ? "" : unopenable();
        return false;
    }
    // The longest fixed header read here: PNG's signature and IHDR chunk (length 13, "IHDR", width,
    // height, big endian), or BMP's file header and the start of its info header.
    unsigned char head[26] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const std::streamsize got = in.gcount();
    why = "not a picture (PNG, JPEG or BMP)";
    if (got >= 8 && std::memcmp(head, kPngSignature, 8) == 0) {
        if (got < 24 || bigEndian32(head + 8) != 13 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
        w = bigEndian32(head + 16);
        h = bigEndian32(head + 20);
        format = PictureFormat::Png;
    } else if (got >= 3 && head[0] == 0xff && head[1] == 0xd8 && head[2] == 0xff) {
        if (!jpegSize(in, w, h)) return false;
        format = PictureFormat::Jpeg;
    } else if (got >= 26 && head[0] == 'B' && head[1] == 'M') {
        format = PictureFormat::Bmp;
        // The info header's own size tells the old OS/2 header (16-bit sides) from the later ones
        // (32-bit, a negative height for rows stored top to bottom).
        const uint32_t infoSize = littleEndian32(head + 14);
        if (infoSize == 12) {
            w = littleEndian16(head + 18);
            h = littleEndian16(head + 20);
        } else if (infoSize >= 16) {
            const int32_t sw = int32_t(littleEndian32(head + 18)), sh = int32_t(littleEndian32(head + 22));
            if (sw <= 0 || sh == INT32_MIN) return false;
            w = uint32_t(sw);
            h = uint32_t(sh < 0 ? -sh : sh);
        } else {
            return false;
        }
    } else {
        return false;
    }
    if (w == 0 || h == 0) return false;
    if (w > uint32_t(kMaxPictureSide) || h > uint32_t(kMaxPictureSide)) {
        why = tooLarge(w, h);
        return false;
    }
    why.clear();
    return true;
}

// The header's size and format, the file's failure noted (or cleared) for assetFailure.
bool readHeader(const std::string& filePath, int& width, int& height, PictureFormat& format) {
    uint32_t w = 0, h = 0;
    std::string why;
    const bool ok = headerSize(filePath, w, h, format, why);
    noteAssetFailure(filePath, why);
    if (!ok) return false;
    width = int(w);
    height = int(h);
    return true;
}

}  // namespace

bool readPictureSize(const std::string& filePath, int& width, int& height) {
    PictureFormat format{};
    return readHeader(filePath, width, height, format);
}

namespace {

// libpng reports errors by jumping back to the caller's setjmp.
void pngFailed(png_structp png, png_const_charp) { longjmp(png_jmpbuf(png), 1); }
void pngWarned(png_structp, png_const_charp) {}

// Asks libpng for every kind of PNG as 8-bit straight RGBA, and for every pass of an interlaced
// one; returns the number of passes.
int readAsRgba(png_structp png, png_infop info) {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return passes;
}

// Reads the whole PNG of an open file into out; the reason when it cannot. Kept apart from the
// function that opens and closes the file, so nothing that function frees is live across setjmp;
// rows is the caller's too, since libpng's longjmp would skip its destructor here.
bool readWholePng(png_structp png, png_infop info, FILE* file, Image& out, std::vector<png_bytep>& rows,
                  const char*& why) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        why = "not decodable (a damaged PNG)";
        return false;
    }
    png_init_io(png, file);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    readAsRgba(png, info);
    if (png_get_rowbytes(png, info) != size_t(w) * 4) {
        why = "not decodable (an unusual PNG layout)";
        return false;
    }
    const size_t rowBytes = size_t(w) * 4;
    out.rgba.resize(rowBytes * h);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = out.rgba.data() + y * rowBytes;
    png_read_image(png, rows.data());
    out.width = int(w);
    out.height = int(h);
    return true;
}

// A whole PNG decoded by libpng reading the file itself: a short read ends the decode as damaged,
// where SDL_image's reader would go on summing the checksum of a chunk that claims hundreds of
// megabytes a truncated file does not have.
Image decodePng(const std::string& filePath) {
    FILE* file = std::fopen(filePath.c_str(), "rb");
    if (!file) {
        noteAssetFailure(filePath, absent(filePath) ? "" : unopenable());
        return {};
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Image decoded;
    std::vector<png_bytep> rows;
    const char* why = "not decodable (out of memory)";
    const bool ok = png && info && readWholePng(png, info, file, decoded, rows, why);
    if (!ok) noteAssetFailure(filePath, why);
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    std::fclose(file);
    return ok ? std::move(decoded) : Image{};
}

}  // namespace

Image decodePicture(const std::string& filePath) {
    Image img;
    // The header first: nothing is decoded of a file that is not a picture we read or is too large.
    int w = 0, h = 0;
    PictureFormat format{};
    if (!readHeader(filePath, w, h, format)) return img;
    if (format == PictureFormat::Png) return decodePng(filePath);
    // JPEG and BMP.
    SDL_Surface* loaded = IMG_Load(filePath.c_str());
    if (!loaded) {
        noteAssetFailure(filePath, std::string("not decodable (") + IMG_GetError() + ")");
        return img;
    }
    // RGBA32 is the byte order R, G, B, A in memory whatever the machine's endianness.
    SDL_Surface* rgba = loaded->w > 0 && loaded->h > 0 && loaded->w <= kMaxPictureSide && loaded->h <= kMaxPictureSide
                            ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)
                            : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba) {
        noteAssetFailure(filePath, "not decodable");
        return img;
    }
    if (SDL_LockSurface(rgba) == 0) {
        const size_t rowBytes = size_t(rgba->w) * 4;
        img.width = rgba->w;
        img.height = rgba->h;
        img.rgba.resize(rowBytes * size_t(rgba->h));
        const auto* src = static_cast<const uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(img.rgba.data() + size_t(y) * rowBytes, src + size_t(y) * size_t(rgba->pitch), rowBytes);
        SDL_UnlockSurface(rgba);
    } else {
        noteAssetFailure(filePath, "not decodable");
    }
    SDL_FreeSurface(rgba);
    return img;
}

bool decodePixel(const std::string& filePath, int row, int column, PicturePixel& out) {
    FILE* file = std::fopen(filePath.c_str(), "rb");
    if (!file) {
        noteAssetFailure(filePath, absent(filePath) ? "" : unopenable());
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> line;
    volatile bool ok = false;
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        const png_uint_32 pw = png_get_image_width(png, info), ph = png_get_image_height(png, info);
        if (pw > png_uint_32(kMaxPictureSide) || ph > png_uint_32(kMaxPictureSide)) {
            noteAssetFailure(filePath, tooLarge(pw, ph));
        } else {
            const int w = int(pw), h = int(ph);
            const int passes = readAsRgba(png, info);
            out.width = w;
            out.height = h;
            if (row >= 0 && row < h && column >= 0 && column < w && png_get_rowbytes(png, info) == size_t(w) * 4) {
                line.resize(size_t(w) * 4);
                // An interlaced picture fills every row only in its last pass: read it all.
                const int last = passes > 1 ? h - 1 : row;
                for (int pass = 0; pass < passes; ++pass)
                    for (int r = 0; r <= last; ++r) {
                        png_read_row(png, line.data(), nullptr);
                        if (pass == passes - 1 && r == row) std::memcpy(out.rgba, &line[size_t(column) * 4], 4);
                    }
                ok = true;
            }
        }
    } else if (png && info) {
        // Here after libpng jumped back from an error.
        noteAssetFailure(filePath, "not decodable (not a PNG, or damaged)");
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    std::fclose(file);
    return ok;
}

// Textures made in memory ------------------------------------------------------------------------------

uint64_t Texture::nextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

std::shared_ptr<Texture> Texture::fromImage(Image image, std::string description) {
    auto t = std::make_shared<Texture>();
    t->path = std::move(description);
    if (image.valid() && image.rgba.size() >= size_t(image.width) * size_t(image.height) * 4) {
        t->width = image.width;
        t->height = image.height;
        t->valid = true;
    }
    t->pixels = std::make_shared<const Image>(std::move(image));
    return t;
}

// Fonts -----------------------------------------------------------------------------------------------

namespace {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (;;) {
        const size_t nl = text.find('\n', from);
        lines.push_back(text.substr(from, nl == std::string::npos ? std::string::npos : nl - from));
        if (nl == std::string::npos) break;
        from = nl + 1;
    }
    return lines;
}

}  // namespace

std::shared_ptr<Font> Font::open(const std::string& filePath, int pointSize) {
    if (pointSize <= 0) {
        noteAssetFailure(filePath, "no font at a point size of " + std::to_string(pointSize));
        return nullptr;
    }
    if (TTF_Init() != 0) {
        static bool said = false;
        if (!said) std::fprintf(stderr, "font: SDL_ttf cannot start: %s\n", TTF_GetError());
        said = true;
        noteAssetFailure(filePath, std::string("no font renderer (SDL_ttf: ") + TTF_GetError() + ")");
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(filePath.c_str(), pointSize);
    if (!f) {
        noteAssetFailure(filePath, absent(filePath) ? "" : std::string("not a font (") + TTF_GetError() + ")");
        TTF_Quit();
        return nullptr;
    }
    noteAssetFailure(filePath, "");
    return std::shared_ptr<Font>(new Font(f, filePath, pointSize));
}

Font::Font(_TTF_Font* font, std::string filePath, int size) : font_(font), filePath_(std::move(filePath)), size_(size) {}

Font::~Font() {
    TTF_CloseFont(font_);
    TTF_Quit();  // the reference taken in open()
}

int Font::lineHeight() const { return TTF_FontHeight(font_); }
int Font::lineSkip() const { return std::max(TTF_FontLineSkip(font_), 1); }

void Font::measure(const std::string& utf8, int& width, int& height) const {
    const std::vector<std::string> lines = splitLines(utf8);
    width = 0;
    for (const std::string& line : lines) {
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font_, line.c_str(), &w, &h) == 0) width = std::max(width, w);
    }
    height = int(lines.size() - 1) * lineSkip() + lineHeight();
}

Image Font::rasterize(const std::string& utf8) const {
    Image img;
    int w = 0, h = 0;
    measure(utf8, w, h);
    if (w <= 0 || h <= 0) return img;
    img.width = w;
    img.height = h;
    // White everywhere, so that filtering never pulls in a dark colour at the glyphs' edges; only the
    // alpha carries the text.
    img.rgba.assign(size_t(w) * size_t(h) * 4, 255);
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 0;

    const std::vector<std::string> lines = splitLines(utf8);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (line.empty()) continue;
        int lw = 0, lh = 0;
        if (TTF_SizeUTF8(font_, line.c_str(), &lw, &lh) != 0) continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font_, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) {
            std::fprintf(stderr, "font: cannot rasterise a line in %s: %s\n", filePath_.c_str(), TTF_GetError());
            continue;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(glyphs);
        if (!rgba) continue;
        const int x0 = (w - lw) / 2, y0 = int(n) * lineSkip();
        const int cols = std::min({rgba->w, lw, w - x0}), rows = std::min(rgba->h, h - y0);
        if (SDL_LockSurface(rgba) == 0) {
            const auto* src = static_cast<const uint8_t*>(rgba->pixels);
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < cols; ++x) {
                    const uint8_t a = src[size_t(y) * size_t(rgba->pitch) + size_t(x) * 4 + 3];
                    uint8_t& dst = img.rgba[(size_t(y0 + y) * size_t(w) + size_t(x0 + x)) * 4 + 3];
                    dst = std::max(dst, a);  // lines closer than their height overlap, they do not cover
                }
            SDL_UnlockSurface(rgba);
        }
        SDL_FreeSurface(rgba);
    }
    return img;
}

// The cache -------------------------------------------------------------------------------------------

TextureCache::TextureCache(std::string assetRoot) : root_(std::move(assetRoot)) {}

TextureCache::~TextureCache() = default;

std::string TextureCache::resolve(const std::string& path) const {
    if (root_.empty() || (!path.empty() && path.front() == '/')) return path;
    if (root_.back() == '/') return root_ + path;
    return root_ + "/" + path;
}

TexturePtr TextureCache::get(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    auto t = std::make_shared<Texture>();
    t->path = path;
    t->filePath = resolve(path);
    int w = 0, h = 0;
    if (source_ && !source_->available(path)) {
        // On its way: the pack's index knows its size, and it is fetched from now on.
        if (source_->listed(path, w, h) && w > 0 && h > 0) {
            t->width = w;
            t->height = h;
            t->valid = true;
            std::weak_ptr<bool> alive = alive_;
            source_->fetch(path, [this, alive, path](bool ok) {
                if (!ok && !alive.expired()) reportBroken(path);  // it will not come: missing after all
            });
        }
    } else if (readPictureSize(t->filePath, w, h) && pictureIntact(t->filePath)) {
        t->width = w;
        t->height = h;
        t->valid = true;
    }
    textures_.emplace(path, t);
    if (!t->valid) reportBroken(path);
    return t;
}

const Image& TextureCache::pixels(const std::string& path) {
    auto it = images_.find(path);
    if (it != images_.end()) return it->second;
    TexturePtr t = get(path);
    Image img;
    if (t->valid) {
        img = decodePicture(t->filePath);
        if (!img.valid()) reportBroken(path);
    }
    // Kept even when empty, so a broken file is read once.
    return images_.emplace(path, std::move(img)).first->second;
}

bool TextureCache::fileAvailable(const std::string& path) const { return !source_ || source_->available(path); }

FontPtr TextureCache::font(const std::string& path, int pointSize) {
    const auto key = std::make_pair(path, pointSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    FontPtr f = Font::open(resolve(path), pointSize);
    fonts_.emplace(key, f);
    if (!f) reportBroken(path);
    return f;
}

size_t TextureCache::releaseUnused() {
    // Prefetches asked for before the last release that are still in the loader were for a scene
    // that never came: they go. Those asked for since are for the scene now starting.
    if (loader_)
        loader_->forget([this](const std::string& path) {
            auto it = prefetchedIn_.find(path);
            if (it == prefetchedIn_.end() || it->second == releases_) return false;
            auto t = textures_.find(path);
            return t == textures_.end() || t->second.use_count() == 1;
        });
    // Those asked for since stay, wherever they are (waiting, held, or on the GPU already).
    for (auto it = prefetchedIn_.begin(); it != prefetchedIn_.end();)
        it = it->second == releases_ ? std::next(it) : prefetchedIn_.erase(it);
    std::erase_if(held_, [this](const std::string& path) { return !prefetchedIn_.count(path); });
    ++releases_;

    size_t released = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.use_count() == 1 && !prefetchedIn_.count(it->first)) {
            if (source_) source_->release(it->first);
            it = textures_.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    // Decoded pixels (pixels()) of a picture that has no texture any more.
    for (auto it = images_.begin(); it != images_.end();)
        it = textures_.count(it->first) ? std::next(it) : images_.erase(it);

    // The outgoing scene is gone: what waited for it is decoded now, as asked before this release.
    holding_ = false;
    if (!held_.empty()) request(std::exchange(held_, {}), false, releases_ - 1);
    return released;
}

void TextureCache::attachUploader(const void* owner, Uploader uploader) {
    loader_.reset();  // pictures prepared for another uploader are of no use to this one
    held_.clear();
    holding_ = false;
    uploaderOwner_ = owner;
    uploader_ = std::move(uploader);
}

void TextureCache::detachUploader(const void* owner) {
    if (owner != uploaderOwner_) return;
    loader_.reset();
    held_.clear();
    holding_ = false;
    uploaderOwner_ = nullptr;
    uploader_ = Uploader{};
}

void TextureCache::prefetch(const std::vector<std::string>& paths, bool first) {
    if (!uploaderOwner_) return;
    if (holding_ && !first) {
        for (const std::string& path : paths) {
            if (path.empty()) continue;
            prefetchedIn_[path] = releases_;
            held_.push_back(path);
        }
        return;
    }
    request(paths, first, releases_);
}

void TextureCache::holdPrefetches() {
    if (!uploaderOwner_) return;
    holding_ = true;
    if (!loader_) return;
    for (auto& [path, filePath] : loader_->takeQueued()) held_.push_back(std::move(path));
}

void TextureCache::request(const std::vector<std::string>& paths, bool first, unsigned askedIn) {
    struct Wanted {
        const std::string* path;
        std::string filePath;
        size_t pixels;  // 0 when the size is not known yet
    };
    std::vector<Wanted> wanted;
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        auto it = textures_.find(path);
        if (it != textures_.end()) {
            const Texture& t = *it->second;
            if (!t.valid || t.pixels || (uploader_.holds && uploader_.holds(t))) continue;
            wanted.push_back({&path, t.filePath, size_t(t.width) * size_t(t.height)});
        } else {
            wanted.push_back({&path, resolve(path), 0});
        }
    }
    // Files still on their way are fetched now, ahead of their need (the game goes on meanwhile), and
    // the decoder takes them as they come; a file the pack does not hold is left to the picture's
    // first draw, which reports it.
    if (source_)
        std::erase_if(wanted, [this](const Wanted& w) {
            if (source_->available(*w.path)) return false;
            if (!source_->listed(*w.path)) return true;
            std::weak_ptr<bool> alive = alive_;
            source_->fetchAhead(*w.path, [this, alive, path = *w.path](bool ok) {
                if (!ok && !alive.expired() && loader_) loader_->forget([&](const std::string& p) { return p == path; });
            });
            return false;
        });
    if (wanted.empty()) return;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // No threads to decode on and no decoder of the browser's: pictures decode as they are first drawn.
    if (!asyncDecoder_) return;
#endif
    if (!loader_ && asyncDecoder_)
        loader_ = std::make_unique<PictureLoader>(*asyncDecoder_, uploader_.prepare, PictureLoader::kDefaultAhead);
    else if (!loader_)
        loader_ = std::make_unique<PictureLoader>(PictureLoader::Decode(), uploader_.prepare,
                                                  PictureLoader::kDefaultAhead,
                                                  workers_ ? workers_ : PictureLoader::defaultWorkers());
    if (first) {
        std::stable_sort(wanted.begin(), wanted.end(),
                         [](const Wanted& a, const Wanted& b) { return a.pixels > b.pixels; });
        // Each goes to the head of the queue: the last one put there is decoded first.
        std::reverse(wanted.begin(), wanted.end());
    }
    for (const Wanted& w : wanted) {
        prefetchedIn_[*w.path] = askedIn;
        loader_->request(*w.path, w.filePath, first);
    }
}

void TextureCache::pumpPrefetches() {
    if (loader_) loader_->pump();
}

std::optional<TextureCache::Prefetched> TextureCache::takePrefetched(const std::string& path) {
    if (!loader_) return std::nullopt;
    std::optional<PictureLoader::Finished> f = loader_->take(path);
    if (!f) return std::nullopt;
    auto it = textures_.find(path);
    return Prefetched{it != textures_.end() ? it->second : nullptr, std::move(f->image), f->opaque};
}

std::vector<TextureCache::Prefetched> TextureCache::takeFinishedPrefetches(size_t maxBytes) {
    std::vector<Prefetched> out;
    if (!loader_) return out;
    for (PictureLoader::Finished& f : loader_->takeFinished(maxBytes)) {
        auto it = textures_.find(f.path);
        if (it == textures_.end()) {
            // The picture's size is its decoded size, as readPictureSize would have read it.
            auto t = std::make_shared<Texture>();
            t->path = f.path;
            t->filePath = resolve(f.path);
            t->width = f.image.width;
            t->height = f.image.height;
            t->valid = true;
            it = textures_.emplace(f.path, std::move(t)).first;
        }
        if (!it->second->valid || it->second->width != f.image.width || it->second->height != f.image.height)
            continue;
        out.push_back({it->second, std::move(f.image), f.opaque});
    }
    return out;
}

void TextureCache::reportBroken(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) it->second->valid = false;
    bool& reported = reported_[path];
    if (reported) return;
    reported = true;
    if (onMissing_) onMissing_(path);
}

}  // namespace eng
