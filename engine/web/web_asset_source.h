// WebAssetSource: the asset pack of a game in a web page. The page has put the pack's index
// ("index.json" at the pack's root: every file with its size in bytes, and a picture's size in
// pixels) and the files every scene needs at once (sounds, fonts, particle descriptions) into the
// in-memory file system before the game starts; every other file is fetched when first asked for and
// written there, and dropped again when its picture is let go. Browser only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/asset_source.h"

namespace eng {

class WebAssetSource : public AssetSource {
public:
    // root: the pack's folder in the in-memory file system. False from ok() when the index is missing
    // or unreadable (the reason in error()).
    explicit WebAssetSource(std::string root);
    ~WebAssetSource() override;
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    bool available(const std::string& path) const override;
    bool listed(const std::string& path, int& width, int& height) const override;
    void fetch(const std::string& path, std::function<void(bool ok)> done) override;
    void fetchAhead(const std::string& path, std::function<void(bool ok)> done) override;
    size_t inFlight() const override { return needed_; }
    void release(const std::string& path) override;

    // The page's answer to a fetch.
    void arrived(const std::string& path, bool ok);
    static WebAssetSource* current() { return current_; }

private:
    struct Listed {
        int width = 0, height = 0;
    };
    std::string root_;
    std::string error_;
    std::unordered_map<std::string, Listed> index_;
    mutable std::set<std::string> here_;
    struct Waiting {
        bool needed = false;  // asked for by fetch, not only ahead
        std::vector<std::function<void(bool)>> done;
    };
    void request(const std::string& path, std::function<void(bool)> done, bool needed);
    std::map<std::string, Waiting> waiting_;
    size_t needed_ = 0;  // of waiting_
    std::set<std::string> failed_;  // fetched and not had: not asked for again
    static WebAssetSource* current_;
};

}  // namespace eng
