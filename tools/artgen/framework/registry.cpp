// Registry, family registration and the run: selecting jobs, running them on the pool, checking
// what they wrote against what they declared, writing files atomically, pruning stale files and
// writing the manifest.
#include "framework/registry.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>

#include "draw/canvas.h"
#include "framework/files.h"
#include "framework/pool.h"
#include "sound/loudness.h"
#include "sound/mp3.h"
#include "sound/sound.h"
#include "sound/voice.h"

namespace fs = std::filesystem;

namespace artgen {

// Collects jobs, runs them and turns their results into files and a manifest. The picture, sound
// and voice helpers wrap a drawing or sound function in a job and pass it to `add`, which claims
// its paths. `run` selects and orders jobs, lets the pool call each with an Output of its own, and
// writes that Output's files once they match the declaration. Family constructors append to a
// shared list, which `allAssets` turns into a registry on its first call, so a family registered
// later is not in it.
void Output::write(const std::string& path, Bytes bytes) {
    if (!files_.emplace(path, std::move(bytes)).second)
        throw std::logic_error("wrote " + path + " twice");
}

// The path test is textual: two dots in a row are refused anywhere, so `img/a..b.png` fails as
// well as a climb out of the pack.
void Registry::add(Job job) {
    if (job.paths.empty()) throw std::logic_error("a job must declare the files it writes");
    if (!job.make) throw std::logic_error("job for " + job.paths.front() + " has nothing to run");
    for (const auto& p : job.paths) {
        if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos ||
            p.find("..") != std::string::npos)
            throw std::logic_error("bad asset path '" + p + "'");
        // jobs_.size() is the index this job gets from the push_back below. The emplace also
        // catches a path listed twice within one job.
        auto [it, fresh] = owner_.emplace(p, jobs_.size());
        if (!fresh) throw std::logic_error("two jobs write " + p);
    }
    jobs_.push_back(std::move(job));
}

// The cost is the area in units of 512 x 512, so that size costs 1 and 1024 x 1024 costs 4.
// Widening h to double keeps the product from overflowing int.
void Registry::picture(const std::string& path, int w, int h, std::function<void(Canvas&)> draw) {
    add({{path},
         [path, w, h, draw = std::move(draw)](Output& out) {
             Canvas canvas(w, h);
             draw(canvas);
             out.write(path, canvas.png());
         },
         w * double(h) / (512.0 * 512.0)});
}

void Registry::svgPicture(const std::string& path, int w, int h, std::function<void(Canvas&)> draw) {
    add({{path},
         [path, w, h, draw = std::move(draw)](Output& out) { out.write(path, Canvas::svg(w, h, draw)); },
         w * double(h) / (512.0 * 512.0)});
}

void Registry::sound(const std::string& path, Level level, std::function<Sound()> make) {
    add({{path}, [path, level, make = std::move(make)](Output& out) {
             Sound s = make();
             normalise(s, level);
             out.write(path, encodeMp3(s));
         }});
}

void Registry::voice(const std::string& path, const std::string& text) {
    voice(path, text, VoiceStyle{});
}

void Registry::voice(const std::string& path, const std::string& text, const VoiceStyle& style) {
    // Speaking a line costs more than most pictures (a fresh speech engine each time): start
    // voices early.
    add({{path},
         [path, text, style](Output& out) {
             Sound s = speak(text, style);
             normalise(s, Level::Voice);
             out.write(path, encodeMp3(s));
         },
         4});
}

// A trailing slash leaves an empty filename, so it is dropped first: `build/pack/` and
// `build/pack` both give `build/pack.manifest`, beside the folder and not inside it.
fs::path manifestPath(const fs::path& out) {
    fs::path p = out.lexically_normal();
    if (p.filename().empty()) p = p.parent_path();
    return p.parent_path() / (p.filename().string() + ".manifest");
}

namespace {

// The multiplication wraps modulo 2^64, which unsigned arithmetic defines.
std::uint64_t fnv1a(const Bytes& b) {
    std::uint64_t h = 1469598103934665603ull;
    for (auto c : b) h = (h ^ c) * 1099511628211ull;
    return h;
}

struct Entry {
    std::uint64_t size, hash;
};

// Takes the text before the first tab of each line and skips lines without a path. A missing
// manifest gives an empty set, so a first run prunes nothing.
std::set<std::string> readManifest(const fs::path& file) {
    std::set<std::string> paths;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto tab = line.find('\t');
        if (tab != std::string::npos && tab > 0) paths.insert(line.substr(0, tab));
    }
    return paths;
}

}  // namespace

RunReport run(const Registry& registry, const fs::path& out, const RunOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    RunReport report;

    std::vector<std::size_t> selected;
    for (std::size_t i = 0; i < registry.jobs().size(); ++i) {
        const auto& paths = registry.jobs()[i].paths;
        if (options.only.empty() ||
            std::any_of(paths.begin(), paths.end(),
                        [&](const std::string& p) { return p.rfind(options.only, 0) == 0; }))
            selected.push_back(i);
    }
    // Costly jobs first, so no long job starts last and keeps one core busy alone.
    std::stable_sort(selected.begin(), selected.end(), [&](std::size_t a, std::size_t b) {
        return registry.jobs()[a].cost > registry.jobs()[b].cost;
    });

    // Folders are made here, before the workers start, because writing a file does not create its
    // parent.
    std::set<fs::path> dirs{out};
    for (auto i : selected)
        for (const auto& p : registry.jobs()[i].paths) dirs.insert((out / p).parent_path());
    for (const auto& d : dirs) fs::create_directories(d);

    std::mutex lock;
    std::map<std::string, Entry> written;
    parallelFor(selected.size(), options.threads, [&](std::size_t n) {
        const Job& job = registry.jobs()[selected[n]];
        std::string failure;
        // The pool's task must not throw, so a failing job becomes an error line and the other
        // jobs carry on.
        try {
            Output result;
            job.make(result);
            // Each written path is struck off the declared set: one that is not there was
            // undeclared, and one left over was never written. Both checks come before the first
            // write, so a job that breaks its declaration leaves no files.
            std::set<std::string> declared(job.paths.begin(), job.paths.end());
            for (const auto& [path, bytes] : result.files())
                if (!declared.erase(path)) throw std::logic_error("wrote undeclared file " + path);
            if (!declared.empty()) throw std::logic_error("did not write " + *declared.begin());
            for (const auto& [path, bytes] : result.files()) {
                // The file is written outside the lock so workers do not wait for each other's
                // disk work; the lock guards only the shared map.
                writeFileAtomically(out / path, bytes);
                std::lock_guard<std::mutex> g(lock);
                written[path] = {bytes.size(), fnv1a(bytes)};
            }
        } catch (const std::exception& e) {
            failure = job.paths.front() + ": " + e.what();
        }
        if (!failure.empty()) {
            std::lock_guard<std::mutex> g(lock);
            report.errors.push_back(failure);
        }
    });
    // Jobs fail in whatever order the workers reach them; sorting makes the report repeatable.
    std::sort(report.errors.begin(), report.errors.end());

    report.jobs = selected.size();
    for (const auto& [path, e] : written) {
        report.written.push_back(path);
        report.bytes += e.size;
    }
    report.files = written.size();

    // A run limited by `only` knows just part of the pack. Pruning against its `written` map would
    // delete all the other files, so it leaves the manifest alone.
    if (options.only.empty()) {
        const fs::path manifest = manifestPath(out);
        if (report.ok()) {
            for (const auto& old : readManifest(manifest)) {
                if (written.count(old)) continue;
                std::error_code ec;
                fs::remove(out / old, ec);
                // Climbs from the removed file's folder, deleting folders that have become empty,
                // and stops at the first one still in use or at the pack itself.
                for (fs::path d = (out / old).parent_path(); d != out && fs::is_empty(d, ec);
                     d = d.parent_path())
                    fs::remove(d, ec);
            }
            std::ostringstream text;
            for (const auto& [path, e] : written) {
                // 16 hex digits and the terminating zero.
                char hex[17];
                std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(e.hash));
                text << path << '\t' << e.size << '\t' << hex << '\n';
            }
            const std::string s = text.str();
            // Written after the pruning, so the old list of paths stays on disk until the stale
            // files have been dealt with.
            writeFileAtomically(manifest, Bytes(s.begin(), s.end()));
        } else {
            std::error_code ec;
            fs::remove(manifest, ec);  // no stamp: the next build runs the generator again
        }
    }

    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

namespace {

// A static inside a function is built on first use, so the list exists whichever source file's
// Family object is constructed first.
std::vector<std::pair<std::string, Declare>>& families() {
    static std::vector<std::pair<std::string, Declare>> list;
    return list;
}

}  // namespace

Family::Family(const char* name, Declare declare) {
    families().emplace_back(name, declare);
}

// The order in which static objects of different source files are constructed is not fixed, hence
// the sort by name. It works on a copy and runs once.
const Registry& allAssets() {
    static const Registry registry = [] {
        auto list = families();
        std::sort(list.begin(), list.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        Registry r;
        for (const auto& [name, declare] : list) declare(r);
        return r;
    }();
    return registry;
}

}  // namespace artgen
