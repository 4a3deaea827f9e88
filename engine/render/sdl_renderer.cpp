#include "engine/render/sdl_renderer.h"

#include "engine/core/output_file.h"
#include "engine/core/services.h"
#include "engine/render/picture_loader.h"
#include "engine/render/png_encoder.h"

#include <SDL.h>
#include <SDL_image.h>
#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

namespace eng {

namespace {

constexpr double kDesignW = 2048, kDesignH = 1536;
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
constexpr int kTitleBarRoom = 64;  // pixels a window manager's title bar and borders may take

// Premultiplied "over": the source's colour already carries its alpha.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
// Premultiplied additive: adds the (alpha-weighted) colour, leaves the destination's alpha alone.
SDL_BlendMode premultipliedAdd() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

uint8_t mul255(unsigned a, unsigned b) { return uint8_t((a * b + 127) / 255); }

// Premultiplies in place; true when every pixel was opaque already.
bool premultiply(Image& img) {
    bool opaque = img.valid();
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
        const unsigned a = img.rgba[i + 3];
        if (a == 255) continue;
        opaque = false;
        img.rgba[i] = mul255(img.rgba[i], a);
        img.rgba[i + 1] = mul255(img.rgba[i + 1], a);
        img.rgba[i + 2] = mul255(img.rgba[i + 2], a);
    }
    return opaque;
}

int driverIndex(const std::string& name) {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
}

bool isGLDriver(const std::string& name) { return name.rfind("opengl", 0) == 0; }

// The GL implementation behind the current context ("llvmpipe (LLVM 15.0.6, 256 bits)" under Mesa).
std::string glRendererString() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto fn = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* s = fn ? fn(kGlRenderer) : nullptr;
    return s ? reinterpret_cast<const char*>(s) : "";
}

#if defined(__EMSCRIPTEN__)
// A web page links everything statically: there are no driver libraries to keep.
std::set<std::string> loadedModules() { return {}; }
void keepLoaded(const std::set<std::string>&) {}
#else
std::set<std::string> loadedModules() {
    std::set<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name) static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

// The GL driver libraries that making a surface loaded (libEGL, Mesa's driver and its LLVM) stay loaded
// for the rest of the process. Mesa keeps its allocations in globals it never frees; unloading it when
// the last surface goes loses them (leak checkers then report them), and loading it again for the next
// surface costs time for nothing.
void keepLoaded(const std::set<std::string>& before) {
    for (const std::string& name : loadedModules())
        if (!before.count(name)) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif

// Mesa's software rasterizer (llvmpipe, what offscreen GL runs on without a GPU) allocates and frees
// several megabytes of heap whenever a draw binds a different texture. glibc hands that back to the
// kernel at once and faults it in again on the next switch, which costs 30 us or so per switch: 200
// quads over three pictures took 8 ms a frame instead of 2. Keeping up to 64 MB of freed heap ends it.
void tuneHeapForSoftwareGL(const std::string& gl) {
#if defined(__GLIBC__)
    static bool done = false;
    if (done || (gl.find("llvmpipe") == std::string::npos && gl.find("softpipe") == std::string::npos)) return;
    done = true;
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#else
    (void)gl;
#endif
}

// The heap a scene's pictures leave behind. Freed pixels and Mesa's own blocks stay in malloc's
// arenas as holes that the trim threshold above never reaches (one arena per thread that decodes or
// rasterises): 20 to 30 MB resident after a scene change, on top of the next one's pictures. Giving
// the whole pages back once the old scene's GPU copies are gone takes about 5 ms, once per scene.
void giveBackFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Whole pages inside [data, data + bytes) go back to the system; they read as zeros afterwards.
void dropPages(uint8_t* data, size_t bytes) {
#if defined(__EMSCRIPTEN__)
    // A WebAssembly heap only grows: there is nothing to give back.
    (void)data;
    (void)bytes;
#else
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t from = (uintptr_t(data) + page - 1) & ~(page - 1), to = (uintptr_t(data) + bytes) & ~(page - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#endif
}

// Says once per process which driver each kind of surface took (start-up chatter: --verbose).
void announce(const char* kind, const std::string& driver, const std::string& gl) {
    static std::set<std::string> said;
    std::string line = std::string("render: ") + kind + " on SDL's " + driver + " renderer";
    if (!gl.empty()) line += " (" + gl + ")";
    if (verbose() && said.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

// Video -----------------------------------------------------------------------------------------------

bool SdlRenderer::initOffscreenVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "render: cannot take the video system: %s\n", SDL_GetError());
            return false;
        }
        return true;
    }
    // A driver named in the environment is the caller's choice (e.g. x11 on Xvfb); otherwise offscreen.
    const char* env = SDL_getenv("SDL_VIDEODRIVER");
    if (env && *env) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "render: cannot start the %s video driver: %s\n", env, SDL_GetError());
            return false;
        }
        return true;
    }
    const char* prevHint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string prev = prevHint ? prevHint : "";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    int rc = SDL_InitSubSystem(SDL_INIT_VIDEO);
    const std::string offscreenError = rc != 0 ? SDL_GetError() : "";
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!prev.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, prev.c_str());
    if (rc == 0) return true;
    // No offscreen driver in this SDL: a hidden window on the default driver (a display or Xvfb).
    rc = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (rc != 0) {
        std::fprintf(stderr, "render: no offscreen video (%s) and no other video driver (%s)\n",
                     offscreenError.c_str(), SDL_GetError());
        return false;
    }
    std::fprintf(stderr, "render: no offscreen video driver (%s); using hidden windows on %s\n",
                 offscreenError.c_str(), SDL_GetCurrentVideoDriver());
    return true;
}

SdlVideo::SdlVideo(bool offscreen) {
    if (offscreen) {
        ok_ = SdlRenderer::initOffscreenVideo();
    } else {
        ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!ok_) std::fprintf(stderr, "render: cannot start the video system: %s\n", SDL_GetError());
    }
}

SdlVideo::~SdlVideo() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Creation --------------------------------------------------------------------------------------------

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, bool offscreen, TextureCache& cache)
    : window_(window), renderer_(renderer), cache_(cache), offscreen_(offscreen) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        driver_ = info.name;
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    // Drivers without custom blend modes (the software one) get straight alpha with SDL's own modes.
    premultiplied_ = SDL_SetRenderDrawBlendMode(renderer_, premultipliedBlend()) == 0 &&
                     SDL_SetRenderDrawBlendMode(renderer_, premultipliedAdd()) == 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // A window shows its frames straight from the back buffer; an offscreen surface keeps each frame
    // in a target for its screenshot.
    useTarget_ = offscreen_;
    if (isGLDriver(driver_)) glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    TextureCache::Uploader uploader;
    if (premultiplied_) uploader.prepare = [](Image& img) { premultiply(img); };  // on the worker: the frame only uploads
    uploader.holds = [this](const Texture& t) {
        auto it = uploads_.find(&t);
        return it != uploads_.end() && it->second.serial == t.serial();
    };
    cache_.attachUploader(this, std::move(uploader));
    warmUp();
}

void SdlRenderer::warmUp() {
    if (!isGLDriver(driver_)) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (SDL_GetRendererOutputSize(renderer_, &outW_, &outH_) != 0 || outW_ <= 0 || outH_ <= 0) return;
    if (useTarget_ && ensureTarget()) SDL_SetRenderTarget(renderer_, target_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const uint8_t pixels[16] = {255, 255, 255, 255, 128, 128, 128, 128, 255, 255, 255, 255, 0, 0, 0, 0};
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 2, 2);
    if (tex && SDL_UpdateTexture(tex, nullptr, pixels, 8) == 0) {
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    } else if (tex) {
        SDL_DestroyTexture(tex);
        tex = nullptr;
    }
    SDL_Vertex v[4];
    const SDL_FPoint corners[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) v[i] = {corners[i], SDL_Color{255, 255, 255, 128}, corners[i]};
    const SDL_BlendMode modes[] = {SDL_BLENDMODE_NONE, premultiplied_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND,
                                   premultiplied_ ? premultipliedAdd() : SDL_BLENDMODE_ADD};
    for (const SDL_BlendMode mode : modes) {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuadIndices, 6);
        if (!tex) continue;
        SDL_SetTextureBlendMode(tex, mode);
        SDL_RenderGeometry(renderer_, tex, v, 4, kQuadIndices, 6);
    }
    SDL_RenderFlush(renderer_);
    if (glFinish_) glFinish_();
    if (tex) SDL_DestroyTexture(tex);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Window* window, bool offscreen, bool vsync, bool glOnly,
                                                 TextureCache& cache) {
    // SDL batches draw calls only when asked, once a driver is chosen by index.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    std::vector<std::string> names;
    if (const char* env = SDL_getenv("SDL_RENDER_DRIVER"); env && *env) names.push_back(env);
    names.push_back("opengl");
    names.push_back("opengles2");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    SDL_Renderer* r = nullptr;
    std::string errors;
    for (const std::string& name : names) {
        if (glOnly && !isGLDriver(name)) continue;
        const int index = driverIndex(name);
        if (index < 0) continue;
        r = SDL_CreateRenderer(window, index, flags);
        if (r) break;
        errors += " " + name + ": " + SDL_GetError() + ";";
    }
    if (!r && !glOnly) {
        r = SDL_CreateRenderer(window, -1, flags);
        if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!r) errors += std::string(" any: ") + SDL_GetError() + ";";
    }
    if (!r) {
        std::fprintf(stderr, "render: no %srenderer for the %s:%s\n", glOnly ? "GL " : "",
                     offscreen ? "offscreen surface" : "window", errors.c_str());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r, &info);
    if (glOnly && !isGLDriver(info.name)) {
        std::fprintf(stderr, "render: the offscreen surface got the %s renderer, not GL; refusing it\n", info.name);
        SDL_DestroyRenderer(r);
        SDL_DestroyWindow(window);
        return nullptr;
    }
    if (vsync) SDL_RenderSetVSync(r, 1);
    const std::string gl = isGLDriver(info.name) ? glRendererString() : "";
    announce(offscreen ? "offscreen" : "window", info.name, gl);
    tuneHeapForSoftwareGL(gl);
    if (!isGLDriver(info.name))
        std::fprintf(stderr, "render: no GL renderer for the window (%s); drawing will be slow\n", errors.c_str());
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, r, offscreen, cache));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createWindow(const std::string& title, int w, int h, bool fullscreen,
                                                       TextureCache& cache) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        std::fprintf(stderr, "render: the video system is not running\n");
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL;
#if defined(__EMSCRIPTEN__)
    flags |= SDL_WINDOW_ALLOW_HIGHDPI;  // a page's canvas at the device's pixel ratio, sharp on a phone
#endif
    w = std::max(w, 1);
    h = std::max(h, 1);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    // Full screen is asked of the window manager, and with none (a bare X server, a kiosk) nobody
    // resizes the window while SDL draws for the screen's size: a corner of the picture, zoomed. So
    // the window starts as a borderless one covering the screen, which the window manager, if any,
    // then makes its full-screen window.
    SDL_Rect screen;
    if (fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) {
        flags |= SDL_WINDOW_BORDERLESS;
        x = screen.x;
        y = screen.y;
        w = screen.w;
        h = screen.h;
    } else if (!fullscreen && SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        // A window larger than the screen (1024 x 768 on a 1366 x 768 laptop, under its panel) would
        // hide its own title bar: it shrinks to fit, keeping its shape, with room for the title bar.
        const double fit = std::min({1.0, double(screen.w) / w, double(screen.h - kTitleBarRoom) / h});
        w = std::max(1, int(w * fit));
        h = std::max(1, int(h * fit));
    }
    const std::set<std::string> modules = loadedModules();
    SDL_Window* win = SDL_CreateWindow(title.c_str(), x, y, w, h, flags);
    if (!win) {
        std::fprintf(stderr, "render: no GL window (%s); trying a plain one\n", SDL_GetError());
        win = SDL_CreateWindow(title.c_str(), x, y, w, h, flags & ~Uint32(SDL_WINDOW_OPENGL));
    }
    if (!win) {
        std::fprintf(stderr, "render: cannot open a window: %s\n", SDL_GetError());
        return nullptr;
    }
    if (fullscreen && SDL_SetWindowFullscreen(win, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        std::fprintf(stderr, "render: cannot make the window full screen: %s\n", SDL_GetError());
    auto r = create(win, false, true, false, cache);
    keepLoaded(modules);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int w, int h, TextureCache& cache) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        std::fprintf(stderr, "render: the video system is not running (SdlRenderer::initOffscreenVideo)\n");
        return nullptr;
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    const std::set<std::string> modules = loadedModules();
    SDL_Window* win = SDL_CreateWindow("mobbity offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!win) {
        std::fprintf(stderr, "render: no GL surface on the %s video driver: %s\n", SDL_GetCurrentVideoDriver(),
                     SDL_GetError());
        return nullptr;
    }
    auto r = create(win, true, false, true, cache);
    keepLoaded(modules);
    return r;
}

SdlRenderer::~SdlRenderer() {
    cache_.detachUploader(this);
    for (auto& entry : uploads_)
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    uploads_.clear();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlRenderer::isGL() const { return isGLDriver(driver_); }

size_t SdlRenderer::uploadedBytes() const {
    size_t bytes = 0;
    for (const auto& entry : uploads_) bytes += size_t(entry.second.width) * size_t(entry.second.height) * 4;
    return bytes;
}

// Frames ----------------------------------------------------------------------------------------------

bool SdlRenderer::ensureTarget() {
    if (target_ && targetW_ == outW_ && targetH_ == outH_) return true;
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    targetW_ = targetH_ = 0;
    if (outW_ <= 0 || outH_ <= 0) return false;
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
    if (!target_) {
        static bool said = false;
        if (!said) std::fprintf(stderr, "render: no render target (%s); drawing straight to the surface\n", SDL_GetError());
        said = true;
        return false;
    }
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
    targetW_ = outW_;
    targetH_ = outH_;
    return true;
}

void SdlRenderer::beginFrame() {
    releaseGoneTextures();
    quads_ = 0;
    clips_.clear();
    clipEmpty_ = false;
    frameDrawn_ = false;
    inFrame_ = true;
    work_ = PictureWork{};
    uploadPrefetched();
    // The output size is the surface's (a resized window stretches the next frame onto its new size).
    SDL_SetRenderTarget(renderer_, nullptr);
    if (SDL_GetRendererOutputSize(renderer_, &outW_, &outH_) != 0) outW_ = outH_ = 0;
    if (useTarget_) {
        if (ensureTarget()) SDL_SetRenderTarget(renderer_, target_);
    } else if (target_) {
        SDL_DestroyTexture(target_);
        target_ = nullptr;
        targetW_ = targetH_ = 0;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

SdlRenderer::Upload SdlRenderer::makeUpload(const Texture& t, Image img, bool opaque, const std::string& what) {
    Upload u;
    u.opaque = opaque;
    u.serial = t.serial();
    u.owner = t.weak_from_this();
    u.owned = !u.owner.expired();
    const int w = img.width, h = img.height;
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex || !uploadInBands(tex, img)) {
        std::fprintf(stderr, "render: cannot upload %s (%d x %d): %s\n", what.c_str(), w, h, SDL_GetError());
        if (tex) SDL_DestroyTexture(tex);
        return u;
    }
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    u.texture = tex;
    u.width = w;
    u.height = h;
    return u;
}

bool SdlRenderer::uploadInBands(SDL_Texture* tex, Image& img) {
    const size_t pitch = size_t(img.width) * 4;
    const int rows = int(std::max<size_t>(1, kUploadBandBytes / pitch));
    for (int y = 0; y < img.height; y += rows) {
        const SDL_Rect band{0, y, img.width, std::min(rows, img.height - y)};
        uint8_t* first = img.rgba.data() + size_t(y) * pitch;
        if (SDL_UpdateTexture(tex, &band, first, int(pitch)) != 0) return false;
        dropPages(first, size_t(band.h) * pitch);
    }
    img = Image{};
    return true;
}

const SdlRenderer::Upload* SdlRenderer::upload(const Texture& t) {
    auto it = uploads_.find(&t);
    if (it != uploads_.end()) {
        if (it->second.serial == t.serial()) return &it->second;
        // Another texture now lives at this address.
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        uploads_.erase(it);
    }
    Image img;
    bool prepared = false;  // premultiplied already, by the prefetching worker
    bool opaque = false;
    if (t.pixels) {
        img = *t.pixels;
    } else {
        if (std::optional<TextureCache::Prefetched> ahead = cache_.takePrefetched(t.path)) {
            img = std::move(ahead->image);
            opaque = ahead->opaque;
            prepared = true;
            ++work_.prefetched;
        } else if (!cache_.fileAvailable(t.path)) {
            return nullptr;  // its file is on its way: drawn from the frame it is here
        } else {
            img = decodePicture(t.filePath);
            ++work_.decoded;
        }
        if (!img.valid()) {
            std::fprintf(stderr, "render: cannot decode %s: %s\n", t.filePath.c_str(), SDL_GetError());
            cache_.reportBroken(t.path);
        }
    }
    Upload u;
    if (img.valid()) {
        if (!prepared) opaque = premultiplied_ ? premultiply(img) : isOpaque(img);
        u = makeUpload(t, std::move(img), opaque, t.pixels ? "the picture made in memory " + t.path : t.filePath);
        if (!u.texture && !t.pixels) cache_.reportBroken(t.path);
    } else {
        u.serial = t.serial();
        u.owner = t.weak_from_this();
        u.owned = !u.owner.expired();
    }
    return &uploads_.emplace(&t, std::move(u)).first->second;
}

void SdlRenderer::uploadPrefetched() {
    for (auto& [texture, img, opaque] : cache_.takeFinishedPrefetches(kUploadBytesPerFrame)) {
        auto it = uploads_.find(texture.get());
        if (it != uploads_.end() && it->second.serial == texture->serial()) continue;
        Upload u = makeUpload(*texture, std::move(img), opaque, texture->filePath);
        // A refusal is left to the picture's first draw, which reports it as it always has.
        if (!u.texture) continue;
        if (it != uploads_.end()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            uploads_.erase(it);
        }
        uploads_.emplace(texture.get(), std::move(u));
        ++work_.uploadedAhead;
    }
}

void SdlRenderer::releaseGoneTextures() {
    size_t bytes = 0;
    bool any = false;
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.owned && it->second.owner.expired()) {
            const size_t size = size_t(it->second.width) * size_t(it->second.height) * 4;
            // Freeing a GPU copy costs about as much as its size on a software rasteriser (3 ms a
            // full-screen picture): the pictures of a scene just gone go over a few frames.
            if (any && bytes + size > kReleaseBytesPerFrame) {
                ++it;
                continue;
            }
            bytes += size;
            any = true;
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
    releasedSinceTrim_ += bytes;
    // After a scene's worth, once the last of it went (a label's old text alone is not worth it).
    if (!any && releasedSinceTrim_ >= kReleaseBytesPerFrame) {
        releasedSinceTrim_ = 0;
        giveBackFreedHeap();
    }
}

void SdlRenderer::drawQuad(const DrawQuad& q) {
    ++quads_;
    if (!inFrame_ || outW_ <= 0 || outH_ <= 0 || clipEmpty_ || q.color.a == 0) return;

    const double sx = outW_ / kDesignW, sy = outH_ / kDesignH;
    SDL_Vertex v[4];
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        const float x = float(q.corners[i].x * sx), y = float(outH_ - q.corners[i].y * sy);
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        v[i].position = {x, y};
        minX = i ? std::min(minX, x) : x;
        maxX = i ? std::max(maxX, x) : x;
        minY = i ? std::min(minY, y) : y;
        maxY = i ? std::max(maxY, y) : y;
    }
    if (maxX <= 0 || maxY <= 0 || minX >= outW_ || minY >= outH_) return;

    const Color4B c = q.color;
    const SDL_Color vc = premultiplied_ ? SDL_Color{mul255(c.r, c.a), mul255(c.g, c.a), mul255(c.b, c.a), c.a}
                                        : SDL_Color{c.r, c.g, c.b, c.a};
    const SDL_BlendMode mode = q.blend == BlendMode::Additive
                                   ? (premultiplied_ ? premultipliedAdd() : SDL_BLENDMODE_ADD)
                                   : (premultiplied_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND);
    for (SDL_Vertex& vert : v) vert.color = vc;

    if (!q.texture) {
        for (SDL_Vertex& vert : v) vert.tex_coord = {0, 0};
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuadIndices, 6);
        return;
    }
    if (!q.texture->valid) return;
    const Upload* up = upload(*q.texture);
    if (!up || !up->texture) return;

    double srcX = q.srcX, srcY = q.srcY, srcW = q.srcW, srcH = q.srcH;
    if (srcW <= 0 || srcH <= 0) {  // no source rectangle: the whole picture
        srcX = srcY = 0;
        srcW = up->width;
        srcH = up->height;
    }
    float u0 = float(srcX / up->width), u1 = float((srcX + srcW) / up->width);
    const float v0 = float(srcY / up->height), v1 = float((srcY + srcH) / up->height);
    if (q.flipX) std::swap(u0, u1);
    // Corners run bottom-left, bottom-right, top-right, top-left; texture rows run top to bottom.
    v[0].tex_coord = {u0, v1};
    v[1].tex_coord = {u1, v1};
    v[2].tex_coord = {u1, v0};
    v[3].tex_coord = {u0, v0};
    // An opaque picture drawn at full opacity covers what is under it: blending would give the same
    // pixels at three times the fill cost on a software rasteriser.
    const bool covers = up->opaque && c.a == 255 && q.blend == BlendMode::Normal;
    SDL_SetTextureBlendMode(up->texture, covers ? SDL_BLENDMODE_NONE : mode);
    SDL_RenderGeometry(renderer_, up->texture, v, 4, kQuadIndices, 6);
}

void SdlRenderer::applyClip() {
    clipEmpty_ = false;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    const double sx = outW_ / kDesignW, sy = outH_ / kDesignH;
    const long x0 = std::clamp(std::lround(r.minX() * sx), 0L, long(outW_));
    const long x1 = std::clamp(std::lround(r.maxX() * sx), 0L, long(outW_));
    const long y0 = std::clamp(std::lround(outH_ - r.maxY() * sy), 0L, long(outH_));
    const long y1 = std::clamp(std::lround(outH_ - r.minY() * sy), 0L, long(outH_));
    if (x1 <= x0 || y1 <= y0 || r.size.width <= 0 || r.size.height <= 0) {
        // An empty clip shows nothing. Older SDLs read an empty clip rectangle as "no clipping", so
        // this one is enforced here rather than handed to SDL.
        clipEmpty_ = true;
        return;
    }
    const SDL_Rect px{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &px);
}

void SdlRenderer::pushClip(const Rect& designRect) {
    Rect r = designRect;
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        const double x0 = std::max(o.minX(), r.minX()), x1 = std::min(o.maxX(), r.maxX());
        const double y0 = std::max(o.minY(), r.minY()), y1 = std::min(o.maxY(), r.maxY());
        r = Rect(x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0));
    }
    clips_.push_back(r);
    applyClip();
}

void SdlRenderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlRenderer::endFrame() {
    if (!inFrame_) return;
    inFrame_ = false;
    clips_.clear();
    clipEmpty_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (offscreen_) {
        SDL_RenderFlush(renderer_);
        // Finished here, as a window's present finishes its frame: a software rasteriser otherwise
        // queues frame after frame, each holding its own memory (60 queued frames of the gallery
        // held 200 MB that it kept afterwards).
        if (glFinish_) glFinish_();
        frameDrawn_ = true;
        return;
    }
    if (target_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    // Without a render target the window's back buffer is gone after presenting.
    frameDrawn_ = target_ != nullptr;
}

bool SdlRenderer::saveScreenshot(const std::string& filePath) {
    if (!frameDrawn_ || inFrame_) {
        std::fprintf(stderr, "render: no finished frame to save as %s\n", filePath.c_str());
        return false;
    }
    const int w = target_ ? targetW_ : outW_, h = target_ ? targetH_ : outH_;
    if (w <= 0 || h <= 0) return false;
    SDL_Texture* prev = SDL_GetRenderTarget(renderer_);
    if (target_) SDL_SetRenderTarget(renderer_, target_);
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 3);
    const int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, px.data(), w * 3);
    SDL_SetRenderTarget(renderer_, prev);
    if (rc != 0) {
        std::fprintf(stderr, "render: cannot read the frame: %s\n", SDL_GetError());
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 24, w * 3, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    std::string png;
    const bool encoded = encodePng(s, png);
    SDL_FreeSurface(s);
    const std::string why = encoded ? writeOutputFile(filePath, png) : std::string("cannot encode it: ") + SDL_GetError();
    if (!why.empty()) std::fprintf(stderr, "render: cannot write %s: %s\n", filePath.c_str(), why.c_str());
    return why.empty();
}

}  // namespace eng
