/*
 * Keeps one process-wide Services object, built on first use; the clock and trace are optional,
 * and log lines reach stderr either way.
 */
#include "engine/core/services.h"

#include <cstdio>

#include "engine/core/trace.h"

namespace eng {

Services& services() {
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

}  // namespace eng
