/*
 * Keeps one process-wide Services object and a verbose flag, which the clock and logging helpers
 * consult when called.
 */
#include "engine/core/services.h"

#include <cstdio>

#include "engine/core/trace.h"

namespace eng {

Services& services() {
    // Built on the first call, so it is ready even during static initialisation elsewhere.
    static Services s;
    return s;
}

std::time_t platformSeconds() {
    const auto& c = services().secondsClock;
    return c ? c() : std::time(nullptr);
}

void logLine(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    if (auto* t = services().trace) t->emit("log", {{"text", text}});
}

namespace {
bool verboseLog = false;
}

void setVerbose(bool on) { verboseLog = on; }
bool verbose() { return verboseLog; }

void debugLog(const char* tag, const std::string& text) {
    if (verboseLog) std::fprintf(stderr, "D/%s: %s\n", tag, text.c_str());
}

}  // namespace eng
