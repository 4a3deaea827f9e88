// Fuzzes the settings store on whatever a settings file may hold: a store made on the file must read
// its booleans, take a write that a second store then reads back, leave a valid file that keeps
// every other key the old file had when it lay within the bounds of what is read (its size as read
// and as written, its nesting, no NUL byte) and keep it aside otherwise, and never remove a folder
// someone put where the file goes.
//
// The first byte of an input chooses the case, the rest is the file's content:
//   bits 0-1  the key written: the game's "sound", the old file's first key, a key the file lacks,
//             or "sound" again
//   bit 2     the value written
//   bit 3     a folder named like the file, holding the content as a file of its own
//   bit 4     a second write, of the opposite value, before the re-read
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/platform/settings_store.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path& dataDir() {
    static const fs::path dir = fs::path(fuzz::scratchDir("settings")) / "data";
    return dir;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text as a JSON object whose keys are all different, within the store's bounds; anything else
// is null.
json uniqueObject(const std::string& text) {
    using Store = eng::SettingsStore;
    if (text.size() > Store::kMaxFileBytes || text.find('\0') != std::string::npos) return nullptr;
    size_t topKeys = 0;
    int levels = 0;
    json::parser_callback_t count = [&](int depth, json::parse_event_t event, json&) {
        if (event == json::parse_event_t::key && depth == 1) ++topKeys;
        if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)
            levels = std::max(levels, depth + 1);
        return levels <= Store::kMaxNesting;
    };
    json j = json::parse(text, count, /*allow_exceptions=*/false);
    if (levels > Store::kMaxNesting || !j.is_object() || j.size() != topKeys) return nullptr;
    if (Store::fileText(j).size() > Store::kMaxFileBytes) return nullptr;
    return j;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const unsigned flags = data[0];
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool folderInPlace = flags & 8u;
    const bool secondWrite = flags & 16u;
    bool value = flags & 4u;

    std::error_code ec;
    fs::remove_all(dataDir(), ec);
    fs::create_directories(dataDir());
    const fs::path file = dataDir() / "settings.json";
    const fs::path kept = file / "kept.txt";
    if (folderInPlace) {
        fs::create_directory(file);
        std::ofstream(kept, std::ios::binary) << content;
    } else {
        std::ofstream(file, std::ios::binary) << content;
    }
    const json old = folderInPlace ? json(nullptr) : uniqueObject(content);

    std::string key = "sound";
    switch (flags & 3u) {
    case 1:
        if (old.is_object() && !old.empty()) key = old.begin().key();
        break;
    case 2:
        key = "fuzz";
        while (old.is_object() && old.contains(key)) key += "_";
        break;
    default: break;
    }

    eng::SettingsStore store(dataDir().string());
    FUZZ_CHECK(store.filePath() == file.string());
    // Every boolean of the old file reads as itself.
    if (old.is_object())
        for (auto it = old.begin(); it != old.end(); ++it)
            if (it->is_boolean()) FUZZ_CHECK(store.getBool(it.key(), !it->get<bool>()) == it->get<bool>());

    const bool written = store.setBool(key, value);
    if (secondWrite) {
        value = !value;
        store.setBool(key, value);
    }
    // The value is kept in memory whether or not the file took it.
    FUZZ_CHECK(store.getBool(key, !value) == value);

    if (folderInPlace) {
        // Somebody's folder: it stays, with what it holds.
        FUZZ_CHECK(fs::is_directory(file, ec));
        FUZZ_CHECK(fs::is_regular_file(kept, ec) && readFile(kept) == content);
        return 0;
    }
    if (old.is_object()) {
        // A file at the edge of the bounds that a write would take beyond them is not written by
        // that write (the value stays in memory): the file is the old one, or one of the writes.
        json next = old;
        next[key] = false;  // the longer of the two values
        if (eng::SettingsStore::fileText(next).size() > eng::SettingsStore::kMaxFileBytes) {
            const std::string now = readFile(file);
            FUZZ_CHECK(now == content || json::parse(now, nullptr, /*allow_exceptions=*/false).is_object());
            return 0;
        }
    }
    FUZZ_CHECK(written);
    FUZZ_CHECK(fs::is_regular_file(file, ec));
    const json now = json::parse(readFile(file), nullptr, /*allow_exceptions=*/false);
    FUZZ_CHECK(now.is_object());
    FUZZ_CHECK(now.contains(key) && now[key] == json(value));
    // Keys this version of the game does not know stay as they were, whatever their values.
    if (old.is_object())
        for (auto it = old.begin(); it != old.end(); ++it)
            if (it.key() != key) FUZZ_CHECK(now.contains(it.key()) && now[it.key()] == *it);

    eng::SettingsStore again(dataDir().string());
    FUZZ_CHECK(again.getBool(key, !value) == value);
    // No temporaries left behind; a damaged file is kept aside as it was.
    const fs::path bad = file.string() + ".bad";
    for (const auto& entry : fs::directory_iterator(dataDir()))
        FUZZ_CHECK(entry.path() == file || (entry.path() == bad && readFile(bad) == content));
    return 0;
}
