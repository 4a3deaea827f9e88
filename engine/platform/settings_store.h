// SettingsStore: persistent boolean values by key, kept in one file in the user's data folder.
// Every write replaces the file at once and atomically (temporary file, then rename); a missing or
// unreadable file reads as no values (defaults), and a damaged one is kept aside as
// "settings.json.bad" before a write replaces it. The file is shared: whatever else it holds (keys
// of other versions, values of other kinds) is kept, a write merges into the file as it is on disk
// (so two instances on one folder do not undo each other's writes), a link is written through, and
// nothing that is not a settings file (a folder in its place) is ever removed. What is read is
// bounded (kMaxFileBytes, kMaxNesting, no NUL byte): a file beyond the bounds is damaged too. Without
// a folder the values live in memory for the run.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class SettingsStore {
public:
    // Called after each write with the key, the value and an empty error when the file was written,
    // or what went wrong (the value is then kept in memory for this run).
    using WriteObserver = std::function<void(const std::string& key, bool value, const std::string& error)>;
    // Where the store's problems are logged (a damaged file kept aside, a folder in the file's way).
    using Logger = std::function<void(const std::string& line)>;

    // The largest settings file read or written. The game writes one key (21 bytes); this leaves room
    // for several hundred keys of other versions, and reading and rewriting it stays well under a
    // millisecond.
    static constexpr size_t kMaxFileBytes = 16 * 1024;
    // The deepest nesting of values read: the game's file is one object of booleans (one level).
    static constexpr int kMaxNesting = 16;

    // dataDir: the folder holding the file (created when missing); empty: none, the values live in
    // memory for the run and every write says so. Without a logger the problems go to the engine's
    // log (logLine).
    explicit SettingsStore(std::string dataDir, Logger log = {});
    bool getBool(const std::string& key, bool defaultValue) const;
    // Writes at once. False when the file could not be written (the value is still kept in memory,
    // and written with the next write that succeeds).
    bool setBool(const std::string& key, bool value);
    void setWriteObserver(WriteObserver o) { observer_ = std::move(o); }
    // "settings.json" in the data folder (which may be a link to the file really written); empty
    // without a folder.
    const std::string& filePath() const { return file_; }
    bool inMemoryOnly() const { return file_.empty(); }

    // The text written for an object of values: one key a line, each value compact.
    static std::string fileText(const nlohmann::json& object);

    // The user's data folder, for when no folder is given: $XDG_DATA_HOME/mobbity/ (SDL_GetPrefPath;
    // ~/.local/share/mobbity/), created when missing. Settings of the first release, in
    // .../Mobbity/mobbity/, move there once. Empty, with `why` saying why, when there is none (neither
    // XDG_DATA_HOME nor HOME is set, or the folder cannot be made).
    static std::string defaultDataDir(std::string* why = nullptr);

private:
    void load();
    // Empty when written, else why not.
    std::string save();
    void log(const std::string& line);

    std::string dir_;
    std::string file_;
    nlohmann::json values_ = nlohmann::json::object();  // the file's whole object, as last read or written
    std::map<std::string, bool> unsaved_;  // set in this run and not yet in the file
    Logger log_;
    std::set<std::string> logged_;  // each problem is logged once
    WriteObserver observer_;
};

}  // namespace eng
