// What the fuzz targets share: a check that stops the run with the failed condition (libFuzzer then
// saves the input), and a scratch folder per target and process, removed when the process ends
// normally. It is made in $MOBBITY_FUZZ_TMP when set (scripts/fuzz sets one and removes it, so a
// crashed run leaves nothing behind), else on the memory file system when there is one.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#define FUZZ_CHECK(cond)                                                                     \
    do {                                                                                     \
        if (!(cond)) {                                                                       \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);   \
            std::abort();                                                                    \
        }                                                                                    \
    } while (0)

namespace fuzz {

inline std::string scratchDir(const char* name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path base;
    if (const char* chosen = std::getenv("MOBBITY_FUZZ_TMP"); chosen && *chosen)
        base = chosen;
    else if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
        base = "/dev/shm";
    else
        base = fs::temp_directory_path(ec);
    std::string pattern = (base / (std::string("mobbity-fuzz-") + name + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    static std::string made;  // one per target in a process
    made = pattern;
    std::atexit([] {
        std::error_code e;
        std::filesystem::remove_all(made, e);
    });
    return pattern;
}

}  // namespace fuzz
