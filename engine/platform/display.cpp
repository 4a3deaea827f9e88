/*
 * Brings up SDL video and returns an empty string, or a sentence with the reason for failure.
 * Video that already runs is checked and gets one more reference; otherwise a driver named in the
 * environment decides alone, and without one X11 and then Wayland are tried. An X display that
 * fails is reported only if Wayland does not start either.
 */
#include "engine/platform/display.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace eng {

namespace {

// SDL's video drivers that draw where nobody sees it.
bool showsNothing(const std::string& driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

std::string environment(const char* name) {
    const char* v = SDL_getenv(name);
    return v ? v : "";
}

bool startOn(const char* driver) {
    // The override ties SDL to this one driver, so a failure comes back here instead of falling
    // through to a driver that shows nothing. The reset keeps the choice from binding later
    // starts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return ok;
}

}  // namespace

std::string startDisplayVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        const char* current = SDL_GetCurrentVideoDriver();
        if (current && showsNothing(current))
            return std::string("the video system runs on SDL's ") + current + " driver, which shows no window";
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? std::string() : std::string(SDL_GetError());
    }

    // A driver the user names is theirs to choose, as long as it shows something.
    const std::string named = environment("SDL_VIDEODRIVER");
    if (!named.empty()) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return "the video driver SDL_VIDEODRIVER=" + named + " does not start";
        const std::string current = SDL_GetCurrentVideoDriver();
        if (!showsNothing(current)) return {};
        // The start above succeeded, so its reference is given back: a refused driver leaves none
        // behind.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return "SDL_VIDEODRIVER=" + named + " is a video driver that shows no window";
    }

    // X11 first (XWayland included), as SDL itself prefers; Wayland alone where there is no X.
    const std::string x11 = environment("DISPLAY"), wayland = environment("WAYLAND_DISPLAY");
    if (x11.empty() && wayland.empty()) return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    if (!x11.empty() && startOn("x11")) return {};
    if (!wayland.empty() && startOn("wayland")) return {};
    std::vector<std::string> dead;
    if (!x11.empty()) dead.push_back("the X display '" + x11 + "' (DISPLAY)");
    if (!wayland.empty()) dead.push_back("the Wayland display '" + wayland + "' (WAYLAND_DISPLAY)");
    if (dead.size() == 2) return dead[0] + " and " + dead[1] + " do not answer";
    // Exactly one display was named here. With DISPLAY=:0 alone: "the X display ':0' (DISPLAY)
    // does not answer, and WAYLAND_DISPLAY is not set".
    return dead[0] + " does not answer, and " + (x11.empty() ? "DISPLAY" : "WAYLAND_DISPLAY") + " is not set";
}

}  // namespace eng
