/*
 * Tells the game which pack files are already in the in-memory file system and has the page fetch
 * the others. A request ends at once when the file is here, is not in the index or has failed
 * before; otherwise it joins the path's entry in waiting_. The page answers through
 * mobbity_asset_arrived(), and arrived() moves the path to here_ or failed_ before it runs the
 * callbacks.
 */
#include "engine/web/web_asset_source.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/web/page.h"

namespace eng {

WebAssetSource* WebAssetSource::current_ = nullptr;

namespace {

bool fileThere(const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

WebAssetSource::WebAssetSource(std::string root) : root_(std::move(root)) {
    if (!root_.empty() && root_.back() != '/') root_ += '/';
    std::ifstream in(root_ + "index.json", std::ios::binary);
    if (!in) {
        error_ = "the pack's index " + root_ + "index.json is missing";
        return;
    }
    // {"files": {"img/a.png": [bytes, width, height], "snd/b.mp3": [bytes], ...}, ...}
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    // With exceptions turned off, broken JSON parses to a discarded value, which is no object and
    // so ends here as well.
    if (!j.is_object() || !j.contains("files") || !j["files"].is_object()) {
        error_ = "the pack's index " + root_ + "index.json is not an index";
        return;
    }
    for (const auto& [path, entry] : j["files"].items()) {
        Listed l;
        // An entry [900, 64, 32] gives 64 by 32; [900] is listed too, with size 0 by 0.
        if (entry.is_array() && entry.size() >= 3 && entry[1].is_number_integer() && entry[2].is_number_integer()) {
            l.width = entry[1].get<int>();
            l.height = entry[2].get<int>();
        }
        index_.emplace(path, l);
    }
    current_ = this;
}

WebAssetSource::~WebAssetSource() {
    if (current_ == this) current_ = nullptr;
}

bool WebAssetSource::available(const std::string& path) const {
    if (here_.count(path)) return true;
    // A path on its way counts as not here, whatever the file system holds, until arrived() has
    // settled it.
    if (waiting_.count(path)) return false;
    // Put there by the page before the game started (or not in the pack, and never fetched).
    if (!fileThere(root_ + path)) return false;
    // Remembered even from this const query (here_ is mutable), so later calls skip the stat.
    here_.insert(path);
    return true;
}

bool WebAssetSource::listed(const std::string& path, int& width, int& height) const {
    auto it = index_.find(path);
    if (it == index_.end()) return false;
    width = it->second.width;
    height = it->second.height;
    return true;
}

void WebAssetSource::fetch(const std::string& path, std::function<void(bool)> done) {
    request(path, std::move(done), true);
}

void WebAssetSource::fetchAhead(const std::string& path, std::function<void(bool)> done) {
    request(path, std::move(done), false);
}

void WebAssetSource::request(const std::string& path, std::function<void(bool)> done, bool needed) {
    if (available(path)) {
        if (done) done(true);
        return;
    }
    if (!index_.count(path) || failed_.count(path)) {
        if (done) done(false);
        return;
    }
    // A second request for a path on its way only adds its callback; the page is asked once.
    auto [it, fresh] = waiting_.try_emplace(path);
    if (done) it->second.done.push_back(std::move(done));
    // needed_ counts paths, not requests: a fetch() after a fetchAhead() raises it once.
    if (needed && !it->second.needed) {
        it->second.needed = true;
        ++needed_;
    }
    if (fresh) page::fetchAsset(path);
}

void WebAssetSource::arrived(const std::string& path, bool ok) {
    auto it = waiting_.find(path);
    if (it == waiting_.end()) return;
    // Taken out before the entry is erased and run last, since a callback may make requests that
    // change waiting_.
    std::vector<std::function<void(bool)>> callbacks = std::move(it->second.done);
    if (it->second.needed) --needed_;
    waiting_.erase(it);
    if (ok && fileThere(root_ + path)) {
        here_.insert(path);
    } else {
        ok = false;
        failed_.insert(path);
        std::fprintf(stderr, "assets: could not fetch %s\n", path.c_str());
    }
    for (auto& done : callbacks) done(ok);
}

void WebAssetSource::release(const std::string& path) {
    if (!here_.erase(path)) return;
    page::releaseAsset(path);
}

}  // namespace eng

extern "C" EMSCRIPTEN_KEEPALIVE void mobbity_asset_arrived(const char* path, int ok) {
    if (eng::WebAssetSource* s = eng::WebAssetSource::current()) s->arrived(path, ok != 0);
}
