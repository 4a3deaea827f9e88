// SettingsStore: persistent boolean values by key, kept in one file in the user's data folder.
// Every write replaces the file at once and atomically (temporary file, then rename); a missing or
// unreadable file reads as no values (defaults), and is replaced whole by the next write.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace eng {

class SettingsStore {
public:
    // Called after each write (key, value), e.g. to trace it.
    using WriteObserver = std::function<void(const std::string&, bool)>;

    // dataDir: the folder holding the file (created when missing).
    explicit SettingsStore(std::string dataDir);
    bool getBool(const std::string& key, bool defaultValue) const;
    // Writes at once. False when the file could not be written (the value is still kept in memory).
    bool setBool(const std::string& key, bool value);
    void setWriteObserver(WriteObserver o) { observer_ = std::move(o); }
    const std::string& filePath() const { return file_; }

    // The user's data folder from SDL_GetPrefPath, for when no folder is given.
    static std::string defaultDataDir();

private:
    void load();
    bool save() const;

    std::string dir_;
    std::string file_;
    std::map<std::string, bool> values_;
    WriteObserver observer_;
};

}  // namespace eng
