// artgen: writes the game's whole asset pack (img/..., snd/...) into the folder given on the
// command line. Every generator linked into this program runs, in parallel on all cores.
//
//   artgen OUT_DIR [-j N] [--only PREFIX] [--quiet]
//   artgen --list
//   artgen --icons OUT_DIR     the desktop's icons of the game instead of the pack
//   artgen --web-icons OUT_DIR the web app's icons
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "framework/pool.h"
#include "framework/registry.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: artgen OUT_DIR [-j THREADS] [--only PATH_PREFIX] [--quiet] [--icons | --web-icons]\n"
                 "       artgen --list [--icons | --web-icons]\n"
                 "Writes the asset pack into OUT_DIR. --only regenerates just the files whose\n"
                 "path starts with the prefix (e.g. img/mascot/), for quick iteration. --icons\n"
                 "writes (or lists) the desktop's icons of the game instead of the pack, and\n"
                 "--web-icons the web app's.\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    artgen::RunOptions options;
    std::string out;
    bool list = false, icons = false, webIcons = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--list") list = true;
        else if (a == "--icons") icons = true;
        else if (a == "--web-icons") webIcons = true;
        else if (a == "--quiet" || a == "-q") options.quiet = true;
        else if ((a == "-j" || a == "--jobs") && i + 1 < argc) options.threads = unsigned(std::atoi(argv[++i]));
        else if (a == "--only" && i + 1 < argc) options.only = argv[++i];
        else if (a == "-h" || a == "--help") return usage(), 0;
        else if (!a.empty() && a[0] != '-' && out.empty()) out = a;
        else return usage();
    }
    try {
        const artgen::Registry& registry =
            webIcons ? artgen::webIcons() : icons ? artgen::desktopIcons() : artgen::allAssets();
        if (list) {
            for (const auto& job : registry.jobs())
                for (const auto& p : job.paths) std::printf("%s\n", p.c_str());
            return 0;
        }
        if (out.empty()) return usage();
        const artgen::RunReport report = artgen::run(registry, out, options);
        for (const auto& e : report.errors) std::fprintf(stderr, "artgen: %s\n", e.c_str());
        if (!options.quiet || !report.ok()) {
            const unsigned threads = options.threads ? options.threads : artgen::defaultThreads();
            std::printf("artgen: %zu files (%.1f MB) from %zu jobs in %.2f s on %u threads%s\n",
                        report.files, report.bytes / 1e6, report.jobs, report.seconds, threads,
                        report.ok() ? "" : " -- FAILED");
        }
        return report.ok() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
}
