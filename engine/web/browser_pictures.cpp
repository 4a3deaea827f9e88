#include "engine/web/browser_pictures.h"

#include <emscripten.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/asset_source.h"
#include "engine/render/texture.h"
#include "engine/web/page.h"

namespace eng {
namespace {

struct Job {
    PictureLoader* loader = nullptr;
    unsigned long long job = 0;
    std::string filePath;
    Image image;
};

// Decodes under way in the page, by the number the page knows them by.
std::unordered_map<unsigned, Job>& jobs() {
    static std::unordered_map<unsigned, Job> j;
    return j;
}
unsigned g_nextId = 1;

}  // namespace

std::shared_ptr<const AsyncDecoder> browserPictureDecoder(AssetSource& source) {
    if (!page::canDecodePictures()) return nullptr;
    auto d = std::make_shared<AsyncDecoder>();
    d->start = [](PictureLoader& loader, unsigned long long job, const std::string& filePath) {
        const unsigned id = g_nextId++;
        jobs()[id] = Job{&loader, job, filePath, {}};
        page::decodePicture(id, filePath);
    };
    d->cancel = [](PictureLoader& loader) {
        std::erase_if(jobs(), [&](const auto& entry) { return entry.second.loader == &loader; });
    };
    d->available = [&source](const std::string& path) { return source.available(path); };
    d->sideBySide = 4;
    return d;
}

}  // namespace eng

// Room for a decoded picture's pixels, which the page copies there; null for a job that is gone or a
// picture beyond the size limit.
extern "C" EMSCRIPTEN_KEEPALIVE uint8_t* mobbity_picture_buffer(unsigned id, int width, int height) {
    auto it = eng::jobs().find(id);
    if (it == eng::jobs().end() || width <= 0 || height <= 0 || width > eng::kMaxPictureSide ||
        height > eng::kMaxPictureSide)
        return nullptr;
    eng::Image& img = it->second.image;
    img.width = width;
    img.height = height;
    img.rgba.assign(size_t(width) * size_t(height) * 4, 0);
    return img.rgba.data();
}

// The page's answer: the pixels are in the buffer (ok), or the browser could not decode the file. A
// browser's refusal is not the file's fault for sure (a browser without some option of its decoder):
// the game's own decoder decides, here, as it would on the first draw.
extern "C" EMSCRIPTEN_KEEPALIVE void mobbity_picture_decoded(unsigned id, int ok) {
    auto it = eng::jobs().find(id);
    if (it == eng::jobs().end()) return;
    eng::Job job = std::move(it->second);
    eng::jobs().erase(it);
    job.loader->deliver(job.job, ok ? std::move(job.image) : eng::decodePicture(job.filePath));
}
