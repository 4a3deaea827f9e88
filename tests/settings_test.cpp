// Settings store: defaults, persistence across store instances, damaged files kept aside, atomic
// replacement (nothing left behind), keys of others kept, two stores on one folder, links written
// through, what is not ours left alone, folder creation and failed writes.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Directory iteration has no specified order, so the names are sorted to let tests compare them
// with a literal list. Such a list must be in byte order, capitals before small letters:
// "settings.json.Ab3xQz" comes before "settings.json.backup". Subfolders appear by name and are
// not entered.
std::vector<std::string> listDir(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// An array holding an array ... `levels` arrays in all.
std::string nested(int levels) { return std::string(size_t(levels), '[') + std::string(size_t(levels), ']'); }

std::string repeated(const std::string& item, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += (i ? "," : "") + item;
    return out;
}

TEST(SettingsStore, FreshNestedFolderIsCreatedAndReadsDefaults) {
    TempDir tmp{"settings"};
    const std::string dir = tmp / "a/b/data";
    eng::SettingsStore store(dir);
    EXPECT_TRUE(fs::is_directory(dir));
    // The same key is asked with both defaults, so the answers can only come from the default
    // passed in, not from a fixed value inside the store.
    EXPECT_TRUE(store.getBool("sound", true));
    EXPECT_FALSE(store.getBool("sound", false));
    EXPECT_TRUE(listDir(dir).empty()) << "reading writes nothing";
    EXPECT_EQ(fs::path(store.filePath()).parent_path(), fs::path(dir));
}

TEST(SettingsStore, ValuesSurviveIntoTheNextStoreAndNothingIsLeftBehind) {
    TempDir tmp{"settings"};
    // Declared outside the block because the observer holds a reference to it and its contents are
    // checked after the store is gone.
    std::vector<std::pair<std::string, bool>> observed;
    {
        eng::SettingsStore store(tmp.path);
        store.setWriteObserver([&](const std::string& k, bool v, const std::string& error) {
            EXPECT_EQ(error, "");
            observed.emplace_back(k, v);
        });
        EXPECT_TRUE(store.setBool("sound", false));
        // The quotes and the line break must be escaped in JSON, so this key comes back intact
        // only if writing and reading agree on the escaping.
        EXPECT_TRUE(store.setBool("key with = and \"quotes\"\n", true));
        EXPECT_TRUE(store.setBool("sound", true));
        EXPECT_TRUE(store.setBool("sound", false));
        EXPECT_FALSE(store.getBool("sound", true));
    }
    EXPECT_EQ(observed.size(), 4u);
    EXPECT_EQ(observed.back(), std::make_pair(std::string("sound"), false));
    // The exact listing makes a leftover temporary or a needless ".bad" copy fail the test.
    EXPECT_EQ(listDir(tmp.path), std::vector<std::string>{"settings.json"});

    eng::SettingsStore again(tmp.path);
    // The defaults here are the opposite of the stored values, so a key lost on disk would show.
    EXPECT_FALSE(again.getBool("sound", true));
    EXPECT_TRUE(again.getBool("key with = and \"quotes\"\n", false));
    EXPECT_TRUE(again.getBool("unknown", true));
}

TEST(SettingsStore, KeysTheGameDoesNotKnowAreKeptWhateverTheirValues) {
    TempDir tmp{"settings"};
    const auto others = nlohmann::json::parse(R"({"future": false, "count": 3, "name": "Ana", "list": [1, {"a": null}],
                                                  "nested": {"x": true}, "sound": true})");
    // The stream is an unnamed temporary: it is flushed and closed at the end of this statement,
    // before the store opens the file.
    std::ofstream(tmp / "settings.json") << others.dump();
    {
        eng::SettingsStore store(tmp.path);
        EXPECT_FALSE(store.getBool("count", false)) << "a number is no boolean";
        EXPECT_TRUE(store.setBool("sound", false));
        EXPECT_TRUE(store.setBool("count", true));  // the game's own key takes its boolean
    }
    // The comparison is between parsed values, so spacing and key order in the written file do not
    // matter. Only "sound" and "count" may differ from the start, with 3 becoming true.
    nlohmann::json want = others;
    want["sound"] = false;
    want["count"] = true;
    EXPECT_EQ(nlohmann::json::parse(readFile(tmp / "settings.json")), want);
}

TEST(SettingsStore, TwoStoresOnOneFolderKeepEachOthersWrites) {
    TempDir tmp{"settings"};
    // Both stores open before anything is written, so neither has seen the other's keys. When the
    // second writes "music" it must pick up "sound" from the disk, and when the first then writes
    // "voice" it must pick up "music".
    eng::SettingsStore first(tmp.path), second(tmp.path);
    EXPECT_TRUE(first.setBool("sound", false));
    EXPECT_TRUE(second.setBool("music", false));
    EXPECT_TRUE(first.setBool("voice", false));
    eng::SettingsStore third(tmp.path);
    for (const char* key : {"sound", "music", "voice"}) EXPECT_FALSE(third.getBool(key, true)) << key;
    EXPECT_EQ(listDir(tmp.path), std::vector<std::string>{"settings.json"});
}

// Beside the file: temporaries of this store's own naming ("settings.json.tmp-<pid>-..."), of
// processes gone and running, and names that are not ours at all.
TEST(SettingsStore, OnlyTemporariesOfProcessesThatAreGoneAreCleanedUp) {
    // This yields a process id that belonged to a real process which has ended. The child leaves
    // through _exit so that it runs none of the test program's exit handlers, and waitpid reaps
    // it, since an unreaped child still occupies its id.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string gone = "settings.json.tmp-" + std::to_string(child) + "-0badf00d-0";
    // The parent process is certainly another process than this one, and it is still running while
    // the test waits on nothing from it.
    const std::string running = "settings.json.tmp-" + std::to_string(getppid()) + "-0badf00d-0";

    TempDir tmp{"settings"};
    std::ofstream(tmp / "settings.json") << R"({"sound": false})";
    for (const std::string& name : {gone, running, std::string("settings.json.Ab3xQz"),
                                    std::string("settings.json.backup"), std::string("notes.txt")})
        std::ofstream(tmp / name) << R"({"sound": tr)";
    eng::SettingsStore store(tmp.path);
    EXPECT_FALSE(store.getBool("sound", true));
    EXPECT_TRUE(store.setBool("sound", true));
    // Of the five extra files only the one carrying the ended child's id is missing. The check
    // comes after both opening and writing, so it does not fix which of the two does the cleaning.
    EXPECT_EQ(listDir(tmp.path), (std::vector<std::string>{"notes.txt", "settings.json", "settings.json.Ab3xQz",
                                                           "settings.json.backup", running}));
}

TEST(SettingsStore, ALinkIsWrittenThroughAndStaysALink) {
    struct Case {
        const char* name;
        bool targetExists;
        bool relative;
    };
    for (const Case c : {Case{"absolute link", true, false}, Case{"relative link", true, true},
                         Case{"link to a file not made yet", false, true}}) {
        SCOPED_TRACE(c.name);
        TempDir tmp{"settings"};
        const std::string real = tmp / "elsewhere/real.json";
        fs::create_directories(tmp / "elsewhere");
        fs::create_directories(tmp / "data");
        if (c.targetExists) std::ofstream(real) << R"({"sound": true, "theirs": 7})";
        // A relative link is resolved from the folder that holds it, here "data", hence the "../"
        // to reach its sibling "elsewhere".
        fs::create_symlink(c.relative ? fs::path("../elsewhere/real.json") : fs::path(real), tmp / "data/settings.json");
        {
            eng::SettingsStore store(tmp / "data");
            // The existing target holds true and the default is false, so targetExists is also the
            // value expected.
            EXPECT_EQ(store.getBool("sound", false), c.targetExists);
            EXPECT_TRUE(store.setBool("sound", false));
        }
        // Renaming a new file onto the link's own path would replace the link with a plain file
        // and leave the target untouched.
        EXPECT_TRUE(fs::is_symlink(tmp / "data/settings.json"));
        nlohmann::json want = {{"sound", false}};
        if (c.targetExists) want["theirs"] = 7;
        EXPECT_EQ(nlohmann::json::parse(readFile(real)), want);
        // Both folders are listed, because a temporary could be left beside the target or beside
        // the link.
        EXPECT_EQ(listDir(tmp / "elsewhere"), std::vector<std::string>{"real.json"});
        EXPECT_EQ(listDir(tmp / "data"), std::vector<std::string>{"settings.json"});
        EXPECT_FALSE(eng::SettingsStore(tmp / "data").getBool("sound", true));
    }
}

TEST(SettingsStore, AFolderInTheFilesPlaceIsLeftAloneAndTheValueLivesInMemory) {
    TempDir tmp{"settings"};
    fs::create_directories(tmp / "settings.json/inner");
    std::ofstream(tmp / "settings.json/inner/x") << "x";
    std::vector<std::string> logged, errors;
    eng::SettingsStore store(tmp.path, [&](const std::string& line) { logged.push_back(line); });
    store.setWriteObserver([&](const std::string&, bool, const std::string& error) { errors.push_back(error); });
    EXPECT_TRUE(store.getBool("sound", true));
    // A false result reports the failed write only; the value is still taken, as the read with
    // default true shows below.
    EXPECT_FALSE(store.setBool("sound", false));
    EXPECT_FALSE(store.setBool("sound", false));
    EXPECT_FALSE(store.getBool("sound", true));
    EXPECT_EQ(readFile(tmp / "settings.json/inner/x"), "x");
    EXPECT_EQ(listDir(tmp.path), std::vector<std::string>{"settings.json"});
    // The observer hears of every failed attempt, while the log gets one line for reading and one
    // for writing, although two writes failed.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("folder"), std::string::npos) << errors[0];
    // Read and write problems are logged once each, with the path.
    ASSERT_EQ(logged.size(), 2u);
    for (const auto& line : logged) EXPECT_NE(line.find(tmp / "settings.json"), std::string::npos) << line;
}

TEST(SettingsStore, DamagedFileReadsAsDefaultsAndIsKeptAsideBeforeTheNextWriteReplacesIt) {
    const std::string valid = "{\n  \"sound\": false,\n  \"other\": false\n}\n";
    struct Case {
        const char* name;
        std::string content;
        bool damaged;  // kept aside as settings.json.bad
    };
    const std::vector<Case> cases = {
        {"garbage", std::string("\x01\xff garbage \0 sound=false", 24), true},
        {"truncated", valid.substr(0, valid.size() / 2), true},
        {"empty", "", true},
        {"not an object", "[false, false]", true},
        {"wrong value types", R"({"sound": "false", "other": 0})", false},
        // Beyond the bounds of what is read. Copying or writing out values nested this deep overflowed
        // the stack.
        {"nested 60000 deep", "{\"sound\": false, \"a\": " + nested(60000) + "}", true},
        {"nested one level too deep", "{\"sound\": false, \"a\": " + nested(eng::SettingsStore::kMaxNesting) + "}",
         true},
        {"larger than the limit",
         "{\"sound\": false, \"a\": \"" + std::string(eng::SettingsStore::kMaxFileBytes, 'x') + "\"}", true},
        {"larger than the limit once written again", "{\"sound\": false, \"a\": [" + repeated("9e14", 3000) + "]}",
         true},
        // The JSON reader takes a NUL for the end of the text: what follows would be lost unseen.
        {"a NUL byte after the object", std::string("{\"sound\": false}\0{\"other\": false}", 34), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp{"settings"};
        const std::string file = tmp / "settings.json";
        std::ofstream(file, std::ios::binary) << c.content;
        // An older copy aside gives way to the newer one.
        if (c.damaged) std::ofstream(file + ".bad") << "older";
        std::vector<std::string> logged;
        {
            eng::SettingsStore store(tmp.path, [&](const std::string& line) { logged.push_back(line); });
            EXPECT_TRUE(store.getBool("sound", true));
            EXPECT_TRUE(store.getBool("other", true));
            EXPECT_TRUE(store.setBool("sound", false));
            EXPECT_TRUE(store.setBool("other", true));
        }
        EXPECT_TRUE(fs::is_regular_file(file));
        if (c.damaged) {
            EXPECT_EQ(listDir(tmp.path), (std::vector<std::string>{"settings.json", "settings.json.bad"}));
            EXPECT_EQ(readFile(file + ".bad"), c.content);
            EXPECT_EQ(logged.size(), 2u) << "damaged when read, kept aside when written";
        } else {
            EXPECT_EQ(listDir(tmp.path), std::vector<std::string>{"settings.json"});
            EXPECT_TRUE(logged.empty());
        }
        eng::SettingsStore again(tmp.path);
        EXPECT_FALSE(again.getBool("sound", true));
        EXPECT_TRUE(again.getBool("other", false));
    }
}

// Indenting nested values grew the file with the square of their depth: a 4 KB file was written
// as 8 MB. Values within the bounds are kept as they are, compact, and the file stays its size.
TEST(SettingsStore, AFileIsWrittenNoLargerThanItWasRead) {
    TempDir tmp{"settings"};
    const std::string file = tmp / "settings.json";
    std::string text = "{\"sound\":true";
    for (int i = 0; text.size() < 4000; ++i)
        text += ",\"k" + std::to_string(i) + "\":" + nested(eng::SettingsStore::kMaxNesting - 1);
    text += "}";
    std::ofstream(file, std::ios::binary) << text;
    const auto before = nlohmann::json::parse(text);
    {
        eng::SettingsStore store(tmp.path);
        EXPECT_TRUE(store.setBool("sound", false));
    }
    const std::string written = readFile(file);
    nlohmann::json want = before;
    want["sound"] = false;
    EXPECT_EQ(nlohmann::json::parse(written), want);
    // One line a key, indented by two spaces: 4 bytes a key more than the compact text, no more.
    EXPECT_LE(written.size(), want.dump().size() + 4 * want.size() + 2);
    EXPECT_EQ(listDir(tmp.path), std::vector<std::string>{"settings.json"}) << "nothing was damaged";
    // Written again, it stays as it is.
    EXPECT_TRUE(eng::SettingsStore(tmp.path).setBool("sound", false));
    EXPECT_EQ(readFile(file), written);
}

// Without a folder (no HOME, no XDG_DATA_HOME) nothing is written anywhere, the current folder
// included, and every write says where the value went.
TEST(SettingsStore, WithoutAFolderTheValuesLiveInMemory) {
    TempDir tmp{"settings"};
    const fs::path cwd = fs::current_path();
    fs::current_path(tmp.path);
    std::vector<std::string> errors;
    {
        eng::SettingsStore store("");
        store.setWriteObserver([&](const std::string&, bool, const std::string& e) { errors.push_back(e); });
        EXPECT_TRUE(store.inMemoryOnly());
        EXPECT_TRUE(store.getBool("sound", true));
        EXPECT_FALSE(store.setBool("sound", false));
        EXPECT_FALSE(store.getBool("sound", true));
    }
    fs::current_path(cwd);
    EXPECT_TRUE(listDir(tmp.path).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("in memory"), std::string::npos) << errors[0];
}

TEST(SettingsStore, FailedWriteKeepsTheValueInMemory) {
    TempDir tmp{"settings"};
    const std::string dir = tmp / "data";
    eng::SettingsStore store(dir);
    // The data folder turns into a file: nothing can be written inside it.
    fs::remove_all(dir);
    // A plain file in the folder's place blocks writing even for root, whom permission bits would
    // not stop.
    std::ofstream(dir) << "in the way";
    int calls = 0;
    std::string error;
    store.setWriteObserver([&](const std::string&, bool, const std::string& e) {
        ++calls;
        error = e;
    });
    EXPECT_FALSE(store.setBool("sound", false));
    EXPECT_FALSE(store.getBool("sound", true));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(listDir(tmp.path), std::vector<std::string>{"data"});
    // The folder back, the next write takes the value kept in memory along.
    fs::remove(dir);
    fs::create_directories(dir);
    EXPECT_TRUE(store.setBool("music", false));
    // "sound" was set only during the failed write, so a fresh store can read false only if the
    // later write of "music" carried it to disk.
    EXPECT_FALSE(eng::SettingsStore(dir).getBool("sound", true));
}

// defaultDataDir() with XDG_DATA_HOME set to `data`.
std::string defaultDataDirIn(const fs::path& data) {
    const char* old = getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const std::string dir = eng::SettingsStore::defaultDataDir();
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    return dir;
}

TEST(SettingsStore, DefaultFolderIsTheUsersDataFolder) {
    TempDir tmp{"settings"};
    const std::string dir = defaultDataDirIn(tmp.path);
    EXPECT_EQ(fs::path(dir), tmp.path / "mobbity/");  // the spelling of the install's folder
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(listDir(tmp.path), std::vector<std::string>{"mobbity"});

    // Neither XDG_DATA_HOME nor HOME: no folder, and why.
    const char* home = getenv("HOME");
    const char* xdg = getenv("XDG_DATA_HOME");
    const std::string savedHome = home ? home : "", savedXdg = xdg ? xdg : "";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    std::string why;
    EXPECT_EQ(eng::SettingsStore::defaultDataDir(&why), "");
    if (home) setenv("HOME", savedHome.c_str(), 1);
    if (xdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    EXPECT_NE(why.find("HOME"), std::string::npos) << why;
}

TEST(SettingsStore, SettingsOfTheFirstReleaseMoveToTheDefaultFolderOnce) {
    TempDir tmp{"settings"};
    const fs::path old = tmp.path / "Mobbity/mobbity";
    fs::create_directories(old);
    std::ofstream(old / "settings.json") << R"({"sound": false})";
    const std::string dir = defaultDataDirIn(tmp.path);
    EXPECT_FALSE(eng::SettingsStore(dir).getBool("sound", true));
    EXPECT_EQ(listDir(tmp.path), std::vector<std::string>{"mobbity"});  // the emptied old folders gone

    // A file in the new folder wins over one left in the old (which stays, with its folder).
    fs::create_directories(old);
    std::ofstream(old / "settings.json") << R"({"sound": true})";
    std::ofstream(old / "notes.txt") << "mine";
    defaultDataDirIn(tmp.path);
    EXPECT_FALSE(eng::SettingsStore(dir).getBool("sound", true));
    EXPECT_EQ(listDir(old.string()), (std::vector<std::string>{"notes.txt", "settings.json"}));
}

}  // namespace
