// Shared by the art tests: a group of generated pictures, made once in memory by the pack's own
// jobs (those whose first path starts with one of the given prefixes), how much of a picture's
// border is covered (a sprite cut off by its own edges), and the colour of an opaque pixel.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "framework/registry.h"

namespace testart {

class GeneratedPictures {
public:
    explicit GeneratedPictures(std::vector<std::string> prefixes) : prefixes_(std::move(prefixes)) {}

    // The picture, or null when none of the group's jobs makes it.
    const artgen::Canvas* find(const std::string& path) const {
        std::call_once(once_, [this] {
            for (const artgen::Job& job : artgen::allAssets().jobs()) {
                if (job.paths.empty() || !ours(job.paths.front())) continue;
                artgen::Output out;
                job.make(out);
                for (const auto& [p, bytes] : out.files()) pictures_[p] = artgen::Canvas::fromPng(bytes);
            }
        });
        auto it = pictures_.find(path);
        return it == pictures_.end() ? nullptr : it->second.get();
    }

    const artgen::Canvas& operator()(const std::string& path) const {
        const artgen::Canvas* c = find(path);
        if (!c) throw std::runtime_error("no picture " + path);
        return *c;
    }

private:
    bool ours(const std::string& path) const {
        for (const std::string& p : prefixes_)
            if (path.rfind(p, 0) == 0) return true;
        return false;
    }

    std::vector<std::string> prefixes_;
    mutable std::once_flag once_;
    mutable std::map<std::string, std::unique_ptr<artgen::Canvas>> pictures_;
};

// How many border pixels are more than faintly covered (the bottom edge too, unless the picture
// stands on it).
inline int touchingEdges(const artgen::Canvas& c, bool bottom = true) {
    int n = 0;
    for (int x = 0; x < c.width(); ++x) n += c.alphaAt(x, c.height() - 1) > 8 || (bottom && c.alphaAt(x, 0) > 8);
    for (int y = 0; y < c.height(); ++y) n += c.alphaAt(0, y) > 8 || c.alphaAt(c.width() - 1, y) > 8;
    return n;
}

// The straight colour of an opaque pixel whose bottom-left corner is (x, y).
inline std::array<int, 3> colourAt(const artgen::Canvas& c, int x, int y) {
    cairo_surface_flush(c.surface());
    const unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    const auto px = *reinterpret_cast<const std::uint32_t*>(data + (c.height() - 1 - y) * stride + 4 * x);
    return {int(px >> 16 & 0xff), int(px >> 8 & 0xff), int(px & 0xff)};
}

}  // namespace testart
