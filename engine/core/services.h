// Services: the platform services of the running application (texture cache, audio, settings, URL
// opener, trace, stage), reachable from anywhere in the engine and the game. The application base
// fills it at start-up and clears it when it goes away; pieces built without an application (unit
// tests of single nodes) find null pointers and fall back to doing nothing.
#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace eng {

class TextureCache;
class AudioEngine;
class SettingsStore;
class UrlOpener;
class Trace;
class Stage;

struct Services {
    TextureCache* textures = nullptr;
    AudioEngine* audio = nullptr;
    SettingsStore* settings = nullptr;
    UrlOpener* urls = nullptr;
    Trace* trace = nullptr;
    Stage* stage = nullptr;
    bool strictAssets = false;
    // The platform clock in whole seconds: the wall clock in a window, the run's own clock headless
    // (so seeded randomness repeats from run to run).
    std::function<std::time_t()> secondsClock;
};

// services().secondsClock, or time(NULL) when none is set.
std::time_t platformSeconds();

Services& services();

// Logs a line (stderr, and a "log" trace event).
void logLine(const std::string& text);

// Start-up chatter (the program's start, the renderer a surface took) is printed only when asked
// for (the command line's --verbose); warnings and errors always are.
void setVerbose(bool on);
bool verbose();
// A debug line "D/tag: text" on stderr, when verbose.
void debugLog(const char* tag, const std::string& text);

}  // namespace eng
