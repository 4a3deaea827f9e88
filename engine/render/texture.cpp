#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>

namespace eng {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

Image decodePicture(const std::string& filePath) {
    Image img;
    SDL_Surface* loaded = IMG_Load(filePath.c_str());
    if (!loaded) return img;
    // RGBA32 is the byte order R, G, B, A in memory whatever the machine's endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return img;
    if (rgba->w > 0 && rgba->h > 0 && SDL_LockSurface(rgba) == 0) {
        const size_t rowBytes = size_t(rgba->w) * 4;
        img.width = rgba->w;
        img.height = rgba->h;
        img.rgba.resize(rowBytes * size_t(rgba->h));
        const auto* src = static_cast<const uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(img.rgba.data() + size_t(y) * rowBytes, src + size_t(y) * size_t(rgba->pitch), rowBytes);
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return img;
}

bool readPictureSize(const std::string& filePath, int& width, int& height) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return false;
    // A PNG starts with its signature and the IHDR chunk: length (13), "IHDR", width, height (big
    // endian). Those 24 bytes are all a headless run needs.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const std::streamsize got = in.gcount();
    in.close();
    if (got >= 8 && std::memcmp(head, kPngSignature, 8) == 0) {
        if (got < 24 || bigEndian32(head + 8) != 13 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
        const uint32_t w = bigEndian32(head + 16), h = bigEndian32(head + 20);
        if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
        width = int(w);
        height = int(h);
        return true;
    }
    if (got == 0) return false;
    // Another format: let SDL_image decide what it is.
    SDL_Surface* s = IMG_Load(filePath.c_str());
    if (!s) return false;
    const bool ok = s->w > 0 && s->h > 0;
    if (ok) {
        width = s->w;
        height = s->h;
    }
    SDL_FreeSurface(s);
    return ok;
}

TextureCache::TextureCache(std::string assetRoot) : root_(std::move(assetRoot)) {}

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
    if (readPictureSize(t->filePath, w, h)) {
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

void TextureCache::reportBroken(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) it->second->valid = false;
    bool& reported = reported_[path];
    if (reported) return;
    reported = true;
    if (onMissing_) onMissing_(path);
}

}  // namespace eng
