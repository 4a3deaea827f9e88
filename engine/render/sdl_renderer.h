// SdlRenderer: the Renderer on an SDL_Renderer with a GL driver, either in a desktop window or on an
// offscreen surface for headless screenshots. It owns the GPU copies of the pictures it draws, from
// files and from pixels made in memory alike: uploaded premultiplied on first draw, and released at
// the start of the first frame after their Texture is gone (so a label that changes its text every
// frame keeps one copy, not one per frame), a few megabytes a frame when many go at once (a scene's
// pictures after it has gone). It is the texture cache's uploader: pictures the cache
// prefetched are uploaded a few each frame as they come off the decoding worker, and a picture drawn
// before its turn takes the worker's result (or is decoded there and then, as without prefetching).
// It maps design space onto the output stretched in both directions. A window draws straight into
// its back buffer; an offscreen surface draws every frame into a render target of the output's
// size, which a screenshot reads (a window keeps such a target too when asked to, for screenshots).
// SdlVideo owns one reference to SDL's video subsystem (SDL counts them, so tests may start and stop
// it many times in one process).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SdlRenderer : public Renderer {
public:
    // Starts SDL's video subsystem on its "offscreen" driver (GL through Mesa's EGL, no display
    // needed). When video is already running on another driver, takes a reference on that one; the
    // renderer then draws into a hidden window. Each success is paired with one
    // SDL_QuitSubSystem(SDL_INIT_VIDEO). Says on stderr why it failed.
    static bool initOffscreenVideo();

    // A resizable desktop window (full screen on the desktop's mode when asked) with vsync. Video
    // must be running. Null, with a line on stderr, when no window or renderer can be made.
    static std::unique_ptr<SdlRenderer> createWindow(const std::string& title, int w, int h, bool fullscreen,
                                                     TextureCache& cache);
    // An offscreen surface of w x h pixels for headless screenshots, on a GL driver only (the software
    // renderer is far too slow for rotated, tinted quads). Video must be running (initOffscreenVideo).
    static std::unique_ptr<SdlRenderer> createOffscreen(int w, int h, TextureCache& cache);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // SDL's name of the render driver in use ("opengl", "opengles2", ...).
    const std::string& driverName() const { return driver_; }
    bool isGL() const;
    bool hasVsync() const { return vsync_; }
    bool isOffscreen() const { return offscreen_; }
    // Whether pictures are uploaded premultiplied and blended as such (false only on a driver without
    // custom blend modes, which then blends straight alpha).
    bool premultiplied() const { return premultiplied_; }
    // Pictures held on the GPU now (those of textures still alive as of the last frame's start, and
    // those of gone ones not freed yet).
    size_t uploadedTextures() const { return uploads_.size(); }
    // Their pixels' bytes (four a pixel).
    size_t uploadedBytes() const;
    // Whether frames go through a frame-sized render target (for screenshots) rather than straight
    // into the surface; takes effect at the next frame. On for an offscreen surface, off for a window.
    void setFrameTarget(bool on) { useTarget_ = on; }
    bool hasFrameTarget() const { return useTarget_; }

    // What the frame being drawn (or the last one) did with pictures: decoded on this thread, taken
    // decoded from the prefetching worker, and uploaded ahead of their first draw.
    struct PictureWork {
        size_t decoded = 0, prefetched = 0, uploadedAhead = 0;
    };
    const PictureWork& pictureWork() const { return work_; }
    // Bytes of prefetched pixels uploaded ahead per frame, at most (and at least one picture).
    static constexpr size_t kUploadBytesPerFrame = 8u << 20;
    // Rows of a picture copied to the GPU at a time come to about this many bytes.
    static constexpr size_t kUploadBandBytes = 1u << 20;
    // Bytes of GPU copies of gone textures freed per frame, at most (and at least one picture).
    static constexpr size_t kReleaseBytesPerFrame = 16u << 20;

    // Uploads pictures the cache decoded ahead, as a frame does before it draws, without drawing one
    // (a shell whose frames wait for the player or for files: the pictures are ready when they go on).
    void uploadAhead() { uploadPrefetched(); }

    void beginFrame() override;
    void drawQuad(const DrawQuad& quad) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    void endFrame() override;
    bool saveScreenshot(const std::string& filePath) override;
    size_t quadsThisFrame() const override { return quads_; }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;  // null: the picture could not be decoded or uploaded
        uint64_t serial = 0;             // of the Texture it was made from
        std::weak_ptr<const Texture> owner;  // empty for a Texture not held by a shared_ptr
        bool owned = false;
        int width = 0, height = 0;
        bool opaque = false;  // every pixel: drawn at full opacity it needs no blending
    };

    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, bool offscreen, TextureCache& cache);
    static std::unique_ptr<SdlRenderer> create(SDL_Window* window, bool offscreen, bool vsync, bool glOnly,
                                               TextureCache& cache);
    const Upload* upload(const Texture& t);
    // A GPU copy of pixels ready for upload (premultiplied when the renderer blends so); an Upload
    // with no texture when SDL refuses them.
    Upload makeUpload(const Texture& t, Image img, bool opaque, const std::string& what);
    // Copies the pixels to the GPU a band of rows at a time and gives each band's pages back to the
    // system once it is copied (the pixels are used up). Freeing the buffer afterwards would not
    // always: pixels decoded on a worker lie in that thread's malloc arena, where freed space stays
    // resident (about 9 MB of a tour's busiest fade).
    bool uploadInBands(SDL_Texture* tex, Image& img);
    void uploadPrefetched();
    void releaseGoneTextures();
    // Mesa's software rasteriser compiles the code for each kind of draw (blend mode, with or
    // without a picture, the surface drawn into) at its first use, several milliseconds each: a
    // few one-pixel draws of every kind the frames use, made before the first frame, do it then.
    void warmUp();
    void applyClip();
    bool ensureTarget();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;  // the frame, at the output's size
    int targetW_ = 0, targetH_ = 0;
    int outW_ = 0, outH_ = 0;  // output size of the frame being drawn
    TextureCache& cache_;
    std::string driver_;
    bool offscreen_ = false;
    bool vsync_ = false;
    bool premultiplied_ = true;
    bool inFrame_ = false;
    bool frameDrawn_ = false;  // target_ holds a finished frame
    bool useTarget_ = true;
    void (*glFinish_)() = nullptr;  // the GL context's, for an offscreen frame's end
    PictureWork work_;
    size_t releasedSinceTrim_ = 0;  // bytes of GPU copies freed since the heap was last trimmed
    bool clipEmpty_ = false;
    std::vector<Rect> clips_;  // intersected design-space clips, innermost last
    size_t quads_ = 0;
    std::unordered_map<const Texture*, Upload> uploads_;
};

// One reference to SDL's video subsystem, released on destruction. Offscreen (the default) goes
// through SdlRenderer::initOffscreenVideo; otherwise the platform's usual driver.
class SdlVideo {
public:
    explicit SdlVideo(bool offscreen = true);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

}  // namespace eng
