// Settings store: defaults, persistence across store instances, damaged files, atomic replacement
// (nothing left behind), folder creation and failed writes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/settings_store.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> listDir(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string readFile(const std::string& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SettingsStore, FreshNestedFolderIsCreatedAndReadsDefaults) {
    TempDir tmp{"settings"};
    const std::string dir = tmp / "a/b/data";
    eng::SettingsStore store(dir);
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(store.getBool("sound", true));
    EXPECT_FALSE(store.getBool("sound", false));
    EXPECT_TRUE(listDir(dir).empty()) << "reading writes nothing";
    EXPECT_EQ(fs::path(store.filePath()).parent_path(), fs::path(dir));
}

TEST(SettingsStore, ValuesSurviveIntoTheNextStoreAndNothingIsLeftBehind) {
    TempDir tmp{"settings"};
    std::vector<std::pair<std::string, bool>> observed;
    {
        eng::SettingsStore store(tmp.path);
        store.setWriteObserver([&](const std::string& k, bool v) { observed.emplace_back(k, v); });
        EXPECT_TRUE(store.setBool("sound", false));
        EXPECT_TRUE(store.setBool("key with = and \"quotes\"\n", true));
        EXPECT_TRUE(store.setBool("sound", true));
        EXPECT_TRUE(store.setBool("sound", false));
        EXPECT_FALSE(store.getBool("sound", true));
    }
    EXPECT_EQ(observed.size(), 4u);
    EXPECT_EQ(observed.back(), std::make_pair(std::string("sound"), false));
    EXPECT_EQ(listDir(tmp.path), std::vector<std::string>{"settings.json"});

    eng::SettingsStore again(tmp.path);
    EXPECT_FALSE(again.getBool("sound", true));
    EXPECT_TRUE(again.getBool("key with = and \"quotes\"\n", false));
    EXPECT_TRUE(again.getBool("unknown", true));
}

TEST(SettingsStore, KeysTheGameDoesNotKnowAreKept) {
    TempDir tmp{"settings"};
    std::ofstream(tmp / "settings.json") << R"({"sound": true, "future": false, "count": 3})";
    {
        eng::SettingsStore store(tmp.path);
        EXPECT_TRUE(store.setBool("sound", false));
    }
    const auto j = nlohmann::json::parse(readFile(tmp / "settings.json"));
    EXPECT_EQ(j, (nlohmann::json{{"sound", false}, {"future", false}}));
}

TEST(SettingsStore, DamagedFileReadsAsDefaultsAndIsReplacedByTheNextWrite) {
    const std::string valid = "{\n  \"sound\": false,\n  \"other\": false\n}\n";
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> damage;
    };
    const std::vector<Case> cases = {
        {"garbage", [](const std::string& f) { std::ofstream(f, std::ios::binary) << "\x01\xff garbage \0 sound=false"; }},
        {"truncated", [&](const std::string& f) { std::ofstream(f) << valid.substr(0, valid.size() / 2); }},
        {"empty", [](const std::string& f) { std::ofstream{f}; }},
        {"not an object", [](const std::string& f) { std::ofstream(f) << "[false, false]"; }},
        {"wrong value types", [](const std::string& f) { std::ofstream(f) << R"({"sound": "false", "other": 0})"; }},
        {"a folder in its place", [](const std::string& f) {
             fs::create_directories(f + "/inner");
             std::ofstream(f + "/inner/x") << "x";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp{"settings"};
        const std::string file = tmp / "settings.json";
        c.damage(file);
        {
            eng::SettingsStore store(tmp.path);
            EXPECT_TRUE(store.getBool("sound", true));
            EXPECT_TRUE(store.getBool("other", true));
            EXPECT_TRUE(store.setBool("sound", false));
        }
        EXPECT_TRUE(fs::is_regular_file(file));
        EXPECT_EQ(listDir(tmp.path), std::vector<std::string>{"settings.json"});
        eng::SettingsStore again(tmp.path);
        EXPECT_FALSE(again.getBool("sound", true));
        EXPECT_TRUE(again.getBool("other", true));
    }
}

TEST(SettingsStore, TemporariesOfAnInterruptedWriteAreCleanedUp) {
    TempDir tmp{"settings"};
    std::ofstream(tmp / "settings.json") << R"({"sound": false})";
    std::ofstream(tmp / "settings.json.Ab3xQz") << R"({"sound": tr)";
    std::ofstream(tmp / "notes.txt") << "not ours";
    eng::SettingsStore store(tmp.path);
    EXPECT_FALSE(store.getBool("sound", true));
    EXPECT_EQ(listDir(tmp.path), (std::vector<std::string>{"notes.txt", "settings.json"}));
}

TEST(SettingsStore, FailedWriteKeepsTheValueInMemory) {
    TempDir tmp{"settings"};
    const std::string dir = tmp / "data";
    eng::SettingsStore store(dir);
    // The data folder turns into a file: nothing can be written inside it.
    fs::remove_all(dir);
    std::ofstream(dir) << "in the way";
    int calls = 0;
    store.setWriteObserver([&](const std::string&, bool) { ++calls; });
    EXPECT_FALSE(store.setBool("sound", false));
    EXPECT_FALSE(store.getBool("sound", true));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(listDir(tmp.path), std::vector<std::string>{"data"});
}

TEST(SettingsStore, DefaultFolderIsTheUsersDataFolder) {
    TempDir tmp{"settings"};
    const char* old = getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", tmp.path.c_str(), 1);
    const std::string dir = eng::SettingsStore::defaultDataDir();
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");

    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.rfind(tmp.path.string(), 0), 0u) << dir;
    EXPECT_NE(dir.find("mobbity"), std::string::npos) << dir;
    EXPECT_TRUE(fs::is_directory(dir));
}

}  // namespace
