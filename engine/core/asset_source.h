// AssetSource: where the asset pack's files come from when they are not all on a disk beside the game.
// A desktop game reads its pack straight from its folder and needs none. A game in a web page starts
// with an index of the pack (every file with its size in bytes, and every picture's size in pixels) and
// fetches the files themselves as they are first asked for; until a file is there, the readers of
// pictures and sounds ask the source instead of the disk, and the shell holds the frame loop while
// anything asked for is on its way, so the game never sees a file as missing that is only late.
// Paths are asset paths ("img/ui/home.png"), as the texture cache and the audio engine take them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace eng {

class AssetSource {
public:
    virtual ~AssetSource() = default;

    // Whether the file's bytes can be read now, at the texture cache's resolved path.
    virtual bool available(const std::string& path) const = 0;
    // Whether the pack holds a file at this path at all. For a picture the index also gives its size
    // in pixels (0 x 0 for a file that is not a picture).
    virtual bool listed(const std::string& path, int& width, int& height) const = 0;
    bool listed(const std::string& path) const {
        int w = 0, h = 0;
        return listed(path, w, h);
    }
    // Starts bringing a listed file in, unless it is there or on its way already. `done` runs on the
    // main thread between frames once the file is readable (true) or could not be had (false), or at
    // once when it is there already.
    virtual void fetch(const std::string& path, std::function<void(bool ok)> done = {}) = 0;
    // The same for a file wanted ahead of its need (a picture to decode before it is shown): it comes
    // without holding the game, until a fetch asks for it as needed.
    virtual void fetchAhead(const std::string& path, std::function<void(bool ok)> done = {}) {
        fetch(path, std::move(done));
    }
    // Files needed and not yet there (the shell holds the game while there are any).
    virtual size_t inFlight() const = 0;
    // The file is not needed in memory any more (its picture was let go); it is fetched again, from
    // the page's cache, when asked for again.
    virtual void release(const std::string& path) = 0;
};

}  // namespace eng
