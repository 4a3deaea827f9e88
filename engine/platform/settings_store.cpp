// The settings file is a JSON object of booleans ("settings.json" in the data folder). It is read
// once, when the store is made, and rewritten whole on every change through a temporary file in the
// same folder that is synced and then renamed over the old one, so a crash or power loss leaves
// either the old file or the new one, never half of one.
#include "engine/platform/settings_store.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "settings.json";
constexpr const char* kTempSuffix = ".XXXXXX";  // mkstemp's pattern

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Temporaries a write interrupted by a crash left behind: "settings.json." plus mkstemp's six
// characters.
bool isStaleTemporary(const fs::path& p) {
    const std::string name = p.filename().string();
    const std::string prefix = std::string(kFileName) + ".";
    return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

SettingsStore::SettingsStore(std::string dataDir) : dir_(std::move(dataDir)) {
    // No folder at all (SDL found no user folder): the current one.
    if (dir_.empty()) dir_ = ".";
    file_ = (fs::path(dir_) / kFileName).string();
    std::error_code ec;
    fs::create_directories(dir_, ec);
    load();
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool SettingsStore::setBool(const std::string& key, bool value) {
    values_[key] = value;
    const bool ok = save();
    if (observer_) observer_(key, value);
    return ok;
}

std::string SettingsStore::defaultDataDir() {
    char* p = SDL_GetPrefPath("Mobbity", "mobbity");
    if (!p) {
        std::fprintf(stderr, "settings: no user data folder (%s)\n", SDL_GetError());
        return {};
    }
    std::string dir(p);
    SDL_free(p);
    return dir;
}

void SettingsStore::load() {
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec))
        if (isStaleTemporary(it->path()) && it->is_regular_file(ec)) fs::remove(it->path(), ec);

    // Anything but a readable JSON object (no file, a folder in its place, garbage, a file cut short)
    // reads as no values; the next write replaces it.
    if (!fs::is_regular_file(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!j.is_object()) return;
    // Every boolean is kept, also keys this version of the game does not ask for.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.value().is_boolean()) values_[it.key()] = it.value().get<bool>();
}

bool SettingsStore::save() const {
    std::error_code ec;
    fs::create_directories(dir_, ec);

    nlohmann::json j = nlohmann::json::object();
    for (const auto& kv : values_) j[kv.first] = kv.second;
    const std::string text = j.dump(2) + "\n";

    std::string tmpl = file_ + kTempSuffix;
    std::vector<char> tmp(tmpl.begin(), tmpl.end());
    tmp.push_back('\0');
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        std::fprintf(stderr, "settings: cannot write %s: %s\n", file_.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok) {
        // A folder where the file belongs cannot be renamed over; it is ours to replace.
        if (fs::is_directory(file_, ec)) fs::remove_all(file_, ec);
        ok = ::rename(tmp.data(), file_.c_str()) == 0;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.data());
        std::fprintf(stderr, "settings: cannot write %s: %s\n", file_.c_str(), std::strerror(err));
        return false;
    }
    // Make the rename itself durable.
    const int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace eng
