// Texture and TextureCache: pictures by asset path. The cache knows each picture's size as soon as it
// is asked for (headless runs need sizes, not pixels); pixels are decoded only when a renderer draws
// the picture or a caller asks for them. A missing or undecodable picture is logged once (trace event
// "missing") and yields an invalid texture of a small size that draws nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// Decoded pixels, RGBA 8 bits per channel, rows top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool valid() const { return width > 0 && height > 0 && !rgba.empty(); }
};

// Decodes a picture file (PNG) into RGBA pixels; an invalid Image on failure.
Image decodePicture(const std::string& filePath);
// Reads a picture's size without decoding it; false when the file is missing or not a picture.
bool readPictureSize(const std::string& filePath, int& width, int& height);

struct Texture {
    static constexpr int kMissingSize = 2;
    std::string path;  // asset path, e.g. "img/ui/home.png"
    std::string filePath;  // where it was read from
    int width = kMissingSize, height = kMissingSize;
    bool valid = false;
};
using TexturePtr = std::shared_ptr<Texture>;

class TextureCache {
public:
    // Called once per missing or undecodable path.
    using MissingHandler = std::function<void(const std::string& path)>;

    explicit TextureCache(std::string assetRoot);
    void setMissingHandler(MissingHandler h) { onMissing_ = std::move(h); }
    const std::string& assetRoot() const { return root_; }

    // The texture for an asset path, loaded once and shared afterwards.
    TexturePtr get(const std::string& path);
    // Decoded pixels of an asset path (decoded on first request, then kept).
    const Image& pixels(const std::string& path);
    // Reports a texture that was found undecodable later (by the renderer): logged once.
    void reportBroken(const std::string& path);
    size_t size() const { return textures_.size(); }
    std::string resolve(const std::string& path) const;

private:
    std::string root_;
    MissingHandler onMissing_;
    std::unordered_map<std::string, TexturePtr> textures_;
    std::unordered_map<std::string, Image> images_;
    std::unordered_map<std::string, bool> reported_;
};

}  // namespace eng
