// TempDir: a fresh folder of a test's own under the system's temporary folder, removed with all it
// holds when the TempDir goes, and with it the manifest an asset generator run writes beside the
// folder it filled ("<folder>.manifest").
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

struct TempDir {
    std::filesystem::path path;

    // "mobbity-<name>-XXXXXX", made unique by mkdtemp; the path stays empty if no folder could be made.
    explicit TempDir(const std::string& name = "test") {
        std::string tmpl = (std::filesystem::temp_directory_path() / ("mobbity-" + name + "-XXXXXX")).string();
        if (mkdtemp(tmpl.data())) path = tmpl;
    }
    ~TempDir() {
        if (path.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        std::filesystem::remove(path.string() + ".manifest", ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The file or folder `name` (a relative path) inside the folder.
    std::string operator/(const std::string& name) const { return (path / name).string(); }

    // Writes `text` to the file `name` inside the folder, making the folders on the way.
    void write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
};
