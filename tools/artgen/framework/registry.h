// The registry of asset generators and the run that executes them.
//
// A generator family (one file in assets/) declares jobs into a Registry; each job names every file
// it writes up front and then produces their bytes. Jobs are independent and run on a thread pool;
// a job's bytes depend only on its own code, never on scheduling, so the pack is the same byte for
// byte on every run and with any number of threads. The run checks that each job wrote exactly the
// files it declared and that no two jobs claim one path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace artgen {

class Canvas;
struct Sound;
struct VoiceStyle;
enum class Level;

using Bytes = std::vector<std::uint8_t>;

// What a job hands its files to. Paths are relative to the pack, with '/' separators.
class Output {
public:
    void write(const std::string& path, Bytes bytes);
    const std::map<std::string, Bytes>& files() const { return files_; }

private:
    std::map<std::string, Bytes> files_;
};

struct Job {
    std::vector<std::string> paths;   // every file the job writes
    std::function<void(Output&)> make;
    double cost = 1;                  // rough relative run time; costly jobs start first
};

class Registry {
public:
    // Adds a job; throws std::logic_error if a path is empty, absolute, or already claimed.
    void add(Job job);

    // One picture of w x h pixels, drawn by `draw` on a transparent canvas and written as PNG.
    void picture(const std::string& path, int w, int h, std::function<void(Canvas&)> draw);
    // The same as a scalable picture: an SVG document of w x h points.
    void svgPicture(const std::string& path, int w, int h, std::function<void(Canvas&)> draw);
    // One sound, normalised to the loudness of its level and written as MP3.
    void sound(const std::string& path, Level level, std::function<Sound()> make);
    // One spoken line, in the house voice unless a style is given.
    void voice(const std::string& path, const std::string& text);
    void voice(const std::string& path, const std::string& text, const VoiceStyle& style);

    const std::vector<Job>& jobs() const { return jobs_; }

private:
    std::vector<Job> jobs_;
    std::map<std::string, std::size_t> owner_;
};

struct RunOptions {
    unsigned threads = 0;           // 0: one per core
    std::string only;               // run only jobs with a path starting with this prefix
    bool quiet = false;
};

struct RunReport {
    std::size_t jobs = 0, files = 0;
    std::uint64_t bytes = 0;
    double seconds = 0;
    std::vector<std::string> errors;   // one line per failed job
    std::vector<std::string> written;  // sorted paths of the files written
    bool ok() const { return errors.empty(); }
};

// Runs the selected jobs into `out` (created if needed). Files are written atomically (temporary
// file, then rename). A full run (no `only`) also removes files that an earlier full run wrote and
// this one no longer makes, and writes the manifest `<out>.manifest` last.
RunReport run(const Registry& registry, const std::filesystem::path& out, const RunOptions& options);

// The path of the manifest written beside an output folder.
std::filesystem::path manifestPath(const std::filesystem::path& out);

// Self-registration of the generator families. A family file says
//     ARTGEN_FAMILY(mascot) { r.picture(...); ... }
// and every linked family is declared into the registry returned by `allAssets()`, in the order of
// their names so that the job list is stable.
using Declare = void (*)(Registry&);
struct Family {
    Family(const char* name, Declare declare);
};
const Registry& allAssets();

// The game's icons for the desktop (menus, launchers, software centres): the emblem at the icon
// theme's sizes and as SVG. They are no part of the pack; `artgen --icons OUT_DIR` writes them.
const Registry& desktopIcons();
// The web app's icons (artgen --web-icons).
const Registry& webIcons();

}  // namespace artgen

#define ARTGEN_FAMILY(name)                                                    \
    static void artgen_declare_##name(::artgen::Registry& r);                 \
    static const ::artgen::Family artgen_family_##name(#name, artgen_declare_##name); \
    static void artgen_declare_##name([[maybe_unused]] ::artgen::Registry& r)
