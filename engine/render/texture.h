// Texture and TextureCache: pictures by asset path, pictures made in memory (rasterised text), and
// TrueType fonts. The cache knows each picture's size as soon as it is asked for (headless runs need
// sizes, not pixels); pixels are decoded only when a renderer draws the picture or a caller asks for
// them. A missing or undecodable picture is logged once (trace event "missing", with the reason when
// the file is there but unusable, see assetFailure) and yields an invalid texture of a small size
// that draws nothing; a missing or broken font is logged the same way and yields none. Pictures
// larger than kMaxPictureSide (8192) on a side are refused before decoding.
// Fonts are opened once per (path, point size) and shared; each open font holds one reference to
// SDL_ttf, so the library starts with the first font and stops when the last one goes, however many
// caches come and go in one process.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace eng {

class AssetSource;
class PictureLoader;
struct AsyncDecoder;

// Decoded pixels, RGBA 8 bits per channel, rows top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool valid() const { return width > 0 && height > 0 && !rgba.empty(); }
};

// The largest picture read, in pixels on a side. A file whose header claims more (a 60000 x 60000
// picture would take 14 GB of pixels) is refused from its header, before anything is decoded, and
// goes the way of an undecodable file: logged once, drawn as a small invalid texture.
constexpr int kMaxPictureSide = 8192;

// The pictures read are PNG (every picture of the asset pack), JPEG and BMP: the formats whose size
// is read from their headers, so that the limit holds before decoding. Any other file is not a
// picture to these functions.

// Decodes a picture file into RGBA pixels; an invalid Image on failure (also for a picture larger
// than kMaxPictureSide on a side).
Image decodePicture(const std::string& filePath);
// One pixel of a picture file, RGBA, and the picture's size: the file is decoded from the top only as
// far as that pixel's row and nothing is kept, which is what a caller that asks about one pixel
// needs. False when the file is missing, not a PNG, larger than the limit, or the pixel lies outside
// it.
struct PicturePixel {
    int width = 0, height = 0;
    uint8_t rgba[4] = {0, 0, 0, 0};
};
bool decodePixel(const std::string& filePath, int row, int column, PicturePixel& out);

// Reads a picture's size from its header without decoding it; false when the file is missing, not
// a picture, or larger than kMaxPictureSide on a side.
bool readPictureSize(const std::string& filePath, int& width, int& height);

// Why an asset file could not be used, for whoever reports it (the platform's missing handler): the
// picture and font readers here note each failure by file path, and so do other readers of asset
// files (particle descriptions). Empty when there is nothing at the path: the file is missing.
// Otherwise a short phrase, e.g. "not a picture (PNG, JPEG or BMP)", "too large (60000 x 60000, the
// limit is 8192 on a side)", "not decodable (...)", "not a font (...)", "unreadable (...)", "not a
// file (a folder)"; "not usable" for a file no reader noted (one a renderer could not upload).
std::string assetFailure(const std::string& filePath);
// Notes why a file could not be used (an empty reason forgets it). Safe from any thread.
void noteAssetFailure(const std::string& filePath, const std::string& reason);

// A picture a renderer can draw: a file of the asset pack (path, filePath), or pixels held in memory
// (pixels set). A texture's content never changes once it is drawn: new pixels come in a new Texture,
// so a renderer's GPU copy of a texture is never stale. Every Texture object carries its own serial
// (copies get a new one), which lets a renderer tell a texture from one that reuses a freed address.
struct Texture : std::enable_shared_from_this<Texture> {
    static constexpr int kMissingSize = 2;
    std::string path;  // asset path, e.g. "img/ui/home.png"; a description for pictures made in memory
    std::string filePath;  // where it was read from (empty for pictures made in memory)
    int width = kMissingSize, height = kMissingSize;
    bool valid = false;
    std::shared_ptr<const Image> pixels;  // straight RGBA made in memory; drawn instead of a file

    // A texture of pixels made in memory (valid when the image is).
    static std::shared_ptr<Texture> fromImage(Image image, std::string description = "");
    uint64_t serial() const { return serial_.value; }

private:
    static uint64_t nextSerial();
    struct Serial {
        uint64_t value = nextSerial();
        Serial() = default;
        Serial(const Serial&) {}
        Serial& operator=(const Serial&) {
            value = nextSerial();
            return *this;
        }
    };
    Serial serial_;
};
using TexturePtr = std::shared_ptr<Texture>;

// A TrueType font opened at one point size. Text is laid out in lines (split at '\n'), each line
// centred on the widest, one line skip apart; its size is the size of the picture it rasterises to.
class Font {
public:
    // Null when SDL_ttf cannot start or the file is missing or not a font (the reason noted for
    // assetFailure).
    static std::shared_ptr<Font> open(const std::string& filePath, int pointSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& filePath() const { return filePath_; }
    int pointSize() const { return size_; }
    // Height of one line of text, and the distance between two lines' tops.
    int lineHeight() const;
    int lineSkip() const;
    // Size in pixels of the text's picture: 0 wide and one line high for an empty text.
    void measure(const std::string& utf8, int& width, int& height) const;
    // The text in white on transparent, straight alpha, of exactly the measured size; an invalid
    // Image for an empty text or when rasterising fails.
    Image rasterize(const std::string& utf8) const;

private:
    Font(_TTF_Font* font, std::string filePath, int size);
    _TTF_Font* font_;
    std::string filePath_;
    int size_;
};
using FontPtr = std::shared_ptr<Font>;

// The cache holds every texture asked for until releaseUnused() lets go of those nobody else holds
// any more (the stage asks for it once a scene has replaced the last one); asked for again, such a
// picture is read and decoded again. Pictures can be decoded ahead of their first draw on a worker
// thread (prefetch); the renderer that draws them attaches itself as the uploader and takes them,
// a few each frame, or at once when it draws one.
class TextureCache {
public:
    // Called once per missing or undecodable path.
    using MissingHandler = std::function<void(const std::string& path)>;

    explicit TextureCache(std::string assetRoot);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    void setMissingHandler(MissingHandler h) { onMissing_ = std::move(h); }
    const std::string& assetRoot() const { return root_; }
    // Where files not on disk yet come from (a web page's pack, fetched as asked for); null when the
    // whole pack is on disk. A picture whose file is on its way takes its size from the source's
    // index and is fetched; the source is told when a picture is let go.
    void setSource(AssetSource* source) { source_ = source; }
    AssetSource* source() const { return source_; }
    // Whether a picture file's bytes can be read now (always, without a source).
    bool fileAvailable(const std::string& path) const;

    // The texture for an asset path, loaded once and shared afterwards.
    TexturePtr get(const std::string& path);
    // Decoded pixels of an asset path (decoded on first request, then kept until the picture is
    // released).
    const Image& pixels(const std::string& path);
    // Reports a texture that was found undecodable later (by the renderer): logged once.
    void reportBroken(const std::string& path);
    size_t size() const { return textures_.size(); }
    std::string resolve(const std::string& path) const;
    // The font of an asset path at a point size, opened once and shared afterwards. Null (and the path
    // logged once through the missing handler) when the file is missing or not a font.
    FontPtr font(const std::string& path, int pointSize);

    // Lets go of every texture that nobody but the cache holds, and of its decoded pixels, except
    // the pictures prefetched since the last call, decoded yet or not (they are for the scene now
    // starting, which may show them later); older prefetches still waiting are dropped. Returns how
    // many textures went. A renderer frees its GPU copies of them at its next frame.
    size_t releaseUnused();

    // Prefetching ---------------------------------------------------------------------------------
    // The renderer that takes prefetched pictures: `prepare` runs on the worker after decoding (the
    // renderer's own preparation of pixels for upload), `holds` tells a picture it already has on
    // the GPU. One at a time; attaching another replaces it, and detaching the current one (by the
    // owner it attached with) ends prefetching and drops what was decoded for it.
    struct Uploader {
        std::function<void(Image&)> prepare;
        std::function<bool(const Texture&)> holds;
    };
    void attachUploader(const void* owner, Uploader uploader);
    void detachUploader(const void* owner);
    bool hasUploader() const { return uploaderOwner_ != nullptr; }
    // Decodes these asset paths, in order, on a worker thread, skipping what is missing, made in
    // memory, already on the uploader's GPU or already on its way. Nothing without an uploader (no
    // one would take the pixels). Drawing does not depend on it: the same pixels come either way.
    // `first`: these are what a scene shows as soon as it appears; they go before everything asked
    // for so far, the largest first (the longest decodes start earliest).
    void prefetch(const std::vector<std::string>& paths, bool first = false);
    // Through a fade both scenes' pictures are in memory until the outgoing one is released at its
    // end; only what the incoming scene draws first has to be ready by the fade's middle. This takes
    // back from the worker what is still queued and holds it, with every later prefetch that is not
    // `first`, until the next releaseUnused(), which asks for it then (for the scene now started).
    void holdPrefetches();
    bool holdingPrefetches() const { return holding_; }
    // For the uploader, when it draws a picture for the first time: its prefetched, prepared pixels
    // (waiting for the worker when it is decoding them right now), an invalid Image when decoding
    // failed, or nothing when the picture was not prefetched or its turn had not come (then it is
    // not decoded in the background any more: the caller decodes it).
    // Each comes with whether all its pixels are opaque.
    struct Prefetched {
        TexturePtr texture;
        Image image;
        bool opaque = false;
    };
    std::optional<Prefetched> takePrefetched(const std::string& path);
    // For the uploader, between frames: finished prefetches with their textures (made now for
    // pictures nobody asked for yet), until their pixels reach maxBytes (at least one).
    std::vector<Prefetched> takeFinishedPrefetches(size_t maxBytes);
    // How many threads decode (0, the default: PictureLoader::defaultWorkers()); benchmarks set it
    // to measure a smaller machine. Takes effect when the worker threads start, at the first
    // prefetch after attachUploader.
    void setPrefetchWorkers(unsigned workers) { workers_ = workers; }
    // Decodes prefetches with this instead of worker threads (a web page's image decoder; see
    // PictureLoader). Takes effect when the next loader starts, at the first prefetch after
    // attachUploader.
    void setAsyncDecoder(std::shared_ptr<const AsyncDecoder> decoder) { asyncDecoder_ = std::move(decoder); }
    // Lets the asynchronous decoder start what can start now (files that arrived since); the shell
    // calls it once a frame.
    void pumpPrefetches();
    // The worker, for tests and benchmarks (null before the first prefetch).
    PictureLoader* loader() const { return loader_.get(); }

private:
    std::string root_;
    MissingHandler onMissing_;
    AssetSource* source_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for the source's late callbacks
    std::unordered_map<std::string, TexturePtr> textures_;
    std::unordered_map<std::string, Image> images_;
    std::unordered_map<std::string, bool> reported_;
    std::map<std::pair<std::string, int>, FontPtr> fonts_;  // null entries: missing, not asked again
    const void* uploaderOwner_ = nullptr;
    Uploader uploader_;
    std::unique_ptr<PictureLoader> loader_;
    void request(const std::vector<std::string>& paths, bool first, unsigned askedIn);

    // Prefetches for the running scene (asked for before the last release, while it faded in) and
    // for the next one (asked for since), by the number of releases before they were asked for.
    std::unordered_map<std::string, unsigned> prefetchedIn_;
    unsigned releases_ = 0;
    bool holding_ = false;
    unsigned workers_ = 0;
    std::shared_ptr<const AsyncDecoder> asyncDecoder_;
    std::vector<std::string> held_;  // in the order asked
};

}  // namespace eng
